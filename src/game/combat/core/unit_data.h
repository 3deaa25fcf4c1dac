#pragma once

#include <memory>

#include "game/combat/core/find_target.h"
#include "game/combat/core/object_init.h"
#include "game/foundation/catalogue/stat_records.h"

namespace hk {

/// A unit's own copy of its stats, and its hit points. Add it before the components that read it. Until
/// its first life begins a unit has no hit points, and so can be neither found nor hit.
class Base_Data : public Component, public IObjectInit, public IData {
public:
    /// The record that the unit starts from; it outlives the unit.
    const BaseData* data = nullptr;
    /// The hit points and their maximum, at every write.
    Signal<float, float> onHpChanged;

    /// What every other component reads stats from; there from waking on.
    BaseData& currentData() const { return *currentData_; }
    void SetCurrentData(std::unique_ptr<BaseData> record) { currentData_ = std::move(record); }

    virtual float hpMax() const { return currentData_->maxHp; }
    float hpCurrent() const final { return hp_; }
    /// Held to 0..`hpMax`.
    void SetHpCurrent(float value) {
        const float most = hpMax();
        hp_ = std::clamp(value, 0.0f, most);
        onHpChanged(hp_, most);
    }

    bool isLife() const final { return hp_ > 0; }
    MovementType movementType() const final { return currentData_->movementType; }
    bool targetSave() const override { return true; }
    void OnObjectInited() override { SetHpCurrent(hpMax()); }

protected:
    void Awake() override { currentData_ = data->CloneData(); }

private:
    std::unique_ptr<BaseData> currentData_;
    float hp_ = 0;
};

}  // namespace hk
