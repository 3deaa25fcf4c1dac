#pragma once

#include <string_view>
#include <vector>

#include "game/menu/parts/hinting_board.h"

namespace hk {

/// Asks for stars. However many the player gives, its button leads to the game's store page.
class BoardRate final : public HintingBoard {
public:
    Ref<Object> buttonRate;
    /// The lit stars, from left to right.
    std::vector<Ref<Object>> stars;
    int star = 0;

    void OnBegin() override { SetStar(0); }
    void SetStar(int count);
    void Rate();
};

/// Starts a mail to the makers on a topic of the player's choice.
class BoardFeedback final : public Component, public IBoard {
public:
    static void SendMail(std::string_view topic);
};

void BuildBoardRate(Object& root);
void BuildBoardFeedback(Object& root);

}  // namespace hk
