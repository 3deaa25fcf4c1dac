/*
 * Builds the boards that close a battle and runs their behaviour. Victory and defeat share
 * AddSummary, whose "show" timeline starts the listing of the rewards; the listing routine freezes
 * that timeline until the rows are in, lets it run on, and grants the gifts shortly before the
 * buttons appear. Victory hangs its star events on the same timeline. The tournament board has the
 * same dialog and crest but no timeline and no rewards, just texts that Setup fills. The gifts
 * must be in BoardSummary before the timeline reaches the listing.
 */
#include "game/battle/boards/result_boards.h"

#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "game/foundation/ads/watch_ads.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/boards/loading.h"
#include "game/foundation/effects/effect_manager.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/text/text.h"
#include "game/foundation/util/game_extension.h"

namespace hk {
namespace {

constexpr float kGrantDelay = 0.2f;

/// A dialog under a crest, which is a rig with the clips of a `VictoryLogo`.
struct CrestedDialog {
    kit::Widget<LinearLayout> dialog;
    kit::Widget<RectTransform> crest;
};

CrestedDialog AddCrestedDialog(Object& root, const std::string& title, const char* rig, kit::Tone tone) {
    auto dialog = kit::Dialog(root, {940, 0}, {.title = kit::Key(title), .ribbon = tone}).At(0, -190);
    auto crest = kit::Box(dialog, "Crest").Pin(Align::Top, 0, 190);
    crest.object().SetSiblingIndex(0);
    if (tone != kit::Danger) kit::Rays(crest, 900);
    auto logo = kit::Box(crest, "Logo");
    // The game is paused behind the board, so the rig has to run on real time to move.
    logo.Add<Skeleton>(rig).realTime = true;
    logo.Add<VictoryLogo>();
    return {dialog, crest};
}

// Builds one socket with a hidden star in it. Indices 0, 1 and 2 give a side of -1, 0 and 1: the
// middle star has size 190 at height 290, the outer two have size 160 at x = -200 and 200, height
// 290 - 56 = 234, tilted by 16 and -16. Switching the star on later makes VictoryStar restart
// "appear".
Object& AddStar(Object& crest, int index) {
    const auto side = static_cast<float>(index - 1);
    const float size = index == 1 ? 190 : 160;
    auto socket =
        kit::Icon(crest, "star_empty", size).At(side * 200, 290 - std::abs(side) * 56).Tilt(side * -16);
    auto star = kit::Icon(socket, "star", size).Hidden();
    star.Add<ParticleEmitter>(ParticleStyle{.sprite = "ui/light/sparkle",
                                            .burst = 14,
                                            .life = {0.5f, 0.9f},
                                            .speed = {350, 700},
                                            .drag = 3,
                                            .scale = {0.4f, 0.9f},
                                            .startColor = kit::kGold,
                                            .realTime = true});
    auto& anim = star.Add<Animator>();
    anim.realTime = true;
    // Shrinks from 2.6 times the size to slightly too small at 0.16 s, then settles at 1.
    anim.AddState("appear", 0.35f).Scale(star, {{0, 2.6f, Ease::in}, {0.16f, 0.85f}, {0.35f, 1}});
    star.Add<VictoryStar>();
    return star;
}

BoostReward& AddBoost(Object& parent) {
    auto plate = kit::Plate(parent, {828, 190}).Named("Boost");
    auto& boost = plate.Add<BoostReward>();
    boost.box = kit::Box(plate, "Chest").At(-290, 0).Scale(0.42f).Add<Skeleton>("ui/chest");
    boost.box->realTime = true;
    boost.buttonWatchVideo =
        kit::Button(plate, "WatchVideo", "video", kit::Key("double_rewards"), kit::Purple, {540, 128})
            .At(Align::Right, -36)
            .OnClick(boost, &BoostReward::WatchVideo);
    boost.claimedObj = kit::Label(plate, "Doubled", kit::Key("rewards_doubled"), 48)
                           .Size(540, 80)
                           .At(Align::Right, -36)
                           .Tint(kit::kGood);
    return boost;
}

/// Fills the dialog, and returns the board's timeline, which lists the rewards at `rewardsAt`. What the
/// player can press appears only after they have been granted.
AnimatorState& AddSummary(Object& root, Object& dialog, float rewardsAt) {
    auto& board = root.Add<BoardSummary>();
    board.stageText = kit::Label(dialog, "StageText", {}, 52);
    board.rewardsList = kit::Rewards(kit::Inset(dialog, {828, 240}));
    // The box has a fixed size, so room for the buttons is kept while their column is still
    // hidden.
    auto room = kit::Box(dialog, "Room", {828, 354});
    auto actions = kit::Column(room).Hidden();
    actions.Add<kit::Entrance>();
    board.boostReward = AddBoost(actions);
    kit::Button(actions, "Continue", kit::Key("continue"), kit::Go, {480, 140})
        .OnClick(board, &BoardSummary::Continue);

    // Leaves 0.15 s between the grant and the buttons. The animator stands still while the rows
    // are listed, so this last stretch runs alongside the routine's kGrantDelay and outlasts it.
    const float end = rewardsAt + kGrantDelay + 0.15f;
    auto& anim = root.Add<Animator>();
    anim.realTime = true;
    return anim.AddState("show", end)
        .Event(rewardsAt, [&board] { board.GenerateRewards(); })
        .Event(end, [&shown = actions.object()] { shown.SetActive(true); });
}

}  // namespace

// Pressing the button gives nothing by itself: Claim runs from the callback handed to the video
// call.
void BoostReward::WatchVideo() {
    WatchAds::WatchRewardedVideo(Guarded(*this, [this] { Claim(); }));
}

// Swaps the button for the "doubled" label, so the offer cannot be pressed again. The chest opens
// once, and its open idle is queued on the same track to loop afterwards.
void BoostReward::Claim() {
    buttonWatchVideo->SetActive(false);
    claimedObj->SetActive(true);
    box->SetAnimation(stateOpen, 0, false);
    box->AddAnimation(stateOpenIdle, 0, true);
    EffectManager::GiftsPop(gifts_);
}

void BoostReward::Start() {
    buttonWatchVideo->SetActive(true);
    claimedObj->SetActive(false);
    box->SetAnimation(stateIdle, 0, true);
}

void BoardSummary::Setup() {
    stageText->SetText(Format("{0} {1}", Text("stage"), GameSetup::stageSelected));
}

void BoardSummary::Continue() {
    LoadingManager::LoadScene("GameMenu");
}

// Stopping the animator holds the timeline at the listing however many rows there are; without
// that the buttons could appear before the grant. The boost gets its own copy of the gifts here,
// before its button can be seen.
Routine BoardSummary::IEGenerateRewards() {
    auto& anim = Require<Animator>();
    anim.speed = 0;
    boostReward->Setup(gifts);
    const RoutineHandle listing = rewardsList->SetupAction(gifts);
    co_await Until([&] { return !listing.running(); });
    anim.speed = 1;
    co_await RealSeconds(kGrantDelay);
    Grant();
    // The gifts have been used by now, so a player who leaves while they fly loses nothing.
    for (const Gift& gift : gifts) EffectManager::FlyToCounter(gift, rewardsList->object());
}

// Called by the routine and again by OnDestroy. The flag is set before the first gift is used, so
// whichever call comes first grants and a later one returns at once.
void BoardSummary::Grant() {
    if (std::exchange(granted_, true)) return;
    for (const Gift& gift : gifts) gift.Use();
}

void BoardUpdateTournament::Setup(bool success, int wave, TimeSpan playTime) const {
    noticeText->SetText(Format("Data update {0}", success ? "sucess" : "fail"));
    noticeText->color = success ? kit::kGood : kit::kBad;
    waveText->SetText(Format("Wave: {0}", wave));
    timeText->SetText(Format("Time: {0}", GameExtension::Display(playTime)));
}

void BoardUpdateTournament::Continue() {
    LoadingManager::LoadScene("GameMenu");
}

void SummaryCountdown::SetNumber(int number) const {
    numberText->SetText(std::to_string(number));
    AudioManager::PlaySoundStatic("click1");
}

void SummaryCountdown::End() const {
    AudioManager::PlaySoundStatic("win");
}

void VictoryLogo::OnEnable() {
    auto& skeleton = Require<Skeleton>();
    skeleton.SetAnimation(stateAppear, 0, false);
    skeleton.AddAnimation(stateIdle, 0, true);
}

void VictoryStar::OnEnable() {
    Require<Animator>().Restart("appear");
}

void BuildBoardVictory(Object& root) {
    constexpr float kFirstStarAt = 0.7f;
    constexpr float kStarInterval = 0.35f;
    const auto [dialog, crest] = AddCrestedDialog(root, "title_victory", "ui/victory", kit::Go);
    auto& countdown = crest.Add<SummaryCountdown>();
    countdown.numberText = kit::Label(crest, "StarCount", {}, 76).Size(120, 100).At(0, 8);

    // The level decides the stars, so the timeline is known before the battle is fought.
    const int stars = static_cast<int>(GameSetup::gameLevel) + 1;
    // For example, a level value of 2 gives three stars, switched on at 0.7, 1.05 and 1.4 s. The
    // last is done at 0.7 + 3 * 0.35 = 1.75, the listing starts at 1.85, and the buttons come at
    // 2.2 on the timeline, not counting the time it stands still.
    const float lastStarDone = kFirstStarAt + static_cast<float>(stars) * kStarInterval;
    AnimatorState& timeline = AddSummary(root, dialog, lastStarDone + 0.1f);
    for (int i = 0; i < GameDatas::kMaxStars; ++i) {
        Object& star = AddStar(crest, i);
        // A star beyond the earned count gets no event and stays hidden, which leaves its socket
        // empty.
        if (i >= stars) continue;
        timeline.Event(kFirstStarAt + static_cast<float>(i) * kStarInterval, [&star, &countdown, i] {
            star.SetActive(true);
            countdown.SetNumber(i + 1);
        });
    }
    timeline.Event(lastStarDone, [&countdown] { countdown.End(); });
}

// With no stars to wait for, the listing starts at 0.9 s and the buttons follow 0.35 s of timeline
// later.
void BuildBoardDefeat(Object& root) {
    AddSummary(root, AddCrestedDialog(root, "title_defeat", "ui/defeat", kit::Danger).dialog, 0.9f);
}

// The three texts are built empty, so Setup has to be called to fill them. Unlike the summary
// boards, Continue can be pressed without waiting for a timeline.
void BuildBoardUpdateTournament(Object& root) {
    auto& board = root.Add<BoardUpdateTournament>();
    const auto [dialog, crest] = AddCrestedDialog(root, "title_run_over", "ui/victory", kit::Blue);
    auto card = kit::Card(dialog, {828, 260});
    kit::Icon(card, "wave", 88).At(-250, 52);
    board.waveText = kit::Ink(card, "TournamentWave", {}, 56).Size(500, 80).At(70, 52).Justify(Align::Left);
    kit::Icon(card, "clock", 88).At(-250, -52);
    board.timeText = kit::Ink(card, "TournamentTime", {}, 56).Size(500, 80).At(70, -52).Justify(Align::Left);
    board.noticeText = kit::Label(dialog, "UploadNotice", {}, 44);
    kit::Button(dialog, "Continue", kit::Key("continue"), kit::Go, {480, 140})
        .OnClick(board, &BoardUpdateTournament::Continue);
}

}  // namespace hk
