/*
 * Applies timed statuses to a unit and keeps its looks, animation speed, tint and layer in step
 * with them. Simple statuses are counters, raised by Begin and lowered by a delayed call, while
 * slows, attack speed-ups and burns run as routines that list themselves for as long as they last.
 * Every application first passes Takes. CleanAffects, which also runs on a knock-down, cancels the
 * pending ends and resets all of this state.
 */
#include "game/combat/core/affect.h"

#include "game/combat/core/animate.h"
#include "game/combat/core/take_damager.h"
#include "game/combat/core/unit_data.h"
#include "game/combat/core/unit_display.h"
#include "game/combat/effects/effects.h"
#include "game/foundation/layers.h"
#include "game/foundation/pooling.h"

namespace hk {
namespace {

constexpr Color kEnchantedFill = Color::Hex(0xff5ae6, 1.0f / 255);
constexpr Vec2 kImmunityOffset{0.3f, 0.3f};
constexpr float kBurnInterval = 1;

// Erases a single entry, so an equal intensity from an overlapping application stays. The value
// must be listed, which is why CleanAffects stops the routines before it clears the lists.
void RemoveOne(std::vector<float>& intensities, float intensity) {
    intensities.erase(std::ranges::find(intensities, intensity));
}

}  // namespace

void Base_Affect::Awake() {
    data_ = &Require<Base_Data>();
    takeDamager_ = &Require<Base_TakeDamager>();
    animate_ = object().GetInChildren<BaseAnimate>();
    layer_ = object().layer();
    takeDamager_->onKnockedDown.Add(*this, &Base_Affect::CleanAffects);
}

void Base_Affect::Freeze(float time) {
    if (Takes(canFreeze)) Begin(kFreeze, time);
}

void Base_Affect::Stun(float time) {
    if (!Takes(canStun)) return;
    Begin(kStun, time);
    if (effects_[kStun]) ScaleToUnit(*effects_[kStun], object());
}

void Base_Affect::Speedup(float time) {
    if (Takes(canSpeedup)) Begin(kSpeedup, time);
}

void Base_Affect::Enchanted(float time) {
    if (Takes(canEnchanted)) Begin(kEnchanted, time);
}

void Base_Affect::Shield(float time) {
    if (Takes(canShield)) Begin(kShield, time);
}

void Base_Affect::Slow(float time, float intensity) {
    if (Takes(canSlow)) StartRoutine(IESlow(time, intensity));
}

void Base_Affect::AttackSpeedup(float intensity, float time) {
    if (Takes(canAttackSpeedup)) StartRoutine(IEAttackSpeedup(intensity, time));
}

// A new burn replaces a running one of the same id, while burns of different ids tick side by
// side.
void Base_Affect::Burn(const std::string& id, float damage, float time) {
    if (!Takes(canBurn)) return;
    Show(effectBurn_, "Burn");
    // The burn is listed before its first tick, which may kill the unit and clear the list.
    burns_[id].Stop();
    const RoutineHandle burn = StartRoutine(IEBurn(id, damage, time));
    // Looked up again because the entry may be gone by now; burns_[id] would list a finished burn
    // anew and leave IsBurn true.
    if (const auto listed = burns_.find(id); listed != burns_.end()) listed->second = burn;
}

Routine Base_Affect::IESlow(float time, float intensity) {
    intentitySlows_.push_back(intensity);
    ApplyAnimation();
    co_await Seconds(time);
    RemoveOne(intentitySlows_, intensity);
    ApplyAnimation();
}

Routine Base_Affect::IEAttackSpeedup(float intensity, float time) {
    Show(effectAttackSpeedup_, "AttackSpeedUp");
    intensityAttackSpeedups_.push_back(intensity);
    co_await Seconds(time);
    RemoveOne(intensityAttackSpeedups_, intensity);
    EndAttackSpeedup();
}

Routine Base_Affect::IEBurn(std::string id, float damage, float time) {
    const Damager tick{damage};
    // Ticks come at the start of each interval: a time of 2.5 hits at 0, 1 and 2 seconds, and the
    // burn ends at 3.
    for (float left = time; left > 0; left -= kBurnInterval) {
        takeDamager_->TakeDamage(tick);
        co_await Seconds(kBurnInterval);
    }
    burns_.erase(id);
    EndBurn();
}

void Base_Affect::EndAttackSpeedup() {
    // The list always holds a base entry of 1, so a maximum of 1 means that no stronger speed-up
    // is left.
    if (intensityAttackSpeedup() == 1) ReleaseEffect(effectAttackSpeedup_);
}

void Base_Affect::EndBurn() {
    if (burns_.empty()) ReleaseEffect(effectBurn_);
}

void Base_Affect::CleanAffects() {
    // Pending ends go first; one that fired later would lower a counter that has already been
    // reset.
    CancelInvoke();
    StopAllRoutines();
    intentitySlows_.clear();
    // The 1 must stay, since intensityAttackSpeedup takes the maximum of this list and an empty
    // one has none.
    intensityAttackSpeedups_.assign(1, 1.0f);
    burns_.clear();
    EndAttackSpeedup();
    EndBurn();
    // Comes after the slows are cleared, so that the animation speed set here is back to normal.
    for (int status = 0; status < kStatuses; ++status) SetCount(static_cast<Status>(status), 0);
}

bool Base_Affect::Takes(bool susceptible) {
    // Checked before immunity, so a dead or disabled unit shows no marker.
    if (!activeAndEnabled() || !data_->isLife()) return false;
    if (!susceptible) CallImmunityEffect();
    return susceptible;
}

void Base_Affect::CallImmunityEffect() {
    // A marker that has ended may be showing on another unit by now.
    if (effectImmunity_ && effectImmunity_->activeSelf() && effectImmunity_->parent() == &object()) return;
    effectImmunity_ = PoolingManager::GetObjectPooled("Immunity", object());
    if (effectImmunity_) effectImmunity_->transform().SetLocalPosition(kImmunityOffset);
}

void Base_Affect::Begin(Status status, float time) {
    // Freezes of 2 and 5 seconds begun together count 2, then 1 after 2 seconds, then 0 after 5.
    SetCount(status, counts_[status] + 1);
    Invoke(kLooks[status].end, time, [this, status] { SetCount(status, counts_[status] - 1); });
}

void Base_Affect::SetCount(Status status, int count) {
    counts_[status] = count;
    if (count > 0) {
        Show(effects_[status], kLooks[status].look);
    } else {
        ReleaseEffect(effects_[status]);
    }
    if (status == kEnchanted) object().SetLayer(count > 0 ? Layers::AllOpponent : layer_);
    ApplyAnimation();
}

void Base_Affect::Show(Ref<Object>& effect, const char* look) const {
    if (look && !effect) effect = PoolingManager::GetObjectPooled(look, object());
}

void Base_Affect::ApplyAnimation() const {
    if (!animate_) return;
    animate_->SetSpeed(IsStun() || IsFreeze() ? 0 : slowIntensity());
    Color fill = IsEnchanted() ? kEnchantedFill : kWhite;
    // Without red, white turns cyan and the enchanted pink turns blue, so a unit under both
    // statuses still looks different.
    if (IsFreeze()) fill.r = 0;
    animate_->FillColor(fill);
}

}  // namespace hk
