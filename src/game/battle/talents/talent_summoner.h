#pragma once

#include "engine/scene/object.h"
#include "game/foundation/catalogue/talent_database.h"

namespace hk {

/// Carries out the talents that act the moment they are picked: an ally appears near the middle of the
/// field, or an item flies to its slot.
class TalentSummoner final : public Component {
public:
    /// The layer of the interface that items fly over.
    Ref<Object> uiCanvas;

private:
    void Start() override;
    void OnTalentAdded(TalentID talentID) const;
    void Give(ItemID itemID) const;
};

/// One of the coins that a gold-drop talent shakes out of an enemy: it rolls a short way and lies for a
/// moment.
class GoldDrop final : public Component {
private:
    void OnEnable() override { StartRoutine(IEAction()); }
    Routine IEAction();
};

/// Registers "ItemAddition" and "GoldDrop".
void RegisterTalentTemplates();

}  // namespace hk
