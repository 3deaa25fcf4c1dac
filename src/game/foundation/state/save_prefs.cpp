/*
 * Puts numbers and strings into the platform's preferences by two routes. A number becomes a float
 * whose four bytes are shifted and written as Base64, under an entry named by the Base64 of its
 * key; a string goes in unchanged under the plain key. Reading a number undoes those steps and
 * turns to the plain key when they yield nothing, so the encoding and decoding halves must change
 * together.
 */
#include "game/foundation/state/save_prefs.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/services.h"

namespace hk {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
/// Part of the save format: changing it makes every saved number unreadable.
constexpr unsigned kScrambleOffset = 77;

std::string ToBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<unsigned char>(byte);
        // Bits already written stay above the low ones until they shift out, and the mask hides
        // them. The byte 0x41 gives 010000, then its last two bits padded to 010000: "QQ==".
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kBase64Digits[bits >> (bitCount - 6) & 63];
    }
    if (bitCount > 0) text += kBase64Digits[bits << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    while (text.ends_with('=')) text.remove_suffix(1);
    std::string bytes;
    std::size_t bits = 0;
    int bitCount = 0;
    for (const char digit : text) {
        const std::size_t value = kBase64Digits.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | value;
        // Up to seven bits can be left at the end; they are padding and are dropped.
        for (bitCount += 6; bitCount >= 8; bitCount -= 8) bytes += static_cast<char>(bits >> (bitCount - 8));
    }
    return bytes;
}

platform::Preferences& Store() {
    return platform::Services::Get().preferences();
}

std::optional<float> ReadScrambled(std::string_view key) {
    const std::optional<float> value = EncodingData::Decode(Store().GetString(EncodingData::Encode(key), {}));
    // A NaN counts as unreadable, because it would pass through the clamp and make the cast to int
    // undefined.
    return value && !std::isnan(*value) ? value : std::nullopt;
}

int TruncateSaturating(float value) {
    using Limits = std::numeric_limits<int>;
    // Clamps as a double, since the largest int has no exact float: 3e9 gives 2147483647, and 2.9
    // gives 2.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace

std::string EncodingData::Encode(std::string_view key) {
    std::string ascii;
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        // The lead byte of a UTF-8 character yields the "?" and its continuation bytes yield
        // nothing, so a two-byte character becomes one "?".
        if (!continuesCharacter) ascii += byte < 0x80 ? c : '?';
    }
    return ToBase64(ascii);
}

std::string EncodingData::Encode(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    std::string bytes;
    // Lowest byte first, whatever the machine's byte order. The sums wrap modulo 256: 1.0f is
    // 0x3F800000, its bytes 00 00 80 3F become B3 B4 35 F5, and the text is "s7Q19Q==".
    for (unsigned i = 0; i < sizeof bits; ++i)
        bytes += static_cast<char>((bits >> 8 * i) + i - kScrambleOffset);
    return ToBase64(bytes);
}

std::optional<float> EncodingData::Decode(std::string_view text) {
    const std::optional<std::string> bytes = FromBase64(text);
    std::uint32_t bits = 0;
    // Bytes beyond the fourth are ignored, but fewer than four cannot make a float.
    if (!bytes || bytes->size() < sizeof bits) return std::nullopt;
    for (unsigned i = 0; i < sizeof bits; ++i) {
        bits |= ((static_cast<unsigned char>((*bytes)[i]) - i + kScrambleOffset) & 0xFF) << 8 * i;
    }
    return std::bit_cast<float>(bits);
}

std::string SavePrefs::EntryOfNumber(std::string_view key) {
    return EncodingData::Encode(key);
}

std::string SavePrefs::EntryOfString(std::string_view key) {
    return std::string(key);
}

void SavePrefs::SetInt(std::string_view key, int value) {
    // Ints share the float format, so 16777217 comes back as 16777216.
    SetFloat(key, static_cast<float>(value));
}

void SavePrefs::SetFloat(std::string_view key, float value) {
    Store().Set(EntryOfNumber(key), EncodingData::Encode(value));
}

void SavePrefs::SetString(std::string_view key, std::string_view value) {
    Store().Set(EntryOfString(key), std::string(value));
}

// A number that the store holds unscrambled, under the plain key, comes before the caller's default.

int SavePrefs::GetInt(std::string_view key, int valueDefault) {
    const std::optional<float> value = ReadScrambled(key);
    return value ? TruncateSaturating(*value) : Store().GetInt(key, valueDefault);
}

float SavePrefs::GetFloat(std::string_view key, float valueDefault) {
    const std::optional<float> value = ReadScrambled(key);
    return value ? *value : Store().GetFloat(key, valueDefault);
}

std::string SavePrefs::GetString(std::string_view key, std::string_view valueDefault) {
    return Store().GetString(key, valueDefault);
}

void SavePrefs::DeleteKey(std::string_view key) {
    // Must name the same entry as EntryOfNumber, under which the number was written.
    Store().DeleteKey(EncodingData::Encode(key));
}

void SavePrefs::DeleteKeyString(std::string_view key) {
    Store().DeleteKey(key);
}

void SavePrefs::DeleteAll() {
    Store().DeleteAll();
}

}  // namespace hk
