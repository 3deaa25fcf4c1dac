/*
 * Passes clip requests on to the object's Skeleton and manages the colour laid over its art. The
 * lasting fill is kept in fill_, and a flash fades from white into it. The component's enabled
 * flag doubles as the sign that a flash is running: Flash turns it on, Update turns it off when
 * the time is up, and ApplyFill reads it to choose what to paint.
 */
#include "game/combat/core/animate.h"

namespace hk {
namespace {

constexpr float kFadeOut = 0.2f;
constexpr float kFillPhase = 0.5f;
constexpr Color kFlash = kWhite.WithAlpha(0.6f);
constexpr float kFlashSeconds = 0.1f;
/// From one flash to the next: under rapid fire a unit should blink, not stay white.
constexpr float kFlashInterval = 0.35f;

}  // namespace

void BaseAnimate::OnAdded() {
    skeleton_ = &Require<Skeleton>();
    // Only a flash needs updates.
    SetEnabled(false);
}

TrackEntry BaseAnimate::SetAnimation(std::string_view animationName, int layer, bool loop) const {
    return skeleton_->SetAnimation(animationName, layer, loop);
}

TrackEntry BaseAnimate::AddAnimation(std::string_view animationName, int layer, bool loop,
                                     float delay) const {
    return skeleton_->AddAnimation(animationName, layer, loop, delay);
}

TrackEntry BaseAnimate::AddEmptyAnimation(int layer, float delay) const {
    return skeleton_->AddEmptyAnimation(layer, kFadeOut, delay);
}

TrackEntry BaseAnimate::ForceAnimation(std::string_view animationName, int layer, float timeScale) const {
    // The mix shrinks with the speed: at a time scale of 2 the blend takes half as long, so it
    // covers the same share of the clip.
    const TrackEntry entry =
        skeleton_->SetAnimation(animationName, layer, false,
                                {.timeScale = timeScale, .mixDuration = TrackEntry::kDefaultMix / timeScale});
    // Queued with no delay, so the fade-out waits for the clip to end.
    AddEmptyAnimation(layer);
    return entry;
}

bool BaseAnimate::IsAnimation(std::string_view animationName, int layer) const {
    return skeleton_->IsAnimation(animationName, layer);
}

void BaseAnimate::AddEventOf(std::string animationName, const Referable& owner, Action action) const {
    AddEvent(owner, [name = std::move(animationName), action = std::move(action)](const TrackEntry& entry,
                                                                                  const AnimationEvent&) {
        // The signal reports events of all clips on all tracks, hence the filter by name.
        if (entry.name() == name) action();
    });
}

void BaseAnimate::AddCompleteOf(std::string animationName, const Referable& owner, Action action) const {
    AddComplete(owner,
                [name = std::move(animationName), action = std::move(action)](const TrackEntry& entry) {
                    if (entry.name() == name) action();
                });
}

void BaseAnimate::FillColor(Color color) {
    // White means no tint, so it is stored as clear rather than as a half-strength white veil.
    fill_ = color == kWhite ? kClear : color.WithAlpha(kFillPhase);
    ApplyFill();
}

void BaseAnimate::Flash() {
    // A hit 0.2 seconds after the last flash is ignored and leaves flashedAt_ alone, so steady
    // fire cannot postpone the next flash.
    if (!object().activeInHierarchy() || Time::realNow() - flashedAt_ < kFlashInterval) return;
    flashedAt_ = Time::realNow();
    // Must precede ApplyFill, which paints the flash only while enabled.
    SetEnabled(true);
    ApplyFill();
}

void BaseAnimate::Update() {
    ApplyFill();
    // Updated only while the flash fades: under fire a crowd would otherwise be updated all the time.
    if (Time::realNow() - flashedAt_ >= kFlashSeconds) SetEnabled(false);
}

void BaseAnimate::OnDisable() {
    // Also ends a flash cut short by hiding the object, so that it does not resume when shown
    // again.
    SetEnabled(false);
    ApplyFill();
}

void BaseAnimate::ApplyFill() const {
    const auto sinceFlash = static_cast<float>(Time::realNow() - flashedAt_);
    skeleton_->paint.fill = enabled() ? Lerp(kFlash, fill_, sinceFlash / kFlashSeconds) : fill_;
}

}  // namespace hk
