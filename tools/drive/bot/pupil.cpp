/*
 * Reads the tutorial's guide off the screen and answers it with one gesture. A talk bubble
 * outranks the hand, and the hand's own state decides between a tap and a drag. The cue is read
 * once to see whether there is anything to do and again after a short wait, so that the gesture
 * suits what shows by then.
 */
#include "drive/bot/pupil.h"

#include "engine/render/camera.h"
#include "game/foundation/widgets/cameras.h"
#include "game/tutorial/character_talk.h"
#include "game/tutorial/hand.h"

namespace hk::drive {
namespace {

/// Long enough for a dialog or a menu to ease in.
constexpr float kLookSeconds = 0.4f;

const Hand* ShownHand() {
    const auto hands = Player::FindAll("GuideHand");
    return hands.empty() ? nullptr : hands.front()->Get<Hand>();
}

bool IsTalking() {
    return std::ranges::any_of(Player::FindAll("TalkBubble"), [](const Object* bubble) {
        return bubble->GetInParent<CharacterTalk>()->active();
    });
}

// The hand's points go through the "ui" camera, unlike points of the field, which go through
// "main".
Vec2 ToScreen(Vec2 point) {
    return CameraManager::GetCamera("ui").WorldToScreen(point);
}

}  // namespace

Cue CurrentCue() {
    if (IsTalking()) return Cue::talk;
    const Hand* hand = ShownHand();
    return !hand ? Cue::none : hand->dragging() ? Cue::drag : Cue::tap;
}

bool FollowGuide(Player& player) {
    if (CurrentCue() == Cue::none) return false;
    player.Wait(kLookSeconds);
    switch (CurrentCue()) {
        case Cue::none: break;
        case Cue::talk:
            // The first tap may only complete the text.
            if (player.TryTap("TalkBubble") && IsTalking()) player.TryTap("TalkBubble");
            break;
        case Cue::tap: player.Tap(ToScreen(ShownHand()->from())); break;
        case Cue::drag: player.Drag(ToScreen(ShownHand()->from()), ToScreen(ShownHand()->to())); break;
    }
    return true;
}

}  // namespace hk::drive
