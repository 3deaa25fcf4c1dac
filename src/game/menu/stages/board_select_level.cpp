/*
 * Builds and runs the board where a stage's difficulty is chosen. After BuildBoardSelectLevel,
 * Setup must be called with a stage: it refreshes the level cards from the saved stars and selects
 * the highest open one. A change of selection goes through SelectLevel, which moves the highlight,
 * shows the rewards and records an open level in GameSetup. Play then loads the battle scene
 * without arguments, so GameSetup is what carries the choice.
 */
#include "game/menu/stages/board_select_level.h"

#include "engine/animation/skeleton.h"
#include "game/battle/map/map_layout.h"
#include "game/battle/state/victory_reward.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/boards/loading.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/text/text.h"
#include "game/foundation/widgets/image_widgets.h"
#include "game/menu/header.h"

namespace hk {
namespace {

// As wide as the row of levels: three cards of 272 and two gaps of 26 make 868.
constexpr float kInnerWidth = 868;

/// A stage's stars count the levels won, so they are also the number of the first level that has not been.
GameLevel FirstUnwon(int stage) {
    // Levels count from 0, so one star gives the second level. Three stars give 3, which is past
    // veryHard and no real level: compare with it freely, but clamp it before using it as one.
    return GameLevel{GameDatas::GetStarStage(stage)};
}

kit::Widget<Lock> AddPadlock(Object& parent) {
    auto padlock = kit::Box(parent, "Padlock").At(0, 36);
    padlock.Add<Skeleton>("menu/padlock").realTime = true;
    // Lock looks for the Skeleton on its own object as soon as it is enabled, so the Skeleton is
    // added first.
    return padlock.Add<Lock>();
}

LevelItem& AddLevelItem(Object& row, GameLevel level) {
    auto root = kit::Box(row, Format("Level_{0}", level), {272, 330});
    auto& item = root.Add<LevelItem>();
    item.gameLevel = level;
    item.selectedObj = kit::Highlight(root).Hidden();
    auto card = kit::Surface(root, "menu/levels/normal", {272, 330});
    // The order must follow the numbers of GameLevel, because LevelItem::Setup uses the level as
    // the index.
    item.icon = card.Add<ImageUI>(
        std::vector<std::string_view>{"menu/levels/normal", "menu/levels/hard", "menu/levels/very_hard"});
    kit::Label(root, "Name", kit::Key(Format("level_{0}", level)), 40)
        .Dock(Align::Bottom, 60, {20, 0, 20, 16});

    auto shade = kit::Surface(root, "rounded", {})
                     .Named("Locked")
                     .Fill(Padding::All(4))
                     .Tint(kit::kNight.WithAlpha(0.55f));
    AddPadlock(shade);
    item.lockObj = shade;
    // A second padlock, outside the shade: the shade and its own padlock are switched off once the
    // level is open, and the opening must still be seen.
    item.openingLock = AddPadlock(root);
    auto socket = kit::Icon(root, "star_empty", 84).Pin(Align::Top, 0, -6);
    item.starObj = kit::Icon(socket, "star").Fill().Named("Won");
    kit::Tappable(root).OnClick(item, &LevelItem::Select);
    return item;
}

void AddMapWindow(Object& dialog, BoardSelectLevel& board) {
    auto window = kit::Box(dialog, "Field", {kInnerWidth, 400});
    board.mapImage =
        kit::Box(window, "Ground").Fill(Padding::All(10)).Add<Image>(nullptr, Image::Mode::Cover);
    kit::Surface(window, "menu/levels/window", {}).Fill();
}

void AddRewards(Object& dialog, BoardSelectLevel& board) {
    auto well = kit::Inset(dialog, {kInnerWidth, 280});
    kit::Label(well, "Heading", kit::Key("victory_rewards"), 38)
        .Size(440, 54)
        .Justify(Align::Left)
        .At(Align::TopLeft, 32, -16)
        .Tint(kit::kGold);
    AddExpBar(well).At(Align::TopRight, -28, -22);
    board.rewardsList = kit::Rewards(well, 170, 4).At(0, -34);
}

}  // namespace

// Shuts the padlock again at each showing, after an earlier Unlock has left it open.
void Lock::OnEnable() {
    Require<Skeleton>().SetAnimation(stateIdle, 0, true);
}

void Lock::Start() {
    // The sound hangs on an event inside the unlock animation, so it is heard when the animation
    // gets there and not when Unlock is called.
    Require<Skeleton>().onEvent.Add(*this, [this](const TrackEntry& entry, const AnimationEvent&) {
        if (entry.name() == stateUnlock) AudioManager::PlaySoundStatic("unlock");
    });
}

void Lock::Unlock() {
    Require<Skeleton>().SetAnimation(stateUnlock, 0, false);
}

// With one star, the first level shows its star, the second is open with a padlock springing off,
// and the third is locked. With three stars every level is won and no padlock opens.
void LevelItem::Setup(int stage) {
    const GameLevel firstUnwon = FirstUnwon(stage);
    open = gameLevel <= firstUnwon;
    starObj->SetActive(gameLevel < firstUnwon);
    lockObj->SetActive(!open);
    icon->SetIndex(static_cast<int>(gameLevel));

    // The normal level is open from the beginning, so it has no lock to lose.
    const bool newlyOpen = gameLevel == firstUnwon && gameLevel != GameLevel::normal;
    // Activation comes before Unlock, because OnEnable starts the idle animation on the same track
    // and would replace the unlocking.
    openingLock->object().SetActive(newlyOpen);
    if (newlyOpen) openingLock->Unlock();
}

void LevelItem::Select() {
    object().GetInParent<BoardSelectLevel>()->SelectLevel(*this);
}

void BoardSelectLevel::Setup(int shownStage) {
    stage = shownStage;
    GameSetup::stageSelected = stage;
    GameSetup::gameMode = GameMode::normal;
    titleText->SetText(Format("{0}. {1}", stage, Text(Format("name_stage_{0}", stage))));
    mapImage->SetSprite(GroundSprite(stage));
    // The items come before the selection, since SelectLevel reads the `open` that is worked out
    // here.
    for (LevelItem* item : levelItems) item->Setup(stage);
    AutoSelectLevel();
}

void BoardSelectLevel::AutoSelectLevel() {
    // A fully won stage has no unwon level, so the clamp picks veryHard.
    const GameLevel highestOpen = std::min(FirstUnwon(stage), GameLevel::veryHard);
    for (LevelItem* item : levelItems) {
        if (item->gameLevel == highestOpen) SelectLevel(*item);
    }
}

void BoardSelectLevel::SelectLevel(LevelItem& item) {
    // Nothing is selected yet on the first call.
    if (levelItem) levelItem->Selected(false);
    item.Selected(true);
    levelItem = item;
    RewardsSetup(item.gameLevel);
    if (item.open) GameSetup::gameLevel = item.gameLevel;
}

void BoardSelectLevel::RewardsSetup(GameLevel level) {
    // The result is dereferenced at once, so every level that can be selected needs spawn data, a
    // locked one included.
    const int waves = static_cast<int>(ResourcesData::GetDataSpawnEnemy(stage, level)->waves.size());
    // The last argument tells whether the level has been won before: with two stars it is true for
    // the first two levels.
    const StageReward reward =
        VictoryRewardCaculator::GetReward(stage, level, waves, waves, level < FirstUnwon(stage));
    gifts = {GemGift(reward.gem), CrystalGift(reward.crystal), ExpGift(reward.exp),
             BattlePassPointGift(reward.battlePassPoint)};
    rewardsList->SetupAction(gifts);
}

// On a locked level the button goes back to the highest open one instead, so that the player sees
// what will be played before pressing again. Needs a selection, which Setup makes.
void BoardSelectLevel::Play() {
    if (levelItem->open) {
        LoadingManager::LoadScene("GamePlay");
    } else {
        AutoSelectLevel();
    }
}

void BuildBoardSelectLevel(Object& root) {
    auto& board = root.Add<BoardSelectLevel>();
    auto dialog = kit::Dialog(root, {980, 0}, {.title = Text("stage"), .closable = true});
    board.titleText = kit::TitleOf(dialog, "StageTitle");
    AddMapWindow(dialog, board);
    auto levels = kit::Row(dialog, 26).Pad({0, 26, 0, 6});
    for (const GameLevel level : AllMembers<GameLevel>())
        board.levelItems.emplace_back(AddLevelItem(levels, level));
    AddRewards(dialog, board);
    board.buttonPlay = kit::Button(dialog, "StartBattle", "battle", kit::Key("play"), kit::Go, {480, 150})
                           .OnClick(board, &BoardSelectLevel::Play);
}

}  // namespace hk
