/*
 * Lays out a whole profile and fills it from a `Profile`. `AddProfileTable` builds the card and
 * the three sections and stores their parts in the `ProfileTable`; only then can `Setup` run, and
 * it may run again with another profile. The owner matters twice: while building it decides on the
 * controls for editing, and in `Start` on whether the table listens for changes and saves the
 * name.
 */
#include "game/online/profile/profile_table.h"

#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/catalogue/sprite_library_asset.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/rich_text.h"
#include "game/foundation/text/text.h"
#include "game/online/profile/avatars.h"
#include "game/online/profile/profile_items.h"

namespace hk {
namespace {

constexpr std::size_t kLongestName = 20;
/// Keeps a forged level from overflowing the experience that goes with it.
constexpr int kHighestLevelShown = 100'000;
constexpr int kColumns = 6;

// Refills one section. `id` points to the member that holds an entry's id, so the same loop serves
// heroes, towers and items. `inCatalogue` is the catalogue's own lookup, and a null result drops
// the entry: of 12 heroes with 2 unknown ids, 10 get a cell, without gaps.
template <class Cell, class Entry, class Id, class Lookup>
void Fill(ElementStruct& cells, const std::vector<Entry>& entries, Id Entry::*id, Lookup inCatalogue) {
    cells.Clear();
    for (const Entry& entry : entries) {
        if (inCatalogue(entry.*id)) cells.GenerateObject().Require<Cell>().Setup(entry);
    }
}

void AddAvatar(Object& card, ProfileTable& table, bool editable) {
    const Medallion avatar = AddMedallion(card, 216);
    avatar.root.Named("Avatar").At(Align::TopLeft, 28, -24);
    table.avatar = avatar.picture;
    // Another player's portrait gets neither the swap badge nor the tap that opens the choice of
    // avatars.
    if (!editable) return;
    kit::Icon(kit::Picture(avatar.root, "ui/buttons/round_blue", {76, 76}).Pin(Align::BottomRight, -28, 28),
              "swap", 44)
        .At(0, 3);
    kit::Tappable(avatar.root).OnClick(table, [] {
        Popup_UIs::OpenPopup<IPopup>("PopupChangePlayerAvatar");
    });
}

void AddNameField(Object& card, ProfileTable& table, float width, bool editable) {
    auto field = kit::Inset(card, {width, 110}).Named("NameInput").At(Align::Top, 4, -36);
    auto& input = field.Add<TextInput>();
    // The editable field keeps 84 free on the right for the pencil, which takes 60 plus its
    // distance of 18 from the edge.
    input.label =
        kit::Label(field, "Name", {}, 46).Fill({26, 8, editable ? 84.0f : 26.0f, 8}).Justify(Align::Left);
    input.characterLimit = kLongestName;
    input.interactable = editable;
    // Another player's name sits in a disabled field; white keeps it from looking greyed out.
    input.disabledTint = kWhite;
    table.nameInput = input;
    if (editable) kit::Icon(field, "edit", 60).At(Align::Right, -18, 0);
}

kit::Widget<Label> AddFact(Object& row, std::string name, float share) {
    return kit::Label(kit::Surface(row, "pill", {200, 72}).Flex(share), std::move(name), {}, 32)
        .Fill({20, 2, 20, 4});
}

void AddCard(Object& parent, ProfileTable& table, float width, bool editable) {
    auto card = kit::Plate(parent, {width, 364});
    // The 520 make room for the portrait (28 + 216) on the left and the emblem (220 + 20) on the
    // right, with 36 to spare. A card of 1020 leaves 500 for the name and the bar.
    const float middleWidth = width - 520;
    AddAvatar(card, table, editable);
    AddNameField(card, table, middleWidth, editable);
    auto bar = kit::ProgressBar(card, "ProfileExpBar", {middleWidth - 30, 54}).At(Align::Top, 19, -168);
    table.expProgress = bar;
    table.expText = kit::Label(bar, "ProfileExp", {}, 32).Fill({40, 0, 20, 2});
    kit::Icon(bar, "exp", 76).Pin(Align::Left);
    table.vipAmorial = AddVipAmorial(card).At(Align::TopRight, -20, -20);

    auto facts = kit::Row(card, 12).Dock(Align::Bottom, 72, {26, 0, 26, 34});
    table.stageText = AddFact(facts, "ProfileStage", 1);
    table.gemText = AddFact(facts, "ProfileGems", 1);
    table.crystalText = AddFact(facts, "ProfileCrystals", 1);
}

ElementStruct AddSection(Object& list, const char* titleKey, const Template& cell, float width) {
    auto heading = kit::Row(list, 12);
    kit::Divider(heading, 260);
    kit::Title(heading, kit::Key(titleKey), 38);
    kit::Divider(heading, 260);
    // Spreads what six cells leave over the five gaps between them. For a width of 972 that is
    // (972 - 6 * 140) / 5 = 26.4. Below 840 the gap would turn negative.
    const float gap = (width - kColumns * kProfileCellSize.x) / (kColumns - 1);
    return {&cell, kit::Grid(list, kProfileCellSize, kColumns, {gap, 10})};
}

}  // namespace

void ProfileTable::Setup(const Profile& profile) {
    avatar->sprite = SpriteLibraryAsset::GetPlayerAvatar(profile.playerAvatarIndex);
    nameInput->SetText(profile.playerName);
    // The clamp also lifts a negative level to 0. The experience is passed on as it came.
    ShowLevel(std::clamp(profile.vipCurrent, 0, kHighestLevelShown), profile.expCurrent);
    stageText->SetText(Format("{0}: {1}", Text("stage_unlocked"), profile.stageUnlocked));
    gemText->SetText(Format("{0}: {1} {2}", Text("gem"), TextIcon::gem, profile.gems));
    crystalText->SetText(Format("{0}: {1} {2}", Text("crystal"), TextIcon::crystal, profile.crystals));
    Fill<HeroProfileItem>(heroes, profile.heroes, &Profile::Hero::heroID, ResourcesData::GetHeroDatabase);
    Fill<TowerProfileItem>(towers, profile.towers, &Profile::Tower::towerID, ResourcesData::GetTowerDatabase);
    Fill<ItemProfileItem>(items, profile.items, &Profile::Item::itemID, ResourcesData::GetItemDatabase);
}

void ProfileTable::ShowLevel(int level, int experience) {
    // The bar runs towards the next level, so at level 7 this is the need for level 8.
    const int need = GameDatas::GetExpForLevelPlayer(level + 1);
    expText->SetText(Format("{0}/{1}", experience, need));
    // Without the test, a need of 0 would divide by zero; the bar stays empty instead. With 30 of
    // 120 it stands at 0.25.
    expProgress->SetValue(need > 0 ? static_cast<float>(experience) / static_cast<float>(need) : 0);
    vipAmorial->Setup(level);
}

void ProfileTable::Start() {
    // Without this return, changes to the local player's name and avatar would show up on somebody
    // else's profile.
    if (owner_ != Owner::me) return;
    nameInput->onEndEdit.Add(*this, [](const std::string& name) {
        // An empty entry is not stored, so the saved name stays as it was.
        if (!name.empty()) GameDatas::SetPlayerName(name);
    });
    // Only the portrait is refreshed, so the cells need not be built again.
    EventDispatcher::AddEvent(EventID::PlayerAvatarChanged, *this, [this] {
        avatar->sprite = SpriteLibraryAsset::GetPlayerAvatar(GameDatas::PlayerAvatarIndex());
    });
    // Until they choose a name, players go by their account's.
    EventDispatcher::AddEvent(EventID::ServiceChanged, *this,
                              [this] { nameInput->SetText(GameDatas::PlayerName()); });
}

kit::Widget<ProfileTable> AddProfileTable(Object& column, float width, ProfileTable::Owner owner) {
    auto root = kit::Column(column, 18).Named("ProfileTable").Size(width, 0).Flex();
    auto& table = root.Add<ProfileTable>(owner);
    AddCard(root, table, width, owner == ProfileTable::Owner::me);

    // Only the collection scrolls; the card was added to the column outside the list and stays in
    // place.
    const kit::ScrollList list =
        kit::List(kit::Inset(root, {width, 0}).Flex(), "Collection", {width, 0}, Axis::Vertical, 6);
    list.view.Fill({0, 8, 0, 8});
    // All three sections get the same inner width, so their columns line up.
    const float inside = width - 48;
    table.heroes = AddSection(list.content, "tab_heroes", HeroProfileItem::Source(), inside);
    table.towers = AddSection(list.content, "tab_towers", TowerProfileItem::Source(), inside);
    table.items = AddSection(list.content, "profile_items", ItemProfileItem::Source(), inside);
    return table;
}

}  // namespace hk
