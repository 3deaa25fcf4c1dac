#pragma once

#include <map>
#include <vector>

#include "drive/player.h"

namespace hk {
class HeroUIItem;
class ItemTableElement;
}  // namespace hk

namespace hk::drive {

/// The part of the bot that works the command bar: it posts the heroes where the towers' fire is thickest,
/// casts skills into crowds, sends the heroes after what has slipped through, uses hell fire in big fights,
/// and keeps the other items for when lives are at stake.
class Commander {
public:
    explicit Commander(Player& player) : player_(player) {}

    /// Gives at most one order. False if it gave none.
    bool Command();

private:
    /// Between two waves, sends the heroes back to where they hold enemies under the most fire.
    bool Regroup();
    bool CastSkill(HeroUIItem& portrait, const std::vector<Object*>& enemies);
    bool Intercept(HeroUIItem& portrait, const Object& leader);
    bool UseHellFire(const std::vector<Object*>& enemies);
    bool UseStock(const Object& leader);
    /// Drags from a source to a point of the field, and then leaves that source alone for a while.
    bool Drop(Object& source, Vec2 world, float restSeconds);

    Player& player_;
    /// In game time.
    std::map<const Object*, double> restingUntil_;
    double nextItemAt_ = 0;
    /// The wave after which each portrait's hero was last sent to its post.
    std::map<const HeroUIItem*, int> postedAfter_;
};

/// The enemies that are alive, the nearest to the keep first.
std::vector<Object*> EnemiesByProgress();

/// Taps the most useful card of the open talent board. False if there is none to tap yet.
bool PickTalent(Player& player);

}  // namespace hk::drive
