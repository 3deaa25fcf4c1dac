/*
 * Builds the popup for choosing an avatar, and the ringed portrait that other profile code uses as
 * well. A choice stores no number: its place among its siblings is the avatar it stands for. A tap
 * writes that place to `GameDatas`, and each started choice compares itself with the saved index
 * again when `PlayerAvatarChanged` arrives, so the choices need not know of each other.
 */
#include "game/online/profile/avatars.h"

#include "game/foundation/catalogue/sprite_library_asset.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/format.h"

namespace hk {
namespace {

constexpr float kChoiceSize = 190;

// `index` only names the object. The item goes by its sibling index, so choices must be added in
// order from 0, with no other child in the grid before them.
void AddChoice(Object& grid, int index) {
    auto cell = kit::Box(grid, Format("Avatar{0}", index), Vec2{kChoiceSize});
    auto& item = cell.Add<AvatarItem>();
    item.image = AddMedallion(cell, kChoiceSize).picture;
    item.selectedObj = kit::Box(cell, "Selected").Fill();
    kit::Sparkles(*item.selectedObj, kChoiceSize / 2);
    auto mark =
        kit::Picture(*item.selectedObj, "ui/buttons/round_gold", {84, 84}).Pin(Align::BottomRight, -26, 26);
    mark.Add<kit::Entrance>(kit::Entrance::Style::pop);
    kit::Icon(mark, "check", 64).At(0, 4);
    kit::Tappable(cell).OnClick(item, &AvatarItem::Select);
}

}  // namespace

void AvatarItem::Select() {
    GameDatas::SetPlayerAvatarIndex(object().siblingIndex());
}

void AvatarItem::Start() {
    image->sprite = SpriteLibraryAsset::GetPlayerAvatar(object().siblingIndex());
    ShowSelected();
    EventDispatcher::AddEvent(EventID::PlayerAvatarChanged, *this, &AvatarItem::ShowSelected);
}

void AvatarItem::ShowSelected() {
    selectedObj->SetActive(object().siblingIndex() == GameDatas::PlayerAvatarIndex());
}

Medallion AddMedallion(Object& parent, float size) {
    constexpr float kInsideRing = 0.87f;
    auto root = kit::Picture(parent, "ui/panels/medallion", Vec2{size}).Named("Medallion");
    // Added before the ring, so that the ring covers its edge. At size 190 the portrait is 190 *
    // 0.87 = 165.3 across.
    auto picture = kit::Picture(root, "", Vec2{size * kInsideRing}).Named("Portrait");
    kit::Picture(root, "ui/panels/ring", Vec2{size});
    return {root, picture};
}

void BuildPopupChangePlayerAvatar(Object& root) {
    root.Add<PopupChangePlayerAvatar>();
    auto dialog = kit::Dialog(root, {1000, 0},
                              {.title = kit::Key("choose_avatar"), .closable = true, .ribbon = kit::Blue});
    auto grid = kit::Grid(dialog, Vec2{kChoiceSize}, 4, {24, 28}).Pad(Padding::All(26));
    grid.Add<Image>("ui/panels/inset");
    for (int index = 0; index < SpriteLibraryAsset::PlayerAvatarCount(); ++index) AddChoice(grid, index);
    // There is nothing left to confirm here: the tap on a choice has already stored it.
    kit::Button(dialog, "Ok", kit::Key("ok")).OnClick(root, [&root] { root.SetActive(false); });
}

}  // namespace hk
