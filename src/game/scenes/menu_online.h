#pragma once

namespace hk {

struct MenuScene;

/// The profile and the tournaments, and the carousel on "BoardAds", which must be there by now.
void AddOnlineScreens(const MenuScene& scene);

}  // namespace hk
