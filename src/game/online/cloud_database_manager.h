#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/object.h"
#include "platform/cloud_client.h"

namespace hk {

/// What a path held when it was read.
struct DataSnapshot {
    /// "null" for a path that holds nothing.
    std::string json;

    bool Exists() const { return json != cloud::kNothing; }
};

/// None when the read failed or the device is offline, which is not the same as a path that holds nothing.
using Snapshot = std::optional<DataSnapshot>;

/// A path, or the children of a path that have the highest value of one member.
struct Query {
    std::string path;
    std::string orderBy{};
    int limit = 0;

    Query OrderByChild(std::string member) const { return {path, std::move(member), limit}; }
    Query LimitToLast(int count) const { return {path, orderBy, count}; }
};

/// A request that a routine waits for. It completes in the end whatever the server does.
struct WaitTask {
    platform::CloudTask task;

    bool keepWaiting() const { return !task.Done(); }
};

/// The game's one door to the cloud. A request leaves inside the call, and its callback comes on the main
/// thread a frame later at the earliest, perhaps in another scene. Only a read of an offline device answers
/// at once. Any callback may be empty; without an `Instance` nothing is sent and nothing calls back.
class CloudDatabaseManager final : public Component {
public:
    using OnDone = std::function<void(bool success)>;
    using OnSnapshot = std::function<void(const Snapshot&)>;
    using PlainValue = std::variant<bool, std::string>;

    static inline Ref<CloudDatabaseManager> Instance;

    static void Init();

    static RoutineHandle UploadDatabaseJson(std::string path, std::string json, OnDone callback = {});
    static RoutineHandle UploadDatabase(std::string path, const PlainValue& value, OnDone callback = {});
    static RoutineHandle DeleteDatabase(std::string path, OnDone callback = {});
    static RoutineHandle DownloadDatabase(std::string path, OnSnapshot callback);
    static RoutineHandle DownloadQuery(const Query& query, OnSnapshot callback);
    /// Succeeds when the update went through and left a value at the path.
    static RoutineHandle RunTransaction(std::string path, platform::CloudClient::Update update,
                                        OnDone callback = {});
    static Query GetReference(std::string path) { return {std::move(path)}; }
    /// The request goes on, but its callback never comes.
    static void StopProcess(const RoutineHandle& routine) { routine.Stop(); }

    /// Removes a tournament place with a claim's ticket and answers what it was, to every request with that
    /// ticket; nothing where there is none for it to claim; none when the claim failed, and the place may
    /// still be there. The request leaves only once the save holds the ticket's saved text `ticketKey` on
    /// disk, so that a device which is killed meanwhile can ask again with it.
    static RoutineHandle Claim(std::string path, std::string ticketJson, std::string ticketKey,
                               OnSnapshot callback);
    /// Asks for the next season. True also when the cloud finds none due, as after another player's request.
    static RoutineHandle RollOver(std::string path, std::string setupJson, OnDone callback);
    /// The clock by which the cloud judges seasons, in the device's zone; none when it cannot be read.
    static RoutineHandle GetTime(std::function<void(std::optional<DateTime>)> callback);
    /// Whether the cloud knows the player as an administrator; none when it cannot be asked.
    static RoutineHandle IsAdministrator(std::function<void(std::optional<bool>)> callback);

private:
    using OnAnswer = std::function<void(const cloud::Answer&)>;

    void Awake() override;

    static RoutineHandle Send(const std::function<platform::CloudTask(platform::CloudClient&)>& request,
                              OnAnswer callback);
    static Routine IEAwait(WaitTask wait, OnAnswer callback);
    static Routine IESendOnceSaved(std::string entry,
                                   std::function<platform::CloudTask(platform::CloudClient&)> request,
                                   OnAnswer callback);
};

/// The path of a player's record in a collection such as "Profile/". None for what cannot be an id: an empty
/// one would name the whole collection, and one with a "/" some other record.
std::optional<std::string> RecordPath(std::string_view collection, std::string_view id);

}  // namespace hk
