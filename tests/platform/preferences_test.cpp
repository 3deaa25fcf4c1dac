/*
 * Tests what the preference store keeps through a normal close, a kill and damage to its file. The
 * tests share one path in a temporary folder. Where they check what reached the disk, they let the
 * first store go and open another on the same path.
 */
#include "platform/preferences.h"

#include <csignal>

#include <gtest/gtest.h>

#include "platform/data_folder.h"
#include "platform/temp_folder.h"

namespace hk::platform {
namespace {

class PreferencesTest : public testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path file = folder.path() / "save.db";
};

TEST_F(PreferencesTest, KeepsTypesWritesAndDeletionsAcrossRuns) {
    {
        Preferences store(file);
        // Committed first, so that DeleteAll has to remove a value already on disk and not just a
        // pending write.
        store.Set("wiped", 1);
        ASSERT_TRUE(store.Commit());
        store.DeleteAll();
        store.Set("int", -7);
        store.Set("float", 2.0f);
        // The quote and the SQL in this key must be stored as plain text, and "12" must come back
        // as a string.
        store.Set("text'); DROP TABLE preferences; --", "12");
        store.Set("deleted", 1);
        store.DeleteKey("deleted");
        EXPECT_EQ(store.GetInt("int", 0), -7) << "a write is seen before its commit";
        ASSERT_TRUE(store.Commit());
    }
    const Preferences store(file);
    EXPECT_EQ(store.GetInt("int", 0), -7);
    EXPECT_EQ(store.GetFloat("float", 0), 2.0f);
    EXPECT_EQ(store.GetString("text'); DROP TABLE preferences; --", ""), "12");
    // A float read as an int gives the default, not 2.
    EXPECT_EQ(store.GetInt("float", 9), 9);
    EXPECT_EQ(store.GetInt("wiped", 9), 9);
    EXPECT_EQ(store.GetInt("deleted", 9), 9);
    EXPECT_FALSE(store.damagedFile());
}

TEST_F(PreferencesTest, AKilledGameKeepsWhatWasCommittedAndNothingElse) {
    const auto playAndDie = [&] {
        Preferences store(file);
        store.Set("gems", 100);
        store.Commit();
        store.DeleteAll();
        store.Set("hero", 1);
        // This runs in the child process of the death test. No destructor runs, so the uncommitted
        // DeleteAll and "hero" are lost and "gems" stays 100.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

    const Preferences store(file);
    EXPECT_EQ(store.GetInt("gems", 0), 100);
    EXPECT_EQ(store.GetInt("hero", 0), 0);
}

TEST_F(PreferencesTest, SetsEveryDamagedFileAsideUntouched) {
    {
        Preferences store(file);
        // Enough keys to take the file past byte 8192, where the third damage begins; replace()
        // throws if the string is shorter.
        for (int i = 0; i < 2000; ++i) store.Set("key" + std::to_string(i), i);
        store.Commit();
    }
    const std::string whole = *ReadFile(file);
    const std::string damages[] = {"not a database, though long enough to be taken for the start of one",
                                   whole.substr(0, whole.size() / 2),
                                   std::string(whole).replace(8192, 4096, 4096, '\xff')};
    std::vector<std::filesystem::path> kept;
    for (const std::string& damaged : damages) {
        ASSERT_TRUE(WritePrivateFile(file, damaged));
        Preferences store(file);
        ASSERT_TRUE(store.damagedFile());
        kept.push_back(*store.damagedFile());
        EXPECT_EQ(store.GetInt("key1", -1), -1);
        store.Set("fresh", 1);
        EXPECT_TRUE(store.Commit());
    }
    // Compared after the loop, so that a file set aside over an earlier one would show.
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_TRUE(ReadFile(kept[i]) == damages[i]) << kept[i];
}

TEST_F(PreferencesTest, AFileOutOfReachIsAnErrorAndNotDamage) {
    std::filesystem::create_directory(file);
    EXPECT_THROW(Preferences{file}, std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

}  // namespace
}  // namespace hk::platform
