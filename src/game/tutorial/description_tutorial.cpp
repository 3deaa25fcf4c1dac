/*
 * Sets a note next to a point of the interface and switches on the arrow that faces that point.
 * The short `Show` chooses a side from the horizontal position and hands over to the long one,
 * which fills in the text and moves the board.
 */
#include "game/tutorial/description_tutorial.h"

#include "game/foundation/kit/kit.h"

namespace hk {

void DescriptionTutorial::Show(std::string text, Vec2 position) {
    constexpr float kMiddle = 3;
    Show(std::move(text), position, position.x < -kMiddle ? -1 : position.x < kMiddle ? 0 : 1);
}

void DescriptionTutorial::Show(std::string text, Vec2 position, int anchor) {
    constexpr Vec2 kBeside{3.5f, 1.7f};
    constexpr Vec2 kAbove{0, 3};
    object().SetActive(true);
    describeText->SetText(std::move(text));
    // The arrow sits on the side of the board that faces the point, hence opposite to the anchor:
    // a board to the right (1) shows its left arrow.
    arrowLeft->SetActive(anchor == 1);
    arrowCenter->SetActive(anchor == 0);
    arrowRight->SetActive(anchor == -1);
    // Any other anchor leaves the text showing without an arrow, and the board where it last
    // stood.
    if (std::abs(anchor) > 1) return;
    // For a position of {2, 1}, an anchor of 1 gives {5.5, 2.7} and an anchor of 0 gives {2, 4}.
    board->transform().SetPosition(position + (anchor == 0 ? kAbove : kBeside * Vec2(anchor, 1)));
}

DescriptionTutorial& AddDescriptionTutorial(Object& layer) {
    auto root = kit::Box(layer, "GuideNote").Hidden();
    root.Add<CanvasGroup>().blocksRaycasts = false;
    auto& description = root.Add<DescriptionTutorial>();
    auto board = kit::Surface(root, "bubble", {560, 200});
    board.Add<kit::Entrance>();
    description.board = board;
    description.describeText = kit::Ink(board, "GuideNoteText", {}, 36).Fill({34, 22, 34, 26});
    description.describeText->wrap = true;

    const auto arrow = [&board](Align corner, float x, float y, float tilt) {
        auto picture = kit::Picture(board, "ui/guide/arrow").Pin(corner, x, y).Tilt(tilt);
        return Ref<Object>(picture.object());
    };
    description.arrowLeft = arrow(Align::BottomLeft, 6, -4, -50);
    description.arrowRight = arrow(Align::BottomRight, -6, -4, 50);
    description.arrowCenter = arrow(Align::Bottom, 0, -50, 0);
    return description;
}

}  // namespace hk
