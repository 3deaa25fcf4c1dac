/*
 * Tests the platform services together, started on a temporary data folder with a scripted clock.
 * Tests of what is kept end one Services and start another with the same options, or look at the
 * files themselves. EndFrame moves the clock on by the seconds it is given, so saves and
 * notifications can be awaited without real waiting. FullDisk makes writes fail until its scope
 * ends.
 */
#include "platform/services.h"

#include <gmock/gmock.h>

#include "platform/temp_folder.h"
#include "support/full_disk.h"

namespace hk::platform {
namespace {

namespace fs = std::filesystem;
using testing::AllOf, testing::HasSubstr, testing::ThrowsMessage;

class ServicesTest : public testing::Test {
protected:
    // The user is read straight after the call, so this relies on Authenticate finishing before it
    // returns.
    static LocalUser SignIn(Services& services) {
        services.account().Authenticate([](bool success) { EXPECT_TRUE(success); });
        return services.account().user();
    }

    TempFolder folder;
    Services::Options options{
        .dataDir = folder.path(), .scriptedNow = DateTime::FromCalendar(2025, 1, 1), .headless = true};
};

TEST_F(ServicesTest, RefusesASecondInstanceUntilTheFirstHasGone) {
    {
        // Holding the data folder is enough to stand for a running first instance; the end of the
        // scope lets it go.
        const DataFolder first(folder.path());
        EXPECT_THAT([&] { Services second(options); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(Services{options});
}

TEST_F(ServicesTest, ReportsAFullDiskOnceAndSavesWhenThereIsRoomAgain) {
    Services services(options);
    services.preferences().Set("gems", 5);
    {
        const FullDisk full;
        // Ten seconds of frames leave room for repeated attempts to save, yet only one problem may
        // be reported below.
        for (int second = 0; second < 10; ++second) services.EndFrame(1);
    }
    EXPECT_EQ(services.TakeSaveProblem(), SaveProblem::cannotWrite);
    EXPECT_FALSE(services.TakeSaveProblem());
    // The failed save must not lose the value in memory, since the later save writes it from
    // there.
    EXPECT_EQ(services.preferences().GetInt("gems", 0), 5);

    // A copy shows what is on disk without the save that quitting makes.
    for (int second = 0; second < 5; ++second) services.EndFrame(1);
    // The copy is opened instead of the folder itself, which the running services still hold.
    const TempFolder copy;
    fs::copy(folder.path(), copy.path());
    EXPECT_EQ(Preferences(copy.path() / "save.db").GetInt("gems", 0), 5);
}

TEST_F(ServicesTest, ThePlayersSettingsOverrideTheShippedOnesAndAreChecked) {
    WritePrivateFile(folder.path() / "settings.json", R"({"developer": true, "cloudUrl": "http://a"})");
    // Given as an option, this address must win over the one in settings.json, while "developer"
    // still comes from the file.
    options.cloudUrl = "http://127.0.0.1:1";
    {
        Services services(options);
        EXPECT_TRUE(services.settings().developer);
        EXPECT_FALSE(services.settings().openMap);
        EXPECT_EQ(services.settings().cloudUrl, *options.cloudUrl);
        EXPECT_TRUE(services.device().IsOnline());
    }
    const auto start = [&] { Services services(options); };
    options.cloudUrl = "cloud.example";
    EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("--cloud")));
    // A misspelt key, an address without a scheme and a port above 65535. The bad cloud option is
    // still set, so the error in the file has to be the one reported.
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"develper", "true"},
                                     {"cloudUrl", R"("cloud.example")"},
                                     {"timeServerPort", "70000"}}) {
        WritePrivateFile(folder.path() / "settings.json", "{\"" + key + "\": " + value + "}");
        EXPECT_THAT(start,
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("settings.json"), HasSubstr(key))));
    }
}

TEST_F(ServicesTest, TheAccountIsMadeAtTheFirstSignInAndKeptPrivately) {
    const fs::path file = folder.path() / "account.json";
    std::string id;
    {
        Services services(options);
        // Activate only restores an account that exists: with no file the id stays empty, and in
        // the second run it is the one made here.
        services.account().Activate();
        EXPECT_EQ(services.account().user().id, "");
        id = SignIn(services).id;
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        // Wiping the preferences must not take the account with it, as the next run checks.
        services.preferences().DeleteAll();
    }
    {
        Services services(options);
        services.account().Activate();
        EXPECT_EQ(services.account().user().id, id);
    }
    // This is well-formed JSON, but its id is refused. Signing in makes a new id of 32 characters
    // and keeps the old text beside it.
    const std::string damaged = R"({"id": "../Backup", "secret": ""})";
    WritePrivateFile(file, damaged);
    Services services(options);
    EXPECT_THAT(SignIn(services).id, AllOf(testing::Ne(id), testing::SizeIs(32)));
    EXPECT_EQ(ReadFile(folder.path() / "account.json.damaged-1"), damaged);
}

TEST_F(ServicesTest, ASignInThatCannotBeKeptFails) {
    Services services(options);
    // Starts as true, so that false can only have come from the callback.
    bool success = true;
    {
        const FullDisk full;
        services.account().Authenticate([&](bool answer) { success = answer; });
    }
    EXPECT_FALSE(success);
    EXPECT_EQ(services.account().user().id, "");
}

TEST_F(ServicesTest, ANotificationOutlivesARestartAndShowsWhenDue) {
    {
        Services services(options);
        for (const char* channel : {"kept", "deleted"}) {
            services.notifications().RegisterChannel({channel, "", "", true});
            services.notifications().Send({channel, "Title", channel, Now().AddMinutes(1)});
        }
        services.notifications().DeleteChannel("deleted");
    }
    Services services(options);
    // Both messages are due 60 seconds after the scripted start, which the second run begins from
    // again. At 59 nothing shows; at 60 only the channel that was not deleted does.
    services.EndFrame(59);
    EXPECT_EQ(services.desktop().lastNotification(), "");
    services.EndFrame(1);
    EXPECT_EQ(services.desktop().lastNotification(), "Title: kept");
}

TEST_F(ServicesTest, TheUsageLogStaysBounded) {
    Services services(options);
    // About a million characters of text, enough to make the log roll over: file_size throws if
    // usage.log.old is missing.
    for (int i = 0; i < 1000; ++i) services.analytics().LogEvent("event", "text", std::string(1000, 'x'));
    const auto bytes =
        fs::file_size(folder.path() / "usage.log") + fs::file_size(folder.path() / "usage.log.old");
    EXPECT_LT(bytes, 2 * UsageLog::kMaxBytes + 4000);
}

TEST(DesktopTest, OpensOnlyLinks) {
    Desktop desktop(true);
    for (const char* url : {"https://example.org/?a=1", "mailto:a@example.org"})
        EXPECT_TRUE(desktop.OpenUrl(url));
    // A colon alone does not make a link, as "--help:" shows, and a line break spoils an otherwise
    // good address.
    for (const char* url : {"", "--help:", "/bin/sh", "setup.sh", "file:///etc/passwd", "https://a\nb"}) {
        EXPECT_FALSE(desktop.OpenUrl(url)) << url;
    }
}

}  // namespace
}  // namespace hk::platform
