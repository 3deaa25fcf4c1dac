#include "cloud/tree.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "cloud/protocol.h"

namespace hk::cloud {
namespace {

constexpr std::size_t kMaxSegmentLength = 128;

bool IsSegment(std::string_view text) {
    return !text.empty() && text.size() <= kMaxSegmentLength &&
           std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
}

/// The parser does not recurse but copying and printing do, so this has to be the first walk over a value.
void Prune(Json& value, int depth) {
    if (!value.is_structured()) return;
    if (depth >= kMaxDepth) throw Refusal(Status::Invalid, "the value is nested too deeply");
    for (auto child = value.begin(); child != value.end();) {
        Prune(*child, depth + 1);
        child = child->is_null() && value.is_object() ? value.erase(child) : std::next(child);
    }
    if (value.empty()) value = nullptr;
}

}  // namespace

Segments SplitPath(std::string_view path) {
    Segments segments;
    while (!path.empty()) {
        const auto segment = path.substr(0, path.find('/'));
        if (!IsSegment(segment) || std::ssize(segments) == kMaxDepth) {
            throw Refusal(Status::Invalid, "the path is malformed");
        }
        segments.emplace_back(segment);
        path.remove_prefix(std::min(path.size(), segment.size() + 1));
    }
    return segments;
}

Json ParseValue(std::string_view text) {
    if (text.size() > kMaxBodyBytes) throw Refusal(Status::TooLarge, "the value is too large");
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // The parser would take a zero byte for the end of the text.
    if (value.is_discarded() || text.find('\0') != std::string_view::npos) {
        throw Refusal(Status::Invalid, "the value is not JSON");
    }
    Prune(value, 0);
    return value;
}

Json ValueAt(const Json& root, std::span<const std::string> path) {
    if (path.empty()) return root;
    const auto child = root.find(path.front());
    return child == root.end() ? Json() : ValueAt(*child, path.subspan(1));
}

void Assign(Json& root, std::span<const std::string> path, Json value) {
    if (path.empty()) {
        root = std::move(value);
        return;
    }
    if (!root.is_object()) {
        if (value.is_null()) return;
        root = Json::object();
    }
    Json& child = root[path.front()];
    Assign(child, path.subspan(1), std::move(value));
    if (child.is_null()) root.erase(path.front());
    if (root.empty()) root = nullptr;
}

bool IsInt32(const Json& value) {
    if (value.is_number_unsigned()) return std::in_range<std::int32_t>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<std::int32_t>(value.get<std::int64_t>());
}

}  // namespace hk::cloud
