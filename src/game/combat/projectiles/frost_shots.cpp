/*
 * Freezes opponents in two ways. `FreezeArea::Fire` deals with its whole circle in one call, and
 * the animation only shows it and switches the object off afterwards. `SnowBall::Awake` hooks up
 * steering and contacts, `Attack` starts a roll along the reversed lane, and `DestroyBall` ends it
 * when the time or the route runs out.
 */
#include "game/combat/projectiles/frost_shots.h"

#include "engine/animation/animator.h"
#include "game/combat/core/animate.h"
#include "game/combat/effects/effects.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/motion/movers.h"
#include "game/foundation/pooling.h"
#include "game/foundation/util/game_extension.h"

namespace hk {
namespace {

constexpr float kRollSpeed = 2;
/// How far ahead of its target, towards the exit, a snowball starts.
constexpr float kHeadStart = 2;
constexpr float kSnowBallRadius = 0.45f;

void BuildFreezeArea(Object& root) {
    constexpr float kSeconds = 0.95f;
    Object& circle = root.AddChild("Range");
    root.Add<FreezeArea>().rangeObj = circle;
    SpriteRenderer& frost = AddShotSprite(circle, "frost", DrawOrder::kDecal);
    AddEffect(circle, "FrostBurst");
    root.Add<Animator>()
        .AddState("burst", kSeconds)
        .Scale(frost.object(), {{0, 0.3f, Ease::back}, {0.2f, 1}})
        .Rotate(frost.object(), {{0, 40, Ease::out}, {0.3f, 0}})
        .Value(frost.paint.tint.a, {{0.45f, 1}, {kSeconds, 0}})
        .Event(kSeconds, [&root] { root.SetActive(false); });
}

void BuildSnowBall(Object& root) {
    root.Add<PathMovement>();
    root.Add<CircleCollider>(kSnowBallRadius);
    Object& body = root.AddChild("Body");
    body.Add<Skeleton>("towers/snowball", DrawOrder::kProjectile);
    body.Add<BaseAnimate>();
    AddEffect(root, "SnowTrail");
    root.Add<SnowBall>().body = body;
}

}  // namespace

void FreezeArea::Fire(const Object& target) {
    AudioManager::PlaySoundStatic("freeze");
    // The move comes before `FindTargets`, which looks around the shot.
    transform().SetPosition(target.position());
    rangeObj->transform().SetLocalScale(range);
    for (Object* victim : FindTargets()) {
        Hit(*victim, damager);
        ApplyStatus(*victim, &IFreeze::Freeze, timeFreeze);
    }
}

void SnowBall::Awake() {
    auto& movement = Require<PathMovement>();
    movement.Speed = [] { return kRollSpeed; };
    movement.onNext.Add(*this, [this](Vec2 next) { GameExtension::LookAt(*body, {-1, 0}, next); });
    Require<Collider>().onTriggerEnter.Add(*this, &SnowBall::OnTriggerEnter);
}

void SnowBall::Attack(const PathMovement& lane) {
    const auto& animate = body->Require<BaseAnimate>();
    const TrackEntry appear = animate.SetAnimation(stateAppear, Track::kBase, false);
    // Queued with the length of the first animation as its delay, so that the rolling starts when
    // that one is over.
    animate.AddAnimation(stateRun, Track::kBase, true, appear.duration());
    // Set for each throw, so that a reused ball takes the `layerTarget` of its present user.
    Require<Collider>().SetContactMask(layerTarget);

    const std::vector<Vec2> route(lane.points().rbegin(), lane.points().rend());
    // Distances now count from the exit: on a lane 20 long with the target at 12, the target is at
    // 8 and the ball starts at 6, which is 2 nearer the exit.
    const float start = GameExtension::GetLengthPath(route) - lane.currentDistance() - kHeadStart;
    transform().SetPosition(GameExtension::GetPositionAtDistance(route, start));
    // Whichever comes first, the timer or the end of the route, ends the ball; `OnDisable` cancels
    // a timer that is left.
    Invoke("DestroyBall", timeLife, [this] { DestroyBall(); });
    Require<PathMovement>().SetPath(route, start, [this] { DestroyBall(); });
}

void SnowBall::OnTriggerEnter(Collider& other) {
    Hit(other.object(), damager);
    ApplyStatus(other.object(), &IFreeze::Freeze, timeFreeze);
}

void SnowBall::DestroyBall() {
    PoolingManager::GetObjectPooled("SnowBurst", position());
    object().SetActive(false);
}

void RegisterFrostShotTemplates() {
    Templates::Add("FreezeArea", BuildFreezeArea);
    Templates::Add("SnowBall", BuildSnowBall);
}

}  // namespace hk
