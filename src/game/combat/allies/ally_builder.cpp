/*
 * Assembles the allies' templates out of shared parts and the rows of allies.json.
 * RegisterAllyTemplates ties each name to a builder; the builder calls BuildSupport for the stats,
 * body, motor and health, then adds the attack, the death and, for most allies, a drag source.
 * BuildSupport in turn rests on BuildAllyBody, which holds what does not depend on the catalogue.
 * The selection mark, the countdown and the reborner's look are separate helpers that other
 * builders can call too.
 */
#include "game/combat/allies/ally_builder.h"

#include <map>

#include "engine/scene/lifetime.h"
#include "engine/ui/image.h"
#include "game/combat/allies/ally_display.h"
#include "game/combat/allies/ally_health.h"
#include "game/combat/allies/ally_kinds.h"
#include "game/combat/allies/ally_motor.h"
#include "game/combat/allies/barracks.h"
#include "game/combat/allies/evolution.h"
#include "game/combat/allies/move_markers.h"
#include "game/combat/allies/support.h"
#include "game/combat/effects/effects.h"
#include "game/combat/projectiles/ally_shots.h"
#include "game/foundation/catalogue/reading.h"
#include "game/foundation/draw_order.h"

namespace hk {
namespace {

/// A row of allies.json. A time of 0 means that the ally has no such thing.
struct SupportRecord {
    // Support_Data points at this member, so a record must stay in place once an ally has been
    // built from it.
    AttackData stats;
    float timeLife = 0;
    float timeReborn = 0;
    float damageBurn = 0;
};

const SupportRecord& RecordOf(const std::string& id) {
    // Read on the first call and kept until the program ends, which keeps the pointers to its rows
    // valid. If reading throws, the next call tries again.
    static const auto records = [] {
        std::map<std::string, SupportRecord> all;
        ReadData("catalogue/allies.json", [&all](const Data& file) {
            for (const auto& [name, row] : file.Members()) {
                SupportRecord& record = all[name];
                // The stats are required, while a missing time or burn damage stays at 0.
                row.Field("data", record.stats);
                row.Optional("timeLife", record.timeLife);
                row.Optional("timeReborn", record.timeReborn);
                row.Optional("damageBurn", record.damageBurn);
            }
        });
        return all;
    }();
    const auto found = records.find(id);
    // Using `[]` would hide a misspelt id behind a row of empty stats.
    if (found == records.end()) throw AssetError("catalogue/allies.json: there is no \"" + id + "\"");
    return found->second;
}

/// Brisker than the defaults, so that an order is answered at once, corners are taken tightly and a squad
/// keeps its formation.
void AddAgent(Object& ally) {
    auto& agent = ally.Add<WayfoldAgent>();
    agent.mass = 5;
    agent.accelerationRate = 6;
    agent.decelerationRate = 0.8f;
    agent.slowingDistance = 0.7f;
    agent.stoppingDistance = 0.02f;
    agent.lookAheadDistance = 0.3f;
}

void StretchShadow(const UnitParts& parts) {
    constexpr Vec2 kLongBody{1, 1.3f};

    // Multiplies the scale the shadow already has, so a shadow of {0.5, 0.5} becomes {0.5, 0.65}.
    parts.shadow.transform().SetLocalScale(parts.shadow.transform().localScale() * kLongBody);
    parts.shadow.Add<Shadow>().target = parts.body;
}

void BuildSoldier(Object& ally) {
    // Comes first in each builder: Ally_Attack requires the motor that it adds, and later steps
    // hang their points on the body it returns.
    BuildSupport(ally, "soldier", "allies/soldier", 0.65f);
    AddAllyAttack<Soldier_Attack>(ally, {"thrust", "slash"}, kRoadOnly);
    AddAllyDeath(ally, "soldier_die");
    AddDragSource<SoldierGetMovement>(ally);
}

void BuildOrson(Object& ally) {
    StretchShadow(BuildSupport(ally, "orson", "allies/orson", 0.7f));
    AddAllyAttack<Orson_Attack>(ally, {"slash", "backhand"}, kRoadOnly);
    // Instead of the plain death the others get, this one is given a reborner template and the
    // delay from the catalogue.
    auto& death = AddAllyDeath<Ally_Destroyed_Revival>(ally, "beast_die");
    death.rebornerSource = &Templates::Get("AllyReborner");
    death.timeReborn = RecordOf("orson").timeReborn;
}

void BuildBean(Object& ally) {
    const UnitParts parts = BuildSupport(ally, "bean", "allies/bean", 0.65f);
    auto& attack = AddAllyAttack<Bean_Attack>(ally, {"shoot"}, kAnyMovement);
    attack.bulletSource = &Templates::Get("BeanBullet");
    // A child of the body and not of the ally, so the point turns with the body. Forward is
    // negative y.
    attack.posAttack = AddPoint(parts.body, "Muzzle", {-0.08f, -0.6f});
    AddAllyDeath(ally, "soldier_die");
    AddDragSource<AllyGetMovement>(ally, true);
}

void BuildHadad(Object& ally) {
    const UnitParts parts = BuildSupport(ally, "hadad", "allies/hadad", 0.8f);
    auto& attack = AddAllyAttack<Hadad_Attack>(ally, {"cast"}, kAnyMovement);
    attack.lightningSource = &Templates::Get("Lightning");
    attack.posAttack = AddPoint(parts.body, "StaffTip", {-0.1f, -0.9f});
    AddAllyDeath(ally, "soldier_die");
    AddDragSource<AllyGetMovement>(ally, true);
}

void BuildAiden(Object& ally) {
    constexpr float kFlameSeconds = 0.6f;

    const UnitParts parts = BuildSupport(ally, "aiden", "allies/aiden", 0.9f);
    StretchShadow(parts);
    Object& mouth = AddPoint(parts.body, "Mouth", {0, -0.55f});
    // A trapezium in the mouth's own space, 0.9 wide at the back and 1.9 at the far end. It starts
    // 0.2 behind the mouth, so that an enemy pressed against it is still covered, and reaches 1.7
    // ahead.
    auto& blast = mouth.Add<PolygonCollider>(
        std::vector<Vec2>{{-0.45f, 0.2f}, {0.45f, 0.2f}, {0.95f, -1.7f}, {-0.95f, -1.7f}});
    // Only ever asked what it overlaps: left on, it would make the breath something to tap and to hit.
    blast.SetEnabled(false);

    auto& attack = AddAllyAttack<Aiden_Attack>(ally, {"breathe"}, kRoadOnly);
    attack.damageBurn = RecordOf("aiden").damageBurn;
    attack.findTarget = ally.Add<Collider_FindTarget>();
    // The search uses the blast's shape, so changing the polygon changes whom the breath reaches.
    attack.findTarget->col = blast;
    attack.burnObj = AddEffect(mouth, "FireBreath");
    attack.burnObj->Add<Lifetime>().seconds = kFlameSeconds;
    // Starts inactive, so no flame shows on a newly built ally.
    attack.burnObj->SetActive(false);
    AddAllyDeath(ally, "beast_die");
    AddDragSource<AllyGetMovement>(ally);
}

}  // namespace

// Adds no stats, motor, health or attack; the caller has to supply them, as BuildSupport does.
UnitParts BuildAllyBody(Object& ally, const std::string& rig, float width) {
    constexpr float kTurnRate = 10;

    const UnitParts parts = BuildUnitLook(ally, {.rig = rig, .layer = Layers::Ally, .width = width});
    ally.Require<Body>().speedRotate = kTurnRate;
    // Over the enemies, or a crowd would hide whom the player wants to pick up.
    ++parts.animate.skeleton().order;
    AddAgent(ally);
    ally.Add<Ally_AutoHeal>();
    ally.Add<Ally_Evolution>();
    return parts;
}

// Starts hidden, and whoever selects the ally switches the returned object. The ally needs its
// BoxCollider by now, since the ring takes its scale from it: a collider 0.5 wide gives a scale of
// 0.7.
Object& AddSelectionMark(Object& ally, bool showRange) {
    constexpr float kRingPerWidth = 1.4f;
    constexpr Color kReach = Color::Hex(0xcfe9ff, 0.7f);

    Object& mark = ally.AddChild("Selected");
    mark.SetActive(false);
    Object& ring = mark.AddChild("Ring");
    ring.transform().SetLocalScale(ally.Require<BoxCollider>().size().x * kRingPerWidth);
    ring.Add<SpriteRenderer>("field/hero_marks/halo", DrawOrder::kRange);
    if (showRange) {
        Object& reach = mark.AddChild("Range");
        reach.Add<SpriteRenderer>("field/tower_marks/range", DrawOrder::kRange).paint.tint = kReach;
        reach.Add<Range>();
    }
    return mark;
}

// Returns the ring alone, whose fill the caller can drive. The track behind it is a sprite of its
// own and keeps showing the full circle.
Image& AddCountdown(Object& parent, Color color) {
    Object& countdown = parent.AddChild("Countdown");
    countdown.Add<SpriteRenderer>("field/hero_marks/ring_track", DrawOrder::kRange);
    auto& ring = countdown.Add<Image>("field/hero_marks/ring");
    ring.SetNativeSize();
    ring.fill = Image::Fill::Clockwise;
    ring.color = color;
    ring.order = DrawOrder::kRange;
    return ring;
}

void BuildReborner(AllyReborner& reborner, float size) {
    Object& look = reborner.object().AddChild("Look");
    // The size goes on a child that holds both the grave and the countdown, so they scale together
    // and the reborner's own object keeps its scale.
    look.transform().SetLocalScale(size);
    look.Add<SpriteRenderer>("field/hero_marks/grave", DrawOrder::kRange);
    reborner.load = AddCountdown(look, Color::Hex(0xffd24a));
    reborner.effSource = &Templates::Get("Revival");
}

UnitParts BuildSupport(Object& ally, const std::string& id, const std::string& rig, float width) {
    const SupportRecord& record = RecordOf(id);
    // A pointer and not a copy: all allies of one kind share the same stats, so a change made
    // through it would reach each of them.
    ally.Add<Support_Data>().data = &record.stats;
    const UnitParts parts = BuildAllyBody(ally, rig, width);
    ally.Add<Ally_Motor>();
    ally.Add<Ally_TakeDamage>();
    ally.Add<Soldier_Appear>();
    // With a `timeLife` of 0 the component is left out, since a limit of zero seconds is not what
    // the row means.
    if (record.timeLife > 0) ally.Add<Support_AutoDestruct>().timeLife = record.timeLife;
    return parts;
}

// Shots and the reborner are registered ahead of the allies, whose builders look templates up by
// name. What follows "Ally_" in a name is also the ally's id in allies.json.
void RegisterAllyTemplates() {
    RegisterAllyShotTemplates();
    RegisterBarracksTemplates();
    Templates::Add("AllyReborner", [](Object& root) { BuildReborner(root.Add<AllyReborner>(), 0.7f); });
    Templates::Add("Ally_soldier", BuildSoldier);
    Templates::Add("Ally_orson", BuildOrson);
    Templates::Add("Ally_bean", BuildBean);
    Templates::Add("Ally_hadad", BuildHadad);
    Templates::Add("Ally_aiden", BuildAiden);
}

}  // namespace hk
