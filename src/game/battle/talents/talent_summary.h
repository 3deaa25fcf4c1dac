#pragma once

#include <string_view>
#include <vector>

#include "game/foundation/boards/boards.h"
#include "game/foundation/boards/popups.h"
#include "game/foundation/catalogue/talent_database.h"
#include "game/foundation/pooling.h"

// The screens that show talents which have been picked.

namespace hk {

class Image;
class ImageUI;
class Label;

/// A picked talent's picture, which tells what the talent does when it is tapped.
class TalentListedItem final : public Component {
public:
    Ref<Image> icon;
    Ref<ImageUI> imageUI;

    void Setup(const TalentDatabase& database);
    void ShowInfo();

private:
    const TalentDatabase* database_ = nullptr;
};

/// A list of pooled `TalentListedItem`s.
class TalentListedGenerator final : public Component {
public:
    ElementStruct talentObjs;
    /// Shown instead of an empty list.
    Ref<Object> emptyObj;

    void Generate(const std::vector<const TalentDatabase*>& entries);
};

/// Lists this battle's talents in the order picked, the heroes' and the towers' apart.
class BoardTalentSummary final : public Component, public IBoard {
public:
    static constexpr std::string_view kName = "BoardTalentSummary";

    Ref<TalentListedGenerator> talentListedGeneratorHero;
    Ref<TalentListedGenerator> talentListedGeneratorTower;
    Ref<Label> stageNameText;

    void OnBegin() override;
    /// Lets the battle go on, once the close button has closed the board.
    void Close();

private:
    void TalentSetup();
    void StageSetup();
};

/// Names one talent for four seconds of game time, then posts `TalentPopupClosed`.
class TalentPopup final : public Component, public IPopup {
public:
    Ref<Label> nameText;
    Ref<Label> describeText;

    void Setup(const TalentDatabase& database);
    void Off();
};

void BuildBoardTalentSummary(Object& root);
void BuildTalentPopup(Object& root);

}  // namespace hk
