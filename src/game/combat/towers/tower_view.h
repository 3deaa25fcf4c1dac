#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "game/combat/core/object_init.h"

// What shows a tower's state to the player.

namespace hk {

class BaseAnimate;

/// Draws the range circles while the player handles the tower. Each circle's scale is its radius.
class Tower final : public Component, public IObjectInit {
public:
    Ref<Object> rangeObj;
    Ref<Object> nextRangeObj;
    Ref<Object> rangeScalerObj;

    void ShowRange(bool value) const { rangeObj->SetActive(value); }
    void ShowNextRange(bool value) const { nextRangeObj->SetActive(value); }
    /// Grows a circle from one radius to another, then fades it out.
    void ShowRangeScaler(float start, float end);

    void OnObjectInited() override;

private:
    void Awake() override;
    void OnDisable() override { rangeScalerObj->SetActive(false); }
    void RangeSetup() const;
    Routine IEShowRangeScaler(float start, float end);
};

/// Shows, on its own renderer, the frame of the highest threshold that the tower's level has reached.
class TowerLevelFrame final : public Component {
public:
    std::vector<const Sprite*> sprites;
    std::vector<int> levels{2, 5, 10, 20};

    void Setup();

private:
    void Awake() override;
};

/// Makes the turret on its object larger and richer as the tower levels up.
class TowerGrowth final : public Component {
private:
    void Awake() override;
    void Setup();
};

/// Shows the badge of the tower's saved rank on its own renderer.
class TowerRankInGame final : public Component {
public:
    std::vector<const Sprite*> sprites;

private:
    void Awake() override;
};

/// Plays the tower's entrance, during which it does not attack, and its idle loop.
class Tower_Activity final : public Component, public IObjectInit, public IObjectDestroy {
public:
    std::string stateAppear = "appear";
    std::string stateIdle = "idle";

    bool appear() const;

    void OnObjectInited() override;
    void OnObjectDestroyed() override;

private:
    void Awake() override;

    BaseAnimate* animate_ = nullptr;
};

/// Flashes on the tower when the player picks a tower talent.
class Tower_TalentCatcherDisplay final : public Component {
private:
    void Start() override;
};

}  // namespace hk
