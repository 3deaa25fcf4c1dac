#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "platform/account.h"

namespace hk {

/// The user who stands in for the real one while the `testService` setting is on: always signed in, with the
/// device's id and name.
platform::LocalUser TestUser();

/// Knows who is playing, and signs them in. Features call `GameService::SignInService`, which adds the
/// dialogs.
class ServiceManager final : public Component {
public:
    using Answer = std::function<void(bool success)>;

    static inline Ref<ServiceManager> Instance;

    static void CreateInstance();
    /// The id is empty while nobody is signed in.
    static platform::LocalUser GetUser();
    static bool isSignin() { return GetUser().authenticated; }
    /// Signed in, and online.
    static bool IsSignInService() { return Instance && Instance->IsSignIn(); }
    static void SignInService(Answer onSuccess);

    /// Does nothing, and does not call back, unless the player is signed in.
    static void ReportScore(std::string_view idLeaderboard, std::int64_t score, Answer callBack);
    /// Shows one leaderboard or all, after trying to sign in if need be.
    static void ShowLeaderboardUI(std::string idLeadboard = {});

    void Init();
    bool IsSignIn() const;
    /// Offline, the answer comes at once; otherwise at the end of a frame.
    void SignIn(Answer onSuccess);

private:
    void Awake() override;
    Routine IEAnswer(Answer onSuccess, bool success);
};

}  // namespace hk
