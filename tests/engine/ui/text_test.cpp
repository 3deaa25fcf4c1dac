/*
 * Checks the way of a text from markup to placed glyphs: parsing into spans, breaking into lines,
 * shrinking, aligning, and the bounds of single glyphs. Most layout tests measure a text in a
 * roomy box first and use that width for the real box, so they do not depend on the font's exact
 * measures. Pens have y upwards, which is how Lines finds a new line: the pen drops.
 */
#include <gtest/gtest.h>

#include "engine/ui/glyph_cache.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"

namespace hk {
namespace {

// Text without a size tag is 40 high, which is also what sizes in percent refer to.
TextLayout LayOut(std::string_view markup, const TextFormat& format, Vec2 box) {
    return LayOutText(ParseRichText(markup, 40), format, box);
}

/// The laid-out text with a bar wherever a new line begins.
std::string Lines(const TextLayout& layout) {
    std::u32string text;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        if (i > 0 && layout.glyphs[i].pen.y < layout.glyphs[i - 1].pen.y) text += U'|';
        text += layout.glyphs[i].code;
    }
    return utf8::Encode(text);
}

TEST(RichText, KeepsWhatIsNoTag) {
    // A tag that is unknown, malformed or cut off stays in the text as written, whereas a closing
    // tag with nothing to close disappears. An incomplete UTF-8 sequence at the end turns into one
    // replacement character.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<color=#f00>a</color><size=\"50\">b", "ab"},
        {"a</color></size></sup>b", "ab"},
        {"1 < 2 and <b>3</b> > 2", "1 < 2 and <b>3</b> > 2"},
        {"<3 <color=red>you", "<3 you"},
        {"<color=nope>a<size=-99>b<size=>c<size=nan>", "<color=nope>a<size=-99>b<size=>c<size=nan>"},
        {"cut <color=#ff", "cut <color=#ff"},
        {"Chiến<br>thắng 🏰", "Chiến\nthắng 🏰"},
        {"a\xE1\xBB", "a\uFFFD"},
    };
    for (const auto& [markup, shown] : cases) EXPECT_EQ(StripTags(markup), shown);
}

TEST(RichText, TagsNestAndLastUntilClosed) {
    const auto spans = ParseRichText(
        "<color=#ff0000>a<color=\"#00f\">b</color>c</color><sup><size=55>d</sup><sprite name=gem><size=50%>e",
        40);
    ASSERT_EQ(spans.size(), 6);
    EXPECT_EQ(spans[0].color, Color::Hex(0xff0000));
    EXPECT_EQ(spans[1].color, Color::Hex(0x0000ff));
    EXPECT_EQ(spans[2].color, Color::Hex(0xff0000));
    EXPECT_FALSE(spans[3].color);
    EXPECT_TRUE(spans[3].superscript);
    EXPECT_FALSE(spans[4].superscript);
    EXPECT_EQ(spans[4].sprite, "gem");
    // The size was opened inside the superscript but is not closed with it, so it lasts into the
    // sprite. The 50% that follows is half of the base 40, not of 55.
    EXPECT_EQ(spans[4].size, 55);
    EXPECT_EQ(spans[5].size, 20);
}

TEST(TextLayout, WrapsAtBlanksAndSplitsOnlyWhatFitsNoLine) {
    const TextFormat wrapping{.align = Align::Left, .wrap = true};
    const float width = LayOut("hold the", wrapping, {1000, 1000}).size.x;
    // The blank after "the" may hang over the edge: the line fits at exactly the width of "hold
    // the", and one unit less sends "the" down.
    EXPECT_EQ(Lines(LayOut("hold the gate", wrapping, {width, 1000})), "hold the |gate");
    EXPECT_EQ(Lines(LayOut("hold the gate", wrapping, {width - 1, 1000})), "hold |the gate");
    EXPECT_EQ(Lines(LayOut("a\n\nb", {}, {1000, 1000})), "a\n|\n|b");
    // Even with no width at all, a line takes one character, so the layout always gets on.
    EXPECT_EQ(Lines(LayOut("abc", wrapping, {0, 1000})), "a|b|c");
}

TEST(TextLayout, CentredTextStrandsNoWordOnItsLastLine) {
    const TextFormat centred{.wrap = true};
    const float width = LayOut("hold the gate till", centred, {1000, 1000}).size.x;
    // Filling the first line would leave "dawn" alone, so "till" goes down with it although it
    // would have fitted.
    EXPECT_EQ(Lines(LayOut("hold the gate till dawn", centred, {width, 1000})), "hold the gate |till dawn");
}

TEST(TextLayout, ShrinksUntilItFitsButNoFurtherThanAllowed) {
    const TextFormat format{.wrap = true, .minScale = 0.5f};
    EXPECT_EQ(LayOut("Play", format, {200, 60}).scale, 1);

    const TextLayout word = LayOut("Configuración", format, {200, 400});
    // The box has height enough for a second line, so the choice is a real one. The width must
    // also end close to 200, so that the text shrinks no more than it needs to.
    EXPECT_EQ(word.lines, 1) << "shrinking is better than splitting a word";
    EXPECT_LE(word.size.x, 200);
    EXPECT_GT(word.size.x, 185);

    const TextLayout hopeless = LayOut("far too many words for so small a box", format, {100, 30});
    EXPECT_EQ(hopeless.scale, 0.5f);
    EXPECT_TRUE(hopeless.overflows);
}

TEST(TextLayout, AlignsEachLineWithoutItsTrailingBlank) {
    const TextLayout right = LayOut("long line \nab", {.align = Align::TopRight}, {500, 300});
    // Blanks and line breaks are glyphs too, so 8 is the "e" of "line" and 12 the final "b". Both
    // end at the right edge, with the blank at 9 left out.
    for (const int last : {8, 12})
        EXPECT_NEAR(right.glyphs[last].pen.x + right.glyphs[last].advance, 500, 0.01);
    EXPECT_GT(right.glyphs[0].pen.y, 250);

    const PlacedGlyph centred = LayOut("H", {}, {500, 300}).glyphs[0];
    // The pen is on the baseline, so a capital's middle is half the cap height above it. That
    // point, not the middle of the line, is centred.
    EXPECT_NEAR(centred.pen.y + 40 * Font::kCapHeight / 2, 150, 0.01);
}

TEST(GlyphCache, StackedAccentsStandOnTheBaselineAndOutlinesSurroundTheirLetter) {
    const auto bounds = [](char32_t code, int growth) {
        return GlyphCache::Shared().Find({FontWeight::Black, code, 96, growth}).bounds;
    };
    const Rect plain = bounds(U'E', 0);
    const Rect accented = bounds(U'Ể', 0);
    EXPECT_NEAR(plain.min.y, 0, 0.03);
    EXPECT_NEAR(accented.min.y, 0, 0.03);
    EXPECT_GT(accented.max.y, plain.max.y + 0.2);
    EXPECT_LT(Distance(bounds(U'E', 12).center(), plain.center()), 1e-4);
    // Bounds are in parts of the glyph size, so a growth of 12 at size 96 widens the letter by
    // 0.125 in all, shared evenly by both sides.
    EXPECT_NEAR(bounds(U'E', 12).size().x - plain.size().x, 12.0 / 96, 1e-4);
}

}  // namespace
}  // namespace hk
