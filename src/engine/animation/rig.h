#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/color.h"
#include "engine/render/sprite.h"

namespace hk {

class Data;

/// A named moment of a clip, such as the instant a blow lands.
struct AnimationEvent {
    float time = 0;
    std::string name;
};

/// Where a rig's bones are and what its slots show at one moment.
struct Pose {
    /// Relative to the set-up pose.
    struct Bone {
        Vec2 move{0, 0};
        float rotate = 0;
        Vec2 scale{1, 1};
    };
    struct Slot {
        static constexpr int kEmpty = -1;

        /// An index into `Rig::parts`.
        int part = kEmpty;
        Color color;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;

    /// Moves a share of the way to `other`, whose pictures show at once.
    void BlendTo(const Pose& other, float share);
};

/// One animation of a rig. It changes only what it has keys for.
struct Clip {
    struct BoneCurves {
        int bone = 0;
        Curve<Vec2> move;
        Curve<float> rotate;
        Curve<Vec2> scale;
    };
    struct SlotCurves {
        int slot = 0;
        Curve<Color> color;
        Curve<int> part;
    };

    std::string name;
    float duration = 0;
    std::vector<BoneCurves> bones;
    std::vector<SlotCurves> slots;
    /// In order of time.
    std::vector<AnimationEvent> events;

    void Apply(float time, Pose& pose) const;
};

/// Bones, pictures and clips, shared by every skeleton that shows them (see docs/art.md). The file's
/// numbers are converted on reading: here y is up and turns are counter-clockwise, in art units.
struct Rig {
    struct Bone {
        static constexpr int kNoParent = -1;

        std::string name;
        int parent = kNoParent;
        Vec2 position{0, 0};
        float rotation = 0;
        Vec2 scale{1, 1};
    };
    struct Slot {
        std::string name;
        int bone = 0;
        Pose::Slot setup;
        bool additive = false;
    };
    /// A picture by the name that the file gives it; `sprite` is none if this rig's sheet lacks it.
    struct Part {
        std::string name;
        const Sprite* sprite = nullptr;
    };
    struct Skin {
        struct Change {
            int slot = 0;
            int part = Pose::Slot::kEmpty;
        };

        std::string name;
        std::vector<Change> changes;
    };

    std::string name;
    std::string art;
    std::vector<Bone> bones;
    /// Bone indices, every parent before its children.
    std::vector<int> boneOrder;
    std::vector<Slot> slots;
    /// Slot indices from back to front.
    std::vector<int> drawOrder;
    std::vector<Part> parts;
    std::vector<Skin> skins;
    std::vector<Clip> clips;

    const Clip* FindClip(std::string_view clipName) const;
    // These throw an `AssetError` for a name that the rig lacks.
    const Clip& GetClip(std::string_view clipName) const;
    const Skin& GetSkin(std::string_view skinName) const;
    int BoneIndex(std::string_view boneName) const;
    int SlotIndex(std::string_view slotName) const;

    void ResetPose(Pose& pose) const;
    /// Fills `matrices` with each bone's map to the rig's own space.
    void PlaceBones(const Pose& pose, std::vector<Affine>& matrices) const;
};

/// The index of the entry whose `name` is `name`, or -1.
template <class Named>
int IndexOfName(const std::vector<Named>& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void Read(const Data& data, Rig& rig);

namespace Rigs {

/// The rig of "rigs/<name>.json", read when first asked for and kept as long as the program runs.
const Rig& Get(std::string_view name);

}  // namespace Rigs
}  // namespace hk
