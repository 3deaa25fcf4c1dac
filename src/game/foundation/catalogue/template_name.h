#pragma once

#include <string>

namespace hk {

class Template;

/// An object template as the catalogue names it. It is looked up when used, so the catalogue depends on no
/// unit's code. An empty name is no template.
struct TemplateName {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    /// None for an empty name. Throws when no template has the name.
    const Template* get() const;
    const Template& operator*() const;
    const Template* operator->() const { return &**this; }
};

}  // namespace hk
