#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// What a client and the database say to each other, whether in one process or over HTTP.
namespace hk::cloud {

inline constexpr std::size_t kMaxBodyBytes = 256 * 1024;
inline constexpr int kMaxRankLimit = 100;
inline constexpr char kJsonType[] = "application/json";

/// The JSON text of a path that holds nothing.
inline constexpr char kNothing[] = "null";

/// A player's id with the secret that proves it. A visitor has neither; the test user has no secret.
struct Credentials {
    std::string id;
    std::string secret;
};

enum class Operation {
    SignIn,  ///< Answers {"administrator": bool}.
    Time,    ///< Answers the database's clock, in ISO 8601.
    Read,    ///< Answers the value at `path`.
    Rank,    ///< Answers the `limit` children of `path` with the highest `orderBy`, best first.
    Write,   ///< Replaces the value at `path` by `json`.
    /// Removes the value at `path`. A place is removed only once, and is the answer; with a claim's ticket
    /// as `json`, the same ticket answers the same place again.
    Remove,
    Swap,      ///< Writes only if the value at `path` still has `revision`; answers what is stored.
    RollOver,  ///< Closes the season of the tournament at `path` and opens the one in `json`.
};

struct Request {
    Operation operation = Operation::Read;
    std::string path{};
    std::string json{};
    std::string orderBy{};
    int limit = 0;
    std::string revision{};
};

/// The values are the HTTP statuses that carry them.
enum class Status {
    Ok = 200,
    Invalid = 400,
    Unproven = 401,
    Denied = 403,
    Conflict = 409,  ///< Someone else came first, or it is too early.
    TooLarge = 413,
    Unavailable = 503,  ///< No answer from the storage or the server: a write may or may not have happened.
};

struct Answer {
    Status status = Status::Unavailable;
    std::string text;  ///< JSON when the status is Ok, otherwise the reason.

    bool Succeeded() const { return status == Status::Ok; }

    /// False both for a path that holds nothing and for a failure; `Succeeded` tells them apart.
    bool Exists() const { return Succeeded() && text != kNothing; }
};

/// Thrown to turn a request down, which also rolls its transaction back.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& reason) : std::runtime_error(reason), status_(status) {}

    Status status() const { return status_; }

private:
    Status status_;
};

std::string_view NameOf(Operation operation);
std::optional<Operation> OperationNamed(std::string_view name);

/// Whether the text can be a player's id, and so is safe as one segment of a path.
bool IsPlayerId(std::string_view text);

/// A fingerprint of the text that a read answered, for a later `Swap`.
std::string RevisionOf(std::string_view json);

/// The value of the Authorization header, and back. A header of another form reads as a visitor.
std::string ToAuthorization(const Credentials& credentials);
Credentials FromAuthorization(std::string_view header);

}  // namespace hk::cloud
