/*
 * Plays the scene in which a statue breaks and its hero joins the battle. `Start` decides between
 * that scene and a statue that is already broken. In the scene, `IEAction` waits for the wave,
 * `IEAwaken` moves the camera and plays the breaking clip, and an event inside that clip calls
 * `OnEvent`, which hands over the hero. The talk and the skill lesson follow once the camera is
 * back.
 */
#include "game/battle/map/statue.h"

#include "game/battle/camera/camera_control.h"
#include "game/battle/camera/camera_moves.h"
#include "game/battle/heroes/hero_portraits.h"
#include "game/battle/state/battle_data.h"
#include "game/combat/core/animate.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/pooling.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/widgets/objects_manager.h"
#include "game/tutorial/character_talk.h"

namespace hk {
namespace {

constexpr int kSlot = 1;

const HeroDatabase& Farios() {
    return *ResourcesData::GetHeroDatabase(HeroID::farios);
}

Routine Await(RoutineHandle flight) {
    // `flight` is taken by value and lives in the coroutine's frame, so the reference holds for
    // the whole wait.
    co_await Until([&flight] { return !flight.running(); });
}

}  // namespace

bool StoneStatuesFarios::activate() {
    // The scene needs the hero to be still locked and no more than one hero chosen.
    return GameSetup::heroesSelected().size() <= 1 && !Farios().unlocked();
}

void StoneStatuesFarios::Start() {
    if (!activate()) {
        // Straight to the clip's last frame.
        constexpr float kAtOnce = 1000;
        // At this speed a clip of two seconds passes in two milliseconds. `OnEvent` is not
        // registered on this branch, so the clip brings neither the burst nor the hero.
        animate->skeleton().SetAnimation(stateAction, Track::kBase, false, {.timeScale = kAtOnce});
        return;
    }
    StartRoutine(IEAction());
    animate->AddEventOf(stateAction, *this, [this] { OnEvent(); });
}

void StoneStatuesFarios::OnEvent() {
    constexpr Vec2 kChest{0, 0.4f};
    PoolingManager::GetObjectPooled("StatueBurst", position() + kChest);
    AudioManager::PlaySoundStatic("statue_break");
    // Replaces the tutorial state that `IEAction` gave the same portrait.
    HeroSpawner::Instance->GetHeroItem(kSlot)->Setup(&Farios(), kSlot);
}

Routine StoneStatuesFarios::IEAction() {
    constexpr float kSecondsIntoWave = 25;
    constexpr float kSecondsToLesson = 15;

    // The portraits are filled at the first frame.
    co_await EndOfFrame();
    HeroSpawner::Instance->GetHeroItem(kSlot)->SetupTutorial(Farios(), waveAction);
    animate->SetAnimation(stateIdle, Track::kBase, true);
    // Compares for equality, so the scene starts during exactly that wave.
    co_await Until([this] { return GamePlay_Data::Wave() == waveAction; });
    co_await Seconds(kSecondsIntoWave);
    co_await IEAwaken();

    AudioManager::PlaySoundStatic("farios_voice5");
    co_await ObjectsManager::GetObject("FariosTalk")
        ->Require<CharacterTalk>()
        .IESay("describe_farios_appear_stage_1");
    co_await Seconds(kSecondsToLesson);

    Camera_Movement::SetActive(false);
    onSkillLesson(kSlot);
    co_await NextFrame();
    Camera_Movement::SetActive(true);
}

Routine StoneStatuesFarios::IEAwaken() {
    constexpr float kSpeed = 1;
    constexpr float kZoom = 0.8f;
    constexpr float kBeat = 0.5f;

    // The player's control of the camera stays off for both flights and the clip between them.
    Camera_Movement::SetActive(false);
    co_await Await(Camera_View::ViewIn(position(), kSpeed, kZoom));
    co_await Seconds(kBeat);
    const float duration = animate->SetAnimation(stateAction, Track::kBase, false).duration();
    // A clip of 2 seconds is given 2.5, so the view rests on the broken statue before it leaves.
    co_await Seconds(duration + kBeat);
    co_await Await(Camera_View::ViewOut({0, 0}, kSpeed));
    Camera_Movement::SetActive(true);
}

StoneStatuesFarios& AddStatue(Object& map, Vec2 position, int waveAction) {
    Object& root = map.AddChild("Statue");
    root.transform().SetLocalPosition(position);
    root.Add<Skeleton>("landmarks/statue", DrawOrder::kTower);
    auto& statue = root.Add<StoneStatuesFarios>();
    // `Start` uses both `animate` and `waveAction`, so they must be set before it runs.
    statue.animate = root.Add<BaseAnimate>();
    statue.waveAction = waveAction;
    return statue;
}

}  // namespace hk
