/*
 * Keeps the text as code points, with a caret index between 0 and its length, and edits both from
 * the frame's input events. `BeginEdit` and `EndEdit` bracket a session, and outside one `Update`
 * does nothing. Typing and keys change the stored text and caret, and `Show` then passes the text
 * to the label, whose layout places the caret.
 */
#include "engine/ui/text_input.h"

#include <cmath>

#include "engine/ui/utf8.h"

namespace hk {
namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;

bool IsPrintable(char32_t code) {
    // Leaves out the control characters below the space and those from U+007F to U+009F.
    return code >= U' ' && (code < U'\x7f' || code >= U'\xa0');
}

}  // namespace

std::string TextInput::text() const {
    return utf8::Encode(text_);
}

void TextInput::SetText(const std::string& text) {
    text_ = utf8::Decode(text);
    caret_ = text_.size();
    Show();
}

void TextInput::BeginEdit() {
    // A second tap must not overwrite the text that Escape restores.
    if (std::exchange(editing_, true)) return;
    textBeforeEdit_ = text_;
    caret_ = text_.size();
    lastEditAt_ = Time::realNow();
    if (!caretImage_) {
        caretImage_ = label->object().AddChild("Caret").Add<Image>();
        caretImage_->raycastTarget = false;
    }
    Show();
}

void TextInput::EndEdit() {
    if (!std::exchange(editing_, false)) return;
    Show();
    onEndEdit(text());
}

void TextInput::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) BeginEdit();
}

void TextInput::OnDisable() {
    Control::OnDisable();
    EndEdit();
}

void TextInput::Update() {
    if (!editing_) return;
    const std::u32string before = text_;
    for (const InputEvent& event : Input::Events()) {
        // Enter or Escape may have ended the edit, and what follows in the same frame is then
        // ignored.
        if (!editing_) break;
        if (const auto* typed = std::get_if<TextEntry>(&event)) Type(typed->text);
        if (const auto* pressedKey = std::get_if<KeyInput>(&event)) Press(pressedKey->key);
    }
    Show();
    // Raised at most once a frame, and after `onEndEdit` when Enter ends the edit in the same
    // frame as a change.
    if (text_ != before) onValueChanged(text());
    if (Input::PointerDown() && !pressed()) EndEdit();
}

void TextInput::Type(std::string_view typed) {
    lastEditAt_ = Time::realNow();
    for (const char32_t code : utf8::Decode(typed))
        if (IsPrintable(code) && text_.size() < characterLimit) text_.insert(caret_++, 1, code);
}

void TextInput::Press(Key key) {
    lastEditAt_ = Time::realNow();
    switch (key) {
        case Key::Backspace:
            if (caret_ > 0) text_.erase(--caret_, 1);
            break;
        // At the end of the text this erases nothing, as the position may equal the length.
        case Key::Delete: text_.erase(caret_, 1); break;
        case Key::Left: caret_ -= caret_ > 0 ? 1 : 0; break;
        case Key::Right: caret_ = std::min(caret_ + 1, text_.size()); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = text_.size(); break;
        case Key::Escape: SetText(utf8::Encode(textBeforeEdit_)); [[fallthrough]];
        case Key::Enter: EndEdit(); break;
        default: break;
    }
}

void TextInput::Show() {
    if (placeholder) placeholder->SetActive(text_.empty() && !editing_);
    if (!label) return;
    label->richText = false;
    label->SetText(text());
    if (caretImage_) ShowCaret();
}

void TextInput::ShowCaret() {
    // Counted from the last edit, so the caret stays lit while the player types and first goes
    // dark half a second after.
    const bool lit = std::fmod(Time::realNow() - lastEditAt_, kBlinkSeconds) < kBlinkSeconds / 2;
    caretImage_->SetEnabled(editing_ && lit);
    if (!editing_) return;

    const TextLayout& layout = label->layout();
    const Rect box = label->rectTransform().rect();
    Vec2 middle{box.At(Fraction(label->align)).x, box.center().y};
    if (!layout.glyphs.empty()) {
        // There is one glyph for each character, so the caret follows glyph `caret_ - 1`, or
        // stands before the first.
        const PlacedGlyph& glyph = layout.glyphs[caret_ > 0 ? caret_ - 1 : 0];
        middle =
            box.min + glyph.pen + Vec2(caret_ > 0 ? glyph.advance : 0, glyph.size * Font::kCapHeight / 2);
    }
    caretImage_->color = label->color;
    caretImage_->rectTransform().Cover(Rect::Around(middle, {kCaretWidth, label->fontSize * layout.scale}));
}

}  // namespace hk
