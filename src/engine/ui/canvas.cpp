/*
 * Draws canvases, finds what lies under a finger on them, and keeps screen canvases the size of
 * the screen. A canvas first gathers its sheets, which are itself and the enabled canvases shown
 * inside it, sorted from back to front. Drawing and hit testing then walk the subtree of one sheet
 * after another and stop at inner canvases, because those are sheets themselves. Modifiers change
 * the draw list on the way down, and a scope object restores it on the way up. Enabled canvases
 * register with a system that fits them in the input and layout phases, and lays out only the
 * outermost ones.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/input/pointer_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace hk {
namespace {

/// Keeps the enabled canvases fitted to the screen and laid out.
class CanvasSystem final : public WorldSystem {
public:
    std::vector<Canvas*> canvases;

    void Run(Phase phase) override {
        // Fitting in the input phase lets fingers be tested against the current screen size. The
        // layout phase fits again before it rebuilds, so layouts start from the final size.
        if (phase != Phase::input && phase != Phase::layout) return;
        for (Canvas* canvas : canvases) {
            canvas->FitToScreen();
            if (phase == Phase::layout && Canvas::RootOf(canvas->object()) == canvas)
                RebuildLayout(canvas->object());
        }
    }
};

template <class T>
T* GetEnabled(const Object& object) {
    T* component = object.Get<T>();
    return component && component->enabled() ? component : nullptr;
}

// Pushing an object nearer than `kNearestZ` hides it and its subtree from drawing and from fingers
// while it stays active.
bool IsShown(const Object& object) {
    return object.activeInHierarchy() && object.transform().localZ() >= Transform::kNearestZ;
}

/// Whether `child` is drawn with its parent, and not as a canvas of its own.
bool IsOnSameSheet(const Object& child) {
    return IsShown(child) && !GetEnabled<Canvas>(child);
}

/// Puts back what draw modifiers have changed.
class DrawScope {
public:
    explicit DrawScope(DrawList& list) : list_(list) {}
    DrawScope(const DrawScope&) = delete;
    DrawScope& operator=(const DrawScope&) = delete;
    ~DrawScope() {
        list_.alpha = alpha_;
        list_.tint = tint_;
        list_.grey = grey_;
        list_.artScale = artScale_;
        list_.SetView(view_);
    }

private:
    // Must stay the first member: the initialisers below read through it, and members are
    // initialised in the order of their declaration.
    DrawList& list_;
    float alpha_ = list_.alpha;
    Color tint_ = list_.tint;
    bool grey_ = list_.grey;
    float artScale_ = list_.artScale;
    Affine view_ = list_.view();
};

void ApplyModifiers(const Object& object, DrawList& list) {
    object.ForEach<IDrawModifier>([&list](const IDrawModifier& modifier) {
        // The interface knows nothing of `enabled()`, hence the cast across to `Component`. A
        // modifier that is no component would throw `std::bad_cast`.
        if (dynamic_cast<const Component&>(modifier).enabled()) modifier.Modify(list);
    });
}

// Recurses before it applies, so the outermost modifiers come first. The object's own are left
// out, since `DrawSubtree` applies them.
void ApplyModifiersAbove(const Object& object, DrawList& list) {
    if (!object.parent()) return;
    ApplyModifiersAbove(*object.parent(), list);
    ApplyModifiers(*object.parent(), list);
}

void DrawSubtree(const Object& object, DrawList& list) {
    const DrawScope scope(list);
    ApplyModifiers(object, list);
    // Modifiers multiply alpha, so a faded-out group skips its whole subtree here. Returning
    // before `PushClip` keeps pushes and pops paired.
    if (list.alpha <= 0) return;

    const bool clips = GetEnabled<RectClip>(object) != nullptr;
    if (clips) list.PushClip(object.Require<RectTransform>().WorldRect());
    // A canvas draws its own descendants, so calling it from here would start `Canvas::Draw` again
    // without end.
    object.ForEach<Renderer>([&list](Renderer& renderer) {
        if (renderer.enabled() && !renderer.drawsDescendants()) renderer.Draw(list);
    });
    for (const Object* child : object.children())
        if (IsOnSameSheet(*child)) DrawSubtree(*child, list);
    if (clips) list.PopClip();
}

bool IsHit(const Object& object, Vec2 point, bool graphicsBlock) {
    const auto* rect = object.Get<RectTransform>();
    if (!rect) return false;
    // An enabled touch area decides alone: the graphic, the handlers and the plain rectangle are
    // no longer asked.
    if (const auto* area = GetEnabled<TouchArea>(object)) return area->Contains(point);

    const auto* graphic = GetEnabled<Graphic>(object);
    const bool blocks = graphicsBlock && graphic && graphic->raycastTarget;
    return (blocks || (HandlesPointer(object) && IsInteractable(object))) && rect->Contains(point);
}

/// Adds the subtree's hits from back to front.
void CollectHits(Object& object, Vec2 point, bool graphicsBlock, std::vector<Object*>& hits) {
    // A point outside the clip rules out the descendants too, even those that reach beyond the
    // rectangle.
    if (GetEnabled<RectClip>(object) && !object.Require<RectTransform>().Contains(point)) return;
    if (IsHit(object, point, graphicsBlock)) hits.push_back(&object);
    for (Object* child : object.children())
        if (IsOnSameSheet(*child)) CollectHits(*child, point, graphicsBlock, hits);
}

// Goes on below the canvases it finds, so canvases nested several deep end up in one flat list.
void CollectInnerCanvases(const Object& object, std::vector<Object*>& found) {
    for (Object* child : object.children()) {
        if (!IsShown(*child)) continue;
        if (GetEnabled<Canvas>(*child)) found.push_back(child);
        CollectInnerCanvases(*child, found);
    }
}

}  // namespace

Vec2 Canvas::SizeFor(Vec2 screenSize) {
    // The larger ratio makes both sides large enough. Were the design size 1000 by 500, a screen
    // of 2000 by 2000 would give ratios 0.5 and 0.25, and a canvas of 1000 by 1000.
    const Vec2 ratio = Screen::kDesignSize / screenSize;
    return screenSize * std::max(ratio.x, ratio.y);
}

Canvas* Canvas::RootOf(const Object& object) {
    // Asks the parents first, so the topmost enabled canvas wins over nearer ones.
    Canvas* outer = object.parent() ? RootOf(*object.parent()) : nullptr;
    return outer ? outer : GetEnabled<Canvas>(object);
}

void Canvas::FitToScreen() {
    if (!camera) return;
    const Vec2 size = SizeFor(Screen::size());
    // Half the canvas's height in world units, to match the scale set below.
    camera->size = size.y * kScale / 2;
    Require<RectTransform>().SetSize(size);
    transform().SetLocalScale(kScale);
    transform().SetPosition(camera->position());
}

bool Canvas::coversScreen() const {
    // Few canvases are enabled, and only a root canvas on the screen has sheets to look through.
    if (std::ranges::none_of(World::System<CanvasSystem>().canvases, &Canvas::covers) || !camera)
        return false;
    return std::ranges::any_of(Sheets(), [](const Object* sheet) { return sheet->Get<Canvas>()->covers; });
}

void Canvas::Draw(DrawList& list) {
    std::vector<Object*> sheets = Sheets();
    // Searching from the front finds the foremost covering sheet, which hides the other covering
    // ones as well.
    const auto covering = std::ranges::find_if(sheets.rbegin(), sheets.rend(), [this](const Object* sheet) {
        return camera && sheet->Get<Canvas>()->covers;
    });
    if (covering != sheets.rend()) {
        (*covering)->Get<Canvas>()->hasCovered = true;
        // `base()` points one past the sheet found, so `prev` leads back to it and it is kept.
        // With sheets A, B, C and B covering, only A is erased. The erase invalidates `covering`,
        // so the flag is set before.
        sheets.erase(sheets.begin(), std::prev(covering.base()));
    }
    for (const Object* sheet : sheets) {
        // A sheet takes modifiers from its ancestors but not their clips, which is how an inner
        // canvas escapes a clip. The scope stops one sheet's modifiers from reaching the next.
        const DrawScope scope(list);
        list.artScale = 1;
        ApplyModifiersAbove(*sheet, list);
        DrawSubtree(*sheet, list);
    }
}

Camera* Canvas::eventCamera() const {
    // Only the outermost canvas answers to pointers. It finds the objects of inner canvases
    // through `Sheets`, so they are not hit twice.
    if (RootOf(object()) != this || transform().z() < Transform::kNearestZ) return nullptr;
    return camera ? camera.get() : Camera::Seeing(object());
}

std::vector<Object*> Canvas::ObjectsAt(Vec2 point) const {
    std::vector<Object*> hits;
    for (Object* sheet : Sheets()) CollectHits(*sheet, point, camera.get() != nullptr, hits);
    // Hits were gathered from back to front; callers get the foremost first.
    std::ranges::reverse(hits);
    return hits;
}

void Canvas::OnEnable() {
    World::System<CanvasSystem>().canvases.push_back(this);
    World::System<PointerSystem>().Add(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    // The system holds plain pointers, so the entry made in `OnEnable` has to be taken out again
    // here.
    std::erase(World::System<CanvasSystem>().canvases, this);
    World::System<PointerSystem>().Remove(*this);
}

std::vector<Object*> Canvas::Sheets() const {
    std::vector<Object*> sheets{&object()};
    CollectInnerCanvases(object(), sheets);
    // This canvas counts as 0 whatever its own `order` is. Inner orders of -1, 0 and 2 are drawn
    // behind it, just after it and last; the stable sort keeps hierarchy order among equals.
    std::ranges::stable_sort(sheets, {}, [this](const Object* sheet) {
        return sheet == &object() ? 0 : sheet->Get<Canvas>()->order;
    });
    return sheets;
}

Canvas& AddScreenCanvas(Object& parent, std::string name, Camera& camera) {
    Object& root = parent.AddChild(std::move(name));
    root.SetLayer(kUiLayer);
    auto& canvas = root.Add<Canvas>();
    canvas.camera = camera;
    // Fitting does nothing without a camera, so it has to follow the assignment.
    canvas.FitToScreen();
    return canvas;
}

Canvas& AddWorldCanvas(Object& parent, std::string name, Vec2 size) {
    Object& root = AddRect(parent, std::move(name), size).object();
    // `FitToScreen` leaves a canvas without a camera alone, so its scale is set here.
    root.transform().SetLocalScale(Canvas::kScale);
    return root.Add<Canvas>();
}

void CanvasGroup::Modify(DrawList& list) const {
    list.alpha *= alpha;
    // Alpha multiplies, so 0.5 inside 0.5 gives 0.25, and an inner group cannot undo an outer
    // grey. Only the tint can be started afresh.
    list.tint = inheritsTint ? list.tint * tint : tint;
    list.grey |= grey;
}

bool TouchArea::Contains(Vec2 worldPoint) const {
    // Negative padding grows the rectangle: a reach of 10 turns 0 to 40 into -10 to 50. The test
    // uses the bounds in the world, so a turned area is hit in its whole bounding box.
    const Rect area = Padding::All(-reach).Inside(Require<RectTransform>().rect());
    return transform().matrix().Bounds(area).Contains(worldPoint);
}

}  // namespace hk
