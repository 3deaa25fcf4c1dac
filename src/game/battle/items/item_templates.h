#pragma once

namespace hk {

/// Registers every item's dragged object under the name that the catalogue gives, with its numbers from
/// "catalogue/item_powers.json". The allies' templates must be there by the time an item is first dragged.
void RegisterItemTemplates();

}  // namespace hk
