/*
 * Builds the walking enemies from a table. Each row of kKinds pairs an id with a recipe function,
 * a collider width, a rank and immunities, and RegisterEnemyTemplates turns each row into two
 * templates: the fighting enemy and its preview. BuildEnemy adds the parts that all kinds share,
 * then hands the root and those parts to the row's recipe. The recipe uses the helpers of Enemy to
 * add the receiver of hits, the attack, the motor and the death, and refers to other templates by
 * name and to spawned enemies by id.
 */
#include "game/combat/enemies/enemy_templates.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "game/combat/core/clip_effect.h"
#include "game/combat/core/target_catcher.h"
#include "game/combat/core/unit_builder.h"
#include "game/combat/enemies/bandit.h"
#include "game/combat/enemies/enemy_effects.h"
#include "game/combat/enemies/mista.h"
#include "game/combat/enemies/special_deaths.h"
#include "game/combat/enemies/summoners.h"
#include "game/combat/enemies/support_actions.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/layers.h"
#include "game/foundation/pooling.h"

namespace hk {
namespace {

using enum EnemyID;

// Seen from the enemy: the healers and the shout look for their own fellows, not for the player's
// units.
constexpr LayerMask kOwnSide = MaskOf(Layers::Enemy);
constexpr Color kSmashColor = Color::Hex(0xff6a3a);
constexpr Color kHealColor = Color::Hex(0x8dff70);
constexpr Color kShoutColor = Color::Hex(0xffd24a);
constexpr Color kSummonColor = Color::Hex(0xe86bff);

/// An enemy whose shared parts stand; its kind adds the receiver of hits, the attack, the motor and the
/// death.
struct Enemy {
    Object& root;
    UnitParts parts;

    // Returns the attack so that a recipe can set what is particular to it, as Archer does with
    // its arrow. The receiver added here is also what AddBossFall requires later, so a recipe for
    // a boss or captain can't do without this call.
    template <class Attack = Enemy_Attack_Melee, class TakeDamage = Enemy_TakeDamage>
    Attack& Fights() const {
        root.Add<TakeDamage>();
        auto& attack = root.Add<Attack>();
        attack.layerOpponent = Layers::kEnemyTargets;
        return attack;
    }

    /// For what flies by: it accepts no target, even while enchanted.
    void NeverFights() const { Fights<Enemy_Attack>().typeTargets.emplace(); }

    // The motor comes first among the template arguments, so a kind that only changes its death
    // still has to spell out Enemy_Motor. A motor made from Action_Motor requires its actions as
    // siblings when it awakes, so the recipe has to add those too; Mista_Motor, for one, needs
    // both of Mista's actions.
    template <class Motor = Enemy_Motor, class Death = Enemy_Destroyed>
    Death& WalksAndDies(const char* soundDie = "enemy_die") const {
        root.Add<Motor>();
        auto& death = root.Add<Death>();
        death.soundDie = soundDie;
        // The comparison is of exact types. Any other death, even one derived from
        // Enemy_Destroyed, is left alone here, and its recipe fills in what it needs, as Balloon
        // does with its pop.
        if constexpr (std::is_same_v<Death, Enemy_Destroyed>)
            death.explosiveSource = &Templates::Get("Vanish");
        return death;
    }

    // The search and the ring share one radius, so the ring shows the true reach of the healing.
    template <class Heal>
    void Heals() const {
        auto& heal = root.Add<Heal>();
        heal.search = root.Add<Circle_FindTarget>(HealAction::kRange, kOwnSide);
        heal.rangeObj = AddRing(root, HealAction::kRange, kHealColor);
    }

    // The range sets both the component's reach and the ring drawn around the enemy: 2 for
    // Butcher, 2.4 for Boros.
    void BreaksTowers(float range) const {
        auto& smash = root.Add<Boros_DeactivateTower>();
        smash.layerTarget = MaskOf(Layers::TowerPoint);
        smash.range = range;
        smash.rangeObj = AddRing(root, range, kSmashColor);
    }
};

void Melee(const Enemy& enemy) {
    enemy.Fights();
    enemy.WalksAndDies();
}

void Brute(const Enemy& enemy) {
    enemy.Fights();
    enemy.WalksAndDies("brute_die");
}

void Flyer(const Enemy& enemy) {
    enemy.NeverFights();
    enemy.WalksAndDies("flyer_die");
}

// The arrow's starting point hangs from the body and not from the root, so it follows what the
// body does.
void Archer(const Enemy& enemy) {
    auto& attack = enemy.Fights<Enemy_Attack_Arrow>();
    attack.arrowSource = &Templates::Get("EnemyArrow");
    attack.posFire = AddPoint(enemy.parts.body, "Fire", {0, -0.4f});
    enemy.WalksAndDies();
}

// Replaces the attack, the receiver and the motor but keeps the default death, so it still gets
// the Vanish effect.
void Bandit(const Enemy& enemy) {
    enemy.Fights<Bandits_Attack, Bandits_TakeDamage>();
    enemy.root.Add<Bandits_Defensive>();
    enemy.WalksAndDies<Bandits_Motor>();
}

void Balloon(const Enemy& enemy) {
    enemy.NeverFights();
    auto& death = enemy.WalksAndDies<Enemy_Motor, Bloon_Destroyed>("balloon_pop");
    death.explosiveSource = &Templates::Get("BalloonPop");
    death.dataSpawns = {enemy1, enemy3};
}

// In place of Balloon's list of spawns, this death gets a search of its own that covers units and
// tower points alike.
void BombBalloon(const Enemy& enemy) {
    enemy.NeverFights();
    auto& death = enemy.WalksAndDies<Enemy_Motor, BloonExplosive_Destroyed>("balloon_hiss");
    death.explosiveSource = &Templates::Get("ExplosionHuge");
    death.search = enemy.root.Add<Circle_FindTarget>(BloonExplosive_Destroyed::kRange,
                                                     MaskOf(Layers::Ally, Layers::TowerPoint));
}

void RocketBalloon(const Enemy& enemy) {
    enemy.NeverFights();
    auto& death = enemy.WalksAndDies<Enemy_Motor, BloonRocket_Destroyed>("balloon_hiss");
    death.explosiveSource = &Templates::Get("Explosion");
    death.dataSpawns = {enemy21};
}

void Rider(const Enemy& enemy) {
    enemy.Fights();
    enemy.WalksAndDies<Enemy_Motor, Couple_Destroyed>("brute_die").dataSpawn = enemy1;
}

void Guard(const Enemy& enemy) {
    enemy.Fights();
    auto& death = enemy.WalksAndDies<Enemy_Motor, Guards_Destroyed>();
    death.shieldSource = &Templates::Get("GuardShield");
    death.shadowObj = enemy.parts.shadow;
}

// The death is set up for three of enemy13, the Spiderling row.
void Spider(const Enemy& enemy) {
    enemy.Fights();
    auto& death = enemy.WalksAndDies<Enemy_Motor, Spider_Destroyed>("spider_die");
    death.explosiveSource = &Templates::Get("SpiderBurst");
    death.dataSpawn = enemy13;
    death.countSpawn = 3;
}

// Carries a second mover beside the PathMovement that BuildEnemy gives to every kind.
// PointerMovement heads for a single point and not along a lane.
void Spiderling(const Enemy& enemy) {
    enemy.Fights();
    enemy.WalksAndDies("spider_die");
    enemy.root.Add<PointerMovement>().speed = 5;
}

// What is spawned and what takes the wagon's place are separate fields: three ids go into the
// list, while enemy7, a Brute, is the replacement.
void Tripper(const Enemy& enemy) {
    enemy.Fights();
    auto& death = enemy.WalksAndDies<Enemy_Motor, Tripper_Destroyed>("wagon_crash");
    death.posSpawn = AddPoint(enemy.parts.body, "Spawn", {0, -0.9f});
    death.dataSpawns = {enemy23, enemy3, enemy5};
    death.dataReplace = enemy7;
}

void Butcher(const Enemy& enemy) {
    enemy.Fights();
    enemy.BreaksTowers(2);
    enemy.WalksAndDies<Butcher_Motor>("brute_die");
}

// One radius feeds both the collider that the shout uses and the visible ring, so the two can't
// drift apart.
void Loudest(const Enemy& enemy) {
    constexpr float kEarshot = 2.2f;

    enemy.Fights();
    auto& shout = enemy.root.Add<Loudest_LoudAction>();
    shout.layerTarget = kOwnSide;
    // Inactive, so that only the shout ever meets it.
    Object& area = enemy.root.AddChild("Earshot");
    area.SetActive(false);
    shout.area = area.Add<CircleCollider>(kEarshot);
    shout.rangeObj = AddShout(enemy.root, kEarshot, kShoutColor);
    enemy.WalksAndDies<Loudest_Motor>();
}

void Dracule(const Enemy& enemy) {
    enemy.Fights();
    enemy.Heals<Dracule_HealAction>();
    enemy.WalksAndDies<Dracule_Motor>();
}

void Patris(const Enemy& enemy) {
    enemy.Fights();
    enemy.Heals<Patris_HealAction>();
    enemy.WalksAndDies<Patris_Motor>();
}

void Boros(const Enemy& enemy) {
    enemy.Fights<Boros_Attack>();
    enemy.BreaksTowers(2.4f);
    enemy.WalksAndDies<Boros_Motor>("boss_die");
}

// The summoned enemy12 is itself a Spider, so each one brings its own brood of three with its
// death.
void SpiderKing(const Enemy& enemy) {
    enemy.Fights();
    auto& spawner = enemy.root.Add<SpiderKing_Spawner>();
    spawner.dataSpawn = enemy12;
    spawner.rangeObj = AddRing(enemy.root, 1.6f, kSummonColor);
    enemy.WalksAndDies<SpiderKing_Motor>("boss_die");
}

// The shoulder hangs from the body, the claw from the root. Line and hand get the same shoulder,
// because the arm is drawn from the very point where the claw starts and to which it returns.
MistaHand& AddMistaHand(const Enemy& enemy) {
    Object& shoulder = AddPoint(enemy.parts.body, "Shoulder", {-0.6f, -0.5f});
    Object& claw = enemy.root.AddChild("Hand");
    // Hidden until MistaHand::Fire switches it on; its routine hides it again after the return.
    claw.SetActive(false);

    auto& arm = claw.Add<LineRenderer>();
    arm.order = DrawOrder::kProjectile;
    arm.sprite = &Sprites::Get("field/enemy_effects/arm");
    arm.tileLength = 0.32f;
    arm.SetWidth(0.24f);
    claw.Add<SpriteRenderer>("field/enemy_effects/claw", DrawOrder::kProjectile);

    auto& line = claw.Add<MistaHandLine>();
    line.root = shoulder;
    line.line = arm;
    auto& hand = claw.Add<MistaHand>();
    hand.root = shoulder;
    return hand;
}

// Both actions have to be on the root, since the canAction of each requires the other to ask
// whether it is playing.
void Mista(const Enemy& enemy) {
    enemy.Fights();
    auto& spawner = enemy.root.Add<Mista_Spawner>();
    spawner.dataSpawn = enemy21;
    spawner.ballSource = &Templates::Get("MistaBall");
    spawner.posAttack = AddPoint(enemy.parts.body, "Cauldron", {0, 0.4f});

    auto& grab = enemy.root.Add<Mista_HandAttack>();
    grab.stateAction = "grab";
    grab.search = enemy.root.Add<Circle_FindTarget>(Mista_HandAttack::kRange, MaskOf(Layers::Ally));
    grab.mistaHand = AddMistaHand(enemy);
    enemy.WalksAndDies<Mista_Motor>("boss_die");
}

// Unlike the kinds of Rank::boss, it keeps the plain motor, which doesn't look at sibling actions.
void Warlord(const Enemy& enemy) {
    enemy.Fights();
    auto& call = enemy.root.Add<Boss_AutoCallEnemies>();
    call.idSpawns = {enemy1, enemy2, enemy3, enemy23};
    call.callObj = AddShout(enemy.root, 1.7f, kSmashColor);
    enemy.WalksAndDies("boss_die");
}

void Twitch(const Enemy& enemy) {
    enemy.Fights();
    auto& spawner = enemy.root.Add<Twitch_Spawner>();
    spawner.dataSpawn = enemy23;
    spawner.spawnerWizardSource = &Templates::Get("Portal");
    spawner.rangeObj = AddRing(enemy.root, 2, kSummonColor);
    enemy.WalksAndDies<Twitch_Motor>("boss_die");
}

// Decides the data component, the scale of the preview and whether a kind gets a boss's treatment.
// Everything but common gets that treatment: blood that always shows, no enchantment and the
// BossFall effect.
enum class Rank {
    common,
    /// A boss that grows with the stage and the wave, like its followers.
    captain,
    // Gets Boss_Data, while a captain keeps Enemy_Data with its boss flag set.
    boss,
};

struct Kind {
    EnemyID id;
    void (*build)(const Enemy&);
    /// Of the collider. A boss's is narrower than its art, so that the shortest sword still reaches it.
    float width;
    Rank rank = Rank::common;
    // Pointers to the flags of Base_Affect that BuildEnemy clears. As this member comes last, a
    // common row with immunities has to spell out its rank as well.
    std::vector<bool Base_Affect::*> immunities{};
};

// The registered lambdas keep references to these rows, so the table must have static storage.
// Each id also needs an entry in the catalogue, or registration throws.
const Kind kKinds[] = {
    {enemy1, Melee, 0.7f},
    {enemy2, Melee, 0.6f},
    {enemy3, Archer, 0.7f},
    {enemy4, Flyer, 0.9f},
    {enemy5, Bandit, 0.8f},
    {enemy6, Balloon, 0.9f},
    {enemy7, Brute, 1.1f},
    {enemy8, Boros, 1.5f, Rank::boss},
    {enemy9, Melee, 0.8f, Rank::common, {&Base_Affect::canSlow}},
    {enemy10, Loudest, 0.85f},
    {enemy11, Rider, 0.9f},
    {enemy12, Spider, 0.95f},
    {enemy13, Spiderling, 0.5f},
    {enemy14, BombBalloon, 0.95f},
    {enemy15, Dracule, 0.85f},
    {enemy16, SpiderKing, 1.6f, Rank::boss},
    {enemy17, Brute, 1.15f, Rank::common, {&Base_Affect::canFreeze, &Base_Affect::canSlow}},
    {enemy18, Guard, 0.9f},
    {enemy19, Butcher, 1.15f},
    {enemy20, RocketBalloon, 1},
    {enemy21, Melee, 0.55f},
    {enemy22, Mista, 1.6f, Rank::boss},
    {enemy23, Melee, 0.7f, Rank::common, {&Base_Affect::canBurn}},
    {enemy24, Flyer, 1.3f, Rank::common, {&Base_Affect::canBurn}},
    {enemy25, Patris, 0.9f},
    {enemy26, Tripper, 1.3f},
    {enemy27, Warlord, 1.5f, Rank::captain},
    {enemy28, Twitch, 1.6f, Rank::boss},
};

// Shared by the enemy and its preview, so both show the same rig.
std::string RigOf(const EnemyDatabase& entry) {
    return "enemies/" + entry.enemyName;
}

// Returns the common base, so that the caller can attach the record in one place whatever the
// rank.
Base_Data& AddData(Object& root, Rank rank) {
    if (rank == Rank::boss) return root.Add<Boss_Data>();
    auto& data = root.Add<Enemy_Data>();
    data.boss = rank == Rank::captain;
    return data;
}

// The mark grows with the collider but never shrinks to nothing: a width of 0.5 gives a scale of
// 0.85, and 1.6 gives 1.95.
void AddTargetCatcher(Object& root, float width) {
    Object& mark = root.AddChild("Selected");
    mark.transform().SetLocalScale(0.35f + width);
    AddClipLoop(mark, "status/mark", DrawOrder::kRange).realTime = true;
    root.Add<TargetCatcher>().selectedObj = mark;
}

void AddBossFall(Object& root) {
    auto& receiver = root.Require<Base_TakeDamager>();
    receiver.onKnockedDown.Add(receiver,
                               [&root] { PoolingManager::GetObjectPooled("BossFall", root.position()); });
}

void BuildEnemy(Object& root, const Kind& kind, const EnemyDatabase& entry) {
    // True for captains too, not only for Rank::boss.
    const bool boss = kind.rank != Rank::common;
    // Stores a pointer into the catalogue entry, which therefore has to outlive the enemy.
    AddData(root, kind.rank).data = &entry.record();
    const UnitParts parts = BuildUnitLook(root, {.rig = RigOf(entry),
                                                 .layer = Layers::Enemy,
                                                 .width = kind.width,
                                                 .flying = entry.record().movementType == MovementType::air,
                                                 .allwayShowBlood = boss});
    parts.affect.canEnchanted = !boss;
    // For enemy17 this clears canFreeze and canSlow; a row without immunities leaves the flags as
    // they were.
    for (const auto immunity : kind.immunities) parts.affect.*immunity = false;

    root.Add<PathMovement>();
    root.Add<Enemy_WaitingAttack>();
    root.Add<Enemy_Invisible>().layerShield = MaskOf(Layers::Shield);
    root.Add<Enemy_DestroyEndRoad>();
    AddTargetCatcher(root, kind.width);
    // The Enemy is a temporary that lasts for this call only, so a recipe may hand on the root and
    // the parts but not the Enemy itself.
    kind.build({root, parts});
    // Has to follow the recipe, which is what adds the receiver that AddBossFall requires.
    if (boss) AddBossFall(root);
}

/// About as large for every kind, though a big enemy still looks bigger than a small one.
void BuildPreview(Object& root, const Kind& kind, const EnemyDatabase& entry) {
    Object& model = root.AddChild("Model");
    // The negative power evens out the sizes. Widths 0.5 and 1.15 get scales of about 1.20 and
    // 0.83, so a ratio of 2.3 in width shrinks to about 1.6 on show. The width must be above zero,
    // or the power has no finite value.
    model.transform().SetLocalScale(std::pow(kind.width, -0.45f) *
                                    (kind.rank == Rank::common ? 0.88f : 0.68f));
    model.Add<Skeleton>(RigOf(entry), DrawOrder::kUnit, "run").realTime = true;
}

}  // namespace

void RegisterEnemyTemplates() {
    RegisterEnemyEffects();
    for (const Kind& kind : kKinds) {
        const EnemyDatabase* found = ResourcesData::GetEnemyDatabase(kind.id);
        // A kind without data stops the registration at once and is named, instead of failing when
        // it is first built.
        if (!found) throw AssetError(fmt::format("catalogue/enemies.json: no entry for {}", Name(kind.id)));
        const EnemyDatabase& entry = *found;
        // The captures refer to the table row and the catalogue entry themselves, not to the
        // loop's names, so they stay valid after the loop as long as both stay in place.
        Templates::Add(entry.source.name, [&kind, &entry](Object& root) { BuildEnemy(root, kind, entry); });
        Templates::Add(entry.preview.name,
                       [&kind, &entry](Object& root) { BuildPreview(root, kind, entry); });
    }
}

}  // namespace hk
