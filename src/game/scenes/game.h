#pragma once

#include <cstdint>

#include "engine/scene/world.h"
#include "platform/services.h"

namespace hk {

inline constexpr const char* kStartScene = "GameStart";
inline constexpr const char* kAdminScene = "GameAdmin";

/// The whole game, without a window: the machine's services, the world, and every scene and template.
class Game {
public:
    /// Throws, with a message for the player, when the data folder or the settings are unusable.
    Game(const platform::Services::Options& options, std::uint64_t seed);

    /// Runs the start-up steps, the first time, and changes to the scene before the next frame.
    void Enter(const std::string& scene);
    /// Runs one frame and saves what it changed.
    void Step();

private:
    platform::Services services_;
    World world_;
    bool booted_ = false;
};

/// Registers every template that data or a pool can name.
void RegisterTemplates();

/// Plays from `scene` until the player closes the window, and returns the program's exit status.
/// A `size` of zero fits the display.
int PlayInWindow(const platform::Services::Options& options, const std::string& scene, Vec2 size);

}  // namespace hk
