#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace hk {

/// Switches the `Label` of its object between several colours.
class LabelColorSwitch final : public Component {
public:
    explicit LabelColorSwitch(std::vector<Color> choices = {}) : colors(std::move(choices)) {}

    std::vector<Color> colors;

    void SetIndex(int index);
};

/// Writes each new value of the nearest `Slider` above it, as a percentage, into the `Label` of its object.
class SliderValueCatcher final : public Component {
private:
    void Awake() override;
    void Show(float value);

    float max_ = 1;
};

}  // namespace hk
