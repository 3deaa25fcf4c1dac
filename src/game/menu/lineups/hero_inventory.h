/*
 * Binds the shared line-up templates to heroes. `HeroLineup` supplies the types, events and
 * functions through which the templates read and change the selection, and the classes below add
 * the widgets that their `Show` overrides fill. A tap changes the state through `HeroLineup`, and
 * the views refresh when the events named there arrive.
 */
#pragma once

#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/widgets/image_widgets.h"
#include "game/menu/lineups/lineup_parts.h"

namespace hk {

// Declared ahead because `HeroLineup` names these classes, while they in turn derive from
// templates over `HeroLineup`.
class HeroInventoryItem;
class HeroInventoryItemAddition;

/// The heroes as a `Kind` of "lineup.h".
struct HeroLineup {
    using ID = HeroID;
    using Database = HeroDatabase;
    using Card = HeroInventoryItem;
    using Addition = HeroInventoryItemAddition;

    // The page builds this many slots. With two heroes selected, `Use` adds a third at once; with
    // three, it starts replace mode instead.
    static constexpr int kSlotCount = 3;
    static constexpr EventID kSelectedChanged = EventID::HeroesSelectedChanged;
    static constexpr EventID kReplacementChanged = EventID::HeroReplacementChanged;
    static constexpr EventID kUnlocked = EventID::HeroUnlocked;
    static constexpr EventID kUpgraded = EventID::HeroLevelChanged;

    // Pointers to functions, which the templates call like static methods, as in `Kind::Find(id)`.
    // `auto` needs each name to mean a single function, so overloading one of them would stop this
    // from compiling.
    static constexpr auto Catalogue = ResourcesData::GetHeroDatabases;
    static constexpr auto Find = ResourcesData::GetHeroDatabase;
    static constexpr auto Selected = GameDatas::heroesSelected;
    static constexpr auto Add = GameDatas::AddHeroSelected;
    static constexpr auto Remove = GameDatas::RemoveHeroSelected;
    static constexpr auto Replace = GameDatas::ReplaceHeroSelected;

    static HeroID IdOf(const HeroDatabase& hero) { return hero.heroID; }
    static void ShowInfo(const HeroDatabase& hero);
};

using HeroInventory = Inventory<HeroLineup>;
using HeroReplaceItem = ReplaceItem<HeroLineup>;

/// Replace mode of the heroes' page. `HeroReplace` is the hero that waits for the slot it is to take.
class HeroReplaceHandle final : public ReplaceHandle<HeroLineup> {
public:
    static HeroID HeroReplace() { return Waiting(); }
    // Also posts `HeroReplacementChanged`, so the slots' targets and the pop-over update. Passing
    // `HeroID::none` ends replace mode.
    static void HeroReplace(HeroID hero) { SetWaiting(hero); }
};
class HeroInventoryItem : public InventoryItem<HeroLineup> {
public:
    Ref<Image> icon;
    Ref<ImageMaterial> iconMaterial;
    Ref<ImageUI> border;
    Ref<Label> nameText;
    Ref<Label> levelText;

protected:
    void Show(const HeroDatabase& hero) override;
};

class HeroInventoryItemAddition final : public InventoryItemAddition<HeroLineup> {
public:
    Ref<Object> buttonRemove;
    Ref<Object> buttonInfo;
    Ref<Object> buttonUnlock;

    // Needs `database`, which `Follow` sets when it opens the pop-over on a card.
    void Remove() { HeroLineup::Remove(database->heroID); }

private:
    void SetButtons(bool unlocked, bool inLineup) override;
};

class HeroSlotItem final : public SlotItem<HeroLineup> {
public:
    Ref<Image> icon;
    Ref<Label> levelText;

private:
    void Show(const HeroDatabase& hero) override;
};

void BuildHeroInventory(Object& page);

}  // namespace hk
