/*
 * Builds the rows that present a hero's skill, the perks of heroes and towers, and a tower's rank,
 * and fills them with data. The Add functions lay out the widgets and store references to them in
 * components; the Setup methods write through those references, so a row has to be built before it
 * is set up. A perk row stores no number of its own but reads its sibling index, which ties the
 * building loops to the arithmetic in Setup. Both kinds of perk remember their database, so that a
 * listener added in Start can react when the unlocking level or rank is reached.
 */
#include "game/menu/lineups/perk_rows.h"

#include "game/foundation/catalogue/hero_database.h"
#include "game/foundation/catalogue/tower_database.h"
#include "game/foundation/pooling.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/text/text.h"

namespace hk {
namespace {

constexpr float kLockedBrightness = 0.6f;
constexpr Color kUnlockedSocket = Color::Hex(0x964614);
constexpr Color kLockedSocket = Color::Hex(0x221307);
constexpr Color kLockedText = Color::Hex(0x8f97c4);
// Counts towards the column heights given in the header: 52 + 3 * 146 + 3 * 10 = 520 for a hero, 6
// * 130 + 5 * 10 = 830 for a tower.
constexpr float kRowSpacing = 10;

struct Row {
    kit::Widget<Image> plate;
    kit::Widget<RectTransform> socket;
    kit::Widget<Label> title;
    kit::Widget<Label> describe;
};

/// Room for an icon, and beside it a title over a description.
Row AddRow(Object& parent, const std::string& name, Vec2 size) {
    // The cap stops the icon from growing with a tall row. A height of 190 gives a side of 160,
    // hence a socket of 134 and texts that start at 168; a height of 130 gives 104 and 138.
    const float side = std::min(size.y, 160.0f);
    auto plate = kit::Inset(parent, size).Named(name);
    auto socket = kit::Box(plate, "Socket", Vec2{side - 26}).At(Align::Left, 16);
    auto title = kit::Label(plate, name + "Title", {}, 32).Justify(Align::Left).Tint(kit::kGold);
    title.Dock(Align::Top, 42, {side + 8, 8, 20, 0});
    auto describe = kit::Paragraph(plate, name + "Describe", {}, 30).Justify(Align::Left);
    describe.Fill({side + 8, 48, 20, 12})->lineHeight = 1.1f;
    return {plate, socket, title, describe};
}

void FillPerk(IntrinsicItem& item, const Row& row) {
    auto icon = kit::Picture(row.socket, "").Fill();
    item.icon = icon;
    item.imageMaterials = {icon.Add<ImageMaterial>()};
    item.lockObj = kit::Icon(row.socket, "lock", 52).Pin(Align::BottomRight, -12, 18);
    item.titleText = row.title;
    item.describeText = row.describe;
    // The order of the colours matters here and in the next line: ShowUnlocked picks index 0 for a
    // reached perk and index 1 for a locked one.
    item.titleColor = row.title.Add<LabelColorSwitch>(std::vector{kit::kGold, kit::kMuted});
    item.describeColor = row.describe.Add<LabelColorSwitch>(std::vector{kit::kCream, kLockedText});
}

}  // namespace

void HeroSkillItem::Setup(const HeroDatabase& hero) {
    Setup(hero, hero.level());
}

void HeroSkillItem::Setup(const HeroDatabase& hero, int level) {
    icon->SetSprite(hero.skill);
    skillName->SetText(hero.mainSkillName());
    skillDescribe->SetText(hero.GetMainSkillDescribe(level));
}

// Writes every property for both states, so a row can be switched either way and set up again for
// another hero or tower.
void IntrinsicItem::ShowUnlocked(bool unlocked) {
    titleColor->SetIndex(unlocked ? 0 : 1);
    describeColor->SetIndex(unlocked ? 0 : 1);
    lockObj->SetActive(!unlocked);
    for (ImageMaterial* material : imageMaterials) {
        material->SetFloat("_EffectAmount", unlocked ? 0 : 1);
        material->SetFloat("_BrightnessAmount", unlocked ? 1 : kLockedBrightness);
    }
}

void HeroIntrinsicItem::Setup(const HeroDatabase* hero) {
    // Stored ahead of the null test, so that null also silences the listener added in Start. The
    // row then keeps the picture and texts it had.
    database = hero;
    if (!hero) return;
    // Hero perks count from 1 and the sprites from 0: the first row has sibling index 1 and takes
    // intrinsics.at(0).
    icon->SetSprite(hero->intrinsics.at(intrinsic() - 1));
    titleText->SetText(Format("{0} {1}", Text("level"), HeroDatabase::GetLevelUnlockIntrinsic(intrinsic())));
    describeText->SetText(hero->GetIntrinsicDescribe(intrinsic()));
    ShowUnlocked(hero->IsUnlockIntrinsic(intrinsic()));
}

void HeroIntrinsicItem::Start() {
    EventDispatcher::AddEvent(EventID::HeroLevelChanged, *this, [this] {
        // Equality, not "at least", makes the effect play for the level that unlocks this very
        // perk and not again at higher levels.
        if (database && database->level() == HeroDatabase::GetLevelUnlockIntrinsic(intrinsic()))
            ShowSuccess(icon->object());
    });
}

void TowerIntrinsicItem::Setup(const TowerDatabase* tower) {
    database = tower;
    if (!tower) return;
    // Tower perks count from 0, as no heading precedes them. The unlocking rank, not the index,
    // picks the icon: a perk that comes with rank 3 shows iconRank.at(2).
    const int rank = TowerDatabase::GetRankUnlockIntrinsic(intrinsic());
    const bool unlocked = tower->IsUnlockIntrinsic(intrinsic());
    icon->SetSprite(tower->iconRank.at(rank - 1));
    titleText->SetText(Format("{0} {1}", Text("rank"), rank));
    describeText->SetText(tower->GetIntrinsicDescribe(intrinsic(), 1));
    bg->color = unlocked ? kUnlockedSocket : kLockedSocket;
    ShowUnlocked(unlocked);
}

void TowerIntrinsicItem::Start() {
    EventDispatcher::AddEvent(EventID::TowerRankChanged, *this, [this] {
        if (database && database->rank() == TowerDatabase::GetRankUnlockIntrinsic(intrinsic()))
            ShowSuccess(icon->object());
    });
}

void TowerRankDisplayItem::Setup(int rank) {
    for (ImageUI* image : imageUIs) image->SetIndex(rank - 1);
    rankText->SetText(Format("{0} {1}", Text("rank"), rank));
}

void ShowSuccess(Object& on) {
    // Without an object from the pool there is simply no effect. One that is handed out takes over
    // the layer of its target.
    if (Object* effect = PoolingManager::GetObjectPooled("Success", on)) effect->SetLayer(on.layer());
}

kit::Widget<HeroSkillItem> AddHeroSkill(Object& parent, float width) {
    const Row row = AddRow(parent, "Skill", {width, 190});
    auto& item = row.plate.Add<HeroSkillItem>();
    kit::Glow(row.socket, 210, kit::kSky.WithAlpha(0.6f));
    item.icon = kit::Picture(row.socket, "").Fill();
    // AddRow styles its texts for perks, so the skill row replaces the gold title with sky blue
    // here and enlarges both fonts below.
    item.skillName = row.title.Tint(kit::kSky);
    item.skillDescribe = row.describe;
    row.title->fontSize = 38;
    row.describe->fontSize = 32;
    return item;
}

std::vector<Ref<HeroIntrinsicItem>> AddHeroIntrinsics(Object& parent, float width) {
    auto column = kit::Column(parent, kRowSpacing).Named("Perks");
    // The heading takes sibling index 0, since a hero's perks are numbered from 1.
    kit::Label(column, "Heading", kit::Key("perks"), 36).Size(width, 52).Tint(kit::kMuted);
    std::vector<Ref<HeroIntrinsicItem>> items;
    // The rows must follow the heading directly and in this order, because anything put between
    // them would shift the sibling indices by which they find their perks.
    for (int perk = 1; perk <= HeroDatabase::kIntrinsicCount; ++perk) {
        const Row row = AddRow(column, Format("Perk{0}", perk), {width, 146});
        FillPerk(*items.emplace_back(row.plate.Add<HeroIntrinsicItem>()), row);
    }
    return items;
}

std::vector<Ref<TowerIntrinsicItem>> AddTowerIntrinsics(Object& parent, float width) {
    // Holds nothing but perk rows, so that the first one gets sibling index 0.
    auto column = kit::Column(parent, kRowSpacing).Named("Perks");
    std::vector<Ref<TowerIntrinsicItem>> items;
    for (int perk = 0; perk < TowerDatabase::kIntrinsicCount; ++perk) {
        const Row row = AddRow(column, Format("Perk{0}", perk), {width, 130});
        TowerIntrinsicItem& item = *items.emplace_back(row.plate.Add<TowerIntrinsicItem>());
        // Only tower perks have this backing, so it is set here and not in FillPerk.
        // TowerIntrinsicItem::Setup colours it to match the lock state.
        item.bg = kit::Surface(row.socket, "rounded", {}).Fill();
        FillPerk(item, row);
    }
    return items;
}

kit::Widget<TowerRankDisplayItem> AddRankDisplay(Object& parent) {
    auto root = kit::Box(parent, "RankDisplay", {200, 72});
    auto& display = root.Add<TowerRankDisplayItem>();
    auto pill = kit::Surface(root, "pill", {}).Fill({22, 11, 0, 11});
    pill->borderScale = 0.7f;
    display.rankText = kit::Label(pill, "Rank", {}, 30).Fill({48, 0, 14, 2});
    auto& emblem = kit::Picture(root, "", {84, 84}).Pin(Align::Left, 32, 0).Add<ImageUI>();
    emblem.updateImage = false;
    // Pushes the sprites in order of rank, so that rank 1 lies at index 0, where
    // TowerRankDisplayItem::Setup looks for it with rank - 1.
    for (int rank = 1; rank <= TowerDatabase::rankMax(); ++rank) {
        emblem.sprs.push_back(&Sprites::Get(Format("cards/ranks/rank_{0}", rank)));
    }
    display.imageUIs = {emblem};
    return display;
}

}  // namespace hk
