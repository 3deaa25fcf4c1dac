#pragma once

#include "game/combat/allies/ally_attack.h"
#include "game/combat/allies/ally_health.h"
#include "game/combat/allies/ally_motor.h"
#include "game/combat/projectiles/shot.h"
#include "game/foundation/catalogue/hero_database.h"

// What makes an ally a hero: a catalogue entry, the battle's talents, a skill and the hell-fire boost.

namespace hk {

/// A search of a circle that its user sizes, on a child of the hero that marks where a strike comes down.
class Area_FindTarget final : public AreaShot {
public:
    /// Never the hero that it is a part of.
    bool AcceptTarget(Object& target) const override {
        return !object().IsInside(target) && AreaShot::AcceptTarget(target);
    }
};

/// A hero's stats at the player's level, which last across revivals. The hit-point talent raises the maximum
/// and heals a living hero to it.
class Hero_Data final : public Base_Data {
public:
    const HeroDatabase* database = nullptr;

    float hpMax() const override { return currentData().maxHp * (1 + percentageIncreaseHp_ / 100); }

    /// The stats as the hero's own kind of record.
    template <class Record = HeroData>
    const Record& stats() const {
        return currentData().As<Record>();
    }
    bool HasIntrinsic(int intrinsic) const { return database->IsUnlockIntrinsic(intrinsic); }
    /// Whether an intrinsic that works by chance does so this time.
    bool RollIntrinsic(int intrinsic, float percent) const {
        return HasIntrinsic(intrinsic) && RollChance(percent);
    }

private:
    void Awake() override { SetCurrentData(database->GetData()); }
    void Start() override;
    void LoadTalent();

    float percentageIncreaseHp_ = 0;
};

/// An ally's attack with the talents and hell fire on top. It pauses for the hero's skill.
class Hero_Attack : public Ally_Attack {
public:
    /// A hero who shoots far reaches the tapped enemy wherever it is.
    bool AcceptRange(Object& target) const override;
    float timeAttack() const override;
    Damager damager() override;
    bool canAttack() const override;
    float rateCrit() override;

protected:
    const Hero_Data& hero() const { return Require<Hero_Data>(); }
    /// The clip for this attack: any ordinary one, unless the hero has something better.
    virtual std::string ChooseAttack(Object& /*target*/) { return Random::Pick(stateAttacks); }
    /// Deals a `freshHit` to each enemy within one unit of `finder`'s object.
    void StrikeArea(Area_FindTarget& finder, const std::function<Damager()>& freshHit) const;

private:
    void Start() final;
    void CallAttack(Object& target) final { PlayAttack(ChooseAttack(target), Track::kAttack); }
    void LoadTalents();

    float rateCritTalent_ = 0;
    float percentageIncreaseDamageTalent_ = 0;
};

/// Stands while the skill acts, and answers every order with one of the hero's lines.
class Hero_Motor final : public Ally_Motor {
public:
    float speed() const override;
    void ForceMove(Vec2 point, ReachedCallback callback = {}) override;
};

/// Takes no hits during hell fire.
class Hero_TakeDamage final : public Ally_TakeDamage {
public:
    void TakeDamage(const Damager& damager) override;
};

/// Flashes on the hero whenever a hero talent is picked.
class Hero_TalentCatcherDisplay final : public Component {
private:
    void Start() override;
};

}  // namespace hk
