#pragma once

#include <utility>

#include "engine/ui/control.h"

namespace hk {

/// Raises `onClick` when a finger is pressed and lifted on it or on one of its descendants.
class Button : public Control, public IPointerClickHandler {
public:
    Signal<> onClick;

    /// Adds a method of `owner`, or a function that is called for as long as `owner` exists.
    template <class Owner, class Listener>
    Button& OnClick(Owner& owner, Listener listener) {
        onClick.Add(owner, std::move(listener));
        return *this;
    }

    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) onClick();
    }
};

}  // namespace hk
