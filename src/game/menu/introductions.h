#pragma once

#include <vector>

#include "game/foundation/state/ids.h"
#include "game/menu/lineups/perk_rows.h"
#include "game/menu/parts/hinting_board.h"

namespace hk {

/// Presents a hero. Whoever opens it calls `Setup`.
class BoardIntroduceHero final : public Component, public IBoard {
public:
    Ref<Label> heroNameText;
    Ref<Image> portrait;
    Ref<HeroSkillItem> skillItem;
    std::vector<Ref<HeroIntrinsicItem>> intrinsicItems;

    void Setup(HeroID heroID);
};

/// Presents a tower. Whoever opens it calls `Setup`.
class BoardIntroduceTower final : public Component, public IBoard {
public:
    Ref<Label> towerNameText;
    Ref<Image> picture;
    std::vector<Ref<TowerIntrinsicItem>> intrinsicItems;

    void Setup(TowerID towerID);
};

/// Tells what tournaments are.
class BoardIntroduceTournament final : public HintingBoard {};

void BuildBoardIntroduceHero(Object& root);
void BuildBoardIntroduceTower(Object& root);
void BuildBoardIntroduceTournament(Object& root);

}  // namespace hk
