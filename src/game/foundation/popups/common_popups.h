#pragma once

#include <string>

#include "engine/ui/label.h"
#include "game/foundation/boards/popups.h"

// The popups behind `GameNotice`. Each is registered under the name of its class.

namespace hk {

/// Shows one text until its button is tapped.
class PopupNotice final : public Component, public IPopup {
public:
    Ref<Label> describeText;

    void Show(const std::string& text);
};

/// Asks a question. It closes before it runs the answer's action, which may open it again.
class PopupConfirm final : public Component, public IPopup {
public:
    Ref<Label> describeText;

    void Show(const std::string& text, Action callback, Action cancel);
    void OnOk() { Answer(callback_); }
    void OnCancel() { Answer(cancel_); }

private:
    void Answer(Action action);

    Action callback_;
    Action cancel_;
};

/// A bubble above a point, on the side towards the middle of the screen. A tap anywhere closes it.
class Description final : public Component, public IPopup {
public:
    Ref<Object> body;
    Ref<Label> describeText;
    Ref<Object> arrowLeft;
    Ref<Object> arrowRight;

    void Setup(const std::string& text, Vec2 position);
};

/// A text on a plate that its caller places. A tap anywhere closes it.
class PopupDescription final : public Component, public IPopup {
public:
    Ref<Object> board;
    Ref<Label> describeText;

    void Show(Vec2 position, const std::string& text);
};

void BuildPopupNotice(Object& root);
void BuildPopupConfirm(Object& root);
void BuildDescription(Object& root);
void BuildPopupDescription(Object& root);

}  // namespace hk
