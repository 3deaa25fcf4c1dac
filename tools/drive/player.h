#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/window.h"
#include "game/scenes/game.h"

namespace hk::drive {

/// A pair of hands and eyes on the real game. It acts only through pointer events, and runs frames as
/// fast as it can. Whatever it cannot do, and any error that the game logs, throws.
class Player {
public:
    Player(const platform::Services::Options& options, std::uint64_t seed, Vec2 screenSize);

    /// Boots if need be, and runs the first frame of the scene.
    void Enter(const std::string& scene);
    void Step();
    void Wait(float seconds);
    /// False if `condition` does not come to hold within that many seconds.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    /// The active objects of that name; "Board/Close" looks for "Close" inside "Board".
    static std::vector<Object*> FindAll(std::string_view path);
    /// Where a tap would reach an object of that name now.
    static std::optional<Vec2> TapPoint(std::string_view path);

    // Screen points are in pixels, y up.
    /// Waits, as a player would, until the target can be reached and has come to rest. Throws if it cannot.
    Vec2 Aim(const std::string& path);
    void Tap(Vec2 point);
    void Press(const std::string& path) { Tap(Aim(path)); }
    /// False, with nothing done, if no tap can reach the target.
    bool TryTap(Object& target);
    bool TryTap(std::string_view path);
    void Drag(Vec2 from, Vec2 to);
    /// Spreads two fingers to `factor` times their distance, in the middle of the screen.
    void Pinch(float factor);

    /// From now on saves `prefix`001.png, 002.png… that many seconds apart, whatever else is going on.
    /// 0 seconds stops it.
    void Film(std::string prefix, float seconds);

    /// The window that screenshots are drawn in, opened when first asked for.
    Window& window();
    /// The player's own dice, which leave the game's alone.
    RandomStream& dice() { return dice_; }

private:
    struct Reel {
        std::string prefix;
        int framesPerShot = 0;
        int frames = 0;
    };

    Reel reel_;
    std::unique_ptr<Window> window_;
    Game game_;
    RandomStream dice_;
    int errorsAtStart_;
};

}  // namespace hk::drive
