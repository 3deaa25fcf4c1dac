#pragma once

namespace hk {

struct MenuScene;

/// Adds the guides, and tells them which buttons to point at; so it comes after every page and board.
void AddMenuGuides(const MenuScene& scene);

}  // namespace hk
