#pragma once

#include "game/combat/projectiles/shot.h"

namespace hk {

/// The arrow of the archer tower, of enemy archers and of Farios.
class Arrow final : public HomingShot {
public:
    Arrow() : HomingShot("arrow") {}

    /// Keeps what its last user set, so whoever stuns needs a template of their own.
    StunData stunData;

private:
    void Arrive(Object& target) override;
};

/// One falling arrow of a rain. It is only for show.
class ArrowArea final : public Component {
public:
    const Template* collisionSource = nullptr;
    /// The arrow in flight, and stuck in the ground.
    Ref<Object> flyingObj;
    Ref<Object> arrowObj;

    void Fire(Vec2 point, float delay) { StartRoutine(IEFireDelay(point, delay)); }

private:
    Routine IEFireDelay(Vec2 point, float delay);
    void Land();
};

/// Hits everything in its circle at once, and showers the circle with arrows.
class ArrowRain final : public AreaShot {
public:
    const Template* arrowSource = nullptr;
    Ref<Object> rangeObj;

    void Action();
};

/// "Arrow", "ArrowFire", "ArrowArea" and "ArrowRain".
void RegisterArrowTemplates();

}  // namespace hk
