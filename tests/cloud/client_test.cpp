/*
 * Runs the cloud clients and the HTTP client against real counterparts: a scratch SQLite database,
 * a whole Services object, and a small web server on the loopback address. The embedded client is
 * asked for its answer straight after the call, whereas HTTP tasks are polled until they are done
 * and transactions go through Await. The server runs on a thread of its own, so the fixture starts
 * and ends client, handlers and server in a fixed order. Statuses matter as much as content here,
 * since a failure must never be mistaken for data that is absent.
 */
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "cloud/fixtures.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/services.h"

namespace hk::platform {
namespace {

using namespace std::chrono_literals;
using cloud::Await;
using cloud::Status;

cloud::Credentials Anna() {
    return cloud::Player("anna");
}

class EmbeddedCloudTest : public testing::Test {
protected:
    // Builds a new client over the same file and clock on each call, so what a later client reads
    // has to come from the database and not from memory.
    std::unique_ptr<CloudClient> Open() { return MakeEmbeddedCloud(scratch.location(), clock, Anna); }

    cloud::ScratchDatabase scratch{cloud::Store::Sqlite};
    Clock clock{DateTime::ParseIso("2027-03-01T12:00:00Z")};
};

TEST_F(EmbeddedCloudTest, IsSeededOnceKeepsItsDataAndAnswersAtOnce) {
    // The season opens a minute before the clock's 12:00 and ends seven days after it.
    const std::string season = Open()->Read("Tournament/legend/setup").answer().text;
    EXPECT_EQ(season, R"({"end":"2027-03-08T12:00:00+00:00","heroesUsed":[0,1],"stage":12,)"
                      R"("start":"2027-03-01T11:59:00+00:00"})");
    Open()->Write("Backup/anna", "7");

    // Thirty days lead well past the end on 8 March. The setup read below must still equal the
    // first one, which shows that opening an existing database does not seed it again.
    clock.Advance(TimeSpan::FromDays(30));
    const auto cloud = Open();
    EXPECT_EQ(CloudClient::TimeIn(cloud->Time().answer()), clock.Now());
    EXPECT_EQ(cloud->Read("Tournament/legend/setup").answer().text, season);
    EXPECT_EQ(cloud->Read("Tournament/activate").answer().text, "true");
    EXPECT_EQ(cloud->Read("Backup/anna").answer().text, "7");

    // Ranking an empty collection is a success without a value, so both conditions are checked.
    const cloud::Answer absent = cloud->Rank("Tournament/legend/playerDatas", "wave", 50).answer();
    EXPECT_TRUE(absent.Succeeded() && !absent.Exists());
    // The folder is missing, yet making the client does not throw; the failure arrives as the
    // status of the read.
    EXPECT_EQ(MakeEmbeddedCloud("/no/such/folder/cloud.db", clock, Anna)->Read("Backup/anna").answer().status,
              Status::Unavailable);
}

TEST_F(EmbeddedCloudTest, ATransactionStartsOverWhenAnotherWriteCameBetween) {
    const auto cloud = Open();
    std::vector<std::string> seen;
    const cloud::Answer answer = Await(cloud->Transact("Backup/anna/count", [&](const std::string& current) {
        // Writing from inside the callback makes its own input stale. The first run gets "null"
        // and returns "1", which is dropped because "4" has been stored meanwhile; the second run
        // gets "4" and its "5" is kept. Without the check for an empty list, every run would write
        // again.
        if (seen.empty()) cloud->Write("Backup/anna/count", "4");
        seen.push_back(current);
        return current == "4" ? "5" : "1";
    }));
    EXPECT_THAT(seen, testing::ElementsAre("null", "4"));
    EXPECT_EQ(answer.text, "5");

    // Returning nullopt abandons the transaction: it counts as not succeeded, and the stored count
    // of 5 stays.
    EXPECT_FALSE(
        Await(cloud->Transact("Backup/anna", [](const std::string&) { return std::nullopt; })).Succeeded());
    EXPECT_EQ(cloud->Read("Backup/anna").answer().text, R"({"count":5})");
}

TEST(ServicesCloud, SpeaksForWhoeverIsSignedIn) {
    const TempFolder folder;
    Services services({.dataDir = folder.path(), .headless = true});
    const auto backUpAs = [&](const std::string& id) {
        return services.cloud().Write("Backup/" + id, "1").answer().status;
    };
    EXPECT_TRUE(services.cloud().Read("Version/Android/").answer().Succeeded());
    EXPECT_EQ(backUpAs(services.device().id), Status::Unproven);

    // The user is read on the next line without waiting, so authentication has to be finished when
    // this call returns.
    services.account().Authenticate([](bool) {});
    EXPECT_EQ(backUpAs(services.account().user().id), Status::Ok);
    // The caller is proven by now but is someone other than the owner of the path, hence Denied
    // where it was Unproven before.
    EXPECT_EQ(backUpAs(services.device().id), Status::Denied);

    // The switch takes effect on the next request of the same Services object.
    services.settings().testService = true;
    EXPECT_EQ(backUpAs(services.device().id), Status::Ok);
}

/// A small web site on a free port.
class HttpTest : public testing::Test {
protected:
    using Request = httplib::Request;
    using Response = httplib::Response;

    HttpTest() {
        site.Get("/page", [](const Request&, Response& out) {
            out.set_content(std::string(1000, 'x'), "text/plain");
        });
        site.Get("/redirect",
                 [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
        site.Post("/form", [](const Request& in, Response& out) {
            out.set_content(in.get_param_value("a b"), "text/plain");
        });
        site.Post("/hotspot/.*",
                  [](const Request&, Response& out) { out.set_content("<html>", "text/html"); });
        site.Get("/stalls", [this](const Request&, Response& out) {
            // Announces four bytes, sends one and then blocks, which holds the transfer at a
            // quarter until the destructor releases it.
            out.set_content_provider(4, "text/plain",
                                     [this](std::size_t, std::size_t, httplib::DataSink& sink) {
                                         sink.write("x", 1);
                                         released.wait();
                                         return false;
                                     });
        });
        // The port is bound before the thread starts, so the URL is known and the constructor can
        // wait for the server to run.
        url = "http://127.0.0.1:" + std::to_string(site.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { site.listen_after_bind(); });
        while (!site.is_running()) std::this_thread::yield();
    }

    // The client goes first, which ends its transfers. The stalled handler must then be released,
    // as the server's thread could not finish while a handler still waits, and joining it would
    // hang.
    ~HttpTest() override {
        http.reset();
        release.set_value();
        site.stop();
    }

    HttpResponse Fetch(HttpRequest request) {
        const auto task = http->Send(std::move(request));
        while (!task->Done()) std::this_thread::sleep_for(1ms);
        return task->response();
    }

    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    httplib::Server site;
    // Declared after the server, so it is joined before the server is destroyed.
    std::jthread thread;
    std::string url;
    // Optional so that a test can destroy the client while a task of it is still held.
    std::optional<Http> http{std::in_place};
};

TEST_F(HttpTest, FetchesAndPostsWithinItsBoundsAndOnlyOnTheWeb) {
    EXPECT_EQ(Fetch({.url = url + "/redirect?to=/page", .maxBytes = 1000}).body.size(), 1000u);
    EXPECT_EQ(Fetch({url + "/form", HttpRequest::Method::Post, EncodeFields({{"a b", "1&2=é"}})}).body,
              "1&2=é");
    EXPECT_EQ(Fetch({url + "/missing"}).status, 404);

    const HttpRequest failing[] = {{.url = url + "/page", .maxBytes = 999},
                                   {.url = url + "/stalls", .timeout = 100ms},
                                   {"file:///etc/passwd"},
                                   {url + "/redirect?to=file:///etc/passwd"},
                                   {url.substr(url.find('1')) + "/page"}};
    for (const HttpRequest& request : failing) {
        const HttpResponse response = Fetch(request);
        EXPECT_TRUE(!response.Succeeded() && response.body.empty() && !response.error.empty()) << request.url;
    }
}

TEST_F(HttpTest, ReportsProgressAndFailsWhatIsUnderWayWhenItGoes) {
    const auto task = http->Send({url + "/stalls"});
    while (task->progress() == 0.0f && !task->Done()) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(task->progress(), 0.25f);
    EXPECT_TRUE(http->Busy());

    // The task outlives its client, and must be finished as failed by the time reset returns.
    http.reset();
    ASSERT_TRUE(task->Done());
    EXPECT_FALSE(task->response().Succeeded());
}

TEST_F(HttpTest, AnswersThatAreNotTheCloudsAreFailuresAndNotAbsence) {
    // One prefix answers posts with an HTML page and the other has no route. Taking either for an
    // empty answer would tell a player that no backup exists.
    for (const char* elsewhere : {"/hotspot", "/missing"}) {
        EXPECT_EQ(Await(MakeRemoteCloud(url + elsewhere, *http, Anna)->Read("Backup/anna")).status,
                  Status::Unavailable);
    }
}

}  // namespace
}  // namespace hk::platform
