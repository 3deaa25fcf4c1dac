/*
 * Runs a speech bubble that slides in from the left while its text is typed. Showing it sets the
 * tutorial's time to 0 and closing it sets that back to 1, with `active_` recording which half is
 * due. Taps arrive through `Next`, and a routine waiting in `IESay` goes on once `active_` falls,
 * while the bubble may still be sliding out.
 */
#include "game/tutorial/character_talk.h"

#include "engine/animation/animator.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/text/text.h"
#include "game/foundation/time/time_game.h"
#include "game/foundation/widgets/text_runer.h"

namespace hk {
namespace {

Animator& AddSliding(Object& root, Object& slide) {
    constexpr float kSeconds = 0.25f;
    constexpr Vec2 kAway{-260, 0};
    constexpr Vec2 kHere{0, 0};

    auto& group = root.Add<CanvasGroup>();
    auto& anim = root.Add<Animator>();
    // The bubble stops game time while it is shown, so a slide that ran on game time would stand
    // still.
    anim.realTime = true;
    anim.AddState("show", kSeconds)
        .Event(0, [&group] { group.blocksRaycasts = true; })
        .Move(slide, {{0, kAway}, {kSeconds, kHere}})
        .Value(group.alpha, {{0, 0}, {kSeconds, 1}});
    // Taps are refused from the first instant, so a bubble on its way out cannot be tapped again.
    // The object goes off only at the end, or the slide would not be seen.
    anim.AddState("hide", kSeconds)
        .Event(0, [&group] { group.blocksRaycasts = false; })
        .Move(slide, {{0, kHere}, {kSeconds, kAway}})
        .Value(group.alpha, {{0, 1}, {kSeconds, 0}})
        .Event(kSeconds, [&root] { root.SetActive(false); });
    return anim;
}

}  // namespace

void CharacterTalk::Show(std::string text) {
    object().SetActive(true);
    anim->Restart("show");
    active_ = true;
    TimeGame::SetTimeTutorial(0);
    textRuner->SetText(std::move(text));
}

bool CharacterTalk::typing() const {
    return textRuner->activate();
}

void CharacterTalk::Next() {
    if (!active_) return;
    if (textRuner->activate()) return textRuner->Ignore();
    Off();
}

void CharacterTalk::Off() {
    // Reads and clears the flag in one step, so a second call, or one before any `Show`, neither
    // replays "hide" nor touches the tutorial's time.
    if (!std::exchange(active_, false)) return;
    anim->Play("hide");
    TimeGame::SetTimeTutorial(1);
}

Routine CharacterTalk::IESay(std::string key) {
    Show(Text(key));
    // Another `Show` before the close keeps `active_` set, so this wait then lasts until that
    // later text is closed.
    co_await Until([this] { return !active_; });
}

CharacterTalk& AddCharacterTalk(Object& layer, std::string name, HeroID speaker, bool modal) {
    const HeroDatabase& hero = *ResourcesData::GetHeroDatabase(speaker);
    auto root = kit::Box(layer, std::move(name)).Fill().Hidden();
    auto& talk = root.Add<CharacterTalk>();
    if (modal) kit::Dim(root, 0.35f).Add<Button>().OnClick(talk, &CharacterTalk::Next).pressedScale = 1;

    // The anchor keeps the place on the screen, and the animation moves only the slide inside it,
    // from {-260, 0} to {0, 0}.
    auto slide = kit::Box(kit::Box(root, "Anchor").Pin(Align::Bottom, 0, 330), "Slide");
    kit::Picture(slide, hero.preview, {380, 380}).At(-340, 250);
    auto bubble = kit::Card(slide, {1020, 290}).Named("TalkBubble");
    kit::Tappable(bubble).OnClick(talk, &CharacterTalk::Next);
    kit::Tag(bubble, "Speaker", hero.heroName, kit::Blue, {230, 68}).root.Pin(Align::Top, -10, 0);
    talk.textRuner = kit::Paragraph(bubble, "TalkText", {}, 42)
                         .Fill({52, 44, 84, 34})
                         .Justify(Align::Left)
                         .Add<TextRuner>();
    kit::Icon(bubble, "next", 56).Pin(Align::BottomRight, -58, 56).Add<kit::Bob>(Vec2{6, 0}, 0.8f);
    talk.anim = AddSliding(root, slide);
    return talk;
}

}  // namespace hk
