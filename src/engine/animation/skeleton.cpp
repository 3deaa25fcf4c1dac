/*
 * Plays clips on a rig's tracks and draws the pose that results. Each step moves the tracks on,
 * and once further steps would change nothing but time the skeleton rests. Reads then go through
 * `tracks()`, which adds the time missed, and changes go through `Changing()`, which also wakes
 * the skeleton. A pose is built afresh for each drawing or bone query, in storage that all
 * skeletons share.
 */
#include "engine/animation/skeleton.h"

namespace hk {

struct Skeleton::Posed {
    Pose pose;
    std::vector<Affine> bones;
};

Skeleton::Skeleton(std::string_view rigName, int drawOrder, std::string_view loopingClip)
    : rig_(&Rigs::Get(rigName)) {
    order = drawOrder;
    if (!loopingClip.empty()) SetBaseAnimation(loopingClip);
}

void Skeleton::SetTimeScale(float scale) {
    if (scale == timeScale_) return;
    // Time rested so far must be added at the old speed. After 2 seconds of rest at speed 1, a
    // change to 0.5 first adds 2 seconds, not 1.
    Changing();
    timeScale_ = scale;
}

void Skeleton::OnDisable() {
    // The first `SetAnimation` after this starts without a blend from the pose held before the
    // break. The call also brings the tracks up to date before resting ends.
    tracks().ForgetPoses();
    // Steps stop while it is disabled, and so does its time.
    StopResting();
}

void Skeleton::Animate(float seconds) {
    tracks_.Advance(seconds * timeScale_, *this);
    // A handler for completed rounds keeps a looping clip from resting, since a resting skeleton
    // reports nothing.
    if (tracks_.Quiet(timeScale_ == 0, !completed_.empty())) Rest();
}

Tracks& Skeleton::tracks() const {
    if (const float seconds = Elapsed(); seconds > 0) tracks_.Coast(seconds * timeScale_);
    return tracks_;
}

Tracks& Skeleton::Changing() {
    Tracks& tracks = this->tracks();
    if (resting()) StartAnimating(*this);
    return tracks;
}

void Skeleton::SetRig(std::string_view rigName) {
    rig_ = &Rigs::Get(rigName);
    // The skin points into the old rig, and the hidden slots and the tracks refer to it too, so
    // all three have to go.
    skin_ = nullptr;
    hiddenSlots_.clear();
    ClearTracks();
}

TrackEntry Skeleton::MakeEntry(std::string_view clip, int track, bool loop, PlayOptions options) const {
    return {&rig_->GetClip(clip), track, loop, options.timeScale, options.mixDuration};
}

TrackEntry Skeleton::SetAnimation(std::string_view clip, int track, bool loop, PlayOptions options) {
    // Looks the clip up before the tracks are touched, so an unknown name throws and leaves what
    // plays as it was.
    const TrackEntry entry = MakeEntry(clip, track, loop, options);
    Changing().Set(entry);
    return entry;
}

TrackEntry Skeleton::AddAnimation(std::string_view clip, int track, bool loop, float delay,
                                  PlayOptions options) {
    const TrackEntry entry = MakeEntry(clip, track, loop, options);
    Changing().Add(entry, delay);
    return entry;
}

TrackEntry Skeleton::AddEmptyAnimation(int track, float mixDuration, float delay) {
    // An entry without a clip poses nothing, so blending to it leads to what the lower tracks
    // show.
    const TrackEntry entry{.track = track, .mixDuration = mixDuration};
    Changing().Add(entry, delay);
    return entry;
}

void Skeleton::SetBaseAnimation(std::string_view clip) {
    if (!IsAnimation(clip, 0)) SetAnimation(clip, 0, true);
}

void Skeleton::ClearTracks() {
    Tracks& tracks = Changing();
    for (int track = 0; track < Tracks::kCount; ++track) tracks.Clear(track);
}

bool Skeleton::IsAnimation(std::string_view clip, int track) const {
    const TrackEntry* entry = tracks().Current(track);
    return entry && entry->clip && entry->clip->name == clip;
}

void Skeleton::SetSkin(std::string_view skin) {
    skin_ = skin.empty() ? nullptr : &rig_->GetSkin(skin);
}

void Skeleton::ShowSlot(std::string_view slot, bool shown) {
    const int index = rig_->SlotIndex(slot);
    // Removed first in either case, so a slot hidden twice is listed once and one call shows it
    // again.
    std::erase(hiddenSlots_, index);
    if (!shown) hiddenSlots_.push_back(index);
}

Affine Skeleton::BoneMatrix(std::string_view bone) const {
    return MakePose().bones[rig_->BoneIndex(bone)];
}

Vec2 Skeleton::BonePosition(std::string_view bone) const {
    return transform().ToWorld(BoneMatrix(bone).origin / kArtUnitsPerWorldUnit);
}

const Skeleton::Posed& Skeleton::MakePose() const {
    // One for all skeletons: a pose is used up before the next is made, and its storage stays warm.
    static Posed posed;
    // The order matters: clips write over a fresh set-up pose, and bones are placed from the
    // finished result.
    rig_->ResetPose(posed.pose);
    tracks().Apply(posed.pose);
    rig_->PlaceBones(posed.pose, posed.bones);

    if (skin_) {
        for (const auto& [slot, part] : skin_->changes) {
            int& shown = posed.pose.slots[slot].part;
            // The skin replaces the set-up picture, while another one chosen by a clip wins. If
            // the set-up part is 3 and the skin's is 7, a shown 3 becomes 7 but a clip's 5 stays.
            if (shown == rig_->slots[slot].setup.part) shown = part;
        }
    }
    // Comes last, so that neither clip nor skin can bring a hidden slot back.
    for (const int slot : hiddenSlots_) posed.pose.slots[slot].part = Pose::Slot::kEmpty;
    return posed;
}

void Skeleton::Draw(DrawList& list) {
    const Posed& posed = MakePose();
    const Affine toWorld = ArtToWorld(list);
    for (const int index : rig_->drawOrder) {
        const Pose::Slot& shown = posed.pose.slots[index];
        const Sprite* sprite = shown.part == Pose::Slot::kEmpty ? nullptr : rig_->parts[shown.part].sprite;
        // The sprite may be null for a part that is named but absent from the rig's sheet.
        if (!sprite || shown.color.a <= 0) continue;

        const Rig::Slot& slot = rig_->slots[index];
        Paint slotPaint = paint;
        slotPaint.tint = paint.tint * shown.color;
        slotPaint.additive = paint.additive || slot.additive;
        list.Add(*sprite, toWorld * posed.bones[slot.bone], slotPaint);
    }
}

// A handler may switch the object off; the rest of that step then belongs to a life that is over.

void Skeleton::OnEntryStarted(const TrackEntry& entry) {
    if (activeAndEnabled()) onStart(entry);
}

void Skeleton::OnEntryEvent(const TrackEntry& entry, const AnimationEvent& event) {
    if (activeAndEnabled()) onEvent(entry, event);
}

void Skeleton::OnEntryCompleted(const TrackEntry& entry) {
    if (activeAndEnabled()) completed_(entry);
}

}  // namespace hk
