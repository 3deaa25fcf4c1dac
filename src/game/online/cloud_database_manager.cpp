/*
 * Turns static calls into cloud requests and brings their answers back through routines on the
 * persistent `Instance`. `Send` issues a request at once and leaves `IEAwait` to poll it frame by
 * frame, while `Claim` takes the longer way through `IESendOnceSaved`, which holds the request
 * back until the save is on disk. Small adapters reduce the raw answer to the success flag or
 * snapshot that the caller's callback takes.
 */
#include "game/online/cloud_database_manager.h"

#include "game/foundation/state/save_prefs.h"
#include "game/foundation/util/persistent_service.h"
#include "game/online/cloud_json.h"
#include "platform/services.h"

namespace hk {
namespace {

using cloud::Answer;
using platform::CloudClient;
using platform::Services;

auto AsSuccess(CloudDatabaseManager::OnDone callback) {
    return [callback = std::move(callback)](const Answer& answer) { Call(callback, answer.Succeeded()); };
}

auto AsSnapshot(CloudDatabaseManager::OnSnapshot callback) {
    return [callback = std::move(callback)](const Answer& answer) {
        // Success at an empty path still gives a snapshot, holding "null"; only a failure gives
        // none.
        Call(callback, answer.Succeeded() ? Snapshot(DataSnapshot{answer.text}) : std::nullopt);
    };
}

}  // namespace

void CloudDatabaseManager::Init() {
    CreatePersistent<CloudDatabaseManager>("CloudDatabaseManager-System");
}

void CloudDatabaseManager::Awake() {
    BecomePersistentInstance(*this);
}

RoutineHandle CloudDatabaseManager::UploadDatabaseJson(std::string path, std::string json, OnDone callback) {
    // Capturing by reference is enough here, and in the other calls to `Send`, because `Send`
    // invokes the lambda before it returns.
    return Send([&](CloudClient& client) { return client.Write(path, json); },
                AsSuccess(std::move(callback)));
}

RoutineHandle CloudDatabaseManager::UploadDatabase(std::string path, const PlainValue& value,
                                                   OnDone callback) {
    std::string json = std::visit([](const auto& plain) { return JsonParse::ToJson(plain); }, value);
    return UploadDatabaseJson(std::move(path), std::move(json), std::move(callback));
}

RoutineHandle CloudDatabaseManager::DeleteDatabase(std::string path, OnDone callback) {
    return Send([&](CloudClient& client) { return client.Remove(path); }, AsSuccess(std::move(callback)));
}

RoutineHandle CloudDatabaseManager::DownloadDatabase(std::string path, OnSnapshot callback) {
    return DownloadQuery(GetReference(std::move(path)), std::move(callback));
}

RoutineHandle CloudDatabaseManager::DownloadQuery(const Query& query, OnSnapshot callback) {
    // The callback runs inside this call and the returned handle is empty. `Instance` is tested
    // first so that without one the call falls through to `Send`, which stays silent as it does
    // for every other request.
    if (Instance && !Services::Get().device().IsOnline()) {
        Call(callback, std::nullopt);
        return {};
    }
    const auto read = [&](CloudClient& client) {
        // Without an `orderBy` this is a plain read, and `limit` is ignored.
        return query.orderBy.empty() ? client.Read(query.path)
                                     : client.Rank(query.path, query.orderBy, query.limit);
    };
    return Send(read, AsSnapshot(std::move(callback)));
}

RoutineHandle CloudDatabaseManager::RunTransaction(std::string path, CloudClient::Update update,
                                                   OnDone callback) {
    return Send([&](CloudClient& client) { return client.Transact(path, update); },
                [callback](const Answer& answer) { Call(callback, answer.Exists()); });
}

RoutineHandle CloudDatabaseManager::Claim(std::string path, std::string ticketJson, std::string ticketKey,
                                          OnSnapshot callback) {
    if (!Instance) return {};
    // This lambda owns its strings, unlike those given to `Send`: it may run many frames later,
    // when the parameters of this call are gone.
    const auto claim = [path = std::move(path), ticketJson = std::move(ticketJson)](CloudClient& client) {
        return client.Claim(path, ticketJson);
    };
    const auto answer = [callback = std::move(callback)](const Answer& answer) {
        // A conflict is a definite answer, that there is nothing to claim, so it is passed on as
        // "null" and not as none, which would mean that the claim failed.
        if (answer.status == cloud::Status::Conflict)
            return Call(callback, Snapshot(DataSnapshot{cloud::kNothing}));
        // A 200 that is not a place is as good as no answer: the place may have been taken for it all the
        // same.
        const bool place =
            answer.Succeeded() && ParseRecord<int>(Snapshot(DataSnapshot{answer.text})).has_value();
        // A body of 3 parses as an int and is passed on as the text "3"; a success whose body is a
        // web page gives none.
        Call(callback, place ? Snapshot(DataSnapshot{answer.text}) : std::nullopt);
    };
    return Instance->StartRoutine(IESendOnceSaved(SavePrefs::EntryOfString(ticketKey), claim, answer));
}

RoutineHandle CloudDatabaseManager::RollOver(std::string path, std::string setupJson, OnDone callback) {
    return Send([&](CloudClient& client) { return client.RollOver(path, setupJson); },
                [callback](const Answer& answer) {
                    Call(callback, answer.Succeeded() || answer.status == cloud::Status::Conflict);
                });
}

RoutineHandle CloudDatabaseManager::GetTime(std::function<void(std::optional<DateTime>)> callback) {
    return Send(&CloudClient::Time,
                [callback](const Answer& answer) { Call(callback, CloudClient::TimeIn(answer)); });
}

RoutineHandle CloudDatabaseManager::IsAdministrator(std::function<void(std::optional<bool>)> callback) {
    return Send(&CloudClient::SignIn, AsSnapshot([callback](const Snapshot& snapshot) {
        // The map is not const because `[]` adds a missing member as false: a player whose answer
        // lacks it is no administrator. The test of `snapshot` keeps a failed request apart from
        // that.
        auto rights = ParseRecords<bool>(snapshot);
        Call(callback, snapshot ? std::optional(rights["administrator"]) : std::nullopt);
    }));
}

RoutineHandle CloudDatabaseManager::Send(const std::function<platform::CloudTask(CloudClient&)>& request,
                                         OnAnswer callback) {
    if (!Instance) return {};
    // The request is issued here, before the routine starts, so stopping the returned handle drops
    // the answer but not the request.
    return Instance->StartRoutine(IEAwait({request(Services::Get().cloud())}, std::move(callback)));
}

Routine CloudDatabaseManager::IEAwait(WaitTask wait, OnAnswer callback) {
    // The embedded cloud has answered already, but callers should meet the same order of events with both.
    do {
        co_await NextFrame();
    } while (wait.keepWaiting());
    // Called without a test for empty: what arrives here is one of the adapter lambdas above, and
    // those use `Call` on the caller's own callback.
    callback(wait.task.answer());
}

Routine CloudDatabaseManager::IESendOnceSaved(std::string entry,
                                              std::function<platform::CloudTask(CloudClient&)> request,
                                              OnAnswer callback) {
    // The deadline is fixed once, before the first wait, so the wait for the disk is bounded by
    // the same span as a cloud request.
    const double giveUpAt = Time::realNow() + static_cast<double>(platform::kCloudTimeout.count());
    // An entry that is already on disk skips the loop, and the request goes out without a wait.
    while (Services::Get().preferences().Unsaved(entry)) {
        // A disk that refuses the save for that long would refuse the grant as well.
        if (Time::realNow() > giveUpAt) {
            // Nothing has been sent at this point. `Claim` turns this status into none.
            callback({cloud::Status::Unavailable, "the save is not on disk"});
            co_return;
        }
        co_await NextFrame();
    }
    // The request must be made after the loop and not before it, or the cloud could remove the
    // place for a ticket that a killed device no longer has.
    Routine sent = IEAwait({request(Services::Get().cloud())}, std::move(callback));
    co_await sent;
}

std::optional<std::string> RecordPath(std::string_view collection, std::string_view id) {
    if (!cloud::IsPlayerId(id)) return std::nullopt;
    // Nothing is put between the two, so `collection` has to bring its own trailing "/".
    return std::string(collection).append(id);
}

}  // namespace hk
