#pragma once

#include <string>
#include <string_view>

/// The outside addresses that the game opens. Each is empty while the settings lack it.
namespace hk::Link {

/// This game's page in the store.
std::string linkGame();
/// The maker's page in the store.
std::string linkStore();
/// The players' group in the social network.
std::string groupSocial();
/// A feedback mail that says which device, version and player it comes from.
std::string GetLinkMail(std::string_view topic);

/// Opens an address. When it is empty or cannot be opened, shows the coming-soon notice and returns false.
bool Open(std::string_view url);

}  // namespace hk::Link
