// The game.

#include <CLI/CLI.hpp>

#include "game/scenes/game.h"
#include "version.h"

// Only the command line's set-up could throw, and its options are fixed here.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    hk::platform::Services::Options options;
    std::pair<int, int> size{0, 0};
    CLI::App app("Heartkeep: a tower-defence game");
    app.set_version_flag("--version", hk::kVersion);
    app.add_option("--data-dir", options.dataDir, "Where the save and the settings are kept");
    app.add_option("--cloud", options.cloudUrl, "The address of a shared cloud");
    app.add_option("--size", size, "The window's size, as WxH")->delimiter('x')->check(CLI::Range(200, 8000));
    CLI11_PARSE(app, argc, argv);

    return hk::PlayInWindow(options, hk::kStartScene, hk::Vec2(size.first, size.second));
}
