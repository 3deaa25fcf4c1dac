/*
 * Plays a chest that appears, waits to be opened and then pays its gifts, with the animation's
 * completion events driving the stages. OnBegin resets the screen and picks the gifts, Open starts
 * the opening, and OnComplete brings up the buttons and grants what OnBegin left in gifts_.
 * BuildBoardFirstRewarded fills the fields that the rest rely on, so it has to run before them.
 */
#include "game/menu/rewards/first_reward.h"

#include <algorithm>

#include "engine/animation/skeleton.h"
#include "engine/assets/data.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/state/game_datas.h"

namespace hk {

void BoardFirstRewarded::Start() {
    skeletonGraphic->onComplete().Add(*this, &BoardFirstRewarded::OnComplete);
}

void BoardFirstRewarded::OnBegin() {
    const float appearSeconds =
        skeletonGraphic->SetAnimation(stateAppear, 0, false, {.mixDuration = 0}).duration();
    skeletonGraphic->AddAnimation(stateIdle, 0, true, appearSeconds);
    buttonOpen->SetActive(false);
    buttonContinue->SetActive(false);
    rewardsList->Setup({});
    // The clamp keeps the index inside the list: with three lists, a count of 0 gives 1 and so
    // index 0, and a count of 5 gives 3 and so index 2. An upper bound of 0 would be undefined for
    // std::clamp, which is why the builder refuses an empty list.
    const int reminder =
        std::clamp(GameDatas::countRewardNotification(), 1, static_cast<int>(listGiftPacks.size()));
    gifts_ = GetGifts(listGiftPacks[reminder - 1].giftPacks);
}

void BoardFirstRewarded::Open() {
    buttonOpen->SetActive(false);
    skeletonGraphic->SetAnimation(stateOpen, 0, false);
}

void BoardFirstRewarded::OnComplete(const TrackEntry& entry) {
    if (entry.name() == stateAppear) buttonOpen->SetActive(true);
    // The looping idle state matches neither name and ends here. Past this line the gifts are
    // granted, so the open state has to be played without looping.
    if (entry.name() != stateOpen) return;
    buttonContinue->SetActive(true);
    AudioManager::PlaySoundStatic("claim");
    for (const Gift& gift : gifts_) gift.Use();
    rewardsList->SetupAction(gifts_);
}

void BuildBoardFirstRewarded(Object& root) {
    auto& board = root.Add<BoardFirstRewarded>();
    ReadData("catalogue/first_reward.json", [&](const Data& lists) {
        Read(lists, board.listGiftPacks);
        if (board.listGiftPacks.empty()) lists.Fail("the chest needs something to hold");
    });

    kit::Dim(root, 0.92f);
    auto stage = kit::Box(root, "Stage").At(0, 150);
    kit::Rays(stage, 1200, kit::kSky);
    kit::Sparkles(stage, 400);
    board.skeletonGraphic = kit::Box(stage, "Chest").At(0, -40).Scale(1.4f).Add<Skeleton>("ui/chest");
    board.skeletonGraphic->realTime = true;
    kit::Ribbon(root, kit::Key("welcome_back"), 860, kit::Gold).root.At(0, 720).Add<kit::Entrance>();
    kit::Label(root, "Pitch", kit::Key("welcome_back_pitch"), 42).Size(960, 60).At(0, 600);
    board.rewardsList = kit::Rewards(root, 190, 4).At(0, -340);

    const auto button = [&](std::string name, const char* key, kit::Tone tone) {
        auto made = kit::Button(root, std::move(name), kit::Key(key), tone, {440, 140}).At(0, -660);
        made.Add<kit::Entrance>();
        return made;
    };
    board.buttonOpen = button("OpenChest", "open_chest", kit::Gold).OnClick(board, &BoardFirstRewarded::Open);
    board.buttonContinue =
        button("Continue", "continue", kit::Go).OnClick(board, [&root] { kit::CloseScreenOf(root); });
}

}  // namespace hk
