/*
 * Keeps the scene's tree: who owns whom, which objects are active, and when components hear of it.
 * An object is active when its own switch is on, it is not dormant and its parent, if any, is
 * active. SyncActive applies a change in three steps: SpreadActive sets the flags down the branch,
 * then components wake, then they are enabled or disabled. Moves go through Detach, which hands
 * over ownership while parent_ still names the old parent.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include <cxxabi.h>

#include "engine/scene/world.h"

namespace hk {

Object::~Object() {
    // Latest first, since what is added later may lean on what was there.
    while (!children_.empty()) {
        const auto child = std::move(children_.back());
        children_.pop_back();
    }
    while (!components_.empty()) {
        const auto component = std::move(components_.back());
        components_.pop_back();
        // A remembered lookup may still point to the component that is about to be freed.
        lookups_.clear();
    }
}

std::string Object::Path() const {
    return parent() ? parent_->Path() + "/" + name_ : name_;
}

void Object::SetLayer(int layer) {
    if (std::exchange(layer_, layer) == layer) return;
    ForEach<Component>([](Component& each) { each.OnLayerChanged(); });
}

void Object::SetActive(bool active) {
    activeSelf_ = active;
    SyncActive();
}

void Object::Destroy() {
    World::Current().doomed_.emplace_back(this);
}

int Object::siblingIndex() const {
    // From the back: what is moved often, like a pooled effect, was moved there not long ago.
    int index = parent_->childCount() - 1;
    while (parent_->children_[index].get() != this) --index;
    return index;
}

void Object::SetSiblingIndex(int index) {
    // Detached first, so the index counts only the other siblings: moving A to 2 in A, B, C gives
    // B, C, A.
    auto self = Detach();
    auto& siblings = parent_->children_;
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->childCount()), std::move(self));
}

void Object::SetAsLastSibling() {
    // This count still includes the object itself; the clamp after detaching brings it down by
    // one.
    SetSiblingIndex(parent_->childCount());
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

Object* Object::Find(std::string_view name) const {
    for (Object* each : children()) {
        if (Object* found = each->name_ == name ? each : each->Find(name)) return found;
    }
    return nullptr;
}

Object& Object::AddChild(std::string name, const Builder& build) {
    Object& added = *children_.emplace_back(std::make_unique<Object>(std::move(name)));
    added.parent_ = this;
    added.layer_ = layer_;
    if (build) build(added);
    // Until here the child was inactive, so what the builder added was attached but not woken.
    added.dormant_ = false;
    added.SyncActive();
    return added;
}

void Object::SetParent(Object* parent) {
    if (!parent) parent = &World::Current().scene();
    if (parent == parent_) return;
    if (parent->IsInside(*this)) throw std::logic_error(Path() + " cannot be moved into itself");
    parent->children_.push_back(Detach());
    parent_ = parent;
    transform_.Invalidate();
    ForEach<Component>([](Component& each) { each.OnParentChanged(); });
    SyncActive();
}

void Object::SetParentInPlace(Object* parent) {
    const Vec2 position = transform_.position();
    const float rotation = transform_.rotation();
    const Vec2 scale = transform_.scale();
    SetParent(parent);
    const Vec2 outer = parent ? parent->transform_.scale() : Vec2{1, 1};
    // A world scale of 2 under a parent of scale 4 needs a local 0.5. A zero on either axis leaves
    // the local scale as it was.
    if (outer.x != 0 && outer.y != 0) transform_.SetLocalScale(scale / outer);
    transform_.SetRotation(rotation);
    transform_.SetPosition(position);
}

void Object::ThrowMissing(const std::type_info& type) const {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    throw std::logic_error(Path() + " has no " + (name ? name.get() : type.name()));
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // A remembered none, for the new component's type or a base of it, may no longer hold.
    lookups_.clear();
    added.object_ = this;
    added.OnAdded();
    if (!active_) return;
    added.Wake();
    added.SyncEnabled();
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = parent_->children_.begin() + siblingIndex();
    auto self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

void Object::SyncActive() {
    // All flags change before any callback runs, and each callback is decided by the flags as they are
    // by then, so a callback may switch anything on or off.
    std::vector<Object*> changed;
    SpreadActive(changed);
    // The whole branch wakes before anything in it is enabled, so OnEnable can count on its
    // neighbours' Awake.
    for (Object* each : changed) {
        if (each->active_) each->ForEach<Component>([](Component& component) { component.Wake(); });
    }
    for (Object* each : changed) {
        each->ForEach<Component>([](Component& component) { component.SyncEnabled(); });
    }
}

void Object::SpreadActive(std::vector<Object*>& changed) {
    const bool active = activeSelf_ && !dormant_ && (!parent_ || parent_->active_);
    // Children take only this flag from above, so if it stays the same, nothing below can change
    // either.
    if (std::exchange(active_, active) == active) return;
    changed.push_back(this);
    // Calls made by Invoke carry names, so they outlast this.
    if (!active) ForEach<Component>([](Component& each) { each.StopAllRoutines(); });
    for (Object* each : children()) each->SpreadActive(changed);
}

void Object::Retire() {
    dormant_ = true;
    SyncActive();
    // OnDisable has run by now. Clearing awake_ keeps OnDestroy to one run, and components that
    // never woke get none.
    for (Component* each : GetAllInChildren<Component>()) {
        if (std::exchange(each->awake_, false)) each->OnDestroy();
    }
}

}  // namespace hk
