/*
 * Turns a stored name into its template, with a new lookup in Templates at each use.
 */
#include "game/foundation/catalogue/template_name.h"

#include "engine/scene/template.h"

namespace hk {

const Template* TemplateName::get() const {
    return name.empty() ? nullptr : &**this;
}

const Template& TemplateName::operator*() const {
    return Templates::Get(name);
}

}  // namespace hk
