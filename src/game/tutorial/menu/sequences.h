#pragma once

#include "game/tutorial/menu/handles.h"

namespace hk {

class CharacterTalk;

/// Chooses, as the menu starts, the guided sequence that the player's progress calls for, and runs it with
/// the guides of its own object once nothing covers the menu. Only the profile's is remembered as seen; the
/// others come again for as long as the player is in the same situation.
class GameMenu_Tutorials_Stage final : public Component {
public:
    Ref<CharacterTalk> andorTalk;

private:
    void Awake() override;
    void Start() override;

    Routine IEActionStage2();
    Routine IEActionStage3();
    Routine IEActionStage4();
    Routine IEActionStage5();
    Routine IEProfileHandle();

    Ref<GameMenu_Tutorials_HeroHandle> heroHandle_;
    Ref<GameMenu_Tutorials_PlayHandle> playHandle_;
    Ref<GameMenu_Tutorials_TowerHandle> towerHandle_;
    Ref<GameMenu_Tutorials_ProfileHandle> profileHandle_;
};

}  // namespace hk
