#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace hk {

/// The part of the window that the game fills, in real pixels, with y up from its bottom left corner.
namespace Screen {

inline constexpr Vec2 kDesignSize{1080, 1920};

Vec2 size();
void SetSize(Vec2 pixels);
/// The part of a window of that many pixels that the game fills, in whole pixels from the window's top left:
/// all of it at any shape from 3:4 to 9:21, and beyond that the largest box of the nearer shape in the
/// middle, with bars around it.
Rect Letterbox(Vec2 window);
/// From a window's pixels, counted down from its top left, to the screen's, counted up from the bottom left
/// of the box that the game fills.
Affine FromWindow(const Rect& box);
inline float aspect() {
    return size().x / size().y;
}
inline Rect rect() {
    return {{0, 0}, size()};
}
/// What no notch or system bar covers: on a desktop, all of it.
inline Rect safeArea() {
    return rect();
}

}  // namespace Screen

/// An orthographic view that fills the screen, centred on its object.
class Camera final : public Component {
public:
    /// Half the height of the view, in world units.
    float size = Screen::kDesignSize.y / 200;
    /// Cameras are drawn from low depth to high.
    int depth = 0;
    LayerMask layers = kAllLayers;

    /// The enabled cameras, from low depth to high.
    static std::vector<Camera*> All();
    /// The lowest enabled camera that sees the object's layer, or none.
    static Camera* Seeing(const Object& object);

    /// The part of the world in view.
    Rect view() const { return Rect::Around(position(), Vec2{Screen::aspect(), 1} * (2 * size)); }
    Affine worldToScreen() const;
    Vec2 WorldToScreen(Vec2 world) const { return worldToScreen() * world; }
    Vec2 ScreenToWorld(Vec2 screen) const { return view().At(screen / Screen::size()); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hk
