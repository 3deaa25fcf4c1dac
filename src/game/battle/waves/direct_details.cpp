/*
 * Shows the wave of one indicator in detail: a panel with a row per enemy kind, and a line along
 * its path. Show changes the shared `direct_` and passes it to Setup, which fills the panel and
 * takes a line from the pool, or puts both away when nothing is selected. LateUpdate keeps the
 * panel beside the indicator and drops the selection when a touch ends elsewhere. MapDirection
 * draws the same kind of line for the whole map, without a selection.
 */
#include "game/battle/waves/direct_details.h"

#include "engine/render/line.h"
#include "game/battle/map/path_line.h"
#include "game/battle/waves/spawn_enemies.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/widgets/phase_input.h"

namespace hk {
namespace {

const Template kEnemyItem("EnemyItem", [](Object& root) {
    RectTransform::Of(root).SetSize({220, 100});
    root.Add<ObjectPooled>().poolOnDisabled = false;
    auto& item = root.Add<EnemyItem>();
    item.icon = kit::Picture(root, "", {100, 100}).At(Align::Left);
    item.countText = kit::Label(root, "Count").Size(110, 60).At(Align::Right);
});

/// Which way from an indicator at `place` there is room for the panel.
Vec2 Inwards(Vec2 place) {
    constexpr float kEdge = 5;
    // The sides are tried before top and bottom, so a corner opens sideways: {8, 7} gives {-1, 0},
    // while {2, -7} gives {0, 1}.
    if (std::abs(place.x) > kEdge) return {-std::copysign(1.0f, place.x), 0};
    if (std::abs(place.y) > kEdge) return {0, -std::copysign(1.0f, place.y)};
    return {0, 0};
}

}  // namespace

void DirectLine::SetPath(std::span<const Vec2> points) const {
    Require<LineRenderer>().points.assign(points.begin(), points.end());
}

void DirectLine::Update() {
    Require<LineRenderer>().scroll += Time::realDelta();
}

void EnemyItem::Setup(std::string_view sprite, int count) const {
    icon->SetSprite(sprite);
    countText->SetText(std::to_string(count));
}

void DirectShowEnemies::Show(Direct* direct) {
    Ref<Direct>& selected = Instance->direct_;
    // A null `direct` is no second tap, so closing the panel while nothing is selected calls no
    // wave.
    const bool secondTap = direct && direct == selected;
    if (selected) selected->Select(false);
    selected = secondTap ? nullptr : direct;
    if (selected) selected->Select(true);
    if (secondTap) Instance->Select();
    Instance->Setup(selected);
}

void DirectShowEnemies::Setup(const Direct* direct) {
    rect->object().SetActive(direct != nullptr);
    if (!direct) {
        if (directLine_) std::exchange(directLine_, nullptr)->object().SetActive(false);
        follower_ = nullptr;
        return;
    }
    const auto& counts = direct->data().enemyDatas;
    std::vector<const EnemyDatabase*> kinds;
    for (const auto& [enemyID, count] : counts) kinds.push_back(ResourcesData::GetEnemyDatabase(enemyID));
    // Kinds of equal health keep the map's order, that of their IDs.
    std::ranges::stable_sort(kinds, {}, [](const EnemyDatabase* kind) { return kind->data.maxHp; });
    enemyItems.Clear();
    for (const EnemyDatabase* kind : kinds) {
        enemyItems.GenerateObject().Require<EnemyItem>().Setup(kind->avatar, counts.at(kind->enemyID));
    }
    if (!directLine_) directLine_ = PoolingManager::Take<DirectLine>("DirectLine");
    directLine_->SetPath(*direct->data().points);
    follower_ = direct->object();
}

void DirectShowEnemies::Select() {
    GamePlay_SpawnEnemies::Instance->CallNextWave();
}

void DirectShowEnemies::LateUpdate() {
    Follow();
    if (!PhaseInput::IsTouchUp()) return;
    // The selected indicator counts as well as the panel: clearing `direct_` on its release could
    // make a second tap look like a first one.
    const bool onIt = direct_ && (PhaseInput::IsPointerOverObject(direct_->object()) ||
                                  PhaseInput::IsPointerOverObject(object()));
    if (!onIt) Show(nullptr);
}

void DirectShowEnemies::Follow() const {
    if (!follower_) return;
    const Vec2 place = follower_->position();
    // Half the panel's size in world units plus a gap of 1, along the inward axis alone. With a
    // panel of 4 by 2 units, an indicator at {8, 3} puts it at {5, 3}.
    transform().SetPosition(place + Inwards(place) * (rect->size() / (2 * kArtUnitsPerWorldUnit) + 1.0f));
}

void MapDirection::Show() {
    for (const Lane& points : Map::GetPoints()) {
        auto& line = PoolingManager::Take<DirectLine>("DirectLine");
        line.SetPath(points);
        lines_.emplace_back(line.object());
    }
}

void MapDirection::Hide() {
    for (Object* line : std::exchange(lines_, {})) line->SetActive(false);
}

void AddDirectShowEnemies(Object& parent) {
    auto root = kit::Box(parent, "DirectShowEnemies");
    auto& panel = root.Add<DirectShowEnemies>();
    // Only the list starts hidden, and Setup toggles it through `rect`; the component itself sits
    // on the box around it.
    auto list = kit::Column(root, 8).Pad(Padding::All(24)).Hidden();
    kit::Surface(list, "tooltip", {}).Fill();
    panel.rect = RectTransform::Of(list);
    panel.enemyItems = {&kEnemyItem, list};
}

void BuildDirectLine(Object& root) {
    AddArrowLine(root);
    root.Add<DirectLine>();
}

}  // namespace hk
