#include "drive/bot/screens.h"

#include "game/tutorial/clear_screen.h"

namespace hk::drive {

bool DismissScreen(Player& player) {
    // Those that agree to something come last, for screens with no other way out.
    constexpr std::array kWaysOut{"Close", "Cancel", "Collect", "Ok", "Continue", "Skip"};
    if (IsScreenClear()) return false;
    if (std::ranges::any_of(kWaysOut, [&player](const char* name) { return player.TryTap(name); }))
        return true;
    // A popup without a button goes at a touch.
    Object* popup = Popup_UIs::TopPopup();
    return popup && player.TryTap(*popup);
}

}  // namespace hk::drive
