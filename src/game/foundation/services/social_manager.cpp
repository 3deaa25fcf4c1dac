/*
 * Creates a persistent object that initialises the platform's social service from Start, or skips
 * that step when it is already initialised; both ways lead to OnInitComplete, which activates the
 * app.
 */
#include "game/foundation/services/social_manager.h"

#include "engine/core/log.h"
#include "game/foundation/util/persistent_service.h"
#include "platform/services.h"

namespace hk {

void SocialManager::Init() {
    CreatePersistent<SocialManager>("Social-System");
}

void SocialManager::Awake() {
    BecomePersistentInstance(*this);
}

void SocialManager::Start() {
    if (Instance != this) return;
    platform::Social& social = platform::Services::Get().social();
    if (social.IsInitialized()) return OnInitComplete();
    Log::Info("init social...");
    social.Initialize(&OnInitComplete);
}

void SocialManager::OnInitComplete() {
    platform::Social& social = platform::Services::Get().social();
    // This also runs as Initialize's callback, so the state is checked again before activating.
    if (!social.IsInitialized()) return;
    social.ActivateApp();
    Log::Info("init social success");
}

}  // namespace hk
