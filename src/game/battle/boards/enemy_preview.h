#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "game/foundation/boards/boards.h"
#include "game/foundation/pooling.h"
#include "game/foundation/state/ids.h"
#include "game/foundation/widgets/object_preview_renderer.h"

namespace hk {

/// One enemy kind, shown alive.
class EnemiesStatisticsItem final : public Component {
public:
    Ref<ObjectPreviewRenderer> ren;
    Ref<Label> nameText;

    void Setup(const Template* preview) const { ren->SetSource(preview); }
};

/// Opens before the first wave, with every enemy kind of the stage and a tip.
class BoardEnemiesStatistics final : public Component, public IBoard {
public:
    ElementStruct enemyStruct;
    Ref<Label> tipText;

    void Setup(const std::vector<EnemyID>& enemyIDs);
};

void BuildBoardEnemiesStatistics(Object& root);

}  // namespace hk
