/*
 * Runs the server as a child process on a scratch database and checks what clients see of it:
 * answers, hang-ups, timing, memory, its log and what the database holds afterwards. Well-formed
 * traffic goes through the game's own client, and malformed, slow or crowded traffic through
 * `LoopbackClient`s, which connect from different 127.0.0.x addresses because connections are
 * limited by address. Tests on `ServerTest` and `ServerBudgetTest` run on both stores, the others
 * on the one they name. Stops, kills and restarts matter throughout: a test often ends one server
 * and reads what it left through another. Two tests need no child process, and call the query
 * parser or an `HttpServer` directly.
 */
#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <map>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "cloud/database.h"
#include "cloud/fixtures.h"
#include "cloud/instant.h"
#include "cloud/kernel_sockets.h"
#include "cloud/layout.h"
#include "cloud/loopback_client.h"
#include "cloud/server/connection.h"
#include "cloud/server/http_server.h"
#include "cloud/server/operator.h"
#include "cloud/server/wire.h"
#include "cloud/storage/backend.h"
#include "cloud/storage/storage.h"
#include "platform/daytime.h"
#include "platform/file_descriptor.h"
#include "platform/http.h"
#include "platform/temp_folder.h"
#include "server_heap/large_blocks.h"

namespace hk::cloud {
namespace {

using namespace std::chrono_literals;
using platform::CloudClient;
using platform::CloudTask;
using testing::HasSubstr;
using testing::StartsWith;

// Ends in a slash, so that a player's id can be appended to it for a single result.
const std::string kResults = "Tournament/normal/playerDatas/";

/// The connections that one address may hold by default.
constexpr int kShare = 32;
/// However busy the server is, a player's read or `time` is answered within this.
constexpr auto kPrompt = 1s;
/// What any test here may open at once, server and clients together.
constexpr int kOpenFiles = 12'000;

// The quotes keep a path with spaces in one piece for the shell, and so neither path may hold a
// single quote. The arguments stay unquoted, since the shell has to split them into words.
std::string ServerCommand(const ScratchDatabase& database, const std::string& arguments) {
    return fmt::format("'{}' --database '{}' {}", BesideTests("heartkeep-server"), database.location(),
                       arguments);
}

/// The real program, on free ports. It is killed without warning when this goes.
class ServerProcess {
public:
    /// With a `log`, what the server logs goes to that file rather than to the tests' own.
    explicit ServerProcess(const ScratchDatabase& database, const std::string& options = "",
                           const std::filesystem::path& log = {})
        : ServerProcess(database, options, log, "") {}

    // Once `EndsWithin` has reaped the process its number may belong to another, so it is not
    // signalled then. Otherwise the kill has to come before `pclose`, which waits for the process
    // to end and would wait on a running server.
    ~ServerProcess() {
        if (!ended_) Signal(SIGKILL);
        pclose(output_);
    }

    void Signal(int signal) const { kill(pid_, signal); }
    /// As the server said where it serves.
    const std::string& Url() const { return url_; }
    // Asks for it anew at each call; it is 0 once the process has gone.
    std::int64_t Resident() const { return ResidentBytes(pid_); }

    /// Whether the process is gone within `patience`.
    bool EndsWithin(std::chrono::milliseconds patience) {
        // `waitpid` answers the process's number just once, when it reaps it, and an error after
        // that. So `ended_` remembers it, and a later call answers true at once. `WNOHANG` keeps
        // each try from blocking beyond `patience`.
        return WaitUntil([this] { return ended_ = ended_ || waitpid(pid_, nullptr, WNOHANG) == pid_; },
                         patience);
    }

    // Both ports are chosen by the system, as the server is started with 0, and are known once the
    // constructor has read the server's first output.
    int port = 0;
    int daytimePort = 0;

protected:
    /// `setup` runs in the shell before it becomes the server.
    ServerProcess(const ScratchDatabase& database, const std::string& options,
                  const std::filesystem::path& log, std::string_view setup)
        : output_(popen(fmt::format("echo $$; {}exec {}{}", setup,
                                    ServerCommand(database, "--port 0 --daytime-port 0 " + options),
                                    log.empty() ? "" : fmt::format(" 2>'{}'", log.string()))
                            .c_str(),
                        "r")) {
        std::array<char, 256> url{};
        // The read blocks until the server says where it serves, so that a constructed
        // `ServerProcess` can be connected to at once. If the server exits first, the output ends,
        // fewer than three values are found, and this throws.
        if (std::fscanf(output_, "%d serving %255s daytime %d", &pid_, url.data(), &daytimePort) != 3) {
            throw std::runtime_error("the server did not start");
        }
        url_ = url.data();
        port = std::stoi(url_.substr(url_.rfind(':') + 1));
    }

private:
    // Starting the process is this member's initializer. The pipe stays open until the destructor,
    // where `pclose` also collects the process.
    std::FILE* output_;
    pid_t pid_ = 0;
    std::string url_;
    bool ended_ = false;
};

/// A server whose memory a test measures. The address sanitizer holds freed memory back for a while, 256 MB
/// of it by default, to catch a use after free; that counts in the process's resident memory, so the
/// sanitized build of such a server keeps none, and holds what the release build would. The other tests
/// still run the server with the whole store.
class MeasuredServer : public ServerProcess {
public:
    // The shell's `:+` keeps options that are already set and adds a colon after them: `a=1`
    // becomes `a=1:quarantine_size_mb=0`, and with none set the new option stands alone. Being
    // exported in the shell, it reaches the server through `exec` and leaves the tests' own
    // environment as it was.
    explicit MeasuredServer(const ScratchDatabase& database, const std::string& options = "")
        : ServerProcess(database, options, {},
                        "export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0; ") {}
};

/// The most by which a server's resident memory has grown beyond what it held at the start, sampled every
/// few milliseconds for as long as this lives.
class PeakGrowth {
public:
    // Growth counts from this moment, so whatever the test wants left out, such as a first write,
    // has to be done before.
    explicit PeakGrowth(const MeasuredServer& server) : server_(server), before_(server.Resident()) {}

    // Not below 0, because `most_` starts at `before_` and only rises.
    std::int64_t bytes() const { return most_ - before_; }
    // Whole mebibytes, rounded down; for messages, while the limits are compared in bytes.
    std::int64_t megabytes() const { return bytes() >> 20; }

private:
    void Sample(const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(5ms)) {
            // This thread alone writes `most_`, so reading and storing it in two steps loses
            // nothing; it is atomic for the test's thread, which reads it meanwhile. A server that
            // has gone counts 0 bytes, which leaves the peak as it was.
            most_ = std::max(most_.load(), server_.Resident());
        }
    }

    // The sampler reads the server until it is joined, so the server has to be declared before
    // this object.
    const MeasuredServer& server_;
    const std::int64_t before_;
    std::atomic<std::int64_t> most_ = before_;
    // Declared last: the thread starts when the other members have their values, and is stopped
    // and joined before they go.
    std::jthread sampler_{[this](const std::stop_token& stop) { Sample(stop); }};
};

using Clock = std::chrono::steady_clock;

// Whole milliseconds, rounded down, by a clock that does not jump when the system's time is set.
std::int64_t MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

/// The game's own client of that server.
std::unique_ptr<CloudClient> Connect(const ServerProcess& to, platform::Http& http,
                                     const Credentials& credentials,
                                     std::chrono::milliseconds timeout = 30s) {
    // The credentials are captured by value, because callers pass temporaries such as
    // `Player("anna")`, which are gone when the client asks for them.
    return platform::MakeRemoteCloud(
        to.Url(), http, [credentials] { return credentials; }, timeout);
}

/// The lines of a log that hold `text`.
std::string LinesIn(const std::filesystem::path& log, std::string_view text) {
    // A log that cannot be opened gives no lines, the same as one without the text, so that
    // callers can poll for a line to appear.
    std::ifstream lines(log);
    std::string found;
    for (std::string line; std::getline(lines, line);) {
        // Each line found gets its end back, also a last one that is still being written, so that
        // the ends of line count the lines.
        if (line.find(text) != std::string::npos) found += line + '\n';
    }
    return found;
}

/// The lines of a log that count what the server turned away.
std::string RefusalsIn(const std::filesystem::path& log) {
    return LinesIn(log, "refused in the last");
}

// Gives each test a database and a running server of its own, so that a test may kill the server,
// hold its storage or fill it without regard to the next.
class ServerTest : public testing::TestWithParam<Store> {
protected:
    // Hides the function of the same name outside the class and adds the fixture's `http`. Inside
    // it that function needs its `cloud::`, or the name would find this method again.
    std::unique_ptr<CloudClient> Connect(const ServerProcess& to, const Credentials& credentials,
                                         std::chrono::milliseconds timeout = 30s) {
        return cloud::Connect(to, http, credentials, timeout);
    }

    // Runs the server's program as the operator does, against the same database and while the
    // server runs. Answers what it printed, and throws when the command fails.
    std::string Operate(const std::string& arguments) { return Shell(ServerCommand(scratch, arguments)); }

    // The number is also the write's place in the vector of tasks; `ExpectEveryAcknowledgedWrite`
    // finds the path of a task by it.
    static std::string PathOfWrite(int i) { return fmt::format("Backup/anna/{}", i); }

    /// Sends that many small writes at once, and returns when the tenth of them has been answered.
    static std::vector<CloudTask> WriteMany(CloudClient& anna, int count) {
        std::vector<CloudTask> writes;
        WriteMore(anna, writes, count);
        // Of 100 writes this waits for `writes[10]`. The rest may be anywhere between sent and
        // answered, so that a stop or a kill right afterwards finds writes at every stage.
        EXPECT_TRUE(Await(writes[count / 10]).Succeeded());
        return writes;
    }

    /// Adds that many small writes to `writes`, each to a path of its own, without waiting for them.
    static void WriteMore(CloudClient& anna, std::vector<CloudTask>& writes, int count) {
        for (int i = 0; i < count; ++i) {
            // Numbers the path by what the vector holds already: 20 writes added to 50 go to 50
            // through 69, and overwrite none of the earlier ones.
            writes.push_back(anna.Write(PathOfWrite(static_cast<int>(writes.size())), "true"));
        }
    }

    /// Every write that was answered 200 is there on a server started again, and no other answer came.
    void ExpectEveryAcknowledgedWrite(const std::vector<CloudTask>& writes) {
        // A second process on the same database, so that what it answers comes from the store and
        // not from the memory of the server that ended. A lock that the test itself holds has to
        // be released first, as the last check writes.
        const ServerProcess restarted(scratch);
        const auto again = Connect(restarted, Player("anna"));
        for (std::size_t i = 0; i < writes.size(); ++i) {
            // Awaiting here also shows that each task gets an answer when its server has gone.
            // `Unavailable` says nothing of whether the write was stored, so only the acknowledged
            // ones are looked up.
            const Status status = Await(writes[i]).status;
            EXPECT_THAT(status, testing::AnyOf(Status::Ok, Status::Unavailable));
            if (status == Status::Ok) {
                EXPECT_TRUE(Await(again->Read(PathOfWrite(static_cast<int>(i)))).Exists()) << i;
            }
        }
        // Comes after the reads because it writes to the path above all of theirs.
        EXPECT_TRUE(Await(again->Write("Backup/anna", "1")).Succeeded()) << "no lock is left behind";
    }

    // The order matters: the server is started on `scratch`, and on the way out it is killed
    // before its database goes.
    ScratchDatabase scratch{GetParam()};
    ServerProcess server{scratch};
    platform::Http http;
};
ON_BOTH_STORES(ServerTest);

TEST_P(ServerTest, PlayersOnTwoServersShareASeasonThatTheOperatorSetUp) {
    // Only the second server runs in test mode, which shows in the sign-ins below: the same device
    // without a secret is `Unproven` on one and `Ok` on the other.
    const ServerProcess second(scratch, "--test-mode");
    const auto anna = Connect(server, Player("anna"));
    const auto bert = Connect(second, Player("bert"));
    EXPECT_FALSE(Await(anna->Read("Tournament/activate")).Exists());
    EXPECT_EQ(Await(Connect(server, {"device", ""})->SignIn()).status, Status::Unproven);
    EXPECT_EQ(Await(Connect(second, {"device", ""})->SignIn()).status, Status::Ok);

    // Done before the seeding, so that there is a value for the seeding to leave alone;
    // `Tournament/activate` would not read "false" otherwise.
    Operate("switch off");
    Operate("seed");
    EXPECT_EQ(Await(anna->Read("Tournament/activate")).text, "false") << "seeding overwrites nothing";
    Operate("version 1.4.2");
    Operate("appoint anna");
    Operate("season normal --start 2020-01-01T00:00:00Z --stage 14");
    // Commands that the operator gets wrong have to fail: `Operate` throws when the program
    // reports an error.
    EXPECT_THROW(Operate("version 1.x"), std::runtime_error);
    EXPECT_THROW(Operate("season legend --heroes 2 2"), std::runtime_error);
    EXPECT_THAT(Operate("status"), HasSubstr("administrators: anna"));
    // Read without credentials and from the other server, so the version is open to all and shared
    // through the database.
    EXPECT_EQ(Await(Connect(second, {})->Read("Version/Android/")).text, R"("1.4.2")");

    ASSERT_TRUE(Await(anna->Write(kResults + "anna", ResultJson(5))).Succeeded());
    // Bert's 999 beats anna's 5 and leads the ranking, until anna, who was appointed above, bans
    // him. That is why the places at the end hold anna alone, in first place.
    ASSERT_TRUE(Await(bert->Write(kResults + "bert", ResultJson(999))).Succeeded());
    EXPECT_THAT(Await(anna->Rank(kResults, "wave", 1)).text, testing::StartsWith(R"({"bert":)"));
    ASSERT_TRUE(Await(anna->Write("PlayerBanned/bert", "true")).Succeeded());

    // The new season's dates are reckoned from the server's clock, not from this machine's idea of
    // the time.
    const auto now = CloudClient::TimeIn(Await(anna->Time()));
    ASSERT_TRUE(now);
    const auto inUtc = [&](TimeSpan later) { return DateTime::FromUtc(now->ToUtc() + later).ToIso(); };
    const std::string setup = fmt::format(R"({{"start":"{}","end":"{}","stage":12}})",
                                          inUtc(TimeSpan::FromMinutes(10)), inUtc(TimeSpan::FromDays(5)));
    // Both are sent before either is awaited, each to another server, so that they compete for one
    // season. Which of them wins is open, and so the check takes the two results in either order;
    // two that succeeded would have rolled the season over twice.
    const CloudTask annas = anna->RollOver("Tournament/normal", setup);
    const CloudTask berts = bert->RollOver("Tournament/normal", setup);
    EXPECT_THAT((std::array{Await(annas).status, Await(berts).status}),
                testing::UnorderedElementsAre(Status::Ok, Status::Conflict));
    EXPECT_EQ(Await(bert->Read("Tournament/normal/playerTops")).text, R"({"anna":1})");
}

TEST_P(ServerTest, BadRequestsGetA4xxAndChangeNothing) {
    const auto anna = Connect(server, Player("anna"));
    // Gives the dump something to lose: a backup and a result that the refused writes aim at.
    ASSERT_TRUE(Await(anna->Write("Backup/anna", R"({"kept":1})")).Succeeded());
    ASSERT_TRUE(Await(anna->Write(kResults + "anna", ResultJson(5))).Succeeded());
    const std::string before = Dump(scratch);

    // Two quotes are added, so `text(kMaxBodyBytes)` is 2 bytes over the limit, while
    // `text(kMaxBodyBytes - 2)` is exactly the limit and is meant to go beside what the backup
    // already holds.
    const auto text = [](std::size_t length) { return '"' + std::string(length, 'x') + '"'; };
    // The strings with a zero byte are given their length, 3 and 13, as they would end at that
    // byte otherwise. The wave of 4,294,967,297 is 2^32 + 1, which would pass as a 1 if it were
    // cut to 32 bits.
    const std::tuple<std::string, std::string, Status> cases[] = {
        {"Backup/anna", "", Status::Invalid},
        {"Backup/anna", R"({"a":)", Status::Invalid},
        {"Backup/anna", "1e999", Status::Invalid},
        {"Backup/anna", "\"\xff\"", Status::Invalid},
        {"Backup/anna", std::string("1\0x", 3), Status::Invalid},
        {"Backup/anna", std::string(100'000, '[') + std::string(100'000, ']'), Status::Invalid},
        {"Backup/anna", text(kMaxBodyBytes), Status::TooLarge},
        {"Backup/anna/more", text(kMaxBodyBytes - 2), Status::TooLarge},
        {"Backup//anna", "1", Status::Invalid},
        {std::string("Backup/anna\0x", 13), "1", Status::Invalid},
        {"Backup/anna/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a", "1", Status::Invalid},
        {"Backup/anna' OR ''='", "1", Status::Denied},
        {kResults + "anna", "7", Status::Invalid},
        {kResults + "anna", R"({"wave":"many"})", Status::Invalid},
        {kResults + "anna", R"({"wave":4294967297})", Status::Invalid},
        {kResults + "anna", ResultJson(6, "a while"), Status::Invalid},
        {kResults + "anna/heroesRankUsed", "[1]", Status::Invalid},
        {kResults + "anna/playerName", text(10'000), Status::TooLarge},
    };
    for (const auto& [path, json, status] : cases) {
        EXPECT_EQ(Await(anna->Write(path, json)).status, status) << path << ' ' << json.substr(0, 40);
    }

    // A body that could outgrow the limit is not even read, so the hang-up may overtake the answer.
    httplib::Client raw("127.0.0.1", server.port);
    // The server may hang up while the client still writes; without this, the signal for that
    // would end the whole test program.
    std::signal(SIGPIPE, SIG_IGN);
    raw.set_default_headers({{"Authorization", ToAuthorization(Player("anna"))}});
    const char* write = "/v1/write?path=Backup/anna";
    // No result at all counts as a refusal, for the hang-up that overtakes its answer.
    const auto refused = [](const httplib::Result& result) { return !result || result->status == 400; };
    // A body from a callback, with no length given, is sent in chunks.
    const auto oneChunk = [](std::size_t, httplib::DataSink& sink) {
        sink.write("1", 1);
        sink.done();
        return true;
    };
    EXPECT_TRUE(refused(raw.Post(write, oneChunk, kJsonType)));
    raw.set_compress(true);
    EXPECT_TRUE(refused(raw.Post(write, "1", kJsonType)));
    // Here the answer must arrive, as a GET brings no body that could be cut off.
    const auto get = raw.Get(write);
    EXPECT_TRUE(get && get->status == 405);

    EXPECT_EQ(Dump(scratch), before);
}

TEST_P(ServerTest, AMessageWhoseLengthIsInDoubtGetsA400AndEndsItsConnection) {
    const std::string before = Dump(scratch);
    // A complete and valid write stands where the body would be. A server that settled on a length
    // of 0 would take it for a second request and carry it out, which the second answer or the
    // changed dump would show.
    const std::string smuggled = RequestFor("write?path=Backup/anna", ToAuthorization(Player("anna")), "1");
    const std::string& head = kReadStart;
    // The second row repeats one and the same length, which is refused just like two that differ.
    const std::string lengths[] = {
        fmt::format("Content-Length: 0\r\nContent-Length: {}", smuggled.size()),
        fmt::format("Content-Length: {0}\r\nContent-Length: {0}", smuggled.size()),
        "Content-Length: abc",
        "Content-Length: -1",
        "Content-Length: 1 2",
        fmt::format("Content-Length: {}\r\nTransfer-Encoding: chunked", smuggled.size()),
    };
    for (const std::string& length : lengths) {
        LoopbackClient client(server.port);
        ASSERT_TRUE(client.Send(head + length + "\r\n\r\n" + smuggled));
        const std::string heard = client.ReadToEnd();
        EXPECT_THAT(heard, testing::StartsWith("HTTP/1.1 400 ")) << length;
        // Starts at 1 to step over the first answer's own "HTTP/", so that any find is a second
        // answer.
        EXPECT_EQ(heard.find("HTTP/", 1), std::string::npos) << "answered twice: " << length;
        EXPECT_TRUE(client.HungUp()) << length;
    }
    EXPECT_EQ(Dump(scratch), before);
}

TEST_P(ServerTest, AKilledServerLosesNoAcknowledgedWriteAndLeavesNoTaskWaiting) {
    const auto anna = Connect(server, Player("anna"));
    // Ten writes or more are likely stored by now and others are under way, which is the moment to
    // kill the server.
    const std::vector<CloudTask> writes = WriteMany(*anna, 100);
    server.Signal(SIGKILL);
    ExpectEveryAcknowledgedWrite(writes);
    // The old client still points at the killed server; it has to give up with `Unavailable`
    // rather than leave the task waiting.
    EXPECT_EQ(Await(anna->Read("Backup/anna")).status, Status::Unavailable);
}

TEST_P(ServerTest, ReadsAndTheTimeDoNotWaitForWrites) {
    constexpr int kAddresses = 16;
    // 160 connections, 10 from each address, stay within the 32 that one address may hold, so that
    // none is turned away for its number.
    constexpr int kWriters = 10 * kAddresses;
    constexpr int kReads = 10;
    constexpr int kQueuedWrites = 24;
    const std::string backup = '"' + std::string(kMaxBodyBytes - 1024, 'b') + '"';
    // Each writer has an account and a backup of its own, so that the writers are held up by the
    // store's turn and not by one shared record.
    const auto backupOf = [&](int writer) {
        const Credentials credentials = Player(fmt::format("writer{}", writer));
        return RequestFor("write?path=Backup/" + credentials.id, ToAuthorization(credentials), backup);
    };
    // Opening her account is a writer's work, which takes its turn among the writers below; her first read
    // of the rankings would open it, and wait for that turn.
    ASSERT_TRUE(Await(Connect(server, Player("anna"))->Write("Backup/anna", "1")).Succeeded())
        << "her account is there before";

    std::atomic<int> written = 0;
    std::atomic<bool> over = false;
    std::vector<std::jthread> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        writers.emplace_back([&, writer] {
            const std::string request = backupOf(writer);
            LoopbackClient client(server.port, 2 + writer % kAddresses);
            // The time limit ends the writers by themselves if the test is held up before it sets
            // `over`.
            for (const auto until = std::chrono::steady_clock::now() + 20s;
                 !over && std::chrono::steady_clock::now() < until;) {
                // The server may cut a connection off under this load; the writer then goes on
                // with a new one instead of failing from there on.
                client.Reconnected();
                if (client.Send(request) && client.ReadAnswer(5s).starts_with("HTTP/1.1 200 ")) {
                    ++written;
                }
            }
        });
    }
    // Measuring starts when writes are being taken, so that the reads below compete with them.
    WaitUntil([&] { return written >= kAddresses; }, 10s);

    // The client's own timeout is the measure: a read that takes longer than `kPrompt` counts as
    // failed, and `answered` stays below 20.
    const auto anna = Connect(server, Player("anna"), kPrompt);
    int answered = 0;
    for (int i = 0; i < kReads; ++i) {
        answered += Await(anna->Read("Version/Android")).Succeeded();
        answered += Await(anna->Rank(kResults, "wave", 10)).Succeeded();
    }
    EXPECT_EQ(answered, 2 * kReads);
    EXPECT_TRUE(Await(Connect(server, Player("anna"))->Write("Backup/anna", "1")).Succeeded())
        << "in the game's time";
    // Has to precede the `clear`, which joins the writers; they would go on to the end of their 20
    // s otherwise.
    over = true;
    writers.clear();
    EXPECT_GT(written, 0);

    // Another process holds the lock that every write waits for, and writes queue up behind it.
    const auto holder = HoldWrites(scratch);
    // The clients are kept, as their connections would close with them, and their answers are not
    // read.
    std::vector<LoopbackClient> queued;
    for (int writer = 0; writer < kQueuedWrites; ++writer) {
        queued.emplace_back(server.port, 2 + writer % kAddresses).Send(backupOf(writer));
    }
    // Gives the writes time to reach the held storage before the time is asked for.
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(CloudClient::TimeIn(Await(anna->Time()))) << "while the writes wait";
}

TEST_P(ServerTest, AStopIsPromptAndKeepsEveryAcknowledgedWrite) {
    constexpr int kAddresses = 10;
    // 300 clients make 30 for each address, just within its share of 32, so that all of them are
    // there when the stop comes.
    constexpr int kSlowClients = 30 * kAddresses;
    constexpr int kWrites = 200;
    AllowOpenFiles(kOpenFiles);
    std::vector<LoopbackClient> slow;
    // The request line alone, without the rest of the header, leaves each request open.
    for (int i = 0; i < kSlowClients; ++i) slow.emplace_back(server.port, 2 + i % kAddresses).Send(kReadLine);

    const auto anna = Connect(server, Player("anna"));
    const std::vector<CloudTask> writes = WriteMany(*anna, kWrites);
    // One more byte each, so that the server has fresh input on all the unfinished requests as the
    // signal arrives.
    for (auto& client : slow) client.Send("X");
    server.Signal(SIGTERM);
    // Twice the length of a prompt answer, and less than the 5 s that an unfinished request may
    // take: the stop cannot be waiting for those to run out.
    EXPECT_TRUE(server.EndsWithin(2s)) << "slow clients hold up a stop";
    ExpectEveryAcknowledgedWrite(writes);
}

TEST_P(ServerTest, WritesHearThatTheServerIsBusyInTimeWhileTheStorageIsHeldAndReadsGoOn) {
    constexpr int kWrites = 20;
    constexpr int kAddresses = 4;
    constexpr int kReads = 10;
    // The patience is 2 s, and the game gives up after 8 s.
    constexpr std::int64_t kEarliestMilliseconds = 1500;
    constexpr std::int64_t kLatestMilliseconds = 3000;
    // Reads go through a client that waits 1 s at most. The account is opened by the write after
    // it, through a patient client, as opening it is itself a write and could not happen under the
    // lock.
    const auto anna = Connect(server, Player("anna"), kPrompt);
    ASSERT_TRUE(Await(Connect(server, Player("anna"))->Write("Backup/anna", "1")).Succeeded())
        << "her account is there before";

    auto lock = HoldWrites(scratch);
    // Sized before the threads start, so that each one fills its own element without a lock. The
    // block below ends by joining them, and only then are the two read.
    std::vector<std::string> heard(kWrites);
    std::vector<std::int64_t> took(kWrites);
    int answered = 0;
    {
        std::vector<std::jthread> writers;
        for (int i = 0; i < kWrites; ++i) {
            writers.emplace_back([&, i] {
                LoopbackClient client(server.port, 2 + i % kAddresses);
                client.Send(
                    RequestFor("write?path=" + PathOfWrite(i), ToAuthorization(Player("anna")), "true"));
                // The clock starts when the request has been handed over whole, so connecting does
                // not count.
                const auto sent = Clock::now();
                // Waits much longer than the latest time allowed, so that a late answer is
                // measured and reported rather than missed.
                heard[i] = StatusLineOf(client.ReadAnswer(15s));
                took[i] = MillisecondsSince(sent);
            });
        }
        // Ten rounds with 200 ms between them last 2 s at least, and so cover the writes' whole
        // patience.
        for (int i = 0; i < kReads; ++i) {
            answered += Await(anna->Read("Version/Android")).Succeeded();
            answered += CloudClient::TimeIn(Await(anna->Time())).has_value();
            std::this_thread::sleep_for(200ms);
        }
    }
    EXPECT_EQ(answered, 2 * kReads) << "while the writes wait";
    EXPECT_THAT(heard, testing::Each(StartsWith("HTTP/1.1 503 ")));
    // The lower bound shows that a write waits for the storage instead of being refused at once,
    // the upper one that the answer comes well before the game gives up.
    EXPECT_THAT(took, testing::Each(testing::AllOf(testing::Ge(kEarliestMilliseconds),
                                                   testing::Le(kLatestMilliseconds))));

    // With the storage free again a write has to go through, so the busy answers left nothing
    // blocked.
    lock.reset();
    EXPECT_TRUE(Await(Connect(server, Player("anna"))->Write("Backup/anna", "2")).Succeeded());
}

TEST_P(ServerTest, AClaimThatFailsOrLosesItsAnswerIsAnsweredAtTheNextTryAndOnlyToItsTicket) {
    const std::string place = "Tournament/normal/playerTops/anna";
    const auto anna = Connect(server, Player("anna"));
    Operate("seed");
    ASSERT_TRUE(Await(anna->SignIn()).Succeeded());
    {
        // Puts anna's place into the database directly, beside the running server. The block gives
        // the lease back, so that the server can write again.
        Storage storage(BackendAt(scratch.location()));
        Lease rows = storage.WriteAll();
        rows->Put(kAllTournaments[0].Places(), "anna", "4");
        rows.Commit();
    }
    // The text is JSON and has its quotes already, so `ticket` puts it in without adding any,
    // while the token gets them there.
    const std::string season = Await(anna->Read("Tournament/normal/setup/start")).text;
    const auto ticket = [&](std::string_view token) {
        return fmt::format(R"({{"token":"{}","season":{}}})", token, season);
    };

    {
        // The first try meets a held storage and is refused; the read after the block shows that
        // the place is still there to claim.
        const auto lock = HoldWrites(scratch);
        EXPECT_EQ(Await(anna->Claim(place, ticket("first-device-token"))).status, Status::Unavailable);
    }
    EXPECT_EQ(Await(anna->Read(place)).text, "4") << "the busy claim took nothing";

    {
        // The client goes at the end of the block without having read anything, as a device that
        // loses its connection would. `remove` is the request that carries a claim.
        LoopbackClient gone(server.port, 2);
        gone.Send(RequestFor("remove?path=" + place, ToAuthorization(Player("anna")),
                             ticket("first-device-token")));
    }
    // Nothing tells when the server is done, so the place is read until it has gone.
    EXPECT_TRUE(WaitUntil([&] { return !Await(anna->Read(place)).Exists(); }, 5s))
        << "the claim is carried out though nobody waits for its answer";
    // The place no longer exists, and yet the same ticket is answered with the 4 that was taken.
    // So a device can repeat a claim until it hears the answer, while a ticket with another token
    // gets a conflict.
    const Answer again = Await(anna->Claim(place, ticket("first-device-token")));
    EXPECT_EQ(std::tuple(again.status, again.text), std::tuple(Status::Ok, std::string("4")));
    EXPECT_EQ(Await(anna->Claim(place, ticket("other-device-token"))).status, Status::Conflict);
}

TEST_P(ServerTest, AStopIsPromptWhileTheStorageIsHeldAndKeepsEveryAcknowledgedWrite) {
    constexpr int kWrites = 50;
    constexpr int kQueuedWrites = 20;
    constexpr auto kPromptStop = 1500ms;
    const auto anna = Connect(server, Player("anna"));
    std::vector<CloudTask> writes = WriteMany(*anna, kWrites);
    // All 50 are answered before the lock is taken; the 20 that follow are sent into it and may
    // end as `Unavailable`.
    for (const CloudTask& write : writes) Await(write);

    auto lock = HoldWrites(scratch);
    WriteMore(*anna, writes, kQueuedWrites);
    // Long enough for the writes to reach the storage, and well within their patience.
    std::this_thread::sleep_for(500ms);
    server.Signal(SIGTERM);
    const auto signalled = Clock::now();
    // The limit of 1.5 s is shorter than the 2 s that a write waits for the storage, so the stop
    // cannot have waited for the queued writes to give up.
    const bool prompt = server.EndsWithin(kPromptStop);
    // Only to say how long the stop took.
    if (!prompt) server.EndsWithin(15s);
    EXPECT_TRUE(prompt) << "ended after " << MillisecondsSince(signalled) << " ms";
    // The server started for the check below has to write, which the held lock would prevent.
    lock.reset();
    ExpectEveryAcknowledgedWrite(writes);
}

TEST_P(ServerTest, HoldsLittleInTheKernelForAClientThatDoesNotReadAndLeavesNothingThereOnceItHasClosed) {
    struct Shape {
        std::string name;
        std::string sent;  ///< At once, and nothing read of the answers.
    };
    /// What the kernel may hold for a connection: its socket's fixed buffers each way, and a packet over.
    constexpr std::int64_t kMostHeld = 2 * (kSocketSendBytes + kSocketReceiveBytes) + 64 * 1024;
    // A small buffer at the client leaves most of an answer on the server's side, where this test
    // looks for it.
    constexpr int kClientReceiveBytes = 4 * 1024;
    /// Within the 5 s that a request has, and that an answer has to leave.
    constexpr auto kWhileOpen = 1500ms;
    /// When the last of them has been closed by the server's deadlines, and 2 s more.
    constexpr auto kAfterClosed = 7500ms;
    const Credentials anna = Player("anna");
    const Credentials bert = Player("bert");
    // The two backups are 250,002 and 7,002 bytes: one answer far beyond the socket's buffers, and
    // one of which three together still exceed the client's 4 KiB.
    ASSERT_TRUE(Await(Connect(server, anna)->Write("Backup/anna", '"' + std::string(250'000, 'a') + '"'))
                    .Succeeded());
    ASSERT_TRUE(
        Await(Connect(server, bert)->Write("Backup/bert", '"' + std::string(7'000, 'b') + '"')).Succeeded());
    const std::string largeRead = RequestFor("read?path=Backup/anna", ToAuthorization(anna), "");
    const std::string smallRead = RequestFor("read?path=Backup/bert", ToAuthorization(bert), "");
    const std::string smallReads = smallRead + smallRead + smallRead;
    // Two bodies of the greatest size allowed, which arrive while the answer before them is stuck
    // and so test the receiving side.
    const std::string backups = [&] {
        const std::string write = RequestFor("write?path=Backup/anna", ToAuthorization(anna),
                                             '"' + std::string(kMaxBodyBytes - 2, 'w') + '"');
        return write + write;
    }();
    const Shape shapes[] = {
        {"a large answer, cut off by its deadline", largeRead},
        {"small answers, then the wait for a next request", smallReads},
        {"small answers, then a refusal and its hang-up", smallReads + "GET / HTTP/1.1\r\nHost: a\r\n\r\n"},
        {"small answers, then a request that never ends", smallReads + kReadLine},
        {"a large answer, then large requests that wait to be read", largeRead + backups},
    };
    // The server's end of a connection is the one whose remote port is the client's own port. None
    // is found once the kernel has dropped it.
    const auto socketsOf = [&](const LoopbackClient& client) {
        std::vector<KernelSocket> sockets;
        for (const KernelSocket& socket : SocketsOnPort(server.port)) {
            if (socket.remotePort == client.localPort()) sockets.push_back(socket);
        }
        return sockets;
    };
    /// What is left of a closed connection: at most a socket that waits out its time, holding nothing.
    const auto leftOf = [&](const LoopbackClient& client) {
        // Adds 1 for a socket that is still open in any other state, so that an empty one counts
        // too: one that holds no bytes but was not closed gives 1, and 0 means that nothing is
        // left but the protocol's last wait.
        std::int64_t left = 0;
        for (const KernelSocket& socket : socketsOf(client)) {
            left += socket.held() + (socket.state == TCP_TIME_WAIT || socket.state == TCP_FIN_WAIT2 ? 0 : 1);
        }
        return left;
    };

    std::vector<LoopbackClient> clients;
    const auto sent = Clock::now();
    for (std::size_t i = 0; i < std::size(shapes); ++i) {
        // Each shape comes from its own address and reads nothing; the clients stay open, so that
        // any closing is the server's doing.
        clients.emplace_back(server.port, 2 + static_cast<int>(i),
                             LoopbackReading{.receiveBytes = kClientReceiveBytes});
        ASSERT_TRUE(clients.back().Send(shapes[i].sent)) << shapes[i].name;
    }
    // Both looks are timed from `sent`, so that the time spent on the first does not delay the
    // second.
    std::this_thread::sleep_until(sent + kWhileOpen);
    for (std::size_t i = 0; i < std::size(shapes); ++i) {
        for (const KernelSocket& socket : socketsOf(clients[i])) {
            EXPECT_LE(socket.held(), kMostHeld) << shapes[i].name << ": " << socket.sendQueued
                                                << " bytes to send, " << socket.received << " received";
        }
    }
    std::this_thread::sleep_until(sent + kAfterClosed);
    for (std::size_t i = 0; i < std::size(shapes); ++i) EXPECT_EQ(leftOf(clients[i]), 0) << shapes[i].name;

    // A stop too leaves nothing behind of the answers that a client has not taken.
    LoopbackClient stopped(server.port, 2, {.receiveBytes = kClientReceiveBytes});
    ASSERT_TRUE(stopped.Send(smallReads));
    // Lets the server answer first, so that it has untaken bytes in the socket when it is stopped.
    std::this_thread::sleep_for(200ms);
    server.Signal(SIGTERM);
    ASSERT_TRUE(server.EndsWithin(2s));
    // The process has ended, but the kernel may still be trying to deliver what it left; this
    // gives that time to end.
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(leftOf(stopped), 0) << "after a stop";
}

TEST(Server, AStorageOutageIsCountedInTheLogAndOutlived) {
    constexpr int kWriters = 20;
    constexpr int kAddresses = 4;
    constexpr auto kOutage = 4s;
    constexpr std::uintmax_t kMostLogged = 8 * 1024;
    ScratchDatabase scratch(Store::Postgres);
    // Declared before the server, which logs into the folder until it ends.
    const TempFolder folder;
    const std::filesystem::path log = folder.path() / "server.log";
    const ServerProcess server(scratch, "", log);
    platform::Http http;
    // The impatient client is for the recovery below, and the account is opened through a patient
    // one so that its first write is not part of the measurement.
    const auto anna = Connect(server, http, Player("anna"), kPrompt);
    ASSERT_TRUE(Await(Connect(server, http, Player("anna"))->Write("Backup/anna", "1")).Succeeded());

    std::atomic<int> written = 0;
    std::vector<std::jthread> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        writers.emplace_back([&, writer](const std::stop_token& stop) {
            const Credentials credentials = Player(fmt::format("writer{}", writer));
            const std::string request =
                RequestFor("write?path=Backup/" + credentials.id, ToAuthorization(credentials), "1");
            LoopbackClient client(server.port, 2 + writer % kAddresses);
            // A stop is asked for by `clear` further down; the 30 s end the writers in any case.
            for (const auto until = Clock::now() + 30s; !stop.stop_requested() && Clock::now() < until;) {
                client.Reconnected();
                if (client.Send(request) && client.ReadAnswer(5s).starts_with("HTTP/1.1 200 ")) ++written;
            }
        });
    }
    // Each writer has about one write behind it, so connections to the store are open and in use
    // when it goes.
    ASSERT_TRUE(WaitUntil([&] { return written >= kWriters; }, 10s));

    // What the start logged is left out, as only the outage's lines are bounded.
    const std::uintmax_t before = std::filesystem::file_size(log);
    scratch.StopPostgres();
    std::this_thread::sleep_for(kOutage);
    scratch.StartPostgres();
    const auto back = Clock::now();
    // Tries again every 50 ms, since the server may need a moment to find the store again. The
    // wait counts from the return of `StartPostgres`.
    EXPECT_TRUE(WaitUntil([&] { return Await(anna->Write("Backup/anna", "2")).Succeeded(); }, 1500ms, 50ms))
        << "within a second of the store's return";
    const std::int64_t recovered = MillisecondsSince(back);
    // Stops and joins the writers before the log is read.
    writers.clear();

    // The failures are counted in the next line of the tally.
    std::string counted;
    // The lines are kept by the assignment inside the condition, so that the check below looks at
    // the very text that ended the wait.
    WaitUntil([&] { return !(counted = LinesIn(log, "storage failed")).empty(); }, 6s, 100ms);
    EXPECT_THAT(counted, testing::ContainsRegex("storage failed [0-9]+ "));
    const std::uintmax_t logged = std::filesystem::file_size(log) - before;
    // 20 writers fail again and again for 4 s, and the log may grow by 8 KiB at most: the failures
    // have to be summed up rather than logged one by one.
    EXPECT_LE(logged, kMostLogged) << "writes succeeded again after " << recovered << " ms";
    std::ifstream text(log);
    const std::string all((std::istreambuf_iterator<char>(text)), std::istreambuf_iterator<char>());
    for (int writer = 0; writer < kWriters; ++writer) {
        // Requests that fail are the likeliest to be logged in full, so no writer's secret may
        // turn up anywhere in the log.
        EXPECT_THAT(all, testing::Not(HasSubstr(Player(fmt::format("writer{}", writer)).secret)));
    }
}

// Counts the ends of line, of which `LinesIn` gives one to each line it finds.
std::int64_t LineCount(const std::string& lines) {
    return std::ranges::count(lines, '\n');
}

TEST(Server, RefusesWritesOnceItsFileHasGoneAndAStartAfterwardsFindsWhatTheOperatorLeft) {
    constexpr int kWrites = 20;
    platform::Http http;
    const auto pathOfWrite = [](int i) { return fmt::format("Backup/anna/{}", i); };
    for (const TakenAway& way : WaysToTakeTheFileAway()) {
        SCOPED_TRACE(way.name);
        // Each way starts from a database of its own, as the one before has lost its file.
        const ScratchDatabase scratch(Store::Sqlite);
        const TempFolder folder;
        const std::filesystem::path log = folder.path() / "server.log";
        {
            ServerProcess server(scratch, "", log);
            const auto anna = Connect(server, http, Player("anna"));
            ASSERT_TRUE(Await(anna->Write("Backup/anna", "7")).Succeeded());
            // The file goes while the server has it open, after a write that is known to have been
            // stored.
            way.take(scratch.location());
            std::vector<CloudTask> writes;
            for (int i = 0; i < kWrites; ++i) writes.push_back(anna->Write(pathOfWrite(i), "true"));
            // Each write has to be refused, as what goes into a file that has no name any more is
            // lost with the process.
            for (const CloudTask& write : writes) EXPECT_EQ(Await(write).status, Status::Unavailable);
            EXPECT_EQ(Await(anna->Read("Backup/anna")).text, "7") << "reads go on";
            // Where the file is simply gone, the refused writes must not have created an empty one
            // in its place.
            if (way.leavesNothing) {
                EXPECT_FALSE(std::filesystem::exists(scratch.location()));
            }
            server.Signal(SIGTERM);
            EXPECT_TRUE(server.EndsWithin(2s));
        }
        // Twenty writes were refused and one line says why. The block has ended the server, so the
        // log is complete.
        EXPECT_EQ(LineCount(LinesIn(log, kFileGone)), 1);

        // What a new server finds depends on the way: `keepsWhatWasWritten` says whether anna's
        // backup is there again, and `bringsAnother` whether the file now in place has bob's.
        const ServerProcess restarted(scratch);
        const auto anna = Connect(restarted, http, Player("anna"));
        EXPECT_EQ(Await(anna->Read("Backup/anna")).Exists(), way.keepsWhatWasWritten);
        EXPECT_EQ(Await(Connect(restarted, http, Player("bob"))->Read("Backup/bob")).Exists(),
                  way.bringsAnother);
        // A refused write that turned up now would have been stored after all.
        for (int i = 0; i < kWrites; ++i) EXPECT_FALSE(Await(anna->Read(pathOfWrite(i))).Exists()) << i;
        EXPECT_TRUE(Await(anna->Write("Backup/anna", "9")).Succeeded());
    }
}

TEST(Server, AcknowledgesNoWriteBegunASecondAfterItsFileWentUnderLoadAndCreatesNone) {
    constexpr int kWriters = 12;
    constexpr int kAddresses = 4;
    constexpr int kReads = 10;
    // What the operator may wait after removing the file before no write is taken any more.
    constexpr auto kNoticed = 1s;
    constexpr auto kWritingOn = 2500ms;
    struct Sent {
        Clock::time_point at;
        bool acknowledged;
    };
    const ScratchDatabase scratch(Store::Sqlite);
    const TempFolder folder;
    const std::filesystem::path log = folder.path() / "server.log";
    const ServerProcess server(scratch, "", log);
    platform::Http http;
    const auto anna = Connect(server, http, Player("anna"), kPrompt);
    ASSERT_TRUE(Await(Connect(server, http, Player("anna"))->Write("Backup/anna", "7")).Succeeded());

    std::atomic<int> written = 0;
    // One vector for each writer, which only its own thread appends to; they are read when the
    // writers have been joined.
    std::vector<std::vector<Sent>> sent(kWriters);
    std::vector<std::jthread> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        writers.emplace_back([&, writer](const std::stop_token& stop) {
            const Credentials credentials = Player(fmt::format("writer{}", writer));
            LoopbackClient client(server.port, 2 + writer % kAddresses);
            for (int i = 0; !stop.stop_requested() && i < 100'000; ++i) {
                // A new path for each write, so that no write repeats another.
                const std::string request =
                    RequestFor(fmt::format("write?path=Backup/{}/{}", credentials.id, i),
                               ToAuthorization(credentials), "true");
                client.Reconnected();
                // Taken before the request is sent, because the rule is about writes begun after
                // the file went.
                const auto at = Clock::now();
                const bool acknowledged =
                    client.Send(request) && client.ReadAnswer(5s).starts_with("HTTP/1.1 200 ");
                sent[writer].push_back({at, acknowledged});
                written += acknowledged;
            }
        });
    }
    // 60 acknowledged writes show that the load is running and that writes were taken until then.
    ASSERT_TRUE(WaitUntil([&] { return written >= 5 * kWriters; }, 10s));
    // Taken before the first file is removed, so the second allowed starts a little early and the
    // check is the stricter for it.
    const auto gone = Clock::now();
    for (const char* suffix : kSqliteSuffixes) std::filesystem::remove(scratch.location() + suffix);
    std::vector<std::string> unread;
    for (int i = 0; i < kReads; ++i) {
        // The ten reads, 250 ms apart, also pace the test: the writers go on for 2.5 s, of which
        // 1.5 s lie after the second allowed.
        const Answer answer = Await(anna->Read("Backup/anna"));
        if (answer.text != "7")
            unread.push_back(fmt::format("{} {}", static_cast<int>(answer.status), answer.text));
        std::this_thread::sleep_for(kWritingOn / kReads);
    }
    writers.clear();

    int late = 0;
    int lateAcknowledged = 0;
    for (const std::vector<Sent>& each : sent) {
        for (const Sent& write : each) {
            // Writes begun within the first second may have gone either way, and are left out.
            if (write.at < gone + kNoticed) continue;
            ++late;
            lateAcknowledged += write.acknowledged;
        }
    }
    // Without enough late writes the 0 below would prove nothing.
    EXPECT_GT(late, kWriters) << "the writers wrote on";
    EXPECT_EQ(lateAcknowledged, 0) << "of " << late;
    EXPECT_THAT(unread, testing::IsEmpty());
    // Neither the database nor the files that SQLite keeps beside it may have been created again.
    for (const char* suffix : kSqliteSuffixes) {
        EXPECT_FALSE(std::filesystem::exists(scratch.location() + suffix)) << suffix;
    }
    EXPECT_EQ(LineCount(LinesIn(log, kFileGone)), 1);
}

TEST(Server, TellsTheTimeOfDayAndWhenFrozenLetsRequestsTimeOut) {
    const ScratchDatabase scratch(Store::Sqlite);
    const ServerProcess server(scratch);
    // 20:07:42 at +07:00 is 13:07:42 UTC. The leading number is the modified Julian day, 60619 for
    // 5 November 2024.
    EXPECT_EQ(FormatDaytime(*ParseInstant("2024-11-05T20:07:42+07:00")), "\n60619 24-11-05 13:07:42 UTC\n");
    EXPECT_THAT(platform::QueryDaytime("127.0.0.1", server.daytimePort, 30s),
                testing::Optional(testing::MatchesRegex("\n[0-9]{5} [-0-9]{8} [:0-9]{8} UTC\n")));

    // A stopped process still has its socket, so the kernel takes the connection but nobody
    // answers: the client's own 200 ms have to end the wait. The destructor's SIGKILL ends a
    // stopped process too.
    server.Signal(SIGSTOP);
    platform::Http http;
    EXPECT_EQ(Await(Connect(server, http, Player("anna"), 200ms)->Write("Backup/anna", "1")).status,
              Status::Unavailable);
}

TEST(Server, StartsByTakingOthersAccessAwayFromAnOldDatabase) {
    const ScratchDatabase scratch(Store::Sqlite);
    // Creates an empty file, which SQLite takes for an empty database. The `chmod` after it sets
    // the wide mode exactly, where the mode given to `open` would be narrowed by the umask.
    close(open(scratch.location().c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600));
    ASSERT_EQ(chmod(scratch.location().c_str(), 0644), 0);
    const ServerProcess server(scratch);
    // Covers the files that SQLite keeps beside the database too, as they hold the same data.
    for (const char* suffix : kSqliteSuffixes)
        EXPECT_EQ(ModeOf(scratch.location() + suffix), "600") << suffix;
}

TEST(Server, ReadsTheQueryAsAFormIsEncoded) {
    // A plus sign is a space, escapes take either case and also count in names, a broken escape
    // stays as it was sent, and of a name given twice the first value holds. An escaped zero byte
    // is kept in the path and does not end it.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"path=Backup/anna&limit=50", "Backup/anna", "50"},
        {"path=Tournament%2Fnormal%2fplayerDatas&limit=5", "Tournament/normal/playerDatas", "5"},
        {"path=a+b%20c&limit=%zz%4", "a b c", "%zz%4"},
        {"limit=1&path=first&path=second&limit=2", "first", "1"},
        {"p%61th=named&&=&limit", "named", ""},
        {"path=%00x&orderBy=wave", std::string("\0x", 2), ""},
    };
    for (const auto& [query, path, limit] : cases) {
        WireRequest request;
        ReadQuery(query, request);
        EXPECT_EQ(request.path, path) << query;
        EXPECT_EQ(request.limit, limit) << query;
    }
}

TEST(Server, SlowAndFloodingClientsHoldUpNobodyAndAreCutOff) {
    constexpr int kSlowClients = 300;
    constexpr int kFloods = 8;
    constexpr std::size_t kFloodBytes = 64 << 20;
    const ScratchDatabase scratch(Store::Sqlite);
    // All of them come from one address, as they would through a proxy.
    const ServerProcess server(scratch, "--per-address 0");

    std::vector<LoopbackClient> slow;
    for (int i = 0; i < kSlowClients; ++i) {
        // The stray "X" begins a field that is not finished, so the server has to keep waiting for
        // the header's end.
        ASSERT_TRUE(slow.emplace_back(server.port).Send(kReadLine + "X"));
    }
    std::vector<std::jthread> floods;
    std::atomic<int> floodsCut = 0;
    for (int i = 0; i < kFloods; ++i) {
        floods.emplace_back([&] {
            LoopbackClient client(server.port);
            const std::string line = "X-Filler: " + std::string(1000, 'x') + "\r\n";
            // A flood that cannot even begin starts at the full count, which skips the loop and
            // keeps it from being counted as cut off.
            std::size_t sent = client.Send("POST /v1/read HTTP/1.1\r\n") ? 0 : kFloodBytes;
            while (sent < kFloodBytes && client.Send(line) && !client.HungUp()) sent += line.size();
            // Ending short of 64 MiB means that the server stopped taking the lines, of 1,012
            // bytes each.
            if (sent < kFloodBytes) ++floodsCut;
        });
    }

    platform::Http http;
    // Asked while the floods run and the slow clients are connected.
    EXPECT_TRUE(Await(Connect(server, http, Player("anna"), 3s)->Write("Backup/anna", "1")).Succeeded());
    floods.clear();
    EXPECT_EQ(floodsCut, kFloods) << "headers are read only so far";

    // A byte now and then does not keep a request open for ever.
    std::size_t open = slow.size();
    WaitUntil(
        [&] {
            // Each round sends one more byte to every client that is still connected. That they
            // are cut off all the same shows that the time runs from the request's start and not
            // from its last byte.
            open = std::count_if(slow.begin(), slow.end(),
                                 [](auto& client) { return !client.HungUp() && client.Send("X"); });
            return open == 0;
        },
        15s, 500ms);
    EXPECT_EQ(open, 0u);
}

TEST(Server, HeaderLinesWithoutEndAreRefusedAndCostLittleMemory) {
    constexpr int kAddresses = 6;
    constexpr int kClients = 10 * kAddresses;
    constexpr int kLinesPerSend = 50;
    // At 6 bytes a line this is 180 KB from each of 60 clients, eleven times what a header may
    // hold.
    constexpr int kLines = 30'000;
    constexpr int kLinesBeforeLength = 10'000;
    constexpr std::int64_t kMostGrown = 40 << 20;
    // Lines that come faster than the server reads them pile up and pass the limit in one read; a few at a
    // time, they show whether the server adds them up.
    constexpr auto kPause = 2ms;
    const ScratchDatabase scratch(Store::Sqlite);
    const MeasuredServer server(scratch);
    const auto answeredAsRefused = testing::AnyOf(StartsWith("HTTP/1.1 431 "), StartsWith("HTTP/1.1 400 "));
    std::string lines;
    for (int i = 0; i < kLinesPerSend; ++i) lines += "X: a\r\n";

    // Ends its header properly after 60 KB, from an address that the others do not use: the excess
    // has to be refused even when the request becomes complete in the end.
    LoopbackClient lengthAtLast(server.port, 2 + kAddresses);
    lengthAtLast.Send(kReadLine);
    for (int sent = 0; sent < kLinesBeforeLength; sent += kLinesPerSend) {
        lengthAtLast.Send(lines);
        std::this_thread::sleep_for(kPause);
    }
    lengthAtLast.Send("Content-Length: 0\r\n\r\n");
    EXPECT_THAT(lengthAtLast.ReadToEnd(), answeredAsRefused);

    // Starts after the single client, so that only the crowd's memory is measured.
    const PeakGrowth growth(server);
    std::vector<LoopbackClient> clients;
    for (int i = 0; i < kClients; ++i) clients.emplace_back(server.port, 2 + i % kAddresses).Send(kReadLine);
    for (int sent = 0; sent < kLines; sent += kLinesPerSend) {
        for (auto& client : clients) {
            // A client that has been refused sends no more and waits for its answer to be read
            // below.
            if (!client.HungUp()) client.Send(lines);
        }
        std::this_thread::sleep_for(kPause);
    }
    for (auto& client : clients) {
        EXPECT_THAT(client.ReadToEnd(), answeredAsRefused);
        EXPECT_TRUE(client.HungUp());
    }
    EXPECT_LT(growth.bytes(), kMostGrown) << "grew by " << growth.megabytes() << " MB";
}

TEST(Server, MeasuresAHeaderWholeHoweverItIsCut) {
    struct Shape {
        std::string name;
        std::string head;
        std::size_t piece;  ///< Sent this many bytes at a time, or all at once.
        std::string status;
    };
    const auto lines = [](int count, std::size_t valueBytes) {
        std::string lines;
        for (int i = 0; i < count; ++i) lines += "X: " + std::string(valueBytes, 'a') + "\r\n";
        return lines;
    };
    // A target that exceeds the limit by itself, before any field has come.
    const std::string longTarget =
        "POST /v1/read?path=Version&x=" + std::string(16 * 1024, 'a') + " HTTP/1.1\r\nHost: a\r\n";
    // With the host and the length, 64 fields in all.
    const Shape shapes[] = {
        {"62 tiny fields", kReadStart + lines(62, 1), 0, "200"},
        {"63 tiny fields", kReadStart + lines(63, 1), 0, "431"},
        {"15 KiB of fields in pieces", kReadStart + lines(10, 1500), 100, "200"},
        {"one 16 KiB field at once", kReadStart + lines(1, 16 * 1024), 0, "431"},
        {"one 16 KiB field in pieces", kReadStart + lines(1, 16 * 1024), 100, "431"},
        {"a 16 KiB request line in pieces", longTarget, 100, "431"},
    };
    const ScratchDatabase scratch(Store::Sqlite);
    const ServerProcess server(scratch);
    for (const Shape& shape : shapes) {
        LoopbackClient client(server.port, 2);
        const std::string request = shape.head + "Content-Length: 0\r\n\r\n";
        const std::size_t piece = shape.piece > 0 ? shape.piece : request.size();
        // Stops when the server takes no more, as it may refuse before the last piece. The pause
        // makes it likely that the pieces are read one by one.
        for (std::size_t at = 0; at < request.size() && client.Send(request.substr(at, piece)); at += piece) {
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_THAT(client.ReadAnswer(2s), StartsWith("HTTP/1.1 " + shape.status + " ")) << shape.name;
    }
}

TEST(Server, OneAddressGetsAShareOfTheConnectionsUnlessToldOtherwise) {
    // Twice the share, so that by default exactly half of the crowd is served.
    constexpr int kCrowd = 2 * kShare;
    const ScratchDatabase scratch(Store::Sqlite);
    const std::string read = RequestFor("read?path=Version", ToAuthorization(Player("anna")), "");
    const std::pair<std::string, int> cases[] = {{"", kShare}, {"--per-address 0", kCrowd}};
    for (const auto& [options, answered] : cases) {
        const ServerProcess server(scratch, options);
        std::vector<LoopbackClient> crowd;
        // All connect before any sends, so that they are there together and no connection is freed
        // for a later one.
        for (int i = 0; i < kCrowd; ++i) crowd.emplace_back(server.port, 2);
        // Long enough for the server to take them all in, and well within the wait for a first request.
        std::this_thread::sleep_for(300ms);
        for (auto& client : crowd) client.Send(read);
        // Turned away clients hear something else than a 200, or nothing, and are not counted.
        const int heard = std::count_if(crowd.begin(), crowd.end(), [](auto& client) {
            return client.ReadAnswer(2s).starts_with("HTTP/1.1 200 ");
        });
        EXPECT_EQ(heard, answered) << options;
    }
}

TEST(Server, HoldsNoMoreThanItsCapFromManyAddressesAndLogsTheRest) {
    constexpr int kCap = 4'096;
    // 30 for each of 140 addresses is 4,200 connections, each address below its share of 32. So
    // only the cap of 4,096 turns clients away, and it has to be 104 of them.
    constexpr int kPerAddress = kShare - 2;
    constexpr int kAddresses = 140;
    const ScratchDatabase scratch(Store::Sqlite);
    const TempFolder folder;
    const std::filesystem::path log = folder.path() / "server.log";
    // Comes before the server starts, which inherits the limit as a child process.
    AllowOpenFiles(kOpenFiles);
    {
        ServerProcess server(scratch, "", log);
        std::vector<LoopbackClient> crowd;
        for (int i = 0; i < kAddresses * kPerAddress; ++i) {
            crowd.emplace_back(server.port, 2 + i / kPerAddress).Send(kReadLine);
        }
        // Long enough for the server to take them all in, and well within a request's time.
        std::this_thread::sleep_for(1500ms);
        const auto held =
            std::count_if(crowd.begin(), crowd.end(), [](auto& client) { return !client.HungUp(); });
        EXPECT_EQ(held, kCap);
        // The stop makes the server write its last count, and the log is read when it has ended.
        server.Signal(SIGTERM);
        ASSERT_TRUE(server.EndsWithin(2s));
    }
    // The stop has logged the last count of what the server turned away.
    EXPECT_THAT(RefusalsIn(log),
                HasSubstr(fmt::format("{} at the connection cap", kAddresses * kPerAddress - kCap)));
}

TEST(Server, APlayerIsAnsweredWhileOneAddressReconnectsWithoutEnd) {
    constexpr int kTricklers = 4'200;
    constexpr int kReads = 15;
    const ScratchDatabase scratch(Store::Sqlite);
    const TempFolder folder;
    const std::filesystem::path log = folder.path() / "server.log";
    const ServerProcess server(scratch, "", log);
    AllowOpenFiles(kOpenFiles);

    std::atomic<int> rounds = 0;
    std::jthread trickle([&](std::stop_token stop) {
        std::vector<LoopbackClient> tricklers;
        for (int i = 0; i < kTricklers; ++i) tricklers.emplace_back(server.port, 2).Send(kReadLine);
        ++rounds;
        for (const auto until = std::chrono::steady_clock::now() + 30s;
             !stop.stop_requested() && std::chrono::steady_clock::now() < until; ++rounds) {
            std::this_thread::sleep_for(200ms);
            // A client that was cut off begins a new request, and one that is still held adds a
            // byte to its open one.
            for (auto& trickler : tricklers) trickler.Send(trickler.Reconnected() ? kReadLine : "X");
        }
    });
    // Two rounds mean that all have connected and that those turned away have come back once.
    WaitUntil([&] { return rounds >= 2; }, 20s);

    platform::Http http;
    const auto anna = Connect(server, http, Player("anna"), kPrompt);
    int answered = 0;
    for (int i = 0; i < kReads; ++i) {
        answered += Await(anna->Read("Version/Android")).Succeeded();
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(answered, kReads);
    // Assigning an empty thread asks the old one to stop and joins it.
    trickle = {};

    // The refusals are counted by kind, in one line now and then.
    std::string refused;
    WaitUntil([&] { return !(refused = RefusalsIn(log)).empty(); }, 10s, 100ms);
    EXPECT_THAT(refused, testing::ContainsRegex("[0-9]+ over an address's share")) << refused;
}

TEST(Server, HalfSentBodiesAreHeldOnlyWithinTheBudget) {
    constexpr int kBudgetMegabytes = 16;
    constexpr std::int64_t kBudget = std::int64_t{kBudgetMegabytes} << 20;
    constexpr std::int64_t kMargin = 24 << 20;
    constexpr int kAddresses = 20;
    // 400 bodies of over 250 KB would be 100 MB, six times the budget.
    constexpr int kPerAddress = 20;
    const ScratchDatabase scratch(Store::Sqlite);
    const MeasuredServer server(scratch, fmt::format("--buffers-mb {}", kBudgetMegabytes));
    const std::string write = RequestFor("write?path=Backup/anna", ToAuthorization(Player("anna")),
                                         std::string(kMaxBodyBytes, ' '));
    // With the last byte missing no body is ever whole, so each one that the server accepts stays
    // in its memory. The view points into `write`, which outlives the senders.
    const std::string_view allButTheLastByte(write.data(), write.size() - 1);

    const PeakGrowth growth(server);
    // One vector for each address, made before the threads start, so that each thread adds to its
    // own only.
    std::vector<std::vector<LoopbackClient>> clients(kAddresses);
    std::atomic<int> sending = kAddresses;
    std::vector<std::jthread> senders;
    for (int address = 0; address < kAddresses; ++address) {
        senders.emplace_back([&, address] {
            for (int i = 0; i < kPerAddress; ++i) {
                clients[address].emplace_back(server.port, 2 + address).Send(allButTheLastByte);
            }
            --sending;
        });
    }
    WaitUntil([&] { return sending == 0; }, 20s, 20ms);
    senders.clear();
    // What the bodies hold leaves room for the answers that others wait for.
    platform::Http http;
    // Asked while the bodies are held, with a timeout of 1 s.
    EXPECT_TRUE(Await(Connect(server, http, Player("anna"), kPrompt)->Read("Backup/anna")).Succeeded());
    // The refused connections linger for a moment before they close.
    std::this_thread::sleep_for(1500ms);

    std::int64_t held = 0;
    for (auto& fromOne : clients) {
        for (auto& client : fromOne) {
            // A connection that is open and has heard nothing is one whose body the server holds;
            // any other must have been told 503. Each held one is counted with its whole body, as
            // if its last byte were there.
            if (!client.HungUp() && client.heard().empty()) {
                held += kMaxBodyBytes;
            } else {
                EXPECT_THAT(client.heard(), StartsWith("HTTP/1.1 503 "));
            }
        }
    }
    // Shows that bodies were held at all, without which the limit below would mean nothing.
    EXPECT_GT(held, 0);
    EXPECT_LE(held, kBudget);
    EXPECT_LT(growth.bytes(), kBudget + kMargin) << "grew by " << growth.megabytes() << " MB";
}

/// A server of its own for each test, with the limits that it sets, on each store.
class ServerBudgetTest : public testing::TestWithParam<Store> {};
ON_BOTH_STORES(ServerBudgetTest);

TEST_P(ServerBudgetTest, HoldsWhatItsBudgetSaysHoweverLargeTheAnswersItSent) {
    struct Shape {
        std::string name;
        int pipelined;     ///< Large reads sent at once, each time the last have been answered.
        int receiveBytes;  ///< The clients' receive buffers, small for clients that read slowly.
    };
    const Shape shapes[] = {
        {"each reads a backup whole, and stays", 1, 0},
        {"each pipelines large reads, and reads them slowly", 8, 16 * 1024},
    };
    constexpr int kBudgetMegabytes = 32;
    constexpr int kAddresses = 30;
    constexpr int kPerAddress = kShare - 2;
    constexpr int kConnections = kAddresses * kPerAddress;
    constexpr int kReadersPerThread = 5 * kPerAddress;
    /// What a connection may hold beyond the budget: its buffers.
    constexpr std::int64_t kPerConnection = 64 * 1024;
    constexpr std::int64_t kMargin = 24 << 20;
    // 32 MiB of budget, 64 KiB for each of 900 connections and the margin make 112 MiB. The 900
    // answers together are 225 MB, so a server that kept what it had sent would exceed it.
    constexpr std::int64_t kMostGrown =
        (std::int64_t{kBudgetMegabytes} << 20) + kConnections * kPerConnection + kMargin;
    constexpr auto kStay = 2s;
    static constexpr auto kRound = 20ms;
    const std::string backup = '"' + std::string(250'000, 'b') + '"';
    const std::string authorization = ToAuthorization(Player("anna"));
    const std::string largeRead = RequestFor("read?path=Backup/anna", authorization, "");
    const std::string smallRead = RequestFor("read?path=Version/Android", authorization, "");
    const ScratchDatabase scratch(GetParam());
    AllowOpenFiles(kOpenFiles);

    for (const Shape& shape : shapes) {
        // Each shape gets a fresh server, so that memory kept from the first cannot hide growth in
        // the second.
        const MeasuredServer server(scratch, fmt::format("--buffers-mb {}", kBudgetMegabytes));
        platform::Http http;
        ASSERT_TRUE(Await(Connect(server, http, Player("anna"))->Write("Backup/anna", backup)).Succeeded());

        const PeakGrowth growth(server);
        // A thread for each few addresses, so that a round over the readers stays within the server's wait
        // for a next request even when every large answer arrives at once on a busy machine.
        std::vector<std::unique_ptr<LargeReaders>> groups;
        // Each group has 150 readers on five addresses: the first takes 2 through 6, the second
        // begins at 7, and six groups make up the 900.
        for (int first = 0; first < kConnections; first += kReadersPerThread) {
            groups.push_back(std::make_unique<LargeReaders>(server.port, 2 + first / kPerAddress,
                                                            kReadersPerThread, kPerAddress,
                                                            LargeReads{.large = largeRead,
                                                                       .small = smallRead,
                                                                       .pipelined = shape.pipelined,
                                                                       .receiveBytes = shape.receiveBytes}));
        }
        std::atomic<int> served = 0;
        std::atomic<bool> over = false;
        {
            std::vector<std::jthread> steps;
            for (auto& group : groups) {
                steps.emplace_back([&group, &served, &over] {
                    for (int counted = 0; !over; std::this_thread::sleep_for(kRound)) {
                        group->Step();
                        // Adds the change since the last round, which is negative when a reader
                        // was cut off and starts over, so that `served` is the number of readers
                        // served at this moment.
                        served += group->served() - std::exchange(counted, group->served());
                    }
                });
            }
            std::optional<Clock::time_point> allServed;
            for (const auto until = Clock::now() + 15s; Clock::now() < until;
                 std::this_thread::sleep_for(kRound)) {
                // From when all have been served they stay 2 s longer, so that what the server
                // keeps afterwards is measured too. The 15 s end the test when that point is not
                // reached.
                if (!allServed && served == kConnections) allServed = Clock::now();
                if (allServed && Clock::now() - *allServed > kStay) break;
            }
            // The block's end joins the steps, after which the groups are read without a lock.
            over = true;
        }
        int hangUps = 0;
        std::vector<std::string> unexpected;
        for (const auto& group : groups) {
            hangUps += group->hangUps();
            unexpected.insert(unexpected.end(), group->unexpected().begin(), group->unexpected().end());
        }
        EXPECT_EQ(served, kConnections) << shape.name;
        EXPECT_THAT(unexpected, testing::IsEmpty()) << shape.name;
        EXPECT_EQ(hangUps, 0) << shape.name;
        EXPECT_LE(growth.bytes(), kMostGrown) << shape.name << ": grew by " << growth.megabytes() << " MB";
    }
}

TEST_P(ServerBudgetTest, APlayersSmallWritesAreTakenWhileOthersFillTheBudgetWithBodies) {
    constexpr int kBudgetMegabytes = 16;
    constexpr int kAddresses = 12;
    constexpr int kPerAddress = 24;
    constexpr int kWrites = 10;
    constexpr int kLeastTaken = 9;
    // The head is valid and names a body of the greatest size; only the bodies fall short of it.
    const std::string head =
        RequestHead("write?path=Backup/bert", ToAuthorization(Player("bert")), kMaxBodyBytes);
    // 288 halves of a body are over 35 MB, twice the budget. The second shape takes off the empty
    // line at the head's end, adds the field, and closes the head again; it claims whole bodies
    // without sending any.
    const std::pair<std::string, std::string> attacks[] = {
        {"half of each body", head + std::string(kMaxBodyBytes / 2, ' ')},
        {"a head that expects to continue, and no body",
         head.substr(0, head.size() - 2) + "Expect: 100-continue\r\n\r\n"},
    };
    // One body of a single byte and one of 4,098 bytes, both small beside what the others
    // announce.
    const std::string bodies[] = {"1", '"' + std::string(4 * 1024, 'p') + '"'};
    const ScratchDatabase scratch(GetParam());
    AllowOpenFiles(kOpenFiles);
    for (const auto& [attack, sent] : attacks) {
        const ServerProcess server(scratch, fmt::format("--buffers-mb {}", kBudgetMegabytes));
        std::vector<LoopbackClient> attackers;
        for (int i = 0; i < kAddresses * kPerAddress; ++i) {
            attackers.emplace_back(server.port, 2 + i / kPerAddress).Send(sent);
        }
        // Long enough for the server to take them all in, and well within a request's time.
        std::this_thread::sleep_for(300ms);

        platform::Http http;
        const auto anna = Connect(server, http, Player("anna"), 3s);
        for (const std::string& body : bodies) {
            std::vector<Status> statuses;
            for (int i = 0; i < kWrites; ++i)
                statuses.push_back(Await(anna->Write("Backup/anna", body)).status);
            // One of the ten writes may fail; the message lists all their statuses.
            EXPECT_GE(std::count(statuses.begin(), statuses.end(), Status::Ok), kLeastTaken)
                << attack << ", a body of " << body.size() << " bytes: " << testing::PrintToString(statuses);
        }
    }
}

TEST_P(ServerBudgetTest, BodiesOfTinyContainersCostNoMoreThanTextsAndTheMemoryGoesBackAfter) {
    constexpr int kBudgetMegabytes = 10;
    constexpr auto kLoad = 3s;
    constexpr std::int64_t kMoreThanTexts = 30 << 20;
    constexpr std::int64_t kLeftAfter = 20 << 20;
    constexpr auto kBack = 10s;
    constexpr auto kSettle = 2s;
    constexpr std::size_t kBodyBytes = kMaxBodyBytes - 1024;
    // All three are about the same size, so a difference in memory comes from how the body is
    // built and not from its length. The texts come first, as the others are measured against
    // them.
    const std::pair<std::string, std::string> bodies[] = {
        {"texts", '"' + std::string(kBodyBytes - 2, 'b') + '"'},
        {"tiny arrays", ArrayOf("[0]", kBodyBytes)},
        {"tiny objects", ArrayOf("{}", kBodyBytes)},
    };
    std::vector<BodyLoad> loads;
    for (int index = 0; index < std::ssize(bodies); ++index) {
        // Each load's players are its own.
        loads.push_back({.body = bodies[index].second, .player = [index](int player) {
                             return Player(fmt::format("player{}-{}", index, player));
                         }});
    }
    const ScratchDatabase scratch(GetParam());
    {
        // Goes into the store directly and before the server starts; the block closes this storage
        // again.
        Storage storage(BackendAt(scratch.location()));
        Lease rows = storage.WriteAll();
        for (const BodyLoad& load : loads) load.PutReadersBackups(*rows);
        rows.Commit();
    }
    const MeasuredServer server(scratch, fmt::format("--buffers-mb {}", kBudgetMegabytes));
    std::int64_t start = 0;

    std::int64_t texts = 0;
    for (int index = 0; index < std::ssize(loads); ++index) {
        // A new measure for each load, counted from what the server holds at its start, and
        // stopped only after the crowd has been joined.
        const PeakGrowth growth(server);
        BodyCrowd crowd(server.port, 2, loads[index], Clock::now() + kLoad);
        crowd.Join();
        const auto& shape = bodies[index].first;
        EXPECT_GT(crowd.answered(), 0) << shape;
        // Set before the check, so that the first load is compared with itself and sets the mark
        // for the two that follow.
        if (index == 0) texts = growth.bytes();
        EXPECT_LE(growth.bytes(), texts + kMoreThanTexts)
            << "texts " << (texts >> 20) << " MB, " << shape << ' ' << growth.megabytes() << " MB";
        // The texts have filled the storage's caches as a server's day does; what the tiny containers
        // leave is measured from there.
        if (!start) {
            // Lets the server give back what the load no longer needs before its memory becomes
            // the mark.
            std::this_thread::sleep_for(kSettle);
            start = server.Resident();
        }
    }
    // Waits up to 10 s, since memory may go back to the system some time after the load has ended.
    EXPECT_TRUE(WaitUntil([&] { return server.Resident() <= start + kLeftAfter; }, kBack, 100ms))
        << "still " << ((server.Resident() - start) >> 20) << " MB above what it held after the texts";
}

/// The pages that this process has had to be given since it began.
long PageFaults() {
    // Counts the faults that needed no disk, for all threads of the process together.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

TEST_P(ServerBudgetTest, BacksUpAndReadsBackLargeBodiesWithoutAPageFaultForEachPageOfThem) {
    if (!large_blocks::kPooled) GTEST_SKIP() << "the sanitizers' heap maps each large block apiece";
    constexpr int kPlayers = 32;
    constexpr int kRounds = 8;
    /// A 250 KB body and its answer are 123 pages together; the server and its clients here share the
    /// process, and a page each of their own now and then is no fault.
    constexpr long kMostFaultsPerRoundTrip = 100;
    const ScratchDatabase scratch(GetParam());
    // Each object here is built on the one before it, so the server goes first and the storage
    // last.
    Storage storage(BackendAt(scratch.location()));
    const Database database(storage, {});
    // Runs inside the test's process, so that `PageFaults` counts its memory. No share is set for
    // an address, as the 32 players would just reach the default one.
    const HttpServer server(database, "127.0.0.1", 0, {.perAddress = 0});
    const BackupRoundTrips backups(
        kPlayers, [](int i) { return Player(fmt::format("player{}", i)); },
        '"' + std::string(250'000, 'b') + '"');
    // The first round opens the accounts, the storage's connections and the heaps.
    ASSERT_EQ(backups.Play(server.port(), 1), kPlayers);

    const long before = PageFaults();
    ASSERT_EQ(backups.Play(server.port(), kRounds), kPlayers * kRounds);
    // Spread over 256 round trips and rounded down, so that the check fails from 25,856 faults on.
    // A fault for each page of the bodies would make 123 a round trip.
    const long perRoundTrip = (PageFaults() - before) / (kPlayers * kRounds);
    EXPECT_LE(perRoundTrip, kMostFaultsPerRoundTrip);
}

TEST(Server, FramesRequestsAsHttp11SaysAtItsEdges) {
    struct Shape {
        std::string name;
        std::string sent;
        std::vector<std::string> statuses;  ///< Of the answers in turn.
        bool hangsUp = false;               ///< After those answers.
        std::string holds;                  ///< Found in the last answer's head.
        bool headOnly = false;              ///< Its answer has no body.
    };
    // The plain request that the rows vary or repeat; a row with two of them expects two answers
    // on one connection.
    const std::string read = kReadStart + "Content-Length: 0\r\n\r\n";
    const std::string authorization = "Authorization: " + ToAuthorization(Player("anna")) + "\r\n";
    const auto write = [&](std::string_view version, std::string_view fields) {
        return fmt::format("POST /v1/write?path=Backup/anna HTTP/{}\r\n{}{}Content-Length: 1\r\n\r\n1",
                           version, authorization, fields);
    };
    const auto absolute = [](std::string_view target) {
        return fmt::format("POST {} HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\n\r\n", target);
    };
    // A row with "100" expects an interim answer before the final one, and HTTP/1.0 gets none even
    // when it asks. Rows that hang up are those after which the server cannot tell, or does not
    // try to tell, where a next request would begin.
    const Shape shapes[] = {
        {"HTTP/1.0 that expects to continue", write("1.0", "Expect: 100-continue\r\n"), {"200"}},
        {"HTTP/1.1 that expects to continue",
         write("1.1", "Host: a\r\nExpect: 100-continue\r\n"),
         {"100", "200"}},
        {"an empty line before a request", "\r\n" + read, {"200"}},
        {"two empty lines before a request", "\r\n\r\n" + read, {"200"}},
        {"an empty line between two requests", read + "\r\n" + read, {"200", "200"}},
        {"a folded length", kReadStart + "Content-Length:\r\n 5\r\n\r\n12345", {"400"}, true},
        {"another folded field", kReadStart + "X-Note: a\r\n b\r\nContent-Length: 0\r\n\r\n", {"400"}, true},
        {"HTTP/1.1 without a host", kReadLine + "Content-Length: 0\r\n\r\n", {"400"}, true},
        {"HTTP/1.1 with two hosts", kReadStart + "Host: b\r\nContent-Length: 0\r\n\r\n", {"400"}, true},
        {"HTTP/1.0 without a host",
         "POST /v1/read?path=Version HTTP/1.0\r\nContent-Length: 0\r\n\r\n",
         {"200"}},
        {"an absolute target with a port and a query",
         absolute("http://127.0.0.1:8480/v1/read?path=Version/Android"),
         {"200"}},
        {"an absolute target without a port", absolute("http://heartkeep.example/v1/time"), {"200"}},
        {"an absolute target in capitals", absolute("HTTP://heartkeep.example/v1/time"), {"200"}},
        {"an absolute target with a query and no path", absolute("http://a?path=Version"), {"404"}},
        {"an absolute target without a host", absolute("http:///v1/time"), {"400"}, true},
    };
    // Copied into a vector so that the rows for the other methods, which differ only in their
    // name, can be added.
    std::vector<Shape> all(std::begin(shapes), std::end(shapes));
    for (const char* method : {"GET", "HEAD", "PUT", "DELETE", "OPTIONS", "PATCH"}) {
        all.push_back({fmt::format("a {}", method),
                       fmt::format("{} /v1/read?path=Version HTTP/1.1\r\nHost: a\r\n\r\n", method),
                       {"405"},
                       true,
                       "\r\nAllow: POST\r\n",
                       method == std::string_view("HEAD")});
    }
    all.push_back({"an OPTIONS for the server as a whole",
                   "OPTIONS * HTTP/1.1\r\nHost: a\r\n\r\n",
                   {"405"},
                   true,
                   "\r\nAllow: POST\r\n"});
    const ScratchDatabase scratch(Store::Sqlite);
    const ServerProcess server(scratch);
    for (const Shape& shape : all) {
        LoopbackClient client(server.port, 2);
        // Sent in one go, so that a second request is already there while the first is being
        // answered.
        ASSERT_TRUE(client.Send(shape.sent));
        std::vector<std::string> heard;
        std::string answer;
        for (std::size_t i = 0; i < shape.statuses.size(); ++i) {
            answer = client.ReadAnswer(2s);
            // The status is three characters after the nine of "HTTP/1.1 ". A shorter answer is
            // kept as it is, so that a failure shows what came.
            heard.push_back(answer.size() > 12 ? answer.substr(9, 3) : StatusLineOf(answer));
        }
        EXPECT_EQ(heard, shape.statuses) << shape.name;
        EXPECT_THAT(answer, HasSubstr(shape.holds)) << shape.name;
        // A HEAD is answered without a body, so its answer has to end with the head's empty line
        // and give a length of 0.
        if (shape.headOnly) {
            EXPECT_THAT(answer, HasSubstr("\r\nContent-Length: 0\r\n")) << shape.name;
            EXPECT_THAT(answer, testing::EndsWith("\r\n\r\n")) << shape.name;
        }
        if (shape.hangsUp) {
            // Reads on to the hang-up, which also catches an answer too many.
            EXPECT_EQ(client.ReadToEnd(2s), "") << shape.name;
            EXPECT_TRUE(client.HungUp()) << shape.name;
        }
    }
}

TEST(Server, ServesOnIpv6AndWritesItsAddressInBrackets) {
    // Tries whether the machine has the IPv6 loopback address by binding a socket to it. Port 0
    // lets the system choose, so that a port in use cannot be mistaken for a missing address.
    const platform::FileDescriptor probe(socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_in6 loopback{.sin6_family = AF_INET6,
                                .sin6_port = 0,
                                .sin6_flowinfo = 0,
                                .sin6_addr = in6addr_loopback,
                                .sin6_scope_id = 0};
    if (bind(probe.get(), reinterpret_cast<const sockaddr*>(&loopback), sizeof loopback) != 0) {
        GTEST_SKIP() << "this machine has no ::1";
    }
    const ScratchDatabase scratch(Store::Sqlite);
    const ServerProcess server(scratch, "--host ::1");
    const std::string url = fmt::format("http://[::1]:{}", server.port);
    EXPECT_EQ(server.Url(), url);
    platform::Http http;
    // Uses the address as written above, so that the game's client has to understand the brackets
    // too.
    const auto anna = platform::MakeRemoteCloud(
        url, http, [] { return Player("anna"); }, 30s);
    EXPECT_TRUE(Await(anna->Read("Version/Android")).Succeeded());
}

}  // namespace
}  // namespace hk::cloud
