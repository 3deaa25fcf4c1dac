#pragma once

#include <string>

#include "game/menu/parts/hinting_board.h"

namespace hk {

/// Presents one of the makers' other games, a new one after every three pops. The game is silent meanwhile.
class BoardAds final : public HintingBoard {
public:
    Ref<Object> adsVondrel;
    Ref<Object> adsQuibb2;
    Ref<Object> adsHarrowen4;

    void OnBegin() override;

private:
    /// Unlike `OnClose`, this also runs when the scene goes while the board is open.
    void OnDisable() override;
};

/// A banner that leads to its game's store page.
class AdsItem final : public Component {
public:
    std::string linkAndroid;
    std::string linkIOS;

    const std::string& linkGame() const { return linkAndroid; }
    void Download();
};

void BuildBoardAds(Object& root);

}  // namespace hk
