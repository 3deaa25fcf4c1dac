#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace hk {

/// The two ends of a random range.
struct DualValue {
    float value1 = 1;
    float value2 = 1;

    float Roll() const { return Random::Range(value1, value2); }
};

/// Flies one icon of a burst, in real time: along a curve, then straight after its target. The icon switches
/// itself off on arrival.
class EffectMove final : public Component {
public:
    Action onEnd;

    void Move(Vec2 positionMediate, Object& end, float speed);

private:
    Routine MoveControl(Vec2 positionMediate, Ref<Object> end, float speed);
};

/// Throws bursts of icons, one icon a frame, from one object to another. Its icons are its children, and are
/// reused.
class BonusEffect final : public Component {
public:
    /// How far a flight bends out, in world units.
    float radius = 1;
    int countSeed = 50;
    DualValue speedSeed;
    DualValue size;

    /// `callBack` runs as each icon arrives. It also replaces that of an earlier burst's icons yet to come.
    void Show(Object& start, Object& target, const Sprite& iconBonus, Action callBack);

private:
    Routine ShowControl(Ref<Object> start, Ref<Object> target, const Sprite* icon);
    Object& TakeSeed();

    Action onEnd_;
    std::vector<Ref<Object>> listSeed_;
};

}  // namespace hk
