#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/object.h"

namespace hk {

/// Pauses the battle behind its boards, switches its speed, and ends it: progress is saved, and the result
/// board opens with the rewards.
class GamePlay_Controller final : public SceneInstance<GamePlay_Controller> {
public:
    void PauseGame() { OpenBoard("BoardSettings"); }
    void ResumeGame() { CloseBoard("BoardSettings"); }
    void OpenBoard(std::string_view boardName) { OpenAndReturnBoard(boardName); }
    Object* OpenAndReturnBoard(std::string_view boardName);
    /// The battle goes on once no board is left open, unless it has ended.
    void CloseBoard(std::string_view boardName);
    void ChangeSpeedGame();

    /// The first result stands; later calls do nothing.
    void EndGame(bool victory);
    bool endGame() const { return victory_.has_value(); }
    /// None while the battle runs.
    std::optional<bool> victory() const { return victory_; }
    /// False outside a battle too.
    static bool HasEnded() { return Instance && Instance->endGame(); }

private:
    void Start() override;
    void ResumeIfUncovered() const;
    Routine IEEndGame(bool victory);

    std::optional<bool> victory_;
};

}  // namespace hk
