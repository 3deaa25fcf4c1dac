/*
 * Assembles the golem out of components, with its figures read from a JSON file. AddGolem hangs it
 * on the map and runs BuildGolem in the child's build callback, then sets the place and the wave.
 * The root holds the data, the receiver, both skills and the death, while three child zones take
 * the hits for it.
 */
#include "engine/assets/data.h"
#include "game/combat/core/take_damager.h"
#include "game/combat/core/unit_builder.h"
#include "game/combat/core/unit_data.h"
#include "game/combat/enemies/enemy_effects.h"
#include "game/combat/enemies/golem.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/layers.h"

namespace hk {
namespace {

// Shared by both skills; Golem_Ghost further leaves out tower points that are free.
constexpr LayerMask kGolemTargets = MaskOf(Layers::Ally, Layers::TowerPoint);

struct GolemStats {
    BaseData record;
    float ghostDamage = 0;
    float smashDamage = 0;
};

// The strings are the keys of the JSON file. Fields of the record that aren't listed keep their
// defaults.
void Read(const Data& data, GolemStats& stats) {
    data.Field("maxHp", stats.record.maxHp);
    data.Field("ghostDamage", stats.ghostDamage);
    data.Field("smashDamage", stats.smashDamage);
}

// Collider and GolemElement sit on the same child, so what finds the collider also finds the part
// that passes damage on.
void AddZone(Object& golem, std::string name, Vec2 place) {
    Object& zone = AddPoint(golem, std::move(name), place);
    zone.SetLayer(Layers::Enemy);
    zone.Add<BoxCollider>(Vec2{1.1f, 1.1f});
    zone.Add<GolemElement>();
}

void BuildGolem(Object& root) {
    // Static, because the data component keeps a pointer to the record. The file is read once, and
    // all golems share its figures.
    static const auto stats = LoadData<GolemStats>("catalogue/golem.json");
    const UnitLook look{.layer = Layers::Enemy, .width = 2.6f, .allwayShowBlood = true};

    root.Add<Base_Data>().data = &stats.record;
    root.Add<Base_TakeDamager>();
    root.Add<ObjectInit>();
    root.Add<Golem>();

    Object& body = root.AddChild("Body");
    body.Add<Skeleton>("enemies/golem", DrawOrder::kTower);
    body.Add<BaseAnimate>();
    AddShadow(root, look);
    AddBlood(root, look);
    AddZone(root, "Torso", {0, 0});
    AddZone(root, "RightFist", {-1.3f, -0.9f});
    AddZone(root, "LeftFist", {1.3f, -0.9f});

    auto& ghost = root.Add<Golem_Ghost>();
    ghost.stateAction = "ghost";
    ghost.layerOpponent = kGolemTargets;
    // Replaces the 2000 from the constructor, as smashDamage below replaces the 500.
    ghost.damage = stats.ghostDamage;
    ghost.ballSource = &Templates::Get("GhostBall");
    ghost.posAttack = AddPoint(root, "Mouth", {0, -0.6f});

    auto& smash = root.Add<Golem_Smash>();
    smash.stateAction = "smash";
    smash.layerOpponent = kGolemTargets;
    smash.damage = stats.smashDamage;
    smash.posAttack = AddPoint(root, "Smash", {0, -1.5f});
    // Hangs from the point where the smash looks for targets and takes its range, so the ring
    // covers the area that is searched.
    smash.rangeObj = AddRing(*smash.posAttack, smash.range, Color::Hex(0xff6a3a));

    auto& death = root.Add<Golem_Destroyed>();
    death.explosiveSource = &Templates::Get("GolemCollapse");
    death.posExplosive = root;
    death.layerEnemy = Layers::kPlayerTargets;
}

}  // namespace

Object& AddGolem(Object& map, Vec2 position, int waveAction) {
    return map.AddChild("Golem", [=](Object& golem) {
        BuildGolem(golem);
        golem.transform().SetLocalPosition(position);
        // Takes the place of the default of 1 before the golem hears of any wave.
        golem.Require<Golem>().waveAction = waveAction;
    });
}

}  // namespace hk
