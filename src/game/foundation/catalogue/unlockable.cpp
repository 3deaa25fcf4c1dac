/*
 * Decides ownership without payment: by flag, or once the current stage reaches `stageFree`.
 */
#include "game/foundation/catalogue/unlockable.h"

#include "game/foundation/state/game_datas.h"

namespace hk {

bool Unlockable::UnlockedWithoutBuying() const {
    // `free()` is tested first because a `stageFree` of -1 would otherwise pass at stage 0 and
    // above.
    return unlockedAwake || (free() && GameDatas::StageCurrent() >= stageFree);
}

}  // namespace hk
