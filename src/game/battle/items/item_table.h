#pragma once

#include <vector>

#include "game/battle/drag/get_object.h"
#include "game/foundation/catalogue/item_database.h"

namespace hk {

class Animator;
class Image;
class ImageMaterial;
class Label;

/// One item's slot. Its count is the saved stock plus this battle's extras, which are spent first and never
/// saved. An item is spent only once its dragged object has acted. An empty slot leaves the bar, unless its
/// item recharges.
class ItemTableElement final : public ObjectItem {
public:
    /// One of the two is shown: with an entry, and without.
    Ref<Object> activeObj;
    Ref<Object> lockObj;
    /// Fills as the item recharges; its object is shown only for items that do.
    Ref<Image> loader;
    Ref<Label> quantityText;
    /// On the item's picture.
    Ref<ImageMaterial> imageMaterial;
    /// Runs after each use.
    Action onUseItem;

    const ItemDatabase* database() const { return database_; }
    int Quantity() const { return database_->quantity() + quantityExtra_; }
    bool selected() const { return selected_; }

    /// An item that recharges starts with exactly one charge.
    void Setup(const ItemDatabase* database);
    void UpdateState();
    void AddExtra(int value);
    void UseItem();

    void OnSelect(bool selected) override;
    Object* CreateObject() override;
    Camera& GetCameraControl() const override;

private:
    void Awake() override;
    Routine IELoadItem(const ItemFreeDatabase* item);

    const ItemDatabase* database_ = nullptr;
    int quantityExtra_ = 0;
    bool selected_ = false;
};

/// The item bar: a tray with a slot for each item of the catalogue, and the hell-fire slot beside it. Hiding
/// the tray leaves its slots active.
class ItemTable final : public SceneInstance<ItemTable> {
public:
    Ref<ItemTableElement> hellFireElement;
    Ref<Object> itemElementParent;
    /// Has the parameter "show".
    Ref<Animator> anim;
    /// While it is set, the player can neither show nor hide the tray.
    bool lockSwap = false;
    /// `AddItem` has opened the shop's board, which should now turn to its items.
    Signal<Object&> onShopOpened;

    /// None for an item without a slot.
    static ItemTableElement* GetItemElement(ItemID itemID);

    bool itemShowing() const { return itemShowing_; }
    void ShowItems(bool value);
    void SwapItems();
    /// Opens the shop over the paused battle.
    void AddItem();

private:
    void Start() override { Setup(); }
    void Setup();

    std::vector<Ref<ItemTableElement>> elements_;
    bool itemShowing_ = false;
};

/// Adds the bar to the bottom right of `bar`. Its slots are named "Slot_" and the item's id.
ItemTable& AddItemTable(Object& bar);

}  // namespace hk
