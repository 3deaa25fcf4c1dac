#include "engine/animation/animated.h"

#include "engine/scene/world.h"

namespace hk {

/// Steps the animated components in the order they were enabled.
class AnimationSystem final : public WorldSystem {
public:
    void Add(Component& component, Animated& animated) {
        if (!std::exchange(animated.listed_, true)) entries_.push_back({component, &animated});
    }

    void Run(Phase phase) override {
        if (phase != Phase::animation) return;
        // By index, since event handlers enable more; those begin with the next frame.
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
            const Entry entry = entries_[i];
            if (entry.IsLive())
                entry.animated->Animate(entry.animated->realTime ? Time::realDelta() : Time::delta());
        }
        std::erase_if(entries_, [](const Entry& entry) {
            if (entry.component) entry.animated->listed_ = entry.IsLive();
            return !entry.IsLive();
        });
    }

private:
    struct Entry {
        Ref<Component> component;
        Animated* animated;

        bool IsLive() const { return component && component->activeAndEnabled(); }
    };

    std::vector<Entry> entries_;
};

void Animated::StartAnimating(Component& self) {
    World::System<AnimationSystem>().Add(self, *this);
}

}  // namespace hk
