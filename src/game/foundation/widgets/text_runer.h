#pragma once

#include <string>

#include "engine/scene/object.h"

namespace hk {

/// Types a text into the `Label` of its object, a character at a time and in real time. The text is laid out
/// whole from the start, so words do not jump between lines as they appear.
class TextRuner final : public Component {
public:
    /// Seconds from one character to the next; at least a frame.
    float timeJump = 0.01f;

    /// Whether it is still typing.
    bool activate() const { return activate_; }

    /// Starts over with this text; `callBack` runs when it is complete.
    void SetText(std::string text, Action callBack = {});
    /// Shows the whole text at once and runs the callback.
    void Ignore();

private:
    Routine IEAction();
    void Finish();

    bool activate_ = false;
    Action callBack_;
};

}  // namespace hk
