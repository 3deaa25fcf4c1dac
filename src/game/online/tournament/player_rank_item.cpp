/*
 * Builds the rows of a ranking and the list they stand in, and keeps the player's own row in sight
 * while the list scrolls. `Source` makes the template once, and `Setup` fills a row and works out
 * where it belongs in the list. `LateUpdate` compares that place with the scroll position and
 * sticks the row to an edge or puts it back. A stuck row leaves the layout, and a gap of its size
 * holds its place so that the other rows stay still. `Setup` needs the row to be in its list
 * already, below the header that `AddRankingList` puts first.
 */
#include "game/online/tournament/player_rank_item.h"

#include "game/foundation/catalogue/sprite_library_asset.h"
#include "game/foundation/pooling.h"
#include "game/foundation/popups/game_notice.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/game_settings.h"
#include "game/foundation/text/text.h"
#include "game/foundation/util/game_extension.h"
#include "game/foundation/widgets/image_widgets.h"
#include "game/online/ban_list.h"
#include "game/online/profile/avatars.h"
#include "game/online/profile/profile_boards.h"
#include "game/online/tournament/heroes_used.h"

namespace hk {
namespace {

// The places with a medal and a background of their own; from the next place on, rows show a
// number and share one background.
constexpr int kPodium = 3;
constexpr Vec2 kRowSize{984, 140};
constexpr float kHeaderHeight = 44;
/// Between a stuck row and the edge of the view.
constexpr float kStickMargin = 20;

// The columns, from the row's left edge.
constexpr float kPlaceX = 78;
constexpr float kAvatarX = 204;
constexpr float kNameX = 280;
constexpr float kResultMargin = 34;

void AddResult(Object& row, PlayerRankItem& item) {
    item.waveText = kit::Label(row, "RankWave", {}, 42)
                        .Size(240, 56)
                        .At(Align::Right, -kResultMargin, 28)
                        .Justify(Align::Right);
    auto time = kit::Row(row, 6).At(Align::Right, -kResultMargin, -24);
    kit::Icon(time, "clock", 40);
    item.timeText = kit::Label(time, "RankTime", {}, 30);
}

void BuildRow(Object& root) {
    RectTransform::Of(root).SetSize(kRowSize);
    root.Add<ObjectPooled>().poolOnDisabled = false;
    root.Add<LayoutElement>();
    auto& item = root.Add<PlayerRankItem>();
    // `Setup` picks a background by its position here: 0 for the player's own row, 1 to 3 for the
    // podium and 4 for everyone else.
    item.backgrounds.push_back(kit::Surface(root, "menu/online/row_mine", {}).Fill());
    for (int place = 1; place <= kPodium + 1; ++place)
        item.backgrounds.push_back(kit::Surface(root, RankBackground(place), {}).Fill());
    item.borderMineObj =
        kit::Surface(root, "menu/online/row_border", {}).Named("BorderMine").Fill(Padding::All(-4));

    item.rankIcon = AddMedal(root, 120).Pin(Align::Left, kPlaceX, 4);
    item.rankText = kit::Label(root, "RankNumber", {}, 56).Size(110, 80).Pin(Align::Left, kPlaceX, 4);
    const Medallion avatar = AddMedallion(root, 116);
    avatar.root.Pin(Align::Left, kAvatarX, 4);
    item.avatar = avatar.picture;
    item.nameText =
        kit::Label(root, "RankName", {}, 40).Size(410, 52).At(Align::Left, kNameX, 32).Justify(Align::Left);
    // Shows a player's name as it was written, without reading markup in it.
    item.nameText->richText = false;
    item.nameText->minScale = 0.3f;
    item.heroesUsed = AddHeroesUsed(root, 56).At(Align::Left, kNameX, -23);
    AddResult(root, item);

    item.debugObj = kit::IconButton(root, "Ban", "hammer", kit::Danger, 62)
                        .At(140, -27)
                        .OnClick(item, &PlayerRankItem::Ban);
    kit::Tappable(root).OnClick(item, &PlayerRankItem::ShowProfile)->pressedScale = 0.98f;
}

}  // namespace

// The template is built on the first call and shared by every later one.
const Template& PlayerRankItem::Source() {
    static const Template source("PlayerRankItem", BuildRow);
    return source;
}

void PlayerRankItem::Setup(int rank, const PlayerRankStruct& data) {
    object().SetName(Format("Rank{0}", rank));
    const bool onPodium = rank <= kPodium;
    rankIcon->object().SetActive(onPodium);
    if (onPodium) rankIcon->SetIndex(rank - 1);
    rankText->object().SetActive(!onPodium);
    rankText->SetText(ToString(rank));

    nameText->SetText(data.playerName);
    waveText->SetText(Text("rank_wave", data.wave));
    timeText->SetText(GameExtension::Display(data.time));
    heroesUsed->Setup(data.heroesRankUsed);
    avatar->sprite = SpriteLibraryAsset::GetPlayerAvatar(data.avatarIndex);

    const std::string myId = GameDatas::playerID();
    id_ = data.id;
    mine_ = id_ == myId;
    borderMineObj->SetActive(mine_);
    // The podium's colours win over the player's own: as rank 2 they get background 2, as rank 7
    // background 0. Another player at rank 7 gets 4.
    const int background = !onPodium && mine_ ? 0 : std::min(rank, kPodium + 1);
    for (int i = 0; i < std::ssize(backgrounds); ++i) backgrounds[i]->SetActive(i == background);
    // Depends on who is looking, not on whose row it is.
    debugObj->SetActive(std::ranges::count(AccountSettings::Admins(), myId) > 0);

    const auto& list = object().parent()->Require<LinearLayout>();
    // The header is child 0 of the list, so a row's rank is also its sibling index.
    index_ = rank;
    // The row's middle, measured from the top of the content. With no padding and a spacing of 10,
    // rank 1 lies at -124: 44 of header, 10 of spacing and half a row. It is calculated rather
    // than read from the transform, which `Stick` moves.
    localY_ = -(list.padding.top + kHeaderHeight + (list.spacing + kRowSize.y) * static_cast<float>(rank) -
                kRowSize.y / 2);
}

void PlayerRankItem::ShowProfile() const {
    Popup_UIs::OpenPopup<PopupProfilePlayer>("PopupProfilePlayer")->Setup(id_);
}

// The confirmation keeps its own copy of the id, so it still means this player if the row is
// filled with another in the meantime.
void PlayerRankItem::Ban() const {
    // Only the administrators read this, in their own language: "Lock this account".
    GameNotice::PushConfirm("Khóa tài khoản này", [id = id_] { AccountAPI::Ban(id); });
}

void PlayerRankItem::LateUpdate() {
    if (!mine_) return;
    const auto& content = object().parent()->Require<RectTransform>();
    const float scrolled = content.anchoredPosition().y;
    const float highest = -kRowSize.y / 2;
    // Both limits are for the row's middle, measured from the top of the view. In a view 1000 high
    // the row fits entirely between -70 and -930.
    const float lowest = kRowSize.y / 2 - content.object().parent()->Require<RectTransform>().height();
    if (const float y = localY_ + scrolled; y > highest) {
        // Subtracting the scroll turns a place in the view into one in the content. Scrolled by
        // 500, the row goes to -590, which is 90 below the view's top and leaves the margin of 20
        // above it.
        Stick(highest - kStickMargin - scrolled);
    } else if (y < lowest) {
        Stick(lowest + kStickMargin - scrolled);
    } else {
        Unstick();
    }
}

void PlayerRankItem::Stick(float y) {
    // The gap also records that the row is stuck. It is made once, and later frames only move the
    // row along with the scrolling.
    if (!gap_) {
        gap_ = kit::Box(*object().parent(), "Gap", kRowSize);
        // As the last child the row is drawn over those it passes, while the gap takes the index
        // it has left.
        object().SetAsLastSibling();
        gap_->SetSiblingIndex(index_);
        Require<LayoutElement>().ignore = true;
    }
    transform().SetLocalPosition({transform().localPosition().x, y});
}

void PlayerRankItem::Unstick() {
    // Runs in every frame in which the row is in view, and does nothing unless there is a gap to
    // take away.
    Object* gap = std::exchange(gap_, nullptr);
    if (!gap) return;
    // Switched off and moved to the end first, so that the gap neither takes up room nor shifts
    // the row's index, even if it outlives this call.
    gap->SetActive(false);
    gap->SetAsLastSibling();
    gap->Destroy();
    object().SetSiblingIndex(index_);
    Require<LayoutElement>().ignore = false;
}

kit::ScrollList AddRankingList(Object& parent) {
    const kit::ScrollList list = kit::List(parent, "Ranking", kRowSize, Axis::Vertical, 10);
    list.view.Fill({0, 8, 0, 8});
    // Being part of the content, the header scrolls with the rows. Its height and its place as the
    // first child enter into `localY_` and `index_`, and its headings use the same column
    // positions as the rows.
    auto header = kit::Box(list.content, "RankingHeader", {kRowSize.x, kHeaderHeight});
    const auto heading = [&](const char* key, float width) {
        return kit::Label(header, "Heading", kit::Key(key), 30).Size(width, kHeaderHeight).Tint(kit::kMuted);
    };
    heading("ranking_place", 140).Pin(Align::Left, kPlaceX, 0);
    heading("ranking_player", 300).At(Align::Left, kNameX, 0).Justify(Align::Left);
    heading("ranking_result", 300).At(Align::Right, -kResultMargin, 0).Justify(Align::Right);
    return list;
}

// The pictures are in order of place, so place 1 is index 0; the fourth is for places below the
// podium.
kit::Widget<ImageUI> AddMedal(Object& parent, float size) {
    auto medal = kit::Picture(parent, "", Vec2{size}).Named("Medal");
    medal.Add<Shiny>();
    auto& switcher = medal.Add<ImageUI>(std::vector<std::string_view>{
        "menu/online/medal_1", "menu/online/medal_2", "menu/online/medal_3", "menu/online/medal_rest"});
    switcher.updateImage = false;
    return switcher;
}

const char* RankBackground(int place) {
    constexpr const char* kByPlace[] = {"menu/online/row_gold", "menu/online/row_silver",
                                        "menu/online/row_bronze", "ui/panels/plate"};
    // Places count from 1, so 1 gives gold, and 4 and all later ones give the plain plate.
    return kByPlace[std::min(place - 1, kPodium)];
}

}  // namespace hk
