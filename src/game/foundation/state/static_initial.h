#pragma once

namespace hk::StaticInitial {

/// Starts the foundation's services in the current world, and grants the gifts that the last run still owed.
/// Call it once, before the first scene's first frame.
void Init();
/// Starts a new season of the battle pass if the saved one is over.
void ResetBattlePass();

}  // namespace hk::StaticInitial
