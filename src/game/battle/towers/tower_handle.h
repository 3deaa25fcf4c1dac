#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace hk {

class TowerBuilderTable;
class TowerPoint;
class TowerUpgraderTable;

/// Opens the right menu for a tapped tower point.
class TowerHandle final : public SceneInstance<TowerHandle> {
public:
    Ref<TowerBuilderTable> builderTable;
    Ref<TowerUpgraderTable> upgraderTable;

    static void SelectTowerPoint(TowerPoint& point);
};

/// What the build menu and the upgrade menu share: they open around a tower point, and a touch that
/// begins anywhere else closes them.
class TowerHandleTable : public Component {
public:
    /// In world units: how far from its middle the buttons stand, and how far they reach.
    static constexpr float kRadius = 1.8f;
    static constexpr float kReach = 2.6f;

    /// The part that holds the buttons. It leaves the point only if they cannot stay on the screen otherwise.
    Ref<Object> ring;
    /// Counter-clockwise from the top.
    std::vector<Ref<Object>> buttons;
    /// While true the menu ignores every `Setup`, so it neither closes nor moves.
    bool lockPoint = false;
    /// The point that the menu is open on.
    Ref<TowerPoint> towerPoint;

    /// Opens the menu on the point, or closes it when given none.
    virtual void Setup(TowerPoint* point) = 0;

protected:
    /// Shows the menu at the point, or hides it, and remembers the point.
    void MoveTo(TowerPoint* point);
    /// Spreads the shown buttons evenly around the ring; near a side of the screen they fan away from it.
    void ArrangeButtons() const;

private:
    void Update() override;
};

/// Where the interface's camera shows the point.
Vec2 InterfacePosition(const TowerPoint& point);
/// The nearest place at which a box of the interface lies wholly on the screen.
Vec2 KeptOnScreen(Vec2 center, Vec2 halfSize);

}  // namespace hk
