/*
 * Keeps the look of a unit in step with its state: the clip, the health bar and the way the body
 * faces. `CharacterAnimate` and `Body` switch themselves off when nothing is left to do, and a
 * signal or a call switches them on again. `Blood` instead recomputes on each write of the hit
 * points and derives its white trail from the clock when drawn.
 */
#include "game/combat/core/unit_display.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "game/combat/core/motor.h"
#include "game/combat/core/take_damager.h"

namespace hk {

void CharacterAnimate::Awake() {
    skeleton_ = &Require<Skeleton>();
    motor_ = object().GetInParent<Base_Motor>();
    if (Signal<>* notice = motor_ ? motor_->movingChanged() : nullptr) {
        told_ = true;
        // Enabling asks for one `Update`, which picks the clip and then disables the component
        // again.
        notice->Add(*this, [this] { SetEnabled(true); });
    }
    if (auto* taker = object().GetInParent<Base_TakeDamager>())
        taker->onKnockedDown.Add(*this, &CharacterAnimate::OnKnockedDown);
}

void CharacterAnimate::Update() {
    skeleton_->SetBaseAnimation(motor_ && motor_->speedCurrent() != 0 ? stateRun : stateIdle);
    // Until the motor next starts or stops; a crowd on the march then costs nothing here.
    if (told_) SetEnabled(false);
}

void CharacterAnimate::OnKnockedDown() {
    skeleton_->SetBaseAnimation(stateIdle);
    // Ends the polling of a motor that has no signal; `OnObjectInited` resumes it.
    SetEnabled(false);
}

void Blood::Awake() {
    data_ = object().GetInParent<Base_Data>();
    data_->onHpChanged.Add(*this, &Blood::Setup);
    // Before its first life the unit has no hit points, so this first call hides the bar.
    Setup();
}

void Blood::Setup() {
    // Must be read before `changedAt_` and `fillAmount_` are overwritten, as it depends on both.
    // After a drop from 1 to 0.6, a second blow 0.2 s later starts the new trail at 1 - 0.7 * 0.2
    // = 0.86, with no jump.
    trailAtChange_ = data_->isLife() ? TrailAmount() : 0;
    changedAt_ = Time::now();
    fillAmount_ = data_->isLife() ? data_->hpCurrent() / data_->hpMax() : 0;
    object().SetActive(data_->isLife() && (fillAmount_ < 1 || allwayShow));
}

float Blood::TrailAmount() const {
    constexpr float kDrainPerSecond = 0.7f;
    return std::max(fillAmount_,
                    trailAtChange_ - kDrainPerSecond * static_cast<float>(Time::now() - changedAt_));
}

void Blood::Draw(DrawList& list) {
    static const Sprite& frame = Sprites::Get("field/unit/bar");
    static const Sprite& fill = Sprites::Get("field/unit/bar_fill");
    constexpr float kRim = 3;

    const Affine toWorld = ArtToWorld(list);
    // A long bar is thicker too, or a boss's would be a thread.
    const float height = frame.size().y * std::clamp(width * 1.05f, 1.0f, 1.5f);
    const Rect outer = Rect::Around({0, 0}, {width * kArtUnitsPerWorldUnit, height});
    const Rect inner{outer.min + kRim, outer.max - kRim};
    const auto fillTo = [&](float amount, Color tint) {
        list.AddSliced(fill, {inner.min, inner.At({amount, 1})}, toWorld, {.tint = tint});
    };
    list.AddSliced(frame, outer, toWorld);
    // Drawn under the coloured fill, so only the part just lost shows white.
    if (const float trail = TrailAmount(); trail > fillAmount_) fillTo(trail, kWhite);
    fillTo(fillAmount_, color);
}

namespace {

/// Bit for bit, since the angle of a negative zero is not that of a zero.
bool SameBits(Vec2 a, Vec2 b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y);
}

/// Whether a turn between the two is too small to see, and so has arrived.
bool Turned(float from, float to) {
    constexpr float kTurned = 1.0f;
    return std::abs(DeltaAngle(from, to)) < kTurned;
}

}  // namespace

void Body::RotateTo(Vec2 point) {
    dir_ = Normalized(point - position());
    if (SameBits(dir_, facedDir_)) return;
    facedDir_ = dir_;
    // Adds 90 because the art faces down: down is -90 and needs no turn, right is 0 and needs 90.
    const float facing = dir_ == Vec2{0, 0} ? 0 : AngleOf(dir_) + 90;
    // At rest, the comparison is with the last accepted turn, so small drifts add up until they
    // reach one degree. During a turn each new way is taken.
    if (!enabled() && Turned(facing_, facing)) return;
    facing_ = facing;
    SetEnabled(true);
}

void Body::TurnLike(const Body& other) {
    body->transform().SetRotation(other.body->transform().rotation());
    SetEnabled(true);
}

void Body::Update() {
    Transform& turned = body->transform();
    // Easing alone only comes ever closer, so the last degree is snapped and the updates end.
    if (Turned(turned.localRotation(), facing_)) {
        turned.SetLocalRotation(facing_);
        SetEnabled(false);
        return;
    }
    // Covers a share of what is left: at speed 5 and a frame of 0.02 s, 10 percent, so 9 of 90
    // degrees.
    turned.SetLocalRotation(LerpAngle(turned.localRotation(), facing_, Time::delta() * speedRotate));
}

void ScaleToUnit(Object& effect, const Object& unit) {
    constexpr float kDrawnFor = 0.4f;
    // A box 0.7 wide gives a scale of 1.75, which replaces the effect's own.
    effect.transform().SetLocalScale(unit.Require<BoxCollider>().size().x / kDrawnFor);
}

}  // namespace hk
