#include "game/foundation/effects/popup_rewarded.h"

#include "engine/animation/skeleton.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/effects/effect_manager.h"
#include "game/foundation/effects/gift_preview.h"
#include "game/foundation/rewards/pending_gifts.h"

namespace hk {

void PopupRewarded::Setup(std::vector<Gift> gifts) {
    Grant(true);
    // Granting may itself have brought gifts here, for a new level, say.
    gifts_.insert(gifts_.end(), gifts.begin(), gifts.end());
    PendingGifts::Keep(gifts_);
    rewardsList->Setup({});
    StopAllRoutines();
    StartRoutine(IEOpenBox());
}

Routine PopupRewarded::IEOpenBox() {
    circleMagic->SetActive(false);
    co_await RealSeconds(Play(stateAppear, false));
    const float openSeconds = Play(stateOpen, false);
    co_await RealSeconds(openSeconds);

    AudioManager::PlaySoundStatic("claim");
    circleMagic->SetActive(true);
    rewardsList->SetupAction(gifts_);
    co_await RealSeconds(openSeconds);
    Play(stateIdleOpen, true);
}

float PopupRewarded::Play(const std::string& state, bool loop) {
    return skeletonGraphic->SetAnimation(state, 0, loop, {.mixDuration = 0}).duration();
}

void PopupRewarded::OnDisable() {
    // Unless it was closed by itself, the whole scene is going and there is nowhere for icons to fly.
    const Object* host = object().parent();
    Grant(!host || host->activeInHierarchy());
}

void PopupRewarded::Grant(bool withEffects) {
    if (gifts_.empty()) return;
    for (const Gift& gift : std::exchange(gifts_, {})) {
        gift.Use();
        if (withEffects) EffectManager::FlyToCounter(gift, object());
    }
    // Within this frame, so the save holds the gifts either as owed or as granted; what granting brought here
    // is owed now.
    PendingGifts::Keep(gifts_);
}

void BuildPopupRewarded(Object& root) {
    auto& popup = root.Add<PopupRewarded>();
    kit::Dim(root, 0.94f);

    auto magic = kit::Box(root, "CircleMagic").At(0, 330);
    magic.Add<kit::Entrance>(kit::Entrance::Style::pop);
    kit::Rays(magic, 1150);
    kit::Sparkles(magic, 380);
    popup.circleMagic = magic;

    popup.skeletonGraphic = kit::Box(root, "Chest").At(0, 270).Scale(1.25f).Add<Skeleton>("ui/chest");
    popup.skeletonGraphic->realTime = true;
    kit::Ribbon(root, kit::Key("title_rewards"), 760, kit::Purple).root.At(0, 720).Add<kit::Entrance>();
    popup.rewardsList = kit::Rewards(root, 176, 5).At(0, -280);
    kit::Button(root, "Collect", kit::Key("collect"), kit::Go, {440, 140})
        .At(0, -740)
        .OnClick(popup, [&root] { root.SetActive(false); })
        .Add<kit::Entrance>();
}

}  // namespace hk
