#include "game/combat/projectiles/trap_shots.h"

#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/pooling.h"

namespace hk {
namespace {

constexpr float kTrapRadius = 0.3f;
constexpr float kLandingDistance = 0.1f;
/// The share of the remaining way that a trap covers in a second.
constexpr float kFlightRate = 5;
constexpr float kSpinPerFrame = 5;
constexpr float kDartSpeed = 11;

void BuildTrap(Object& root) {
    root.Add<CircleCollider>(kTrapRadius);
    root.Add<Trap>().explosiveSource = &Templates::Get("TrapSnap");
    // Over the tower that throws it, and under the feet that find it.
    AddShotSprite(root, "trap", DrawOrder::kUnit - 1);
}

}  // namespace

void Trap::Fire(Vec2 point) {
    Require<Collider>().SetContactMask(layerTarget);
    StartRoutine(IEFly(point));
}

Routine Trap::IEFly(Vec2 point) {
    while (Distance(position(), point) > kLandingDistance) {
        transform().SetPosition(Lerp(position(), point, kFlightRate * Time::delta()));
        transform().SetLocalRotation(transform().localRotation() + kSpinPerFrame * Time::scale());
        co_await NextFrame();
    }
    Invoke("DestroyTrap", timeLife, [this] {
        PoolingManager::GetObjectPooled("Dust", position());
        DestroyTrap();
    });
}

void Trap::OnTriggerEnter(Collider& other) {
    Object& victim = other.object();
    const auto* life = victim.Get<IData>();
    // Two may step on it in one frame, and the fallen lie on the road for a while.
    if (!object().activeSelf() || (life && !life->isLife())) return;
    Hit(victim, damager);
    stunData.Apply(victim);
    AudioManager::PlaySoundStatic("trap_snap");
    PoolingManager::GetObjectPooled(explosiveSource, victim.position());
    DestroyTrap();
}

void RegisterTrapShotTemplates() {
    Templates::Add("Trap", BuildTrap);
    Templates::Add("Darts", [](Object& root) {
        BuildHomingShot(root.Add<Darts>(), {"field/tower_shots/dart", kDartSpeed, "FireHit", "FireTrail"});
    });
}

}  // namespace hk
