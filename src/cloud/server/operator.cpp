/*
 * Picks a storage backend from a location string, and keeps the operator's settings as JSON text
 * in records named by collection and key. Set writes each one under a lease of its own, and
 * Describe prints the stored text as it is, so a version shows with its quotes.
 */
#include "cloud/server/operator.h"

#include <regex>

#include <fmt/format.h>

#include "cloud/accounts.h"
#include "cloud/layout.h"
#include "cloud/protocol.h"
#include "cloud/storage/storage.h"

namespace hk::cloud {
namespace {

constexpr char kVersionKey[] = "Android";

void Set(Storage& storage, const std::string& collection, const std::string& key, const std::string& json) {
    Lease rows = storage.WriteRecord(collection, key);
    rows->Put(collection, key, json);
    rows.Commit();
}

std::string Describe(Storage& storage, const std::string& collection, const std::string& key) {
    return fmt::format("{}/{}: {}\n", collection, key,
                       storage.Read()->Get(collection, key).value_or("not set"));
}

bool IsPostgresUrl(const std::string& location) {
    return location.starts_with("postgres://") || location.starts_with("postgresql://");
}

}  // namespace

Backend BackendAt(const std::string& location) {
    if (IsPostgresUrl(location)) return PostgresBackend(location);
    // PostgreSQL URLs have returned by now, so any other scheme is refused here instead of being
    // taken for a file name.
    if (location.empty() || location.find("://") != std::string::npos) {
        throw StorageError("the database is a file name or a postgresql:// URL");
    }
    return SqliteBackend(std::filesystem::absolute(location));
}

Backend ServerBackendAt(const std::string& location) {
    Backend backend = BackendAt(location);
    // BackendAt has already thrown for an empty location or another scheme.
    if (!IsPostgresUrl(location)) KeepToOwner(std::filesystem::absolute(location));
    return backend;
}

void SwitchTournaments(Storage& storage, bool on) {
    Set(storage, kTournaments, kSwitchKey, on ? "true" : "false");
}

void PublishVersion(Storage& storage, const std::string& version) {
    // The whole text must match: 1.4.2 and 10.0 pass, 7 and 1.4.2-beta do not. Nine digits at most
    // keep each number within 32 bits.
    if (!std::regex_match(version, std::regex(R"(\d{1,9}(\.\d{1,9}){1,3})"))) {
        throw Refusal(Status::Invalid, "a version is two to four numbers joined by dots, such as 1.4.2");
    }
    // Needs no escaping, since only digits and dots pass the check.
    Set(storage, kVersions, kVersionKey, '"' + version + '"');
}

std::string DescribeSettings(Storage& storage) {
    std::string text = Describe(storage, kVersions, kVersionKey);
    text += Describe(storage, kTournaments, kSwitchKey);
    for (const Tournament& tournament : kAllTournaments)
        text += Describe(storage, tournament.Path(), kSeasonKey);
    return text + fmt::format("administrators: {}\n", fmt::join(ListAdministrators(storage), " "));
}

}  // namespace hk::cloud
