/*
 * Builds the title screen and decides where the player goes from it. The loader steps through the
 * catalogue request frame by frame and then swaps its bar for the Continue button, whose click
 * goes to the controller. The controller sends a player on stage 1 straight to battle and anyone
 * else to the menu, setting the game mode before it changes scene. It also opens the story board
 * once for a new player, and that board leaves through the same StartFirstBattle.
 */
#include "game/scenes/start/start_scene.h"

#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/boards/loading.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/popups/board_settings.h"
#include "game/foundation/popups/game_notice.h"
#include "game/foundation/services/notification_reward.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/game_settings.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/state/save_prefs.h"
#include "game/foundation/text/text.h"
#include "game/foundation/widgets/image_widgets.h"
#include "game/online/game_version.h"
#include "game/scenes/common.h"
#include "game/scenes/start/board_introduce.h"

namespace hk {
namespace {

constexpr float kSecondsBeforeLoading = 0.5f;
/// The middle of the rampart, on which the bar and the button stand.
constexpr float kRampartY = -790;

bool IsNewPlayer() {
    // New means that the current stage is still the first, however often the game has been opened.
    return GameDatas::StageCurrent() == 1;
}

void AddTitleArt(Object& hud) {
    kit::Box(hud, "TitleArt").Add<Skeleton>("start/title", 0, "ambient");
    auto logo = kit::Box(hud, "Logo").At(0, 665);
    logo.Add<kit::Entrance>(kit::Entrance::Style::pop, 0.4f);
    auto picture = kit::Picture(logo, "pictures/logo", {880, 532});
    picture.Add<kit::Bob>(Vec2{0, 7}, 4);
    picture.Add<Shiny>();
}

void AddLoader(Object& hud, GameStart_Controller& controller) {
    auto& loader = hud.Add<LoadStart>();
    auto bar = kit::Column(hud, 12).Named("Load").At(0, kRampartY);
    // The bar and the button's holder share one position, so the loader must keep one of them
    // hidden. It toggles the holder, not the button inside it.
    loader.loadObj = bar;
    loader.progressText = kit::Label(bar, "ProgressText", {}, 44);
    loader.progress = kit::ProgressBar(bar, "Progress", {760, 52}, kit::Gold);

    auto holder = kit::Box(hud, "ContinueHolder").At(0, kRampartY).Hidden();
    loader.buttonContinue = holder;
    holder.Add<kit::Entrance>();
    auto pulse = kit::Box(holder, "Pulse");
    pulse.Add<kit::Pulse>(0.04f);
    auto button = kit::Button(pulse, "Continue", kit::Key("continue"), kit::Go, {560, 164});
    button.OnClick(controller, &GameStart_Controller::Continue);
}

}  // namespace

void StartFirstBattle() {
    // Both values must be set before the scene changes, since the battle's tutorial scripts read
    // them in their Start and run only in normal mode.
    GameSetup::stageSelected = GameDatas::StageSelected();
    GameSetup::gameMode = GameMode::normal;
    LoadingManager::LoadScene("GamePlay");
}

void GameStart_Controller::Start() {
    AudioManager::PlayMusicStatic("start_sound_track");
    if (!IsNewPlayer() || GameDatas::IsClearTutorial(TutorialID::introduce)) return;
    Board_UIs::Instance->OpenBoard("BoardIntroduce");
    // Marked as soon as the board opens, not when the story ends, so a player who quits halfway is
    // not shown it again and goes on with Continue.
    GameDatas::ClearTutorial(TutorialID::introduce);
}

void GameStart_Controller::Continue() {
    if (IsNewPlayer()) return StartFirstBattle();
    GameSetup::gameMode = GameMode::none;
    LoadingManager::LoadScene("GameMenu");
}

void GameStart_Controller::ClearData() {
    SavePrefs::DeleteAll();
    GameNotice::PushNotice("Delete successful!");
}

Routine LoadStart::IELoad() {
    buttonContinue->SetActive(false);
    loadObj->SetActive(true);
    SetProgress(0);
    co_await Seconds(kSecondsBeforeLoading);

    auto request = ResourcesData::LoadInstanceAsync();
    // Runs until the request is done and the bar has caught up with it. The exact comparison
    // relies on MoveTowards landing on its target rather than passing it.
    for (float shown = 0; !request.isDone() || shown != request.progress();) {
        // One step a frame, so that the bar can be redrawn between steps.
        if (!request.isDone()) request.Step();
        // The bar moves by at most the real time passed, a full length per second. A request that
        // finishes at once therefore still takes about a second to fill it, some 60 frames at 60 a
        // second.
        shown = MoveTowards(shown, request.progress(), Time::realDelta());
        SetProgress(shown);
        co_await NextFrame();
    }
    buttonContinue->SetActive(true);
    loadObj->SetActive(false);
}

void LoadStart::SetProgress(float value) {
    progress->SetValue(value);
    // The cast cuts off the fraction, so 0.456 reads 45% and 0.999 reads 99%; 100% is kept for a
    // full bar.
    progressText->SetText(Format("{0}... {1}%", Text("load_resource"), static_cast<int>(value * 100)));
}

void BuildStartScene(Object& scene) {
    const Common common = BuildCommon(scene);
    // Created before the widgets, because the Continue, Settings and ClearData buttons are all
    // bound to it.
    auto& controller = scene.AddChild("GameStart").Add<GameStart_Controller>();
    scene.AddChild("NotificationReward").Add<NotificationReward>();
    scene.AddChild("VersionChecking").Add<VersionChecking>();

    AddTitleArt(common.hud);
    AddLoader(common.hud, controller);
    kit::IconButton(common.hud, "Settings", "settings").At(Align::TopRight, -24, -24).OnClick(controller, [] {
        Board_UIs::Instance->OpenBoard("BoardSettings");
    });
    if (GameSettings::Developer()) {
        kit::IconButton(common.hud, "ClearData", "trash", kit::Danger)
            .At(Align::TopLeft, 24, -24)
            .OnClick(controller, &GameStart_Controller::ClearData);
    }

    // Boards are opened by these names, so a name changed here must also change in the OpenBoard
    // calls.
    common.AddBoard("BoardIntroduce", BuildBoardIntroduce);
    common.AddBoard("BoardSettings", BuildBoardSettings);
    common.AddBoard("BoardLanguage", BuildBoardLanguage);
}

}  // namespace hk
