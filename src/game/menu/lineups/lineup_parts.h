#pragma once

#include <string>

#include "game/foundation/catalogue/unlockable.h"
#include "game/foundation/kit/kit.h"
#include "game/menu/lineups/lineup.h"

// What the heroes' and the towers' pages and popups are both built from.
namespace hk {

struct LineupPage {
    /// The frame around the slots.
    Object& lineup;
    kit::Widget<LinearLayout> slots;
    kit::Widget<GridLayout> cards;
};

/// The line-up's frame across the top, and under it the scrolling collection.
LineupPage AddLineupPage(Object& page, const char* titleKey, float slotHeight, Vec2 cardSize);

/// The blinking mark over a slot; its states are "idle" and "action".
kit::Widget<Animator> AddReplaceMark(Object& place);

template <class Kind>
void AddReplaceItem(Object& place) {
    const auto mark = AddReplaceMark(place).Named(Format("Replace{0}", place.siblingIndex()));
    auto& item = mark.template Add<ReplaceItem<Kind>>();
    item.anim = mark;
    item.slotIndex = place.siblingIndex();
    kit::Tappable(mark).OnClick(item, &ReplaceItem<Kind>::Select);
}

/// The minus on the corner of a slot, which tells what a tap on it does.
void AddRemoveMark(Object& slot);
Object& AddEquippedMark(Object& card);

struct PopOver {
    /// The card's face goes here.
    Object& face;
    Object& buttons;
    Animator& anim;
};

/// A closed pop-over among the cards of `grid`.
PopOver AddPopOver(kit::Widget<GridLayout> grid, std::string name);

/// A padlock on a card, over what opens it: a stage or a price.
class UnlockTag final : public Component {
public:
    Ref<Label> terms;

    void Setup(const Unlockable& unit);
};

kit::Widget<UnlockTag> AddUnlockTag(Object& card);

/// The ways to a locked unit, at the foot of its info popup.
struct UnlockControls {
    Ref<Object> buttonUnlockByCrystal;
    /// Unlocks for nothing; only a developer sees it.
    Ref<Object> buttonUnlockAtOnce;
    Ref<Label> priceUnlockText;
    Ref<Object> freeNoticeObj;
    Ref<Label> freeNoticeText;

    void AddUnlockControls(Object& row, Action byCrystal, Action atOnce);
    void ShowUnlockControls(const Unlockable& unit, bool unlocked) const;
};

/// An icon, the stat's name and its value in a line. The result is the value's label, whose parent is the
/// line.
kit::Widget<Label> AddStat(Object& parent, std::string name, const char* icon, const char* captionKey,
                           float width);

/// A dialog with a ribbon, whose label is returned in `title` under that name.
kit::Widget<LinearLayout> AddInfoDialog(Object& root, std::string titleName, Ref<Label>& title);
inline constexpr float kInfoWidth = 888;

}  // namespace hk
