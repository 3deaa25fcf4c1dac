/*
 * Chooses and carries out the bot's orders on the command bar. `Command` tries its options in a
 * fixed order and stops at the first that leads to a drag: with no enemies it posts heroes,
 * otherwise it goes through skills, interceptions, hell fire and the stock of items. These all end
 * in `Drop`, which turns a field point into a drag and keeps a rest time for the thing dragged.
 * The choices rest on `EnemiesByProgress`, whose first entry is the enemy with the least road
 * left.
 */
#include "drive/bot/commander.h"

#include <algorithm>

#include "drive/bot/field.h"
#include "drive/bot/tower_buyer.h"
#include "engine/input/raycast.h"
#include "game/battle/heroes/hero_portraits.h"
#include "game/battle/items/item_table.h"
#include "game/battle/map/map.h"
#include "game/battle/state/battle_data.h"
#include "game/battle/talents/talent_board.h"
#include "game/battle/towers/tower_point.h"
#include "game/combat/core/unit_data.h"
#include "game/combat/towers/tower_level.h"
#include "game/foundation/boards/boards.h"

namespace hk::drive {
namespace {

/// An enemy with less road than this ahead of it is about to cost a life.
constexpr float kDangerDistance = 4;

float WayLeft(const Object& enemy) {
    return enemy.Require<IEnemyMovement>().distanceExit();
}

/// The hit points of the enemies within `radius` of a point.
float ThreatNear(Vec2 point, float radius, const std::vector<Object*>& enemies) {
    // The radius is inclusive, so when `point` is an enemy's own position, that enemy counts too.
    float threat = 0;
    for (const Object* enemy : enemies) {
        if (Distance(enemy->position(), point) <= radius) threat += enemy->Require<IData>().hpCurrent();
    }
    return threat;
}

/// The visible stretch of the path that the towers cover best.
Vec2 PostOn(const Lane& path) {
    const Rect clear{Screen::size() * Vec2{0.1f, 0.25f}, Screen::size() * Vec2{0.9f, 0.8f}};
    // Places outside the clear part of the screen score -1. If the whole path is outside, they all
    // tie and `max` returns its first point.
    return std::ranges::max(path, {},
                            [&](Vec2 place) { return clear.Contains(OnScreen(place)) ? FireAt(place) : -1; });
}

bool CanUse(const ItemTableElement* slot) {
    return slot && slot->Quantity() > 0;
}

int WorthOf(TalentID talentID) {
    using enum TalentID;
    // The index is the worth, so the order of this list matters:
    // `increase_percentage_damage_tower` scores 5, `increase_percentage_hp_hero` 0, and a talent
    // not listed -1.
    constexpr std::array kBestLast{increase_percentage_hp_hero,
                                   increase_percentage_damage_hero,
                                   incease_rate_crital_tower,
                                   incease_rate_earn_gold_kill_enemies_tower,
                                   item_gold,
                                   increase_percentage_damage_tower};
    const auto* found = std::ranges::find(kBestLast, talentID);
    return found == kBestLast.end() ? -1 : static_cast<int>(found - kBestLast.begin());
}

}  // namespace

std::vector<Object*> EnemiesByProgress() {
    std::vector<Object*> enemies;
    for (Object* object : World::Current().scene().children()) {
        // Only direct children of the scene are looked at. `IEnemyMovement` is tested first, so
        // `IData` is required only of enemies.
        if (object->activeSelf() && object->Get<IEnemyMovement>() && object->Require<IData>().isLife())
            enemies.push_back(object);
    }
    // Stable, so enemies with equal road left keep the scene's order and the choice between them
    // is repeatable.
    std::ranges::stable_sort(enemies, {}, [](const Object* enemy) { return WayLeft(*enemy); });
    return enemies;
}

bool PickTalent(Player& player) {
    // Needs an open board, which `AnswerScreen` is sure of through `IsBoardOpening`.
    const auto* board = Board_UIs::Instance->topBoard()->Get<BoardSelectTalent>();
    // Holds off until the last card is active, because the choice below compares all of them.
    if (!board || !board->talentItems.back()->activeAndEnabled()) return false;
    // On a tie `max` returns the first card, so with no listed talent on offer the first one is
    // taken.
    const auto best = std::ranges::max(
        board->talentItems, {}, [](const TalentItem* card) { return WorthOf(card->database()->talentID); });
    return player.TryTap(best->object().child(0));
}

bool Commander::Command() {
    if (GamePlay_Data::CountEnemies() == 0) return Regroup();
    std::vector<Object*> enemies = EnemiesByProgress();
    // Orders are drags to a point on the screen, so enemies outside it cannot be aimed at. Erasing
    // keeps the order, and the front is still the one with the least road left.
    std::erase_if(enemies,
                  [](const Object* enemy) { return !Screen::rect().Contains(OnScreen(enemy->position())); });
    if (enemies.empty()) return false;
    for (HeroUIItem* portrait : HeroSpawner::Instance->heroUIItems) {
        const Object* hero = portrait->hero();
        if (!hero || !hero->Require<IData>().isLife()) continue;
        if (CastSkill(*portrait, enemies) || Intercept(*portrait, *enemies.front())) return true;
    }
    return UseHellFire(enemies) || UseStock(*enemies.front());
}

bool Commander::Regroup() {
    std::size_t slot = 0;
    for (HeroUIItem* portrait : HeroSpawner::Instance->heroUIItems) {
        // The slot advances even for a hero that is then skipped, so a death does not shift the
        // others to new lanes. With 2 lanes, 3 portraits get lanes 0, 1 and 0.
        const Lane& path = Map::GetPoints()[slot++ % Map::GetPoints().size()];
        const Object* hero = portrait->hero();
        if (!hero || !hero->Require<IData>().isLife() || postedAfter_[portrait] == GamePlay_Data::Wave())
            continue;
        // Limits a hero to one posting per wave. A portrait not yet in the map reads as 0, so
        // nobody is posted while the wave is 0.
        postedAfter_[portrait] = GamePlay_Data::Wave();
        return Drop(portrait->object(), PostOn(path), 0);
    }
    return false;
}

bool Commander::CastSkill(HeroUIItem& portrait, const std::vector<Object*>& enemies) {
    constexpr float kCrowdRadius = 1.5f;
    constexpr float kCastSeconds = 4;
    if (!portrait.skillItem().activate()) return false;
    // Only once the fight has come near, or the hero would leave its post to get within range.
    constexpr float kReach = 6;
    const Object* target = nullptr;
    float most = 0;
    // Tries a circle around each enemy in reach and keeps the one with the most hit points: three
    // enemies of 100 close together beat a lone one of 250. Reach limits only the centre, not who
    // is counted around it. On a tie the enemy with less road left stays, and with nobody in reach
    // `target` stays null.
    for (const Object* enemy : enemies) {
        if (Distance(enemy->position(), portrait.hero()->position()) > kReach) continue;
        const float threat = ThreatNear(enemy->position(), kCrowdRadius, enemies);
        if (threat > most) std::tie(target, most) = std::pair{enemy, threat};
    }
    return target && Drop(portrait.skillItem().object(), target->position(), kCastSeconds);
}

bool Commander::Intercept(HeroUIItem& portrait, const Object& leader) {
    constexpr float kChaseDistance = 2 * kDangerDistance;
    constexpr float kEngaged = 2;
    constexpr float kWalkSeconds = 5;
    // The first distance is road left to the exit, the second a straight line to the hero. A
    // leader with 7 left and 3 away from the hero is chased; one with 9 left, or already within 2,
    // is not.
    if (WayLeft(leader) > kChaseDistance ||
        Distance(leader.position(), portrait.hero()->position()) < kEngaged)
        return false;
    return Drop(portrait.object(), leader.position(), kWalkSeconds);
}

bool Commander::UseHellFire(const std::vector<Object*>& enemies) {
    constexpr std::size_t kBigFight = 6;
    constexpr float kTowerReach = 2.5f;
    constexpr float kBurnSeconds = 10;
    ItemTableElement* slot = ItemTable::GetItemElement(ItemID::hellFire);
    // Either condition is enough: six enemies on screen, or a leader with at most 8 of road left.
    if (!CanUse(slot) || (enemies.size() < kBigFight && WayLeft(*enemies.front()) > 2 * kDangerDistance))
        return false;
    const TowerPoint* best = nullptr;
    float most = 0;
    for (const TowerPoint* point : TowerPointManager::GetTowerPoints()) {
        if (!point->CanHellFire()) continue;
        // Hit points in reach times tower level: 300 near a level 2 tower make 600 and beat 500
        // near a level 1 tower. With no enemy near any usable tower, `best` stays null and the
        // item is kept.
        const float worth =
            ThreatNear(point->position(), kTowerReach, enemies) * static_cast<float>(point->data()->Level());
        if (worth > most) std::tie(best, most) = std::pair{point, worth};
    }
    return best && Drop(slot->object(), best->position(), kBurnSeconds);
}

bool Commander::UseStock(const Object& leader) {
    constexpr float kSecondsBetweenItems = 6;
    using enum ItemID;
    // Gold is used whenever there is some, ahead of the danger test that guards the other items.
    if (ItemTableElement* bag = ItemTable::GetItemElement(gold); CanUse(bag))
        return Drop(bag->object(), {0, 0}, 1);
    if (WayLeft(leader) > kDangerDistance || Time::now() < nextItemAt_) return false;
    // In order of preference: the first item in stock is used, even if later ones are there as
    // well.
    for (const ItemID itemID : {bomb, freeze, posion, hadad, aiden, soldier}) {
        ItemTableElement* slot = ItemTable::GetItemElement(itemID);
        if (!CanUse(slot)) continue;
        // One shared time spaces out all these items, whichever slot they come from. That is why
        // `Drop` gets no rest of its own here.
        nextItemAt_ = Time::now() + kSecondsBetweenItems;
        return Drop(slot->object(), leader.position(), 0);
    }
    return false;
}

bool Commander::Drop(Object& source, Vec2 world, float restSeconds) {
    // A source that was never dragged reads as 0 and so is not resting. The key is the object's
    // address, so a hero's portrait and its skill rest separately if they are separate objects.
    if (Time::now() < restingUntil_[&source]) return false;
    const auto grip = FindTapPoint(source);
    if (!grip) return false;
    // Recorded only once there is a grip, so a source that could not be grabbed may be tried again
    // at once. True means that the drag was made, not that the game accepted it.
    restingUntil_[&source] = Time::now() + restSeconds;
    player_.Drag(*grip, OnScreen(world));
    return true;
}

}  // namespace hk::drive
