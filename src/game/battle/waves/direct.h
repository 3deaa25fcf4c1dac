#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "game/battle/map/map.h"

namespace hk {

/// Who will come along one path.
struct DirectData {
    /// The path's centre lane.
    const Lane* points = nullptr;
    std::map<EnemyID, int> enemyDatas;
};

/// A wave indicator: it keeps to the screen's edge nearest to its path's entry, and a tap on it calls the
/// wave.
class Direct final : public Component, public IPointerClickHandler {
public:
    static constexpr float kNoCountdown = -1;

    Ref<Object> directionObj;
    Ref<Object> bodyObj;
    Ref<Image> load;
    Ref<Object> idleObj;
    Ref<Object> activeObj;
    /// The neighbour to keep clear of, and on which side of it.
    Ref<Object> transAnchor;
    Vec2 dirAnchor{0, 0};

    void Init() { Select(false); }
    void Select(bool selected) const;
    void SetTime(float time) { time_ = t_ = time; }
    /// Where the path enters, in the interface camera's world.
    void SetPoint(std::function<Vec2()> point) { point_ = std::move(point); }
    void SetPath(const Lane& points) { data_.points = &points; }
    void SetData(std::map<EnemyID, int> enemyDatas) { data_.enemyDatas = std::move(enemyDatas); }
    void TurnOff();

    const DirectData& data() const { return data_; }
    /// The share of the countdown that is left.
    float progress() const { return t_ / time_; }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Update() override;
    void LateUpdate() override { Follow(); }
    void Follow();

    std::function<Vec2()> point_;
    DirectData data_;
    float time_ = kNoCountdown;
    float t_ = kNoCountdown;
};

/// Shows an indicator for each path of the coming wave.
class DirectManager final : public SceneInstance<DirectManager> {
public:
    /// The part of the screen that indicators stay in.
    Ref<Collider> bound;
    Ref<Object> directParent;
    const Template* directSource = nullptr;
    /// How long an automatic call waits.
    float duration = 40;

    void CallDirect(const std::vector<DirectData>& directDatas, bool autoNextWave);
    void ClearDirect();
    void CallNextWave();
    Vec2 GetClosetPoint(Vec2 point) const { return bound->ClosestPoint(point); }
    static bool IsAction() { return Instance->action_; }
    const std::vector<Ref<Direct>>& directObjs() const { return directObjs_; }

private:
    std::vector<Ref<Direct>> directObjs_;
    bool action_ = false;
};

/// An arrow at the screen's edge that points at trouble for as long as it lasts.
class DirectSos final : public Component {
public:
    Ref<Object> directionObj;

    void Setup(Vec2 point, std::function<bool()> condition, Action onDestroyed);

private:
    void LateUpdate() override { Follow(); }
    void Follow();

    Vec2 point_;
    std::function<bool()> condition_;
    Action onDestroyed_;
};

/// Stretches the indicators' area, drawn for a screen of `resolution`, to the screen's real shape.
class DirectBoundScaler final : public Component {
public:
    Vec2 resolution = Screen::kDesignSize;

private:
    void Awake() override { scale_ = transform().localScale(); }
    void LateUpdate() override;

    Vec2 scale_;
};

/// Builds the template "DirectSos", which belongs under the manager's `directParent`.
void BuildDirectSos(Object& root);

/// Adds the `DirectManager` and its area to a full-screen part of the interface.
void AddWaveIndicators(Object& parent);

}  // namespace hk
