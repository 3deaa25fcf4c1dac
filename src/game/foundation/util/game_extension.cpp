/*
 * Turns numbers, spans and colours into text, aims and hides objects, and measures along lines of
 * points. No state is kept between calls. LookAt relies on FromToRotation for its angle.
 */
#include "game/foundation/util/game_extension.h"

#include <fmt/format.h>

#include "game/foundation/widgets/switch_off.h"

namespace hk {

std::string GameExtension::ConvertToShortNumber(double value) {
    constexpr double kThousand = 1000;
    value = std::trunc(value) + 0.0;  // The addition turns -0 into 0.
    std::string text = fmt::format("{:.0f}", value);
    // Each pass divides the unrounded value and rewrites the text, so rounding errors do not build
    // up: 2149000000 passes through k and m and ends as "2.1b". Beyond 't' the number just grows
    // longer.
    for (const char suffix : {'k', 'm', 'b', 't'}) {
        if (value < kThousand) break;
        value /= kThousand;
        text = fmt::format("{:.1f}{}", std::round(value * 10) / 10, suffix);
    }
    return text;
}

std::string GameExtension::Display(TimeSpan span) {
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
    return span.Days() != 0 ? fmt::format("{}d. {}", span.Days(), clock) : clock;
}

std::string GameExtension::ColorCode(Color color) {
    // Clamping first keeps each channel within 0 to 255, and so within two digits.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a));
}

void GameExtension::LookAt(Object& object, Vec2 startDirection, Vec2 point) {
    const Vec2 direction = Normalized(point - object.position());
    object.transform().SetRotation(Quaternion2D::FromToRotation(startDirection, direction));
}

void GameExtension::SetOff(Object& object, float time, float z) {
    object.transform().SetLocalZ(object.transform().localZ() + z);
    object.GetOrAdd<ObjectActivate>().SetOff(time);
}

float GameExtension::GetLengthPath(std::span<const Vec2> points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

Vec2 GameExtension::GetPositionAtDistance(std::span<const Vec2> points, float distance) {
    if (distance <= 0) return points.front();
    float walked = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float segment = Distance(points[i - 1], points[i]);
        // Only the part of the distance left in this segment is walked: on segments of 3 and 4, a
        // distance of 5 lies 2 into the second.
        if (distance <= walked + segment) return MoveTowards(points[i - 1], points[i], distance - walked);
        walked += segment;
    }
    return points.back();
}

float Quaternion2D::FromToRotation(Vec2 fromDirection, Vec2 toDirection) {
    constexpr float kNoDirection = 1e-15f;
    if (Length(fromDirection) * Length(toDirection) < kNoDirection) return 0;
    // The lengths cancel out in atan2, so neither direction has to be normalized.
    return Degrees(std::atan2(Cross(fromDirection, toDirection), glm::dot(fromDirection, toDirection)));
}

float Quaternion2D::RotateTowards(float from, float to, float delta) {
    const float turn = DeltaAngle(from, to);
    // Returning `to` itself prevents overshoot. Otherwise the sum is not wrapped: from 350 towards
    // 20 by 15 gives 365.
    return std::abs(turn) <= delta ? to : from + (turn < 0 ? -delta : delta);
}

}  // namespace hk
