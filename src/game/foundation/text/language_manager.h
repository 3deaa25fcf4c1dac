#pragma once

#include <string>
#include <string_view>

#include "engine/scene/signal.h"
#include "game/foundation/text/language_assets.h"
#include "game/foundation/text/text.h"

/// The player's language, and the lookup of texts in it.
namespace hk::LanguageManager {

inline Signal<> onChangeLanguage;

/// Loaded on first use.
const hk::LanguageAssets& LanguageAssets();

/// The saved choice, or the language that suits the device.
const std::string& language();
void SetLanguage(std::string_view language);

/// Falls back on the default language, and then on a text that names the missing key.
std::string GetText(std::string_view key, std::string_view language);
std::string GetText(std::string_view key);

/// Forgets the tables and the language, so that both are read again.
void Reload();

}  // namespace hk::LanguageManager
