#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace hk {

/// One line of text for the player to edit. A tap starts the editing; Enter, a press elsewhere or being
/// hidden ends it, and Escape ends it with the text it began with.
class TextInput final : public Control, public IPointerClickHandler {
public:
    TextInput() { pressedScale = 1; }

    /// Shows the text, never as markup.
    Ref<Label> label;
    /// Shown while there is no text; optional.
    Ref<Object> placeholder;
    /// The most characters that can be typed.
    std::size_t characterLimit = 32;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    std::string text() const;
    /// Raises neither signal.
    void SetText(const std::string& text);

    bool editing() const { return editing_; }
    void BeginEdit();
    void EndEdit();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void Update() override;

    void Type(std::string_view typed);
    void Press(Key key);
    void Show();
    void ShowCaret();

    std::u32string text_;
    std::u32string textBeforeEdit_;
    std::size_t caret_ = 0;
    bool editing_ = false;
    double lastEditAt_ = 0;
    Ref<Image> caretImage_;
};

}  // namespace hk
