#pragma once

#include <optional>
#include <string>

#include "cloud/instant.h"
#include "cloud/layout.h"
#include "cloud/protocol.h"
#include "cloud/storage/storage.h"

namespace hk::cloud {

/// The cloud's JSON tree behind its access rules. It keeps nothing in memory, so any number of threads
/// may share one, and any number of them may share a storage.
class Database {
public:
    struct Options {
        Clock clock = SystemNow;
        bool testMode = false;  ///< Accepts the test user, who has no secret.
    };

    Database(Storage& storage, Options options);

    /// Never throws. A write that answers Ok is on disk; one that is refused has changed nothing.
    Answer Handle(const Credentials& credentials, const Request& request) const;

    /// As above, keeping to `terms`: a request that cannot keep to them answers Unavailable, and changes
    /// nothing unless it committed.
    Answer Handle(const Credentials& credentials, const Request& request, const Terms& terms) const;

    /// Whether the operation only reads, so that `HandleReading` may answer it.
    static bool Reads(Operation operation);

    /// Answers a request that only reads without ever waiting for a writer, or answers nothing where it
    /// would first have to open the player's account: that is for `Handle`.
    std::optional<Answer> HandleReading(const Credentials& credentials, const Request& request,
                                        const Terms& terms = {}) const;

    /// How many requests the storage can serve at once, and whether its writers take turns.
    Storage::Capacity capacity() const;

private:
    /// Without `mayOpen`, throws `AccountToOpen` where the request needs the player's account opened.
    Answer Handled(const Credentials& credentials, const Request& request, bool mayOpen) const;
    std::string Dispatch(const Credentials& credentials, const Request& request, bool mayOpen) const;
    std::string SignIn(const Credentials& credentials, bool mayOpen) const;
    std::string Read(const Credentials& credentials, const Request& request, bool mayOpen) const;
    std::string Rank(const Credentials& credentials, const Request& request, bool mayOpen) const;
    std::string Change(const Credentials& credentials, const Request& request) const;
    std::string Claim(const Credentials& credentials, const Location& location,
                      std::string_view ticket) const;
    std::string RollOver(const Credentials& credentials, const Request& request) const;
    std::string Prove(const Credentials& credentials, bool mayOpen = true) const;

    Storage& storage_;
    Options options_;
};

}  // namespace hk::cloud
