/*
 * Caches the tables and the chosen language in two optionals, each filled when first asked for.
 * Without a saved choice the language comes from the tables, so asking for it loads them.
 */
#include "game/foundation/text/language_manager.h"

#include <optional>

#include "game/foundation/state/save_prefs.h"

namespace hk {
namespace {

constexpr std::string_view kLanguageKey = "Language";

std::optional<LanguageAssets> languageAssets;
std::optional<std::string> languageSave;

}  // namespace

const LanguageAssets& LanguageManager::LanguageAssets() {
    if (!languageAssets) languageAssets = hk::LanguageAssets::LoadData();
    return *languageAssets;
}

const std::string& LanguageManager::language() {
    if (!languageSave) languageSave = SavePrefs::GetString(kLanguageKey, LanguageAssets().LanguageDefault());
    return *languageSave;
}

void LanguageManager::SetLanguage(std::string_view language) {
    // Set before the signal goes out, so that listeners already read the new language.
    languageSave = std::string(language);
    SavePrefs::SetString(kLanguageKey, *languageSave);
    onChangeLanguage();
}

std::string LanguageManager::GetText(std::string_view key, std::string_view language) {
    return LanguageAssets().GetText(key, language);
}

std::string LanguageManager::GetText(std::string_view key) {
    return GetText(key, language());
}

// Ends the life of what LanguageAssets() and language() returned by reference. It sends no signal,
// so labels keep their text.
void LanguageManager::Reload() {
    languageAssets.reset();
    languageSave.reset();
}

std::string Text(std::string_view key) {
    return LanguageManager::GetText(key);
}

}  // namespace hk
