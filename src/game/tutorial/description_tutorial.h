#pragma once

#include <string>

#include "engine/scene/object.h"

namespace hk {

class Label;

/// A note that stands beside a control and points at it. Positions are in the interface camera's world.
class DescriptionTutorial final : public Component {
public:
    Ref<Object> board;
    Ref<Label> describeText;
    Ref<Object> arrowLeft;
    Ref<Object> arrowRight;
    Ref<Object> arrowCenter;

    /// Takes the `anchor` from the third of the screen that the position is in.
    void Show(std::string text, Vec2 position);
    /// The board stands to the left of the position for an `anchor` of -1, above it for 0 and to its right
    /// for 1.
    void Show(std::string text, Vec2 position, int anchor);
    void Off() { object().SetActive(false); }
};

/// Adds a hidden note to a full-screen layer. It takes no taps.
DescriptionTutorial& AddDescriptionTutorial(Object& layer);

}  // namespace hk
