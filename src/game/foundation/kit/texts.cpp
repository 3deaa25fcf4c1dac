/*
 * Measures the room in the parent, makes a label for it and then dresses that label for its
 * background. All text passes through Write; Label adds the outline and shadow, and the ribbon,
 * tag, counter and price tag build on Label and place it within their own art. The width is read
 * once while building, so the parent must have its size, and for a Paragraph its sprite, before
 * text is added.
 */
#include "game/foundation/kit/kit.h"
#include "game/foundation/kit/tone_art.h"
#include "game/foundation/text/language_text.h"
#include "game/foundation/text/text.h"

namespace hk::kit {
namespace {

// In font sizes.
constexpr float kLineRoom = 1.4f;
constexpr float kOutlineWidth = 0.1f;
constexpr float kShadowDepth = 0.07f;

/// Keeps text clear of the frame of what it is written on.
constexpr Padding kMargin = Padding::Sides(36, 26);

// Climbs past holders that take their width from their content, since the text itself would decide
// that width, and falls back on the design width at the top. A group gives up its padding. An
// image gives up the margin, but no more than an eighth of its width, so one 200 wide leaves 175.
float WidthInside(const Object& holder) {
    const auto* rect = holder.Get<RectTransform>();
    const auto* group = holder.Get<LayoutGroup>();
    if (!rect || (group && group->fitWidth)) {
        return holder.parent() ? WidthInside(*holder.parent()) : Screen::kDesignSize.x;
    }
    if (group) return rect->width() - group->padding.total().x;
    return rect->width() - (holder.Get<Image>() ? std::min(kMargin.total().x, rect->width() / 8) : 0);
}

// Goes by the sprite's name, and the prefix test also takes longer names that begin with the
// card's. Without an image or a sprite the answer is no, and Paragraph writes in cream.
bool IsParchment(const Object& holder) {
    const auto* image = holder.GetInParent<Image>();
    if (!image || !image->sprite) return false;
    const std::string& art = image->sprite->name;
    return art.starts_with("ui/panels/card") || art == "ui/panels/bubble" || art == "ui/panels/inset_paper";
}

Widget<hk::Label> Write(Object& parent, std::string name, const Words& words, float size) {
    const float width = WidthInside(parent);
    const auto box = Box(parent, std::move(name), {width, size * kLineRoom});
    auto& label = box.Add<hk::Label>(words.isKey ? Text(words.text) : words.text, size);
    label.weight = FontWeight::Black;
    label.fitWidth = true;
    label.maxWidth = width;
    if (words.isKey) box.Add<LanguageText>().key = words.text;
    return label;
}

}  // namespace

Words Key(std::string key) {
    Words words(std::move(key));
    words.isKey = true;
    return words;
}

Widget<hk::Label> Label(Object& parent, std::string name, const Words& words, float size) {
    auto label = Write(parent, std::move(name), words, size).Tint(kCream);
    label->outlineColor = kOutline;
    label->outlineWidth = size * kOutlineWidth;
    label->shadowDepth = size * kShadowDepth;
    return label;
}

Widget<hk::Label> Title(Object& parent, const Words& words, float size) {
    return Label(parent, "Title", words, size).Tint(kGold);
}

Widget<hk::Label> Ink(Object& parent, std::string name, const Words& words, float size) {
    return Write(parent, std::move(name), words, size).Tint(kInk);
}

Widget<hk::Label> Paragraph(Object& parent, std::string name, const Words& words, float size) {
    auto text = Write(parent, std::move(name), words, size).Tint(IsParchment(parent) ? kInk : kCream);
    text->weight = FontWeight::Bold;
    text->wrap = true;
    // Wrapping needs a width that the words do not set.
    text->fitWidth = false;
    const auto* line = parent.Get<LinearLayout>();
    if (!line) return text.Fill(kMargin);
    // A column that takes its height from its content has no room left to share.
    text->fitHeight = line->fitHeight && line->axis == Axis::Vertical;
    return text->fitHeight ? text : text.Flex();
}

Captioned Ribbon(Object& parent, const Words& words, float width, Tone tone) {
    auto ribbon = Surface(parent, ArtOf(tone).ribbon, {width, 140}).Named("Ribbon");
    // TitleOf finds this label by its name.
    auto label = Label(ribbon, "Title", words, 56).Fill({76, 22, 76, 40}).Tint(kWhite);
    label->outlineColor = ArtOf(tone).outline;
    return {ribbon->rectTransform(), label};
}

Captioned Tag(Object& parent, std::string name, const Words& words, Tone tone, Vec2 size) {
    auto tag = Surface(parent, "tag", size).Named(name + "Tag").Tint(ArtOf(tone).tag);
    tag->raycastTarget = false;
    auto label = Label(tag, std::move(name), words, size.y * 0.58f).Fill({12, 2, 12, 4}).Tint(kWhite);
    label->outlineColor = ArtOf(tone).outline;
    return {tag->rectTransform(), label};
}

Captioned Counter(Object& parent, std::string name, std::string_view icon, float width) {
    auto root = Box(parent, name + "Counter", {width, 88});
    auto pill = Surface(root, "pill", {}).Fill({22, 8, 0, 8});
    Icon(root, icon, 88).Pin(Align::Left, 44, 0);
    // The label starts at 22 + 68 = 90 units, just past the icon, which is 88 wide and begins at
    // the left edge.
    return {root, Label(pill, std::move(name), "0", 42).Fill({68, 4, 22, 6})};
}

Captioned PriceTag(Object& parent, std::string name, std::string_view icon, const Words& amount, float size) {
    const float iconSize = size * 1.3f;
    auto row = Row(parent, size / 6).Named(name + "Tag");
    Icon(row, icon, iconSize);
    auto label = Label(row, std::move(name), amount, size).Tint(kWhite);
    // The row takes its width from its content, so the label was measured against the parent. At
    // size 48 it gives up 62.4 for the icon and 8 for the gap.
    label->maxWidth -= iconSize + row->spacing;
    return {RectTransform::Of(row), label};
}

}  // namespace hk::kit
