/*
 * Builds catalogue entries for items and gives them their texts and stock. Read picks the concrete
 * type first, because the fields to read depend on it, then fills in what the kinds share. The
 * stock lives in GameDatas under the item's id and not in the entry, which is why a const entry
 * can change it. The hell-fire kinds also switch highlights in the current scene when their slot
 * is picked up or let go.
 */
#include "game/foundation/catalogue/item_database.h"

#include "engine/scene/world.h"
#include "game/foundation/catalogue/reading.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/text.h"

namespace hk {
namespace {

/// Lights up everything that the item can be dropped on, for as long as it is held.
template <class Base>
class HellFireEntry final : public Base {
    void OnItemSelected(bool selected) const override { Hint(selected); }

    static void Hint(bool value) {
        for (IHellFire* target : World::Current().scene().GetAllInChildren<IHellFire>()) {
            // IHellFire is no Component itself, so this casts sideways through the concrete
            // object. The reference form throws std::bad_cast for a target that is not a
            // component.
            if (dynamic_cast<Component&>(*target).object().activeInHierarchy())
                target->HellFireHighlight(value);
        }
    }
};

using ItemHellFireDatabase = HellFireEntry<ItemFreeDatabase>;
using ItemHellFirePremiumDatabase = HellFireEntry<ItemDatabase>;

template <class Entry>
std::unique_ptr<ItemDatabase> ReadRecharging(const Data& row) {
    auto item = std::make_unique<Entry>();
    row.Field("max", item->max);
    row.Field("timeReload", item->timeReload);
    if (item->timeReload <= 0) row["timeReload"].Fail("must be above 0");
    return item;
}

std::unique_ptr<ItemDatabase> ReadKindOf(ItemID itemID, const Data& row) {
    if (itemID == ItemID::hellFire) return ReadRecharging<ItemHellFireDatabase>(row);
    if (itemID == ItemID::hellFirePremium) return std::make_unique<ItemHellFirePremiumDatabase>();
    // Reached only by ids other than the two above, so a timeReload on a hellFirePremium row is
    // not read.
    if (row.Find("timeReload")) return ReadRecharging<ItemFreeDatabase>(row);
    return std::make_unique<ItemDatabase>();
}

}  // namespace

std::string ItemDatabase::itemName() const {
    return Text(Format("item_name_{0}", itemID));
}

std::string ItemDatabase::describe() const {
    return Text(Format("describe_item_{0}", itemID));
}

int ItemDatabase::quantity() const {
    return GameDatas::GetQuantityItem(itemID);
}

void ItemDatabase::SetQuantity(int quantity) const {
    GameDatas::SetQuantityItem(itemID, quantity);
}

void Read(const Data& data, std::unique_ptr<ItemDatabase>& item) {
    const auto itemID = data["itemID"].As<ItemID>();
    item = ReadKindOf(itemID, data);
    item->itemID = itemID;
    item->avatar = data.Get("avatar", Format("cards/items/{0}", itemID));
    // Falls back to the avatar, so the avatar has to be settled first.
    item->preview = data.Get("preview", item->avatar);
    item->source = data.Get("source", TemplateName{Format("Item_{0}", itemID)});
}

}  // namespace hk
