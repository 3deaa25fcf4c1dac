#pragma once

#include <string_view>
#include <vector>

#include "game/foundation/state/event_dispatcher.h"
#include "game/scenes/common.h"

namespace hk {

class Menu;

/// The menu while it is being put together: what its boards and guides are added to.
struct MenuScene : Common {
    /// Its `tabs` are the pages, which fill the room between the header and the tab bar, and its `menuUIs`
    /// their buttons.
    Menu& menu;

    /// The button of the header or the home page that opens a board. Throws for a board that has none.
    Object& ButtonOf(std::string_view boardName) const;
    /// Puts a red dot on the button of a board with an `INotice`, which is asked again at each of `events`.
    void AddNotice(Object& board, std::vector<EventID> events) const;
};

void BuildMenuScene(Object& scene);

}  // namespace hk
