/*
 * Pins down how values are stored: numbers go through a float and are kept scrambled, under a
 * scrambled key, while texts lie under their own key. Reading a number tries the scrambled entry,
 * then a plain one, then the caller's default.
 */
#include "game/foundation/state/save_prefs.h"

#include <limits>

#include "game/foundation/state/saved_values.h"
#include "support/game_test.h"

namespace hk {
namespace {

using SavePrefsTest = GameTest;

TEST_F(SavePrefsTest, TheSavedFormNeverChanges) {
    SavePrefs::SetInt("Gem", 250);
    // A literal and not a call of Encode, since a changed encoding would make existing saves
    // unreadable.
    EXPECT_EQ(services().preferences().GetString("R2Vt", ""), "s7Qv+Q==");
    EXPECT_EQ(SavePrefs::GetString("Gem", "nothing"), "nothing");
    EXPECT_EQ(EncodingData::Encode("Gémm"), EncodingData::Encode("G?mm"));
}

TEST_F(SavePrefsTest, NumbersPassThroughAFloat) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // A float cannot hold 16'777'217 and rounds it to 16'777'216. The largest int rounds up to one
    // more than an int can hold, so the read has to bring it back into range.
    for (const auto& [written, read] : {std::pair{-5, -5}, {16'777'217, 16'777'216}, {kMax, kMax}}) {
        SavePrefs::SetInt("Number", written);
        EXPECT_EQ(SavePrefs::GetInt("Number"), read);
    }
    SavePrefs::SetFloat("Number", -1.75f);
    Restart();
    EXPECT_EQ(SavePrefs::GetFloat("Number"), -1.75f);
    EXPECT_EQ(SavePrefs::GetInt("Number"), -1);
}

TEST_F(SavePrefsTest, APlainNumberComesBetweenTheScrambledOneAndTheDefault) {
    EXPECT_EQ(SavePrefs::GetInt("Key", 1), 1);
    services().preferences().Set("Key", 7);
    SavePrefs::SetInt("Key", 3);
    EXPECT_EQ(SavePrefs::GetInt("Key", 1), 3);
    SavePrefs::DeleteKey("Key");
    EXPECT_EQ(SavePrefs::GetInt("Key", 1), 7);
}

TEST_F(SavePrefsTest, WhatDoesNotDecodeReadsAsTheDefault) {
    const std::string notANumber = EncodingData::Encode(std::numeric_limits<float>::quiet_NaN());
    for (const std::string& text :
         {std::string("AAA="), std::string("!!!!!!=="), std::string("[1,"), notANumber}) {
        // Puts the text where GetInt looks for a scrambled number; the next line puts it where
        // texts are read.
        SavePrefs::SetString(EncodingData::Encode("Key"), text);
        SavePrefs::SetString("Key", text);
        EXPECT_EQ(SavePrefs::GetInt("Key", 9), 9) << text;
        EXPECT_TRUE(SavedValues::GetDate("Key").IsZero());
        EXPECT_FALSE(SavedValues::GetList("Key"));
    }
}

}  // namespace
}  // namespace hk
