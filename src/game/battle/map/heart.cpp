/*
 * Ties the heart on the map to the battle's shared life count, so it holds no health of its own. A
 * hit lowers that count, and whoever asks for the heart's health reads the same number. `AddHeart`
 * must set `animate` before `Start` runs.
 */
#include "game/battle/map/heart.h"

#include "game/battle/state/battle_data.h"
#include "game/combat/core/animate.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/layers.h"
#include "game/foundation/pooling.h"

namespace hk {

void Heart::Start() {
    animate->SetAnimation(stateIdle, Track::kBase, true);
}

void Heart::TakeDamage(const Damager& /*damager*/) {
    GamePlay_Data::SetHealthy(GamePlay_Data::Healthy() - 1);
    PoolingManager::GetObjectPooled(minusSource, position());
    // The hit has its own track, so the idle loop on the base track is not replaced.
    animate->ForceAnimation(stateHit, Track::kAttack);
}

float Heart::hpCurrent() const {
    return static_cast<float>(GamePlay_Data::Healthy());
}

Heart& AddHeart(Object& map, Vec2 position) {
    Object& root = map.AddChild("Heart");
    root.SetLayer(Layers::Heart);
    root.transform().SetLocalPosition(position);
    root.Add<BoxCollider>(Vec2{1, 1});
    root.Add<Skeleton>("landmarks/heart", DrawOrder::kFlyer - 1);
    auto& heart = root.Add<Heart>();
    heart.animate = root.Add<BaseAnimate>();
    heart.minusSource = &Templates::Get("HeartMinus");
    return heart;
}

}  // namespace hk
