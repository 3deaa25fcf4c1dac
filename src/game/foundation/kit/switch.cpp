/*
 * Puts the toggle on the row rather than on the knob, so that the caption belongs to it too, and
 * stacks both marks in one box for it to choose between.
 */
#include "game/foundation/kit/switch.h"

#include "game/foundation/audio/audio_manager.h"

namespace hk::kit {

Widget<Toggle> Switch(Object& parent, std::string name, const Words& words) {
    auto row = Row(parent, 20).Named(std::move(name));
    auto knob = Box(row, "Switch", {132, 110});
    auto& toggle = row.Add<Toggle>();
    toggle.offMark = Picture(knob, "ui/controls/toggle_off", {132, 80});
    toggle.onMark = Picture(knob, "ui/controls/toggle_on", {132, 80});
    // The toggle is the owner of its own handler, which therefore lasts as long as it does.
    toggle.onValueChanged.Add(toggle, [](bool) { AudioManager::PlaySoundStatic("click_ui"); });
    Label(row, "Caption", words, 36).Tint(kMuted);
    return toggle;
}

}  // namespace hk::kit
