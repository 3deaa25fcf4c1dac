/*
 * Adds types and limits to SavePrefs: counts and flags travel as scrambled numbers, dates and
 * lists as JSON strings. Unreadable JSON ends in a fallback and not in an exception.
 */
#include "game/foundation/state/saved_values.h"

#include <algorithm>

#include "game/foundation/state/json_parse.h"
#include "game/foundation/state/save_prefs.h"

namespace hk::SavedValues {

int GetCount(std::string_view key, int initial) {
    constexpr int kMost = 1'000'000'000;
    // Bounds the initial value too, and leaves the stored one as it is. From the upper limit an
    // int can still grow by 1147483647.
    return std::clamp(SavePrefs::GetInt(key, initial), 0, kMost);
}

bool GetFlag(std::string_view key) {
    return SavePrefs::GetInt(key) == 1;
}

void SetFlag(std::string_view key, bool value) {
    SavePrefs::SetInt(key, value ? 1 : 0);
}

DateTime GetDate(std::string_view key) {
    return JsonParse::FromJson<DateTime>(SavePrefs::GetString(key)).value_or(DateTime{});
}

void SetDate(std::string_view key, DateTime value) {
    SavePrefs::SetString(key, value.IsZero() ? "" : JsonParse::ToJson(value));
}

std::optional<std::vector<int>> GetList(std::string_view key) {
    // A stored "[]" gives an empty list, which is not the same as nothing.
    return JsonParse::FromJson<std::vector<int>>(SavePrefs::GetString(key));
}

void SetList(std::string_view key, const std::vector<int>& values) {
    SavePrefs::SetString(key, JsonParse::ToJson(values));
}

}  // namespace hk::SavedValues
