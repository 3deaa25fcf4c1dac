#pragma once

#include <map>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/input/raycast.h"
#include "engine/scene/world.h"

namespace hk {

/// Starts each frame's input, and turns what the fingers did into the events of "pointer.h".
class PointerSystem final : public WorldSystem {
public:
    ~PointerSystem() override { Input::Reset(); }

    /// A raycaster takes part between these two calls.
    void Add(Raycaster& raycaster) { raycasters_.push_back(&raycaster); }
    void Remove(Raycaster& raycaster) { std::erase(raycasters_, &raycaster); }
    const std::vector<Raycaster*>& raycasters() const { return raycasters_; }

    void Run(Phase phase) override;

private:
    /// One finger, from its press to its release.
    class Gesture {
    public:
        void Advance(const Touch& touch);

    private:
        void Hover(Object* top);
        void Press(Object* top);
        void Move();
        void Release(Object* top);

        PointerEvent event_;
        Ref<Object> clickTarget_;
    };

    std::vector<Raycaster*> raycasters_;
    std::map<int, Gesture> gestures_;
};

}  // namespace hk
