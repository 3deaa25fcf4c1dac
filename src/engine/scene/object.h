#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/block_pool.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace hk {

/// Fills a new object with components and children. Nothing in it wakes until the builder has returned.
using Builder = std::function<void(Object&)>;

/// A set of object layers (0..31), a bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
/// The layer of the interface. Layer 0 is the default, and the game names the rest.
inline constexpr int kUiLayer = 5;
template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return (LayerMask{0} | ... | (LayerMask{1} << static_cast<int>(layers)));
}

/// A named node of the scene, which owns its components and its children. Destruction waits for the end of
/// the frame, so a plain pointer is good until then; keep a `Ref` for longer.
class Object final : public Referable, public block_pool::Pooled {
public:
    explicit Object(std::string name) : name_(std::move(name)) {}
    ~Object() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the top of the scene down to this object, for messages.
    std::string Path() const;

    /// A new child starts on its parent's layer.
    int layer() const { return layer_; }
    void SetLayer(int layer);
    bool IsIn(LayerMask mask) const { return (mask & MaskOf(layer_)) != 0; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Vec2 position() const { return transform_.position(); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return active_; }
    /// Wakes, enables or disables the object and its descendants before it returns.
    void SetActive(bool active);
    /// Disables and frees the object and its descendants at the end of the frame.
    void Destroy();

    // Hierarchy

    /// None for an object at the top of the scene.
    Object* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    /// A view of `Object*`; go by index or over a copy if the loop may add, move or reorder children.
    auto children() const {
        return std::views::transform(children_, [](const auto& child) { return child.get(); });
    }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const { return *children_.at(index); }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// True for the object itself too.
    bool IsInside(const Object& ancestor) const;
    /// The first descendant of that name, depth first, active or not.
    Object* Find(std::string_view name) const;

    /// Under an active parent, components added to the child wake at once; use `build` to set them up first.
    Object& AddChild(std::string name, const Builder& build = {});
    /// Moves the object under `parent` (none: the top of the scene), keeping its local placement.
    void SetParent(Object* parent);
    /// The same, keeping its place, turn and size in the world.
    void SetParentInPlace(Object* parent);

    // Components. `T` may be a base class or an interface.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// The first `T` in the order added, or none. Cheap enough for every frame.
    template <class T>
    T* Get() const {
        for (std::size_t i = 0; i < lookups_.size(); ++i) {
            if (lookups_[i].type != &typeid(T)) continue;
            // What is asked for often moves towards the front, where a search through a crowd reads it first.
            if (i > 0) {
                std::swap(lookups_[i], lookups_[i - 1]);
                --i;
            }
            return static_cast<T*>(lookups_[i].found);
        }
        T* found = nullptr;
        for (auto each = components_.begin(); !found && each != components_.end(); ++each) {
            found = dynamic_cast<T*>(each->get());
        }
        lookups_.push_back({&typeid(T), found});
        return found;
    }

    /// `Get`, where the builder guarantees one.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// Looks at this object, then its descendants depth first, active or not.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto each = children_.begin(); !found && each != children_.end(); ++each) {
            found = (*each)->template GetInChildren<T>();
        }
        return found;
    }

    /// Looks at this object, then its ancestors.
    template <class T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParent<T>();
    }

    template <class T, class Visitor>
    void ForEach(Visitor&& visit) const {
        if (!Get<T>()) return;
        for (std::size_t i = 0; i < components_.size(); ++i) {  // NOLINT(modernize-loop-convert): may grow
            if (auto* each = dynamic_cast<T*>(components_[i].get())) visit(*each);
        }
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        ForEach<T>([&all](T& each) { all.push_back(&each); });
        return all;
    }

    /// Every `T` of this object and its descendants, depth first, active or not.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        Visit([&all](const Object& object) { object.ForEach<T>([&all](T& each) { all.push_back(&each); }); });
        return all;
    }

    /// Calls `visit` with this object and each descendant, depth first; it must not change the hierarchy.
    template <class Visitor>
    void Visit(Visitor&& visit) const {
        visit(*this);
        for (const auto& each : children_) each->Visit(visit);
    }

private:
    friend class World;

    struct Lookup {
        const std::type_info* type;
        void* found;
    };

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void SyncActive();
    void SpreadActive(std::vector<Object*>& changed);
    /// Runs the disable and destroy steps, after which the object is inactive for good.
    void Retire();

    std::string name_;
    Object* parent_ = nullptr;
    Transform transform_{*this};
    // With the other small things that a crowd's frame visits in every unit.
    template <class T>
    using List = std::vector<T, block_pool::Allocator<T>>;
    List<std::unique_ptr<Component>> components_;
    List<std::unique_ptr<Object>> children_;
    mutable List<Lookup> lookups_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    /// Held inactive: while it is being built, and once it is being destroyed.
    bool dormant_ = true;
};

inline Transform& Component::transform() const {
    return object_->transform();
}
inline Vec2 Component::position() const {
    return object_->position();
}
template <class T>
T* Component::Get() const {
    return object_->Get<T>();
}
template <class T>
T& Component::Require() const {
    return object_->Require<T>();
}

}  // namespace hk
