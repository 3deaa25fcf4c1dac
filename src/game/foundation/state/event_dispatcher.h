#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <variant>

#include "engine/scene/signal.h"
#include "game/foundation/state/ids.h"

namespace hk {

/// What has changed. An event carries no payload unless one is named here.
enum class EventID {
    None,
    GoldChanged,
    WaveChanged,
    HealthyChanged,
    WaveProcessChanged,  // float
    TalentAdded,         // TalentID
    HeroesSelectedChanged,
    HeroUnlocked,
    HeroLevelChanged,
    TowerRankChanged,
    TowerUnlocked,
    TowersSelectedChanged,
    TowerReplacementChanged,
    HeroReplacementChanged,
    CrystalChanged,  // int: the balance
    GemChanged,      // int: the balance
    RewardStageCollectIndexChanged,
    StageSelectChanged,
    ItemQuantityChanged,
    WaveDelayChanged,
    TimeLifeBoardChanged,  // BoardID
    PlayerNameChanged,
    PlayerExpChanged,
    VipChanged,
    ServiceChanged,  // bool
    PlayerAvatarChanged,
    Rated,
    SpeedGameChanged,
    DayClaimDailyGiftChanged,
    BattlePassLevelChanged,  // int: the level
    BattlePassEliteChanged,  // int: the level
    BattlePassPointChanged,  // int: the points
    BattlePassClaimedChanged,
    BoughtBoardChanged,  // BoardID
    TalentPopupClosed,
    AdsChanged,
    QuestItemChanged,
    RemoveAdsChanged,  // bool when ads are removed for good
    CountPopBoardChanged,
    CountVideoShopChanged,
    CountSpinChanged,
    LuckyGrassChanged,  // int: the count
    CountSpinnedChanged,
    OrderSpinnedChanged,
    KeySpinChanged,  // int: the count
    IndexWatchVideoChanged,
    SpinedChanged,
};

using EventPayload = std::variant<std::monostate, bool, int, float, TalentID, BoardID>;

/// The game's event bus. Listeners run inside the post, in the order added, active or not; each lasts until
/// its owner is destroyed or the scene is unloaded.
namespace EventDispatcher {

void AddListener(EventID eventID, const Referable& owner, std::function<void(const EventPayload&)> action);

/// `action` is a method of `owner` or a lambda, and takes a `const EventPayload&` or nothing.
template <class Owner, class Listener>
void AddEvent(EventID eventID, Owner& owner, Listener action) {
    if constexpr (std::is_member_function_pointer_v<Listener>) {
        AddListener(eventID, owner, [&owner, action]([[maybe_unused]] const EventPayload& payload) {
            if constexpr (std::invocable<Listener, Owner&>) {
                (owner.*action)();
            } else {
                (owner.*action)(payload);
            }
        });
    } else {
        AddListener(eventID, owner, [action]([[maybe_unused]] const EventPayload& payload) {
            if constexpr (std::invocable<Listener>) {
                action();
            } else {
                action(payload);
            }
        });
    }
}

/// Removes the listener that `owner` added last for this event.
void RemoveEvent(EventID eventID, const Referable& owner);
void PostEvent(EventID eventID, const EventPayload& parameter = {});

/// Empties the bus at every scene unload from now on.
void Init();

}  // namespace EventDispatcher
}  // namespace hk
