/*
 * Puts together the home page and starts battles from it. BuildTabHome lays the stage map at the
 * back and an overlay with the chest strip, feature buttons and Play button over it. Play writes
 * the choice of stage, mode and level into GameSetup, then either loads the battle scene or opens
 * a notice that suggests a tower upgrade.
 */
#include "game/menu/stages/tab_home.h"

#include "game/foundation/boards/loading.h"
#include "game/foundation/boards/popups.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/text/text.h"
#include "game/foundation/widgets/image_widgets.h"
#include "game/menu/feature_buttons.h"
#include "game/menu/stages/stage_map.h"
#include "game/menu/stages/stage_rewards.h"

namespace hk {
namespace {

constexpr int kDefeatsBeforeNotice = 3;

/// A tower at its highest rank costs nothing more, and has nothing more to offer either.
bool CanAffordTowerUpgrade() {
    return std::ranges::any_of(ResourcesData::GetTowerDatabases(), [](const TowerDatabase* tower) {
        return tower->unlocked() && !tower->isMaxRank() && tower->priceUpgrade() <= GameDatas::Crystal();
    });
}

void AddPlayButton(Object& parent, TabHome& home) {
    auto holder = kit::Box(parent, "PlayHolder", {460, 170}).At(Align::Bottom, 0, 12);
    // The pulse acts on a box inside the holder, so the holder keeps its place and size while the
    // button swells.
    auto pulse = kit::Box(holder, "Pulse");
    pulse.Add<kit::Pulse>(0.03f, 1.6f);
    auto button = kit::Button(pulse, "Play", "battle", kit::Key("play"), kit::Gold, {460, 170});
    button.OnClick(home, &TabHome::Play).Add<Shiny>();
    kit::Tag(button, "PlayStage", Format("{0} {1}", Text("stage"), GameDatas::StageSelected()), kit::Danger,
             {220, 56})
        .root.Pin(Align::Top, 0, 2);
}

}  // namespace

void TabHome::Play() {
    // The setup is complete before the notice is considered, so it stands whichever way Play goes
    // on. The level is capped by the stars of the stage: level 2 chosen earlier becomes 1 on a
    // stage with one star.
    GameSetup::stageSelected = GameDatas::StageSelected();
    GameSetup::gameMode = GameMode::normal;
    // The level last chosen was another stage's, and this one may not have opened it yet.
    GameSetup::gameLevel =
        std::min(GameSetup::gameLevel, GameLevel{GameDatas::GetStarStage(GameSetup::stageSelected)});
    if (NoticeUpgrade()) {
        Popup_UIs::OpenPopup<IPopup>("PopupNoticeUpgrade");
    } else {
        LoadingManager::LoadScene("GamePlay");
    }
}

// All three must hold: an upgrade is affordable now, the defeat count has reached 3, and the
// player has not turned the notice off.
bool TabHome::NoticeUpgrade() {
    return CanAffordTowerUpgrade() && GameDatas::CountLose() >= kDefeatsBeforeNotice &&
           !GameDatas::IsDontShowAgain(BoardID::boardNoticeUpgrade);
}

void BuildTabHome(Object& page) {
    auto& home = page.Add<TabHome>();
    auto map = kit::Box(page, "StageMap").Fill({0, -20, 0, -20});
    BuildStageMap(map);
    auto overlay = kit::Box(page, "Overlay").Fill({.top = 26, .bottom = 40});
    auto& strip = RectTransform::Of(AddStageRewards(overlay).At(Align::Top, 0, 8).object());
    // Needs both the finished map and the strip, so it comes after both are built. Signs added to
    // the map later would have no cover.
    for (StageIntroduction* sign : map.object().GetAllInChildren<StageIntroduction>()) sign->cover = strip;
    AddFeatureButtons(overlay);
    AddPlayButton(overlay, home);
    RectTransform::Of(AddTournamentButton(overlay)).Place(Align::BottomLeft, {36, 0}, {172, 186});
}

}  // namespace hk
