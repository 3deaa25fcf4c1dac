#pragma once

#include "engine/render/renderer.h"
#include "game/battle/drag/get_object.h"

namespace hk {

class Hero_Skill;

/// The pooled marker that the player drags out of a skill button. Dropping it casts the skill there.
class HeroSkillObject : public Component, public IObjectDrag {
public:
    /// `callback` runs when the skill takes effect.
    virtual void Setup(Object& target, Action callback);

    void OnBegin() final {}
    void OnCancel() final { object().SetActive(false); }
    void OnDrag(Vec2 pos) override { transform().SetPosition(pos); }
    void OnDrop(Vec2 pos) final;
    /// The hero is alive.
    bool Active() final;

protected:
    Ref<Hero_Skill> skill;

private:
    Action callback_;
};

/// Draws a strip from the hero to the finger.
class LineSkillObject final : public HeroSkillObject {
public:
    Ref<SpriteRenderer> rangeObj;

    void OnDrag(Vec2 pos) override;
};

/// Draws the area that the skill will strike.
class CircleSkillObject final : public HeroSkillObject {
public:
    /// Drawn for a radius of 1.
    Ref<Object> rangeObj;

    void Setup(Object& target, Action callback) override;
};

using AndorSkillObject = LineSkillObject;
using VokaSkillObject = LineSkillObject;
using ArineSkillObject = CircleSkillObject;
using FariosSkillObject = CircleSkillObject;
using WukongSkillObject = CircleSkillObject;
using XRaySkillObject = CircleSkillObject;

void BuildLineSkillMarker(Object& root, Color color);
void BuildCircleSkillMarker(Object& root, Color color);

}  // namespace hk
