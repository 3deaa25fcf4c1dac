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
        // By index, since event handlers enable more; those begin with the next frame, and are kept.
        std::size_t kept = 0;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (i + kPrefetchAhead < count) entries_[i + kPrefetchAhead].Prefetch();
            const Entry entry = entries_[i];
            if (entry.IsLive())
                entry.animated->Animate(entry.animated->realTime ? Time::realDelta() : Time::delta());
            // Read again: the step may have switched it off.
            const bool live = entry.IsLive();
            if (entry.component) entry.animated->listed_ = live;
            if (live) entries_[kept++] = entry;
        }
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept),
                       entries_.begin() + static_cast<std::ptrdiff_t>(count));
    }

private:
    struct Entry {
        Ref<Component> component;
        Animated* animated;

        bool IsLive() const { return component && component->activeAndEnabled(); }
        void Prefetch() const {
            component.Prefetch();
            __builtin_prefetch(animated);
        }
    };

    std::vector<Entry> entries_;
};

void Animated::StartAnimating(Component& self) {
    World::System<AnimationSystem>().Add(self, *this);
}

}  // namespace hk
