#pragma once

#include <string>

#include "cloud/instant.h"
#include "cloud/protocol.h"

namespace hk::cloud {

class Storage;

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

private:
    std::string Dispatch(const Credentials& credentials, const Request& request) const;
    std::string SignIn(const Credentials& credentials) const;
    std::string Read(const Credentials& credentials, const Request& request) const;
    std::string Rank(const Credentials& credentials, const Request& request) const;
    std::string Change(const Credentials& credentials, const Request& request) const;
    std::string RollOver(const Credentials& credentials, const Request& request) const;
    std::string Prove(const Credentials& credentials) const;

    Storage& storage_;
    Options options_;
};

}  // namespace hk::cloud
