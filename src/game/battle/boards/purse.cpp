/*
 * Shows four player balances in a header row and registers each counter with the effect manager as
 * a place for rewards to fly to. AddPurse builds the root, the hidden row and the counters. From
 * then on Purse polls: once the battle has ended it switches the row on while a BoardSummary is
 * the top board, and rewrites the numbers from their getters.
 */
#include "game/battle/boards/purse.h"

#include "game/battle/boards/result_boards.h"
#include "game/battle/state/battle_controller.h"
#include "game/foundation/boards/boards.h"
#include "game/foundation/effects/effect_manager.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/util/game_extension.h"

namespace hk {
namespace {

class Purse final : public Component {
public:
    Ref<Object> row;

    Object& AddBalance(const std::string& name, std::string_view icon, int (*read)()) {
        const auto counter = kit::Counter(*row, name, icon, 210);
        balances_.push_back({counter.label, read});
        return counter.root;
    }

private:
    struct Balance {
        Ref<Label> label;
        int (*read)();
    };

    // The component sits on the root, not on the row, so it keeps updating while the row is
    // switched off and can switch it on again.
    void Update() override {
        if (!GamePlay_Controller::HasEnded()) return;
        const Object* board = Board_UIs::Instance->topBoard();
        row->SetActive(board && board->Get<BoardSummary>());
        for (const auto& [label, read] : balances_)
            label->SetText(GameExtension::ConvertToShortNumber(read()));
    }

    std::vector<Balance> balances_;
};

}  // namespace

void AddPurse(Object& parent, EffectManager& effects) {
    auto root = kit::Box(parent, "Purse").Fill();
    auto& purse = root.Add<Purse>();
    auto row = kit::Surface(root, "header", {}).Dock(Align::Top, 190).Hidden();
    row.Add<kit::Entrance>(kit::Entrance::Style::fade);
    purse.row = row;
    // Columns are 256 apart and shifted by 12, so -1.5, -0.5, 0.5 and 1.5 land at x = -372, -116,
    // 140 and 396.
    const auto place = [](Object& counter, float column) -> Object& {
        kit::Widget(RectTransform::Of(counter)).At(column * 256 + 12, 18);
        return counter;
    };
    effects.expTrans = place(purse.AddBalance("PurseExp", "exp", GameDatas::PlayerExpCurrent), -1.5f);
    effects.battlePassTrans =
        place(purse.AddBalance("PursePoints", "pass_point", GameDatas::battlePassPoint), -0.5f);
    effects.gemTrans = place(purse.AddBalance("PurseGem", "gem", GameDatas::Gem), 0.5f);
    effects.crystalTrans = place(purse.AddBalance("PurseCrystal", "crystal", GameDatas::Crystal), 1.5f);
}

}  // namespace hk
