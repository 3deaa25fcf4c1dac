/*
 * Builds the tournament board and switches between its two pages. The helpers lay out a page from
 * top to bottom and hand the widgets that change later to the page's `TournamentTab`. Opening the
 * board or tapping a tab leads to `SelectTab`, which stores the choice in `GameTournamentSetup`,
 * shows one page and starts its `ITab`. The tab bar, `tabs` and the values of `TournamentType`
 * must keep the same order, since one index serves all three. Closing resets the game mode but
 * leaves the chosen tournament, so the next opening finds it.
 */
#include "game/online/tournament/board_tournament.h"

#include "game/foundation/services/link.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/text/format.h"
#include "game/foundation/widgets/image_widgets.h"
#include "game/online/tournament/heroes_used.h"
#include "game/online/tournament/player_rank_item.h"
#include "game/online/tournament/reward_boards.h"
#include "game/online/tournament/tournament_tab.h"

namespace hk {
namespace {

constexpr float kWidth = 1020;
// Every page leaves this much free at its top, where the tab bar lies over the same content.
constexpr float kRoomForTabs = 128;
/// The banner's texts stand to the right of its cup.
constexpr float kTextWidth = 610;
constexpr float kTextMargin = 36;

// The picture's name is made from the type, so each tournament needs a picture of that name.
kit::Widget<Image> AddBanner(Object& page, TournamentTab& tab) {
    auto banner = kit::Picture(page, Format("pictures/arena_{0}", tab.type()), {kWidth, 380}).Named("Banner");
    auto prize = kit::Box(banner, "Prize").Pin(Align::Left, 196, 20);
    auto cup = kit::Picture(
        prize, tab.type() == TournamentType::legend ? "menu/online/cup_legend" : "menu/online/cup",
        {290, 290});
    cup.Add<Shiny>();
    kit::Sparkles(prize, 140);

    // Takes distances inwards from the banner's top right corner and turns them into negative
    // offsets. Down the banner, the stage takes 22 to 92, the rules 96 to 236, the notice 244 to
    // 292 and the bar 296 to 350, so a taller text means moving those below it.
    const auto place = [](auto widget, float height, float top) {
        return widget.Size(kTextWidth, height).At(Align::TopRight, -kTextMargin, -top);
    };
    tab.stageText = place(kit::Title(banner, {}, 52).Named("SeasonStage"), 70, 22);
    tab.noticeText = place(kit::Label(banner, "SeasonState", {}, 34), 48, 244);
    auto bar = kit::ProgressBar(banner, "SeasonBar", {kTextWidth - 40, 54}, kit::Blue)
                   .At(Align::TopRight, -kTextMargin, -296);
    tab.progress = bar;
    tab.durationText = kit::Label(bar, "SeasonLeft", {}, 34).Fill({40, 0, 20, 2});
    kit::Icon(bar, "hourglass", 72).Pin(Align::Left);
    return banner;
}

/// Returns the row, in which the legend tab puts its heroes before the words.
Object& AddRules(Object& banner, const char* key) {
    // The paragraph has no width of its own and flexes into what the row has left: all of it in
    // the normal tab, the space beside the heroes in the legend tab.
    auto row = kit::Row(banner, 14).Size(kTextWidth, 140).At(Align::TopRight, -kTextMargin, -96);
    kit::Paragraph(row, "SeasonRules", kit::Key(key), 32).Size(0, 136).Flex();
    return row;
}

// The well flexes to take the height that the banner and the buttons leave. The notice for an
// empty ranking starts hidden, and the tab holds it to show when it is needed.
void AddRanking(Object& page, TournamentTab& tab) {
    auto well = kit::Inset(page, {kWidth, 0}).Flex();
    tab.playerRankItems = {&PlayerRankItem::Source(), AddRankingList(well).content};
    auto empty = kit::Column(well, 10).Named("NoData").Hidden();
    empty.Add<kit::Entrance>();
    kit::Icon(empty, "ranking", 220);
    kit::Paragraph(empty, "NoDataText", kit::Key("notice_noData"), 40).Size(760, 130).Tint(kit::kMuted);
    tab.noticeNoData = empty;
}

void AddButtons(Object& page, TournamentTab& tab) {
    constexpr Vec2 kSideButton{296, 132};
    auto row = kit::Row(page, 20);
    kit::Button(row, "Rewards", "gift", kit::Key("season_prizes"), kit::Blue, kSideButton)
        .OnClick(tab, &TournamentTab::OpenBoardReward);
    // The chain ends with `Add`, so the tab holds the button's `ImageMaterial` here, not the
    // button. The click has to be attached before that.
    tab.buttonPlayUI = kit::Button(row, "PlayTournament", "battle", kit::Key("play"), kit::Go, {388, 160})
                           .OnClick(tab, &TournamentTab::Play)
                           .Add<ImageMaterial>();
    tab.buttonClaim = kit::Button(row, "ClaimPlace", "chest", kit::Key("claim_place"), kit::Gold, kSideButton)
                          .OnClick(tab, &TournamentTab::ClaimReward);
}

/// The tab's two panels go on `root`, from where they cover the title bar too.
template <class Tab>
Tab& AddPage(Object& root, Object& content, std::string name, const char* rulesKey) {
    // Both pages start hidden and fill the same space; `SelectTab` activates the one to show.
    auto page = kit::Column(content, 16).Named(std::move(name)).Fill({0, kRoomForTabs, 0, 26}).Hidden();
    auto& tab = page.Add<Tab>();
    Object& rules = AddRules(AddBanner(page, tab), rulesKey);
    if constexpr (std::is_same_v<Tab, LegendTournament>) {
        for (int i = 0; i < TournamentSetup::kLegendHeroes; ++i)
            tab.heroesDisplay.push_back(AddHeroRankDisplay(rules));
        // The paragraph was the row's first child and the heroes were added after it. Moving it to
        // the end puts the heroes first, so this must follow the loop.
        rules.child(0).SetAsLastSibling();
    }
    AddRanking(page, tab);
    AddButtons(page, tab);
    // Has to be set before the two panels are built, as both are made from the rewards it points
    // to.
    tab.rewardTournament = &TournamentRewards(tab.type());
    tab.boardReward = AddBoardRewardTournament(root, *tab.rewardTournament);
    tab.boardNoticeReward = AddBoardNoticeRewardTournament(root, *tab.rewardTournament);
    return tab;
}

}  // namespace

void BoardTournament::OnBegin() {
    // The stored type counts from 0 and `SelectTab` from 1, so type 1 is passed as tab 2.
    SelectTab(static_cast<int>(GameTournamentSetup::tournamentType) + 1);
}

void BoardTournament::SelectTab(int tabIndex) {
    const int selected = tabIndex - 1;
    // Stored before the page's `OnBegin` runs, so that anything reading it there finds the
    // tournament now shown.
    GameTournamentSetup::tournamentType = static_cast<TournamentType>(selected);
    buttonTabs->Show(selected);
    for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->SetActive(i == selected);
    tabs.at(selected)->Require<ITab>().OnBegin();
}

void BoardTournament::Clean() {
    GameSetup::gameMode = GameMode::none;
}

void BoardTournament::Discussion() {
    Link::Open(Link::groupSocial());
}

void BuildBoardTournament(Object& root) {
    auto& board = root.Add<BoardTournament>();
    auto content = kit::FullScreen(root, kit::Key("feature_tournament"));
    auto tools = kit::Row(root, 10).At(Align::TopLeft, 22, -20);
    kit::IconButton(tools, "TournamentHelp", "question", kit::Blue, 110).OnClick(board, [] {
        Board_UIs::Instance->OpenBoard("BoardNoticeTournament");
    });
    kit::IconButton(tools, "Discussion", "chat", kit::Blue, 110).OnClick(board, &BoardTournament::Discussion);

    board.buttonTabs = kit::Tabs(content,
                                 {{"TabNormal", kit::Key("tournament_normal")},
                                  {"TabLegend", kit::Key("tournament_legend")}},
                                 kWidth)
                           .At(Align::Top, 0, -4);
    // The tab bar reports positions from 0, hence the added 1.
    board.buttonTabs->onSelect.Add(board, [&board](int index) { board.SelectTab(index + 1); });
    // The order decides which page `SelectTab` shows for an index: normal first, then legend.
    board.tabs = {
        AddPage<NormalTournament>(root, content, "NormalTournament", "tournament_normal_rules").object(),
        AddPage<LegendTournament>(root, content, "LegendTournament", "tournament_legend_rules").object()};
}

}  // namespace hk
