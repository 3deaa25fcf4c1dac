#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Scrambles saved numbers, which keeps casual editors out of the save file. It is no encryption.
namespace hk::EncodingData {

/// Base64 of the key; a character outside ASCII becomes "?".
std::string Encode(std::string_view key);
/// Always eight characters.
std::string Encode(float value);
/// Nothing for a text that `Encode` cannot have made.
std::optional<float> Decode(std::string_view text);

}  // namespace hk::EncodingData

/// The one way in which the game reads and writes saved values. Numbers are stored scrambled, as floats, so
/// an int is exact up to 2^24; strings are stored as they are. An entry that does not decode reads as its
/// default.
namespace hk::SavePrefs {

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

int GetInt(std::string_view key, int valueDefault = 0);
float GetFloat(std::string_view key, float valueDefault = 0.0f);
std::string GetString(std::string_view key, std::string_view valueDefault = {});

/// The store's entry for a number of that key, and for a text. Two keys may share an entry: a number's
/// scrambled key can be another key's text, and keys that differ only outside ASCII are scrambled alike.
std::string EntryOfNumber(std::string_view key);
std::string EntryOfString(std::string_view key);

/// Deletes a number.
void DeleteKey(std::string_view key);
/// Deletes a string.
void DeleteKeyString(std::string_view key);
void DeleteAll();

}  // namespace hk::SavePrefs
