#pragma once

#include <string>

#include "engine/scene/template.h"

namespace hk {

class Image;

/// Lets a knocked-down ally fall and lie for a moment, then ends its life.
class Ally_Destroyed : public Component {
public:
    /// Without a clip the life ends at once.
    std::string stateDie;
    std::string soundDie;
    const Template* explosiveSource = nullptr;

    virtual void OnDestroyedAlly();

protected:
    void Awake() override;

private:
    void OnKnockDown();
    Routine IEDie();
};

/// The same for an ally that comes back where it fell. It stays out of its pool meanwhile.
class Ally_Destroyed_Revival final : public Ally_Destroyed {
public:
    const Template* rebornerSource = nullptr;
    float timeReborn = 0;

    void OnDestroyedAlly() override;
};

/// Marks where an ally fell, counts down, and begins its next life.
class AllyReborner : public Component {
public:
    Ref<Image> load;
    const Template* effSource = nullptr;

    /// With no time to wait, the ally is back before this returns.
    void Setup(Object& target, float timeReborn);

protected:
    /// Does nothing when nobody is waiting.
    void Reborn();

private:
    Routine IEAction(float timeReborn);

    Ref<Object> target_;
};

}  // namespace hk
