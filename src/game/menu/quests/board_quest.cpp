/*
 * Builds the quest board, with a page and a button for each quest type, and switches between them.
 * Page and button are tied by name alone: a tap passes the page's name to `SelectTab`, which shows
 * that page and lights the button whose name is derived from it. What can be claimed is asked of
 * the pages, so the board keeps no progress of its own. The builder must have filled `tabs` before
 * `OnBegin` opens the first.
 */
#include "game/menu/quests/board_quest.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/text/format.h"
#include "game/foundation/time/deadline.h"
#include "game/menu/feature_buttons.h"
#include "game/menu/offers/remove_ads.h"
#include "game/menu/parts/prize_widgets.h"
#include "game/menu/quests/quest_list.h"

namespace hk {
namespace {

constexpr float kWidth = 1040;

// `AddTab` and `SelectTab` must both take the name from here: a page called `daily` goes with the
// button `ButtonTabdaily`.
std::string ButtonNameOf(std::string_view tabName) {
    return Format("ButtonTab{0}", tabName);
}

void AddTab(BoardQuest& board, Object& buttons, Object& pages, QuestType type) {
    Object& tab = AddQuestList(pages, type);
    auto button =
        kit::Surface(buttons, "ui/buttons/tab_off", {200, 112}).Named(ButtonNameOf(tab.name())).Flex();
    kit::Label(button, "Caption", kit::Key(Format("quest_tab_{0}", type)), 40).Fill({22, 6, 22, 14});
    kit::Tappable(button).OnClick(board, [&board, &tab] { board.SelectTab(tab.name()); });
    AddNoticeNode(button, tab, {EventID::QuestItemChanged, EventID::CrystalChanged});
    board.tabs.emplace_back(tab);
    board.buttonTabs.emplace_back(button.Add<ButtonTab>());
}

}  // namespace

void ButtonTab::Activate(bool value) {
    Require<Image>().SetSprite(sprites[value ? 0 : 1]);
}

void BoardQuest::CheckQuests() {
    for (const QuestData* quest : ResourcesData::GetQuestDatas()) quest->CheckQuest();
}

void BoardQuest::OnBegin() {
    SelectTab(tabs.front()->name());
    // A page filled at an earlier opening isn't generated again, so this event brings its entries
    // up to date.
    EventDispatcher::PostEvent(EventID::QuestItemChanged);
}

bool BoardQuest::NoticeActivate() {
    return std::ranges::any_of(tabs,
                               [](const Object* tab) { return tab->Require<INotice>().NoticeActivate(); });
}

void BoardQuest::SelectTab(std::string_view tabName) {
    for (Object* tab : tabs) {
        tab->SetActive(tab->name() == tabName);
        if (tab->activeSelf()) tab->Require<ITab>().OnBegin();
    }
    for (ButtonTab* button : buttonTabs) button->Activate(button->object().name() == ButtonNameOf(tabName));
}

void BoardQuest::PingClaim() {
    for (const Object* tab : tabs) tab->Require<QuestGenerator>().PingClaim();
}

void QuestTimer::OnEnable() {
    // The span comes from the clock at each enabling; the routine then takes off a second per step
    // by itself, so 3 seconds left are drawn as three texts.
    StartRoutine(IECountDown(NextMidnight() - platform::Now()));
}

Routine QuestTimer::IECountDown(TimeSpan left) {
    for (; left > TimeSpan{}; left = left - TimeSpan::FromSeconds(1)) {
        Require<Label>().SetText(
            fmt::format("Reset after: {:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));
        co_await Seconds(1);
    }
}

void BuildBoardQuest(Object& root) {
    auto& board = root.Add<BoardQuest>();
    auto room = kit::FullScreen(root, kit::Key("feature_quests"));
    auto banner =
        AddShowcase(room, "dawn", {kWidth, 290},
                    {{"cards/heroes/farios", {-380, 0}, 262}, {"menu/prizes/scroll", {-150, 26}, 200, true}})
            .At(Align::Top, 0, -10);
    const kit::Captioned clock = AddClockPill(banner, "QuestTime", 480);
    clock.root.At(240, 58);
    // `QuestTimer` writes to the `Label` of its own object, so it goes on the label and not on the
    // pill's root.
    clock.label.Add<QuestTimer>();
    AddRemoveAds(banner).At(250, -56);

    auto buttons = kit::Row(room, 8).Size(kWidth, 112).At(Align::Top, 0, -324);
    // The tops are stacked by hand: the buttons end at 324 + 112 = 436, and the pages start 8
    // below.
    auto pages = kit::Box(room, "Pages").Fill({.top = 444});
    for (const QuestType type : {QuestType::daily, QuestType::battle, QuestType::towers, QuestType::heroes})
        AddTab(board, buttons, pages, type);
}

}  // namespace hk
