/*
 * Assembles dialogs and full screens on a root object. Both first stretch the root over the canvas
 * and mark it with ScreenRoot, through Dim or Backdrop, and then add their contents over that
 * layer. A close button climbs its parents from where it sits until it meets a board, a popup or
 * such a mark, so it needs no reference to what it closes.
 */
#include "game/foundation/boards/boards.h"
#include "game/foundation/boards/popups.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/widgets/button_keyboard.h"

namespace hk::kit {
namespace {

constexpr float kDialogPadding = 56;
constexpr float kRoomUnderRibbon = 100;
constexpr float kTitleBarHeight = 180;

/// Marks what a close button inside it closes, which may be a dialog within a board.
class ScreenRoot final : public Component {};

void FillCanvas(Object& root) {
    RectTransform::Of(root).Stretch();
    root.GetOrAdd<ScreenRoot>();
}

}  // namespace

void CloseScreenOf(Object& part) {
    // The nearest match wins, so a dialog inside a board closes alone. The board is tested first
    // because its root may carry the mark too, and would then be switched off without its host.
    for (Object* each = &part; each; each = each->parent()) {
        if (each->Get<IBoard>()) return Board_UIs::Instance->CloseBoard(each->name());
        if (each->Get<IPopup>() || each->Get<ScreenRoot>()) return each->SetActive(false);
    }
}

Widget<hk::Button> CloseButton(Object& parent) {
    auto button = Tappable(Picture(parent, "ui/buttons/close").Named("Close")).Pin(Align::TopRight, -38, -38);
    button.Add<ButtonKeyBoard>();
    return button.OnClick(*button, [&part = button.object()] { CloseScreenOf(part); });
}

Widget<Image> Dim(Object& root, float opacity) {
    FillCanvas(root);
    Widget<Image> dim = Box(root, "Dim").Fill().Add<Image>();
    dim.Tint(kNight.WithAlpha(opacity)).Add<Entrance>(Entrance::Style::fade);
    return dim;
}

Widget<LinearLayout> Dialog(Object& root, Vec2 size, const DialogOptions& options) {
    Dim(root);
    const bool titled = !options.title.text.empty();
    auto dialog = Column(root).Named("Dialog").Size(size.x, size.y);
    dialog.Pad({kDialogPadding, titled ? kRoomUnderRibbon : kDialogPadding, kDialogPadding, kDialogPadding});
    // Set after Size, which ends all fitting: a size of {860, 0} keeps the width and lets the
    // height follow the content.
    dialog->fitHeight = size.y == 0;
    dialog.Add<Image>("ui/panels/dialog");
    dialog.Add<Entrance>();
    if (titled) {
        Ribbon(dialog, options.title, std::min(size.x - 220, 720.0f), options.ribbon)
            .root.Pin(Align::Top, 0, -18);
    }
    if (options.closable) CloseButton(dialog);
    return dialog;
}

hk::Label& TitleOf(Object& dialog, std::string name) {
    // Needs a dialog built with a title that is not empty. After the rename, a second call no
    // longer finds this label.
    const Ref<Object> title = dialog.Find("Title");
    title->SetName(std::move(name));
    return title->Require<hk::Label>();
}

Widget<Image> Backdrop(Object& root) {
    FillCanvas(root);
    return Box(root, "Backdrop").Fill().Add<Image>("pictures/backdrop", Image::Mode::Cover);
}

Widget<RectTransform> FullScreen(Object& root, const Words& title) {
    Backdrop(root);
    auto content = Box(root, "Content").Fill({.top = kTitleBarHeight});
    content.Add<Entrance>();
    auto bar = Surface(root, "header", {}).Named("TitleBar").Dock(Align::Top, kTitleBarHeight);
    Title(bar, title, 68).Fill({160, 10, 160, 40});
    CloseButton(bar).Pin(Align::Right, -84, 16);
    return content;
}

}  // namespace hk::kit
