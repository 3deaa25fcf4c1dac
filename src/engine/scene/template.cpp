/*
 * Builds objects from named recipes and keeps the program's table of them, sorted by name. A build
 * goes through the parent's `AddChild`, with the current scene standing in for a missing parent,
 * so a world must exist by then.
 */
#include "engine/scene/template.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "engine/scene/world.h"

namespace hk {

Object& Template::Instantiate(Object* parent) const {
    return (parent ? *parent : World::Current().scene()).AddChild(name_, build_);
}

Object& Template::Instantiate(Vec2 position, Object* parent) const {
    return (parent ? *parent : World::Current().scene()).AddChild(name_, [&](Object& object) {
        build_(object);
        // Set after the builder has run, so it wins over a position given there.
        object.transform().SetPosition(position);
    });
}

const Object& Template::prototype() const {
    // The constructor of `World` leaves this holder dormant, which keeps the copy from waking.
    if (!prototype_) prototype_ = Instantiate(&World::Current().prototypes_);
    return *prototype_;
}

namespace Templates {
namespace {

auto& Registry() {
    static std::map<std::string, std::optional<Template>, std::less<>> registry;
    return registry;
}

}  // namespace

const Template& Add(std::string name, Builder build) {
    // The key takes a copy of the name, since the next line moves it into the template.
    auto& slot = Registry()[name];
    return slot.emplace(std::move(name), std::move(build));
}

const Template* Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &*found->second;
}

const Template& Get(std::string_view name) {
    if (const Template* found = Find(name)) return *found;
    throw std::runtime_error("there is no template named \"" + std::string(name) + "\"");
}

std::vector<const Template*> All() {
    std::vector<const Template*> all;
    for (const auto& [name, each] : Registry()) all.push_back(&*each);
    return all;
}

}  // namespace Templates
}  // namespace hk
