#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/color.h"
#include "engine/ui/rect_transform.h"

namespace hk::kit {

/// What the chained calls of a `Widget` do, whatever its type.
namespace detail {

void Place(Object& object, Align point, Vec2 offset);
void Pin(Object& object, Align point, Vec2 offset);
void Fill(Object& object, Padding margin);
void Dock(Object& object, Align edge, float thickness, Padding margin);
void Resize(Object& object, Vec2 size);
void Flex(Object& object, float share);
void Tint(Object& object, Color color);
void Justify(Object& object, Align align);
void Pad(Object& object, Padding padding);

}  // namespace detail

/// What a builder of the kit returns: the new object with its main component. It stands in for the object
/// (as a parent) and for a `Ref` to either, and is only for use while building.
///
/// A widget starts centred in its parent, or in line if that is a row, column or grid. `At`, `Pin`, `Fill`
/// and `Dock` take it out of the line.
template <class T>
class Widget {
public:
    Widget(T& component) : component_(&component) {}

    Object& object() const { return component_->object(); }
    T* operator->() const { return component_; }
    T& operator*() const { return *component_; }
    operator Object&() const { return object(); }
    operator Ref<Object>() const { return Ref<Object>(&object()); }
    operator Ref<T>() const { return Ref<T>(component_); }

    template <class C, class... Args>
    C& Add(Args&&... args) const {
        return object().template Add<C>(std::forward<Args>(args)...);
    }

    /// Puts its centre at an offset from the parent's centre; y is up.
    Widget At(float x, float y) const { return Do(detail::Place, Align::Center, Vec2{x, y}); }
    /// Holds that side or corner of it to the same one of the parent, an offset away.
    Widget At(Align point, float x = 0, float y = 0) const { return Do(detail::Place, point, Vec2{x, y}); }
    /// Puts its centre on a side or corner of the parent: for badges, and for what turns or scales.
    Widget Pin(Align point, float x = 0, float y = 0) const { return Do(detail::Pin, point, Vec2{x, y}); }
    /// Covers the parent but for a margin.
    Widget Fill(Padding margin = {}) const { return Do(detail::Fill, margin); }
    /// Runs along an edge of the parent.
    Widget Dock(Align edge, float thickness, Padding margin = {}) const {
        return Do(detail::Dock, edge, thickness, margin);
    }
    /// A fixed size, also for what would have taken the size of its content or a share of the line.
    Widget Size(float width, float height) const { return Do(detail::Resize, Vec2{width, height}); }
    /// Takes that share of the room left in its row or column.
    Widget Flex(float share = 1) const { return Do(detail::Flex, share); }
    /// The colour of a text, or the tint of a picture.
    Widget Tint(Color color) const { return Do(detail::Tint, color); }
    /// Where a text sits in its box, or the children in a row, column or grid.
    Widget Justify(Align align) const { return Do(detail::Justify, align); }
    /// The room kept free inside a row, column or grid.
    Widget Pad(Padding padding) const { return Do(detail::Pad, padding); }

    Widget Scale(float factor) const {
        object().transform().SetLocalScale(factor);
        return *this;
    }
    Widget Tilt(float degrees) const {
        object().transform().SetLocalRotation(degrees);
        return *this;
    }
    Widget Named(std::string name) const {
        object().SetName(std::move(name));
        return *this;
    }
    Widget Hidden() const {
        object().SetActive(false);
        return *this;
    }

    /// For buttons: a method of `owner` or any callable, heard for as long as `owner` lives.
    template <class Owner, class Handler>
    Widget OnClick(Owner& owner, Handler handler) const {
        component_->onClick.Add(owner, std::move(handler));
        return *this;
    }

private:
    template <class Operation, class... Args>
    Widget Do(Operation operation, Args... args) const {
        operation(object(), args...);
        return *this;
    }

    T* component_;
};

}  // namespace hk::kit
