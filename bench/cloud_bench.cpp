// The cloud's ranking and its server, on a temporary SQLite file. To measure PostgreSQL instead, put the URL
// of a database that may be emptied into HEARTKEEP_BENCH_DATABASE.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>
#include <unistd.h>

#include "cloud/database.h"
#include "cloud/loopback_client.h"
#include "cloud/records.h"
#include "cloud/seasons.h"
#include "cloud/server/http_server.h"
#include "cloud/server/operator.h"
#include "cloud/storage/storage.h"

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

/// The attacks that a player is measured under.
enum class Attack {
    /// 300 clients on 10 addresses that send their headers a byte every 2 seconds and connect again when cut
    /// off, and 8 on 8 more that send 100 MB of header lines each.
    TrickleAndFlood,
    /// 300 clients on 30 addresses that send tiny header lines without end.
    TinyHeaders,
    /// 4,200 clients on one address that trickle as above.
    OneAddress,
    /// 320 clients on 16 addresses that back up 256 KiB, again and again.
    Writers,
    /// 3,000 clients on 60 addresses that each send a 256 KiB body but its last byte.
    HalfBodies,
};

const char* const kAttackNames[] = {"trickle_and_flood", "tiny_headers", "one_address", "writers",
                                    "half_bodies"};

/// Clients that mean harm, for as long as this lives. Each client's address is 127.0.0.2 or above, so that
/// the player on 127.0.0.1 has one to itself.
class Siege {
public:
    static constexpr int kFloods = 8;
    static constexpr std::int64_t kFloodBytes = 100 << 20;
    static constexpr int kWriters = 320;
    static constexpr int kWriterAddresses = 16;
    static constexpr int kHalfBodies = 3'000;
    static constexpr int kHalfBodyAddresses = 60;

    Siege(Attack attack, int port) : port_(port) {
        switch (attack) {
            case Attack::TrickleAndFlood:
                Start([this] { Trickle(300, 10); });
                for (int i = 0; i < kFloods; ++i) Start([this, i] { Flood(12 + i); });
                break;
            case Attack::TinyHeaders: Start([this] { SendTinyLines(300, 30); }); break;
            case Attack::OneAddress: Start([this] { Trickle(4'200, 1); }); break;
            case Attack::Writers:
                for (int i = 0; i < kWriters; ++i)
                    Start([this, i] { WriteBackups(2 + i % kWriterAddresses, i); });
                break;
            case Attack::HalfBodies:
                for (int i = 0; i < kHalfBodyAddresses; ++i) {
                    Start([this, i] { SendHalfBodies(2 + i, kHalfBodies / kHalfBodyAddresses); });
                }
                break;
        }
    }

    ~Siege() { over_ = true; }

    std::int64_t sent() const { return sent_; }

private:
    static constexpr auto kRound = 100ms;
    static constexpr int kRoundsPerByte = 20;
    static constexpr int kTinyLinesPerSend = 50;

    template <typename Task>
    void Start(Task task) {
        threads_.emplace_back(std::move(task));
    }

    bool Send(LoopbackClient& client, std::string_view bytes) {
        if (!client.Send(bytes)) return false;
        sent_ += static_cast<std::int64_t>(bytes.size());
        return true;
    }

    /// Every round, a client that was cut off connects again at once; a byte now and then keeps each open.
    void Trickle(int clients, int addresses) {
        std::vector<LoopbackClient> slow;
        for (int i = 0; i < clients && !over_; ++i)
            Send(slow.emplace_back(port_, 2 + i % addresses), kReadLine);
        for (int round = 1; !over_; ++round) {
            std::this_thread::sleep_for(kRound);
            for (auto& client : slow) {
                if (over_) break;
                if (client.Reconnected()) {
                    Send(client, kReadLine);
                } else if (round % kRoundsPerByte == 0) {
                    Send(client, "X");
                }
            }
        }
    }

    void Flood(int address) {
        const std::string line = "X-Filler: " + std::string(1000, 'x') + "\r\n";
        for (std::int64_t flooded = 0; flooded < kFloodBytes && !over_;) {
            LoopbackClient client(port_, address);
            if (!Send(client, "POST /v1/read HTTP/1.1\r\n")) std::this_thread::sleep_for(10ms);
            while (flooded < kFloodBytes && !over_ && Send(client, line)) {
                flooded += static_cast<std::int64_t>(line.size());
            }
        }
    }

    /// A few lines at a time in turns, so that they reach the server a few at a time.
    void SendTinyLines(int clients, int addresses) {
        std::string lines;
        for (int i = 0; i < kTinyLinesPerSend; ++i) lines += "X: a\r\n";
        std::vector<LoopbackClient> endless;
        for (int i = 0; i < clients && !over_; ++i)
            Send(endless.emplace_back(port_, 2 + i % addresses), kReadLine);
        while (!over_) {
            for (auto& client : endless) {
                if (over_) break;
                if (client.Reconnected()) Send(client, kReadLine);
                Send(client, lines);
            }
            std::this_thread::sleep_for(2ms);
        }
    }

    void WriteBackups(int address, int number) {
        static const std::string backup = '"' + std::string(kMaxBodyBytes - 1024, 'b') + '"';
        const Credentials writer = Player(kPlayers + number);
        const std::string head =
            RequestHead("write?path=Backup/" + writer.id, ToAuthorization(writer), backup.size());
        LoopbackClient client(port_, address);
        while (!over_) {
            client.Reconnected();
            if (!Send(client, head) || !Send(client, backup) || client.ReadAnswer(10s).empty()) {
                std::this_thread::sleep_for(10ms);
            }
        }
    }

    /// Each client is sent again once the server cuts it off.
    void SendHalfBodies(int address, int clients) {
        static const std::string write =
            RequestFor("write?path=Backup/" + Player(kPlayers).id, ToAuthorization(Player(kPlayers)),
                       std::string(kMaxBodyBytes, ' '));
        const std::string_view allButTheLastByte(write.data(), write.size() - 1);
        std::vector<LoopbackClient> halfSent;
        for (int i = 0; i < clients && !over_; ++i)
            Send(halfSent.emplace_back(port_, address), allButTheLastByte);
        while (!over_) {
            std::this_thread::sleep_for(kRound);
            for (auto& client : halfSent) {
                if (over_) break;
                if (client.Reconnected()) Send(client, allButTheLastByte);
            }
        }
    }

    /// The players that the attackers write as come after those of the filled cloud.
    static constexpr int kPlayers = 1'000'000;

    int port_;
    std::atomic<bool> over_ = false;
    std::atomic<std::int64_t> sent_ = 0;
    // Last, so that they end before the rest goes.
    std::vector<std::jthread> threads_;
};

/// Milliseconds since `start`.
double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// How long a player waits for a read under one attack, and what the server's memory grows by. Under the
/// writers, the player also writes a little and asks the time, as the game does.
void CloudServerUnderSiege(benchmark::State& state) {
    constexpr int kOpenFiles = 16'000;
    const auto attack = static_cast<Attack>(state.range(0));
    state.SetLabel(kAttackNames[state.range(0)]);
    AllowOpenFiles(kOpenFiles);
    const FilledCloud cloud(1'000);
    const HttpServer server(cloud.database(), "127.0.0.1", 0);
    httplib::Client player("127.0.0.1", server.port());
    player.set_read_timeout(5s);
    player.set_default_headers({{"Authorization", ToAuthorization(Player(0))}});
    const auto requests = RequestsOf(0);
    const auto& [target, body] = requests[3];
    const auto& [smallWrite, smallBody] = requests[6];
    const auto ask = [&](const std::string& what, const std::string& json) {
        const auto answer = player.Post("/v1/" + what, json, kJsonType);
        return answer && answer->status == static_cast<int>(Status::Ok);
    };
    ask(target, body);
    const std::int64_t before = ResidentBytes(getpid());

    std::int64_t most = before;
    int errors = 0;
    double slowest = 0;
    double total = 0;
    double slowestWrite = 0;
    double slowestTime = 0;
    const Siege siege(attack, server.port());
    for (auto _ : state) {
        std::this_thread::sleep_for(40ms);
        const auto start = std::chrono::steady_clock::now();
        errors += !ask(target, body);
        const double took = MillisecondsSince(start);
        state.SetIterationTime(took / 1e3);
        total += took;
        slowest = std::max(slowest, took);
        if (attack == Attack::Writers) {
            const auto writing = std::chrono::steady_clock::now();
            errors += !ask(smallWrite, smallBody);
            slowestWrite = std::max(slowestWrite, MillisecondsSince(writing));
            const auto asking = std::chrono::steady_clock::now();
            errors += !ask("time", "");
            slowestTime = std::max(slowestTime, MillisecondsSince(asking));
        }
        most = std::max(most, ResidentBytes(getpid()));
    }
    state.counters["errors"] = errors;
    state.counters["mean_ms"] = total / static_cast<double>(state.iterations());
    state.counters["slowest_ms"] = slowest;
    state.counters["grown_MB"] = static_cast<double>(most - before) / (1 << 20);
    state.counters["attack_MB"] = static_cast<double>(siege.sent()) / (1 << 20);
    if (attack == Attack::Writers) {
        state.counters["write_slowest_ms"] = slowestWrite;
        state.counters["time_slowest_ms"] = slowestTime;
    }
}
BENCHMARK(CloudServerUnderSiege)
    ->ArgName("attack")
    ->DenseRange(0, static_cast<int>(Attack::HalfBodies))
    ->Iterations(250)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hk::cloud
