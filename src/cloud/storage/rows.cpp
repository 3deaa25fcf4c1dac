/*
 * Turns reads and writes of keyed bodies and their rankings into SQL on one borrowed connection,
 * with every value bound as a text parameter. Records and scores live in separate tables tied by
 * collection and key, so writes and deletes touch both. No transaction starts here: the caller
 * must hold one for the paired statements to take effect together, and commit it.
 */
#include "cloud/storage/rows.h"

#include <utility>

#include "cloud/storage/backend.h"

namespace hk::cloud {
namespace {

std::vector<Record> ToRecords(Connection::Table table) {
    std::vector<Record> records;
    records.reserve(table.size());
    // Each query passed here must select the key first and the body second.
    for (auto& row : table) records.push_back({std::move(row[0]), std::move(row[1])});
    return records;
}

}  // namespace

std::optional<std::string> Rows::Get(const std::string& collection, const std::string& key) {
    auto table =
        connection_.Run("SELECT body FROM records WHERE collection = $1 AND key = $2", {collection, key});
    if (table.empty()) return std::nullopt;
    // Collection and key are the table's primary key, so there is at most one row.
    return std::move(table[0][0]);
}

std::vector<Record> Rows::List(const std::string& collection) {
    return ToRecords(
        connection_.Run("SELECT key, body FROM records WHERE collection = $1 ORDER BY key", {collection}));
}

std::vector<Record> Rows::Top(const std::string& collection, const std::string& member, std::int64_t limit) {
    // A subquery rather than a join, which a planner with stale statistics may start from the wrong side.
    return ToRecords(connection_.Run(
        "SELECT key, (SELECT body FROM records WHERE collection = scores.collection AND key = scores.key)"
        " FROM scores WHERE collection = $1 AND member = $2"
        " ORDER BY score DESC, tie_break DESC, key DESC LIMIT $3",
        {collection, member, std::to_string(limit)}));
}

void Rows::Put(const std::string& collection, const std::string& key, const std::string& body,
               const std::vector<Score>& scores) {
    connection_.Run(
        "INSERT INTO records (collection, key, body) VALUES ($1, $2, $3)"
        " ON CONFLICT (collection, key) DO UPDATE SET body = excluded.body",
        {collection, key, body});
    // Old entries go first, since a changed score is a new row, not an update. With no scores
    // given, existing ones stay.
    if (!scores.empty()) EraseScores(collection, key);
    for (const Score& score : scores) {
        // The INTEGER columns turn the text back into numbers, so 10 ranks above 9.
        connection_.Run(
            "INSERT INTO scores (collection, member, score, tie_break, key) VALUES ($1, $2, $3, $4, $5)",
            {collection, score.member, std::to_string(score.value), std::to_string(score.tieBreak), key});
    }
}

bool Rows::Erase(const std::string& collection, const std::string& key) {
    EraseScores(collection, key);
    // RETURNING yields a row only if a record was deleted; erased scores don't affect the answer.
    return !connection_
                .Run("DELETE FROM records WHERE collection = $1 AND key = $2 RETURNING key",
                     {collection, key})
                .empty();
}

void Rows::Clear(const std::string& collection) {
    connection_.Run("DELETE FROM scores WHERE collection = $1", {collection});
    connection_.Run("DELETE FROM records WHERE collection = $1", {collection});
}

void Rows::EraseScores(const std::string& collection, const std::string& key) {
    connection_.Run("DELETE FROM scores WHERE collection = $1 AND key = $2", {collection, key});
}

}  // namespace hk::cloud
