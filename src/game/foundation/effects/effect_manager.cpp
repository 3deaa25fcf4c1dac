/*
 * Turns rewards into visible effects. Each currency method describes its flight as a `Currency`,
 * made of member pointers, a sound and an optional label flag, and `Pop` resolves that against the
 * scene's manager and starts a `BonusEffect` burst. For gems and crystals the flag is the shared
 * `BalanceHold::active`, lowered at launch and raised again by arriving icons.
 * `BuildEffectManager` puts the burst and the manager on one object, which `Pop` relies on.
 */
#include "game/foundation/effects/effect_manager.h"

#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/effects/bonus_effect.h"
#include "game/foundation/effects/hints.h"
#include "game/foundation/effects/popup_rewarded.h"
#include "game/foundation/pooling.h"

namespace hk {

using GemHold = BalanceHold<GiftKind::gem>;
using CrystalHold = BalanceHold<GiftKind::crystal>;

void EffectManager::GemPop(Object& from, Object* to) {
    Pop({&EffectManager::gemTrans, &EffectManager::gemIcon, "gem", &GemHold::active}, from, to);
}

void EffectManager::CrystalPop(Object& from, Object* to) {
    Pop({&EffectManager::crystalTrans, &EffectManager::crystalIcon, "crystal", &CrystalHold::active}, from,
        to);
}

void EffectManager::BattlePassPop(Object& from, Object* to) {
    // Leaves `labelsActive` null, so no balance label is held during this flight.
    Pop({&EffectManager::battlePassTrans, &EffectManager::battlePassIcon, "crystal"}, from, to);
}

void EffectManager::ExpPop(Object& from, Object* to) {
    Pop({&EffectManager::expTrans, &EffectManager::expIcon, "crystal"}, from, to);
}

void EffectManager::GoldPop(Object& from, Object* to) {
    Pop({&EffectManager::goldTrans, &EffectManager::goldIcon, "gold"}, from, to);
}

void EffectManager::Pop(const Currency& currency, Object& from, Object* to) {
    if (!Instance || !Instance->activeAndEnabled()) return;
    const EffectManager& manager = *Instance;
    // An explicit `to` wins over the scene's own counter for this currency.
    Object* target = to ? to : (manager.*currency.target).get();
    if (!target) return;

    // Lowered only after every early return, because from here on it takes an arriving icon or the
    // manager's destruction to raise it again.
    if (currency.labelsActive) *currency.labelsActive = false;
    // `currency` is captured by copy, since the callers pass a temporary and this runs frames
    // later. It runs once per arriving icon: a burst of 20 asks for the sound up to 20 times,
    // while the first arrival already releases the labels.
    manager.Require<BonusEffect>().Show(from, *target, Sprites::Get(manager.*currency.icon), [currency] {
        if (currency.labelsActive) *currency.labelsActive = true;
        AudioManager::PlaySoundStatic(currency.sound);
    });
}

void EffectManager::FlyToCounter(const Gift& gift, Object& from) {
    switch (gift.kind) {
        case GiftKind::crystal: return CrystalPop(from);
        case GiftKind::gem: return GemPop(from);
        case GiftKind::battlePassPoint: return BattlePassPop(from);
        case GiftKind::exp: return ExpPop(from);
        case GiftKind::item: return ItemHint(*ResourcesData::GetItemDatabase(gift.itemID), from);
        default: return;
    }
}

void EffectManager::GiftsPop(std::vector<Gift> gifts) {
    Ref<PopupRewarded>(Popup_UIs::OpenPopup<PopupRewarded>("PopupRewarded"))->Setup(std::move(gifts));
}

void EffectManager::ItemHint(const ItemDatabase& item, const Object& from) {
    // Without a goal to fly to, no hint is taken from the pool at all.
    if (!Instance || !Instance->itemTrans) return;
    auto& hint = PoolingManager::Take<HintItem>(Instance->hintItemSource, *Instance->hintItemParent);
    hint.transform().SetPosition(from.position());
    hint.Setup(item);
    hint.Hint(*Instance->itemTrans);
}

void EffectManager::BoardHint(const Object& from, const Object& posHint) {
    auto& hint = PoolingManager::Take<HintBoard>(Instance->hintBoardSource, *Instance->hintBoardParent);
    hint.transform().SetPosition(from.position());
    hint.Hint(posHint);
}

// Icons still in the air go with the scene, and must not hold the next scene's labels.
void EffectManager::OnDestroy() {
    GemHold::active = CrystalHold::active = true;
}

void BuildEffectManager(Object& root) {
    auto& burst = root.Add<BonusEffect>();
    burst.radius = 4;
    burst.countSeed = 20;
    burst.speedSeed = {1.2f, 1.7f};
    burst.size = {0.55f, 0.85f};

    auto& manager = root.Add<EffectManager>();
    // Both templates are function statics, so these pointers stay valid from scene to scene.
    manager.hintItemSource = &HintItemTemplate();
    manager.hintBoardSource = &HintBoardTemplate();
    manager.hintItemParent = manager.hintBoardParent = root;
}

}  // namespace hk
