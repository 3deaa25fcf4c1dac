/*
 * Assembles the playable heroes from one table and registers the templates that make them.
 * `RegisterHeroTemplates` walks the table and adds, for each row, the commanded hero, its skill
 * marker and, where the catalogue has one, a summoned copy. Both kinds of hero pass through
 * `BuildFighter`, which puts on the shared parts and then calls the row's own builder. What sets
 * the two apart is added afterwards: revival and dragging for one, a self-cast skill and a limited
 * stay for the other.
 */
#include "game/combat/heroes/hero_builder.h"

#include "engine/ui/image.h"
#include "game/combat/allies/move_markers.h"
#include "game/combat/allies/support.h"
#include "game/combat/heroes/andor.h"
#include "game/combat/heroes/arine.h"
#include "game/combat/heroes/farios.h"
#include "game/combat/heroes/hero_hell_fire.h"
#include "game/combat/heroes/hero_revival.h"
#include "game/combat/heroes/skill_markers.h"
#include "game/combat/heroes/voka.h"
#include "game/combat/heroes/wukong.h"
#include "game/combat/heroes/xray.h"
#include "game/combat/projectiles/hero_shots.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/draw_order.h"

namespace hk {
namespace {

// The function pointers let the shared code finish a hero without knowing its classes.
struct HeroKind {
    HeroID id;
    const char* rig;
    void (*build)(const HeroParts&);
    void (*buildMarker)(Object&, Color);
    Color markerColor;
};

// The marker has to suit the skill: a strip for one that flies along a line, as Voka's does, and a
// circle for one that strikes an area, as Wukong's does. The templates keep references to these
// rows, which static storage allows.
constexpr HeroKind kHeroKinds[] = {
    {HeroID::andor, "heroes/andor", BuildAndor, BuildLineSkillMarker, Color::Hex(0xffe072)},
    {HeroID::farios, "heroes/farios", BuildFarios, BuildCircleSkillMarker, Color::Hex(0xa8ffec)},
    {HeroID::voka, "heroes/voka", BuildVoka, BuildLineSkillMarker, Color::Hex(0x9fe4ff)},
    {HeroID::wukong, "heroes/wukong", BuildWukong, BuildCircleSkillMarker, Color::Hex(0xffd75e)},
    {HeroID::arine, "heroes/arine", BuildArine, BuildCircleSkillMarker, Color::Hex(0xffa8e0)},
    {HeroID::xRay, "heroes/xray", BuildXRay, BuildCircleSkillMarker, Color::Hex(0x7ff4ff)},
};

constexpr float kHeroWidth = 0.95f;
constexpr Color kHellFire = Color::Hex(0xff7a2b);

Object& AddHiddenRing(Object& hero, std::string name) {
    constexpr float kAroundHero = 1.55f;

    Object& ring = hero.AddChild(std::move(name));
    ring.transform().SetLocalScale(kAroundHero);
    ring.SetActive(false);
    return ring;
}

// The loader ring shows the time left of a running boost, and the hint ring shows while an item is
// being dragged, so they are switched separately.
void AddHellFire(Object& hero) {
    auto& hellFire = hero.Add<Hero_HellFire>();
    hellFire.loaderObj = AddHiddenRing(hero, "HellFireLoader");
    hellFire.loader = AddCountdown(*hellFire.loaderObj, kHellFire);
    hellFire.hellFireHint = AddHiddenRing(hero, "HellFireHint");
    hellFire.hellFireHint->Add<SpriteRenderer>("field/hero_marks/halo", DrawOrder::kRange).paint.tint =
        kHellFire;
}

UnitParts BuildFighter(Object& root, const HeroKind& kind, bool summoned) {
    auto& data = root.Add<Hero_Data>();
    // `Hero_Data::Awake` reads its stats through this pointer, so it must be set before that runs.
    data.database = ResourcesData::GetHeroDatabase(kind.id);
    data.data = &data.database->record();
    const UnitParts parts = BuildAllyBody(root, kind.rig, kHeroWidth);
    // Over the rank and file.
    ++parts.animate.skeleton().order;
    root.Add<Hero_Motor>();
    root.Add<Hero_TakeDamage>();
    AddHellFire(root);
    // Comes last, so that the hero's own builder finds the data, body and motor already on the
    // root.
    kind.build({root, parts.body, summoned});
    return parts;
}

void BuildHero(Object& root, const HeroKind& kind) {
    BuildFighter(root, kind, false);
    root.GetInChildren<Blood>()->allwayShow = true;
    // The name must match the one that `RegisterHeroTemplates` registers.
    AddAllyDeath<Hero_Destroyed>(root, "hero_die").rebornerSource = &Templates::Get("HeroReborner");
    root.Add<Hero_TalentCatcherDisplay>();
    // A range of 1 or more counts as shooting: 1 does, 0.9 does not.
    const bool shoots = root.Require<Hero_Data>().database->record().range >= 1;
    AddDragSource<HeroGetMovement>(root, shoots);
}

// Unlike `BuildHero`, this sets up no reborner and no drag source, so a copy that vanishes is not
// brought back and takes no orders by dragging.
void BuildSummonedHero(Object& root, const HeroKind& kind) {
    constexpr Color kHologram = Color::Hex(0x9fecff, 0.9f);

    BuildFighter(root, kind, true).animate.SetColor(kHologram);
    AddAllyDeath(root, "clone_vanish");
    root.Add<Support_AutoDestruct>();
    auto& caster = root.Add<Hero_AutoSkill>();
    caster.layerOpponent = Layers::kPlayerTargets;
    caster.typeFindTarget = TypeFindTarget::exitMost;
}

}  // namespace

// The point hangs from the body, so an offset such as {0, -0.7} turns with the unit. The radius is
// left to the user of the search, as `Wukong_Skill::Smash` sets it before looking.
Area_FindTarget& AddAreaSearch(Object& body, std::string name, Vec2 localPosition) {
    auto& search = AddPoint(body, std::move(name), localPosition).Add<Area_FindTarget>();
    search.layerOpponent = Layers::kPlayerTargets;
    return search;
}

void MakeCloneLook(const UnitParts& clone, Color tint) {
    constexpr float kSize = 0.62f;

    clone.body.transform().SetLocalScale(kSize);
    clone.animate.SetColor(tint);
}

void RegisterHeroTemplates() {
    RegisterHeroShotTemplates();
    Templates::Add("HeroReborner", [](Object& root) { BuildReborner(root.Add<HeroReborner>(), 1); });
    Templates::Add("WukongClone", BuildWukongClone);
    Templates::Add("XRayClone", BuildXRayClone);
    for (const HeroKind& kind : kHeroKinds) {
        const HeroDatabase& entry = *ResourcesData::GetHeroDatabase(kind.id);
        Templates::Add(entry.source.name, [&kind](Object& root) { BuildHero(root, kind); });
        Templates::Add(entry.skillSource.name,
                       [&kind](Object& root) { kind.buildMarker(root, kind.markerColor); });
        // An entry without this source gets no summoned copy, but its hero and marker are already
        // registered above.
        if (!entry.sourceAuto) continue;
        Templates::Add(entry.sourceAuto.name, [&kind](Object& root) { BuildSummonedHero(root, kind); });
    }
}

}  // namespace hk
