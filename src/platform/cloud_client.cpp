/*
 * Turns cloud operations into requests for the virtual `Send`, which is answered either by a
 * database in this process or by a server over HTTP. Both hand back a `CloudTask`, which holds its
 * answer from the start or polls until it has one. A transaction is a poll function of its own
 * that chains several such tasks. Storage that cannot be opened and replies that make no sense
 * both become Unavailable answers.
 */
#include "platform/cloud_client.h"

#include <utility>

#include <fmt/core.h>

#include "cloud/database.h"
#include "cloud/seasons.h"
#include "cloud/storage/storage.h"
#include "platform/clock.h"
#include "platform/http.h"

namespace hk::platform {
namespace {

using cloud::Answer;
using cloud::Operation;
using cloud::Status;

/// The poll of a transaction: reads, then swaps, and starts over when the swap came too late.
class Transaction {
public:
    // The first read leaves here. `step_` is built from `client_` and `path_`, so it must stay
    // declared after them.
    Transaction(CloudClient& client, std::string path, CloudClient::Update update)
        : client_(client), path_(std::move(path)), update_(std::move(update)), step_(client.Read(path_)) {}

    std::optional<Answer> operator()() {
        // Goes on for as long as steps are already done. With the embedded cloud, whose tasks are
        // done at once, a single poll carries out the whole transaction.
        while (step_.Done()) {
            const Answer answer = step_.answer();
            if (swapping_) {
                // Only a conflict leads to another read. Success and other failures end the
                // transaction, and so does the tenth conflict, which is passed on as the answer.
                if (answer.status != Status::Conflict || ++attempts_ == kMaxAttempts) return answer;
                step_ = client_.Read(path_);
            } else {
                if (!answer.Succeeded()) return answer;
                const auto next = update_(answer.text);
                // Returned directly, so this conflict is not retried like one from a swap.
                if (!next) return Answer{Status::Conflict, "the update gave up"};
                // The revision comes from the very text that `update_` was given, which ties the
                // swap to that value.
                step_ = client_.Send({.operation = Operation::Swap,
                                      .path = path_,
                                      .json = *next,
                                      .revision = cloud::RevisionOf(answer.text)});
            }
            swapping_ = !swapping_;
        }
        return std::nullopt;
    }

private:
    static constexpr int kMaxAttempts = 10;

    CloudClient& client_;
    std::string path_;
    CloudClient::Update update_;
    CloudTask step_;
    bool swapping_ = false;
    int attempts_ = 0;
};

// Opens its storage at the first request. It keeps a reference to the clock, which must outlive
// it.
class EmbeddedCloud final : public CloudClient {
public:
    EmbeddedCloud(std::filesystem::path file, const Clock& clock, Identity identity)
        : file_(std::move(file)), clock_(clock), identity_(std::move(identity)) {}

    CloudTask Send(const cloud::Request& request) override {
        try {
            // After a failed opening `storage_` is still null, so the next request tries again.
            if (!storage_) Open();
        } catch (const cloud::StorageError& failure) {
            return CloudTask(Answer{Status::Unavailable, failure.what()});
        }
        // The file is the player's own, so there is nobody to keep from a test user.
        const cloud::Database database(*storage_, {.clock = [this] { return Now(); }, .testMode = true});
        return CloudTask(database.Handle(identity_(), request));
    }

private:
    void Open() {
        auto storage = std::make_unique<cloud::Storage>(cloud::SqliteBackend(file_));
        // Seeded before it is stored in the member: if seeding throws, no half-prepared storage is
        // kept.
        cloud::Seed(*storage, Now());
        storage_ = std::move(storage);
    }

    cloud::Instant Now() const {
        // The clock shows local time, so it is taken to UTC before the distance from 1970 is
        // measured.
        const TimeSpan sinceEpoch = clock_.Now().ToUtc() - DateTime::FromCalendar(1970, 1, 1);
        return cloud::Instant(cloud::Ticks(sinceEpoch.ticks));
    }

    std::filesystem::path file_;
    const Clock& clock_;
    Identity identity_;
    std::unique_ptr<cloud::Storage> storage_;
};

// Reads the HTTP code directly as a `Status`. Codes without a case, and an Ok of the wrong content
// type, fall through to the Unavailable answer at the end.
Answer ToAnswer(const HttpResponse& response) {
    const auto status = static_cast<Status>(response.status);
    switch (status) {
        case Status::Ok:
            // A hotspot's log-in page says 200 too, and must not pass for a backup that was stored.
            if (!response.contentType.starts_with(cloud::kJsonType)) break;
            [[fallthrough]];
        case Status::Invalid:
        case Status::Unproven:
        case Status::Denied:
        case Status::Conflict:
        case Status::TooLarge:
        case Status::Unavailable: return {status, response.body};
    }
    return {Status::Unavailable, response.error.empty()
                                     ? fmt::format("an unexpected answer ({})", response.status)
                                     : response.error};
}

class RemoteCloud final : public CloudClient {
public:
    RemoteCloud(std::string url, Http& http, Identity identity, std::chrono::milliseconds timeout)
        : url_(std::move(url)), http_(http), identity_(std::move(identity)), timeout_(timeout) {
        // `Send` puts its own slash before "v1", so one at the end of the base would be doubled.
        if (url_.ends_with('/')) url_.pop_back();
    }

    CloudTask Send(const cloud::Request& request) override {
        const std::string query = EncodeFields({{"path", request.path},
                                                {"orderBy", request.orderBy},
                                                {"limit", std::to_string(request.limit)},
                                                {"revision", request.revision}});
        // The identity is asked for here and not at construction, so a sign-in in between takes
        // effect.
        const auto task = http_.Send({
            .url = fmt::format("{}/v1/{}?{}", url_, cloud::NameOf(request.operation), query),
            .method = HttpRequest::Method::Post,
            .body = request.json,
            .headers = {{"Content-Type", cloud::kJsonType},
                        {"Authorization", cloud::ToAuthorization(identity_())}},
            .timeout = timeout_,
        });
        // The lambda holds its own copy of the task handle, and touches the response only once the
        // task is done.
        return CloudTask(
            [task] { return task->Done() ? std::optional(ToAnswer(task->response())) : std::nullopt; });
    }

private:
    std::string url_;
    Http& http_;
    Identity identity_;
    std::chrono::milliseconds timeout_;
};

}  // namespace

CloudTask::CloudTask(Poll poll) : state_(std::make_shared<State>(std::move(poll), std::nullopt)) {}

// The null poll is never called, because the answer is already there.
CloudTask::CloudTask(Answer answer) : state_(std::make_shared<State>(nullptr, std::move(answer))) {}

// Keeps the first answer and does not poll again after it. A `Transaction` relies on this, since
// another call would repeat its last step. The state is shared, so a copy of the task sees the
// answer too.
bool CloudTask::Done() const {
    if (!state_->answer) state_->answer = state_->poll();
    return state_->answer.has_value();
}

CloudTask CloudClient::SignIn() {
    return Send({.operation = Operation::SignIn});
}

CloudTask CloudClient::Time() {
    return Send({.operation = Operation::Time});
}

std::optional<DateTime> CloudClient::TimeIn(const Answer& answer) {
    const std::string_view quoted = answer.text;
    // The answer is a JSON string, so the quote at each end is cut off before parsing. A lone
    // quote leaves an empty text, which `ParseIso` turns down.
    if (!answer.Succeeded() || !quoted.starts_with('"')) return std::nullopt;
    return DateTime::ParseIso(quoted.substr(1, quoted.size() - 2));
}

CloudTask CloudClient::Read(std::string path) {
    return Send({.operation = Operation::Read, .path = std::move(path)});
}

CloudTask CloudClient::Rank(std::string path, std::string orderBy, int limit) {
    return Send({.operation = Operation::Rank,
                 .path = std::move(path),
                 .orderBy = std::move(orderBy),
                 .limit = limit});
}

CloudTask CloudClient::Write(std::string path, std::string json) {
    return Send({.operation = Operation::Write, .path = std::move(path), .json = std::move(json)});
}

CloudTask CloudClient::Remove(std::string path) {
    return Send({.operation = Operation::Remove, .path = std::move(path)});
}

CloudTask CloudClient::Claim(std::string path, std::string ticketJson) {
    // The same operation as `Remove`; the ticket in the body is what sets a claim apart.
    return Send({.operation = Operation::Remove, .path = std::move(path), .json = std::move(ticketJson)});
}

CloudTask CloudClient::Transact(std::string path, Update update) {
    // The task refers back to this client, which must therefore live for as long as the task is
    // polled.
    return CloudTask(Transaction(*this, std::move(path), std::move(update)));
}

CloudTask CloudClient::RollOver(std::string path, std::string setupJson) {
    return Send({.operation = Operation::RollOver, .path = std::move(path), .json = std::move(setupJson)});
}

std::unique_ptr<CloudClient> MakeEmbeddedCloud(std::filesystem::path file, const Clock& clock,
                                               CloudClient::Identity identity) {
    return std::make_unique<EmbeddedCloud>(std::move(file), clock, std::move(identity));
}

std::unique_ptr<CloudClient> MakeRemoteCloud(std::string url, Http& http, CloudClient::Identity identity,
                                             std::chrono::milliseconds timeout) {
    return std::make_unique<RemoteCloud>(std::move(url), http, std::move(identity), timeout);
}

}  // namespace hk::platform
