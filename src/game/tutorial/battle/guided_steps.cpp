/*
 * Runs the single lessons of the battle tutorial as routines that scripts can await one after
 * another. A lesson first checks that it has something to teach, then clears open menus or locks
 * controls, points the shared hand at the gesture and waits for the game state or a signal to show
 * that it was done. Afterwards it undoes its own locks, so a new early exit belongs before the
 * first lock or has to restore everything. Tower points, menus, camera movement and tutorial time
 * are shared by the whole battle, so lessons that touch them should not overlap.
 */
#include "game/tutorial/battle/guided_steps.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/battle/camera/camera_control.h"
#include "game/battle/camera/camera_moves.h"
#include "game/battle/drag/get_object.h"
#include "game/battle/heroes/hero_portraits.h"
#include "game/battle/items/item_table.h"
#include "game/battle/map/statue.h"
#include "game/battle/state/battle_data.h"
#include "game/battle/towers/builder_table.h"
#include "game/battle/towers/tower_handle.h"
#include "game/battle/towers/tower_point.h"
#include "game/battle/towers/upgrader_table.h"
#include "game/battle/waves/direct.h"
#include "game/battle/waves/spawn_enemies.h"
#include "game/combat/allies/ally_motor.h"
#include "game/combat/allies/barracks.h"
#include "game/combat/enemies/enemy_data.h"
#include "game/combat/enemies/enemy_motor.h"
#include "game/combat/heroes/hero_skill.h"
#include "game/combat/towers/tower_level.h"
#include "game/foundation/text/text.h"
#include "game/foundation/time/time_game.h"
#include "game/tutorial/character_talk.h"
#include "game/tutorial/description_tutorial.h"
#include "game/tutorial/hand.h"

namespace hk {
namespace {

bool IsAlive(const Object& unit) {
    // Activity is tested first, so the life of an inactive unit is never looked up.
    return unit.activeInHierarchy() && unit.Require<Base_Data>().isLife();
}

/// That component of every living enemy.
template <class Part>
std::vector<Part*> LivingEnemies() {
    auto parts = World::Current().scene().GetAllInChildren<Part>();
    std::erase_if(parts, [](const Part* part) { return !IsAlive(part->object()); });
    return parts;
}

Object* HeroOf(int slotIndex) {
    // A slot without a portrait, a portrait without a hero and a hero who is down all give null,
    // which callers take as nothing to teach.
    const HeroUIItem* portrait = HeroSpawner::Instance->GetHeroItem(slotIndex);
    return portrait && portrait->hero() && IsAlive(*portrait->hero()) ? portrait->hero() : nullptr;
}

/// Where the other tower points stand, which the hand on `point` leaves in sight.
std::vector<Vec2> OtherPoints(const TowerPoint& point) {
    std::vector<Vec2> others;
    for (const TowerPoint* other : TowerPointManager::GetTowerPoints()) {
        if (other != &point && other->object().activeInHierarchy()) others.push_back(other->position());
    }
    return others;
}

}  // namespace

void GuidedStep::ClearTheField() {
    CloseMenus();
    GetObject::Instance->SelectItem(nullptr);
}

void GuidedStep::CloseMenus() {
    TowerBuilderTable& builder = *TowerHandle::Instance->builderTable;
    TowerUpgraderTable& upgrader = *TowerHandle::Instance->upgraderTable;
    // The build and upgrade lessons set these locks while they wait for a choice, so closing the
    // menus also has to release them.
    builder.lockPoint = upgrader.lockPoint = false;
    builder.Setup(nullptr);
    upgrader.Setup(nullptr);
}

void GuidedStep::LetDragSourcesReact(bool value) {
    for (ObjectItem* source : World::Current().scene().GetAllInChildren<ObjectItem>()) {
        source->interactable = value;
    }
}

Routine GuidedStep::IEOrder(Ref<Object> ally, Vec2 posTo) {
    Camera_Movement::SetActive(false);
    ClearTheField();
    // A tower's menu would open over the unit, and the tray over one that stands low.
    TowerPointManager::ActiveOnly({});
    ItemTable::Instance->ShowItems(false);
    ItemTable::Instance->lockSwap = true;
    hand->SetPoints(Spot::InField(*ally), Spot::InField(posTo), Spot::InField(*ally));

    Signal<>& startMove = ally->Require<Ally_Motor>().startMove;
    // Reset before subscribing, so that an order given in an earlier lesson does not end this one
    // at once.
    ordered_ = false;
    startMove.Add(*this, [this] { ordered_ = true; });
    // Soldiers go with their barracks, which the player is free to sell.
    co_await Until([&] { return ordered_ || !IsAlive(*ally); });
    // The signal belongs to the ally and outlives the lesson, so the handler must be taken off
    // again.
    startMove.Remove(*this);
    TowerPointManager::ActiveAll();
    ItemTable::Instance->lockSwap = false;
    Camera_Movement::SetActive(true);
}

Routine GamePlay_Tutorial_TowerHandle::IEBuildTower(std::string towerPointName, TowerID towerID,
                                                    bool showDescription) {
    // There may be no item for this tower, which is why it is tested for null before its price is.
    TowerBuilderItem* item = builderTable->GetItem(towerID);
    TowerPoint* point = TowerPointManager::GetTowerPoint(towerPointName);
    // A quick player can build while the camera is still drawing back, and no gold comes before the waves.
    if (!item || !point->free() || !item->enoughGold()) co_return;

    ClearTheField();
    builderTable->ActiveOnly(towerID);
    Camera_Movement::SetActive(false);
    hand->SetPoints(Spot::InField(point->position(), OtherPoints(*point)));
    TowerPointManager::ActiveOnly(towerPointName);
    // The menu takes on a point once the player taps one, and ActiveOnly has left just the taught
    // point to tap.
    co_await Until([this] { return builderTable->towerPoint != nullptr; });

    // Locked only now that the menu holds the right point; from here the hand moves from the field
    // to the tower's entry.
    builderTable->lockPoint = true;
    hand->SetPoints(item->object());
    if (showDescription) talk->Show(Text(Format("describe_tutorial_build_tower_{0}", towerID)));
    // The lesson ends when the point is occupied, that is, when the tower has really been placed,
    // not when the entry is tapped.
    co_await Until([point] { return !point->free(); });

    talk->Off();
    hand->TurnOff();
    CloseMenus();
    builderTable->ActiveAll();
    TowerPointManager::ActiveAll();
    Camera_Movement::SetActive(true);
}

Routine GamePlay_Tutorial_TowerHandle::IEUpgradTower(std::string towerPointName) {
    constexpr float kFlightSpeed = 1;
    constexpr float kZoom = 0.8f;
    TowerPoint* point = TowerPointManager::GetTowerPoint(towerPointName);
    // The order matters: data() is read only for a point that has a tower.
    if (point->free() || point->data()->IsMaxLevel()) co_return;

    TimeGame::SetTimeTutorial(0);
    // A menu stays where it opened, so none may be open while the view moves; and with time standing
    // still, nothing that is summoned or sent meanwhile would ever walk off the point.
    ClearTheField();
    // Everything from here to the flight's end keeps the player from opening a menu or dragging a
    // unit before the view has settled. The point is offered again only after that.
    LetDragSourcesReact(false);
    TowerPointManager::ActiveOnly({});
    upgraderTable->ActiveOnly(*upgradeObj);
    Camera_Movement::SetActive(false);
    const RoutineHandle flight = Camera_View::ViewIn(point->position(), kFlightSpeed, kZoom);
    co_await Until([&flight] { return !flight.running(); });

    hand->SetPoints(Spot::InField(point->position(), OtherPoints(*point)));
    TowerPointManager::ActiveOnly(towerPointName);
    co_await Until([this] { return upgraderTable->towerPoint != nullptr; });

    upgraderTable->lockPoint = true;
    hand->SetPoints(*upgradeObj);
    // Read before the gold is handed over, so that the wait compares with the level from before
    // the purchase: from level 1 it ends at level 2.
    const int level = point->data()->Level();
    // Exactly the price is added, so the upgrade can be paid whatever the player has left, and the
    // gold held before is untouched.
    GamePlay_Data::SetGold(GamePlay_Data::Gold() + point->priceUpgrade());
    co_await Until([point, level] { return point->data()->Level() > level; });

    hand->TurnOff();
    Camera_View::ViewOut({0, 0}, kFlightSpeed);
    CloseMenus();
    upgraderTable->ActiveAll();
    TowerPointManager::ActiveAll();
    Camera_Movement::SetActive(true);
    LetDragSourcesReact(true);
    // Time starts again last, after the menus, points, camera and drags have been given back.
    TimeGame::SetTimeTutorial(1);
}

Routine GamePlay_Tutorial_TowerHandle::IEMoveSoldierTo(std::string towerPointName, Vec2 posTo) {
    const Object* tower = TowerPointManager::GetTowerPoint(towerPointName)->Tower();
    const auto* barracks = tower ? tower->Get<Trooper_Attack>() : nullptr;
    // The point may be empty, its tower may not be a barracks, or the barracks may have no
    // soldiers; in each case the script simply moves on.
    if (!barracks || barracks->soldiers().empty()) co_return;
    co_await IEOrder(barracks->soldiers().front(), posTo);
}

void GamePlay_Tutorial_HeroHandle::Start() {
    // The statue is optional: without one the skill lesson is never triggered from here.
    if (StoneStatuesFarios::Instance) {
        StoneStatuesFarios::Instance->onSkillLesson.Add(*this, &GamePlay_Tutorial_HeroHandle::UseSkill);
    }
}

Routine GamePlay_Tutorial_HeroHandle::IEMoveTo(int slotIndex, Vec2 posTo) {
    if (Object* hero = HeroOf(slotIndex)) co_await IEOrder(hero, posTo);
}

void GamePlay_Tutorial_HeroHandle::UseSkill(int slotIndex) {
    constexpr int kToTheRight = 1;
    const auto enemies = LivingEnemies<Enemy_Data>();
    // A hero who is down needs game time to get up.
    const Object* hero = HeroOf(slotIndex);
    if (enemies.empty() || !hero) return;

    TimeGame::SetTimeTutorial(0);
    Signal<>& onAction = hero->Require<Hero_Skill>().onAction;
    // This method returns at once instead of waiting, so the handler does the cleaning up.
    // Removing itself comes last, because that takes the running handler off the signal.
    onAction.Add(*this, [this, &onAction] {
        hand->TurnOff();
        TimeGame::SetTimeTutorial(1);
        description->Off();
        onAction.Remove(*this);
    });

    HeroUISkill& button = HeroSpawner::Instance->GetHeroItem(slotIndex)->skillItem();
    button.SetMaxSkill();
    // Of equals, the one furthest on, which has left the entrance and the bars above it.
    const Enemy_Data* toughest = std::ranges::max(enemies, {}, [](const Enemy_Data* enemy) {
        const auto* motor = enemy->Get<Enemy_Motor>();
        return std::pair(enemy->hpMax(), motor ? -motor->distanceExit() : 0.0f);
    });
    hand->SetPoints(button.object(), Spot::InField(toughest->position()), button.object());
    description->Show(Text("describe_tutorial_use_skill_hero"), button.position(), kToTheRight);
    // The note already names the gesture, and the hand's caption, above a hand this low, would lie on it.
    if (hand->lable) hand->lable->SetActive(false);
}

Routine GamePlay_Tutorial_ItemHandle::IEUseItem(ItemID itemID) {
    constexpr float kSecondsForTray = 1;
    ItemTableElement* slot = ItemTable::GetItemElement(itemID);
    // Collected before anything is locked, so that a field without enemies ends the lesson with
    // nothing to undo.
    const auto enemies = LivingEnemies<Enemy_Motor>();
    if (!slot || enemies.empty()) co_return;

    Camera_Movement::SetActive(false);
    ItemTable::Instance->lockSwap = true;
    ItemTable::Instance->ShowItems(true);
    co_await Seconds(kSecondsForTray);

    TimeGame::SetTimeTutorial(0);
    // Time ran on while the tray opened, so some of these enemies may have died since. False sorts
    // before true, so a living enemy at distance 6 is preferred to a dead one at distance 2.
    const Enemy_Motor* leader = std::ranges::min(enemies, {}, [](const Enemy_Motor* enemy) {
        return std::pair(!IsAlive(enemy->object()), enemy->distanceExit());
    });
    // The gift makes sure that there is one to use even if the player's own are spent.
    slot->AddExtra(1);
    hand->SetPoints(slot->object(), Spot::InField(leader->position()), slot->object());
    // Cleared before the handler is set, so that an earlier use does not count.
    used_ = false;
    slot->onUseItem = Guarded(*this, [this] { used_ = true; });
    co_await Until([this] { return used_; });

    hand->TurnOff();
    TimeGame::SetTimeTutorial(1);
    ItemTable::Instance->lockSwap = false;
    Camera_Movement::SetActive(true);
}

Routine GamePlay_Tutorial_NextWaveHandle::IENextWave() {
    // The indicators find their places in the late update.
    co_await EndOfFrame();
    // With no indicator to point at, the lesson only turns off the hand, which an earlier lesson
    // may have left running.
    if (const auto& directs = DirectManager::Instance->directObjs(); !directs.empty()) {
        hand->SetPoints(Random::Pick(directs)->object());
        co_await Until([] { return GamePlay_SpawnEnemies::Instance->canNextWave(); });
    }
    hand->TurnOff();
}

}  // namespace hk
