#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cloud/protocol.h"
#include "platform/date_time.h"

namespace hk::platform {

class Clock;
class Http;

/// A request to the cloud, to be polled from the main thread. It always completes. Copies share one request.
class CloudTask {
public:
    using Poll = std::function<std::optional<cloud::Answer>()>;

    explicit CloudTask(Poll poll);
    explicit CloudTask(cloud::Answer answer);

    bool Done() const;

    /// Throws before `Done`. A path that holds nothing has `Succeeded` but not `Exists`.
    const cloud::Answer& answer() const { return state_->answer.value(); }

private:
    struct State {
        Poll poll;
        std::optional<cloud::Answer> answer;
    };

    std::shared_ptr<State> state_;
};

/// The game's way to the cloud tree, wherever that is kept. Values are JSON texts; docs/cloud.md says who
/// may do what. A request leaves inside the call and is carried out even if its task is dropped.
class CloudClient {
public:
    /// Asked at each request who is playing.
    using Identity = std::function<cloud::Credentials()>;

    /// Makes the new value from the current one ("null" for none), or gives up by returning nothing.
    using Update = std::function<std::optional<std::string>(const std::string& current)>;

    virtual ~CloudClient() = default;

    /// Checks the identity, which every other request does too. Answers {"administrator": bool}.
    CloudTask SignIn();

    /// The clock by which the cloud judges seasons; `TimeIn` reads the answer.
    CloudTask Time();
    static std::optional<DateTime> TimeIn(const cloud::Answer& answer);

    CloudTask Read(std::string path);

    /// The `limit` children with the highest `orderBy`, as one object.
    CloudTask Rank(std::string path, std::string orderBy, int limit);

    CloudTask Write(std::string path, std::string json);

    /// Removing a tournament place claims it: that succeeds once, and answers the place.
    CloudTask Remove(std::string path);

    /// Claims a tournament place with a ticket (`{"token": ..., "season": ...}`), which answers the same
    /// place as often as it is sent again. Conflict means that there is no place for it to claim.
    CloudTask Claim(std::string path, std::string ticketJson);

    /// Changes a value without overwriting anyone else's change: `update` runs again if one came between.
    /// Answers what was stored. Unlike the others it moves on only while it is polled.
    CloudTask Transact(std::string path, Update update);

    /// Asks to end the season of "Tournament/normal" or "Tournament/legend" and to open `setupJson`.
    /// Conflict means that it is too early, or that another client has done it.
    CloudTask RollOver(std::string path, std::string setupJson);

    virtual CloudTask Send(const cloud::Request& request) = 0;
};

/// A cloud of this device's own in an SQLite file, which the first request opens and seeds. Its tasks are
/// done when the call returns, so that a scripted run repeats exactly.
std::unique_ptr<CloudClient> MakeEmbeddedCloud(std::filesystem::path file, const Clock& clock,
                                               CloudClient::Identity identity);

inline constexpr std::chrono::seconds kCloudTimeout{8};

/// The cloud of the server at `url`. A request that has no answer in time completes as Unavailable.
std::unique_ptr<CloudClient> MakeRemoteCloud(std::string url, Http& http, CloudClient::Identity identity,
                                             std::chrono::milliseconds timeout = kCloudTimeout);

}  // namespace hk::platform
