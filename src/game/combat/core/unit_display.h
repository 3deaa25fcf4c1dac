#pragma once

#include <string>

#include "engine/animation/skeleton.h"
#include "engine/render/renderer.h"
#include "game/combat/core/object_init.h"

// What gives a unit its look. None of it changes the game.

namespace hk {

class Base_Data;
class Base_Motor;

/// Loops the standing or the walking clip of the skeleton beside it, as its unit's motor says: in the frame
/// after the motor has started or stopped, or every frame for a motor that does not tell. The fallen stand,
/// and it rests with them until their next life.
class CharacterAnimate final : public Component, public IObjectInit {
public:
    std::string stateIdle = "idle";
    std::string stateRun = "run";

    void OnObjectInited() override { SetEnabled(true); }

private:
    void Awake() override;
    void Update() override;
    void OnKnockedDown();

    Skeleton* skeleton_ = nullptr;
    Base_Motor* motor_ = nullptr;
    /// Whether the motor says when it starts or stops.
    bool told_ = false;
};

/// The health bar, on a child of its unit. It shows while the unit is alive and hurt, and what a blow
/// has taken off lingers in white for a moment.
class Blood final : public Renderer {
public:
    /// Shows at full health too.
    bool allwayShow = false;
    Color color;
    /// In world units.
    float width = 0.6f;

    void Setup();
    float fillAmount() const { return fillAmount_; }
    void Draw(DrawList& list) override;

private:
    void Awake() override;
    /// Where the white ends now. It follows from the clock, so that a bar needs no updates.
    float TrailAmount() const;

    Base_Data* data_ = nullptr;
    float fillAmount_ = 0;
    float trailAtChange_ = 0;
    double changedAt_ = 0;
};

/// Eases the drawn part of a unit, which faces down at rest, towards the way that the unit faces. It gets
/// updates only while it is turning: most units walk straight on or stand, and have long since turned.
class Body final : public Component {
public:
    Ref<Object> body;
    float speedRotate = 5;

    void RotateTo(Vec2 point);
    Vec2 dir() const { return dir_; }
    /// Turns the drawn part at once as `other`'s is turned; from there it eases back to its own way.
    void TurnLike(const Body& other);

private:
    void Update() override;

    Vec2 dir_{0, 0};
    /// The way last turned to, and the turn that it asks for. A walker's way wavers in its last bits from
    /// step to step; a change too small to see leaves the turn as it is.
    Vec2 facedDir_{0, 0};
    float facing_ = 0;
};

/// Sizes an effect that is drawn for a unit 0.4 wide to the box collider of `unit`.
void ScaleToUnit(Object& effect, const Object& unit);

}  // namespace hk
