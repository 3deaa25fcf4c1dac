// The administrator's tool. docs/cloud.md says how an account becomes an administrator's.

#include <CLI/CLI.hpp>

#include "game/scenes/game.h"
#include "version.h"

// Only the command line's set-up could throw, and its options are fixed here.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    hk::platform::Services::Options options;
    CLI::App app("Clears the profiles and results of Heartkeep's banned players");
    app.set_version_flag("--version", hk::kVersion);
    app.add_option("--data-dir", options.dataDir,
                   "Where the administrator's account and the settings are kept");
    app.add_option("--cloud", options.cloudUrl, "The address of a shared cloud");
    CLI11_PARSE(app, argc, argv);

    return hk::PlayInWindow(options, hk::kAdminScene, {0, 0});
}
