#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "game/combat/core/find_target.h"
#include "game/combat/core/hit.h"

// What the shots of towers and units have in common. All are pooled, and each use sets every field that it
// reads.

namespace hk {

class TargetMovement;

/// The stun that a shot may carry.
struct StunData {
    bool on = false;
    float seconds = 0;

    void Apply(Object& target) const;
};

/// The faster attacks that a shot may give.
struct AttackSpeedupData {
    bool on = false;
    float intensity = 1;

    void Apply(Object& target, float seconds) const;
};

/// Turns `target` against its own side, and speeds it up meanwhile. One that is immune gets neither.
void Enchant(Object& target, float seconds, const AttackSpeedupData& speedup);

/// A shot, drawn facing right, that flies at one target until it gets there and then switches itself off.
class HomingShot : public Component {
public:
    Damager damager;
    /// Shown where it arrives, if set.
    const Template* impactSource = nullptr;

    void Fire(Object& target);

protected:
    /// `sound` is played at each launch; empty for none.
    explicit HomingShot(std::string_view sound = {}) : sound_(sound) {}

    virtual void Arrive(Object& target) { Hit(target, damager); }
    /// Ends this use, after the arrival.
    virtual void Finish() { object().SetActive(false); }

private:
    void Awake() override;

    std::string_view sound_;
    TargetMovement* movement_ = nullptr;
};

/// A homing shot that stays a while unseen where it has arrived, so that its trail can fade.
class LingeringShot : public HomingShot {
private:
    void OnEnable() final { ShowFlight(true); }
    void Finish() final;
    void ShowFlight(bool shown) const;
};

/// A shot or a patch of ground that acts on every opponent within `range` of itself.
class AreaShot : public Base_FindTarget {
public:
    Damager damager;
    float range = 0;
    MovementTypes typeTargets;

    float Range() const final { return range; }
    const MovementTypes& TypeTargets() const final { return typeTargets; }
    /// Looks for what `attack` may hit just now, within `radius`.
    void SearchLike(const Base_FindTarget& attack, float radius);

protected:
    void HitAll(const StunData& stun = {}) const;
};

struct HomingLook {
    std::string_view sprite;
    float speed = 0;
    /// Names of effects; empty for none.
    std::string_view impact{};
    std::string_view trail{};
};

/// Gives the object of `shot` its mover, its picture and its effects. Returns the picture's object.
Object& BuildHomingShot(HomingShot& shot, const HomingLook& look);

/// A child named "Body" that shows a part of the sheet "field/tower_shots".
SpriteRenderer& AddShotSprite(Object& parent, std::string_view part, int order);

}  // namespace hk
