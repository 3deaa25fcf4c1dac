#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "game/foundation/kit/motion.h"
#include "game/foundation/kit/palette.h"
#include "game/foundation/kit/widget.h"

/// The builders that every screen is made of; see docs/interface.md. Each adds a finished-looking child to
/// `parent`. Sizes are interface units. An `icon` is a part of the sheet "ui/icons" or a full sprite name.
namespace hk::kit {

/// What a label says: a finished text, or `Key("play")`, which follows the player's language.
struct Words {
    Words() = default;
    Words(std::string finished) : text(std::move(finished)) {}
    Words(const char* finished) : text(finished) {}

    std::string text;
    bool isKey = false;
};
Words Key(std::string key);

// Arranging

/// An invisible rectangle that holds things together.
Widget<RectTransform> Box(Object& parent, std::string name, Vec2 size = {100, 100});
/// Rows, columns and grids take the size of their content until they are given one.
Widget<LinearLayout> Row(Object& parent, float spacing = 28);
Widget<LinearLayout> Column(Object& parent, float spacing = 24);
Widget<GridLayout> Grid(Object& parent, Vec2 cellSize, int columns, Vec2 spacing = {20, 20});

struct ScrollList {
    Widget<ScrollView> view;
    /// The parent of the rows. It grows with them.
    Widget<LinearLayout> content;
};
/// A clipped list that scrolls. For a scrolling grid, put a `Grid` into its content.
ScrollList List(Object& parent, std::string name, Vec2 size, Axis axis = Axis::Vertical, float spacing = 16);

// Pictures and surfaces

/// A sprite fitted into `size` (by default its own), keeping its shape. The empty name shows nothing yet.
Widget<Image> Picture(Object& parent, std::string_view sprite, Vec2 size = {0, 0});
Widget<Image> Icon(Object& parent, std::string_view icon, float size = 72);
/// A nine-slice that stops presses: a part of the sheet "ui/panels" or a full sprite name.
Widget<Image> Surface(Object& parent, std::string_view art, Vec2 size);
/// Dark slate, for a widget that floats over the field or a map.
Widget<Image> Panel(Object& parent, Vec2 size);
/// Lighter slate, for the rows of a list.
Widget<Image> Plate(Object& parent, Vec2 size);
/// Parchment in a wooden frame; write on it with `Ink` and `Paragraph`.
Widget<Image> Card(Object& parent, Vec2 size);
/// A dark well sunk into a panel.
Widget<Image> Inset(Object& parent, Vec2 size);
/// The pointer under a "bubble" or "tooltip" surface, `x` from its middle.
Widget<Image> BubbleTail(Object& bubble, float x);
/// The coloured frame behind an item, a gift or a portrait.
Widget<Image> Frame(Object& parent, Tone tone, Vec2 size = {160, 160});
/// A golden glow around the parent, to mark the chosen one.
Widget<Image> Highlight(Object& parent);
Widget<Image> Divider(Object& parent, float width = 480);
Widget<Image> Glow(Object& parent, float size, Color color = kGold);
/// A slowly turning sunburst, to put behind a prize.
Widget<RectTransform> Rays(Object& parent, float size, Color color = kAmber);
/// Stars that twinkle and rise within `radius` of the parent's centre.
Widget<RectTransform> Sparkles(Object& parent, float radius, Color color = kCream);
/// The red dot on the parent's top right corner.
Widget<Image> RedDot(Object& parent);

// Text. All of it shrinks to fit its box, which is as wide as the parent until it is given a `Size`.

/// One line of outlined cream type, for anything but parchment.
Widget<hk::Label> Label(Object& parent, std::string name, const Words& words = {}, float size = 40);
/// A large golden `Label`.
Widget<hk::Label> Title(Object& parent, const Words& words, float size = 60);
/// One line of brown type, for parchment.
Widget<hk::Label> Ink(Object& parent, std::string name, const Words& words = {}, float size = 40);
/// Wrapping text: brown on parchment, cream elsewhere. It fills the parent, or the room left in a column.
Widget<hk::Label> Paragraph(Object& parent, std::string name, const Words& words = {}, float size = 40);

/// A label that comes with something around it. Place and hide `root`; write to `label`.
struct Captioned {
    Widget<RectTransform> root;
    Widget<hk::Label> label;
};
/// A heading on a ribbon.
Captioned Ribbon(Object& parent, const Words& words, float width = 640, Tone tone = Danger);
/// A small coloured sticker: "New", "x2", "Lv. 3".
Captioned Tag(Object& parent, std::string name, const Words& words, Tone tone = Danger,
              Vec2 size = {130, 52});
/// A number in a dark pill, with an icon over its left end. `name` names the label.
Captioned Counter(Object& parent, std::string name, std::string_view icon, float width = 240);
/// An icon and an amount side by side, centred as a pair. `name` names the label.
Captioned PriceTag(Object& parent, std::string name, std::string_view icon, const Words& amount = {},
                   float size = 48);

// Controls. Every one dips and clicks when pressed, and greys when it is not interactable.

Widget<hk::Button> Button(Object& parent, std::string name, const Words& words, Tone tone = Go,
                          Vec2 size = {320, 124});
/// The same with an icon before the words: a price, a video, a home.
Widget<hk::Button> Button(Object& parent, std::string name, std::string_view icon, const Words& words,
                          Tone tone = Gold, Vec2 size = {320, 124});
/// A round button.
Widget<hk::Button> IconButton(Object& parent, std::string name, std::string_view icon, Tone tone = Blue,
                              float size = 120);
/// The red cross, named "Close", on the parent's top right corner. It closes the board or popup that it is
/// in.
Widget<hk::Button> CloseButton(Object& parent);
/// Makes anything a button: a card, a portrait, an empty box.
Widget<hk::Button> Tappable(Object& object);
/// The label of a button made here, which is named after it: "Buy" has "BuyText".
hk::Label& CaptionOf(Object& button);
/// Closes the board that `part` is in through its host, or switches off the popup that it is in.
void CloseScreenOf(Object& part);

/// A slider that only shows a value, from 0 to 1.
Widget<hk::Slider> ProgressBar(Object& parent, std::string name, Vec2 size = {480, 48}, Tone tone = Go);
Widget<hk::Slider> Slider(Object& parent, std::string name, float width = 480);

/// A row of tabs, of which one is lit.
class TabBar final : public Component {
public:
    std::vector<Ref<hk::Button>> tabs;
    /// The player has tapped the tab of that index, which is lit by then.
    Signal<int> onSelect;

    /// Lights a tab and tells nobody.
    void Show(int index);
};
struct Tab {
    std::string name;
    Words words;
};
Widget<TabBar> Tabs(Object& parent, const std::vector<Tab>& tabs, float width = 860);

// Whole screens. `root` is the board's or popup's own object, which is made to fill the canvas.

/// Darkens all that lies behind `root`, and stops presses.
Widget<Image> Dim(Object& root, float opacity = 0.72f);

struct DialogOptions {
    /// Goes on a ribbon across the top; none when empty.
    Words title{};
    /// Adds a `CloseButton`.
    bool closable = false;
    Tone ribbon = Danger;
};
/// A golden frame that eases in over a dimmed screen. The result is a centred column of that outer size, with
/// 56 units of padding (100 above, under a ribbon). With a height of 0 it is as high as its content.
Widget<LinearLayout> Dialog(Object& root, Vec2 size, const DialogOptions& options = {});
/// The label on a dialog's ribbon, renamed for a title that is written later.
hk::Label& TitleOf(Object& dialog, std::string name);
/// The patterned cloth behind full screens.
Widget<Image> Backdrop(Object& root);
/// A full screen with a backdrop, a title bar and a `CloseButton`. The result is the room under the bar: at
/// least 1080 x 1740, and larger on other screens.
Widget<RectTransform> FullScreen(Object& root, const Words& title);

}  // namespace hk::kit
