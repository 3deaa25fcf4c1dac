/*
 * Fills the label once at the start and again at each change of language, reading key and formats
 * anew every time.
 */
#include "game/foundation/text/language_text.h"

#include "engine/ui/label.h"
#include "game/foundation/text/language_manager.h"

namespace hk {

void LanguageText::Start() {
    LanguageManager::onChangeLanguage.Add(*this, &LanguageText::SetText);
    SetText();
}

void LanguageText::SetText() {
    auto* label = Get<Label>();
    if (label && !key.empty()) label->SetText(FormatList(Text(key), formats));
}

}  // namespace hk
