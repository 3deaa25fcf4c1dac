#pragma once

#include <memory>
#include <string>

#include "game/foundation/catalogue/template_name.h"
#include "game/foundation/state/ids.h"

namespace hk {

class Data;

/// Something that the hell-fire item can be dropped on: a hero, a hero's portrait or a tower point.
class IHellFire {
public:
    virtual void HellFire(float time) = 0;
    virtual bool CanHellFire() const = 0;
    virtual void HellFireHighlight(bool value) = 0;

protected:
    ~IHellFire() = default;
};

/// A battle item's entry in the catalogue, with the player's saved stock of it.
class ItemDatabase {
public:
    ItemID itemID = ItemID::none;
    // Sprite names.
    std::string avatar;
    std::string preview;
    /// What the player drags onto the field.
    TemplateName source;

    virtual ~ItemDatabase() = default;

    std::string itemName() const;
    std::string describe() const;
    int quantity() const;
    void SetQuantity(int quantity) const;

    /// The item's slot has been picked up, or let go.
    virtual void OnItemSelected(bool /*selected*/) const {}
};

/// An item that the battle recharges.
class ItemFreeDatabase : public ItemDatabase {
public:
    /// The charges up to which it refills.
    int max = 0;
    /// Seconds of game time for each charge.
    float timeReload = 0;
};

/// Reads a row of items.json. A row with a `timeReload` recharges.
void Read(const Data& data, std::unique_ptr<ItemDatabase>& item);

}  // namespace hk
