/*
 * Covers the way from a translation table to the text on screen: Format fills in placeholders,
 * LanguageAssets parses tab-separated tables, and LanguageManager picks the language that a
 * LanguageText shows in its label.
 */
#include "engine/ui/label.h"
#include "game/foundation/state/save_prefs.h"
#include "game/foundation/text/language_manager.h"
#include "game/foundation/text/language_text.h"
#include "support/game_test.h"

namespace hk {
namespace {

using LanguageTest = GameTest;

TEST(FormatTest, FillsByPositionAndLeavesTheRestAlone) {
    EXPECT_EQ(Format("{1}{0} {1}", 5, "x"), "x5 x");
    // As a float, 0.3f * 100 is slightly more than 30, so numbers have to be rounded when written.
    EXPECT_EQ(Format("{0}% of {1}", 0.3f * 100, HeroID::xRay), "30% of xRay");
    // A filled-in text is not searched again: the argument "{1}" stays as it is, as does the
    // placeholder that has no argument.
    EXPECT_EQ(Format("{0}{1} {} {a} %s {0", "{1}"), "{1}{1} {} {a} %s {0");
}

TEST_F(LanguageTest, TablesAreReadCellByCellAndTheFirstTextWins) {
    LanguageAssets tables;
    tables.AddTable("first",
                    "Key\tEnglish\tSpanish\r\n"
                    "lines\t\"a\\nb \"\"c\"\"\"\ta[*]b\r\n"
                    " \t\n"
                    "short\tonly English\n"
                    "twice\tone\tuno\n");
    // The columns are swapped here, so they must be found by their headings; "twice" keeps the
    // text of the first table.
    tables.AddTable("second", "Key\tSpanish\tEnglish\ntwice\tdos\ttwo\nlater\tluego\tlater");

    EXPECT_EQ(tables.GetText("lines", "English"), "a\nb c");
    EXPECT_EQ(tables.GetText("lines", "Spanish"), "a\nb");
    EXPECT_EQ(tables.GetText("short", "Spanish"), "only English");
    EXPECT_EQ(tables.GetText("twice", "Spanish"), "uno");
    EXPECT_EQ(tables.GetText("later", "Spanish"), "luego");
    EXPECT_EQ(tables.GetText("later", "Elvish"), "later");
    EXPECT_EQ(tables.GetText("absent", "English"), "Have no key absent");
    EXPECT_EQ(tables.faults().size(), 3);
}

TEST_F(LanguageTest, TheDeviceChoosesUntilThePlayerDoes) {
    services().device().systemLanguage = "es";
    Object& object = scene().AddChild("Name");
    const Label& label = object.Add<Label>();
    object.Add<LanguageText>("tower_name_cannon");
    Step();
    EXPECT_EQ(label.text(), "Cañón");
    EXPECT_EQ(SavePrefs::GetString("Language"), "");

    // No Step follows, so labels already on screen must change within this call.
    LanguageManager::SetLanguage("Vietnamese");
    EXPECT_EQ(label.text(), "Đại Bác");
    Restart();
    EXPECT_EQ(LanguageManager::language(), "Vietnamese");
}

}  // namespace
}  // namespace hk
