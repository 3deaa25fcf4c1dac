/*
 * Assembles the shared parts of a unit from a `UnitLook`, and registers the templates for what
 * statuses show on it. `BuildUnitLook` puts the collider and the statuses on the unit itself, and
 * the skeleton with its animation on a child that can turn alone. The shadow and the health bar
 * are siblings of that child, so they keep their place while it turns.
 */
#include "game/combat/core/unit_builder.h"

#include "engine/scene/template.h"
#include "game/combat/core/clip_effect.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/layers.h"

namespace hk {
namespace {

constexpr Color kFoeBlood = Color::Hex(0xff4438);
constexpr Color kFriendBlood = Color::Hex(0x7ee04f);

}  // namespace

Object& AddShadow(Object& unit, const UnitLook& look) {
    // The light comes from the upper left.
    constexpr Vec2 kOnFoot{0.05f, -0.08f};
    constexpr Vec2 kInFlight{0.3f, -0.5f};

    Object& shadow = AddPoint(unit, "Shadow", look.flying ? kInFlight : kOnFoot);
    // A width of 0.7 gives a scale of 0.84 on foot and 0.63 in flight.
    shadow.transform().SetLocalScale(look.width * (look.flying ? 0.9f : 1.2f));
    shadow.Add<SpriteRenderer>("field/unit/shadow", DrawOrder::kShadow);
    return shadow;
}

void AddBlood(Object& unit, const UnitLook& look) {
    constexpr float kClearance = 0.2f;
    constexpr float kShortest = 0.46f;
    // Keeps the bars of small enemies apart when they march abreast.
    constexpr float kGap = 0.22f;

    // The bar's height follows the width: 0.7 * 0.6 + 0.2 puts it 0.62 above the unit's origin.
    // `Blood` looks for a `Base_Data` among its parents and uses it unchecked, so the unit must
    // have one.
    auto& blood = AddPoint(unit, "Blood", {0, look.width * 0.6f + kClearance}).Add<Blood>();
    blood.order = DrawOrder::kBar;
    blood.color = look.layer == Layers::Enemy ? kFoeBlood : kFriendBlood;
    // A width of 0.7 gives a bar of 0.48; below 0.68 the shortest length takes over.
    blood.width = std::max(kShortest, look.width - kGap);
    blood.allwayShow = look.allwayShowBlood;
}

UnitParts BuildUnitLook(Object& unit, const UnitLook& look) {
    unit.SetLayer(look.layer);
    unit.Add<ObjectInit>();
    auto& box = unit.Add<BoxCollider>(Vec2{look.width, look.width});
    auto& affect = unit.Add<Base_Affect>();

    Object& shadow = AddShadow(unit, look);
    Object& body = unit.AddChild("Body");
    // `CharacterAnimate` requires a skeleton on its own object, so this one has to be on the body
    // and not on the unit.
    body.Add<Skeleton>(look.rig, look.flying ? DrawOrder::kFlyer : DrawOrder::kUnit, "idle");
    auto& animate = body.Add<BaseAnimate>();
    body.Add<CharacterAnimate>();
    unit.Add<Body>().body = body;
    AddBlood(unit, look);
    return {body, shadow, animate, box, affect};
}

Object& AddPoint(Object& parent, std::string name, Vec2 localPosition) {
    Object& point = parent.AddChild(std::move(name));
    point.transform().SetLocalPosition(localPosition);
    return point;
}

void RegisterStatusTemplates() {
    static constexpr std::pair<const char*, const char*> kLasting[] = {
        {"Stun", "status/stun"},
        {"Speedup", "status/speedup"},
        {"Enchanted", "status/enchanted"},
        {"Shield", "status/shield"},
        {"AttackSpeedUp", "status/attack_speedup"},
        {"Burn", "status/burn"},
    };
    for (const auto& status : kLasting) {
        // Captures a copy of the pair, not the loop's reference, because the template keeps the
        // builder beyond this call.
        Templates::Add(status.first,
                       [status](Object& effect) { AddClipLoop(effect, status.second, DrawOrder::kEffect); });
    }
    Templates::Add("Immunity",
                   [](Object& effect) { AddClipEffect(effect, "status/immunity", DrawOrder::kBar); });
    Templates::Add("Heal", [](Object& effect) { AddClipEffect(effect, "status/heal", DrawOrder::kEffect); });
}

}  // namespace hk
