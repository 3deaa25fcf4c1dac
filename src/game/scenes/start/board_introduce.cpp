/*
 * Plays the opening story clip by clip and leads from its last clip to the first battle.
 * BuildBoardIntroduce fills in the clip names and widgets, OnBegin starts a routine that walks
 * through the clips, and events inside the clips bring up the two talks. Taps reach the routine
 * through flags: Skip sets autoNext_, which the routine consumes, and the routine sets end_, which
 * tells Skip that the invitation is up. From then on a tap shows the loading bar, whose own
 * component fills it and leaves for the battle.
 */
#include "game/scenes/start/board_introduce.h"

#include "game/foundation/kit/kit.h"
#include "game/foundation/text/text.h"
#include "game/foundation/widgets/text_runer.h"
#include "game/scenes/start/start_scene.h"

namespace hk {
namespace {

constexpr float kSecondsBeforeInvitation = 3;
constexpr float kFakeLoadSeconds = 1;
/// The clouds, birds and sparkles go on under the story's steps.
constexpr int kAmbientTrack = 1;

TextRuner& AddTalk(Object& bubble, std::string name) {
    bubble.Add<kit::Entrance>();
    auto& runer = kit::Paragraph(bubble, std::move(name), {}, 42).Add<TextRuner>();
    runer.timeJump = 0.02f;
    return runer;
}

}  // namespace

void BoardIntroduce::Awake() {
    skeletonGraphic_ = object().GetInChildren<Skeleton>();
}

void BoardIntroduce::Start() {
    skeletonGraphic_->onEvent.Add(*this, &BoardIntroduce::AnimationState_Event);
}

void BoardIntroduce::OnBegin() {
    StartRoutine(IEAction());
}

Routine BoardIntroduce::IEAction() {
    // The builder leaves the three texts visible, so they have to be hidden here before the first
    // clip plays.
    for (Object* part : {text1.get(), text2.get(), text3.get(), loading.get()}) part->SetActive(false);
    end_ = false;
    for (int step = 0; step < std::ssize(steps); ++step) {
        const double endsAt = Time::now() + SetStep(step);
        const bool skippable = step + 1 < std::ssize(steps);
        // Taps cut short the first two of the three steps. In the last one, 2 + 1 < 3 is false, so
        // the clip's duration alone ends the wait.
        co_await Until([&] { return Time::now() > endsAt || (autoNext_ && skippable); });
        // Cleared after each step so that one tap ends one step and does not carry over into the
        // next.
        autoNext_ = false;
    }
    co_await Seconds(kSecondsBeforeInvitation);
    text3->SetActive(true);
    end_ = true;
}

float BoardIntroduce::SetStep(int stepIndex) {
    // Steps play on track 0, apart from the looping ambient clip on track 1. A mix duration of 0
    // cuts straight to the new clip, and an index outside the list throws.
    return skeletonGraphic_->SetAnimation(steps.at(stepIndex), 0, false, {.mixDuration = 0}).duration();
}

void BoardIntroduce::AnimationState_Event(const TrackEntry& /*entry*/, const AnimationEvent& event) {
    if (event.name == talk1) {
        text1->SetActive(true);
        textRuner1->SetText(Text("introduce_text_1"));
    } else if (event.name == talk2) {
        text2->SetActive(true);
        textRuner2->SetText(Text("introduce_text_2"));
    }
}

void BoardIntroduce::Skip() {
    // The tap shows the whole of a talk still being typed, so that even in the last step, which always plays
    // to its end, it is not lost on the player.
    for (TextRuner* runer : {textRuner1.get(), textRuner2.get()}) {
        if (runer->activate()) runer->Ignore();
    }
    autoNext_ = true;
    // Until the invitation is up, which includes the pause before it, a tap must not bring up the
    // loading bar.
    if (!end_) return;
    text3->SetActive(false);
    loading->SetActive(true);
}

Routine LoadingFake::IEAction() {
    co_await Tween(kFakeLoadSeconds, [this](float share) { Require<Slider>().SetValue(share); });
    StartFirstBattle();
}

void BuildBoardIntroduce(Object& root) {
    auto& board = root.Add<BoardIntroduce>();
    board.steps = {"peace", "shadow", "rally"};
    board.talk1 = "talk1";
    board.talk2 = "talk2";
    kit::Box(root, "Story").Add<Skeleton>("start/story").SetAnimation("ambient", kAmbientTrack, true);

    board.text1 = kit::Card(root, {1000, 210}).Named("Narration").At(Align::Top, 0, -24);
    board.textRuner1 = AddTalk(*board.text1, "NarrationText");

    board.text2 = kit::Surface(root, "bubble", {960, 190}).Named("Speech").At(0, -730);
    kit::BubbleTail(*board.text2, 0).Pin(Align::Top, -104, 11).Tilt(180);
    board.textRuner2 = AddTalk(*board.text2, "SpeechText");

    board.text3 =
        kit::Label(root, "Invitation", kit::Key("introduce_text_3"), 56).Tint(kit::kGold).At(0, -886);
    board.text3->Add<kit::Pulse>();
    // Built hidden, because showing the bar is what starts LoadingFake and with it the battle. It
    // takes the invitation's place on the screen, so Skip hides one as it shows the other.
    board.loading = kit::ProgressBar(root, "LoadingFake", {760, 52}, kit::Gold).At(0, -886).Hidden();
    board.loading->Add<LoadingFake>();

    kit::Tappable(kit::Box(root, "Skip").Fill()).OnClick(board, &BoardIntroduce::Skip);
}

}  // namespace hk
