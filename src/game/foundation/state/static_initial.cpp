#include "game/foundation/state/static_initial.h"

#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/rewards/pending_gifts.h"
#include "game/foundation/services/service_manager.h"
#include "game/foundation/services/social_manager.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/time/time_game.h"
#include "platform/clock.h"

namespace hk::StaticInitial {

void Init() {
    EventDispatcher::Init();
    TimeGame::Init();
    AudioManager::CreateInstance();
    ServiceManager::CreateInstance();
    SocialManager::Init();
    ResetBattlePass();
    // The last run ended with the reward popup open and no chance to close it.
    PendingGifts::GrantKept();
}

void ResetBattlePass() {
    if (GameDatas::timeBattlePass() < platform::Now()) GameDatas::ResetBattlePass();
}

}  // namespace hk::StaticInitial
