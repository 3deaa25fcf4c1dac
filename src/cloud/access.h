#pragma once

#include <string>

#include "cloud/layout.h"

namespace hk::cloud {

class Rows;

enum class Action {
    Read,    ///< One record, or a part of it.
    List,    ///< A whole collection.
    Rank,    ///< The top of a collection.
    Write,   ///< One record, or a part of it.
    Remove,  ///< One record.
};

/// Whether the action is open to visitors, who have proven nothing.
bool IsPublic(Area area, Action action);

/// Denies the action unless the rules allow it to `player`, whose identity has been proven.
void CheckAccess(Rows& rows, const std::string& player, const Location& location, Action action);

}  // namespace hk::cloud
