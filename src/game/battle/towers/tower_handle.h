#pragma once

#include <string>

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
    /// The part that holds the buttons. It leaves the point as far as it must to stay on the screen.
    Ref<Object> ring;
    /// While true the menu ignores every `Setup`, so it neither closes nor moves.
    bool lockPoint = false;
    /// The point that the menu is open on.
    Ref<TowerPoint> towerPoint;

    /// Opens the menu on the point, or closes it when given none.
    virtual void Setup(TowerPoint* point) = 0;

protected:
    /// Shows the menu at the point, or hides it, and remembers the point.
    void MoveTo(TowerPoint* point);

private:
    void Update() override;
};

/// Shows a short notice over the point.
void ShowTowerNotice(const TowerPoint& point, const std::string& text);
void ShowNotEnoughGold(const TowerPoint& point);

}  // namespace hk
