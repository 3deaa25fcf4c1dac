/*
 * Makes a hero who punches and whose skill summons helpers for a limited time, and makes the
 * clones that the skill can summon. Casting stores the chosen point and starts the animation; the
 * animation's event then decides between a copy of another hero and a group of clones. Either way
 * the helper is taken from a pool at the stored point and given the skill's lifetime.
 */
#include "game/combat/heroes/xray.h"

#include "game/combat/allies/ally_kinds.h"
#include "game/combat/allies/evolution.h"
#include "game/combat/allies/move_markers.h"
#include "game/combat/allies/support.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/pooling.h"

namespace hk {
namespace {

/// None when the player has no other hero that can be copied.
const Template* PickHeroToCopy() {
    std::vector<const Template*> copies;
    for (const HeroDatabase* hero : ResourcesData::GetHeroDatabases()) {
        if (hero->heroID != HeroID::xRay && hero->unlocked() && hero->sourceAuto) {
            copies.push_back(hero->sourceAuto.get());
        }
    }
    return copies.empty() ? nullptr : Random::Pick(copies);
}

}  // namespace

void XRay_Attack::OnEvent(const TrackEntry& entry) {
    static constexpr const char* kPunches[] = {"xray_attack_1", "xray_attack_2"};

    if (!IsOrdinaryAttack(entry)) return;
    Strike(target());
    AudioManager::PlaySoundStatic(Random::Pick(kPunches));
}

float XRay_Skill::timeLife() const {
    const auto& record = hero().stats<XRayData>();
    return record.timeMainSkill + (hero().HasIntrinsic(2) ? record.timeAdditionIntrinsic2 : 0);
}

void XRay_Skill::Cast(Vec2 position) {
    // OnEvent reads the point later, when the animation reaches its event, so it is stored before
    // Play starts the animation.
    point = position;
    Play();
    Spend();
    AudioManager::PlaySoundStatic("xray_skill");
}

void XRay_Skill::OnEvent(const AnimationEvent& /*event*/) {
    PoolingManager::GetObjectPooled("SmokeHero", point);
    // Intrinsic 3 with no hero to copy gives a null pointer too, and so falls back to the clones.
    if (const Template* copy = canSummonHero() ? PickHeroToCopy() : nullptr) {
        Summon(*copy);
    } else {
        SummonClones();
    }
}

void XRay_Skill::SummonClones() const {
    const auto group = std::make_shared<XRayCloneGroup>();
    // One clone for each offset. Add must enlarge members(), or the loop would not end.
    while (group->members().size() < XRayCloneGroup::kOffsets.size()) {
        Object& clone = Summon(*cloneSource);
        group->Add(clone);
        // Each clone's movement shares ownership of the group, which therefore outlives this call.
        clone.Require<XRayCloneGetMovement>().group = group;
    }
    group->Move(point);
}

Object& XRay_Skill::Summon(const Template& source) const {
    auto& life = PoolingManager::Take<ObjectInit>(source, point);
    life.InitObject();
    life.Require<Support_AutoDestruct>().Setup(timeLife());
    return life.object();
}

void BuildXRay(const HeroParts& hero) {
    AddAllyAttack<XRay_Attack>(hero.root, {"thrust", "slash", "backhand"}, kRoadOnly);
    hero.root.Add<XRayEvolutionCatcher>();

    auto& skill = hero.root.Add<XRay_Skill>();
    skill.stateSkill = "invoke";
    skill.cloneSource = &Templates::Get("XRayClone");
}

void BuildXRayClone(Object& clone) {
    MakeCloneLook(BuildSupport(clone, "xRayClone", "heroes/xray", 0.6f), Color::Hex(0xa8f0ff));
    // Clones strike through Orson_Attack, so XRay_Attack::OnEvent and its punch sounds are not
    // theirs.
    AddAllyAttack<Orson_Attack>(clone, {"thrust", "backhand"}, kRoadOnly);
    AddAllyDeath(clone, "clone_vanish");
    clone.Add<Support_AutoDestruct>();
    clone.Add<XRayEvolutionCatcher>();
    AddDragSource<XRayCloneGetMovement>(clone);
}

}  // namespace hk
