#pragma once

#include <vector>

#include "game/foundation/boards/boards.h"
#include "game/menu/parts/time_left.h"
#include "game/menu/rewards/spin_wheel.h"

namespace hk {

/// The prize wheel: `max` spins a day, the first free and the others for a video, and a free one for each
/// key.
class BoardLuckySpin final : public Component, public IBoard, public INotice {
public:
    /// The wheel's slots in their order.
    std::vector<Ref<Object>> items;
    /// The two looks of the spin button.
    Ref<Object> freeObj;
    Ref<Object> adsObj;
    Ref<Label> countText;
    Ref<Label> keyText;
    Ref<Button> buttonSpin;
    /// Stops every press, so that the board stays open until a spin has paid.
    Ref<Object> loader;
    Ref<TimeLeft> timeLeft;
    Ref<Object> popupIntroduction;
    int max = 4;
    Ref<hk::Spin> spin;
    std::vector<Ref<SpinItem>> spinItems;

    /// Gives the day's spins and slots back if midnight has passed. Call it as the game starts, too.
    static void ResetSpin();

    /// Whether a spin is left.
    bool activate() const { return SpinsLeft() > 0; }
    static bool free();

    void OnBegin() override { Setup(); }
    bool NoticeActivate() override { return activate(); }

    /// With every slot won it says so, and takes nothing.
    void Spin();
    void ShowIntroduction() { popupIntroduction->SetActive(!popupIntroduction->activeSelf()); }

private:
    void Start() override;
    void Setup();
    int SpinsLeft() const;
    void SpinAction();
    SpinItem& GetItemRandom() const;
    void OnSpiningFinished(const Object& target);
    Routine IEPayOut(Gift gift);
};

void BuildBoardLuckySpin(Object& root);

}  // namespace hk
