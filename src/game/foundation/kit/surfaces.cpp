/*
 * Creates the boxes, layouts, pictures and panels that the other builders start from. Each builder
 * comes down to Box, which adds the object, and then puts the main component on it and sets its
 * defaults. Pictures are made not to take presses, while surfaces keep the image's own setting
 * unless a builder turns it off. An empty size is passed to Surface where a Fill follows.
 */
#include "engine/render/particles.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/kit/tone_art.h"
#include "game/foundation/widgets/scroll_rect_fixed.h"

namespace hk::kit {
namespace {

// A bare part gets its sheet, so "coin" in "ui/icons" becomes "ui/icons/coin", while a name with a
// slash passes as it is. An empty name stays empty, which Picture takes as no sprite.
std::string InSheet(std::string_view sheet, std::string_view part) {
    if (part.empty() || part.find('/') != std::string_view::npos) return std::string(part);
    return std::string(sheet).append("/").append(part);
}

Widget<LinearLayout> Line(Object& parent, std::string name, Axis axis, float spacing) {
    auto& line = Box(parent, std::move(name)).Add<LinearLayout>();
    line.axis = axis;
    line.spacing = spacing;
    // Fits both ways at first; Size, Fill, Dock and Flex later switch off the fitting that would
    // fight them.
    line.fitWidth = line.fitHeight = true;
    return line;
}

}  // namespace

Widget<RectTransform> Box(Object& parent, std::string name, Vec2 size) {
    return AddRect(parent, std::move(name), size);
}

Widget<LinearLayout> Row(Object& parent, float spacing) {
    return Line(parent, "Row", Axis::Horizontal, spacing);
}

Widget<LinearLayout> Column(Object& parent, float spacing) {
    return Line(parent, "Column", Axis::Vertical, spacing);
}

Widget<GridLayout> Grid(Object& parent, Vec2 cellSize, int columns, Vec2 spacing) {
    auto& grid = Box(parent, "Grid").Add<GridLayout>();
    grid.cellSize = cellSize;
    grid.columns = columns;
    grid.spacing = spacing;
    grid.fitWidth = grid.fitHeight = true;
    return grid;
}

ScrollList List(Object& parent, std::string name, Vec2 size, Axis axis, float spacing) {
    auto& view = Box(parent, std::move(name), size).Add<ScrollRectFixed>();
    // The layout sits on the content object that AddContent makes, not on the view, which keeps
    // the given size as the window onto the rows. Fitting is switched on along the scrolling axis
    // alone.
    auto& content = view.AddContent(axis).object().Add<LinearLayout>();
    content.axis = axis;
    content.spacing = spacing;
    content.padding = Padding::All(12);
    (axis == Axis::Vertical ? content.fitHeight : content.fitWidth) = true;
    return {view, content};
}

Widget<Image> Picture(Object& parent, std::string_view sprite, Vec2 size) {
    // Stays null for an empty name, and a size of zero is then kept too, since there is no sprite
    // to measure. Only the width is tested for zero, so {0, 50} also takes the sprite's own size.
    const Sprite* shown = sprite.empty() ? nullptr : &Sprites::Get(sprite);
    auto& image = Box(parent, "Picture", size.x == 0 && shown ? shown->size() : size)
                      .Add<Image>(shown, Image::Mode::Fit);
    image.raycastTarget = false;
    return image;
}

Widget<Image> Icon(Object& parent, std::string_view icon, float size) {
    return Picture(parent, InSheet("ui/icons", icon), Vec2{size}).Named("Icon");
}

Widget<Image> Surface(Object& parent, std::string_view art, Vec2 size) {
    return Box(parent, "Surface", size).Add<Image>(InSheet("ui/panels", art));
}

Widget<Image> Panel(Object& parent, Vec2 size) {
    return Surface(parent, "panel", size).Named("Panel");
}

Widget<Image> Plate(Object& parent, Vec2 size) {
    return Surface(parent, "plate", size).Named("Plate");
}

Widget<Image> Card(Object& parent, Vec2 size) {
    return Surface(parent, "card", size).Named("Card");
}

Widget<Image> Inset(Object& parent, Vec2 size) {
    return Surface(parent, "inset", size).Named("Inset");
}

Widget<Image> BubbleTail(Object& bubble, float x) {
    // Sunk into the bubble just far enough to hide its outline.
    return Picture(bubble, bubble.Require<Image>().sprite->name + "_tail").Pin(Align::Bottom, x, -11);
}

Widget<Image> Frame(Object& parent, Tone tone, Vec2 size) {
    auto frame = Surface(parent, ArtOf(tone).frame, size).Named("Frame");
    // Scaled as a whole as far as it can be, since the light in its well is round.
    frame->borderScale = std::min(std::min(size.x, size.y) / frame->sprite->size().x, 1.3f);
    return frame;
}

Widget<Image> Highlight(Object& parent) {
    auto glow = Surface(parent, "highlight", {}).Named("Highlight").Fill(Padding::All(-16));
    // The glow covers the parent and 16 units beyond each side, so it must let presses through.
    glow->raycastTarget = false;
    return glow;
}

Widget<Image> Divider(Object& parent, float width) {
    return Picture(parent, "ui/panels/divider", {width, 32});
}

Widget<Image> Glow(Object& parent, float size, Color color) {
    return Picture(parent, "ui/light/glow", Vec2{size}).Named("Glow").Tint(color).At(0, 0);
}

Widget<RectTransform> Rays(Object& parent, float size, Color color) {
    auto rays = Box(parent, "Rays", Vec2{size}).At(0, 0);
    Picture(rays, "ui/light/rays", Vec2{size}).Tint(color).Add<Spin>(14);
    // Turns against the first burst, smaller and at half its opacity, so that the rays keep
    // crossing.
    Picture(rays, "ui/light/rays", Vec2{size * 0.75f}).Tint(color.WithAlpha(color.a / 2)).Add<Spin>(-9);
    Glow(rays, size * 0.8f, color);
    return rays;
}

Widget<RectTransform> Sparkles(Object& parent, float radius, Color color) {
    // The rate grows with the radius, so 300 gives 10 and 150 gives 5. The area grows faster,
    // which makes a wide cloud thinner.
    auto sparkles = Box(parent, "Sparkles").At(0, 0);
    sparkles.Add<ParticleEmitter>(ParticleStyle{.sprite = "ui/light/sparkle",
                                                .rate = radius / 30,
                                                .life = {0.7f, 1.5f},
                                                .radius = radius,
                                                .direction = {60, 120},
                                                .speed = {20, 70},
                                                .scale = {0.4f, 1},
                                                .growth = 0.2f,
                                                .startColor = color,
                                                .endColor = color.WithAlpha(0),
                                                .realTime = true});
    return sparkles;
}

Widget<Image> RedDot(Object& parent) {
    // Pinned by its centre, so the pulse swells evenly about that point.
    auto dot = Picture(parent, "ui/controls/dot").Named("RedDot").Pin(Align::TopRight, -14, -14);
    dot.Add<Pulse>(0.16f, 0.9f);
    return dot;
}

}  // namespace hk::kit
