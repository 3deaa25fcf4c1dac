// The cloud's ranking and its server, on a temporary SQLite file. To measure PostgreSQL instead, put the URL
// of a database that may be emptied into HEARTKEEP_BENCH_DATABASE.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "cloud/database.h"
#include "cloud/records.h"
#include "cloud/seasons.h"
#include "cloud/server/http_server.h"
#include "cloud/server/operator.h"
#include "cloud/storage/storage.h"
#include "platform/file_descriptor.h"

namespace hk::cloud {
namespace {

constexpr int kClients = 64;
constexpr int kRoundsPerClient = 30;
constexpr int kWaves = 60;

const std::string kResults = kAllTournaments[0].Results();

Credentials Player(int number) {
    return {fmt::format("{:032x}", number), fmt::format("{:064x}", number)};
}

std::string ResultJson(int number) {
    return fmt::format(R"({{"playerName":"Keeper{0}","vipLevel":9,"avatarIndex":2,"gem":120,"crystal":4500,)"
                       R"("heroesRankUsed":[{{"Item1":0,"Item2":12}},{{"Item1":3,"Item2":8}}],)"
                       R"("wave":{1},"time":"00:12:30.{0:07}"}})",
                       number, number % kWaves);
}

/// The size of a real one.
std::string BackupJson() {
    Json backup;
    for (int key = 0; key < 400; ++key) backup["keysInt"][fmt::format("SomeSavedKey{}", key)] = key;
    return backup.dump();
}

struct ScratchFolder {
    ScratchFolder() { std::filesystem::create_directory(path); }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path =
        std::filesystem::temp_directory_path() / fmt::format("heartkeep-bench-{}", getpid());
};

/// A running season with that many results.
class FilledCloud {
public:
    explicit FilledCloud(int results) : storage_(BackendAt(Location())), database_(storage_, {}) {
        Seed(storage_, SystemNow());
        Lease rows = storage_.WriteAll();
        rows->Clear(kResults);
        for (int number = 0; number < results; ++number) {
            Json record = Json::parse(ResultJson(number));
            StoreRecord(*rows, {Area::Result, kResults, Player(number).id}, record);
        }
        rows.Commit();
    }

    const Database& database() const { return database_; }

private:
    std::string Location() const {
        const char* given = std::getenv("HEARTKEEP_BENCH_DATABASE");
        return given ? given : (folder_.path / "cloud.sqlite").string();
    }

    ScratchFolder folder_;
    Storage storage_;
    Database database_;
};

void CloudTop50(benchmark::State& state) {
    const FilledCloud cloud(static_cast<int>(state.range(0)));
    const Credentials player = Player(0);
    const Request top{.operation = Operation::Rank, .path = kResults, .orderBy = kWave, .limit = 50};
    for (auto _ : state) {
        if (cloud.database().Handle(player, top).Exists()) continue;
        state.SkipWithError("the ranking failed");
        break;
    }
}
BENCHMARK(CloudTop50)
    ->ArgName("results")
    ->Arg(1'000)
    ->Arg(100'000)
    ->Iterations(2'000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

/// What a player sends to open the tournament, play a battle and back up: seven reads and three writes.
std::vector<std::pair<std::string, std::string>> RequestsOf(int number) {
    const std::string id = Player(number).id;
    return {{"read?path=Version/Android", ""},
            {"read?path=Tournament/activate", ""},
            {"read?path=Tournament/normal/setup", ""},
            {"rank?orderBy=wave&limit=50&path=" + kResults, ""},
            {"read?path=Tournament/normal/playerTops", ""},
            {"read?path=PlayerBanned", ""},
            {"write?path=Profile/" + id, R"({"playerName":"Keeper","vipCurrent":9,"gems":120})"},
            {"read?path=" + kResults + '/' + id, ""},
            {"write?path=" + kResults + '/' + id, ResultJson(number)},
            {"write?path=Backup/" + id, BackupJson()}};
}

void CloudServerMixedLoad(benchmark::State& state) {
    const FilledCloud cloud(100'000);
    // The players all come from one address here, as through a proxy.
    const HttpServer server(cloud.database(), "127.0.0.1", 0, {.perAddress = 0});
    std::atomic<int> sent = 0;
    std::atomic<int> errors = 0;

    const auto play = [&](int number) {
        httplib::Client client("127.0.0.1", server.port());
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        client.set_default_headers({{"Authorization", ToAuthorization(Player(number))}});
        const auto requests = RequestsOf(number);
        for (int round = 0; round < kRoundsPerClient; ++round) {
            for (const auto& [target, body] : requests) {
                const auto answer = client.Post("/v1/" + target, body, kJsonType);
                ++sent;
                if (!answer || answer->status != static_cast<int>(Status::Ok)) ++errors;
            }
        }
    };
    for (auto _ : state) {
        std::vector<std::jthread> clients;
        for (int number = 0; number < kClients; ++number) clients.emplace_back(play, number);
    }
    state.counters["requests"] = benchmark::Counter(sent, benchmark::Counter::kIsRate);
    state.counters["errors"] = errors.load();
}
BENCHMARK(CloudServerMixedLoad)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

using namespace std::chrono_literals;

/// A connection to the server that does not wait for it to listen or to answer.
platform::FileDescriptor ConnectTo(int port) {
    platform::FileDescriptor connection(socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    connect(connection.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return connection;
}

bool SendTo(const platform::FileDescriptor& connection, std::string_view bytes) {
    return send(connection.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
}

std::int64_t ResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoll(line.substr(6)) * 1024;
    }
    return 0;
}

/// Clients that mean harm, for as long as this lives: 300 that send their headers a byte every 2 seconds and
/// connect again when cut off, and 8 that send 100 MB of header lines each.
class Siege {
public:
    static constexpr int kSlowClients = 300;
    static constexpr int kFloods = 8;
    static constexpr std::int64_t kFloodBytes = 100 << 20;

    explicit Siege(int port) {
        threads_.emplace_back([this, port] { Trickle(port); });
        for (int i = 0; i < kFloods; ++i) threads_.emplace_back([this, port] { Flood(port); });
    }

    ~Siege() { over_ = true; }

    std::int64_t flooded() const { return flooded_; }

private:
    void Trickle(int port) {
        std::vector<platform::FileDescriptor> slow;
        for (int i = 0; i < kSlowClients; ++i) slow.push_back(ConnectTo(port));
        while (!over_) {
            for (auto& connection : slow) {
                if (SendTo(connection, "X")) continue;
                connection = ConnectTo(port);
                SendTo(connection, "POST /v1/read?path=Version HTTP/1.1\r\n");
            }
            for (int wait = 0; wait < 20 && !over_; ++wait) std::this_thread::sleep_for(100ms);
        }
    }

    void Flood(int port) {
        const std::string line = "X-Filler: " + std::string(1000, 'x') + "\r\n";
        for (std::int64_t sent = 0; sent < kFloodBytes && !over_;) {
            const platform::FileDescriptor connection = ConnectTo(port);
            if (!SendTo(connection, "POST /v1/read HTTP/1.1\r\n")) std::this_thread::sleep_for(10ms);
            while (sent < kFloodBytes && !over_ && SendTo(connection, line)) {
                sent += static_cast<std::int64_t>(line.size());
                flooded_ += static_cast<std::int64_t>(line.size());
            }
        }
    }

    std::atomic<bool> over_ = false;
    std::atomic<std::int64_t> flooded_ = 0;
    // Last, so that they end before the rest goes.
    std::vector<std::jthread> threads_;
};

/// How long a player waits for a read while strangers trickle and flood, and what the server's memory grows
/// by.
void CloudServerUnderSiege(benchmark::State& state) {
    const FilledCloud cloud(1'000);
    const HttpServer server(cloud.database(), "127.0.0.1", 0);
    httplib::Client player("127.0.0.1", server.port());
    player.set_read_timeout(5s);
    player.set_default_headers({{"Authorization", ToAuthorization(Player(0))}});
    const auto [target, body] = RequestsOf(0)[3];
    player.Post("/v1/" + target, body, kJsonType);
    const std::int64_t before = ResidentBytes();

    std::int64_t most = before;
    int errors = 0;
    double slowest = 0;
    const Siege siege(server.port());
    for (auto _ : state) {
        std::this_thread::sleep_for(40ms);
        const auto start = std::chrono::steady_clock::now();
        const auto answer = player.Post("/v1/" + target, body, kJsonType);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        slowest = std::max(slowest, took.count());
        if (!answer || answer->status != static_cast<int>(Status::Ok)) ++errors;
        most = std::max(most, ResidentBytes());
    }
    state.counters["errors"] = errors;
    state.counters["slowest_ms"] = slowest * 1e3;
    state.counters["grown_MB"] = static_cast<double>(most - before) / (1 << 20);
    state.counters["flooded_MB"] = static_cast<double>(siege.flooded()) / (1 << 20);
}
BENCHMARK(CloudServerUnderSiege)->Iterations(250)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hk::cloud
