#pragma once

#include <span>
#include <vector>

#include "engine/scene/template.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/rewards/gift.h"

namespace hk {

/// A hero as a gift: the portrait and the name.
class HeroGiftSource final : public Component {
public:
    Ref<Image> image;
    Ref<Label> heroNameText;

    void Setup(HeroID heroID);
};

/// Shows one gift, in a frame whose colour tells its kind.
class GiftPreview final : public Component {
public:
    Ref<Image> picture;
    Ref<HeroGiftSource> hero;
    Ref<Label> countText;
    /// "x5" and not "5".
    bool showExtension = true;
    Gift gift;

    void Setup(const Gift& shown);
};

/// Shows gifts as pooled `GiftPreview`s under its object, whose layout arranges them.
class RewardsList final : public Component {
public:
    const Template* source = nullptr;
    /// The rows shown now, in the order of their gifts.
    std::vector<Ref<Object>> pools;

    /// Shows them all at once.
    void Setup(std::span<const Gift> gifts);
    /// Shows them one after another, in real time.
    RoutineHandle SetupAction(std::vector<Gift> gifts);

private:
    Routine IEAction(std::vector<Gift> gifts);
    void Clear();
    void AddRow(const Gift& gift);
};

namespace kit {

/// One gift in its frame; call `Setup` on it, while building or later.
Widget<GiftPreview> GiftCell(Object& parent, float size = 170);
/// A centred grid of gift cells that pop in; it takes the size of its content.
Widget<RewardsList> Rewards(Object& parent, float cellSize = 170, int columns = 4);

}  // namespace kit
}  // namespace hk
