/*
 * Builds and fills the small cells for heroes, towers and items, and the emblem that carries a
 * player's level. `Source` gives the template from which a table makes its cells, and `Setup` then
 * writes one entry into a cell. Cells are pooled, so `Setup` has to set everything that differs
 * between entries, in both directions.
 */
#include "game/online/profile/profile_items.h"

#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/pooling.h"
#include "game/foundation/text/format.h"
#include "game/foundation/widgets/canvas_group_extension.h"
#include "game/foundation/widgets/image_widgets.h"
#include "game/foundation/widgets/object_preview_renderer.h"
#include "game/menu/lineups/perk_rows.h"

namespace hk {
namespace {

constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};
constexpr int kLevelsPerEmblem = 10;
constexpr Vec2 kEmblemSize{220, 220};

/// Makes `root` a pooled cell, and returns its frame.
Object& BeginCell(Object& root, kit::Tone tone) {
    RectTransform::Of(root).SetSize(kProfileCellSize);
    root.Add<ObjectPooled>().poolOnDisabled = false;
    // The frame is a square of 140 at the top of a cell 156 high, which leaves 16 below it. A
    // caption 44 high at the bottom therefore overlaps the frame by 28.
    return kit::Frame(root, tone, Vec2{kProfileCellSize.x}).At(Align::Top);
}

kit::Widget<Label> AddCaption(Object& cell, std::string name) {
    auto pill = kit::Surface(cell, "pill", {112, 44}).At(Align::Bottom);
    pill->borderScale = 0.6f;
    return kit::Label(pill, std::move(name), {}, 28).Fill({10, 0, 10, 2});
}

Object& AddLock(Object& cell) {
    auto lock = kit::Icon(cell, "lock", 56).Named("Lock").Pin(Align::TopRight, -22, -24);
    lock.Add<CanvasGroupExtensionElement>();
    return lock;
}

// `tier` is captured by value, because the builder can run after this function has returned.
Template Emblem(int tier) {
    return {Format("VipAmorial_{0}", tier), [tier](Object& root) {
                kit::Picture(root, Format("menu/online/emblem_{0}", tier), kEmblemSize).Add<Shiny>();
            }};
}

}  // namespace

// The template is made on the first call and then lives until the program ends. It has to, because
// a table's section keeps its address.
const Template& HeroProfileItem::Source() {
    static const Template source("HeroProfileItem", [](Object& root) {
        auto& item = root.Add<HeroProfileItem>();
        auto avatar = kit::Picture(BeginCell(root, kit::Blue), "", {116, 116});
        item.avatar = avatar;
        item.imageMaterial = avatar.Add<ImageMaterial>();
        item.levelText = AddCaption(root, "HeroLevel");
        item.lockObj = AddLock(root);
    });
    return source;
}

void HeroProfileItem::Setup(const Profile::Hero& hero) {
    // The result is used without a null test: the table asks the same lookup first and leaves out
    // ids it does not find.
    avatar->SetSprite(ResourcesData::GetHeroDatabase(hero.heroID)->avatar);
    // Written for unlocked heroes too, or a reused cell would keep the look of a locked one.
    imageMaterial->SetFloat("_EffectAmount", hero.unlocked ? 0 : 1);
    lockObj->SetActive(!hero.unlocked);
    levelText->SetText(Format("Lv{0}", hero.level));
}

const Template& TowerProfileItem::Source() {
    static const Template source("TowerProfileItem", [](Object& root) {
        auto& item = root.Add<TowerProfileItem>();
        item.canvasGroup = root.Add<CanvasGroupExtension>();
        item.avatar =
            kit::Box(BeginCell(root, kit::Go), "Preview").At(0, 4).Scale(0.42f).Add<ObjectPreviewRenderer>();
        item.towerRank = AddRankDisplay(root).Pin(Align::Bottom, 0, 20).Scale(0.72f);
        item.lockObj = AddLock(root);
    });
    return source;
}

void TowerProfileItem::Setup(const Profile::Tower& tower) {
    avatar->SetSource(ResourcesData::GetTowerDatabase(tower.towerID)->preview.get());
    // Set on the group at the root, so that one colour serves the whole cell. White undoes the
    // tint on a reused cell.
    canvasGroup->SetColor(tower.unlocked ? kWhite : kLockedTint);
    lockObj->SetActive(!tower.unlocked);
    // A rank from the cloud may be any number: 0 is shown as 1, and one above the maximum as the
    // maximum.
    towerRank->Setup(std::clamp(tower.rank, 1, TowerDatabase::rankMax()));
}

const Template& ItemProfileItem::Source() {
    static const Template source("ItemProfileItem", [](Object& root) {
        auto& item = root.Add<ItemProfileItem>();
        item.avatar = kit::Picture(BeginCell(root, kit::Purple), "", {108, 108}).At(0, 4);
        item.quantityText = AddCaption(root, "Quantity");
    });
    return source;
}

void ItemProfileItem::Setup(const Profile::Item& item) {
    avatar->SetSprite(ResourcesData::GetItemDatabase(item.itemID)->avatar);
    quantityText->SetText(Format("x{0}", item.quantity));
}

// The text shows the level as it is, while the emblem is held within the list. Level 37 gives 37 /
// 10 = 3, the fourth emblem; from level 40 on it is the fifth. `vipAmorials` must not be empty, or
// the upper bound would fall below the lower one.
void VipAmorial::Setup(int level) {
    levelText->SetText(ToString(level));
    ren->SetSource(
        &vipAmorials[std::clamp(level / kLevelsPerEmblem, 0, static_cast<int>(vipAmorials.size()) - 1)]);
}

kit::Widget<VipAmorial> AddVipAmorial(Object& parent) {
    // Static because `vipAmorials` is only a view of this array, and `SetSource` is given pointers
    // into it.
    static const Template emblems[] = {Emblem(1), Emblem(2), Emblem(3), Emblem(4), Emblem(5)};
    auto root = kit::Box(parent, "VipAmorial", kEmblemSize);
    auto& amorial = root.Add<VipAmorial>();
    amorial.vipAmorials = emblems;
    amorial.ren = kit::Box(root, "Emblem").Add<ObjectPreviewRenderer>();
    amorial.levelText = kit::Label(root, "VipLevel", {}, 62).Size(92, 80).At(0, -2).Tint(kWhite);
    return amorial;
}

}  // namespace hk
