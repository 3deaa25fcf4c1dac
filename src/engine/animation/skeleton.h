#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/tracks.h"
#include "engine/render/renderer.h"

namespace hk {

/// How one playing of a clip differs from the usual.
struct PlayOptions {
    float timeScale = 1;
    float mixDuration = TrackEntry::kDefaultMix;
};

/// Shows a rig and plays its clips, in the world and under a canvas alike. A track holds one clip at a
/// time, and higher tracks play over lower ones. Every event passed in a step fires, drawn or not.
/// A clip, skin, bone or slot that the rig lacks is an `AssetError`.
class Skeleton final : public Renderer, public Animated, private Tracks::Listener {
public:
    /// `loopingClip`, if given, starts on track 0.
    explicit Skeleton(std::string_view rigName, int drawOrder = 0, std::string_view loopingClip = {});
    explicit Skeleton(const Rig& rig) : rig_(&rig) {}

    /// Multiplies the speed of every track.
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale);

private:
    // Each step of every skeleton in the field reads its timing and its tracks: they lie next to each
    // other and to the component's own flags, in one or two cache lines instead of four or five. While
    // the skeleton rests they are behind by the time it has rested, and brought up to it when next read.
    float timeScale_ = 1;
    mutable Tracks tracks_;

public:
    /// The tint, opacity, colour fill and greying of the whole skeleton.
    Paint paint;

    /// Raised in the first step that an entry plays.
    Signal<const TrackEntry&> onStart;
    Signal<const TrackEntry&, const AnimationEvent&> onEvent;
    /// Raised when a clip has played through, and after each round of a loop. Asking for it wakes a resting
    /// skeleton, so that the rounds of its loops are heard from then on.
    Signal<const TrackEntry&>& onComplete() {
        Changing();
        return completed_;
    }

    const Rig& rig() const { return *rig_; }
    /// Shows another rig, with empty tracks and no skin.
    void SetRig(std::string_view rigName);

    /// Replaces what plays and what is queued on the track.
    TrackEntry SetAnimation(std::string_view clip, int track, bool loop, PlayOptions options = {});
    /// Queues the clip to start when the entry before it has played `delay` seconds of its own clip, or has
    /// played through if `delay` is 0.
    TrackEntry AddAnimation(std::string_view clip, int track, bool loop, float delay = 0,
                            PlayOptions options = {});
    /// Queues a fade to whatever lies below the track.
    TrackEntry AddEmptyAnimation(int track, float mixDuration, float delay = 0);
    /// Loops the clip on track 0, unless that is what plays there already.
    void SetBaseAnimation(std::string_view clip);
    /// What the track was moving is back in the set-up pose at once.
    void ClearTrack(int track) { Changing().Clear(track); }
    void ClearTracks();

    /// None on an empty track; good until the tracks next change.
    const TrackEntry* Current(int track) const { return tracks().Current(track); }
    bool IsAnimation(std::string_view clip, int track) const;
    float Duration(std::string_view clip) const { return rig_->GetClip(clip).duration; }

    /// The empty name takes the skin off.
    void SetSkin(std::string_view skin);
    /// A hidden slot stays hidden whatever the clips and the skin say.
    void ShowSlot(std::string_view slot, bool shown);

    /// From a bone's space to the skeleton's, in art units, as posed now.
    Affine BoneMatrix(std::string_view bone) const;
    /// Where a bone is now, for a skeleton in the field.
    Vec2 BonePosition(std::string_view bone) const;

    void Draw(DrawList& list) override;

private:
    struct Posed;

    void OnEnable() override { StartAnimating(*this); }
    void OnDisable() override;
    /// Rests once its steps would only move time on: a walker's loop, a clip played through, a frozen unit.
    void Animate(float seconds) override;
    /// The tracks as they stand now.
    Tracks& tracks() const;
    /// The same, for a change, after which the skeleton is stepped again.
    Tracks& Changing();

    void OnEntryStarted(const TrackEntry& entry) override;
    void OnEntryEvent(const TrackEntry& entry, const AnimationEvent& event) override;
    void OnEntryCompleted(const TrackEntry& entry) override;

    TrackEntry MakeEntry(std::string_view clip, int track, bool loop, PlayOptions options) const;
    /// Good until any skeleton is posed again.
    const Posed& MakePose() const;

    const Rig* rig_;
    const Rig::Skin* skin_ = nullptr;
    Signal<const TrackEntry&> completed_;
    std::vector<int> hiddenSlots_;
};

}  // namespace hk
