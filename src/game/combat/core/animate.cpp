#include "game/combat/core/animate.h"

namespace hk {
namespace {

constexpr float kFadeOut = 0.2f;
constexpr float kFillPhase = 0.5f;
constexpr Color kFlash = kWhite.WithAlpha(0.7f);
constexpr float kFlashSeconds = 0.12f;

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
    const TrackEntry entry =
        skeleton_->SetAnimation(animationName, layer, false,
                                {.timeScale = timeScale, .mixDuration = TrackEntry::kDefaultMix / timeScale});
    AddEmptyAnimation(layer);
    return entry;
}

bool BaseAnimate::IsAnimation(std::string_view animationName, int layer) const {
    return skeleton_->IsAnimation(animationName, layer);
}

void BaseAnimate::AddEventOf(std::string animationName, const Referable& owner, Action action) const {
    AddEvent(owner, [name = std::move(animationName), action = std::move(action)](const TrackEntry& entry,
                                                                                  const AnimationEvent&) {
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
    fill_ = color == kWhite ? kClear : color.WithAlpha(kFillPhase);
    SetFlash(flash_);
}

void BaseAnimate::Flash() {
    // Under rapid fire a unit should flicker, not stay white.
    if (flash_ > 0 || !object().activeInHierarchy()) return;
    SetEnabled(true);
    SetFlash(1);
}

void BaseAnimate::Update() {
    SetFlash(MoveTowards(flash_, 0, Time::realDelta() / kFlashSeconds));
    if (flash_ == 0) SetEnabled(false);
}

void BaseAnimate::SetFlash(float strength) {
    flash_ = strength;
    skeleton_->paint.fill = Lerp(fill_, kFlash, strength);
}

}  // namespace hk
