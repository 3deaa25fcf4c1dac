#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/foundation/effects/gift_preview.h"
#include "game/foundation/kit/kit.h"

// What the shop and the reward boards are dressed with.

namespace hk {

/// A glossy card in "blue", "purple", "green", "orange" or "red".
kit::Widget<Image> AddPrizeCard(Object& parent, std::string name, std::string_view color, Vec2 size);

// The marks of a prize's state. Each starts hidden, and lets presses through.

/// A veil over the parent, with a green seal.
kit::Widget<Image> AddClaimedMark(Object& parent, float sealSize = 110, Vec2 sealAt = {0, 0});
/// A thin veil over the parent, with a padlock on its corner.
kit::Widget<Image> AddLockMark(Object& parent);
/// A golden glow around the parent, with sparkles.
kit::Widget<Image> AddReadyMark(Object& parent);

/// A picture that stands in a showcase.
struct Figure {
    std::string sprite;
    /// From the middle of the showcase's floor to the middle of the figure's lower edge.
    Vec2 foot;
    float height;
    bool floats = false;
};

/// Lays a golden frame over the parent's edges.
void AddGoldFrame(Object& parent);
/// A framed landscape ("day", "dawn", "night" or "frost") with figures in it, listed from back to front.
kit::Widget<RectTransform> AddShowcase(Object& parent, std::string_view vista, Vec2 size,
                                       std::initializer_list<Figure> figures);

/// A strip of parchment, as wide as a 900-unit dialog holds, with an icon and the text of a key.
void AddExplanation(Object& dialog, std::string_view icon, std::string key);

/// A counter of gems or crystals, for a board that hides the header. Rewards fly to it while it is shown.
kit::Widget<RectTransform> AddBoardBalance(Object& parent, GiftKind currency);

/// A price in crystals, as text with an icon.
std::string CrystalPrice(int price);

}  // namespace hk
