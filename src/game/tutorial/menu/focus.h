#pragma once

#include "engine/scene/object.h"

namespace hk {

class Hand;

/// The sheet between the menu and a lifted button. It keeps fingers off the lists and maps, which are no
/// buttons, and fades so that it does not blink between two hints.
class FocusShade final : public Component {
public:
    enum class State { off, clear, dark };
    void Set(State state);

private:
    void Update() override;

    State state_ = State::off;
};

/// What the menu's guides are made of: steps that leave the player one button.
class GameMenu_Tutorials : public Component {
public:
    /// The canvas orders of the shade, the lifted button, and the hand and the talk.
    static constexpr int kShadeOrder = 4;
    static constexpr int kButtonOrder = 5;
    static constexpr int kHandOrder = 10;

    Ref<Hand> hand;
    Ref<FocusShade> shade;

    /// Lifts the button, points at it and lets nothing else react, until `condition` holds. If it holds
    /// already, nothing is seen.
    template <class Condition>
    Routine HintButton(Ref<Object> button, Condition condition) {
        static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference: [&]");
        HintButton(*button);
        co_await Until(condition);
        EndHint(*button);
    }
    /// The same for as long as the scene lasts.
    void HintButton(Object& button) const;

protected:
    /// Hints a tab's button until its page is shown.
    Routine IEOpenTab(Ref<Object> button, Ref<Object> page);
    /// Lets nothing react until the next hint.
    void Hold() const;

private:
    void EndHint(Object& button) const;
};

FocusShade& AddFocusShade(Object& layer);

}  // namespace hk
