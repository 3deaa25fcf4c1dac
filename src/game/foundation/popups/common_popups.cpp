/*
 * Builds four popups and fills them with text when they are shown. The builders put the component
 * on the root and store in it the labels and parts that its show method later writes to. The
 * notice and the confirmation close by their buttons; the two descriptions lie over a dimmed cover
 * that deactivates the root when tapped.
 */
#include "game/foundation/popups/common_popups.h"

#include "game/foundation/kit/kit.h"

namespace hk {
namespace {

/// From the point that a bubble describes to its middle, in world units.
constexpr Vec2 kBubbleOffset{2, 3};

/// A dialog with a message on parchment, and room for a row of buttons under it.
kit::Widget<LinearLayout> MessageDialog(Object& root, const char* titleKey, kit::Tone ribbon,
                                        Ref<Label>& message) {
    auto dialog = kit::Dialog(root, {900, 660}, {.title = kit::Key(titleKey), .ribbon = ribbon});
    message = kit::Paragraph(kit::Card(dialog, {788, 340}), "Message", {}, 48);
    return dialog;
}

void CloseOnAnyTap(Object& root) {
    auto cover = kit::Tappable(kit::Dim(root, 0.25f).Named("Dismiss"));
    cover.OnClick(root, [&root] { root.SetActive(false); })->pressedScale = 1;
}

}  // namespace

void PopupNotice::Show(const std::string& text) {
    object().SetActive(true);
    describeText->SetText(text);
}

// Replaces both actions of an earlier question, including one that was never answered.
void PopupConfirm::Show(const std::string& text, Action callback, Action cancel) {
    object().SetActive(true);
    describeText->SetText(text);
    callback_ = std::move(callback);
    cancel_ = std::move(cancel);
}

// `action` is a copy, so it outlives the clearing of the members. Clearing and closing come first
// because the action may call `Show` again: done afterwards, they would wipe the new question's
// actions and hide it.
void PopupConfirm::Answer(Action action) {
    callback_ = cancel_ = nullptr;
    object().SetActive(false);
    Call(std::move(action));
}

// A point at (3, 1) puts the body at (1, 4) with the right arrow, and one at (-3, 1) puts it at
// (-1, 4) with the left. An x of exactly 0 counts as left.
void Description::Setup(const std::string& text, Vec2 position) {
    const bool onTheRight = position.x > 0;
    arrowRight->SetActive(onTheRight);
    arrowLeft->SetActive(!onTheRight);
    body->transform().SetPosition(position +
                                  Vec2{onTheRight ? -kBubbleOffset.x : kBubbleOffset.x, kBubbleOffset.y});
    describeText->SetText(text);
}

// Unlike the notice and the confirmation, this doesn't activate the popup.
void PopupDescription::Show(Vec2 position, const std::string& text) {
    board->transform().SetPosition(position);
    describeText->SetText(text);
}

void BuildPopupNotice(Object& root) {
    auto& popup = root.Add<PopupNotice>();
    auto dialog = MessageDialog(root, "title_notice", kit::Blue, popup.describeText);
    kit::Button(dialog, "Ok", kit::Key("ok")).OnClick(popup, [&root] { root.SetActive(false); });
}

void BuildPopupConfirm(Object& root) {
    auto& popup = root.Add<PopupConfirm>();
    auto buttons = kit::Row(MessageDialog(root, "title_confirm", kit::Danger, popup.describeText), 48);
    kit::Button(buttons, "Cancel", kit::Key("cancel"), kit::Quiet).OnClick(popup, &PopupConfirm::OnCancel);
    kit::Button(buttons, "Ok", kit::Key("ok")).OnClick(popup, &PopupConfirm::OnOk);
}

void BuildDescription(Object& root) {
    auto& popup = root.Add<Description>();
    CloseOnAnyTap(root);
    auto bubble = kit::Surface(root, "tooltip", {560, 340}).Named("Bubble");
    // Lets a tap on the bubble through to the cover, so that it closes the popup like a tap beside
    // it.
    bubble->raycastTarget = false;
    bubble.Add<kit::Entrance>();
    popup.body = bubble;
    popup.describeText = kit::Paragraph(bubble, "DescriptionText", {}, 42);
    // Turns the world offset into canvas units, so that the tail sits above the described point: a
    // body moved 2 units left has the point 2 units to its right, where `arrowRight` is.
    const float arrowX = kBubbleOffset.x / Canvas::kScale;
    popup.arrowLeft = kit::BubbleTail(bubble, -arrowX).Named("ArrowLeft");
    popup.arrowRight = kit::BubbleTail(bubble, arrowX).Named("ArrowRight");
}

void BuildPopupDescription(Object& root) {
    auto& popup = root.Add<PopupDescription>();
    CloseOnAnyTap(root);
    auto card = kit::Surface(root, "tooltip", {560, 260});
    card->raycastTarget = false;
    card.Add<kit::Entrance>();
    popup.board = card;
    popup.describeText = kit::Paragraph(card, "DescriptionText");
}

}  // namespace hk
