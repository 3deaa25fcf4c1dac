/*
 * Strings the single lessons together into the tutorials of stages 1 and 4 and builds the widgets
 * they need. Start picks the scripts by mode, level and stage, and each script is a routine that
 * awaits talks, lessons and wave numbers in turn. The opening scripts hold back the enemy waves
 * through the spawner's activate flag and must set it again once the defences are taught.
 * AddBattleGuide puts the lesson components, the shared hand and the scripts on one object, where
 * the scripts find the lessons.
 */
#include "game/tutorial/battle/stage_scripts.h"

#include "game/battle/camera/camera_control.h"
#include "game/battle/camera/camera_moves.h"
#include "game/battle/map/map.h"
#include "game/battle/state/battle_data.h"
#include "game/battle/towers/builder_table.h"
#include "game/battle/towers/tower_point.h"
#include "game/battle/towers/upgrader_items.h"
#include "game/battle/towers/upgrader_table.h"
#include "game/battle/waves/direct.h"
#include "game/battle/waves/spawn_enemies.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/text/text.h"
#include "game/tutorial/character_talk.h"
#include "game/tutorial/clear_screen.h"
#include "game/tutorial/description_tutorial.h"
#include "game/tutorial/hand.h"

namespace hk {
namespace {

// Pairs the name of a tower point on the map with the tower meant for it. The names must match the
// map's own.
struct Site {
    const char* point;
    TowerID tower;
};

constexpr const char* kBarracksPoint = "TowerPoint (2)";
/// The first stage's towers: those that the player builds, and those that come as a gift.
constexpr std::array kTaught{
    Site{kBarracksPoint, TowerID::trooper},
    Site{"TowerPoint (3)", TowerID::archer},
    Site{"TowerPoint (25)", TowerID::freeze},
    Site{"TowerPoint (26)", TowerID::cannon},
};
constexpr std::array kGiven{
    Site{"TowerPoint (10)", TowerID::freeze},
    Site{"TowerPoint (11)", TowerID::trooper},
    Site{"TowerPoint (12)", TowerID::archer},
    Site{"TowerPoint (13)", TowerID::archer},
};

Routine IEAwaitWave(int wave) {
    // Waits for exactly this wave, so it has to be started before the wave is over: a wait for 4
    // begun in wave 5 would not end.
    co_await Until([wave] { return GamePlay_Data::Wave() == wave; });
}

Vec2 Marker(std::string_view name) {
    return ObjectInMap::GetObject(name).position();
}

}  // namespace

void GamePlay_Tutorial_Stage::Awake() {
    // The lessons are components of the same object and must already be there when this one is
    // added.
    towerHandle_ = Require<GamePlay_Tutorial_TowerHandle>();
    nextWaveHandle_ = Require<GamePlay_Tutorial_NextWaveHandle>();
    heroHandle_ = Require<GamePlay_Tutorial_HeroHandle>();
    itemHandle_ = Require<GamePlay_Tutorial_ItemHandle>();
}

void GamePlay_Tutorial_Stage::Start() {
    // Other modes and difficulty levels of the same stages run without these scripts.
    if (GameSetup::gameMode != GameMode::normal || GameSetup::gameLevel != GameLevel::normal) return;
    if (GameSetup::stageSelected == 1) StartRoutine(IEActionStage1());
    if (GameSetup::stageSelected != 4) return;

    if (!GameDatas::IsClearTutorial(TutorialID::useItem)) {
        // Marked when the battle starts, not when the lesson is given, so it is scheduled for one
        // battle only, even if that battle ends before the lesson's wave.
        GameDatas::ClearTutorial(TutorialID::useItem);
        StartRoutine(IEActionUseItem());
    }
    // Runs alongside the item script, which is still waiting for its wave, and is repeated
    // whenever the stage is played in this mode.
    StartRoutine(IEActionStage4());
}

GamePlay_SpawnEnemies& GamePlay_Tutorial_Stage::spawnEnemies() {
    return *GamePlay_SpawnEnemies::Instance;
}

Routine GamePlay_Tutorial_Stage::IEHoldWaves() {
    // Nothing here sets the flag back: the script that awaits this must do so itself, or the waves
    // stay held.
    spawnEnemies().activate = false;
    co_await EndOfFrame();
    co_await Until([] { return Camera_ViewStart::Instance->complete(); });
}

Routine GamePlay_Tutorial_Stage::IEActionStage1() {
    constexpr int kUpgradeWave = 4;
    co_await IEHoldWaves();
    co_await IEGreet();
    co_await IEBuildDefences();

    co_await andorTalk->IESay("describe_tutorial_move_trooper_hero");
    // Comes after the building lessons because it needs the barracks from the first of them. If
    // its soldiers are gone, this step passes without a lesson.
    co_await towerHandle_->IEMoveSoldierTo(kBarracksPoint, Marker("PosTutorialSoldier"));
    co_await heroHandle_->IEMoveTo(0, Marker("PosTutorialHero"));

    spawnEnemies().activate = true;
    // The indicators do not appear at once when the waves are released, and IENextWave would skip
    // its lesson if it found none.
    co_await Until([] { return !DirectManager::Instance->directObjs().empty(); });
    // This also turns off the hand that the two move lessons leave running.
    co_await nextWaveHandle_->IENextWave();

    co_await IEAwaitWave(kUpgradeWave);
    co_await andorTalk->IESay("describe_tutorial_upgrade_tower");
    co_await towerHandle_->IEUpgradTower(kBarracksPoint);
    // Recorded only at the very end, so a battle left earlier does not count the stage's tutorial
    // as done.
    GameDatas::ClearTutorial(TutorialID::stage1);
}

/// Goes on by itself, for a player who has not yet found out that a tap closes a talk; but not before the
/// greeting has been shown whole, since slow first frames type it slowly.
Routine GamePlay_Tutorial_Stage::IEGreet() {
    // Counted in real time from when the talk opens. If the text is complete after 3 seconds the
    // talk closes at 5; if typing takes 7, it closes at 7. A tap closes it sooner.
    constexpr double kPatienceSeconds = 5;
    andorTalk->Show(Text("describe_tutorial_andor"));
    const double deadline = Time::realNow() + kPatienceSeconds;
    co_await Until(
        [&] { return !andorTalk->active() || (Time::realNow() >= deadline && !andorTalk->typing()); });
    andorTalk->Off();
}

Routine GamePlay_Tutorial_Stage::IEBuildDefences() {
    constexpr float kSecondsBetweenGifts = 0.2f;
    // Each lesson is awaited, so the towers are taught one at a time and in the order of the list.
    for (const Site& site : kTaught) co_await towerHandle_->IEBuildTower(site.point, site.tower, true);

    // The next lessons count on the view being where it began.
    Camera_Movement::SetActive(false);
    for (const Site& site : kGiven) {
        // Built directly on the point, without the build menu or a lesson. The short pause lets
        // the towers appear one after another.
        TowerPointManager::GetTowerPoint(site.point)->Build(*ResourcesData::GetTowerDatabase(site.tower));
        co_await Seconds(kSecondsBetweenGifts);
    }
    Camera_Movement::SetActive(true);
}

Routine GamePlay_Tutorial_Stage::IEActionUseItem() {
    constexpr int kItemWave = 8;
    constexpr float kSecondsIntoWave = 15;
    // Eighth wave plus 15 seconds, so that enemies have time to come onto the field; the lesson
    // gives up if there are none.
    co_await IEAwaitWave(kItemWave);
    co_await Seconds(kSecondsIntoWave);
    co_await andorTalk->IESay("describe_tutorial_use_item");
    itemHandle_->UseItem(ItemID::soldier);
}

Routine GamePlay_Tutorial_Stage::IEActionStage4() {
    co_await IEHoldWaves();
    // The enemy preview opens in the frame in which the camera comes to rest, and goes first.
    co_await EndOfFrame();
    // Waits out whatever still covers the screen, so that the talk does not open over it.
    co_await Until(IsScreenClear);
    co_await andorTalk->IESay("stage4_introduction");
    co_await towerHandle_->IEBuildTower("TowerPoint_Meadow (5)", TowerID::cannon, false);
    spawnEnemies().activate = true;
}

void AddBattleGuide(Object& hud, const TowerHandle& towerMenus) {
    auto root = kit::Box(hud, "Guide").Fill();
    auto& towers = root.Add<GamePlay_Tutorial_TowerHandle>();
    towers.builderTable = towerMenus.builderTable;
    towers.upgraderTable = towerMenus.upgraderTable;
    // The upgrade lesson points the hand at this object and leaves it as the one active entry in
    // the menu.
    towers.upgradeObj = towerMenus.upgraderTable->object().GetInChildren<UpgradeItem>()->object();
    towers.talk = AddCharacterTalk(root, "TowerTalk", HeroID::andor);
    root.Add<GamePlay_Tutorial_HeroHandle>().description = AddDescriptionTutorial(root);
    root.Add<GamePlay_Tutorial_ItemHandle>();
    root.Add<GamePlay_Tutorial_NextWaveHandle>();

    Hand& hand = AddHand(root);
    // Must follow the adding of the four lessons, since it reaches those already on the object.
    // They all share this one hand, so a new SetPoints replaces the gesture of the lesson before.
    root.object().ForEach<GuidedStep>([&hand](GuidedStep& step) { step.hand = hand; });
    // Added last, because its Awake requires the four lesson components above.
    root.Add<GamePlay_Tutorial_Stage>().andorTalk = AddCharacterTalk(root, "AndorTalk", HeroID::andor, true);
}

}  // namespace hk
