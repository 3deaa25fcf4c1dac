#pragma once

#include <string>

#include "cloud/storage/backend.h"

/// The operator's tasks. They go straight to the storage, past the access rules, and are safe to run
/// while servers are using it. Those for seasons and administrators are in seasons.h and accounts.h.
namespace hk::cloud {

class Storage;

/// PostgreSQL for a postgres:// or postgresql:// URL; anything else but a URL names an SQLite file.
Backend BackendAt(const std::string& location);

/// As BackendAt, for a server: an SQLite file and its companions are first made their owner's alone, as by
/// KeepToOwner.
Backend ServerBackendAt(const std::string& location);

void SwitchTournaments(Storage& storage, bool on);

/// Refuses what is not two to four numbers joined by dots.
void PublishVersion(Storage& storage, const std::string& version);

/// The version, the switch, the seasons and the administrators, one to a line.
std::string DescribeSettings(Storage& storage);

}  // namespace hk::cloud
