#pragma once

// How the catalogue's building blocks are read from data files.

#include "engine/assets/data.h"
#include "game/foundation/catalogue/stat_records.h"
#include "game/foundation/catalogue/template_name.h"
#include "game/foundation/catalogue/unlockable.h"
#include "game/foundation/state/ids.h"

namespace hk {

/// From the member's name.
template <NamedEnum E>
void Read(const Data& data, E& value) {
    const auto name = data.As<std::string>();
    const std::optional<E> member = MemberNamed<E>(name);
    if (!member) data.Fail("\"" + name + "\" is no known id");
    value = *member;
}

/// From the name, or from null for no template.
void Read(const Data& data, TemplateName& value);
void Read(const Data& data, Unlockable& value);
void Read(const Data& data, AttackData& record);
void Read(const Data& data, EnemyData& record);

}  // namespace hk
