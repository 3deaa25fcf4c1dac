#pragma once

#include <string>
#include <vector>

/// The developer's switches of the settings file. All of them ship off.
namespace hk::GameSettings {

/// Every stage counts as reached.
bool OpenMap();
/// A test user stands in for the signed-in one.
bool TestService();
/// The debug keys work, and the cheat and data-reset buttons show.
bool Developer();

}  // namespace hk::GameSettings

namespace hk::AccountSettings {

/// The player ids of the game's administrators.
const std::vector<std::string>& Admins();

}  // namespace hk::AccountSettings
