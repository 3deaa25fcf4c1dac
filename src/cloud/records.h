#pragma once

#include <string_view>

#include "cloud/layout.h"
#include "cloud/tree.h"

namespace hk::cloud {

class Rows;

/// The member by which a tournament's results are ranked; the longer play time breaks ties.
inline constexpr char kWave[] = "wave";

/// Whether the area's records have an index on the member.
bool IsRankedBy(Area area, std::string_view member);

/// The whole record that the location lies in, or null.
Json LoadRecord(Rows& rows, const Location& location);

/// The value at the location inside its record, or null, parsing nothing else of the record.
Json LoadValue(Rows& rows, const Location& location);

/// Replaces the whole record and its index entries; null removes them. A record that other players will
/// download is refused unless it has its area's shape and size, so that one cheat cannot spoil a ranking
/// for everybody, and its "id" is always its key.
void StoreRecord(Rows& rows, const Location& location, Json& record);

}  // namespace hk::cloud
