#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "game/foundation/rewards/gift.h"

namespace hk {

class ItemDatabase;

/// The base of the labels that show a balance. While `active` is false, icons of that currency are on their
/// way and the labels hold their old number.
template <GiftKind currency>
struct BalanceHold {
    static inline bool active = true;
};

/// Makes rewards visible: icons that fly to a counter, hints, and the reward popup. A flight shows nothing in
/// a scene that has no manager, or no target for it; it never grants anything.
class EffectManager final : public SceneInstance<EffectManager> {
public:
    // Where flights go unless told otherwise; set by the scenes that show these counters.
    Ref<Object> gemTrans;
    Ref<Object> crystalTrans;
    Ref<Object> battlePassTrans;
    Ref<Object> expTrans;
    Ref<Object> goldTrans;
    Ref<Object> itemTrans;

    std::string_view gemIcon = "ui/icons/gem";
    std::string_view crystalIcon = "ui/icons/crystal";
    std::string_view battlePassIcon = "ui/icons/pass_point";
    std::string_view expIcon = "ui/icons/exp";
    std::string_view goldIcon = "ui/icons/gold";

    const Template* hintItemSource = nullptr;
    const Template* hintBoardSource = nullptr;
    Ref<Object> hintItemParent;
    Ref<Object> hintBoardParent;

    static void GemPop(Object& from, Object* to = nullptr);
    static void CrystalPop(Object& from, Object* to = nullptr);
    static void BattlePassPop(Object& from, Object* to = nullptr);
    static void ExpPop(Object& from, Object* to = nullptr);
    static void GoldPop(Object& from, Object* to = nullptr);

    /// The flight that suits a gift which has just been granted; several kinds have none.
    static void FlyToCounter(const Gift& gift, Object& from);
    /// Opens the reward popup, which grants the gifts when it closes.
    static void GiftsPop(std::vector<Gift> gifts);
    static void ItemHint(const ItemDatabase& item, const Object& from);
    static void BoardHint(const Object& from, const Object& posHint);

private:
    struct Currency {
        Ref<Object> EffectManager::*target;
        std::string_view EffectManager::*icon;
        const char* sound;
        bool* labelsActive = nullptr;
    };

    static void Pop(const Currency& currency, Object& from, Object* to);
    void OnDestroy() override;
};

void BuildEffectManager(Object& root);

}  // namespace hk
