/*
 * Runs the administrator's panel, which shows the player's rights and deletes the profiles and
 * tournament records of banned players. `ClearBannedProfile` fetches the list and hands it to
 * `IEClearProfiles`, which sends one deletion at a time and waits for its answer. `Reporter` ties
 * the two together: it logs each outcome and then wakes the routine. `BuildAdminPanel` fills in
 * the labels and the button that the other methods write to, so it has to run before them.
 */
#include "game/online/player_banned_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/services/game_service.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/text.h"
#include "game/online/ban_list.h"
#include "game/online/busy.h"
#include "game/online/cloud_database_manager.h"
#include "game/online/profile/profile.h"
#include "game/online/tournament/tournament_api.h"

namespace hk {
namespace {

constexpr std::size_t kLinesShown = 12;

const char* StatusKey(std::optional<bool> administrator) {
    if (!administrator) return "notice_canNotConnectToServer";
    return *administrator ? "admin_granted" : "admin_denied";
}

}  // namespace

void PlayerBannedManager::SignIn() {
    const auto show = [this](std::optional<bool> administrator) {
        statusText->SetText(Text(StatusKey(administrator)) + "\n" + Text("player_id", GameDatas::playerID()));
    };
    GameService::SignInService(
        Guarded(*this, [this, show] { CloudDatabaseManager::IsAdministrator(Busy(Guarded(*this, show))); }));
}

void PlayerBannedManager::ClearBannedProfile() {
    // This only starts the sign-in; the clearing has to be asked for again afterwards.
    if (GameDatas::playerID().empty()) return SignIn();
    // The button stays off until the routine ends, so two runs cannot overlap. A list that cannot
    // be read arrives empty: the routine then reports a count of 0 and turns the button on again.
    SetLoading(true);
    AccountAPI::GetListBanned(
        Guarded(*this, [this](const std::vector<std::string>& ids) { StartRoutine(IEClearProfiles(ids)); }));
}

void PlayerBannedManager::ClearProfile(const std::string& id, Action callback) {
    Profile::DeleteProfile(id, Reporter(id, std::move(callback)));
}

void PlayerBannedManager::ClearRank(TournamentType type, const std::string& id, Action callback) {
    TournamentAPI::DeletePlayerData(type, id, Reporter(id, std::move(callback)));
}

// Takes the ids by value because the routine outlives the callback that supplied them. A failed
// deletion does not end the run, since `Reporter` calls back either way. Each id costs one request
// for the profile and one for each tournament type.
Routine PlayerBannedManager::IEClearProfiles(std::vector<std::string> ids) {
    Report(Text("admin_banned_count", ids.size()));
    // Shared, since an answer may come after this routine has been stopped.
    const auto answered = std::make_shared<bool>();
    const Action onAnswer = [answered] { *answered = true; };
    // Reading the flag also clears it, so the next wait cannot end on the previous answer.
    const auto hasAnswered = [&] { return std::exchange(*answered, false); };
    for (const std::string& id : ids) {
        ClearProfile(id, onAnswer);
        co_await Until(hasAnswered);
        for (const TournamentType type : AllMembers<TournamentType>()) {
            ClearRank(type, id, onAnswer);
            co_await Until(hasAnswered);
        }
    }
    SetLoading(false);
}

void PlayerBannedManager::SetLoading(bool loading) {
    loading_ = loading;
    buttonClear->interactable = !loading;
}

std::function<void(bool)> PlayerBannedManager::Reporter(std::string id, Action callback) {
    return Guarded(*this, [this, id = std::move(id), callback = std::move(callback)](bool success) {
        Report(Format(success ? "delete success: {0}" : "delete failed: {0}", id));
        // Called after a failure too; otherwise `IEClearProfiles` would wait forever.
        Call(callback);
    });
}

void PlayerBannedManager::Report(std::string line) {
    // The line is passed as an argument, not as the format, so braces in it are printed as they
    // are.
    Log::Info("{}", line);
    lines_.push_back(std::move(line));
    // The 13th line pushes out the oldest, so the label shows the last 12.
    if (lines_.size() > kLinesShown) lines_.erase(lines_.begin());
    logText->SetText(fmt::to_string(fmt::join(lines_, "\n")));
}

void BuildAdminPanel(Object& root) {
    constexpr float kWidth = 880;
    auto& manager = root.Add<PlayerBannedManager>();
    kit::Backdrop(root);
    auto dialog =
        kit::Dialog(root, {kWidth + 112, 0}, {.title = kit::Key("admin_title"), .ribbon = kit::Purple});
    kit::Icon(dialog, "hammer", 180);
    manager.statusText =
        kit::Paragraph(kit::Card(dialog, {kWidth, 240}), "Status", Text("admin_sign_in_first"), 36);
    kit::Button(dialog, "SignIn", "person", kit::Key("sign_in"), kit::Blue, {kWidth, 130})
        .OnClick(manager, &PlayerBannedManager::SignIn);
    // Kept so that `SetLoading` can switch it off during a run.
    manager.buttonClear =
        kit::Button(dialog, "ClearBanned", "trash", kit::Key("admin_clear"), kit::Danger, {kWidth, 130})
            .OnClick(manager, &PlayerBannedManager::ClearBannedProfile);
    manager.logText =
        kit::Paragraph(kit::Inset(dialog, {kWidth, 500}), "Log", {}, 30).Justify(Align::TopLeft);
    // Ids in the log come from the cloud, so the label shows them literally and does not read them
    // as markup.
    manager.logText->richText = false;
}

}  // namespace hk
