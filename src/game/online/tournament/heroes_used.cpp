/*
 * Shows heroes as round portraits, either as a row behind a result or singly with a level. The
 * `Add` functions build the widgets and connect them, and `Setup` only fills them, so it can run
 * again for other data without building anything.
 */
#include "game/online/tournament/heroes_used.h"

#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/widgets/image_widgets.h"
#include "game/online/profile/avatars.h"

namespace hk {
namespace {

constexpr int kLargestLineUp = 3;

}  // namespace

// Fills the slots from the front, and an unknown hero takes none: a known, an unknown and a known
// hero fill the first two slots and hide the third. Heroes beyond the last slot are dropped.
void HeroesUsed::Setup(std::span<const PlayerRankStruct::Hero> heroes) {
    auto slot = herosUsedItems.begin();
    for (const PlayerRankStruct::Hero& used : heroes) {
        const HeroDatabase* hero = ResourcesData::GetHeroDatabase(used.heroID);
        if (!hero || slot == herosUsedItems.end()) continue;
        (*slot)->Setup(&Sprites::Get(hero->avatar));
        (*slot++)->object().SetActive(true);
    }
    // Without this, a row that is filled again would keep portraits from its previous result.
    for (; slot != herosUsedItems.end(); ++slot) (*slot)->object().SetActive(false);
}

void HeroRankDisplayItem::Setup(const HeroDatabase& database) {
    icon->SetSprite(database.avatar);
    levelText->SetText(std::to_string(database.level()));
}

kit::Widget<HeroesUsed> AddHeroesUsed(Object& parent, float size) {
    auto row = kit::Row(parent, 4).Named("HeroesUsed");
    auto& heroes = row.Add<HeroesUsed>();
    for (int i = 0; i < kLargestLineUp; ++i) {
        const Medallion portrait = AddMedallion(row, size);
        // The component sits on the medallion's root but points to the picture inside, so
        // switching the slot off hides the whole medallion.
        auto& slot = portrait.root.Named("HeroUsed").Add<ImageSprite>();
        slot.image = portrait.picture;
        heroes.herosUsedItems.emplace_back(slot);
    }
    return heroes;
}

kit::Widget<HeroRankDisplayItem> AddHeroRankDisplay(Object& parent) {
    const Medallion portrait = AddMedallion(parent, 136);
    auto& display = portrait.root.Named("ImposedHero").Add<HeroRankDisplayItem>();
    display.icon = portrait.picture;
    const kit::Captioned level = kit::Tag(portrait.root, "ImposedLevel", {}, kit::Gold, {76, 44});
    level.root.Pin(Align::Bottom, 0, 8);
    display.levelText = level.label;
    return display;
}

}  // namespace hk
