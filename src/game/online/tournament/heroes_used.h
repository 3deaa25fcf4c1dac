#pragma once

#include <span>
#include <vector>

#include "game/foundation/kit/kit.h"
#include "game/online/tournament/tournament_records.h"

namespace hk {

class HeroDatabase;
class ImageSprite;

/// The portraits of the heroes behind a result. Heroes that this build does not know are left out.
class HeroesUsed final : public Component {
public:
    std::vector<Ref<ImageSprite>> herosUsedItems;

    void Setup(std::span<const PlayerRankStruct::Hero> heroes);
};

/// A hero that the legend tournament imposes.
class HeroRankDisplayItem final : public Component {
public:
    Ref<Image> icon;
    Ref<Label> levelText;

    void Setup(const HeroDatabase& database);
};

kit::Widget<HeroesUsed> AddHeroesUsed(Object& parent, float size);
kit::Widget<HeroRankDisplayItem> AddHeroRankDisplay(Object& parent);

}  // namespace hk
