#pragma once

#include "game/foundation/effects/effect_manager.h"
#include "game/foundation/kit/kit.h"

namespace hk {

/// Shows the balance of gems or crystals in the `Label` of its object. It counts to a new balance, once the
/// icons that are flying towards it have landed.
template <GiftKind currency>
class BalanceLabel final : public Component, public BalanceHold<currency> {
private:
    void OnEnable() override;
    void Start() override;
    void OnBalanceChanged(int balance);
    Routine IESetValue(int value);
    void Show(int value);

    int current_ = 0;
};

using Crystal = BalanceLabel<GiftKind::crystal>;
using Gem = BalanceLabel<GiftKind::gem>;

/// The player's avatar, name and level.
class PlayerExperience final : public Component {
public:
    Ref<Image> avatar;
    Ref<Label> nameText;
    Ref<Label> vipText;
    Ref<Label> expText;
    Ref<Slider> progress;

private:
    void Start() override;
    void SetAvatar();
    void SetName();
    void SetLevel();
};

/// A level, and a bar of the points towards the next.
class LevelBar : public Component {
public:
    Ref<Slider> slider;
    Ref<Label> progressText;
    Ref<Label> levelText;

protected:
    void Show(int level, int points, int needed);
};

/// The player's level.
class Exp final : public LevelBar {
private:
    void Start() override;
    void Setup();
};

/// The level of the battle pass.
class BattlePassPoint final : public LevelBar {
private:
    void Start() override;
    void Setup();
};

inline constexpr float kHeaderHeight = 216;

/// Adds a live counter of gems or crystals, whose label is "GemText" or "CrystalText".
kit::Captioned AddBalance(Object& parent, GiftKind currency, float width = 240);

/// A small bar of the player's experience, 340 x 48.
kit::Widget<Exp> AddExpBar(Object& parent);

/// Adds the strip across the top of the menu, and makes its counters the targets of flying rewards. Its
/// buttons are named "Open" and the board that they open.
Object& AddHeader(Object& hud, EffectManager& effects);

}  // namespace hk
