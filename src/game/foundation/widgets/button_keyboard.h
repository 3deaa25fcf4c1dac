#pragma once

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace hk {

/// Lets a key press the `Button` of its object, provided that a tap could. One key press presses one button.
class ButtonKeyBoard final : public Component {
public:
    explicit ButtonKeyBoard(Key key = Key::Escape) : keyCode(key) {}

    Key keyCode;

private:
    void Update() override;

    bool IsUncovered() const;
};

}  // namespace hk
