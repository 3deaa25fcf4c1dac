/*
 * Rates a tower by its damage over time, weighted by its kind and by the road within its range,
 * and buys the build or upgrade that adds most to that rating for its price. Spend() takes a
 * candidate from BestPurchase() and either saves up for it or has Buy() work the menus. Two things
 * carry over between calls: savingFor_ holds off the search until the gold is there, and
 * unreachable_ keeps out points where a purchase failed.
 */
#include "drive/bot/tower_buyer.h"

#include "drive/bot/field.h"
#include "engine/scene/template.h"
#include "game/battle/map/map.h"
#include "game/battle/state/battle_data.h"
#include "game/combat/towers/tower_level.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/state/game_setup.h"

namespace hk::drive {
namespace {

/// How many units of road lie within `range` of the point, on a path of average closeness.
float RoadInReach(Vec2 point, float range) {
    float road = 0;
    for (const Lane& lane : Map::GetPoints()) {
        // A sample counts in full up to half a unit inside the range and fades to nothing half a
        // unit beyond it. With a range of 3, distances of 2.5, 3 and 3.5 give 1, 0.5 and 0.
        for (const Vec2 sample : lane) road += Clamp01(range + 0.5f - Distance(sample, point));
    }
    return road / static_cast<float>(Map::GetPoints().size());
}

/// How many times its listed damage one attack is worth in an ordinary wave, for the crowd that it hits or
/// the time that it wins.
float WorthOfAttack(TowerID towerID) {
    using enum TowerID;
    constexpr std::array<std::pair<TowerID, float>, 8> kWorths{{{cannon, 2.6f},
                                                                {dynamite, 3.5f},
                                                                {fire, 3.5f},
                                                                {freeze, 4},
                                                                {pollute, 9},
                                                                {trap, 1},
                                                                {trooper, 4},
                                                                {wizard, 2.6f}}};
    const auto* found = std::ranges::find(kWorths, towerID, &std::pair<TowerID, float>::first);
    return found == kWorths.end() ? 1 : found->second;
}

/// A rough measure of what a tower of that level does from that point.
float Firepower(const TowerDatabase& tower, int level, Vec2 point) {
    // Level 0 stands for a point without a tower, so the gain from building is the whole firepower
    // of level 1.
    if (level == 0) return 0;
    const Object& model = tower.source->prototype();
    const auto own = model.Require<Tower_Data>().CaculateData(level);
    const auto* barracks = model.Get<Trooper_Data>();
    // A tower with soldiers is rated by the soldier's damage and timing, but the range below still
    // comes from the tower's own data.
    const auto fighter = barracks ? barracks->CaculateDataSoldier(level) : own->Clone();
    const auto& attack = fighter->As<AttackData>();
    // Twice the road is less than twice the fire, since a tower is busy for as long as a column passes.
    const float busy = std::pow(RoadInReach(point, own->As<AttackData>().range), 0.7f);
    // With the power of 0.7, doubling the road gives about 1.62 times the fire.
    return WorthOfAttack(tower.towerID) * attack.damage / attack.timeAttack * busy;
}

int CountOf(const TowerDatabase* tower) {
    return static_cast<int>(
        std::ranges::count(TowerPointManager::GetTowerPoints(), tower, &TowerPoint::database));
}

}  // namespace

float FireAt(Vec2 place) {
    float fire = 0;
    for (const TowerPoint* point : TowerPointManager::GetTowerPoints()) {
        if (point->free() || Distance(place, point->position()) > point->data()->Stats().range) continue;
        fire += Firepower(*point->database(), point->data()->Level(), point->position());
    }
    return fire;
}

bool TowerBuyer::Spend() {
    // The choice is made afresh once the gold reaches the remembered price, so a different
    // purchase may win by then.
    if (GamePlay_Data::Gold() < savingFor_) return false;
    const Purchase purchase = BestPurchase();
    if (!purchase.point) unreachable_.clear();
    // With 80 gold and a best price of 100 this becomes 100, and nothing is bought even if
    // something cheaper is on offer.
    savingFor_ = purchase.price > GamePlay_Data::Gold() ? purchase.price : 0;
    if (!purchase.point || savingFor_ > 0) return false;
    const bool bought = Buy(purchase);
    if (bought) {
        // One success gives all the points left out another chance, as does a search that finds no
        // candidate.
        unreachable_.clear();
    } else {
        unreachable_.insert(purchase.point);
    }
    return bought;
}

TowerBuyer::Purchase TowerBuyer::BestPurchase() const {
    Purchase best;
    const auto consider = [&best](TowerPoint& point, const TowerDatabase& tower, int level, int price,
                                  float liking) {
        const float gain =
            Firepower(tower, level, point.position()) - Firepower(tower, level - 1, point.position());
        const float worth = liking * gain / static_cast<float>(price);
        // As worth starts at 0, a purchase that adds no fire is not chosen, and of two equal ones
        // the first stays.
        if (worth > best.worth) best = {&point, &tower, price, worth};
    };
    for (TowerPoint* point : TowerPointManager::GetTowerPoints()) {
        if (!point->activeAndEnabled() || !point->IsInteractable() || unreachable_.contains(point)) continue;
        if (!point->free()) {
            if (!point->data()->IsMaxLevel())
                consider(*point, *point->database(), point->data()->Level() + 1, point->priceUpgrade(), 1);
            continue;
        }
        // The liking falls with the number of that kind already standing: 1 for none, 1 / 1.3 or
        // about 0.77 for one, and 0.625 for two.
        for (const TowerID towerID : GameSetup::towersSelected()) {
            const TowerDatabase* tower = ResourcesData::GetTowerDatabase(towerID);
            // A mix of kinds answers more kinds of enemy.
            consider(*point, *tower, 1, tower->priceBuild(),
                     1 / (1 + 0.3f * static_cast<float>(CountOf(tower))));
        }
    }
    return best;
}

bool TowerBuyer::Buy(const Purchase& purchase) {
    constexpr float kMenuSeconds = 0.6f;
    TowerPoint& point = *purchase.point;
    const auto level = [&point] { return point.free() ? 0 : point.data()->Level(); };
    const int before = level();
    const std::string entry =
        point.free() ? "Build_" + std::string(Name(purchase.tower->towerID)) : "Upgrade";
    if (!TapInField(player_, point.object())) return false;
    player_.Wait(kMenuSeconds);
    if (player_.TryTap(entry)) player_.TryTap(entry);
    if (const auto ground = BareGround(); ground && Player::TapPoint(entry)) player_.Tap(*ground);
    // Success is judged by the tower's level and not by whether the taps landed, so a menu that
    // took a tap but sold nothing counts as a failure.
    return level() > before;
}

}  // namespace hk::drive
