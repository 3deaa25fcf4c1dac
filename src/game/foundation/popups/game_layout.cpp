#include "game/foundation/popups/game_layout.h"

#include "game/foundation/kit/kit.h"

namespace hk {

void BuildGameLayout(Object& root) {
    auto process = kit::Box(root, "Process").Hidden();
    root.Add<GameLayout>().process = process;
    kit::Dim(process, 0.6f);
    // It blocks at once but shows late, so that a quick answer causes no flicker.
    process.Add<kit::Entrance>(kit::Entrance::Style::fade, 0.15f);
    kit::Glow(process, 360, Color::Hex(0xff5f9c, 0.6f));
    kit::Picture(process, "ui/controls/spinner", {260, 260}).Add<kit::Spin>(280);
    kit::Icon(process, "heart_crystal", 110).Add<kit::Pulse>(0.12f, 0.8f);
}

}  // namespace hk
