/*
 * Holds the persistent object through which the game signs in and shows leaderboards. Awake
 * activates the platform account once the object has become the instance; the static sign-in and
 * leaderboard calls then go through Instance. The account's answer to a sign-in is passed on by a
 * routine at the end of the frame.
 */
#include "game/foundation/services/service_manager.h"

#include "game/foundation/state/game_settings.h"
#include "game/foundation/util/persistent_service.h"
#include "platform/services.h"

namespace hk {

using platform::Services;

platform::LocalUser TestUser() {
    const platform::Device& device = Services::Get().device();
    return {device.id, device.name, true};
}

void ServiceManager::CreateInstance() {
    CreatePersistent<ServiceManager>("ServiceManager-System");
}

void ServiceManager::Awake() {
    if (BecomePersistentInstance(*this)) Init();
}

void ServiceManager::Init() {
    Services::Get().account().Activate();
}

platform::LocalUser ServiceManager::GetUser() {
    return GameSettings::TestService() ? TestUser() : Services::Get().account().user();
}

bool ServiceManager::IsSignIn() const {
    // The test user counts as signed in, yet still needs the device to be online.
    return isSignin() && Services::Get().device().IsOnline();
}

void ServiceManager::SignInService(Answer onSuccess) {
    if (Instance) {
        Instance->SignIn(std::move(onSuccess));
    } else {
        Call(onSuccess, false);
    }
}

void ServiceManager::SignIn(Answer onSuccess) {
    if (!Services::Get().device().IsOnline()) return Call(onSuccess, false);
    Services::Get().account().Authenticate(
        Guarded(*this, [this, onSuccess](bool success) { StartRoutine(IEAnswer(onSuccess, success)); }));
}

// Both parameters are taken by value, since the routine outlives the callback that starts it.
Routine ServiceManager::IEAnswer(Answer onSuccess, bool success) {
    co_await EndOfFrame();
    Call(onSuccess, success);
}

void ServiceManager::ReportScore(std::string_view idLeaderboard, std::int64_t score, Answer callBack) {
    if (IsSignInService()) Services::Get().account().ReportScore(idLeaderboard, score, std::move(callBack));
}

void ServiceManager::ShowLeaderboardUI(std::string idLeadboard) {
    if (!Instance) return;
    // Ignores the answer, so the leaderboard is asked for even after a failed sign-in. It owns the
    // id because SignIn may call it in a later frame.
    const auto show = [id = std::move(idLeadboard)](bool) { Services::Get().account().ShowLeaderboard(id); };
    if (Instance->IsSignIn()) {
        show(true);
    } else {
        Instance->SignIn(show);
    }
}

}  // namespace hk
