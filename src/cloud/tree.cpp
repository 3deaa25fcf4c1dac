#include "cloud/tree.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <utility>

namespace hk::cloud {
namespace {

constexpr std::size_t kMaxSegmentLength = 128;

bool IsSegment(std::string_view text) {
    return !text.empty() && text.size() <= kMaxSegmentLength &&
           std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
}

// What the parts of a value take of the heap with the C++ library and allocator that the server is built
// with, each allocation with its chunk's header and rounding.
/// A value's place in its array; the array doubles its room as it fills.
constexpr std::size_t kSlotBytes = 16;
/// An array's own vector, and its room's header.
constexpr std::size_t kArrayBytes = 48;
/// An object's own map.
constexpr std::size_t kObjectBytes = 64;
/// An object's member: the map's node, with the key and the value.
constexpr std::size_t kMemberBytes = 96;
/// A string value's own string.
constexpr std::size_t kStringBytes = 48;
/// A text up to this long lives inside its string.
constexpr std::size_t kShortText = 15;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kChunkAlignment = 16;

/// What a key's or a string's text takes beside its string.
std::size_t TextBytes(std::size_t length) {
    if (length <= kShortText) return 0;
    return (length + 1 + kChunkHeader + kChunkAlignment - 1) / kChunkAlignment * kChunkAlignment;
}

/// The room an array of that many values has once the parser has filled it.
std::size_t SlotsBytes(std::size_t values) {
    return std::bit_ceil(values) * kSlotBytes;
}

/// Builds a value as the library's own parser does, counting what it takes as it goes, and stops as soon as
/// that is more than a value may take, so that a body of tiny containers costs no more than that to refuse.
class CountingBuilder {
public:
    using Builder = nlohmann::detail::json_sax_dom_parser<Json>;

    /// Containers may be open at most `maxDepth` deep, since copying and printing a value recurse.
    explicit CountingBuilder(Json& root, std::size_t maxDepth = kMaxDepth)
        : builder_(root, /*allow_exceptions_=*/false), maxDepth_(maxDepth) {}

    bool tooMany() const { return tooMany_; }
    bool tooDeep() const { return tooDeep_; }

    bool null() { return Count(0) && builder_.null(); }
    bool boolean(bool value) { return Count(0) && builder_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return Count(0) && builder_.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) {
        return Count(0) && builder_.number_unsigned(value);
    }
    bool number_float(Json::number_float_t value, const std::string& text) {
        return Count(0) && builder_.number_float(value, text);
    }
    bool string(std::string& text) {
        return Count(kStringBytes + TextBytes(text.size())) && builder_.string(text);
    }
    bool binary(Json::binary_t& value) { return builder_.binary(value); }
    bool start_object(std::size_t size) {
        const bool fits = Opens() && Count(kObjectBytes);
        open_.push_back({.array = false});
        return fits && builder_.start_object(size);
    }
    bool key(std::string& text) { return Add(kMemberBytes + TextBytes(text.size())) && builder_.key(text); }
    bool end_object() {
        open_.pop_back();
        return builder_.end_object();
    }
    bool start_array(std::size_t size) {
        const bool fits = Opens() && Count(kArrayBytes);
        open_.push_back({.array = true});
        return fits && builder_.start_array(size);
    }
    bool end_array() {
        // Each slot was counted as its value came; the room beyond them comes now.
        const std::size_t values = open_.back().values;
        open_.pop_back();
        return Add(SlotsBytes(values) - values * kSlotBytes) && builder_.end_array();
    }
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) {
        return builder_.parse_error(position, token, error);
    }

private:
    struct Open {
        bool array;
        std::size_t values = 0;
    };

    /// Counts a value that takes `bytes` beside its place in its container.
    bool Count(std::size_t bytes) {
        if (!open_.empty() && open_.back().array) {
            ++open_.back().values;
            bytes += kSlotBytes;
        }
        return Add(bytes);
    }

    bool Opens() {
        tooDeep_ = open_.size() >= maxDepth_;
        return !tooDeep_;
    }

    bool Add(std::size_t bytes) {
        bytes_ += bytes;
        tooMany_ = bytes_ > kMaxParsedBytes;
        return !tooMany_;
    }

    Builder builder_;
    const std::size_t maxDepth_;
    std::vector<Open> open_;
    std::size_t bytes_ = 0;
    bool tooMany_ = false;
    bool tooDeep_ = false;
};

/// Passes over a stored text and builds only the value at the end of a path, in the way that
/// `CountingBuilder` does, so that a read inside a large record costs what it answers.
class PathBuilder {
public:
    /// A stored record may nest deeper than a body, by the path that its members were written at.
    PathBuilder(Json& found, std::span<const std::string> path)
        : builder_(found, std::numeric_limits<std::size_t>::max()), path_(path) {}

    bool tooMany() const { return builder_.tooMany(); }
    /// The value was there and has been built; the parser stops at once after it.
    bool found() const { return found_; }

    bool null() {
        return Value([&] { return builder_.null(); });
    }
    bool boolean(bool value) {
        return Value([&] { return builder_.boolean(value); });
    }
    bool number_integer(Json::number_integer_t value) {
        return Value([&] { return builder_.number_integer(value); });
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        return Value([&] { return builder_.number_unsigned(value); });
    }
    bool number_float(Json::number_float_t value, const std::string& text) {
        return Value([&] { return builder_.number_float(value, text); });
    }
    bool string(std::string& text) {
        return Value([&] { return builder_.string(text); });
    }
    bool binary(Json::binary_t& value) {
        return Value([&] { return builder_.binary(value); });
    }
    bool start_object(std::size_t size) {
        return Open([&] { return builder_.start_object(size); });
    }
    bool start_array(std::size_t size) {
        return Open([&] { return builder_.start_array(size); });
    }
    bool end_object() {
        return Close([&] { return builder_.end_object(); });
    }
    bool end_array() {
        return Close([&] { return builder_.end_array(); });
    }
    bool key(std::string& text) {
        if (building_) return builder_.key(text);
        // A key of the object at `depth_` replaces the one before it, which may have been on the path.
        matched_ = std::min(matched_, depth_ - 1);
        if (matched_ == depth_ - 1 && matched_ < path_.size() && text == path_[matched_]) matched_ = depth_;
        return true;
    }
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) {
        return builder_.parse_error(position, token, error);
    }

private:
    bool AtTheEnd() const { return matched_ == path_.size() && depth_ == path_.size(); }

    template <typename Step>
    bool Value(Step step) {
        if (building_) return step();
        if (!AtTheEnd()) return true;
        found_ = true;
        step();
        // The value at the path is whole, and nothing after it is wanted.
        return false;
    }

    template <typename Step>
    bool Open(Step step) {
        if (!building_ && AtTheEnd()) {
            building_ = true;
            start_ = depth_;
        }
        ++depth_;
        return !building_ || step();
    }

    template <typename Step>
    bool Close(Step step) {
        --depth_;
        matched_ = std::min(matched_, depth_);
        if (!building_) return true;
        if (!step()) return false;
        if (depth_ > start_) return true;
        found_ = true;
        return false;
    }

    CountingBuilder builder_;
    std::span<const std::string> path_;
    std::size_t depth_ = 0;
    std::size_t matched_ = 0;
    bool building_ = false;
    std::size_t start_ = 0;
    bool found_ = false;
};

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
    Json value;
    CountingBuilder builder(value);
    const bool parsed = Json::sax_parse(text, &builder);
    if (builder.tooDeep()) throw Refusal(Status::Invalid, "the value is nested too deeply");
    if (builder.tooMany()) throw Refusal(Status::TooLarge, "the value holds too many values for its size");
    // The parser would take a zero byte for the end of the text.
    if (!parsed || text.find('\0') != std::string_view::npos) {
        throw Refusal(Status::Invalid, "the value is not JSON");
    }
    Prune(value, 0);
    return value;
}

Json ParseStoredValue(std::string_view text, std::span<const std::string> path) {
    Json value;
    PathBuilder builder(value, path);
    const bool parsed = Json::sax_parse(text, &builder);
    if (builder.tooMany()) throw Refusal(Status::TooLarge, "the value holds too many values for its size");
    if (builder.found()) return value;
    if (!parsed) throw std::runtime_error("a stored record is not JSON");
    return nullptr;
}

std::size_t ParsedBytes(const Json& value) {
    std::size_t bytes = 0;
    if (value.is_object()) {
        bytes += kObjectBytes;
        for (const auto& [key, member] : value.items()) {
            bytes += kMemberBytes + TextBytes(key.size()) + ParsedBytes(member);
        }
    } else if (value.is_array()) {
        bytes += kArrayBytes + SlotsBytes(value.size());
        for (const Json& element : value) bytes += ParsedBytes(element);
    } else if (value.is_string()) {
        bytes += kStringBytes + TextBytes(value.get_ref<const std::string&>().size());
    }
    return bytes;
}

const Json& ValueAt(const Json& root, std::span<const std::string> path) {
    static const Json nothing;
    if (path.empty()) return root;
    const auto child = root.find(path.front());
    return child == root.end() ? nothing : ValueAt(*child, path.subspan(1));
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
