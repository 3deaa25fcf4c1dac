/*
 * Puts together the parts that other boards are made of: cards, state marks, showcases and
 * currency counters. The functions that return a widget give the top of what they have added, so
 * that the caller can place it or show it later. `AddBoardBalance` also reaches beyond its parent:
 * while the counter's icon is enabled, a `FlightTarget` on it takes the place of a target in the
 * shared `EffectManager`, and it puts the former one back afterwards.
 */
#include "game/menu/parts/prize_widgets.h"

#include "game/foundation/effects/effect_manager.h"
#include "game/foundation/text/format.h"
#include "game/foundation/text/rich_text.h"
#include "game/menu/header.h"

namespace hk {
namespace {

/// Stands in for the scene's own target of a currency while its object is shown.
class FlightTarget final : public Component {
public:
    // The pointer to member picks the field of `EffectManager`, so one class serves both gems and
    // crystals.
    explicit FlightTarget(Ref<Object> EffectManager::*target) : target_(target) {}

private:
    void OnEnable() override {
        // Unary `*` binds tighter than `.*`, so this is `(*Instance).*target_`. The reference
        // makes the assignment below change the manager's own field.
        Ref<Object>& target = *EffectManager::Instance.*target_;
        // A board opens before the one that it covers is hidden.
        const auto* covered = target ? target->Get<FlightTarget>() : nullptr;
        // Takes over the scene's target from a covered board instead of that board's icon. Say
        // that a first board has replaced the header's target and a second opens over it: the
        // second stores the header's too. When the first is then hidden, it finds that the target
        // is no longer its own and leaves it alone. When the second closes, the header's target
        // returns, and not the icon of a hidden board.
        scenesOwn_ = covered ? covered->scenesOwn_ : target;
        target = object();
    }

    void OnDisable() override {
        // The manager may already be gone when a scene is torn down, and then there is nothing to
        // put back.
        if (!EffectManager::Instance) return;
        Ref<Object>& target = *EffectManager::Instance.*target_;
        if (target == &object()) target = scenesOwn_;
    }

    Ref<Object> EffectManager::*target_;
    Ref<Object> scenesOwn_;
};

kit::Widget<Image> AddVeil(Object& parent, std::string name, float opacity) {
    auto veil = kit::Surface(parent, "rounded", {}).Named(std::move(name)).Fill({2, 2, 2, 2}).Hidden();
    veil->raycastTarget = false;
    return veil.Tint(kit::kNight.WithAlpha(opacity));
}

}  // namespace

kit::Widget<Image> AddPrizeCard(Object& parent, std::string name, std::string_view color, Vec2 size) {
    return kit::Surface(parent, Format("menu/prizes/card_{0}", color), size).Named(std::move(name));
}

kit::Widget<Image> AddClaimedMark(Object& parent, float sealSize, Vec2 sealAt) {
    auto veil = AddVeil(parent, "Claimed", 0.55f);
    kit::Picture(veil, "menu/prizes/seal", Vec2{sealSize})
        .At(sealAt.x, sealAt.y)
        .Add<kit::Entrance>(kit::Entrance::Style::pop);
    return veil;
}

kit::Widget<Image> AddLockMark(Object& parent) {
    auto veil = AddVeil(parent, "Locked", 0.22f);
    kit::Icon(veil, "lock", 66).Pin(Align::TopRight, -26, -30);
    return veil;
}

kit::Widget<Image> AddReadyMark(Object& parent) {
    auto glow = kit::Highlight(parent).Named("Ready").Hidden();
    glow.Add<kit::Pulse>(0.03f, 0.9f);
    // The height is read once, here, so the parent needs its final size before the mark is added.
    kit::Sparkles(glow, RectTransform::Of(parent).height() / 2);
    return glow;
}

void AddGoldFrame(Object& parent) {
    // The negative padding makes the frame reach 6 units past each edge of the parent.
    kit::Surface(parent, "menu/prizes/frame", {}).Fill(Padding::All(-6))->raycastTarget = false;
}

kit::Widget<RectTransform> AddShowcase(Object& parent, std::string_view vista, Vec2 size,
                                       std::initializer_list<Figure> figures) {
    auto showcase = kit::Box(parent, "Showcase", size);
    auto window = kit::Box(showcase, "Window").Fill(Padding::All(8));
    window.Add<Image>(Format("pictures/vista_{0}", vista), Image::Mode::Cover);
    window.Add<RectClip>();
    kit::Rays(window, size.x, kit::kCream.WithAlpha(0.45f));
    for (const Figure& figure : figures) {
        const Vec2 drawn = Sprites::Get(figure.sprite).size();
        // Scales the sprite to the wanted height and keeps its proportions: one of 200 by 400 with
        // a `height` of 300 is drawn at 150 by 300.
        auto picture = kit::Picture(window, figure.sprite, drawn * (figure.height / drawn.y))
                           .At(Align::Bottom, figure.foot.x, figure.foot.y);
        // The value varies with the figure's place, so that neighbours do not bob alike. In a
        // showcase 848 wide, a foot at -300 gives about 1.65 and one at 300 about 2.35.
        if (figure.floats) picture.Add<kit::Bob>(Vec2{0, 8}, 2 + figure.foot.x / size.x);
    }
    kit::Sparkles(window, size.x / 3);
    // Goes on the showcase and not on the window, whose clip would cut it off, and comes last to
    // lie over the figures.
    AddGoldFrame(showcase);
    return showcase;
}

void AddExplanation(Object& dialog, std::string_view icon, std::string key) {
    auto card = kit::Card(dialog, {788, 150});
    kit::Icon(card, icon, 96).At(Align::Left, 30, 2);
    kit::Paragraph(card, "Explanation", kit::Key(std::move(key)), 34)
        .Fill({146, 22, 30, 26})
        .Justify(Align::Left);
}

kit::Widget<RectTransform> AddBoardBalance(Object& parent, GiftKind currency) {
    const auto counter = AddBalance(parent, currency, 250).root;
    // Needs a child named "Icon" in the counter. Any currency other than `gem` is treated as
    // crystals, so no third kind should be passed.
    counter.object().Find("Icon")->Add<FlightTarget>(
        currency == GiftKind::gem ? &EffectManager::gemTrans : &EffectManager::crystalTrans);
    return counter;
}

std::string CrystalPrice(int price) {
    return Format("{0} {1}", TextIcon::crystal, price);
}

}  // namespace hk
