// A language table is a spreadsheet that translators edit: whatever it holds costs only its own cells, and
// each text can still be formatted and shown.

#include <array>
#include <cstdlib>

#include "engine/ui/rich_text.h"
#include "fuzz/fuzz_target.h"
#include "game/foundation/text/format.h"
#include "game/foundation/text/language_assets.h"

HEARTKEEP_FUZZ_TARGET(language_table) {
    using namespace hk;
    LanguageAssets assets;
    assets.AddTable("fuzzed.tsv", input);
    // A second table over the first one, as the game reads them one after another.
    assets.AddTable("again.tsv", input.substr(input.size() / 2));

    const std::array<std::string, 3> values = {"7", "{0}", "<color=red>"};
    for (const auto& [language, texts] : assets.DictionaryLanguage()) {
        for (const auto& [key, text] : texts) {
            if (assets.GetText(key, language) != text) std::abort();
            ParseRichText(FormatList(text, values), 40);
        }
    }
}
