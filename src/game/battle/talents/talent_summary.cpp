/*
 * Builds and fills two views of picked talents: a board that lists them and a popup that announces
 * one. When the board begins, it sorts the picked ids into hero and tower talents and hands each
 * group to its own generator, which draws pooled pictures from a shared template. A tapped picture
 * pushes the talent's description as a notice. The popup is filled through Setup, which also
 * starts the countdown that hides it. The build functions at the end wire up the references that
 * these methods use without a null check.
 */
#include "game/battle/talents/talent_summary.h"

#include "game/battle/state/battle_controller.h"
#include "game/battle/talents/talent.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/popups/game_notice.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/widgets/image_widgets.h"

namespace hk {
namespace {

constexpr Vec2 kCellSize{144, 144};

void BuildListedItem(Object& root) {
    root.SetLayer(kUiLayer);
    RectTransform::Of(root).SetSize(kCellSize);
    root.Add<ObjectPooled>().poolOnDisabled = false;
    auto& item = root.Add<TalentListedItem>();
    // The order of the two frames matters: Setup picks index 0, the blue one, for a tower talent
    // and index 1, the red one, for a hero talent.
    item.imageUI =
        kit::Frame(root, kit::Blue, kCellSize)
            .Add<ImageUI>(std::vector<std::string_view>{"ui/panels/frame_blue", "ui/panels/frame_red"});
    item.imageUI->updateImage = false;
    item.icon = kit::Picture(root, "", kCellSize * 0.78f);
    kit::Tappable(root).OnClick(item, &TalentListedItem::ShowInfo);
}

const Template kTalentItemSource("ListedTalent", BuildListedItem);

TalentListedGenerator& AddList(Object& dialog, std::string name, std::string_view icon,
                               std::string titleKey) {
    constexpr Vec2 kSize{828, 340};
    constexpr int kColumns = 5;

    kit::PriceTag(dialog, name + "Title", icon, kit::Key(std::move(titleKey)), 44);
    auto well = kit::Inset(dialog, kSize).Named(std::move(name));
    auto& list = well.Add<TalentListedGenerator>();
    auto grid = kit::Grid(kit::List(well, "List", kSize - Vec2{16}).content, kCellSize, kColumns, {12, 12});
    grid->fitWidth = false;
    grid->align = Align::TopLeft;
    // Five cells of 144 with gaps of 12 make 5 * 156 - 12 = 768, which fits the list's width of
    // 828 - 16 = 812. The height starts at 0, as the number of rows is not known yet.
    RectTransform::Of(grid).SetSize({kColumns * (kCellSize.x + 12) - 12, 0});
    // The list keeps a pointer to the template, which has static storage and so outlives the
    // board.
    list.talentObjs = {.source = &kTalentItemSource, .parent = grid};
    list.emptyObj = kit::Label(well, "None", kit::Key("talent_summary_none"), 36)
                        .Fill(Padding::All(30))
                        .Tint(kit::kMuted);
    return list;
}

}  // namespace

void TalentListedItem::Setup(const TalentDatabase& database) {
    database_ = &database;
    icon->SetSprite(database.icon);
    imageUI->SetIndex(database.isTower ? 0 : 1);
}

void TalentListedItem::ShowInfo() {
    GameNotice::PushDescription(database_->talentDescribe(), position());
}

// Replaces whatever the list showed before, so calling it again does not double the entries. The
// pointers must not be null, and each item keeps its entry's address for later taps, so the
// entries must outlive the items.
void TalentListedGenerator::Generate(const std::vector<const TalentDatabase*>& entries) {
    talentObjs.Clear();
    for (const TalentDatabase* entry : entries)
        talentObjs.GenerateObject().Require<TalentListedItem>().Setup(*entry);
    emptyObj->SetActive(entries.empty());
}

void BoardTalentSummary::OnBegin() {
    TalentSetup();
    StageSetup();
}

// Appending in the order of the picked ids keeps that order within each group. Each id must have a
// catalogue entry, because the result is dereferenced at once.
void BoardTalentSummary::TalentSetup() {
    std::vector<const TalentDatabase*> towers;
    std::vector<const TalentDatabase*> heroes;
    for (const TalentID talentID : Talent::talentIDs()) {
        const TalentDatabase* talent = ResourcesData::GetTalentDatabase(talentID);
        (talent->isTower ? towers : heroes).push_back(talent);
    }
    talentListedGeneratorHero->Generate(heroes);
    talentListedGeneratorTower->Generate(towers);
}

void BoardTalentSummary::StageSetup() {
    stageNameText->SetText(ResourcesData::GetMapDatabase(GameSetup::stageSelected)->mapName());
}

void BoardTalentSummary::Close() {
    GamePlay_Controller::Instance->ResumeGame();
}

void TalentPopup::Setup(const TalentDatabase& database) {
    constexpr float kSeconds = 4;
    nameText->SetText(database.talentName());
    describeText->SetText(database.talentDescribe());
    // A talent that arrives while the popup is still up restarts the countdown. With calls at 0
    // and 3 seconds, the popup goes off at 7; without the cancel, the first timer would hide the
    // second talent at 4. Both calls must use the same name.
    CancelInvoke("Off");
    Invoke("Off", kSeconds, [this] { Off(); });
}

void TalentPopup::Off() {
    // Hidden before the event is posted, so a listener that shows the popup again is not undone
    // here.
    object().SetActive(false);
    EventDispatcher::PostEvent(EventID::TalentPopupClosed);
}

void BuildBoardTalentSummary(Object& root) {
    auto& board = root.Add<BoardTalentSummary>();
    auto dialog = kit::Dialog(
        root, {940, 0}, {.title = kit::Key("talent_summary_title"), .closable = true, .ribbon = kit::Purple});
    // The button is looked up by name among what the dialog has just made, so this must follow the
    // dialog's construction.
    root.Find("Close")->Require<Button>().OnClick(board, &BoardTalentSummary::Close);
    board.stageNameText = kit::Title(dialog, {}, 52).Named("StageName");
    board.talentListedGeneratorHero = AddList(dialog, "HeroTalents", "helmet", "talent_summary_heroes");
    board.talentListedGeneratorTower = AddList(dialog, "TowerTalents", "tower", "talent_summary_towers");
}

void BuildTalentPopup(Object& root) {
    auto& popup = root.Add<TalentPopup>();
    auto card = kit::Card(root, {720, 220}).At(Align::Top, 0, -280);
    card->raycastTarget = false;
    card.Add<kit::Entrance>();
    popup.nameText = kit::Ink(card, "TalentName", {}, 48).Dock(Align::Top, 64, Padding::All(26));
    popup.describeText = kit::Paragraph(card, "TalentDescribe", {}, 34).Fill({36, 90, 36, 26});
}

}  // namespace hk
