#pragma once

#include <string>

#include "game/combat/core/unit_data.h"

// What the allies that are summoned into a battle have in common.

namespace hk {

/// Stats that keep up with the enemies: each life scales them by the stage, the wave and the difficulty.
class Support_Data final : public Base_Data {
public:
    void OnObjectInited() override;
};

/// Knocks its unit down when its time is up.
class Support_AutoDestruct final : public Component, public IObjectInit {
public:
    float timeLife = 50;

    /// Starts the time over, at another length.
    void Setup(float time);
    void OnObjectInited() override { Setup(timeLife); }

private:
    Routine IEDestroy();
};

/// Plays a clip as each life begins.
class Soldier_Appear final : public Component, public IObjectInit {
public:
    std::string stateAppear = "appear";

    void OnObjectInited() override;
};

}  // namespace hk
