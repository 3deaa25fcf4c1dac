#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The list of banned players. Each request shows the busy overlay. When the list cannot be read nobody
/// counts as banned, which is safe because the cloud itself turns their results down.
namespace hk::AccountAPI {

inline constexpr std::string_view path = "PlayerBanned/";

/// The cloud accepts it from administrators only.
void Ban(std::string_view id);
void IsBanned(std::string_view id, std::function<void(bool banned)> callback);
void GetListBanned(std::function<void(const std::vector<std::string>& ids)> callback);

}  // namespace hk::AccountAPI
