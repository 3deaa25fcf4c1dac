#pragma once

#include "engine/scene/template.h"

namespace hk {

/// Shows a live copy of a template inside the interface, as its object's child.
class ObjectPreviewRenderer final : public Component {
public:
    const Template* source() const { return source_; }
    /// Replaces the copy; none shows nothing.
    void SetSource(const Template* source);
    Object* instance() const { return instance_; }

private:
    const Template* source_ = nullptr;
    Ref<Object> instance_;
};

}  // namespace hk
