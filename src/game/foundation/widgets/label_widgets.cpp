/*
 * Sets a label's colour by index, and its text from a slider's value and the maximum read at
 * waking.
 */
#include "game/foundation/widgets/label_widgets.h"

#include <fmt/core.h>

#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace hk {

void LabelColorSwitch::SetIndex(int index) {
    Require<Label>().color = colors.at(index);
}

void SliderValueCatcher::Awake() {
    const Ref<Slider> slider = object().GetInParent<Slider>();
    max_ = slider->maxValue;
    slider->onValueChanged.Add(*this, &SliderValueCatcher::Show);
}

void SliderValueCatcher::Show(float value) {
    // The cast drops the fraction: 3 out of 8 shows "37%".
    Require<Label>().SetText(fmt::format("{0}%", static_cast<int>(value / max_ * 100)));
}

}  // namespace hk
