#pragma once

#include "game/menu/menu.h"

namespace hk {

/// The page with the stage map, and the Play button that starts the newest stage at once.
class TabHome final : public Component, public IMenuItem {
public:
    void Play();
    /// Whether the player keeps losing with a tower upgrade within reach, and still wants to be told.
    static bool NoticeUpgrade();
};

void BuildTabHome(Object& page);

}  // namespace hk
