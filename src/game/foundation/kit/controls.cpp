/*
 * Builds buttons, bars, sliders and tabs out of art chosen by tone. Whatever can be pressed goes
 * through `Tappable`, which adds the button, its sounds, the greying and a touch margin worked out
 * from the size at that moment, so a body needs its size beforehand. `Bar` is the common base of
 * `ProgressBar` and `Slider`; the slider adds a knob and a touch area of its own. `Tabs` wires its
 * buttons to a `TabBar`, which restyles them on each choice.
 */
#include "game/foundation/audio/sound_components.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/kit/tone_art.h"

namespace hk::kit {
namespace {

constexpr float kSmallestTouch = 110;
/// The height that buttons are drawn in; lower ones get thinner borders.
constexpr float kButtonArtHeight = 124;
/// A button's face sits above its middle, on a lip of this share of its height.
constexpr float kLip = 0.14f;

/// Greys a button while it is switched off.
class GreyWhenOff final : public Component, public IDrawModifier {
public:
    void Modify(DrawList& list) const override {
        // Tutorials switch buttons off without wanting it to show, and say so by a white tint.
        const auto& button = Require<hk::Button>();
        // Or-ed in, so that grey already set on the list is kept.
        list.grey |= !button.interactable && button.disabledTint != kWhite;
    }
};

std::string ButtonArt(std::string_view prefix, Tone tone) {
    return std::string("ui/buttons/").append(prefix).append(ArtOf(tone).button);
}

/// A blank raised button, and the room on its face.
std::pair<Widget<hk::Button>, Widget<RectTransform>> Raised(Object& parent, std::string name, Tone tone,
                                                            Vec2 size) {
    auto body = Surface(parent, ButtonArt("", tone), size).Named(std::move(name));
    // A button 62 high gets a border scale of 0.5 and side padding of 11; from 124 up, the scale
    // stays at 1 and the padding at 22.
    body->borderScale = std::min(1.0f, size.y / kButtonArtHeight);
    const float side = 22 * body->borderScale;
    return {Tappable(body), Box(body, "Face").Fill({side, 2, side, size.y * kLip})};
}

float CaptionSize(Vec2 buttonSize) {
    // A button 100 high gets a caption of 40; from 165 up it stays at 66.
    return std::min(buttonSize.y * 0.4f, 66.0f);
}

Widget<hk::Slider> Bar(Object& parent, std::string name, Vec2 size, Tone tone) {
    auto track = Surface(parent, "ui/controls/track", size).Named(std::move(name));
    // Scales the border with the height; the inset below follows it, so a track at half its
    // sprite's height is padded by 3 instead of 6.
    track->borderScale = size.y / track->sprite->size().y;
    // A plain progress bar takes no touches; `Slider` adds a `TouchArea` to get them.
    track->raycastTarget = false;
    auto inside = Box(track, "Inside").Fill(Padding::All(6 * track->borderScale));
    auto fill =
        Surface(inside, std::string("ui/controls/").append(ArtOf(tone).fill), {}).Named("Fill").Fill();
    fill->borderScale = track->borderScale;
    fill->raycastTarget = false;
    auto& bar = track.Add<hk::Slider>();
    bar.fillRect = fill->rectTransform();
    return bar;
}

}  // namespace

Widget<hk::Button> Tappable(Object& object) {
    auto& button = object.Add<hk::Button>();
    button.disabledTint = Color::Hex(0xd8d8e6);
    object.Add<ButtonSounds>();
    object.Add<GreyWhenOff>();
    const Vec2 size = RectTransform::Of(object).size();
    // Widens the shorter side towards 110: a side of 80 gets 15 all round, one of 60 would need 25
    // but is capped at 20, and 110 or more gets nothing.
    object.Add<TouchArea>(std::clamp((kSmallestTouch - std::min(size.x, size.y)) / 2, 0.0f, 20.0f));
    return button;
}

Widget<hk::Button> Button(Object& parent, std::string name, const Words& words, Tone tone, Vec2 size) {
    // `name` is copied here, not moved, because the caption's name is still built from it.
    const auto [button, face] = Raised(parent, name, tone, size);
    Label(face, name + "Text", words, CaptionSize(size)).Fill().Tint(kWhite)->outlineColor =
        ArtOf(tone).outline;
    return button;
}

Widget<hk::Button> Button(Object& parent, std::string name, std::string_view icon, const Words& words,
                          Tone tone, Vec2 size) {
    const auto [button, face] = Raised(parent, name, tone, size);
    PriceTag(face, name + "Text", icon, words, CaptionSize(size)).label->outlineColor = ArtOf(tone).outline;
    return button;
}

Widget<hk::Button> IconButton(Object& parent, std::string name, std::string_view icon, Tone tone,
                              float size) {
    auto body = Picture(parent, ButtonArt("round_", tone), Vec2{size}).Named(std::move(name));
    // Raised by a small share of the size to sit on the button's face: 4.5 for a button of 100.
    Icon(body, icon, size * 0.58f).At(0, size * 0.045f);
    return Tappable(body);
}

hk::Label& CaptionOf(Object& button) {
    // The object must have a label beneath it, since the result is dereferenced.
    return *Ref<hk::Label>(button.GetInChildren<hk::Label>());
}

Widget<hk::Slider> ProgressBar(Object& parent, std::string name, Vec2 size, Tone tone) {
    return Bar(parent, std::move(name), size, tone);
}

Widget<hk::Slider> Slider(Object& parent, std::string name, float width) {
    auto slider = Bar(parent, std::move(name), {width, 48}, Go);
    // The margin is 31, which brings the bar's height of 48 up to 110 without the cap that
    // `Tappable` applies.
    slider.Add<TouchArea>((kSmallestTouch - 48) / 2);
    // Keeps the knob's travel 20 short of either end: 360 of a slider 400 wide.
    auto travel = Box(slider, "Travel").Fill(Padding::Sides(20, 0));
    slider->handleRect = Picture(travel, "ui/controls/knob").Named("Knob")->rectTransform();
    return slider;
}

void TabBar::Show(int index) {
    // Only changes looks and does not call `onSelect`; an index outside the list leaves every tab
    // unlit.
    for (int i = 0; i < std::ssize(tabs); ++i) {
        const bool lit = i == index;
        tabs[i]->Require<Image>().SetSprite(lit ? "ui/buttons/tab_on" : "ui/buttons/tab_off");
        hk::Label& caption = CaptionOf(tabs[i]->object());
        caption.color = lit ? kWhite : kMuted;
        caption.outlineColor = ArtOf(lit ? Gold : Quiet).outline;
    }
}

Widget<TabBar> Tabs(Object& parent, const std::vector<Tab>& tabs, float width) {
    constexpr float kHeight = 112;
    auto row = Row(parent, 8).Named("Tabs").Size(width, kHeight);
    auto& bar = row.Add<TabBar>();
    for (const Tab& tab : tabs) {
        auto body = Surface(row, "ui/buttons/tab_off", {width, kHeight}).Named(tab.name).Flex();
        Label(body, tab.name + "Text", tab.words, 42).Fill({22, 6, 22, 14});
        // The index is read before this tab is added, so the first gets 0, the second 1. It is
        // captured by value, as the size keeps growing.
        bar.tabs.push_back(Tappable(body).OnClick(bar, [&bar, index = static_cast<int>(bar.tabs.size())] {
            bar.Show(index);
            bar.onSelect(index);
        }));
    }
    // Lights the first tab without running `onSelect`; showing the content to match is up to the
    // caller.
    bar.Show(0);
    return bar;
}

}  // namespace hk::kit
