/*
 * Runs the online database calls against the embedded cloud as the player "anna", for whom writes
 * and reads under boris are refused. An operation starts in one frame and answers through a
 * callback in a later one, so the tests step frames or use Await before they look at an answer.
 * The version test needs no cloud.
 */
#include "game/online/ban_list.h"
#include "game/online/game_version.h"
#include "game/online/online_test.h"
#include "game/online/profile/profile.h"

namespace hk {
namespace {

using Cloud = CloudDatabaseManager;
using CloudDatabaseTest = OnlineTest;

TEST_F(CloudDatabaseTest, AnswersInALaterFrameOrSceneUnlessStopped) {
    std::vector<bool> answers;
    const auto note = [&answers](bool success) { answers.push_back(success); };
    Cloud::UploadDatabase("Backup/anna/note", "hello", note);
    Cloud::UploadDatabase("Backup/boris/note", "hello", note);
    // Stopping drops the callback but not the write: four operations give three answers, yet the
    // record still holds "stopped":true.
    Cloud::StopProcess(Cloud::UploadDatabase("Backup/anna/stopped", true, note));
    Cloud::RunTransaction(
        "Backup/anna/count", [](const std::string&) { return "1"; }, note);
    EXPECT_TRUE(answers.empty());

    ChangeScene();
    Step();
    EXPECT_EQ(answers, (std::vector{true, false, true}));
    EXPECT_EQ(Stored("Backup/anna"), R"({"count":1,"note":"hello","stopped":true})");
}

TEST_F(CloudDatabaseTest, TellsAnEmptyPathFromAFailedRead) {
    const auto read = [this](const char* path) {
        return Await<Snapshot>([&](auto done) { Cloud::DownloadDatabase(path, done); });
    };
    // A read that works but finds nothing gives a value that does not exist, while a refused or
    // offline read gives no value at all.
    EXPECT_FALSE(read("Backup/anna").value().Exists());
    EXPECT_FALSE(read("Backup/boris"));
    SetOffline(true);
    EXPECT_FALSE(read("Tournament/activate"));
}

TEST_F(CloudDatabaseTest, AnIdCannotReachIntoAnotherRecord) {
    Store("Profile/", "anna", R"({"playerName":"Anna"})");
    Profile forged;
    forged.id = "anna/inner";
    EXPECT_FALSE(Await<bool>([&](auto done) { forged.PushProfile(done); }));
    EXPECT_FALSE(Await<std::optional<Profile>>([](auto done) { Profile::GetProfile("anna/", done); }));
    EXPECT_FALSE(Await<bool>([](auto done) { AccountAPI::IsBanned("", done); }));
    EXPECT_EQ(Stored("Profile/anna"), R"({"id":"anna","playerName":"Anna"})");
}

TEST(VersionTest, ParsesAndOrders) {
    for (const char* invalid :
         {"", "1", "1.", ".1", "1..2", "1.2.3.4.5", "1.-2", "1.x", "1.2 ", "1.99999999999"}) {
        EXPECT_FALSE(Version::Parse(invalid)) << invalid;
    }
    std::optional<Version> older;
    for (const char* text : {"0.9.9", "1.4", "1.4.0", "1.4.0.1", "1.4.2", "1.10"}) {
        const auto version = Version::Parse(text);
        EXPECT_EQ(version.value().ToString(), text);
        // An empty optional orders below a filled one, so the first round passes; after that each
        // text must rank strictly above the one before it. 1.4.2 comes before 1.10 because the
        // parts compare as numbers.
        EXPECT_TRUE(std::exchange(older, version) < version) << text;
    }
}

}  // namespace
}  // namespace hk
