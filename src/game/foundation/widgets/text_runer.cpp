/*
 * Reveals a label's text glyph by glyph in a routine; reaching the end and skipping ahead share
 * one ending.
 */
#include "game/foundation/widgets/text_runer.h"

#include "engine/ui/label.h"
#include "game/foundation/audio/audio_manager.h"

namespace hk {

void TextRuner::SetText(std::string text, Action callBack) {
    // Drops a reveal still in progress without running its callback, which the next line replaces.
    StopAllRoutines();
    callBack_ = std::move(callBack);
    Require<Label>().SetText(std::move(text));
    StartRoutine(IEAction());
}

void TextRuner::Ignore() {
    StopAllRoutines();
    Finish();
}

Routine TextRuner::IEAction() {
    auto& label = Require<Label>();
    activate_ = true;
    // A text without glyphs skips the loop and finishes at once.
    for (int shown = 1, count = label.GlyphCount(); shown <= count; ++shown) {
        label.visibleGlyphs = shown;
        AudioManager::PlaySoundStatic("key_board");
        co_await RealSeconds(timeJump);
    }
    Finish();
}

void TextRuner::Finish() {
    activate_ = false;
    Require<Label>().visibleGlyphs = Label::kAllGlyphs;
    Call(callBack_);
}

}  // namespace hk
