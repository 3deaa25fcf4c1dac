#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace hk {

/// A named recipe for an object. Its address is its identity: define it as a static or register it with
/// `Templates::Add`, and refer to it by `const Template*`.
class Template {
public:
    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const std::string& name() const { return name_; }
    /// Fills `object`, so that one template can extend another.
    void Build(Object& object) const { build_(object); }

    /// Builds an object under `parent` (none: the top of the scene), which wakes if it is left active.
    Object& Instantiate(Object* parent = nullptr) const;
    /// The same, placed before it wakes.
    Object& Instantiate(Vec2 position, Object* parent = nullptr) const;
    /// A built copy that never wakes, for reading what the builder sets.
    const Object& prototype() const;

private:
    std::string name_;
    Builder build_;
    mutable Ref<Object> prototype_;
};

/// The templates that data can name. They last as long as the program.
namespace Templates {

/// Adding a name again replaces its builder and keeps the template's address.
const Template& Add(std::string name, Builder build);
const Template* Find(std::string_view name);
/// Throws when there is none of that name.
const Template& Get(std::string_view name);
/// In the order of their names.
std::vector<const Template*> All();

}  // namespace Templates
}  // namespace hk
