#pragma once

#include <string>

#include "engine/scene/object.h"

namespace hk {

class BaseAnimate;

/// The statue that turns into Farios at a set wave, and gives him the second portrait for this battle. For a
/// player who has no use for him it is only a heap of stones. The scene must register a `CharacterTalk` as
/// "FariosTalk".
class StoneStatuesFarios final : public SceneInstance<StoneStatuesFarios> {
public:
    std::string stateIdle = "idle";
    std::string stateAction = "action";
    int waveAction = 4;
    Ref<BaseAnimate> animate;
    /// It is time to teach the player the skill of the hero in this slot.
    Signal<int> onSkillLesson;

    /// Farios is still locked, and his slot is free.
    static bool activate();

private:
    void Start() override;
    void OnEvent();
    Routine IEAction();
    Routine IEAwaken();
};

StoneStatuesFarios& AddStatue(Object& map, Vec2 position, int waveAction);

}  // namespace hk
