/*
 * Builds the talent board and runs its deals. Setup starts a routine that draws talents at random
 * from a tower pool and a hero pool and shows the cards one by one. Tapping a card adds its talent
 * and closes the board through the battle controller, which lets time run again. A new deal takes
 * two taps on two buttons that share one place, and goes through Setup again once it is paid for.
 */
#include "game/battle/talents/talent_board.h"

#include <algorithm>

#include "game/battle/state/battle_controller.h"
#include "game/battle/talents/talent.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/sound_components.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/popups/game_notice.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/game_purchaser.h"
#include "game/foundation/text/rich_text.h"
#include "game/foundation/text/text.h"
#include "game/foundation/widgets/image_widgets.h"

namespace hk {
namespace {

// Should be twice kTalentsDealtFromEachPool: further cards would stay hidden, and further draws
// would never be dealt.
constexpr int kCardCount = 4;

// The order of the two sprites matters, since TalentItem::Setup picks index 0 for a tower and 1
// for a hero.
ImageUI& AddKindSwitch(Object& picture, std::string_view tower, std::string_view hero) {
    auto& kind = picture.Add<ImageUI>(std::vector{tower, hero});
    kind.updateImage = false;
    return kind;
}

// Lays the cards out two by two: index 0 lands at (-236, 300), index 3 at (236, -266). The
// TalentItem sits on the hidden holder, so switching its object on or off takes the whole card
// with it.
TalentItem& AddCard(Object& parent, int index) {
    const Vec2 place{index % 2 == 0 ? -236 : 236, index < 2 ? 300 : -266};
    auto holder = kit::Box(parent, "Card").At(place.x, place.y).Hidden();
    holder.Add<kit::Entrance>(kit::Entrance::Style::pop);
    holder.Add<Sounder>("talent_appear");
    auto& item = holder.Add<TalentItem>();

    auto card = kit::Picture(holder, "ui/talent_cards/tower").Named(Format("TalentCard{0}", index + 1));
    kit::Tappable(card).OnClick(item, &TalentItem::Select);
    item.imageUIs = {
        AddKindSwitch(card, "ui/talent_cards/tower", "ui/talent_cards/hero"),
        AddKindSwitch(kit::Icon(card, "tower", 58).At(-152, 210), "ui/icons/tower", "ui/icons/helmet")};
    auto icon = kit::Picture(card, "", {210, 210}).At(0, 122);
    icon.Add<kit::Bob>(Vec2{0, 5}, 2.0f + 0.2f * static_cast<float>(index));
    item.icon = icon;
    item.titleText = kit::Label(card, "Name", {}, 44).Size(384, 64).At(0, -40);
    item.describeText = kit::Ink(card, "Describe", {}, 33).Size(350, 136).At(0, -160);
    item.describeText->wrap = true;
    return item;
}

/// A band of all the talents, which drifts to and fro behind the title.
void AddRoller(Object& parent) {
    auto band = kit::Row(parent, 30).Named("Roller").At(0, 722);
    band.Add<TalentRoller>();
    band.Add<CanvasGroup>().alpha = 0.3f;
    band.Add<kit::Bob>(Vec2{500, 0}, 40.0f);
}

// The names cross over: the first button calls ConfirmRoll, which only swaps the buttons, and the
// second calls Roll, which pays.
void AddRollButtons(Object& parent, BoardSelectTalent& board) {
    constexpr Vec2 kSize{520, 128};
    auto place = kit::Box(parent, "Rolling", kSize).At(0, -650);
    auto roll = kit::Button(place, "Roll", "replay", kit::Key("talent_roll"), kit::Blue, kSize);
    board.buttonRoll = roll.OnClick(board, &BoardSelectTalent::ConfirmRoll);
    auto confirm =
        kit::Button(place, "RollConfirm", "check", kit::Key("talent_roll_confirm"), kit::Gold, kSize);
    board.buttonRollConfirm = confirm.OnClick(board, &BoardSelectTalent::Roll).Hidden();
    auto price = kit::Surface(place, "pill", {170, 72}).Pin(Align::TopRight, -6, -6);
    // The price lies over the buttons, and would otherwise catch the taps meant for them.
    price->raycastTarget = false;
    board.priceRollText = kit::Label(price, "RollPrice", {}, 44).Fill(Padding::Sides(18, 4));
}

}  // namespace

// Keeps a pointer to the entry, so the catalogue has to outlive the card.
void TalentItem::Setup(const TalentDatabase& database) {
    database_ = &database;
    titleText->SetText(database.talentName());
    describeText->SetText(database.talentDescribe());
    icon->SetSprite(database.icon);
    for (ImageUI* each : imageUIs) each->SetIndex(database.isTower ? 0 : 1);
}

void TalentItem::Select() {
    // A second finger may lift from another card after the board has closed.
    if (!object().activeInHierarchy()) return;
    // The entry is set by now, because IEAction calls Setup right after showing a card, with no
    // wait between. The talent is added before the board closes, so it already counts when the
    // battle goes on.
    Talent::AddTalent(database_->talentID);
    GamePlay_Controller::Instance->CloseBoard(BoardSelectTalent::kName);
    AudioManager::PlaySoundStatic("talent_selected");
}

void BoardSelectTalent::Start() {
    priceRollText->SetText(Format("{0} <size=50>{1}", priceRoll, TextIcon::crystal));
}

void BoardSelectTalent::Setup() {
    SetConfirmRoll(false);
    // A deal may still be showing its cards. Left running, it would go on filling the same cards
    // as the new one.
    StopAllRoutines();
    StartRoutine(IEAction());
}

void BoardSelectTalent::SetConfirmRoll(bool confirmRoll) {
    buttonRoll->SetActive(!confirmRoll);
    buttonRollConfirm->SetActive(confirmRoll);
}

void BoardSelectTalent::ConfirmRoll() {
    // Checked before the second button appears, so a player who cannot pay is told at the first
    // tap. The crystals themselves are spent in Roll.
    if (GameDatas::Crystal() < priceRoll) return GameNotice::PushNoticeNotEnoughCrystal();
    SetConfirmRoll(true);
}

void BoardSelectTalent::Roll() {
    // The new deal hangs on the purchase's callback, so the cards on show stay until then. Its
    // pools are full again, so the same talents may come back.
    GamePurchaser::UseCrystal(priceRoll, [this] { Setup(); });
}

const BoardSelectTalent::Pool& BoardSelectTalent::GetDatabases() {
    return ResourcesData::GetTalentDatabases();
}

// With weights 10, 30 and 60 the draw is 0 to 99. A draw of 35 goes to 25 and then to -5, which
// picks the second talent. Weights of 0 or below count as 0 and cannot be picked, since they never
// take the draw below zero.
const TalentDatabase* BoardSelectTalent::GetTalentRandom(Pool& pool) {
    int total = 0;
    for (const TalentDatabase* talent : pool) total += std::max(talent->percentageSpawn, 0);
    if (total <= 0) return nullptr;
    int draw = Random::Range(0, total);
    for (const TalentDatabase* talent : pool) {
        draw -= std::max(talent->percentageSpawn, 0);
        if (draw >= 0) continue;
        // Erasing ends the validity of the loop's iterators, so the function must return at once.
        std::erase(pool, talent);
        return talent;
    }
    return nullptr;
}

Routine BoardSelectTalent::IEAction() {
    constexpr float kInterval = 0.05f;

    for (TalentItem* card : talentItems) card->object().SetActive(false);
    Pool towers;
    Pool heroes;
    // The pools are local copies of the pointers, so taking talents out of them leaves the
    // catalogue whole.
    for (const TalentDatabase* talent : GetDatabases()) (talent->isTower ? towers : heroes).push_back(talent);

    std::vector<Pool*> toDeal;
    // One entry for each draw. Picking entries at random mixes the order of towers and heroes
    // while their numbers stay fixed.
    for (int i = 0; i < kTalentsDealtFromEachPool; ++i) toDeal.insert(toDeal.end(), {&towers, &heroes});
    int dealt = 0;
    for (TalentItem* card : talentItems) {
        if (toDeal.empty()) break;
        const auto drawn = toDeal.begin() + Random::Range(0, static_cast<int>(toDeal.size()));
        const TalentDatabase* talent = GetTalentRandom(**drawn);
        // Has to follow the draw, which still reads through this iterator.
        toDeal.erase(drawn);
        // An empty pool uses up both the entry and this card, which stays hidden, and the next
        // card follows without a wait.
        if (!talent) continue;
        card->object().SetActive(true);
        card->Setup(*talent);
        ++dealt;
        // Counted in real seconds, since an open board holds the battle's time scale at 0.
        co_await RealSeconds(kInterval);
    }
    // Loading refuses a catalogue that could come to this, but a board with nothing to pick would hold the
    // battle for good.
    if (dealt == 0) GamePlay_Controller::Instance->CloseBoard(kName);
}

void TalentRoller::Awake() {
    for (const TalentDatabase* talent : ResourcesData::GetTalentDatabases()) {
        kit::Picture(object(), talent->icon, {110, 110});
    }
}

void BuildBoardSelectTalent(Object& root) {
    auto& board = root.Add<BoardSelectTalent>();
    kit::Dim(root, 0.8f);
    auto table = kit::Box(root, "Table");
    table.Add<kit::Entrance>(kit::Entrance::Style::fade);
    kit::Rays(table, 1700, kit::kGold.WithAlpha(0.22f));
    AddRoller(table);
    kit::Ribbon(table, kit::Key("talent_pick_title"), 760, kit::Purple).root.At(0, 716);
    kit::Label(table, "Hint", kit::Key("talent_pick_hint"), 36).Size(960, 50).At(0, 610).Tint(kit::kMuted);
    // IEAction fills the list from the front, so the upper cards appear before the lower ones.
    for (int i = 0; i < kCardCount; ++i) board.talentItems.emplace_back(AddCard(table, i));
    AddRollButtons(table, board);
}

}  // namespace hk
