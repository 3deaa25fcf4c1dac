/*
 * Finds a rig's parts by name and turns clips into bone matrices. A caller resets a pose to the
 * set-up state, lets clips overwrite the channels they have keys for, blends poses if needed, and
 * then has the bones placed. Poses, curves and matrices share the rig's bone and slot indices, so
 * a pose must have been reset by the same rig before it is used.
 */
#include "engine/animation/rig.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"

namespace hk {
namespace {

template <class Named>
int RequireIndex(const Rig& rig, const std::vector<Named>& list, std::string_view kind,
                 std::string_view name) {
    const int index = IndexOfName(list, name);
    if (index < 0) throw AssetError(fmt::format("rigs/{}.json: has no {} \"{}\"", rig.name, kind, name));
    return index;
}

}  // namespace

void Pose::BlendTo(const Pose& other, float share) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        bones[i].move = Lerp(bones[i].move, other.bones[i].move, share);
        bones[i].rotate = LerpAngle(bones[i].rotate, other.bones[i].rotate, share);
        bones[i].scale = Lerp(bones[i].scale, other.bones[i].scale, share);
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The picture index cannot be mixed, so it switches at any share, even 0, while the colour
        // moves gradually.
        slots[i] = {other.slots[i].part, Lerp(slots[i].color, other.slots[i].color, share)};
    }
}

void Clip::Apply(float time, Pose& pose) const {
    for (const BoneCurves& curves : bones) {
        Pose::Bone& bone = pose.bones[curves.bone];
        // A channel without keys keeps what the pose already holds, which lets a clip play over
        // another one.
        if (!curves.move.empty()) bone.move = Sample(curves.move, time);
        if (!curves.rotate.empty()) bone.rotate = Sample(curves.rotate, time);
        if (!curves.scale.empty()) bone.scale = Sample(curves.scale, time);
    }
    for (const SlotCurves& curves : slots) {
        Pose::Slot& slot = pose.slots[curves.slot];
        if (!curves.color.empty()) slot.color = Sample(curves.color, time);
        // Before its first key a clip leaves the picture alone, so the set-up picture or a lower
        // clip's shows until then.
        if (!curves.part.empty() && time >= curves.part.front().time) {
            slot.part = curves.part[KeyIndexAt(curves.part, time)].value;
        }
    }
}

const Clip* Rig::FindClip(std::string_view clipName) const {
    const int index = IndexOfName(clips, clipName);
    return index < 0 ? nullptr : &clips[index];
}

const Clip& Rig::GetClip(std::string_view clipName) const {
    return clips[RequireIndex(*this, clips, "clip", clipName)];
}

const Rig::Skin& Rig::GetSkin(std::string_view skinName) const {
    return skins[RequireIndex(*this, skins, "skin", skinName)];
}

int Rig::BoneIndex(std::string_view boneName) const {
    return RequireIndex(*this, bones, "bone", boneName);
}

int Rig::SlotIndex(std::string_view slotName) const {
    return RequireIndex(*this, slots, "slot", slotName);
}

void Rig::ResetPose(Pose& pose) const {
    pose.bones.assign(bones.size(), {});
    pose.slots.clear();
    for (const Slot& slot : slots) pose.slots.push_back(slot.setup);
}

void Rig::PlaceBones(const Pose& pose, std::vector<Affine>& matrices) const {
    matrices.resize(bones.size());
    for (const int index : boneOrder) {
        const Bone& bone = bones[index];
        const Pose::Bone& posed = pose.bones[index];
        // Offsets and turns add to the set-up values but scales multiply: a set-up scale of 2
        // posed at 1.5 gives 3. The parent's matrix must already be filled in, which the order of
        // `boneOrder` ensures.
        const Affine local =
            Affine::From(bone.position + posed.move, bone.rotation + posed.rotate, bone.scale * posed.scale);
        matrices[index] = bone.parent == Bone::kNoParent ? local : matrices[bone.parent] * local;
    }
}

}  // namespace hk
