/*
 * Fills and places the card that describes a tower beside its menu button. Setup writes the texts
 * and stats, then Follow attaches the card to the button's parent and moves it clear of the menu.
 * Setup has to come first, since the card's height depends on its text and the placement measures
 * it.
 */
#include "game/battle/towers/info_popup.h"

#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/battle/towers/tower_handle.h"
#include "game/combat/towers/tower_level.h"
#include "game/foundation/text/format.h"
#include "game/foundation/widgets/cameras.h"

namespace hk {
namespace {

/// Towers themselves have this many hit points at most, and never lose one.
constexpr float kTowerHp = 10;

/// What a tower fights with: its own stats, or those of a barracks' soldiers.
AttackData FightingStats(const TowerDatabase& database, int level) {
    // Read from the template's prototype, so stats can be shown for a tower that has not been
    // built.
    const auto& data = database.source->prototype().Require<Tower_Data>();
    const auto* barracks = dynamic_cast<const Trooper_Data*>(&data);
    return (barracks ? barracks->CaculateDataSoldier(level) : data.CaculateData(level))->As<AttackData>();
}

/// Attacks in a thousand seconds, so that three decimals are exact.
int AttacksPerMille(const AttackData& stats) {
    // An interval of 0.8 seconds gives 1250, shown as 1.25 a second.
    return RoundToInt(1000 / stats.timeAttack);
}

template <class Number>
void ShowStat(Label& label, Number now, Number gain, bool showNext) {
    label.SetText(showNext ? Format("{0}<sup><size=55><color=green>+{1}</color></sup>", now, gain)
                           : ToString(now));
}

}  // namespace

void TowerInfoPopupInGame::Follow(Object& target) {
    constexpr Vec2 kOffset{3.5f, 2.5f};
    // A target farther than this from the middle of the screen has the card on its inner side.
    constexpr Vec2 kFar{2, 7};

    object().SetParent(target.parent());
    object().SetActive(true);
    const Vec2 fromMiddle = target.position() - CameraManager::GetCamera("ui").position();
    // A target at x = 2.4 from the middle moves the popup 3.5 to the left, one at -2.4 moves it
    // 3.5 to the right, and one within 2 leaves it centred on the target.
    const float across = std::abs(fromMiddle.x) > kFar.x ? -std::copysign(kOffset.x, fromMiddle.x) : 0;
    const bool above = fromMiddle.y <= kFar.y;
    transform().SetPosition(target.position() + Vec2{across, above ? kOffset.y : -kOffset.y});
    KeepClearOf(target.parent()->position(), above);
}

void TowerInfoPopupInGame::KeepClearOf(Vec2 menu, bool above) const {
    constexpr float kMargin = 0.12f;
    // The texts have just changed, so the layout is rebuilt before the size is read.
    RebuildLayout(*card);
    const Vec2 half = RectTransform::Of(*card).size() * Canvas::kScale / 2.0f + kMargin;
    const float clearance = TowerHandleTable::kReach + half.y;
    // If half the card with its margin is 1.4 high, its centre stands 2.6 + 1.4 = 4 from the
    // menu's middle. For a menu at y = 3 the top edge would be at 8.4; if the view ends lower, the
    // card goes below, to y = -1.
    const bool fitsAbove = menu.y + clearance + half.y <= CameraManager::GetCamera("ui").view().max.y;
    const float y = menu.y + (above && fitsAbove ? clearance : -clearance);
    card->transform().SetPosition(KeptOnScreen({position().x, y}, half));
}

void TowerInfoPopupInGame::Setup(const TowerDatabase& database, int level, bool showNext) {
    const AttackData now = FightingStats(database, level);
    // Computed even when showNext is false, so the data must accept one level beyond the one
    // shown.
    const AttackData next = FightingStats(database, level + 1);
    titleText->SetText(database.towerName());
    describeText->SetText(database.GetIntrinsicDescribe(0, level));
    hpObj->SetActive(now.maxHp > kTowerHp);

    const auto perSecond = [](int perMille) { return static_cast<float>(perMille) / 1000; };
    ShowStat(*damageText, static_cast<int>(now.damage), static_cast<int>(next.damage - now.damage), showNext);
    // Subtracting the rounded counts makes the shown numbers add up: 1250 and 1429 give 1.25 and
    // +0.179.
    ShowStat(*speedAttackText, perSecond(AttacksPerMille(now)),
             perSecond(AttacksPerMille(next) - AttacksPerMille(now)), showNext);
    ShowStat(*hpText, static_cast<int>(now.maxHp), static_cast<int>(next.maxHp - now.maxHp), showNext);
}

void TowerInfoPopupInGame::Off() {
    object().SetActive(false);
    object().SetParent(nullptr);
}

}  // namespace hk
