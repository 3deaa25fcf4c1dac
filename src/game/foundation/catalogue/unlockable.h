#pragma once

namespace hk {

/// The ways in which a hero or a tower becomes the player's.
struct Unlockable {
    /// In crystals.
    int priceUnlock = 0;
    /// The stage whose reaching unlocks it; -1 for none.
    int stageFree = -1;
    bool unlockedAwake = false;

    bool free() const { return stageFree >= 0; }

protected:
    bool UnlockedWithoutBuying() const;
};

}  // namespace hk
