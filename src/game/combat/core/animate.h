#pragma once

#include <limits>
#include <string_view>
#include <utility>

#include "engine/animation/skeleton.h"
#include "game/combat/core/object_init.h"

namespace hk {

/// What each track of a combatant's skeleton is for. Higher tracks play over lower ones.
namespace Track {

/// Standing and walking.
inline constexpr int kBase = 0;
inline constexpr int kAttack = 1;
/// Skills, special actions, appearing, and the attacks of plain allies.
inline constexpr int kAction = 2;
/// The deaths of enemies, and a hero's shield.
inline constexpr int kDeath = 3;
inline constexpr int kAllyDeath = 4;

}  // namespace Track

/// How fast an attack clip must play for its blow to fall within the attack's period.
inline float AttackTimeScale(float timeAttack) {
    return std::max(1.0f, 1 / timeAttack);
}

/// Drives the `Skeleton` that was added to its object before it. Its tracks are cleared whenever a life of
/// its owner ends.
class BaseAnimate final : public Component, public IObjectDestroy {
public:
    Skeleton& skeleton() const { return *skeleton_; }

    TrackEntry SetAnimation(std::string_view animationName, int layer, bool loop) const;
    TrackEntry AddAnimation(std::string_view animationName, int layer, bool loop, float delay = 0) const;
    /// Fades the track out `delay` seconds into its current clip, or after that clip if `delay` is 0.
    TrackEntry AddEmptyAnimation(int layer, float delay = 0) const;
    /// Plays the clip once; then the track falls back to what lies below it.
    TrackEntry ForceAnimation(std::string_view animationName, int layer, float timeScale = 1) const;
    /// Loops the clip on the base track, unless it plays there already.
    void SetAnimationName(std::string_view animationName) const {
        skeleton_->SetBaseAnimation(animationName);
    }
    void ClearTrack(int layer) const { skeleton_->ClearTrack(layer); }
    void ClearTracks() const { skeleton_->ClearTracks(); }
    void SetSpeed(float speed) const { skeleton_->SetTimeScale(speed); }
    bool IsAnimation(std::string_view animationName, int layer) const;

    // A handler is a method of `owner` or a function, and lasts as long as `owner`.
    template <class Owner, class Handler>
    void AddEvent(Owner& owner, Handler handler) const {
        skeleton_->onEvent.Add(owner, std::move(handler));
    }
    template <class Owner, class Handler>
    void AddComplete(Owner& owner, Handler handler) const {
        skeleton_->onComplete().Add(owner, std::move(handler));
    }
    template <class Owner, class Handler>
    void AddStart(Owner& owner, Handler handler) const {
        skeleton_->onStart.Add(owner, std::move(handler));
    }
    /// Calls `action` at each event of one clip.
    void AddEventOf(std::string animationName, const Referable& owner, Action action) const;
    /// Calls `action` whenever one clip has played through.
    void AddCompleteOf(std::string animationName, const Referable& owner, Action action) const;

    void SetSkin(std::string_view skinName) const { skeleton_->SetSkin(skinName); }
    void SetColor(Color color) const { skeleton_->paint.tint = color; }
    void SetAlpha(float value) const { skeleton_->paint.tint.a = value; }
    /// Mixes the colour half and half with the art; white takes it off.
    void FillColor(Color color);
    /// Lights the art up for a moment, over any fill.
    void Flash();

    void OnObjectDestroyed() override { ClearTracks(); }

private:
    void OnAdded() override;
    void Update() override;
    void OnDisable() override;
    void ApplyFill() const;

    Skeleton* skeleton_ = nullptr;
    Color fill_ = kClear;
    /// Real time; a flash that follows too soon is left out.
    double flashedAt_ = -std::numeric_limits<double>::infinity();
};

}  // namespace hk
