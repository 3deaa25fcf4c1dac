#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace hk {

/// Up to three allies that the player moves as one. A member leaves when its life ends, and the others close
/// ranks at the next order. Make it with `std::make_shared`: its members keep it alive.
class Squad final : public std::enable_shared_from_this<Squad> {
public:
    static constexpr std::array<Vec2, 3> kOffsets{{{0, -0.4f}, {-0.4f, 0.2f}, {0.4f, 0.2f}}};

    /// After the last member has left.
    Signal<> onEmptied;

    /// Takes over the ally's `ObjectInit::onDestroyed`.
    void Add(Object& ally);
    void Remove(Object& ally);
    void Move(Vec2 point) const;

    const std::vector<Ref<Object>>& members() const { return members_; }

private:
    std::vector<Ref<Object>> members_;
};

using XRayCloneGroup = Squad;

/// What brought a squad of soldiers onto the field, and gives it its orders.
class ISoldierCommand {
public:
    virtual ~ISoldierCommand() = default;
    virtual void SetPositionSoldiers(Vec2 point) = 0;
};

}  // namespace hk
