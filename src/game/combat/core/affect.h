#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/combat/core/hit.h"
#include "game/combat/core/object_init.h"

namespace hk {

class Base_Data;
class Base_TakeDamager;
class BaseAnimate;

/// A unit's statuses and their looks. Applications of one kind overlap, so a status lasts until the last
/// of them has run out; all end at once when the unit is knocked down or its life ends. A dead unit takes
/// none, and an immune one shows a marker instead.
class Base_Affect final : public Component,
                          public IFreeze,
                          public IStun,
                          public ISpeedup,
                          public ISlow,
                          public IEnchanted,
                          public IShield,
                          public IAttackSpeedup,
                          public IBurn,
                          public IObjectDestroy {
public:
    bool canFreeze = true;
    bool canStun = true;
    bool canSpeedup = true;
    bool canSlow = true;
    bool canEnchanted = true;
    bool canShield = true;
    bool canAttackSpeedup = true;
    bool canBurn = true;

    void Freeze(float time) override;
    void Stun(float time) override;
    void Speedup(float time) override;
    void Slow(float time, float intensity) override;
    void Enchanted(float time) override;
    void Shield(float time) override;
    void AttackSpeedup(float intensity, float time) override;
    void Burn(const std::string& id, float damage, float time) override;

    bool IsFreeze() const { return counts_[kFreeze] > 0; }
    bool IsStun() const { return counts_[kStun] > 0; }
    bool IsSpeedup() const { return counts_[kSpeedup] > 0; }
    bool IsSlow() const { return !intentitySlows_.empty(); }
    bool IsEnchanted() const override { return counts_[kEnchanted] > 0; }
    bool IsShield() const { return counts_[kShield] > 0; }
    bool IsBurn() const { return !burns_.empty(); }
    /// The mildest running slow; 1 when there is none.
    float slowIntensity() const { return IsSlow() ? std::ranges::max(intentitySlows_) : 1; }
    /// The strongest running attack speed-up; at least 1.
    float intensityAttackSpeedup() const { return std::ranges::max(intensityAttackSpeedups_); }

    void CleanAffects();
    void OnObjectDestroyed() override { CleanAffects(); }

private:
    /// The statuses that are simply on while any application of them runs.
    enum Status { kFreeze, kStun, kSpeedup, kEnchanted, kShield, kStatuses };
    struct Look {
        /// The name of the delayed call that ends one application.
        const char* end;
        /// The template shown on the unit, if any.
        const char* look;
    };
    static constexpr std::array<Look, kStatuses> kLooks{{
        {"EndFreeze", nullptr},
        {"EndStun", "Stun"},
        {"EndSpeedup", "Speedup"},
        {"EndEnchanted", "Enchanted"},
        {"EndShield", "Shield"},
    }};

    void Awake() override;
    bool Takes(bool susceptible);
    void CallImmunityEffect();
    void Begin(Status status, float time);
    void SetCount(Status status, int count);
    /// Attaches the template `look`, unless `effect` shows it already.
    void Show(Ref<Object>& effect, const char* look) const;
    void ApplyAnimation() const;

    Routine IESlow(float time, float intensity);
    Routine IEAttackSpeedup(float intensity, float time);
    Routine IEBurn(std::string id, float damage, float time);
    /// Takes the look of a status off once nothing of it runs any longer.
    void EndAttackSpeedup();
    void EndBurn();

    // A walker's motor and attack ask for these every frame, so they lie together, ahead of the rest.
    std::array<int, kStatuses> counts_{};
    std::vector<float> intentitySlows_;

    Base_Data* data_ = nullptr;
    Base_TakeDamager* takeDamager_ = nullptr;
    BaseAnimate* animate_ = nullptr;
    /// The unit's own side, to which it returns after an enchantment.
    int layer_ = 0;

    /// The look of each status while it shows.
    std::array<Ref<Object>, kStatuses> effects_{};
    std::vector<float> intensityAttackSpeedups_{1};
    std::map<std::string, RoutineHandle> burns_;
    Ref<Object> effectAttackSpeedup_;
    Ref<Object> effectBurn_;
    Ref<Object> effectImmunity_;
};

}  // namespace hk
