#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/foundation/state/ids.h"

namespace hk {

class Button;
class Label;

/// The administrator's tool: removes the profiles and the tournament results of all who are banned. Anyone
/// can run it, but the cloud turns down the deletions of everybody else.
class PlayerBannedManager final : public Component {
public:
    Ref<Label> statusText;
    /// The latest lines of what has been done.
    Ref<Label> logText;
    Ref<Button> buttonClear;

    bool loading() const { return loading_; }

    /// Signs in, and shows whether the cloud takes this account for an administrator.
    void SignIn();
    void ClearBannedProfile();
    void ClearProfile(const std::string& id, Action callback);
    void ClearRank(TournamentType type, const std::string& id, Action callback);

private:
    Routine IEClearProfiles(std::vector<std::string> ids);
    void SetLoading(bool loading);
    std::function<void(bool)> Reporter(std::string id, Action callback);
    void Report(std::string line);

    bool loading_ = false;
    std::vector<std::string> lines_;
};

void BuildAdminPanel(Object& root);

}  // namespace hk
