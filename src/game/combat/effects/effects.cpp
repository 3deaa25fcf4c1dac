/*
 * Loads particle effects from the JSON data and makes each one a template. `AllEffects` reads them
 * once, on first use, into a map that is kept from then on, and both the templates and `AddEffect`
 * refer to its entries. An effect is either a list of layers or a resized copy of one read before
 * it. `AddEffect` hangs the emitters on a child of the given object, and `ReleaseEffect` takes a
 * shown effect off its parent.
 */
#include "game/combat/effects/effects.h"

#include <map>

#include <fmt/core.h>

#include "engine/assets/data.h"
#include "engine/render/particles.h"
#include "engine/scene/lifetime.h"
#include "engine/scene/template.h"
#include "game/foundation/draw_order.h"

namespace hk {

/// From one number, or [min, max].
static void Read(const Data& data, Spread& spread) {
    // A single number fills both ends, so 2 reads as the range 2 to 2.
    const Vec2 range = data.IsNumber() ? Vec2(data.As<float>()) : data.As<Vec2>();
    spread = {range.x, range.y};
}

namespace {

struct EffectLayer {
    ParticleStyle style;
    int order = DrawOrder::kEffect;
};

struct Effect {
    std::vector<EffectLayer> layers;
    float size = 1;
};

using Effects = std::map<std::string, Effect, std::less<>>;

const Sprite& ReadSprite(const Data& data) {
    const auto name = data.As<std::string>();
    const Sprite* sprite =
        Sprites::Find(name.find('/') == std::string::npos ? "field/effects/" + name : name);
    if (!sprite) data.Fail("names no sprite");
    return *sprite;
}

void Read(const Data& data, EffectLayer& layer) {
    ParticleStyle& style = layer.style;
    style.sprite = ReadSprite(data["sprite"]).name;
    data.Field("life", style.life);
    data.Optional("burst", style.burst);
    data.Optional("rate", style.rate);
    data.Optional("radius", style.radius);
    data.Optional("direction", style.direction);
    data.Optional("speed", style.speed);
    data.Optional("drag", style.drag);
    data.Optional("gravity", style.gravity);
    data.Optional("scale", style.scale);
    data.Optional("growth", style.growth);
    data.Optional("spin", style.spin);
    data.Optional("aligned", style.aligned);
    data.Optional("startColor", style.startColor);
    data.Optional("endColor", style.endColor);
    data.Optional("hold", style.hold);
    data.Optional("additive", style.additive);
    data.Optional("worldSpace", style.worldSpace);
    if (style.additive) layer.order = DrawOrder::kGlow;
    // Checked after `additive`, so a glowing layer on the ground is drawn as a decal.
    if (data.Get("ground", false)) layer.order = DrawOrder::kDecal;
}

Effect ReadEffect(const Data& data, const Effects& earlier) {
    // A plain list keeps the default size of 1.
    if (data.IsArray()) return {data.As<std::vector<EffectLayer>>()};
    const auto model = earlier.find(data["like"].As<std::string>());
    if (model == earlier.end()) data["like"].Fail("names no effect above it");
    // Takes only the layers of the model. Its size is not inherited: a copy with size 2 of an
    // effect with size 3 has size 2.
    return {model->second.layers, data["size"].As<float>()};
}

const Effects& AllEffects() {
    static const Effects all = [] {
        Effects effects;
        for (const std::string& file : Assets::List("effects", ".json")) {
            ReadData(file, [&effects](const Data& data) {
                for (const auto& [name, effect] : data.Members()) {
                    // `ReadEffect` runs before the insertion, so an effect cannot be like itself,
                    // only like those of earlier files or higher up in its own.
                    if (!effects.emplace(name, ReadEffect(effect, effects)).second)
                        effect.Fail("is defined twice");
                }
            });
        }
        return effects;
    }();
    return all;
}

void BuildEffect(Object& root, std::string_view name, const Effect& effect) {
    AddEffect(root, name);
    float seconds = 0;
    for (const EffectLayer& layer : effect.layers) {
        // A layer with a rate keeps emitting, so the effect gets no `Lifetime` and stays until it
        // is released.
        if (layer.style.rate > 0) return;
        // The longest-lived particle decides: layers that last up to 0.4 and 0.9 s give 0.9.
        seconds = std::max(seconds, layer.style.life.max);
    }
    root.Add<Lifetime>().seconds = seconds;
}

}  // namespace

void RegisterEffectTemplates() {
    for (const auto& entry : AllEffects()) {
        // The reference stays good because the map is static and is not changed after loading.
        Templates::Add(entry.first, [&entry](Object& root) { BuildEffect(root, entry.first, entry.second); });
    }
}

Object& AddEffect(Object& parent, std::string_view name) {
    const auto found = AllEffects().find(name);
    if (found == AllEffects().end())
        throw AssetError(fmt::format("effects: there is no effect \"{}\"", name));
    const Effect& effect = found->second;
    return parent.AddChild("Particles", [&effect](Object& particles) {
        // Set on the child, which leaves the scale of the root free for others, such as
        // `ScaleToUnit`.
        particles.transform().SetLocalScale(effect.size);
        for (const EffectLayer& layer : effect.layers)
            particles.Add<ParticleEmitter>(layer.style, layer.order);
    });
}

void ReleaseEffect(Ref<Object>& effect) {
    // Empties the caller's reference first, so releasing again, or releasing what was never shown,
    // does nothing.
    Object* shown = std::exchange(effect, nullptr);
    if (!shown) return;
    shown->SetActive(false);
    shown->SetParent(nullptr);
}

}  // namespace hk
