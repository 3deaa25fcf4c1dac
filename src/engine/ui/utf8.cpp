/*
 * Converts between UTF-8 and code points, with `Decode` calling `Next` until the text is used up.
 */
#include "engine/ui/utf8.h"

#include <bit>

namespace hk::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCode = 0x10FFFF;
constexpr unsigned kTailMark = 0x80;
constexpr unsigned kTailMask = 0x3F;
constexpr int kTailBits = 6;

bool IsTail(char byte) {
    // Without the cast, a signed `char` would extend its sign and never match.
    return (static_cast<unsigned char>(byte) & ~kTailMask) == kTailMark;
}

}  // namespace

char32_t Next(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7Fu >> length);
    // The bytes E2 82 AC start from 2, become 0x82 and then 0x20AC.
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed: C3 41 reads as U+FFFD and then `A`.
        if (text.empty() || !IsTail(text.front())) return kReplacement;
        code = code << kTailBits | (static_cast<unsigned char>(text.front()) & kTailMask);
        text.remove_prefix(1);
    }
    return code <= kLastCode ? code : kReplacement;
}

std::u32string Decode(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += Next(text);
    return codes;
}

std::string Encode(std::u32string_view text) {
    constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t code : text) {
        int tails = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // U+20AC has two tails: the lead is E2, then shifts of 6 and 0 give 82 and AC.
        bytes += static_cast<char>(kLeadMarks[tails] | code >> (tails * kTailBits));
        while (tails-- > 0) bytes += static_cast<char>(kTailMark | (code >> (tails * kTailBits) & kTailMask));
    }
    return bytes;
}

}  // namespace hk::utf8
