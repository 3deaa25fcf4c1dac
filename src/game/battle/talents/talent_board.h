#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "game/foundation/boards/boards.h"
#include "game/foundation/catalogue/talent_database.h"

namespace hk {

class Image;
class ImageUI;
class Label;

/// One card of the deal. Tapping it picks its talent, and the battle goes on.
class TalentItem final : public Component {
public:
    Ref<Label> titleText;
    Ref<Label> describeText;
    Ref<Image> icon;
    /// Each shows its first sprite for a tower talent and its second for a hero talent.
    std::vector<Ref<ImageUI>> imageUIs;

    const TalentDatabase* database() const { return database_; }
    void Setup(const TalentDatabase& database);
    void Select();

private:
    const TalentDatabase* database_ = nullptr;
};

/// The pick between two waves: two tower talents and two hero talents, all different, in any order. The
/// player may pay for a new deal. A card that its pool cannot fill stays away, and a deal of none lets the
/// battle go on.
class BoardSelectTalent final : public Component, public IBoard {
public:
    using Pool = std::vector<const TalentDatabase*>;

    static constexpr std::string_view kName = "BoardSelectTalent";
    static constexpr int priceRoll = 20;

    Ref<Label> priceRollText;
    Ref<Object> buttonRoll;
    Ref<Object> buttonRollConfirm;
    /// Four of them.
    std::vector<Ref<TalentItem>> talentItems;

    /// Deals, from full pools.
    void Setup();
    /// Asks for a second tap, or tells the player that they cannot pay.
    void ConfirmRoll();
    void Roll();

    /// Draws by weight, and takes the draw out of the pool; none when no weight is left in it.
    static const TalentDatabase* GetTalentRandom(Pool& pool);
    static const Pool& GetDatabases();

private:
    void Start() override;
    void SetConfirmRoll(bool confirmRoll);
    Routine IEAction();
};

/// Fills its row with the picture of every talent there is.
class TalentRoller final : public Component {
private:
    void Awake() override;
};

void BuildBoardSelectTalent(Object& root);

}  // namespace hk
