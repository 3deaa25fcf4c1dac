#include <csignal>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include "cloud/fixtures.h"
#include "cloud/instant.h"
#include "cloud/server/http_server.h"
#include "platform/daytime.h"
#include "platform/file_descriptor.h"
#include "platform/http.h"

namespace hk::cloud {
namespace {

using namespace std::chrono_literals;
using platform::CloudClient;
using platform::CloudTask;
using testing::HasSubstr;

const std::string kResults = "Tournament/normal/playerDatas/";

std::string ServerCommand(const ScratchDatabase& database, const std::string& arguments) {
    return fmt::format("'{}' --database '{}' {}", BesideTests("heartkeep-server"), database.location(),
                       arguments);
}

/// The real program, on free ports. It is killed without warning when this goes.
class ServerProcess {
public:
    explicit ServerProcess(const ScratchDatabase& database, const std::string& options = "")
        : output_(popen(
              ("echo $$; exec " + ServerCommand(database, "--port 0 --daytime-port 0 " + options)).c_str(),
              "r")) {
        if (std::fscanf(output_, "%d serving http://127.0.0.1:%d daytime %d", &pid_, &port, &daytimePort) !=
            3) {
            throw std::runtime_error("the server did not start");
        }
    }

    ~ServerProcess() {
        Signal(SIGKILL);
        pclose(output_);
    }

    void Signal(int signal) const { kill(pid_, signal); }
    std::string Url() const { return fmt::format("http://127.0.0.1:{}", port); }

    int port = 0;
    int daytimePort = 0;

private:
    std::FILE* output_;
    pid_t pid_ = 0;
};

/// A client over loopback that sends whatever bytes it is given, as the game's client never would.
class RawClient {
public:
    explicit RawClient(int port) {
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(socket_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot connect");
        }
    }

    /// False once the server takes no more.
    bool Send(std::string_view bytes) {
        return send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(bytes.size());
    }

    /// What the server sent until it hung up, or until `patience` ran out.
    std::string ReadToEnd(std::chrono::milliseconds patience = 5s) {
        std::string heard;
        for (const auto until = std::chrono::steady_clock::now() + patience;
             !closed_ && std::chrono::steady_clock::now() < until;) {
            heard += Heard();
            std::this_thread::sleep_for(10ms);
        }
        return heard;
    }

    /// Whether the server hung up, without waiting for it.
    bool HungUp() {
        Heard();
        return closed_;
    }

private:
    /// What has arrived so far.
    std::string Heard() {
        char bytes[4096];
        std::string heard;
        for (;;) {
            const ssize_t read = recv(socket_.get(), bytes, sizeof bytes, MSG_DONTWAIT);
            if (read > 0) {
                heard.append(bytes, read);
                continue;
            }
            closed_ = closed_ || read == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            return heard;
        }
    }

    platform::FileDescriptor socket_{socket(AF_INET, SOCK_STREAM, 0)};
    bool closed_ = false;
};

class ServerTest : public testing::TestWithParam<Store> {
protected:
    std::unique_ptr<CloudClient> Connect(const ServerProcess& to, const Credentials& credentials,
                                         std::chrono::milliseconds timeout = 30s) {
        return platform::MakeRemoteCloud(
            to.Url(), http, [credentials] { return credentials; }, timeout);
    }

    std::string Operate(const std::string& arguments) { return Shell(ServerCommand(scratch, arguments)); }

    ScratchDatabase scratch{GetParam()};
    ServerProcess server{scratch};
    platform::Http http;
};
ON_BOTH_STORES(ServerTest);

TEST_P(ServerTest, PlayersOnTwoServersShareASeasonThatTheOperatorSetUp) {
    const ServerProcess second(scratch, "--test-mode");
    const auto anna = Connect(server, Player("anna"));
    const auto bert = Connect(second, Player("bert"));
    EXPECT_FALSE(Await(anna->Read("Tournament/activate")).Exists());
    EXPECT_EQ(Await(Connect(server, {"device", ""})->SignIn()).status, Status::Unproven);
    EXPECT_EQ(Await(Connect(second, {"device", ""})->SignIn()).status, Status::Ok);

    Operate("switch off");
    Operate("seed");
    EXPECT_EQ(Await(anna->Read("Tournament/activate")).text, "false") << "seeding overwrites nothing";
    Operate("version 1.4.2");
    Operate("appoint anna");
    Operate("season normal --start 2020-01-01T00:00:00Z --stage 14");
    EXPECT_THROW(Operate("version 1.x"), std::runtime_error);
    EXPECT_THROW(Operate("season legend --heroes 2 2"), std::runtime_error);
    EXPECT_THAT(Operate("status"), HasSubstr("administrators: anna"));
    EXPECT_EQ(Await(Connect(second, {})->Read("Version/Android/")).text, R"("1.4.2")");

    ASSERT_TRUE(Await(anna->Write(kResults + "anna", ResultJson(5))).Succeeded());
    ASSERT_TRUE(Await(bert->Write(kResults + "bert", ResultJson(999))).Succeeded());
    EXPECT_THAT(Await(anna->Rank(kResults, "wave", 1)).text, testing::StartsWith(R"({"bert":)"));
    ASSERT_TRUE(Await(anna->Write("PlayerBanned/bert", "true")).Succeeded());

    const auto now = CloudClient::TimeIn(Await(anna->Time()));
    ASSERT_TRUE(now);
    const auto inUtc = [&](TimeSpan later) { return DateTime::FromUtc(now->ToUtc() + later).ToIso(); };
    const std::string setup = fmt::format(R"({{"start":"{}","end":"{}","stage":12}})",
                                          inUtc(TimeSpan::FromMinutes(10)), inUtc(TimeSpan::FromDays(5)));
    const CloudTask annas = anna->RollOver("Tournament/normal", setup);
    const CloudTask berts = bert->RollOver("Tournament/normal", setup);
    EXPECT_THAT((std::array{Await(annas).status, Await(berts).status}),
                testing::UnorderedElementsAre(Status::Ok, Status::Conflict));
    EXPECT_EQ(Await(bert->Read("Tournament/normal/playerTops")).text, R"({"anna":1})");
}

TEST_P(ServerTest, BadRequestsGetA4xxAndChangeNothing) {
    const auto anna = Connect(server, Player("anna"));
    ASSERT_TRUE(Await(anna->Write("Backup/anna", R"({"kept":1})")).Succeeded());
    ASSERT_TRUE(Await(anna->Write(kResults + "anna", ResultJson(5))).Succeeded());
    const std::string before = Dump(scratch);

    const auto text = [](std::size_t length) { return '"' + std::string(length, 'x') + '"'; };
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
    std::signal(SIGPIPE, SIG_IGN);
    raw.set_default_headers({{"Authorization", ToAuthorization(Player("anna"))}});
    const char* write = "/v1/write?path=Backup/anna";
    const auto refused = [](const httplib::Result& result) { return !result || result->status == 400; };
    const auto oneChunk = [](std::size_t, httplib::DataSink& sink) {
        sink.write("1", 1);
        sink.done();
        return true;
    };
    EXPECT_TRUE(refused(raw.Post(write, oneChunk, kJsonType)));
    raw.set_compress(true);
    EXPECT_TRUE(refused(raw.Post(write, "1", kJsonType)));
    const auto get = raw.Get(write);
    EXPECT_TRUE(get && get->status == 400);

    EXPECT_EQ(Dump(scratch), before);
}

TEST_P(ServerTest, AMessageWhoseLengthIsInDoubtGetsA400AndEndsItsConnection) {
    const std::string before = Dump(scratch);
    const std::string smuggled = fmt::format(
        "POST /v1/write?path=Backup/anna HTTP/1.1\r\nAuthorization: {}\r\nContent-Length: 1\r\n\r\n1",
        ToAuthorization(Player("anna")));
    const std::string head = "POST /v1/read?path=Version HTTP/1.1\r\nHost: a\r\n";
    const std::string lengths[] = {
        fmt::format("Content-Length: 0\r\nContent-Length: {}", smuggled.size()),
        fmt::format("Content-Length: {0}\r\nContent-Length: {0}", smuggled.size()),
        "Content-Length: abc",
        "Content-Length: -1",
        "Content-Length: 1 2",
        fmt::format("Content-Length: {}\r\nTransfer-Encoding: chunked", smuggled.size()),
    };
    for (const std::string& length : lengths) {
        RawClient client(server.port);
        ASSERT_TRUE(client.Send(head + length + "\r\n\r\n" + smuggled));
        const std::string heard = client.ReadToEnd();
        EXPECT_THAT(heard, testing::StartsWith("HTTP/1.1 400 ")) << length;
        EXPECT_EQ(heard.find("HTTP/", 1), std::string::npos) << "answered twice: " << length;
        EXPECT_TRUE(client.HungUp()) << length;
    }
    EXPECT_EQ(Dump(scratch), before);
}

TEST_P(ServerTest, AKilledServerLosesNoAcknowledgedWriteAndLeavesNoTaskWaiting) {
    constexpr int kWrites = 100;
    const auto anna = Connect(server, Player("anna"));
    const auto pathOf = [](int i) { return fmt::format("Backup/anna/{}", i); };
    std::vector<CloudTask> writes;
    for (int i = 0; i < kWrites; ++i) writes.push_back(anna->Write(pathOf(i), "true"));
    ASSERT_TRUE(Await(writes[kWrites / 10]).Succeeded());
    server.Signal(SIGKILL);

    const ServerProcess restarted(scratch);
    const auto again = Connect(restarted, Player("anna"));
    for (int i = 0; i < kWrites; ++i) {
        const Status status = Await(writes[i]).status;
        EXPECT_THAT(status, testing::AnyOf(Status::Ok, Status::Unavailable));
        if (status == Status::Ok) {
            EXPECT_TRUE(Await(again->Read(pathOf(i))).Exists()) << i;
        }
    }
    EXPECT_EQ(Await(anna->Read("Backup/anna")).status, Status::Unavailable);
    EXPECT_TRUE(Await(again->Write("Backup/anna", "1")).Succeeded()) << "no lock is left behind";
}

TEST(Server, TellsTheTimeOfDayAndWhenFrozenLetsRequestsTimeOut) {
    const ScratchDatabase scratch(Store::Sqlite);
    const ServerProcess server(scratch);
    EXPECT_EQ(FormatDaytime(*ParseInstant("2024-11-05T20:07:42+07:00")), "\n60619 24-11-05 13:07:42 UTC\n");
    EXPECT_THAT(platform::QueryDaytime("127.0.0.1", server.daytimePort, 30s),
                testing::Optional(testing::MatchesRegex("\n[0-9]{5} [-0-9]{8} [:0-9]{8} UTC\n")));

    server.Signal(SIGSTOP);
    platform::Http http;
    const auto cloud = platform::MakeRemoteCloud(
        server.Url(), http, [] { return Player("anna"); }, 200ms);
    EXPECT_EQ(Await(cloud->Write("Backup/anna", "1")).status, Status::Unavailable);
}

TEST(Server, StartsByTakingOthersAccessAwayFromAnOldDatabase) {
    const ScratchDatabase scratch(Store::Sqlite);
    close(open(scratch.location().c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600));
    ASSERT_EQ(chmod(scratch.location().c_str(), 0644), 0);
    const ServerProcess server(scratch);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        struct stat status {};
        ASSERT_EQ(stat((scratch.location() + suffix).c_str(), &status), 0) << suffix;
        EXPECT_EQ(fmt::format("{:o}", status.st_mode & 0777), "600") << suffix;
    }
}

TEST(Server, ReadsTheQueryAsAFormIsEncoded) {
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

    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < kSlowClients; ++i) {
        slow.push_back(std::make_unique<RawClient>(server.port));
        ASSERT_TRUE(slow.back()->Send("POST /v1/read?path=Version HTTP/1.1\r\nX"));
    }
    std::vector<std::jthread> floods;
    std::atomic<int> floodsCut = 0;
    for (int i = 0; i < kFloods; ++i) {
        floods.emplace_back([&] {
            RawClient client(server.port);
            const std::string line = "X-Filler: " + std::string(1000, 'x') + "\r\n";
            std::size_t sent = client.Send("POST /v1/read HTTP/1.1\r\n") ? 0 : kFloodBytes;
            while (sent < kFloodBytes && client.Send(line) && !client.HungUp()) sent += line.size();
            if (sent < kFloodBytes) ++floodsCut;
        });
    }

    platform::Http http;
    const auto cloud = platform::MakeRemoteCloud(
        server.Url(), http, [] { return Player("anna"); }, 3s);
    EXPECT_TRUE(Await(cloud->Write("Backup/anna", "1")).Succeeded());
    floods.clear();
    EXPECT_EQ(floodsCut, kFloods) << "headers are read only so far";

    // A byte now and then does not keep a request open for ever.
    const auto until = std::chrono::steady_clock::now() + 15s;
    std::size_t open = slow.size();
    while (open > 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(500ms);
        open = std::count_if(slow.begin(), slow.end(),
                             [](const auto& client) { return !client->HungUp() && client->Send("X"); });
    }
    EXPECT_EQ(open, 0u);
}

}  // namespace
}  // namespace hk::cloud
