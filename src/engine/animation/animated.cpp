#include "engine/animation/animated.h"

#include "engine/scene/world.h"

namespace hk {

/// Steps the animated components in the order they were enabled, and keeps the time for those that rest.
class AnimationSystem final : public WorldSystem {
public:
    void Add(Component& component, Animated& animated) {
        if (!std::exchange(animated.listed_, true)) entries_.push_back({component, &animated});
    }

    /// The seconds of all steps so far, of game time or of real time.
    double clock(bool realTime) const { return realTime ? realClock_ : gameClock_; }

    void Run(Phase phase) override {
        if (phase != Phase::animation) return;
        // Moved on first, so that a rest that begins or is read during the step counts it as taken.
        gameClock_ += Time::delta();
        realClock_ += Time::realDelta();
        // By index, since event handlers enable more; those begin with the next frame, and are kept.
        std::size_t kept = 0;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (i + kPrefetchAhead < count) entries_[i + kPrefetchAhead].Prefetch();
            const Entry entry = entries_[i];
            if (entry.IsLive())
                entry.animated->Animate(entry.animated->realTime ? Time::realDelta() : Time::delta());
            // Read again: the step may have switched it off or laid it to rest.
            const bool live = entry.IsLive() && !entry.animated->resting_;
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
    double gameClock_ = 0;
    double realClock_ = 0;
};

void Animated::StartAnimating(Component& self) {
    resting_ = false;
    World::System<AnimationSystem>().Add(self, *this);
}

void Animated::Rest() {
    resting_ = true;
    restsInRealTime_ = realTime;
    restedFrom_ = World::System<AnimationSystem>().clock(realTime);
}

float Animated::Elapsed() const {
    if (!resting_) return 0;
    const double now = World::System<AnimationSystem>().clock(restsInRealTime_);
    return static_cast<float>(now - std::exchange(restedFrom_, now));
}

}  // namespace hk
