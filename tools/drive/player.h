#pragma once

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/app/window.h"
#include "game/scenes/game.h"

namespace hk::drive {

/// Thrown by the frame after the window was asked to close: the script ends, and the game with it, as a
/// player's would.
struct WindowClosed : std::runtime_error {
    WindowClosed() : runtime_error("the window was closed") {}
};

/// A pair of hands and eyes on the real game. It acts only through pointer events, and runs frames as
/// fast as it can. Whatever it cannot do, and any error that the game logs, throws.
class Player {
public:
    /// The game lies in a window of `windowSize` pixels, boxed as a real window boxes it.
    Player(const platform::Services::Options& options, std::uint64_t seed, Vec2 windowSize);

    /// Makes the next frame end the script; safe to call from a signal handler.
    static void Close() { closing_ = 1; }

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

    /// The screen point at a pixel of the window, counted from its top left as in a screenshot, and back.
    Vec2 FromPixel(Vec2 pixel) const;
    Vec2 ToPixel(Vec2 point) const;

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

    /// From now on writes the save's digest to that file after every frame that changed it, one a line.
    void Journal(const std::filesystem::path& file);
    /// A hash of every saved entry, as the game reads them now.
    static std::string SaveDigest();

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

    static inline volatile std::sig_atomic_t closing_ = 0;

    Vec2 windowSize_;
    /// From the window's pixels to the screen's, as the real window takes them.
    Affine fromWindow_;
    Reel reel_;
    std::ofstream journal_;
    std::string journalled_;
    std::unique_ptr<Window> window_;
    Game game_;
    RandomStream dice_;
    int errorsAtStart_;
};

}  // namespace hk::drive
