#pragma once

#include <memory>
#include <string_view>

#include "game/battle/drag/get_object.h"
#include "game/combat/allies/squad.h"

// Moving units by drag: the sources that sit on the units, and the scene's markers that follow the finger.

namespace hk {

/// A marker that follows the finger and hides when the drag ends.
class MoveMarker : public Component, public IObjectDrag {
public:
    void OnBegin() override {}
    void OnCancel() override { object().SetActive(false); }
    void OnDrag(Vec2 pos) override { transform().SetPosition(Reachable(pos)); }
    void OnDrop(Vec2 pos) final;
    bool Active() override { return true; }

    /// Shows the scene's marker of that name.
    template <class Marker>
    static Marker& Show(std::string_view name) {
        return ShowObject(name).Require<Marker>();
    }

protected:
    /// Where an order to go to `pos` really leads.
    virtual Vec2 Reachable(Vec2 pos) const { return pos; }
    virtual void Order(Vec2 point) = 0;

private:
    static Object& ShowObject(std::string_view name);
};

/// "HeroDragObject" and "AllyDragObject": a line from one unit to where it is sent.
class AllyDragObject final : public MoveMarker {
public:
    /// One unit long, along its y axis.
    Ref<Object> line;

    void Setup(Object& target) { target_ = target; }
    void OnDrag(Vec2 pos) override;
    bool Active() override;

private:
    Vec2 Reachable(Vec2 pos) const override;
    void Order(Vec2 point) override;

    Ref<Object> target_;
};

/// Sends the soldiers of a soldier item.
class SoldierDragObject final : public MoveMarker {
public:
    void Setup(ISoldierCommand* itemSoldier) { itemSoldier_ = itemSoldier; }

private:
    void Order(Vec2 point) override;

    Ref<ISoldierCommand> itemSoldier_;
};

/// Sends the clones of one cast.
class XRayCloneDragObject final : public MoveMarker {
public:
    void Setup(std::shared_ptr<XRayCloneGroup> group) { group_ = std::move(group); }

private:
    void Order(Vec2 point) override { group_->Move(point); }

    std::shared_ptr<XRayCloneGroup> group_;
};

/// Lets the player send a living ally somewhere.
class AllyGetMovement : public ObjectItem {
public:
    Object* CreateObject() final;

private:
    virtual std::string_view markerName() const { return "AllyDragObject"; }
};

class HeroGetMovement final : public AllyGetMovement {
private:
    std::string_view markerName() const override { return "HeroDragObject"; }
};

/// Dragging any living soldier of a soldier item moves them all.
class SoldierGetMovement final : public ObjectItem {
public:
    void Setup(ISoldierCommand& itemSoldier) { itemSoldier_ = itemSoldier; }
    Object* CreateObject() override;

private:
    Ref<ISoldierCommand> itemSoldier_;
};

/// Dragging any clone moves its whole group.
class XRayCloneGetMovement final : public ObjectItem {
public:
    std::shared_ptr<XRayCloneGroup> group;

    Object* CreateObject() override;
};

/// Adds the hidden markers as children of the object that carries the scene's `ObjectsManager`.
void AddMoveMarkers(Object& registry);

}  // namespace hk
