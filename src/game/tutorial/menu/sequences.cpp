/*
 * Picks one guided sequence from the current stage number, 2 to 6, and runs it as a coroutine.
 * Each coroutine waits its turn, looks at lineup, level or rank where it depends on them, and
 * awaits the handle components fetched in `Awake` one step at a time. An early `co_return` ends
 * the whole sequence, including whatever would have come after it.
 */
#include "game/tutorial/menu/sequences.h"

#include "game/foundation/boards/loading.h"
#include "game/foundation/state/game_setup.h"
#include "game/menu/introductions.h"
#include "game/tutorial/character_talk.h"
#include "game/tutorial/clear_screen.h"

namespace hk {
namespace {

/// Lets the news and offers of the menu's start go first.
Routine IEAwaitMenu() {
    // Boards that open during this same frame may not be up yet, so an immediate check could find
    // the screen clear too early.
    co_await EndOfFrame();
    co_await Until(IsScreenClear);
}

template <class Kind>
bool IsLineupFull() {
    return std::ssize(Kind::Selected()) >= Kind::kSlotCount;
}

}  // namespace

void GameMenu_Tutorials_Stage::Awake() {
    heroHandle_ = Require<GameMenu_Tutorials_HeroHandle>();
    playHandle_ = Require<GameMenu_Tutorials_PlayHandle>();
    towerHandle_ = Require<GameMenu_Tutorials_TowerHandle>();
    profileHandle_ = Require<GameMenu_Tutorials_ProfileHandle>();
}

void GameMenu_Tutorials_Stage::Start() {
    switch (GameDatas::StageCurrent()) {
        case 2: StartRoutine(IEActionStage2()); break;
        case 3: StartRoutine(IEActionStage3()); break;
        case 4: StartRoutine(IEActionStage4()); break;
        case 5: StartRoutine(IEActionStage5()); break;
        case 6:
            if (GameDatas::IsClearTutorial(TutorialID::editProfile)) break;
            // Marked before the routine runs, so a sequence that is cut short does not come back.
            GameDatas::ClearTutorial(TutorialID::editProfile);
            StartRoutine(IEProfileHandle());
            break;
        default: break;
    }
}

Routine GameMenu_Tutorials_Stage::IEActionStage2() {
    co_await IEAwaitMenu();
    const HeroDatabase& farios = *ResourcesData::GetHeroDatabase(HeroID::farios);
    // With the hero already in the lineup nothing runs, not even the start of the stage at the
    // end.
    if (IsInLineup<HeroLineup>(farios)) co_return;
    Board_UIs::Instance->OpenAndReturnBoard("BoardIntroduceHero")
        ->Require<BoardIntroduceHero>()
        .Setup(HeroID::farios);
    co_await Until(IsScreenClear);
    // Checked only after the introduction: a player without a free slot still meets the hero, but
    // is not led to equip him.
    if (IsLineupFull<HeroLineup>()) co_return;

    co_await andorTalk->IESay("describe_tutorial_introduce_farios");
    Menu::Instance->SelectTab(MenuTab::kHeroes);
    co_await heroHandle_->IEEquipHero(HeroID::farios);
    if (farios.level() != 1) co_return;
    co_await heroHandle_->IEUpgradeHero(HeroID::farios);
    co_await andorTalk->IESay("describe_tutorial_upgrade_hero_continue");

    // Set before the load, so that the choices are in place when the new scene starts.
    GameSetup::stageSelected = 2;
    GameSetup::gameMode = GameMode::normal;
    GameSetup::gameLevel = GameLevel::normal;
    LoadingManager::LoadScene("GamePlay");
}

Routine GameMenu_Tutorials_Stage::IEActionStage3() {
    co_await IEAwaitMenu();
    co_await playHandle_->IEPlay(3, true);
}

Routine GameMenu_Tutorials_Stage::IEActionStage4() {
    co_await IEAwaitMenu();
    const TowerDatabase& cannon = *ResourcesData::GetTowerDatabase(TowerID::cannon);
    // Failing this skips only the upgrade; the guide to stage 4 runs either way.
    if (cannon.rank() == 1 && IsInLineup<TowerLineup>(cannon)) {
        co_await andorTalk->IESay("describe_tutorial_hint_upgrade");
        Menu::Instance->SelectTab(MenuTab::kTowers);
        co_await towerHandle_->IEUpgradeTower(TowerID::cannon);
    }
    co_await playHandle_->IEPlay(4, false);
}

Routine GameMenu_Tutorials_Stage::IEActionStage5() {
    co_await IEAwaitMenu();
    const TowerDatabase& wizard = *ResourcesData::GetTowerDatabase(TowerID::wizard);
    // Unlike in stage 2, a full lineup skips the introduction as well.
    if (IsInLineup<TowerLineup>(wizard) || IsLineupFull<TowerLineup>()) co_return;
    Board_UIs::Instance->OpenAndReturnBoard("BoardIntroduceTower")
        ->Require<BoardIntroduceTower>()
        .Setup(TowerID::wizard);
    co_await Until(IsScreenClear);
    Menu::Instance->SelectTab(MenuTab::kTowers);
    co_await towerHandle_->IEEquipTower(TowerID::wizard);
}

Routine GameMenu_Tutorials_Stage::IEProfileHandle() {
    co_await IEAwaitMenu();
    co_await profileHandle_->IEEditProfile();
}

}  // namespace hk
