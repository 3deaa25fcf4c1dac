#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace hk {

/// Shows the current world and feeds it the player's input. The game fills the window at any shape from
/// 3:4 to 9:21, and is letterboxed beyond that.
class Window {
public:
    struct Options {
        std::string title{};
        /// The sprite of a picture, for the task bar.
        std::string icon{};
        /// Zero for a portrait window that fits the display.
        Vec2 size{0, 0};
        /// Draws to memory and needs no display.
        bool offscreen = false;
    };

    /// Throws, with a message for the player, when there is no display.
    explicit Window(const Options& options);
    ~Window();

    /// Queues the input that has arrived; false once the player has closed the window.
    bool PollEvents();
    /// Draws the world and shows it.
    void Present();
    /// Waits until the graphics card has done all that it was given, so that drawing can be timed.
    void Finish();
    /// Draws the world into a PNG file the size of the window, with the bars where there are any.
    void SaveScreenshot(const std::filesystem::path& file);
    /// How many batches the last drawing took.
    int drawCalls() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace hk
