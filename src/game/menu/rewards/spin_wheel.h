#pragma once

#include <span>
#include <vector>

#include "game/foundation/effects/gift_preview.h"

namespace hk {

class Animator;
class Data;

/// The wheel's motion: a light that runs round the slots, slows down and stops at a given one.
class Spin final : public Component {
public:
    Signal<> onSpiningStart;
    /// The slot that is lit now; none at the end.
    Signal<Object*> onSpining;
    Signal<Object&> onSpiningFinished;
    /// The slot lit last, from which the next spin starts.
    Ref<Object> current;

    /// Replaces the motion in progress. `items` are the slots in their order, `target` among them.
    void SetTarget(std::vector<Ref<Object>> items, Object& target);

private:
    Routine IESpin(std::vector<Ref<Object>> items, Ref<Object> target);
};

/// One slot of the wheel, known by its place among its siblings. Once won, it is out for the day.
class SpinItem final : public Component {
public:
    Ref<Animator> anim;
    Ref<Object> selectedObj;
    Ref<Object> lockObj;
    GiftPack giftPack;
    /// Its weight in the draw.
    int percentage = 0;
    Ref<GiftPreview> giftPreview;

    int index() const { return object().siblingIndex(); }
    Gift gift() const { return giftPack.GetGift(); }
    bool IsWon() const;

private:
    void Awake() override;
    void Start() override { giftPreview->Setup(gift()); }
    void Setup() { lockObj->SetActive(IsWon()); }
    void OnSpiningFinished(const Object& target);
};

/// The weight of the slots that are still to be won.
int WeightLeft(std::span<const Ref<SpinItem>> slots);
/// The slot that a roll from 0 up to `WeightLeft` lands on; none for any other roll.
SpinItem* SlotOfRoll(std::span<const Ref<SpinItem>> slots, int roll);

/// Adds the wheel, with a `SpinItem` for each of its ten `slots`.
kit::Widget<Spin> AddWheel(Object& parent, const Data& slots);

}  // namespace hk
