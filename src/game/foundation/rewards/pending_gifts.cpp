#include "game/foundation/rewards/pending_gifts.h"

#include <nlohmann/json.hpp>

#include "engine/assets/data.h"
#include "game/foundation/state/save_prefs.h"

namespace hk::PendingGifts {
namespace {

constexpr std::string_view kKey = "PendingGifts";

/// The form of a reward list's entry, so that the catalogue's reading checks it.
nlohmann::json Entry(const Gift& gift) {
    nlohmann::json entry{{"gift", Name(gift.kind)}};
    switch (gift.kind) {
        case GiftKind::hero: entry["id"] = Name(gift.heroID); break;
        case GiftKind::tower: entry["id"] = Name(gift.towerID); break;
        case GiftKind::item: entry["id"] = Name(gift.itemID); [[fallthrough]];
        default: entry["count"] = gift.count;
    }
    return entry;
}

}  // namespace

void Keep(const std::vector<Gift>& gifts) {
    if (gifts.empty()) return SavePrefs::DeleteKeyString(kKey);
    nlohmann::json list = nlohmann::json::array();
    for (const Gift& gift : gifts) list.push_back(Entry(gift));
    SavePrefs::SetString(kKey, list.dump());
}

std::vector<Gift> Kept() {
    std::vector<Gift> gifts;
    const std::string record = SavePrefs::GetString(kKey);
    if (record.empty()) return gifts;
    try {
        ParseData(record, kKey, [&gifts](const Data& list) {
            list.AllowUnknownKeys();
            for (const Data& entry : list.Items()) {
                try {
                    gifts.push_back(entry.As<Gift>());
                } catch (const AssetError&) {
                    // A hero that an update took out, say: it costs the player no other gift.
                }
            }
        });
    } catch (const AssetError&) {
        // The player's own editing, say: nothing is owed.
    }
    return gifts;
}

void GrantKept() {
    const std::vector<Gift> gifts = Kept();
    Keep({});
    for (const Gift& gift : gifts) gift.Use();
}

}  // namespace hk::PendingGifts
