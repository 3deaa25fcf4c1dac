#pragma once

#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/input/raycast.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace hk {

/// The root of a piece of interface. Every renderer under it is drawn in hierarchy order, layouts are kept
/// up to date, and fingers hit raycast targets and every rectangle that has a pointer handler.
///
/// With a `camera` it fills the screen and keeps that camera fitted to itself. Without one it stands in the
/// world, where only its handlers can be hit. Inside another canvas it lifts its subtree to its own `order`
/// (the outer canvas's content is at 0) and out of any clip, for as long as it is enabled.
class Canvas final : public Renderer, public Raycaster {
public:
    /// World units to an interface unit.
    static constexpr float kScale = 1 / kArtUnitsPerWorldUnit;

    /// The smallest canvas of the screen's shape that holds the design size.
    static Vec2 SizeFor(Vec2 screenSize);
    /// The outermost canvas on or above the object, or none.
    static Canvas* RootOf(const Object& object);

    Ref<Camera> camera;
    /// Set while this canvas, lifted inside another, hides the whole screen with its own opaque pictures, as
    /// a shut curtain does. What is behind it is not drawn, and its pictures are not read.
    bool covers = false;
    /// Set once a picture has been drawn without what `covers` hid; its owner clears it.
    bool hasCovered = false;

    /// Follows the screen's size and the camera's place; it does so by itself every frame.
    void FitToScreen();

    void Draw(DrawList& list) override;
    bool drawsDescendants() const override { return true; }
    bool coversScreen() const override;

    Camera* eventCamera() const override;
    int raycastOrder() const override { return order; }
    std::vector<Object*> ObjectsAt(Vec2 point) const override;

private:
    void OnAdded() override { RectTransform::Of(object()); }
    void OnEnable() override;
    void OnDisable() override;

    /// This canvas and the enabled ones inside it, from back to front.
    std::vector<Object*> Sheets() const;
};

/// Makes a canvas on the interface layer that fills the view of `camera`.
Canvas& AddScreenCanvas(Object& parent, std::string name, Camera& camera);
/// Makes a canvas that stands in the world, `size` interface units large.
Canvas& AddWorldCanvas(Object& parent, std::string name, Vec2 size);

/// A component that changes how its object and all its descendants are drawn. The canvas puts the list's
/// colours and view back afterwards.
class IDrawModifier {
public:
    virtual ~IDrawModifier() = default;
    virtual void Modify(DrawList& list) const = 0;
};

/// Fades, tints, disables or makes untouchable a whole subtree. Groups inside groups combine.
class CanvasGroup final : public Component, public IDrawModifier, public IRaycastFilter {
public:
    float alpha = 1;
    Color tint;
    /// When false, the tints of outer groups stop here.
    bool inheritsTint = true;
    bool grey = false;
    bool interactable = true;
    bool blocksRaycasts = true;

    void Modify(DrawList& list) const override;
    bool IsRaycastLocationValid(Vec2) const override { return blocksRaycasts; }
};

/// Shows, and lets fingers hit, only what lies inside its rectangle of its object and its descendants.
class RectClip final : public Component {
private:
    void OnAdded() override { RectTransform::Of(object()); }
};

/// Makes its rectangle a raycast target without drawing anything: a shield, or a small button's larger reach.
class TouchArea final : public Component {
public:
    explicit TouchArea(float beyondEdges = 0) : reach(beyondEdges) {}

    float reach;

    bool Contains(Vec2 worldPoint) const;

private:
    void OnAdded() override { RectTransform::Of(object()); }
};

}  // namespace hk
