// The cloud's ranking and its server, on a temporary SQLite file. To measure PostgreSQL instead, put the URL
// of a database that may be emptied into HEARTKEEP_BENCH_DATABASE.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>
#include <sys/resource.h>
#include <unistd.h>

#include "cloud/database.h"
#include "cloud/kernel_sockets.h"
#include "cloud/loopback_client.h"
#include "cloud/records.h"
#include "cloud/seasons.h"
#include "cloud/server/http_server.h"
#include "cloud/server/operator.h"
#include "cloud/storage/backend.h"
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
    explicit FilledCloud(int results) : storage_(BackendAt(location_)), database_(storage_, {}) {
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
    const std::string& location() const { return location_; }

private:
    std::string Location() const {
        const char* given = std::getenv("HEARTKEEP_BENCH_DATABASE");
        return given ? given : (folder_.path / "cloud.sqlite").string();
    }

    ScratchFolder folder_;
    const std::string location_ = Location();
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

/// What this process has been given and spent since it began: the server's and its clients' together.
struct Spent {
    static Spent Now() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto seconds = [](const timeval& time) {
            return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
        };
        return {usage.ru_minflt, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
    }

    long pageFaults;
    double cpuSeconds;
};

/// Players who back up a save of 250 KB and read it back, again and again, each on a connection of its own.
void CloudServerBackups(benchmark::State& state) {
    constexpr int kPlayers = 32;
    constexpr int kRounds = 40;
    const FilledCloud cloud(1'000);
    const HttpServer server(cloud.database(), "127.0.0.1", 0, {.perAddress = 0});
    const BackupRoundTrips backups(kPlayers, Player, '"' + std::string(250'000, 'b') + '"');
    // The first round opens the accounts and the storage's connections.
    int errors = kPlayers - backups.Play(server.port(), 1);
    int roundTrips = 0;
    const Spent before = Spent::Now();
    for (auto _ : state) {
        const int whole = backups.Play(server.port(), kRounds);
        roundTrips += whole;
        errors += kPlayers * kRounds - whole;
    }
    const Spent after = Spent::Now();
    state.counters["round_trips"] = benchmark::Counter(roundTrips, benchmark::Counter::kIsRate);
    state.counters["faults_per_trip"] =
        static_cast<double>(after.pageFaults - before.pageFaults) / roundTrips;
    state.counters["cpu_ms_per_trip"] = (after.cpuSeconds - before.cpuSeconds) * 1e3 / roundTrips;
    state.counters["errors"] = errors;
}
BENCHMARK(CloudServerBackups)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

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
    /// 1,200 clients on 40 addresses that each read a 250 KB backup whole and then stay, reading a version
    /// now and then, with a budget of 50 MiB.
    BigAnswers,
    /// The same with 4,000 clients on 134 addresses.
    ManyBigAnswers,
    /// 1,200 clients on 40 addresses that each send 50 reads of a 250 KB backup at once and read the answers
    /// slowly, with a budget of 50 MiB.
    PipelinedBigReads,
    /// 1,800 clients on 60 addresses that each declare a 256 KiB body and send half of it, while the player
    /// also makes a small write.
    SmallWritesUnderHalfBodies,
    /// The same with heads that expect to continue and no body.
    SmallWritesUnderExpectingHeads,
    /// Another connection holds the lock that every write needs, while the player also writes a little.
    StorageStuck,
    /// 1,200 clients on 40 addresses that each send 50 reads of a 250 KB backup at once and read nothing,
    /// connecting again when cut off, with a budget of 50 MiB: what the server's sockets hold beside it.
    UnreadPipelinedReads,
    /// 4,000 clients on 160 addresses that each send 3 reads of a 250 KB backup at once and read 512
    /// bytes of the answers every 0.2 s, connecting again when cut off, with a budget of 50 MiB: what the
    /// machine's TCP holds, while the player reads, writes a little and asks the time.
    SlowReaders,
    /// 64 clients that write 256 KiB texts to backups of their own again and again, and 64 that read a member
    /// of backups that hold such a text, on 8 addresses, with a budget of 10 MiB; the player also writes a
    /// little.
    BodiesOfTexts,
    /// The same with bodies of tiny arrays, `[[0],[0],...]`, which a server that parsed them whole would hold
    /// at 20 to 30 times their size.
    BodiesOfTinyArrays,
    /// The same with bodies of tiny objects, `[{},{},...]`.
    BodiesOfTinyObjects,
};

struct AttackShape {
    const char* name;
    /// What the server may hold of bodies and answers.
    std::size_t bufferBytes = ServerLimits{}.bufferBytes;
};

constexpr std::size_t kSmallBudget = std::size_t{50} << 20;
constexpr std::size_t kTinyBudget = std::size_t{10} << 20;
const AttackShape kAttacks[] = {
    {"trickle_and_flood"},
    {"tiny_headers"},
    {"one_address"},
    {"writers"},
    {"half_bodies"},
    {"big_answers", kSmallBudget},
    {"big_answers_4000", kSmallBudget},
    {"pipelined_big_reads", kSmallBudget},
    {"small_writes_under_half_bodies"},
    {"small_writes_under_expecting_heads"},
    {"storage_stuck"},
    {"unread_pipelined_reads", kSmallBudget},
    {"slow_readers_4000", kSmallBudget},
    {"bodies_of_texts", kTinyBudget},
    {"bodies_of_tiny_arrays", kTinyBudget},
    {"bodies_of_tiny_objects", kTinyBudget},
};

bool IsBodyLoad(Attack attack) {
    return attack >= Attack::BodiesOfTexts;
}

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

    static constexpr int kLargeReaders = 1'200;
    static constexpr int kManyLargeReaders = 4'000;
    static constexpr int kLargeReadersPerAddress = 30;
    static constexpr int kLargeReadersPerThread = 150;
    static constexpr int kPipelinedReads = 50;
    static constexpr int kSlowReceiveBytes = 16 * 1024;
    static constexpr int kHalfBodiesWithSmallWrites = 1'800;
    static constexpr int kSlowReaders = 4'000;
    static constexpr int kSlowReadersPerAddress = 25;
    static constexpr int kSlowlyPipelined = 3;
    static constexpr std::size_t kSipBytes = 512;

    /// `database` is where the storage is, for an attacker that takes its lock.
    Siege(Attack attack, int port, const std::string& database) : port_(port) {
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
                    Start([this, i] {
                        SendHalfBodies(2 + i, kHalfBodies / kHalfBodyAddresses,
                                       FullBackup().substr(0, FullBackup().size() - 1));
                    });
                }
                break;
            case Attack::BigAnswers: ReadLarge(kLargeReaders, 1, 0); break;
            case Attack::ManyBigAnswers: ReadLarge(kManyLargeReaders, 1, 0); break;
            case Attack::PipelinedBigReads:
                ReadLarge(kLargeReaders, kPipelinedReads, kSlowReceiveBytes);
                break;
            case Attack::SmallWritesUnderHalfBodies:
            case Attack::SmallWritesUnderExpectingHeads: {
                const std::string_view sent =
                    attack == Attack::SmallWritesUnderHalfBodies
                        ? FullBackup().substr(0, FullBackup().size() - kMaxBodyBytes / 2)
                        : ExpectingHead();
                for (int i = 0; i < kHalfBodyAddresses; ++i) {
                    Start([this, i, sent] {
                        SendHalfBodies(2 + i, kHalfBodiesWithSmallWrites / kHalfBodyAddresses, sent);
                    });
                }
                break;
            }
            case Attack::UnreadPipelinedReads:
                ReadSlowly(kLargeReaders, kLargeReadersPerAddress, kPipelinedReads, 0);
                break;
            case Attack::SlowReaders:
                ReadSlowly(kSlowReaders, kSlowReadersPerAddress, kSlowlyPipelined, kSipBytes);
                break;
            case Attack::StorageStuck: {
                // Taken before the player's first write.
                auto holder = BackendAt(database).Connect();
                holder->BeginAlone();
                Start([this, holder = std::move(holder)] { HoldTheStorage(*holder); });
                break;
            }
            case Attack::BodiesOfTexts:
            case Attack::BodiesOfTinyArrays:
            case Attack::BodiesOfTinyObjects: SendBodies(attack, database); break;
        }
    }

    ~Siege() { over_ = true; }

    std::int64_t sent() const { return sent_; }

private:
    static constexpr auto kRound = 100ms;
    static constexpr auto kLargeReadRound = 20ms;
    static constexpr auto kSlowReadRound = 200ms;
    static constexpr int kRoundsPerByte = 20;
    static constexpr int kRoundsPerQuery = 10;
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
            Send(slow.emplace_back(port_, 2 + i % addresses), kReadStart);
        for (int round = 1; !over_; ++round) {
            std::this_thread::sleep_for(kRound);
            for (auto& client : slow) {
                if (over_) break;
                if (client.Reconnected()) {
                    Send(client, kReadStart);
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
            Send(endless.emplace_back(port_, 2 + i % addresses), kReadStart);
        while (!over_) {
            for (auto& client : endless) {
                if (over_) break;
                if (client.Reconnected()) Send(client, kReadStart);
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

    /// A write of a backup of the largest size.
    static std::string_view FullBackup() {
        static const std::string write =
            RequestFor("write?path=Backup/" + Player(kPlayers).id, ToAuthorization(Player(kPlayers)),
                       std::string(kMaxBodyBytes, ' '));
        return write;
    }

    /// The head of that write, expecting to continue.
    static std::string_view ExpectingHead() {
        static const std::string head = [] {
            const std::string_view plain = FullBackup().substr(0, FullBackup().size() - kMaxBodyBytes);
            return std::string(plain.substr(0, plain.size() - 2)) + "Expect: 100-continue\r\n\r\n";
        }();
        return head;
    }

    /// Each client sends those bytes, and again once the server cuts it off.
    void SendHalfBodies(int address, int clients, std::string_view sent) {
        std::vector<LoopbackClient> halfSent;
        for (int i = 0; i < clients && !over_; ++i) Send(halfSent.emplace_back(port_, address), sent);
        while (!over_) {
            std::this_thread::sleep_for(kRound);
            for (auto& client : halfSent) {
                if (over_) break;
                if (client.Reconnected()) Send(client, sent);
            }
        }
    }

    /// Writes a 250 KB backup, and answers the request that reads it.
    std::string WriteLargeBackup() {
        const Credentials reader = Player(kPlayers);
        const std::string authorization = ToAuthorization(reader);
        LoopbackClient writer(port_, 2);
        writer.Send(RequestFor("write?path=Backup/" + reader.id, authorization,
                               '"' + std::string(250'000, 'b') + '"'));
        if (!writer.ReadAnswer().starts_with("HTTP/1.1 200 "))
            throw std::runtime_error("the backup was not written");
        return RequestFor("read?path=Backup/" + reader.id, authorization, "");
    }

    /// Sets clients on a 250 KB backup in threads of `kLargeReadersPerThread`.
    void ReadLarge(int clients, int pipelined, int receiveBytes) {
        const std::string authorization = ToAuthorization(Player(kPlayers));
        const LargeReads reads{.large = WriteLargeBackup(),
                               .small = RequestFor("read?path=Version/Android", authorization, ""),
                               .pipelined = pipelined,
                               .receiveBytes = receiveBytes};
        for (int first = 0; first < clients; first += kLargeReadersPerThread) {
            Start([this, reads, first, count = std::min(kLargeReadersPerThread, clients - first)] {
                LargeReaders readers(port_, 2 + first / kLargeReadersPerAddress, count,
                                     kLargeReadersPerAddress, reads);
                for (; !over_; std::this_thread::sleep_for(kLargeReadRound)) readers.Step();
            });
        }
    }

    /// Clients that each send `pipelined` reads of a 250 KB backup at once and then read `sipped` bytes of
    /// the answers every round, or nothing, and start again once the server cuts them off.
    void ReadSlowly(int clients, int perAddress, int pipelined, std::size_t sipped) {
        std::string reads;
        for (const std::string read = WriteLargeBackup(); pipelined-- > 0;) reads += read;
        for (int first = 0; first < clients; first += kLargeReadersPerThread) {
            Start([this, reads, sipped, perAddress, first,
                   count = std::min(kLargeReadersPerThread, clients - first)] {
                std::vector<LoopbackClient> slow;
                for (int i = first; i < first + count && !over_; ++i) {
                    Send(slow.emplace_back(port_, 2 + i / perAddress), reads);
                }
                for (; !over_; std::this_thread::sleep_for(kSlowReadRound)) {
                    for (auto& client : slow) {
                        if (!over_ && !client.Sip(sipped) && client.Reconnected()) Send(client, reads);
                    }
                }
            });
        }
    }

    /// Sets the crowd of a load of bodies on the server, once the backups that its readers read are stored.
    void SendBodies(Attack attack, const std::string& database) {
        constexpr std::size_t kBodyBytes = kMaxBodyBytes - 1024;
        bodies_.body = attack == Attack::BodiesOfTexts        ? '"' + std::string(kBodyBytes - 2, 'b') + '"'
                       : attack == Attack::BodiesOfTinyArrays ? ArrayOf("[0]", kBodyBytes)
                                                              : ArrayOf("{}", kBodyBytes);
        bodies_.player = [](int player) { return Player(kCrowdPlayers + player); };
        {
            Storage storage(BackendAt(database));
            Lease rows = storage.WriteAll();
            bodies_.PutReadersBackups(*rows);
            rows.Commit();
        }
        // It lasts as long as the siege.
        const auto never = std::chrono::steady_clock::now() + std::chrono::hours(24);
        crowd_.emplace(port_, 2, bodies_, never);
    }

    /// Keeps the lock that every write needs for as long as the siege lasts, as an operator's long command
    /// would, asking something now and then so that PostgreSQL does not end the session as idle.
    void HoldTheStorage(Connection& holder) {
        for (int round = 1; !over_; ++round) {
            std::this_thread::sleep_for(kRound);
            if (round % kRoundsPerQuery == 0) holder.Run("SELECT 1");
        }
    }

    /// The players that the attackers write as come after those of the filled cloud.
    static constexpr int kPlayers = 1'000'000;
    static constexpr int kCrowdPlayers = 2'000'000;

    int port_;
    std::atomic<bool> over_ = false;
    std::atomic<std::int64_t> sent_ = 0;
    BodyLoad bodies_;
    std::optional<BodyCrowd> crowd_;
    // Last, so that they end before the rest goes.
    std::vector<std::jthread> threads_;
};

/// Milliseconds since `start`.
double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// How long something took, each time it was done.
struct Timing {
    void Add(double milliseconds) {
        ++count;
        total += milliseconds;
        slowest = std::max(slowest, milliseconds);
    }
    double mean() const { return count > 0 ? total / count : 0; }

    int count = 0;
    double total = 0;
    double slowest = 0;
};

/// How long a player waits for a read under one attack, and what the server's memory grows by. Under the
/// writers, the player also writes a little and asks the time, as the game does; under the bodies, it
/// writes a little; and while the storage is stuck, it writes a little again and again beside its reads.
void CloudServerUnderSiege(benchmark::State& state) {
    constexpr int kOpenFiles = 16'000;
    const auto attack = static_cast<Attack>(state.range(0));
    const AttackShape& shape = kAttacks[state.range(0)];
    state.SetLabel(shape.name);
    AllowOpenFiles(kOpenFiles);
    const FilledCloud cloud(1'000);
    const HttpServer server(cloud.database(), "127.0.0.1", 0, {.bufferBytes = shape.bufferBytes});
    const auto player = [&](std::chrono::seconds patience) {
        auto client = std::make_unique<httplib::Client>("127.0.0.1", server.port());
        client->set_read_timeout(patience);
        client->set_default_headers({{"Authorization", ToAuthorization(Player(0))}});
        return client;
    };
    const auto reader = player(5s);
    const auto requests = RequestsOf(0);
    const auto& [target, body] = requests[3];
    const auto& [smallWrite, smallBody] = requests[6];
    const auto ask = [&](httplib::Client& client, const std::string& what, const std::string& json) {
        const auto answer = client.Post("/v1/" + what, json, kJsonType);
        return answer ? answer->status : 0;
    };
    const auto timed = [&](Timing& timing, const std::string& what, const std::string& json) {
        const auto start = std::chrono::steady_clock::now();
        const bool ok = ask(*reader, what, json) == static_cast<int>(Status::Ok);
        timing.Add(MillisecondsSince(start));
        return ok;
    };
    ask(*reader, target, body);
    const std::int64_t before = ResidentBytes(getpid());

    std::int64_t most = before;
    // What the kernel holds: for the server's sockets, and for every TCP socket of the machine, whose
    // attackers' sockets are counted too, and which others' programs may share.
    std::int64_t kernelMost = 0;
    std::int64_t hostMost = 0;
    const std::int64_t hostBefore = HostTcpBytes();
    const std::int64_t pressuresBefore = TcpMemoryPressures();
    int errors = 0;
    Timing reads;
    Timing writes;
    Timing times;
    int written = 0;
    const bool timesToo = attack == Attack::Writers || attack == Attack::SlowReaders;
    const bool writesToo = timesToo || attack == Attack::SmallWritesUnderHalfBodies ||
                           attack == Attack::SmallWritesUnderExpectingHeads || IsBodyLoad(attack);
    std::optional<Siege> siege(std::in_place, attack, server.port(), cloud.location());
    // While the storage is stuck, a write takes seconds, so the player makes them beside its reads.
    std::jthread writer;
    if (attack == Attack::StorageStuck) {
        writer = std::jthread([&](const std::stop_token& stop) {
            const auto client = player(15s);
            while (!stop.stop_requested()) {
                const auto start = std::chrono::steady_clock::now();
                written += ask(*client, smallWrite, smallBody) == static_cast<int>(Status::Ok);
                writes.Add(MillisecondsSince(start));
            }
        });
    }
    for (auto _ : state) {
        std::this_thread::sleep_for(40ms);
        const auto start = std::chrono::steady_clock::now();
        errors += !timed(reads, target, body);
        state.SetIterationTime(MillisecondsSince(start) / 1e3);
        if (writesToo) written += timed(writes, smallWrite, smallBody);
        if (timesToo) errors += !timed(times, "time", "");
        most = std::max(most, ResidentBytes(getpid()));
        kernelMost = std::max(kernelMost, HeldOnPort(server.port()));
        hostMost = std::max(hostMost, HostTcpBytes());
    }
    writer = {};
    const std::int64_t attackBytes = siege->sent();
    siege.reset();
    if (IsBodyLoad(attack)) {
        // What a load of bodies leaves behind once it has stopped.
        constexpr auto kAfter = 10s;
        std::this_thread::sleep_for(kAfter);
        state.counters["held_after_MB"] = static_cast<double>(ResidentBytes(getpid()) - before) / (1 << 20);
    }
    // Under the writers, the player's writes have to succeed like its reads; under the bodies, they are
    // counted apart.
    if (timesToo) errors += writes.count - written;
    state.counters["errors"] = errors;
    state.counters["mean_ms"] = reads.mean();
    state.counters["slowest_ms"] = reads.slowest;
    state.counters["grown_MB"] = static_cast<double>(most - before) / (1 << 20);
    // A crowd of bodies sends as much as the server takes, which its times say better.
    if (!IsBodyLoad(attack)) state.counters["attack_MB"] = static_cast<double>(attackBytes) / (1 << 20);
    state.counters["kernel_MB"] = static_cast<double>(kernelMost) / (1 << 20);
    state.counters["host_tcp_MB"] = static_cast<double>(hostMost) / (1 << 20);
    state.counters["host_tcp_before_MB"] = static_cast<double>(hostBefore) / (1 << 20);
    state.counters["tcp_pressures"] = static_cast<double>(TcpMemoryPressures() - pressuresBefore);
    if (timesToo) {
        state.counters["write_mean_ms"] = writes.mean();
        state.counters["write_slowest_ms"] = writes.slowest;
        state.counters["time_mean_ms"] = times.mean();
        state.counters["time_slowest_ms"] = times.slowest;
    } else if (writes.count > 0) {
        state.counters["writes"] = writes.count;
        state.counters["writes_taken"] = written;
        state.counters["write_mean_ms"] = writes.mean();
        state.counters["write_slowest_ms"] = writes.slowest;
    }
}
BENCHMARK(CloudServerUnderSiege)
    ->ArgName("attack")
    ->DenseRange(0, static_cast<int>(Attack::BodiesOfTinyObjects))
    ->Iterations(250)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hk::cloud
