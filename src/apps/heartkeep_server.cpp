// The shared cloud's server, and the operator's commands on its database. See docs/cloud.md.

#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "cloud/accounts.h"
#include "cloud/database.h"
#include "cloud/seasons.h"
#include "cloud/server/daytime_server.h"
#include "cloud/server/http_server.h"
#include "cloud/server/operator.h"
#include "cloud/storage/storage.h"

namespace hk::cloud {
namespace {

constexpr int kMaxPort = 65535;

// The defaults serve a run without options. The host is the loopback address, so other machines
// can connect only once --host names another.
struct ServeOptions {
    std::string host = "127.0.0.1";
    int port = 8480;
    int daytimePort = 8413;
    bool testMode = false;
    ServerLimits limits;
};

/// What is left out is as in a first season.
struct SeasonOptions {
    std::string tournament;
    std::string start;
    std::string end;
    std::optional<int> stage;
    std::vector<int> heroes;
};

// Returns only after SIGINT or SIGTERM. Leaving the scope destroys the objects in reverse order,
// so the HTTP server goes before the database it was given, and that before its storage.
void Serve(const std::string& location, const ServeOptions& options) {
    // Blocked before any thread starts, so that they reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A new thread inherits its creator's mask. Were a server started first, a signal could be
    // delivered to its thread, and the default action would end the process without running
    // destructors.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Standard output carries the one line below, which scripts wait for.
    spdlog::set_default_logger(spdlog::stderr_color_mt("server"));
    Storage storage(ServerBackendAt(location));
    const Database database(storage, {.testMode = options.testMode});
    const DaytimeServer daytime(SystemNow, options.host, options.daytimePort);
    const HttpServer http(database, options.host, options.port, options.limits);
    // Prints the ports that the servers report, not those asked for: with --port 0 the option
    // stays 0, and only http.port() tells which one was taken.
    fmt::print("serving {} daytime {}{}\n", HttpServer::Url(options.host, http.port()), daytime.port(),
               options.testMode ? " in test mode" : "");
    // Output to a pipe is fully buffered, so without the flush a waiting script would not see the
    // line while the server runs.
    std::fflush(stdout);

    int received = 0;
    // A signal that came during start-up is still pending, so this returns at once instead of
    // missing it.
    sigwait(&stopSignals, &received);
}

// An empty text means that the option was left out. A text that cannot be parsed throws, which
// main turns into a message and exit code 1.
Instant InstantOr(const std::string& text, Instant fallback) {
    if (text.empty()) return fallback;
    if (const auto instant = ParseInstant(text)) return *instant;
    throw std::runtime_error(text + " is not a time such as 2027-01-31T18:00:00Z");
}

void ReplaceSeason(Storage& storage, const SeasonOptions& options) {
    const Tournament& tournament = TournamentAt(std::string(kTournaments) + '/' + options.tournament);
    const Instant now = SystemNow();
    Season season = FirstSeason(tournament, InstantOr(options.start, now));
    // A given start is used twice: FirstSeason builds the season from it, and here it replaces
    // whatever start came back. Without one, FirstSeason's own start stays.
    season.start = InstantOr(options.start, season.start);
    season.end = InstantOr(options.end, season.end);
    season.stage = options.stage.value_or(season.stage);
    if (!options.heroes.empty()) season.heroesUsed = options.heroes;
    SetSeason(storage, tournament, season);
}

int Run(int argc, char** argv) {
    CLI::App app("Serves Heartkeep's shared cloud, or with a command changes its settings.");
    // Commands inherit the fallthrough when they are added, so it is set before them. It lets the
    // options below follow a command, as in "status --database other.sqlite".
    app.require_subcommand(0, 1)->fallthrough();

    std::string location = "heartkeep-cloud.sqlite";
    app.add_option("--database", location, "An SQLite file (heartkeep-cloud.sqlite) or a postgresql:// URL")
        ->envname("HEARTKEEP_DATABASE");

    ServeOptions serve;
    app.add_option("--host", serve.host, "The address to listen on")->capture_default_str();
    app.add_option("--port", serve.port, "The HTTP port; 0 takes a free one")
        ->check(CLI::Range(0, kMaxPort))
        ->capture_default_str();
    app.add_option("--daytime-port", serve.daytimePort, "The daytime port; 0 takes a free one")
        ->check(CLI::Range(0, kMaxPort))
        ->capture_default_str();
    app.add_flag("--test-mode", serve.testMode, "Accept test users, who prove nothing");
    app.add_option("--per-address", serve.limits.perAddress,
                   "Connections that one address may hold open; 0 for no bound, behind a proxy")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    // The option counts in MiB and the limit in bytes, so the default is shifted down here and the
    // result back up after parsing: 64 becomes 67108864. A default that is not a whole number of
    // MiB is rounded down, even if the option is not given.
    std::size_t bufferMegabytes = serve.limits.bufferBytes >> 20;
    app.add_option("--buffers-mb", bufferMegabytes, "MiB that request bodies and answers may hold in all")
        ->check(CLI::Range(1, 1 << 20))
        ->capture_default_str();

    // Serving, unless a command puts itself here.
    std::function<void(Storage&)> task;
    const auto command = [&](const char* name, const char* help, std::function<void(Storage&)> run) {
        // Parsing only stores the work, which runs once the whole command line has been accepted.
        // The inner callback copies `run`, a parameter that is gone by then, but refers to `task`,
        // which lives as long as Run.
        return app.add_subcommand(name, help)->callback([&task, run] { task = run; });
    };
    // Shared by the commands that take one value, which works because at most one command is
    // accepted. Their tasks capture it by reference and read it after parsing has filled it.
    std::string argument;
    SeasonOptions season;

    command("status", "Show the settings",
            [](Storage& storage) { fmt::print("{}", DescribeSettings(storage)); });
    command("seed", "Open the first seasons and switch the tournaments on",
            [](Storage& storage) { Seed(storage, SystemNow()); });
    command("switch", "Open or close the tournaments",
            [&](Storage& storage) { SwitchTournaments(storage, argument == "on"); })
        ->add_option("state", argument)
        ->required()
        ->check(CLI::IsMember({"on", "off"}));
    command("version", "Publish the latest version",
            [&](Storage& storage) { PublishVersion(storage, argument); })
        ->add_option("number", argument)
        ->required();
    command("appoint", "Make a player an administrator",
            [&](Storage& storage) { AppointAdministrator(storage, argument); })
        ->add_option("id", argument)
        ->required();
    command("dismiss", "Take that right away",
            [&](Storage& storage) { DismissAdministrator(storage, argument); })
        ->add_option("id", argument)
        ->required();

    auto* replace = command("season", "Replace a tournament's season",
                            [&](Storage& storage) { ReplaceSeason(storage, season); });
    replace->add_option("tournament", season.tournament, "normal or legend")->required();
    replace->add_option("--start", season.start, "ISO 8601; now by default");
    replace->add_option("--end", season.end, "ISO 8601; the usual length by default");
    replace->add_option("--stage", season.stage, "The stage that everyone plays");
    replace->add_option("--heroes", season.heroes, "The two heroes of a legend season, by number");

    // On a parse error or a request for help this returns from Run, before any storage is opened.
    CLI11_PARSE(app, argc, argv);
    serve.limits.bufferBytes = bufferMegabytes << 20;
    if (!task) {
        Serve(location, serve);
    } else {
        Storage storage(BackendAt(location));
        task(storage);
    }
    return 0;
}

}  // namespace
}  // namespace hk::cloud

int main(int argc, char** argv) {
    try {
        return hk::cloud::Run(argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "heartkeep-server: {}\n", failure.what());
        return 1;
    }
}
