/*
 * Each call reads the platform's current settings and nothing is kept here, so a changed setting
 * takes effect at the next call.
 */
#include "game/foundation/state/game_settings.h"

#include "platform/services.h"

namespace hk {

bool GameSettings::OpenMap() {
    return platform::Services::Get().settings().openMap;
}

bool GameSettings::TestService() {
    return platform::Services::Get().settings().testService;
}

bool GameSettings::Developer() {
    return platform::Services::Get().settings().developer;
}

const std::vector<std::string>& AccountSettings::Admins() {
    return platform::Services::Get().settings().admins;
}

}  // namespace hk
