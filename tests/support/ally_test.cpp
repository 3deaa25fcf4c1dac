/*
 * Builds the units that ally and hero tests need on top of the arena. Allies come from the pool
 * and heroes from the catalogue, while a training post is put together here from components. Each
 * is started with InitObject before it is returned. A post records the hits it takes, so a test
 * can count them afterwards.
 */
#include "support/ally_test.h"

#include <algorithm>

#include "game/combat/core/unit_builder.h"
#include "game/combat/enemies/enemy_motor.h"
#include "game/combat/navigation/wayfold.h"
#include "game/combat/navigation/wayfold_obstacle.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/layers.h"
#include "game/foundation/pooling.h"

namespace hk {
namespace {

class StandingMotor final : public Base_Motor {
public:
    float speedCurrent() const override { return 0; }
};

// The huge maxHp lets a post outlast long fights; fields not set here keep their defaults.
BaseData PostRecord(MovementType movement) {
    BaseData record;
    record.movementType = movement;
    record.maxHp = 1e7f;
    return record;
}

}  // namespace

void TrainingPost::TakeDamage(const Damager& damager) {
    hits.push_back(damager);
    Base_TakeDamager::TakeDamage(damager);
}

// Damage is compared within 0.01, so a hit of 12.005 counts as 12 but one of 12.02 does not.
int TrainingPost::Count(float damage) const {
    const auto dealtIt = [damage](const Damager& hit) { return std::abs(hit.damage - damage) < 0.01f; };
    return static_cast<int>(std::ranges::count_if(hits, dealtIt));
}

bool TrainingPost::held() const {
    return Require<Enemy_WaitingAttack>().IsWaiting();
}

AllyTest::AllyTest() {
    scene().AddChild("Rock", [](Object& rock) {
        rock.Add<BoxCollider>(Vec2{1, 2}, Vec2{4.5f, 0});
        rock.Add<WayfoldObstacle>();
    });
    // The map is generated after the rock is added, so that the obstacle is there to be taken in.
    Wayfold2D::current()->GenerateMap();
}

Object& AllyTest::Summon(std::string_view source, Vec2 position) {
    auto& life = PoolingManager::Take<ObjectInit>(source, position);
    life.InitObject();
    return life.object();
}

Object& AllyTest::AddHero(HeroID heroID, int level, Vec2 position) {
    const HeroDatabase& entry = *ResourcesData::GetHeroDatabase(heroID);
    // The level is set on the shared catalogue entry, not on the hero, so it has to come before
    // the hero is made and started.
    entry.SetLevel(level);
    Object& hero = entry.source->Instantiate(position);
    hero.Require<ObjectInit>().InitObject();
    return hero;
}

TrainingPost& AllyTest::AddPost(Vec2 position, MovementType movement) {
    // Static, because each post keeps only a pointer to its record.
    static const BaseData kWalker = PostRecord(MovementType::road);
    static const BaseData kFlyer = PostRecord(MovementType::air);

    Object& post = scene().AddChild("Post", [&](Object& root) {
        root.transform().SetPosition(position);
        root.Add<Base_Data>().data = movement == MovementType::road ? &kWalker : &kFlyer;
        BuildUnitLook(root, {.rig = "enemies/raider", .layer = Layers::Enemy});
        root.Add<StandingMotor>();
        root.Add<Enemy_WaitingAttack>();
        root.Add<TrainingPost>();
    });
    // Started last, once the data, look, motor and damage taker are all in place.
    post.Require<ObjectInit>().InitObject();
    return post.Require<TrainingPost>();
}

std::vector<Object*> AllyTest::All(std::string_view source) {
    std::vector<Object*> found;
    for (Object* each : scene().children()) {
        // Only direct children of the scene are looked at, and inactive ones are passed over.
        if (each->name() == source && each->activeSelf()) found.push_back(each);
    }
    return found;
}

}  // namespace hk
