#pragma once

#include "engine/scene/object.h"

namespace hk {

class Label;
class TowerDatabase;

/// The card that a tower menu shows beside a tapped entry: the tower's name, what it does, and its stats.
class TowerInfoPopupInGame final : public Component {
public:
    Ref<Label> titleText;
    Ref<Label> describeText;
    Ref<Label> damageText;
    Ref<Label> speedAttackText;
    Ref<Label> hpText;
    Ref<Object> hpObj;
    /// The child that is drawn. It leaves the popup's own place as far as it must to clear the menu.
    Ref<Object> card;

    /// Shows the card next to the target, on the side that has room.
    void Follow(Object& target);
    /// With `showNext`, each stat is followed by what the next level adds.
    void Setup(const TowerDatabase& database, int level, bool showNext);
    void Off();

private:
    void KeepClearOf(Vec2 menu, bool above) const;
};

}  // namespace hk
