#pragma once

#include "engine/scene/object.h"

namespace hk {

/// Marks a component that moves pages under the finger, which a tutorial holds still like a scroll view.
class IPagedView {
public:
    virtual ~IPagedView() = default;
};

/// Narrows the interface to the one button that a tutorial wants pressed.
namespace UIActivateTutorial {

/// From this canvas order on lie the notices and rewards, which cover a tutorial and so must stay closable.
inline constexpr int kFirstFreeOrder = 1000;

/// Switches off every other button below those, without changing its looks.
void ActiveOnly(const Object* button);
/// Switches every button of the scene on.
void ActiveAll();

/// Lifts `ui` to that canvas order, above a tutorial's shade, and holds the views it lies in still.
void SetLayer(Object& ui, int layer);
void RemoveLayer(Object& ui);

}  // namespace UIActivateTutorial
}  // namespace hk
