/*
 * Draws the markers for aiming a skill and passes the drop on to the hero. `Setup` ties a marker
 * to a hero's skill and has to come before any drag or drop, which read that skill.
 */
#include "game/combat/heroes/skill_markers.h"

#include "game/combat/heroes/hero_skill.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/util/game_extension.h"

namespace hk {
namespace {

/// Puts the cross-hairs on the marker, and returns the drawing of its range.
SpriteRenderer& AddMarkerLook(Object& root, std::string_view rangeSprite, Color color) {
    root.Add<SpriteRenderer>("field/hero_marks/aim", DrawOrder::kMarker + 1);
    auto& range = root.AddChild("Range").Add<SpriteRenderer>(rangeSprite, DrawOrder::kMarker);
    range.paint.tint = color;
    return range;
}

}  // namespace

void HeroSkillObject::Setup(Object& target, Action callback) {
    skill = target.Require<Hero_Skill>();
    callback_ = std::move(callback);
}

void HeroSkillObject::OnDrop(Vec2 pos) {
    // The callback goes along with the cast and does not run here, as the skill may take effect
    // later or never.
    skill->UseSkill(pos, callback_);
    object().SetActive(false);
}

bool HeroSkillObject::Active() {
    return skill && skill->Require<Base_Data>().isLife();
}

void LineSkillObject::OnDrag(Vec2 pos) {
    constexpr float kWidth = 2;

    HeroSkillObject::OnDrag(pos);
    const Vec2 hero = skill->position();
    // For a hero at {0, 0} and a finger at {0, 6}, the strip is 2 by 6 world units with its middle
    // at {0, 3}.
    rangeObj->slicedSize = Vec2{kWidth, Distance(hero, pos)} * kArtUnitsPerWorldUnit;
    // The strip is a child of the marker, which has just moved to the finger, so it is put back
    // halfway to the hero.
    rangeObj->transform().SetPosition((hero + pos) / 2.0f);
    GameExtension::LookAt(rangeObj->object(), {0, 1}, pos);
}

void CircleSkillObject::Setup(Object& target, Action callback) {
    // Must come first, since it sets the `skill` whose range is read next.
    HeroSkillObject::Setup(target, std::move(callback));
    rangeObj->transform().SetLocalScale(skill->range());
}

void BuildLineSkillMarker(Object& root, Color color) {
    root.Add<LineSkillObject>().rangeObj = AddMarkerLook(root, "field/hero_marks/strip", color);
}

void BuildCircleSkillMarker(Object& root, Color color) {
    root.Add<CircleSkillObject>().rangeObj = AddMarkerLook(root, "field/hero_marks/area", color).object();
}

}  // namespace hk
