#pragma once

#include <map>

#include "game/battle/towers/tower_handle.h"
#include "game/foundation/state/ids.h"

namespace hk {

class Image;
class Label;
class TowerDatabase;
class TowerInfoPopupInGame;

/// One button of the build menu: a tower of the line-up, or an empty slot.
class TowerBuilderItem final : public Component {
public:
    Ref<Image> icon;
    Ref<Label> priceText;
    /// Asks for the second tap.
    Ref<Object> confirmObj;
    Ref<Object> activeObj;
    Ref<Object> lockObj;

    /// `TowerID::none` makes it an empty slot.
    void Setup(TowerID towerID);
    void SetState();
    /// The button's tap.
    void Select();
    void Try(TowerPoint& point) const;
    void Confirm(bool value);
    /// Charges only for a tower that was really built.
    void Build(TowerPoint& point) const;
    void Activate(bool value) { activate_ = value; }

    /// None for an empty slot.
    const TowerDatabase* database() const { return database_; }
    bool active() const { return database_ != nullptr; }
    bool enoughGold() const;

private:
    void Start() override;

    const TowerDatabase* database_ = nullptr;
    bool activate_ = true;
};

/// The menu of an empty point. The first tap on a tower previews it, and the second builds it.
class TowerBuilderTable final : public TowerHandleTable {
public:
    Ref<TowerInfoPopupInGame> infoPopup;

    void Setup(TowerPoint* point) override;
    void Select(TowerBuilderItem* item);
    bool selectingItem() const { return current_ != nullptr; }

    /// None for a tower that is not in the line-up.
    TowerBuilderItem* GetItem(TowerID towerID);
    void ActiveOnly(TowerID towerID);
    void ActiveAll();
    void SortElement() const { ArrangeButtons(); }

private:
    void Awake() override { LoadLineUp(); }
    void LoadLineUp();

    std::map<TowerID, Ref<TowerBuilderItem>> items_;
    Ref<TowerBuilderItem> current_;
};

}  // namespace hk
