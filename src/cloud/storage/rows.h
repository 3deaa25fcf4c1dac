#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hk::cloud {

class Connection;

struct Record {
    std::string key;
    std::string body;
};

/// A record's entry in the ranking by one of its members.
struct Score {
    std::string member;
    std::int64_t value = 0;
    std::int64_t tieBreak = 0;
};

/// The stored records and their rankings. All the SQL that the backends share is here.
class Rows {
public:
    explicit Rows(Connection& connection) : connection_(connection) {}

    std::optional<std::string> Get(const std::string& collection, const std::string& key);

    /// In the order of their keys.
    std::vector<Record> List(const std::string& collection);

    /// Best first. Walks an index, so the cost follows `limit` and not the size of the collection.
    std::vector<Record> Top(const std::string& collection, const std::string& member, std::int64_t limit);

    /// Every record of a collection must be given scores, or none of them.
    void Put(const std::string& collection, const std::string& key, const std::string& body,
             const std::vector<Score>& scores = {});

    /// Whether there was such a record.
    bool Erase(const std::string& collection, const std::string& key);

    void Clear(const std::string& collection);

private:
    void EraseScores(const std::string& collection, const std::string& key);

    Connection& connection_;
};

}  // namespace hk::cloud
