// The scripted player: runs the real game without a display. docs/testing.md describes its language.

#include <csignal>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/script.h"
#include "engine/core/log.h"
#include "platform/temp_folder.h"

// Only the command line's set-up could throw, and its options are fixed here.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    hk::platform::Services::Options options{.headless = true};
    std::uint64_t seed = 1;
    std::pair<int, int> size{540, 960};
    std::string now = "2027-03-01T12:00:00";
    std::string file;
    CLI::App app("Plays Heartkeep from a script");
    app.add_option("--data-dir", options.dataDir, "The save's folder; a fresh one by default");
    app.add_option("--seed", seed);
    app.add_option("--size", size, "The window's size, as WxH")->delimiter('x')->check(CLI::Range(200, 8000));
    app.add_option("--now", now, "When the clock starts, in ISO 8601");
    app.add_option("--cloud", options.cloudUrl, "The address of a shared cloud");
    app.add_option("script", file, "A file, or - for standard input")->required();
    bool verbose = false;
    app.add_flag("--verbose", verbose, "Also shows what the game logs for information");
    CLI11_PARSE(app, argc, argv);
    if (!verbose) hk::Log::SetLevel(hk::Log::Level::warning);

    try {
        options.scriptedNow = hk::platform::DateTime::ParseIso(now);
        if (!options.scriptedNow) throw std::runtime_error("--now: \"" + now + "\" is not a date and time");
        std::ifstream lines(file);
        if (file != "-" && !lines) throw std::runtime_error("cannot be read");
        const hk::TempFolder scratch;
        if (options.dataDir.empty()) options.dataDir = scratch.path();

        // Being told to stop is closing the window: the game ends as it would for a player.
        std::signal(SIGTERM, [](int) { hk::drive::Player::Close(); });
        hk::drive::Player player(options, seed, hk::Vec2(size.first, size.second));
        hk::drive::Script(player).Run(file == "-" ? std::cin : lines);
    } catch (const hk::drive::WindowClosed&) {
        hk::Log::Info("{}: the window was closed", file);
    } catch (const std::exception& error) {
        hk::Log::Error("{}: {}", file, error.what());
    }
    return hk::Log::errorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
