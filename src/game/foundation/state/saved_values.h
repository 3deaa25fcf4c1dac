#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/date_time.h"

/// How counts, flags, dates and lists are kept in `SavePrefs`.
namespace hk::SavedValues {

/// A balance or a tally. Whatever the store holds, it is not negative and leaves room to be added to.
int GetCount(std::string_view key, int initial = 0);

/// Only a stored 1 is true.
bool GetFlag(std::string_view key);
void SetFlag(std::string_view key, bool value);

/// The zero date when the entry is missing or unreadable.
DateTime GetDate(std::string_view key);
void SetDate(std::string_view key, DateTime value);

/// Nothing when the entry is missing or unreadable.
std::optional<std::vector<int>> GetList(std::string_view key);
void SetList(std::string_view key, const std::vector<int>& values);

}  // namespace hk::SavedValues
