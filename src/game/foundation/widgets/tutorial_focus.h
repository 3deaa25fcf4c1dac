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

/// Switches off every other button of the scene, without changing its looks.
void ActiveOnly(const Object* button);
/// Switches every button of the scene on.
void ActiveAll();

/// Lifts `ui` to that canvas order, above a tutorial's shade, and holds the views it lies in still.
void SetLayer(Object& ui, int layer);
void RemoveLayer(Object& ui);

}  // namespace UIActivateTutorial
}  // namespace hk
