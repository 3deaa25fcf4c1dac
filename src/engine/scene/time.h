#pragma once

#include <cstdint>

namespace hk {

/// The clocks of the running world. Every frame is one fixed real step; game time runs at `scale` times that.
class Time {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kStep = 1.0f / kFramesPerSecond;

    /// This frame's step of game time, in seconds.
    static float delta() { return delta_; }
    static float realDelta() { return kStep; }
    /// Seconds since the world began.
    static double now() { return now_; }
    static double realNow() { return static_cast<double>(frame_) / kFramesPerSecond; }
    static std::int64_t frame() { return frame_; }

    static float scale() { return scale_; }
    /// Takes effect from the next frame.
    static void SetScale(float scale) { scale_ = scale; }

private:
    friend class World;

    static void Reset() {
        scale_ = 1;
        delta_ = 0;
        now_ = 0;
        frame_ = 0;
    }
    static void Advance() {
        delta_ = kStep * scale_;
        now_ += static_cast<double>(scale_) / kFramesPerSecond;
        ++frame_;
    }

    static inline float scale_ = 1;
    static inline float delta_ = 0;
    static inline double now_ = 0;
    static inline std::int64_t frame_ = 0;
};

}  // namespace hk
