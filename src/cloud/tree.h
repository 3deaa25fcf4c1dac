#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cloud/protocol.h"

/// The values of the tree. It keeps no null member and nothing empty, so null always means "nothing here".
/// Paths lead through objects; an array is stored and read whole.
namespace hk::cloud {

using Json = nlohmann::json;
using Segments = std::vector<std::string>;

/// How far a path may reach, and how deeply a value written there may nest.
inline constexpr int kMaxDepth = 16;

/// What a value may take in memory once parsed: four times the largest body. A backup of the game takes
/// about four times its text and a long text about its length, while tiny containers take 10 to 25 times
/// theirs, so a body of them has to be refused for its shape as well as for its size.
inline constexpr std::size_t kMaxParsedBytes = 4 * kMaxBodyBytes;

/// Splits "a/b" or "a/b/". Refuses an empty segment, so that a missing id cannot shift the ones after it.
Segments SplitPath(std::string_view path);

/// Reads a client's JSON text and prunes it. Refuses what is malformed, too large or too deep, and what
/// would take more than `kMaxParsedBytes` once parsed, before it has built more than that.
Json ParseValue(std::string_view text);

/// The value below `path` in a stored text, or null, building nothing else of it. Refuses a value there
/// that would take more than `kMaxParsedBytes`.
Json ParseStoredValue(std::string_view text, std::span<const std::string> path);

/// What the value takes of the heap, as the parser lays it out: its containers, their slots and members,
/// and the texts too long to be kept inside their strings.
std::size_t ParsedBytes(const Json& value);

/// The value below `root`, or null.
const Json& ValueAt(const Json& root, std::span<const std::string> path);

/// Replaces the value below `root`, making the objects on the way and dropping those left empty.
void Assign(Json& root, std::span<const std::string> path, Json value);

bool IsInt32(const Json& value);

}  // namespace hk::cloud
