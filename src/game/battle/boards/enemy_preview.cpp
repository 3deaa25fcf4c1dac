/*
 * Lists enemies as cards in a scrolling grid, together with a tip for the selected stage.
 * `BuildBoardEnemiesStatistics` makes the dialog and ties the card template, the grid and the tip
 * label to the board. `Setup` relies on those ties, so it has to come later; it fills in the
 * cards, the view's height and the tip.
 */
#include "game/battle/boards/enemy_preview.h"

#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/text/text.h"

namespace hk {
namespace {

constexpr Vec2 kCellSize{200, 232};
constexpr float kGap = 12;
constexpr int kColumns = 4;
constexpr int kMostRowsInView = 4;

int TipNumber(int stage) {
    constexpr int kTipCount = 23;
    static const std::map<int, int> kFixedTips{{1, 8}, {2, 12}, {3, 10}, {4, 4}, {9, 6}};
    const auto fixed = kFixedTips.find(stage);
    // Stage 2 gives tip 12, while stage 5 has no entry and draws a new one at each call.
    return fixed != kFixedTips.end() ? fixed->second : Random::Range(1, kTipCount + 1);
}

const Template kItem("EnemiesStatisticsItem", [](Object& root) {
    RectTransform::Of(root).SetSize(kCellSize);
    root.Add<ObjectPooled>().poolOnDisabled = false;
    auto& item = root.Add<EnemiesStatisticsItem>();
    auto card = kit::Card(root, {}).Fill();
    kit::Picture(card, "ui/panels/circle", {150, 150}).At(0, 22).Tint(Color::Hex(0xe6cf9c));
    item.ren = kit::Box(card, "Model").At(0, 24).Add<ObjectPreviewRenderer>();
    item.nameText = kit::Ink(card, "EnemyName", {}, 28).Size(170, 40).At(Align::Bottom, 0, 18);
});

}  // namespace

void BoardEnemiesStatistics::Setup(const std::vector<EnemyID>& enemyIDs) {
    // Cards of an earlier call would otherwise stay in the grid.
    enemyStruct.Clear();
    for (const EnemyID enemyID : enemyIDs) {
        // Each ID needs an entry, as the result is dereferenced at once.
        const EnemyDatabase& kind = *ResourcesData::GetEnemyDatabase(enemyID);
        const auto& item = enemyStruct.GenerateObject().Require<EnemiesStatisticsItem>();
        item.Setup(kind.preview.get());
        item.nameText->SetText(Text("enemy_name_" + kind.enemyName));
    }
    // Rounds up: 9 enemies make (9 + 3) / 4 = 3 rows, and 20 make 5, held to 4, with the rest
    // reached by scrolling.
    const int rows = std::min((static_cast<int>(enemyIDs.size()) + kColumns - 1) / kColumns, kMostRowsInView);
    auto& view = RectTransform::Of(enemyStruct.parent->GetInParent<ScrollView>()->object());
    // Three rows come to 3 * (232 + 12) = 732; the width stays as it was.
    view.SetSize({view.width(), static_cast<float>(rows) * (kCellSize.y + kGap)});

    tipText->SetText(Text("tip") + "\n\"" + Text(Format("tip_{0}", TipNumber(GameSetup::stageSelected))) +
                     "\"");
}

void BuildBoardEnemiesStatistics(Object& root) {
    auto& board = root.Add<BoardEnemiesStatistics>();
    auto dialog = kit::Dialog(root, {960, 0}, {.title = kit::Key("title_enemies_ahead"), .closable = true});
    auto grid = kit::Grid(kit::List(dialog, "Enemies", {848, kCellSize.y}).content, kCellSize, kColumns,
                          {kGap, kGap});
    grid->alignLastRow = true;
    // `kItem` has static storage, so the board can keep its address.
    board.enemyStruct = {&kItem, grid};
    board.tipText =
        kit::Paragraph(kit::Inset(dialog, {836, 230}), "Tip", {}, 38).Fill(Padding::Sides(32, 18));
    kit::Button(dialog, "Fight", "battle", kit::Key("to_battle"), kit::Go, {460, 132})
        .OnClick(board, [&root] { kit::CloseScreenOf(root); });
}

}  // namespace hk
