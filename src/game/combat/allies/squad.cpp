/*
 * Commands a small group as one: each member's destruction handler removes it, and Move spreads
 * the rest around a point.
 */
#include "game/combat/allies/squad.h"

#include "game/combat/allies/ally_motor.h"

namespace hk {

void Squad::Add(Object& ally) {
    members_.emplace_back(ally);
    ally.Require<ObjectInit>().onDestroyed = [self = shared_from_this()](Object& gone) {
        self->Remove(gone);
    };
}

void Squad::Remove(Object& ally) {
    if (std::erase(members_, &ally) > 0 && members_.empty()) onEmptied();
}

void Squad::Move(Vec2 point) const {
    // Offsets go by current index; a fourth member would make at() throw.
    for (std::size_t i = 0; i < members_.size(); ++i) {
        members_[i]->Require<Ally_Motor>().ForceMove(point + kOffsets.at(i));
    }
}

}  // namespace hk
