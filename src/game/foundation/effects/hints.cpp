/*
 * Drives two pooled hints: an item picture that flies to a target object, and a ring that shrinks
 * onto a point. Each `Hint` hands the travel to a movement component on the same object, along
 * with a callback for its end. The templates add those components, so a hint must be made from its
 * template to work.
 */
#include "game/foundation/effects/hints.h"

#include "game/foundation/catalogue/item_database.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/motion/movers.h"
#include "game/foundation/util/game_extension.h"

namespace hk {
namespace {

constexpr float kFlightSpeed = 14;
/// How much larger than at its goal a board hint starts.
constexpr float kExtraScale = 5;
constexpr float kLingerSeconds = 2;
constexpr float kHiddenZ = -1000;

}  // namespace

void HintItem::Setup(const ItemDatabase& item) {
    ren->SetSprite(item.avatar);
}

void HintItem::Hint(Object& target) {
    Require<TargetMovement>().SetTarget(target, [this] { object().SetActive(false); });
}

void HintBoard::Awake() {
    // Scale falls as the ring travels: 6 at progress 0, 3.5 at 0.5 and 1 at the goal. Set once
    // here, it serves every later reuse.
    Require<PointerMovement>().progress = [this](float progress) {
        transform().SetLocalScale((1 - progress) * kExtraScale + 1);
    };
}

void HintBoard::Hint(const Object& posHint) {
    // The previous showing ended by passing `kHiddenZ` to `SetOff`, so a reused ring is first
    // brought back to depth 0.
    transform().SetLocalZ(0);
    Require<PointerMovement>().SetPoint(
        posHint.position(), [this] { GameExtension::SetOff(object(), kLingerSeconds, kHiddenZ); });
}

const Template& HintItemTemplate() {
    static const Template source("HintItem", [](Object& root) {
        root.Add<TargetMovement>().speed = kFlightSpeed;
        kit::Glow(root, 260);
        root.Add<HintItem>().ren = kit::Icon(root, "gift", 140);
    });
    return source;
}

const Template& HintBoardTemplate() {
    static const Template source("HintBoard", [](Object& root) {
        root.Add<PointerMovement>().speed = kFlightSpeed;
        root.Add<HintBoard>();
        kit::Glow(root, 220, kit::kGold.WithAlpha(0.6f));
        kit::Picture(root, "ui/panels/ring", {130, 130});
    });
    return source;
}

}  // namespace hk
