#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

/// The values of the tree. It keeps no null member and nothing empty, so null always means "nothing here".
/// Paths lead through objects; an array is stored and read whole.
namespace hk::cloud {

using Json = nlohmann::json;
using Segments = std::vector<std::string>;

/// How far a path may reach, and how deeply a value written there may nest.
inline constexpr int kMaxDepth = 16;

/// Splits "a/b" or "a/b/". Refuses an empty segment, so that a missing id cannot shift the ones after it.
Segments SplitPath(std::string_view path);

/// Reads a client's JSON text and prunes it. Refuses what is malformed, too large or too deep.
Json ParseValue(std::string_view text);

/// The value below `root`, or null.
Json ValueAt(const Json& root, std::span<const std::string> path);

/// Replaces the value below `root`, making the objects on the way and dropping those left empty.
void Assign(Json& root, std::span<const std::string> path, Json value);

bool IsInt32(const Json& value);

}  // namespace hk::cloud
