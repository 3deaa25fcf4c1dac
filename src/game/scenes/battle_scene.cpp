/*
 * Assembles the battle scene and registers one template for each stage's map. After the common
 * parts exist, managers and camera rig come first, then the HUD, then the closed boards and
 * popups; each step reaches earlier ones through the references in `Common`. The maps are kept
 * apart from the scene: a template holds only a stage number, and the layout is read from disk
 * when its builder runs.
 */
#include "game/scenes/battle_scene.h"

#include "engine/assets/assets.h"
#include "engine/render/renderer.h"
#include "game/battle/boards/battle_settings.h"
#include "game/battle/boards/enemy_preview.h"
#include "game/battle/boards/purse.h"
#include "game/battle/boards/result_boards.h"
#include "game/battle/camera/camera_control.h"
#include "game/battle/camera/camera_moves.h"
#include "game/battle/drag/get_object.h"
#include "game/battle/hud/buttons.h"
#include "game/battle/hud/command_bar.h"
#include "game/battle/hud/counters.h"
#include "game/battle/hud/life_warning.h"
#include "game/battle/hud/notice_popup.h"
#include "game/battle/items/item_table.h"
#include "game/battle/map/heart.h"
#include "game/battle/map/map_layout.h"
#include "game/battle/map/statue.h"
#include "game/battle/state/battle_controller.h"
#include "game/battle/state/battle_data.h"
#include "game/battle/state/battle_setup.h"
#include "game/battle/talents/talent_board.h"
#include "game/battle/talents/talent_summary.h"
#include "game/battle/towers/tower_menus.h"
#include "game/battle/towers/tower_point.h"
#include "game/battle/waves/direct.h"
#include "game/battle/waves/spawn_enemies.h"
#include "game/combat/allies/move_markers.h"
#include "game/combat/enemies/golem.h"
#include "game/combat/navigation/wayfold.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/effects/effect_manager.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/widgets/objects_manager.h"
#include "game/foundation/widgets/safe_area.h"
#include "game/menu/shop/shop.h"
#include "game/scenes/common.h"
#include "game/tutorial/battle/stage_scripts.h"
#include "game/tutorial/character_talk.h"

namespace hk {
namespace {

// Reads the stage's layout anew on each call and hangs everything on `root`. Heart, statue and
// golem are optional in the layout, and one that is absent is left out.
void BuildMap(Object& root, int stage) {
    const MapLayout layout = ReadMapLayout(Assets::root() / MapFile(stage));
    // Without a camera instance the map is still built, but no bounds are set. They mirror the
    // extents about the origin: extents of (10, 6) give bounds from (-10, -6) to (10, 6).
    if (Camera_Movement::Instance)
        Camera_Movement::Instance->bounds = {-layout.cameraExtents, layout.cameraExtents};
    root.AddChild("Ground").Add<SpriteRenderer>(GroundSprite(stage), DrawOrder::kGround);
    AddMap(root, layout);
    AddTowerPoints(root, layout.towerPoints);
    if (layout.heart) AddHeart(root, *layout.heart);
    if (layout.statue) AddStatue(root, layout.statue->position, layout.statue->waveAction);
    if (layout.golem) AddGolem(root, layout.golem->position, layout.golem->waveAction);

    // Navigation takes bare polygons, so only the points of each area are passed on.
    std::vector<MapLayout::Polygon> obstacles;
    for (const MapLayout::Area& area : layout.obstacles) obstacles.push_back(area.points);
    AddNavigation(root, layout.outline, obstacles);
}

/// The order matters: the map needs the camera awake, and the HUD's first frame needs the waves counted.
void AddManagers(Object& scene, const Common& common) {
    Object& rig = scene.AddChild("CameraRig");
    // `BuildCommon` made the camera a child of the scene. It moves under the rig first, so that
    // `BuildCameraRig` finds it there.
    common.mainCamera.object().SetParent(&rig);
    BuildCameraRig(rig);

    Object& manager = scene.AddChild("Battle");
    manager.Add<GamePlay_Controller>();
    // The warning is made before `AddHud` runs, so it precedes the parts which that adds from back
    // to front.
    manager.Add<GamePlay_Data>().sosObj = AddLifeWarning(common.hud);
    manager.Add<GamePlay_SpawnEnemies>();
    manager.Add<GamePlay_LoadMap>();
    manager.Add<GamePlay_LoadSave>();
    manager.Add<GamePlay_AutoSave>();
    manager.Add<GamePlay_SoundTracks>().packs = {"battle_sound_track_1", "battle_sound_track_2",
                                                 "battle_sound_track_3"};

    Object& markers = scene.AddChild("Markers");
    markers.Add<ObjectsManager>().objects = {
        AddCharacterTalk(common.guides, "FariosTalk", HeroID::farios, true).object()};
    AddMoveMarkers(markers);
    // The canvas was made before the rig, the battle and the markers, and would come ahead of them
    // among the scene's children. Moving it to the end puts the HUD after the managers it depends
    // on.
    Canvas::RootOf(common.hud)->object().SetAsLastSibling();
}

/// From back to front.
void AddHud(const Common& common) {
    AddDragController(common.hud);
    AddWaveIndicators(common.hud);
    // Only the counters and the battle buttons are kept inside the safe area; the other parts are
    // added to the whole HUD layer.
    auto safe = kit::Box(common.hud, "SafeArea").Fill();
    safe.Add<SafeArea>();
    // Gold icons fly to what this returns, so the effect manager has no target from here until the
    // counters are built.
    common.effects.goldTrans = AddBattleCounters(safe);
    AddBattleButtons(safe);
    AddCommandBar(common.hud);
    // The menus are built while the argument is evaluated, so they exist before the guide that
    // receives them.
    AddBattleGuide(common.hud, AddTowerMenus(common.hud));
}

/// The item bar opens it where the items are.
void AddShop(const Common& common) {
    ShopView& view = *common.AddBoard("BoardShop", BuildBoardShop).Require<BoardShop>().shopView;
    // Needs the `ItemTable` that `AddHud` puts in the HUD; if the shop were added earlier, this
    // lookup would find nothing to subscribe to.
    common.hud.GetInChildren<ItemTable>()->onShopOpened.Add(view, &ShopView::ViewItem);
}

void AddScreens(const Common& common) {
    common.AddBoard("BoardEnemiesStatistics", BuildBoardEnemiesStatistics);
    common.AddBoard("BoardSettings", BuildBoardSettingsGamePlay);
    common.AddBoard("BoardSelectTalent", BuildBoardSelectTalent);
    common.AddBoard("BoardTalentSummary", BuildBoardTalentSummary);
    AddShop(common);
    common.AddBoard("BoardVictory", BuildBoardVictory);
    common.AddBoard("BoardDefeat", BuildBoardDefeat);
    common.AddBoard("BoardUpdateTournament", BuildBoardUpdateTournament);
    // The purse goes straight into the boards' layer, after the boards, and not through
    // `AddBoard`, which would leave it closed.
    AddPurse(common.boards, common.effects);
    common.AddPopup("NoticePopup", BuildNoticePopup);
    common.AddPopup("TalentPopup", BuildTalentPopup);
}

}  // namespace

void BuildBattleScene(Object& scene) {
    const Common common = BuildCommon(scene);
    AddManagers(scene, common);
    AddHud(common);
    AddScreens(common);
}

void RegisterMapTemplates() {
    for (const MapDatabase* map : ResourcesData::GetMapDatabases()) {
        // The builder outlives the loop, so it captures a copy of the stage number and not `map`.
        // Stage 3 becomes "Map_3", which calls `BuildMap(root, 3)`.
        Templates::Add("Map_" + std::to_string(map->stage),
                       [stage = map->stage](Object& root) { BuildMap(root, stage); });
    }
}

}  // namespace hk
