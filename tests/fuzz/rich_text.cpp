// Rich text comes from the language tables and from the promotion list, and typed names are shown as
// plain text: none of it may break the label that shows it.

#include "engine/ui/rich_text.h"

#include <cstdlib>

#include "engine/ui/utf8.h"
#include "fuzz/fuzz_target.h"

namespace {

constexpr float kBaseSize = 40;
constexpr float kMaxSize = 1000;

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

HEARTKEEP_FUZZ_TARGET(rich_text) {
    using namespace hk;
    for (const TextSpan& span : ParseRichText(input, kBaseSize)) {
        Check(span.size > 0 && span.size <= kMaxSize);
        Check(span.text.empty() != span.sprite.empty());
    }
    const std::string shown = StripTags(input);
    Check(utf8::Decode(utf8::Encode(utf8::Decode(shown))) == utf8::Decode(shown));

    const std::u32string typed = ParsePlainText(input, kBaseSize).front().text;
    Check(utf8::Decode(utf8::Encode(typed)) == typed);
}
