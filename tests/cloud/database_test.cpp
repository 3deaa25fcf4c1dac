/*
 * Sends requests as various players to a cloud database and checks statuses, answers and what is
 * left in storage. Most tests run on both stores through one fixture, whose clock is a plain
 * variable that tests move to reach the end of a season. Rows that no request may write are put in
 * through a storage lease, and a dump taken before a refused request is compared with one taken
 * after it. The later tests leave the fixture to look at the modes of SQLite files, at a database
 * file taken away during use, and at a Postgres server that stops and returns.
 */
#include "cloud/database.h"

#include <future>
#include <latch>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cloud/accounts.h"
#include "cloud/fixtures.h"
#include "cloud/layout.h"
#include "cloud/loopback_client.h"
#include "cloud/seasons.h"
#include "cloud/server/operator.h"
#include "cloud/tree.h"

namespace hk::cloud {
namespace {

using namespace std::chrono_literals;
using enum Operation;
using std::chrono::days;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const std::string kResults = "Tournament/normal/playerDatas/";
const std::string kPlaces = "Tournament/normal/playerTops/";
const Instant kSeeded = *ParseInstant("2027-03-01T12:00:00Z");
// One minute past the moment at which a rollover of the normal tournament is still refused as too
// early, five days and 30 minutes after seeding.
const Instant kDue = kSeeded + days(5) + 31min;
/// When the season that seeding opens began.
const Instant kFirstStart = kSeeded - 1min;

// The body of a claim: a token chosen by the device, and the start of the season whose place is
// claimed. Doubled braces are how fmt writes a literal one.
std::string Ticket(const std::string& token, Instant season) {
    return fmt::format(R"({{"token":"{}","season":"{}"}})", token, FormatInstant(season));
}

// The last argument is spliced in as raw JSON members after a comma, so it needs at least one
// member; an empty string would give malformed JSON.
std::string SetupJson(Instant start, Instant end, const std::string& rest = R"("stage":15)") {
    return fmt::format(R"({{"start":"{}","end":"{}",{}}})", FormatInstant(start), FormatInstant(end), rest);
}

// Parses with ordered_json because a ranking is told by the order of its members; the plain json
// type would sort the keys and lose it.
std::vector<std::string> KeysOf(const Answer& answer) {
    std::vector<std::string> keys;
    const auto object = nlohmann::ordered_json::parse(answer.text);
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

class DatabaseTest : public testing::TestWithParam<Store> {
protected:
    // The sign-in has to come before the appointment, which throws for an account that the storage
    // does not know.
    DatabaseTest() {
        Seed(storage, now);
        Do("admin", {SignIn});
        AppointAdministrator(storage, "admin");
    }

    Answer Try(const std::string& player, const Request& request) {
        return database.Handle(Player(player), request);
    }

    // Like Try, but a status other than Ok is a test failure. The test goes on after it and still
    // gets the answer.
    Answer Do(const std::string& player, const Request& request) {
        const Answer answer = Try(player, request);
        EXPECT_EQ(answer.status, Status::Ok) << request.path << ": " << answer.text;
        return answer;
    }

    // Goes straight to the storage, because requests may not write places, not even an
    // administrator's.
    void GivePlace(const std::string& player, int place) {
        Lease rows = storage.WriteAll();
        rows->Put(kAllTournaments[0].Places(), player, std::to_string(place));
        rows.Commit();
    }

    // Reads the clock when called, so a test sets the time first. The season starts in ten minutes
    // and ends five days from now, a length of 4 days, 23 hours and 50 minutes.
    Request NextSeason() const {
        return {Operation::RollOver, "Tournament/normal", SetupJson(now + 10min, now + days(5))};
    }

    /// Sends one request at the same moment through several servers, and counts the successes.
    int Race(const std::string& player, const Request& request) {
        constexpr int kRunners = 8;
        std::latch ready(kRunners);
        std::vector<std::future<Status>> runners;
        for (int i = 0; i < kRunners; ++i) {
            // The async policy is required: a deferred runner would start only at its get(), and
            // the first would then wait forever at the latch for the other seven.
            runners.push_back(std::async(std::launch::async, [&] {
                // A storage per runner makes each one a separate server on the same database. They
                // are all open before the latch lets go, so the time that opening takes does not
                // spread the requests out.
                Storage own(BackendAt(scratch.location()));
                ready.arrive_and_wait();
                return Database(own, {.clock = [this] { return now; }})
                    .Handle(Player(player), request)
                    .status;
            }));
        }
        int successes = 0;
        for (auto& runner : runners) {
            const Status status = runner.get();
            // Losing the race must show as Conflict. An error from a busy store would fail here
            // rather than pass as one success fewer.
            EXPECT_THAT(status, testing::AnyOf(Status::Ok, Status::Conflict));
            successes += status == Status::Ok;
        }
        return successes;
    }

    // The order of these members matters: the storage opens what the scratch database provides,
    // and the database works on the storage. The clock reads the variable at each call, so
    // assigning to it moves the time for the next request.
    ScratchDatabase scratch{GetParam()};
    Storage storage{BackendAt(scratch.location())};
    Instant now = kSeeded;
    Database database{storage, {.clock = [this] { return now; }}};
};
ON_BOTH_STORES(DatabaseTest);

TEST_P(DatabaseTest, EachPathIsOpenToWhomTheRulesSay) {
    // Who may: a visitor, a stranger, the owner, an administrator.
    struct Case {
        // The three views list the letters of the callers who are let through, in the order in
        // which the callers are tried. "soa" therefore matches and "aos" would not.
        std::string path, json;
        std::string_view read, write, remove;
    };
    const std::string setup = SetupJson(now, now + days(1));
    const Case cases[] = {
        {"Version/Android/", R"("9.9")", "vsoa", "", ""},
        {"Version", R"({"Android":"9.9"})", "vsoa", "", ""},
        {"Backup/owner", R"({"keysInt":{"Gem":1}})", "o", "o", "o"},
        {"Backup/owner/LastBackup", R"("today")", "o", "o", "o"},
        {"Backup/", R"({"owner":1})", "", "", ""},
        {"Profile/owner", R"({"gems":1})", "soa", "o", "a"},
        {"Profile/owner/gems", "2", "soa", "o", "o"},
        {"Profile", R"({"owner":{"gems":1}})", "", "", ""},
        {"PlayerBanned/owner", "true", "soa", "a", "a"},
        {"PlayerBanned/", R"({"owner":true})", "soa", "", ""},
        {"Tournament/activate", "false", "soa", "", ""},
        {"Tournament/legend/setup", setup, "soa", "", ""},
        {"Tournament/legend/setup/stage", "13", "soa", "", ""},
        {kResults + "owner", ResultJson(3), "soa", "o", "a"},
        {kResults, R"({"owner":{"wave":1}})", "", "", ""},
        {kPlaces + "owner", "1", "soa", "", "o"},
        {kPlaces, R"({"owner":1})", "soa", "", ""},
        {"Tournament/normal/claims/owner", "[]", "o", "", ""},
        {"Tournament/normal/claims", "[]", "", "", ""},
        {"Tournament/other/playerDatas/owner", ResultJson(3), "", "", ""},
        {"Tournament/normal", "1", "", "", ""},
        {"Tournament", "1", "", "", ""},
        {"accounts/owner", "1", "", "", ""},
        {"administrators/owner", "true", "", "", ""},
        {"", "1", "", "", ""},
    };
    const std::pair<char, Credentials> callers[] = {
        {'v', {}}, {'s', Player("stranger")}, {'o', Player("owner")}, {'a', Player("admin")}};

    const auto whoMay = [&](const Request& request) {
        std::string allowed;
        for (const auto& [letter, credentials] : callers) {
            // Repeated for every caller, since a successful claim by the owner uses the place up
            // and the next caller would meet a different state.
            GivePlace("owner", 2);
            const Status status = database.Handle(credentials, request).status;
            // Other statuses would mean that the request failed for its content, and the letters
            // would then say nothing about rights.
            EXPECT_THAT(status, testing::AnyOf(Status::Ok, Status::Denied, Status::Unproven));
            if (status == Status::Ok) allowed += letter;
        }
        return allowed;
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        EXPECT_EQ(whoMay({Read, test.path}), test.read);
        EXPECT_EQ(whoMay({Write, test.path, test.json}), test.write);
        EXPECT_EQ(whoMay({Remove, test.path}), test.remove);
        EXPECT_EQ(whoMay({Write, test.path, "{}"}), test.remove) << "writing nothing is removing";
    }
    // A ranking shows many players' records at once. It is open to signed-in callers for results
    // and profiles, and to nobody for backups.
    EXPECT_EQ(whoMay({Rank, kResults, "", "wave", 50}), "soa");
    EXPECT_EQ(whoMay({Rank, "Profile/", "", "gems", 50}), "soa");
    EXPECT_EQ(whoMay({Rank, "Backup/", "", "gems", 50}), "");

    Do("admin", {Write, "PlayerBanned/owner", "true"});
    EXPECT_EQ(whoMay({Write, kResults + "owner", ResultJson(9)}), "");
    // Writing "false" lifts the ban, so the value counts and not merely the presence of the
    // record.
    Do("admin", {Write, "PlayerBanned/owner", "false"});
    EXPECT_EQ(whoMay({Write, kResults + "owner", ResultJson(9)}), "o");
}

TEST_P(DatabaseTest, EmptyingARecordIsRemovingItAndABannedOwnerMayNotPublishOrClaim) {
    struct Case {
        std::string player;
        Request request;
        bool banned;
        Status status;
        bool remains;  ///< Whether the request's record is still there afterwards.
    };
    // The revision matches the id that the record holds, so a refused swap is refused for lack of
    // rights and not because its revision is stale.
    const std::string lastMember = RevisionOf(R"("owner")");
    const Case cases[] = {
        // The last member of a record that only administrators may remove.
        {"owner", {Remove, "Profile/owner/id"}, false, Status::Denied, true},
        {"owner", {Write, "Profile/owner/id", "{}"}, false, Status::Denied, true},
        {"owner", {Swap, "Profile/owner/id", "null", "", 0, lastMember}, false, Status::Denied, true},
        {"owner", {Remove, kResults + "owner/id"}, false, Status::Denied, true},
        {"admin", {Remove, "Profile/owner/id"}, false, Status::Denied, true},
        {"admin", {Remove, "Profile/owner"}, false, Status::Ok, false},
        // Where the owner may remove the record, the last member goes with it.
        {"owner", {Remove, "Backup/owner/LastBackup"}, false, Status::Ok, false},
        // A banned owner keeps the backup, and nothing else.
        {"owner", {Write, "Profile/owner/gems", "3"}, false, Status::Ok, true},
        {"owner", {Write, "Profile/owner", R"({"gems":3})"}, true, Status::Denied, true},
        {"owner", {Write, "Profile/owner/gems", "3"}, true, Status::Denied, true},
        {"owner", {Remove, kPlaces + "owner"}, true, Status::Denied, true},
        {"owner", {Write, "Backup/owner/LastBackup", R"("dusk")"}, true, Status::Ok, true},
        {"admin", {Remove, "Profile/owner"}, true, Status::Ok, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}{}", test.player, NameOf(test.request.operation), test.request.path,
                                 test.banned ? ", banned" : ""));
        // The ban of the case before has to be lifted first, as a banned owner could not write the
        // profile again. The ban of this case follows once the records are in place.
        Do("admin", {Write, "PlayerBanned/owner", "false"});
        Do("owner", {Write, "Profile/owner", R"({"id":"owner"})"});
        Do("owner", {Write, kResults + "owner", R"({"id":"owner"})"});
        Do("owner", {Write, "Backup/owner", R"({"LastBackup":"noon"})"});
        GivePlace("owner", 2);
        Do("admin", {Write, "PlayerBanned/owner", test.banned ? "true" : "false"});
        // Taken after the preparations, so that it differs from the later dump only by what the
        // tested request did.
        const std::string before = Dump(scratch);

        EXPECT_EQ(Try(test.player, test.request).status, test.status);
        // Reduces the path to its record: for "Backup/owner/LastBackup" the whole of
        // "Backup/owner" is looked up, since losing its last member must take the record away too.
        const Location location = Locate(test.request.path);
        EXPECT_EQ(Do("owner", {Read, location.collection + '/' + location.key}).Exists(), test.remains);
        if (test.status != Status::Ok) {
            EXPECT_EQ(Dump(scratch), before) << "a refusal has changed nothing";
        }
    }
}

TEST_P(DatabaseTest, AnIdentityHasToBeProven) {
    Do("anna", {Write, "Backup/anna", "1"});
    // A second database on the same storage, which differs by its test mode.
    const Database testServer(storage, {.testMode = true});
    const Request read{Read, "Backup/anna"};

    // Anna's first request has tied her id to her secret, so another player's secret does not open
    // it.
    EXPECT_EQ(database.Handle({"anna", Player("thief").secret}, read).status, Status::Unproven);
    // Test mode does not help here either, because this id already has a secret. An id without one
    // may sign in with none, as the next line shows.
    EXPECT_EQ(testServer.Handle({"anna", ""}, read).status, Status::Unproven);
    EXPECT_EQ(testServer.Handle({"device", ""}, {SignIn}).status, Status::Ok);
    // Without test mode the missing secret is refused. So are a secret that is too short, an id
    // with a slash, which separates the parts of a path, and an empty id.
    for (const Credentials& refused :
         {Credentials{"device", ""}, {"bert", "short"}, Player("a/b"), Player("")}) {
        EXPECT_EQ(database.Handle(refused, {SignIn}).status, Status::Unproven) << refused.id;
    }
    // The secret must not be found in the stored data as it was sent.
    EXPECT_THAT(Dump(scratch), Not(HasSubstr(Player("anna").secret)));

    EXPECT_THROW(AppointAdministrator(storage, "nobody-yet"), Refusal);
    EXPECT_EQ(Do("admin", {SignIn}).text, R"({"administrator":true})");
    // Dismissal works on the storage, and the already open database has to heed it at the next
    // request.
    DismissAdministrator(storage, "admin");
    EXPECT_EQ(Try("admin", {Write, "PlayerBanned/anna", "true"}).status, Status::Denied);
}

TEST_P(DatabaseTest, TheTreeKeepsNothingEmptyAndReachesIntoRecords) {
    const auto backup = [&] { return Do("anna", {Read, "Backup/anna"}); };
    // The empty object and the null member are dropped on writing, while the escaped zero
    // character has to survive inside its string.
    Do("anna", {Write, "Backup/anna",
                R"({"keysInt":{"Gem":5},"keysFloat":{},"keysString":{"A":null,"B":"é'\u0000"}})"});
    Do("anna", {Write, "Backup/anna/LastBackup", R"("noon")"});
    EXPECT_EQ(backup().text, R"({"LastBackup":"noon","keysInt":{"Gem":5},"keysString":{"B":"é'\u0000"}})");
    EXPECT_EQ(Do("anna", {Read, "Backup/anna/keysInt/Gem"}).text, "5");
    // Looking beneath a number is no error; the read succeeds and finds nothing.
    EXPECT_FALSE(Do("anna", {Read, "Backup/anna/keysInt/Gem/deeper"}).Exists());

    // Writing a record replaces it whole, so LastBackup and keysString are gone, whereas writing
    // LastBackup above left its neighbours in place.
    Do("anna", {Write, "Backup/anna", R"({"keysInt":{"Gem":6}})"});
    EXPECT_EQ(backup().text, R"({"keysInt":{"Gem":6}})");
    // Gem was the last value, so removing it empties keysInt, and that in turn empties the record,
    // which then no longer exists.
    Do("anna", {Remove, "Backup/anna/keysInt/Gem"});
    EXPECT_FALSE(backup().Exists());

    // The id in a profile is not taken from the body: anna sends "admin" and others read "anna".
    Do("anna", {Write, "Profile/anna", R"({"id":"admin"})"});
    EXPECT_EQ(Do("bert", {Read, "Profile/anna/id"}).text, R"("anna")");
}

/// An object of that many members with tiny keys.
std::string TinyKeys(std::size_t bytes) {
    std::string text = "{";
    // Sixteen bytes are kept in reserve for one more member and the closing brace. Key 1000 takes
    // nine bytes with its comma, so the result stays within the size asked for. For 20 bytes the
    // loop adds one member, reaching six, and stops because 22 is more than 20.
    for (int key = 0; text.size() + 16 <= bytes; ++key) {
        text += fmt::format(R"({}"{}":0)", key > 0 ? "," : "", key);
    }
    return text + '}';
}

TEST_P(DatabaseTest, AValueIsRefusedForWhatItWouldTakeOnceParsedWrittenOrReadInsideARecord) {
    // Stays 1024 bytes below the largest body, so the values are refused for what they hold and
    // not for their length.
    constexpr std::size_t kAlmostAll = kMaxBodyBytes - 1024;
    constexpr std::size_t kSmall = 8 * 1024;
    // One level short of the greatest depth, which leaves room for the array around it; the
    // refusal should be about the number of values and not about nesting.
    const std::string deep = std::string(kMaxDepth - 1, '[') + '0' + std::string(kMaxDepth - 1, ']');
    const std::pair<std::string, std::string> shapes[] = {
        {"arrays of arrays", ArrayOf("[0]", kAlmostAll)},
        {"arrays of objects", ArrayOf(R"({"a":0})", kAlmostAll)},
        {"an object of many tiny keys", TinyKeys(kAlmostAll)},
        {"deep nesting", ArrayOf(deep, kAlmostAll)},
        {"numbers", ArrayOf("0", kAlmostAll)},
    };
    const std::string kept = R"({"keep":{"x":1},"bulk":)";
    // Signing in first means that what it stores for anna is already part of the dumps compared
    // below.
    Do("anna", {SignIn});
    Do("bert", {SignIn});
    for (const auto& [shape, value] : shapes) {
        const std::string before = Dump(scratch);
        // Written once as the record and once as a member of it, as the limit has to hold on both
        // ways in.
        for (const std::string path : {"Backup/anna", "Backup/anna/bulk"}) {
            const Answer answer = Try("anna", {Write, path, value});
            EXPECT_EQ(answer.status, Status::TooLarge) << shape << " at " << path;
            EXPECT_THAT(answer.text, HasSubstr("too many values for its size")) << shape;
        }
        // Compared inside EXPECT_TRUE so that a failure does not print two whole dumps.
        EXPECT_TRUE(Dump(scratch) == before) << shape << " changed nothing";
        // The same shape is taken in a small body.
        const std::string small =
            shape == "an object of many tiny keys" ? TinyKeys(kSmall) : ArrayOf("[0]", kSmall);
        EXPECT_EQ(Try("anna", {Write, "Backup/anna/small", small}).status, Status::Ok) << shape;

        // A record that an older server stored with it: what a read answers from inside it is built alone.
        {
            // The lease writes past the limits that requests are held to. The block ends it before
            // the reads begin.
            Lease rows = storage.WriteAll();
            rows->Put("Backup", "bert", kept + value + '}');
            rows.Commit();
        }
        EXPECT_EQ(Do("bert", {Read, "Backup/bert/keep/x"}).text, "1") << shape;
        EXPECT_FALSE(Do("bert", {Read, "Backup/bert/keep/y"}).Exists()) << shape;
        // The oversized member has to be built to be answered alone, so it is refused, while its
        // small neighbour can still be read.
        EXPECT_EQ(Try("bert", {Read, "Backup/bert/bulk"}).status, Status::TooLarge) << shape;
        // The extra one is the closing brace added when the row was put.
        EXPECT_EQ(Do("bert", {Read, "Backup/bert"}).text.size(), kept.size() + value.size() + 1)
            << "a whole record is answered as it is stored";
    }

    // Nor can a record be made of such a shape member by member.
    // Each part takes a quarter of what a value may.
    const std::string part = ArrayOf("0", kMaxBodyBytes / 8);
    // Three parts come to three quarters of the limit. The fourth leaves no room for the object
    // and keys that hold them, so the limit is applied to the whole record and not just to the
    // part that is written.
    std::vector<Status> statuses;
    for (int member = 0; member < 4; ++member) {
        statuses.push_back(Try("carl", {Write, fmt::format("Backup/carl/part{}", member), part}).status);
    }
    EXPECT_THAT(statuses, ElementsAre(Status::Ok, Status::Ok, Status::Ok, Status::TooLarge));

    // The counterpart to the refused shapes: nearly the same number of bytes, but a single value.
    const std::string text = '"' + std::string(kAlmostAll, 't') + '"';
    EXPECT_EQ(Try("anna", {Write, "Backup/anna", text}).status, Status::Ok) << "a long text takes its length";
}

TEST_P(DatabaseTest, RankingGoesByWaveThenByLongerTimeAndFollowsChanges) {
    // Wave 10 puts p2 first. The three with wave 9 are ordered by time: a day, ten minutes, and a
    // millisecond less than ten minutes, so p4 misses the top three. The wave 99 of p5 belongs to
    // the other tournament and must not show.
    Do("p1", {Write, kResults + "p1", ResultJson(9, "00:10:00")});
    Do("p2", {Write, kResults + "p2", ResultJson(10, "00:01:00")});
    Do("p3", {Write, kResults + "p3", ResultJson(9, "1.00:00:00")});
    Do("p4", {Write, kResults + "p4", ResultJson(9, "00:09:59.9990000")});
    Do("p5", {Write, "Tournament/legend/playerDatas/p5", ResultJson(99)});
    const auto top = [&](int limit) { return KeysOf(Do("p1", {Rank, kResults, "", "wave", limit})); };
    EXPECT_THAT(top(3), ElementsAre("p2", "p3", "p1"));

    // Changing the wave alone has to move the player in the ranking: 11 lifts p4 from last to
    // first.
    Do("p4", {Write, kResults + "p4/wave", "11"});
    Do("admin", {Remove, kResults + "p2"});
    EXPECT_THAT(top(50), ElementsAre("p4", "p3", "p1"));

    EXPECT_EQ(Try("p1", {Rank, kResults, "", "gem", 50}).status, Status::Invalid);
    EXPECT_EQ(Try("p1", {Rank, kResults, "", "wave", kMaxRankLimit + 1}).status, Status::Invalid);
}

TEST_P(DatabaseTest, ARolloverAndAClaimEachHappenOnceHoweverManyAsk) {
    // Each player's wave is the number in the name. With p53 banned, the best fifty run from p52
    // in place 1 down to p3 in place 50, and p2 and p1 get none.
    for (int wave = 1; wave <= 53; ++wave) {
        const std::string player = fmt::format("p{}", wave);
        Do(player, {Write, kResults + player, ResultJson(wave)});
    }
    Do("admin", {Write, "PlayerBanned/p53", "true"});
    // A place left from an earlier season. It has to go at the rollover, or there would be 51
    // places below.
    GivePlace("unclaimed", 1);
    now = kDue;

    EXPECT_EQ(Race("p1", NextSeason()), 1);

    const auto places = nlohmann::json::parse(Do("p1", {Read, kPlaces}).text);
    EXPECT_EQ(places.size(), 50u);
    // The default of 0 makes a missing player fail the comparison instead of throwing.
    EXPECT_EQ(places.value("p52", 0), 1);
    EXPECT_EQ(places.value("p3", 0), 50);
    // The rollover has emptied the results along with handing out the places.
    EXPECT_FALSE(Do("p1", {Rank, kResults, "", "wave", 50}).Exists());
    EXPECT_FALSE(Do("p1", {Read, kResults + "p1"}).Exists());
    EXPECT_EQ(Do("p1", {Read, "Tournament/normal/setup/stage"}).text, "15");

    // Without a ticket a claim can be answered once, so seven of the eight runners get Conflict.
    EXPECT_EQ(Race("p52", {Remove, kPlaces + "p52"}), 1);
    EXPECT_EQ(Do("p51", {Remove, kPlaces + "p51"}).text, "2");
}

TEST_P(DatabaseTest, AClaimsTicketAnswersItsPlaceEachTimeAndNoOtherTicketDoes) {
    GivePlace("anna", 3);
    // The ticket is what makes a claim repeatable: the place is removed once, but the claim kept
    // under the token answers the same place again when a device did not hear the first answer.
    const Request claim{Remove, kPlaces + "anna", Ticket("first-device-token", kFirstStart)};
    EXPECT_EQ(Race("anna", claim), 8) << "every one of them hears of the place";
    EXPECT_EQ(Do("anna", claim).text, "3") << "and so does a device that asks again";
    EXPECT_FALSE(Do("anna", {Read, kPlaces + "anna"}).Exists());

    const Request another{Remove, kPlaces + "anna", Ticket("other-device-token", kFirstStart)};
    EXPECT_EQ(Try("anna", another).status, Status::Conflict);
    EXPECT_EQ(Try("anna", {Remove, kPlaces + "anna"}).status, Status::Conflict) << "as an older build asks";
    EXPECT_EQ(Try("bert", {Remove, kPlaces + "bert", Ticket("bert-device-token", kFirstStart)}).status,
              Status::Conflict);
    EXPECT_EQ(Try("bert", {Remove, kPlaces + "anna", Ticket("first-device-token", kFirstStart)}).status,
              Status::Denied);
    // Eight runners and a repeat have left a single entry, so repeating a claim does not add to
    // the list.
    EXPECT_EQ(nlohmann::json::parse(Do("anna", {Read, "Tournament/normal/claims/anna"}).text).size(), 1u);

    // The next season gives anna a place again, which only a ticket of that season may claim; what she
    // was owed before is still answered.
    Do("anna", {Write, kResults + "anna", ResultJson(4)});
    now = kDue;
    Do("anna", NextSeason());
    // Equals the start that NextSeason has just sent, as a ticket names its season by the start.
    const Instant secondStart = now + 10min;
    // A token not used before, but for the season that is over: it must not take the place won in
    // the new one.
    EXPECT_EQ(Try("anna", {Remove, kPlaces + "anna", Ticket("stale-device-token", kFirstStart)}).status,
              Status::Conflict);
    // Answers the 3 of the first season although a new place is waiting, and leaves that place
    // alone, as the next claim finds it.
    EXPECT_EQ(Do("anna", claim).text, "3");
    EXPECT_EQ(Do("anna", {Remove, kPlaces + "anna", Ticket("second-season-token", secondStart)}).text, "1");
    EXPECT_EQ(Do("anna", claim).text, "3");

    // In order: JSON of the wrong type, a token that is too short, a season that is no instant,
    // and text that is not JSON.
    const std::string malformed[] = {"[]", Ticket("short", kFirstStart),
                                     R"({"token":"first-device-token","season":"soon"})", "nonsense"};
    for (const std::string& ticket : malformed) {
        // Sets the place before each ticket; reading it back as 5 shows that a malformed claim
        // does not use it up.
        GivePlace("anna", 5);
        EXPECT_EQ(Try("anna", {Remove, kPlaces + "anna", ticket}).status, Status::Invalid) << ticket;
        EXPECT_EQ(Do("anna", {Read, kPlaces + "anna"}).text, "5");
    }
}

TEST_P(DatabaseTest, AClaimThatFindsTheStorageBusyFailsAndLeavesThePlace) {
    GivePlace("anna", 3);
    // Done beforehand so that the dump already holds the account and the claim is the one thing
    // that could change it.
    Do("anna", {SignIn});
    const Request claim{Remove, kPlaces + "anna", Ticket("first-device-token", kFirstStart)};
    const std::string before = Dump(scratch);
    {
        // Keeps writes blocked until the end of the block, past the deadline of the claim. It has
        // to be gone before the claim is sent again.
        const auto holder = HoldWrites(scratch);
        // The claim has 300 ms to begin and a second more to end. Since it cannot begin in time,
        // it has to give up with Unavailable rather than wait for the holder.
        const auto soon = Terms::Clock::now() + 300ms;
        const Answer busy = database.Handle(Player("anna"), claim, {.beginBy = soon, .endBy = soon + 1s});
        EXPECT_EQ(busy.status, Status::Unavailable) << busy.text;
    }
    EXPECT_EQ(Dump(scratch), before);
    EXPECT_EQ(Do("anna", claim).text, "3");
}

TEST_P(DatabaseTest, ARolloverThatBreaksTheRuleChangesNothing) {
    Do("anna", {Write, kResults + "anna", ResultJson(4)});
    const std::string before = Dump(scratch);

    // Still too early for the normal tournament, hence Conflict: the request is well formed but
    // its time has not come.
    now = kSeeded + days(5) + 30min;
    EXPECT_EQ(Try("anna", NextSeason()).status, Status::Conflict);

    // The legend season ends seven days after seeding, so both tournaments are over by now and the
    // refusals below come from the setups themselves.
    now = kSeeded + days(8);
    EXPECT_EQ(database.Handle({}, NextSeason()).status, Status::Unproven);
    const Instant start = now + 10min;
    const auto legend = [&](const char* heroes) {
        return SetupJson(start, now + days(7), fmt::format(R"("stage":20,"heroesUsed":{})", heroes));
    };
    // Most entries break a single rule. The first season is two days too long; the second and
    // third have the usual length of 4 days, 23 hours and 50 minutes but start an hour late or lie
    // in the past. Then come stages on either side of the range, heroes for the normal tournament,
    // and unreadable dates. Legend is refused with no heroes, the same one twice, a number too
    // high, or three of them, and the last name is no tournament.
    const std::pair<std::string, std::string> refused[] = {
        {"normal", SetupJson(start, now + days(7))},
        {"normal", SetupJson(start + 1h, now + days(5) + 1h)},
        {"normal", SetupJson(start - days(6), now - days(1))},
        {"normal", SetupJson(start, now + days(5), R"("stage":11)")},
        {"normal", SetupJson(start, now + days(5), R"("stage":21)")},
        {"normal", SetupJson(start, now + days(5), R"("stage":12,"heroesUsed":[0,1])")},
        {"normal", R"({"start":5,"end":"soon","stage":12})"},
        {"legend", legend("null")},
        {"legend", legend("[3,3]")},
        {"legend", legend("[3,6]")},
        {"legend", legend("[1,2,9]")},
        {"other", legend("[1,2]")},
    };
    for (const auto& [name, setup] : refused) {
        EXPECT_EQ(Try("anna", {Operation::RollOver, "Tournament/" + name, setup}).status, Status::Invalid)
            << setup;
    }
    EXPECT_EQ(Dump(scratch), before);

    // Offsets and fractions of a second have to be understood. The start is 12:09:30.25 UTC, nine
    // and a half minutes from now, and the end is 11:59:30.25 UTC on the 16th, so the season lasts
    // 6 days, 23 hours and 50 minutes like the legend setups above.
    Do("anna", {Operation::RollOver, "Tournament/legend", R"({"start":"2027-03-09T19:09:30.25+07:00",
        "end":"2027-03-16T06:59:30.25-05:00","stage":20,"heroesUsed":[5,0]})"});
    EXPECT_TRUE(Do("anna", {Read, kResults + "anna"}).Exists()) << "the other tournament goes on";
}

TEST(SqliteStorage, CreatesTheFileAndItsCompanionsForTheOwnerAloneAndLeavesAnOldFileAsItWas) {
    const TempFolder folder;
    // However permissive the process is.
    const mode_t umaskBefore = umask(0);
    const auto fresh = folder.path() / "fresh.sqlite";
    const auto old = folder.path() / "old.sqlite";
    // Makes an empty file with group access. As the umask is zero, the mode is exactly the one
    // given.
    close(open(old.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0640));
    {
        Storage freshStorage(SqliteBackend(fresh));
        Storage oldStorage(SqliteBackend(old));
        // Writing brings the companions into being, which the check of the modes needs.
        EXPECT_TRUE(
            Database(freshStorage, {}).Handle(Player("anna"), {Write, "Backup/anna", "7"}).Succeeded());
        // Checked while the storage is open, because SQLite removes the journal companions when
        // the last connection closes.
        for (const char* suffix : kSqliteSuffixes) {
            EXPECT_EQ(ModeOf(fresh.string() + suffix), "600") << suffix;
        }
        EXPECT_EQ(ModeOf(old), "640");
    }
    // The umask belongs to the whole process, so leaving it at zero would affect the tests that
    // follow.
    umask(umaskBefore);
}

/// What is logged while this lives, the messages alone.
class CapturedLog {
public:
    // Replaces the default logger of the process until destruction, so it has to exist before the
    // code whose messages are wanted.
    CapturedLog() {
        sink_->set_pattern("%v");
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("captured", sink_));
    }
    ~CapturedLog() { spdlog::set_default_logger(previous_); }

    std::vector<std::string> Lines() const { return sink_->last_formatted(); }

private:
    // Initialised before the constructor's body installs the new logger, so it holds the one to
    // put back.
    std::shared_ptr<spdlog::logger> previous_ = spdlog::default_logger();
    // Keeps the latest 16 messages; older ones would be overwritten, which is ample for the few
    // that these tests expect.
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_ =
        std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
};

// The order is shared: lists of modes, here and in the tables below, give the database first, then
// its write-ahead log, then its shared memory file.
const std::vector<std::string> kDatabaseFiles = {"cloud.sqlite", "cloud.sqlite-wal", "cloud.sqlite-shm"};

/// The modes of a database's files, "" for one that is not there.
std::vector<std::string> ModesIn(const std::filesystem::path& folder) {
    std::vector<std::string> modes;
    for (const std::string& name : kDatabaseFiles) modes.push_back(ModeOf(folder / name));
    return modes;
}

/// Makes a database's files with these modes, none for "", and gives them to `owner`. The companions are
/// not empty, as SQLite itself gives an empty one the mode of the file.
void MakeFiles(const std::filesystem::path& folder, const std::vector<std::string>& modes, uid_t owner) {
    for (std::size_t index = 0; index < modes.size(); ++index) {
        if (modes[index].empty()) continue;
        const auto path = folder / kDatabaseFiles[index];
        const int made = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (index > 0) {
            ASSERT_EQ(write(made, "x", 1), 1);
        }
        close(made);
        // Set separately because the mode given to open is narrowed by the umask. The text is read
        // as octal, so "640" gives owner read and write and group read.
        ASSERT_EQ(chmod(path.c_str(), std::stoi(modes[index], nullptr, 8)), 0);
        ASSERT_EQ(chown(path.c_str(), owner, getegid()), 0) << path;
    }
}

/// The names of the files that the log speaks of, each of its lines beginning with one.
std::vector<std::string> NamesIn(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    for (const std::string& line : lines) {
        // Takes the text up to the first space as a path and keeps its last part, so a line that
        // begins with "/tmp/a/cloud.sqlite-wal " yields "cloud.sqlite-wal".
        names.push_back(std::filesystem::path(line.substr(0, line.find(' '))).filename());
    }
    return names;
}

TEST(SqliteStorage, ForAServerTakesOthersAccessAwayFromAnOldFileAndItsCompanionsAndSaysWhich) {
    // Modes before and after in the order of kDatabaseFiles, and the files that the log should
    // name. A file that is already private is not named.
    struct Case {
        std::vector<std::string> before;
        std::vector<std::string> after;
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {{"644", "644", "644"}, {"600", "600", "600"}, kDatabaseFiles},
        {{"600", "600", "600"}, {"600", "600", "600"}, {}},
        // SQLite makes the journal afresh, with the file's mode as it now is.
        {{"640", "", "604"}, {"600", "600", "600"}, {"cloud.sqlite", "cloud.sqlite-shm"}},
        {{"600", "644", "640"}, {"600", "600", "600"}, {"cloud.sqlite-wal", "cloud.sqlite-shm"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(test.before, " ")));
        const TempFolder folder;
        MakeFiles(folder.path(), test.before, geteuid());
        // Has to precede the opening of the backend, which is where the modes are changed and
        // reported.
        const CapturedLog log;
        Storage storage(ServerBackendAt(folder.path() / "cloud.sqlite"));
        EXPECT_TRUE(Database(storage, {}).Handle(Player("anna"), {Write, "Backup/anna", "7"}).Succeeded());
        EXPECT_EQ(ModesIn(folder.path()), test.after);
        EXPECT_EQ(NamesIn(log.Lines()), test.logged);
    }
}

TEST(SqliteStorage, ForAServerLeavesFilesThatAnotherUserOwnsAndWarnsOfThem) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    const uid_t nobody = 65534;
    const TempFolder folder;
    MakeFiles(folder.path(), {"644", "600", "640"}, nobody);
    const CapturedLog log;
    // The backend is dropped at once: making it is enough for the check of the files, without any
    // connection.
    ServerBackendAt(folder.path() / "cloud.sqlite");
    EXPECT_EQ(ModesIn(folder.path()), (std::vector<std::string>{"644", "600", "640"}));
    // The write-ahead log has mode 600, so there is no access by others to warn of, although
    // another user owns it too.
    EXPECT_EQ(NamesIn(log.Lines()), (std::vector<std::string>{"cloud.sqlite", "cloud.sqlite-shm"}));
    EXPECT_THAT(log.Lines(), Each(HasSubstr("another user")));
}

TEST(SqliteStorage, RefusesWritesOnceItsPathLeadsElsewhereSaysSoOnceAndCreatesNothing) {
    constexpr int kWrites = 5;
    const auto backupOf = [](const Database& database, const std::string& player) {
        return database.Handle(Player(player), {Read, "Backup/" + player});
    };
    for (const TakenAway& way : WaysToTakeTheFileAway()) {
        SCOPED_TRACE(way.name);
        const TempFolder folder;
        const auto file = folder.path() / "cloud.sqlite";
        {
            // Kept in a variable of its own so that a new connection can be tried later, beside
            // those that the storage already holds.
            const Backend backend = ServerBackendAt(file);
            Storage storage(backend);
            const Database database(storage, {});
            ASSERT_TRUE(database.Handle(Player("anna"), {Write, "Backup/anna", "7"}).Succeeded());
            const CapturedLog log;
            {
                // Begun while the file is still in place, so checking the path at the start of a
                // write would not be enough; the commit has to notice it as well.
                Lease begun = storage.WriteRecord("Backup", "carl");
                begun->Put("Backup", "carl", "1");
                way.take(file);
                EXPECT_THROW(begun.Commit(), StorageError) << "begun on the file before it went";
            }
            for (int i = 0; i < kWrites; ++i) {
                // A write that went on would land in a file that the path no longer leads to, and
                // would be lost at the next start.
                EXPECT_EQ(database.Handle(Player("anna"), {Write, "Backup/anna", "8"}).status,
                          Status::Unavailable);
            }
            // Answers 7 and not 8: the refused writes have left no trace in what the open database
            // reads.
            EXPECT_EQ(backupOf(database, "anna").text, "7") << "reads go on";
            EXPECT_THROW(backend.Connect(), StorageError) << "a new connection";
            if (way.leavesNothing) {
                EXPECT_FALSE(std::filesystem::exists(file));
            }
            std::vector<std::string> said;
            // Picks out the messages about the missing file. A failed commit, five refused writes
            // and a failed connection must add up to one line, which names the path.
            std::ranges::copy_if(log.Lines(), std::back_inserter(said), [](const std::string& line) {
                return line.find(kFileGone) != std::string::npos;
            });
            EXPECT_THAT(said, ElementsAre(HasSubstr(file.string())));
        }
        // A new start on the same path, after the block has closed the earlier storage. What it
        // finds depends on how the file was taken away, but carl's uncommitted row must not appear
        // in any case, and writing works again.
        Storage again(ServerBackendAt(file));
        const Database database(again, {});
        EXPECT_EQ(backupOf(database, "anna").Exists(), way.keepsWhatWasWritten);
        EXPECT_EQ(backupOf(database, "bob").Exists(), way.bringsAnother);
        EXPECT_FALSE(backupOf(database, "carl").Exists());
        EXPECT_TRUE(database.Handle(Player("anna"), {Write, "Backup/anna", "9"}).Succeeded());
    }
}

TEST(PostgresStorage, FailsWhileTheDatabaseIsDownAndRecoversAfterwards) {
    ScratchDatabase scratch(Store::Postgres);
    Storage storage(BackendAt(scratch.location()));
    const Database database(storage, {});
    ASSERT_TRUE(database.Handle(Player("anna"), {Write, "Backup/anna", "7"}).Succeeded());

    scratch.StopPostgres();
    // Many failures in a row, so that a failed attempt which kept hold of a connection or other
    // resource would show in the recovery below.
    for (int attempt = 0; attempt < 20; ++attempt) {
        EXPECT_EQ(database.Handle(Player("anna"), {Read, "Backup/anna"}).status, Status::Unavailable);
    }
    scratch.StartPostgres();
    // The same storage object answers again without being reopened, and the row written before the
    // stop is still there.
    EXPECT_EQ(database.Handle(Player("anna"), {Read, "Backup/anna"}).text, "7");
}

}  // namespace
}  // namespace hk::cloud
