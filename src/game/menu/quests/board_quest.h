#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/menu/parts/hinting_board.h"
#include "platform/date_time.h"

namespace hk {

/// The look of a tab's button, which is named "ButtonTab" and the tab.
class ButtonTab final : public Component {
public:
    /// Selected, and not.
    std::array<std::string_view, 2> sprites{"ui/buttons/tab_on", "ui/buttons/tab_off"};

    void Activate(bool value);
};

/// The quests, a tab for each type.
class BoardQuest final : public HintingBoard, public INotice {
public:
    /// Each has a `QuestGenerator`, and is known by its name.
    std::vector<Ref<Object>> tabs;
    std::vector<Ref<ButtonTab>> buttonTabs;

    /// Starts a new day of quests if one is due. Call it before the player can do anything that they count,
    /// or the first look at the board would wipe the morning's progress.
    static void CheckQuests();

    void OnBegin() override;
    bool NoticeActivate() override;
    void SelectTab(std::string_view tabName);
    void PingClaim();
};

/// Counts down to midnight in the `Label` of its object.
class QuestTimer final : public Component {
private:
    void OnEnable() override;
    Routine IECountDown(TimeSpan left);
};

void BuildBoardQuest(Object& root);

}  // namespace hk
