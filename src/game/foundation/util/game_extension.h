#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "game/foundation/text/format.h"
#include "game/foundation/text/rich_text.h"
#include "platform/date_time.h"

/// Small functions of text, number and geometry that the whole game shares.
namespace hk::GameExtension {

/// 999, 1.5k, 2.1b. Negative numbers are never shortened.
std::string ConvertToShortNumber(double value);
/// "02:03:04", or "1d. 02:03:04" from a day on.
std::string Display(TimeSpan span);

/// Eight upper-case hexadecimal digits: red, green, blue, alpha.
std::string ColorCode(Color color);

/// Wraps a text or a number in a colour tag; `colorCode` is hexadecimal, such as one of `TextColor`.
template <class Value>
std::string ToColor(const Value& value, std::string_view colorCode) {
    return Format("<color=#{0}>{1}</color>", colorCode, value);
}

template <class Value>
std::string ToColor(const Value& value, Color color) {
    return ToColor(value, ColorCode(color));
}

template <class Value>
std::string ToSize(const Value& value, float size) {
    return Format("<size={1}>{0}</size>", value, size);
}

inline bool EqualsLayer(const Object& object, LayerMask mask) {
    return object.IsIn(mask);
}
inline bool EqualsLayer(const Component& component, LayerMask mask) {
    return component.object().IsIn(mask);
}

/// Turns the object so that its own `startDirection` points at `point`.
void LookAt(Object& object, Vec2 startDirection, Vec2 point);
/// Moves the object by `z` at once, which can hide it, and switches it off after `time` seconds of game time.
void SetOff(Object& object, float time, float z);

float GetLengthPath(std::span<const Vec2> points);
/// The point that far along a line of at least one point, held to its two ends.
Vec2 GetPositionAtDistance(std::span<const Vec2> points, float distance);

}  // namespace hk::GameExtension

/// Turns in the plane, as degrees counter-clockwise.
namespace hk::Quaternion2D {

/// The signed turn from one direction to the other; 0 when either is zero.
float FromToRotation(Vec2 fromDirection, Vec2 toDirection);
/// Turns by at most `delta`, the short way round.
float RotateTowards(float from, float to, float delta);

}  // namespace hk::Quaternion2D
