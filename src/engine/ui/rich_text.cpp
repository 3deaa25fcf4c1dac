/*
 * Turns marked-up or plain UTF-8 text into spans that share a colour, size and superscript state.
 * `Parser` walks the markup once: tags change its state or add a span of their own, and other
 * characters go into the open span. Colours and sizes are stacks, so that a closing tag returns to
 * the enclosing value. Whatever is not a valid tag stays in the text as typed.
 */
#include "engine/ui/rich_text.h"

#include <charconv>

#include "engine/ui/utf8.h"

namespace hk {
namespace {

constexpr float kMaxSize = 1000;

// Softer than the pure colours, so that they read on dark panels and on parchment alike.
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000000"},  {"white", "#ffffff"},  {"grey", "#9a9aa8"},
    {"red", "#f0483e"},    {"green", "#4fc236"},  {"blue", "#4aa8ff"},
    {"yellow", "#ffd84a"}, {"orange", "#ff9a2e"}, {"purple", "#b06cf0"}};

// Trims quotes and spaces from both ends, matched or not; a value made only of these becomes
// empty.
std::string_view Unquote(std::string_view value) {
    const auto first = value.find_first_not_of("\"' ");
    if (first == std::string_view::npos) return {};
    return value.substr(first, value.find_last_not_of("\"' ") - first + 1);
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, code] : kNamedColors)
        if (value == name) value = code;
    return Color::Parse(value);
}

// Relative sizes count from the label's own size, not from an enclosing tag. With a base of 40,
// "+10" gives 50, "-10" gives 30, "150%" gives 60 and "30" stays 30.
std::optional<float> ParseSize(std::string_view value, float base) {
    const bool relative = value.starts_with('+') || value.starts_with('-');
    const bool percent = value.ends_with('%');
    // `from_chars` reads a minus but refuses a plus, so only the plus is removed.
    if (value.starts_with('+')) value.remove_prefix(1);
    if (percent && !value.empty()) value.remove_suffix(1);

    const char* end = value.data() + value.size();
    float number = 0;
    // Stopping short of the end means that something other than a number follows, so "12px" is
    // refused.
    if (value.empty() || std::from_chars(value.data(), end, number).ptr != end) return std::nullopt;
    const float size = percent ? base * number / 100 : relative ? base + number : number;
    return size > 0 && size <= kMaxSize ? std::optional(size) : std::nullopt;
}

class Parser {
public:
    explicit Parser(float size) : baseSize_(size) {}

    // Moves the spans out, so a parser serves for one text only, which the `&&` makes plain.
    std::vector<TextSpan> Parse(std::string_view markup) && {
        while (!markup.empty()) {
            const auto close = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && ApplyTag(markup.substr(1, close - 1))) {
                markup.remove_prefix(close + 1);
                // The next character then opens a new span with the new state. This also keeps
                // text from being added to a sprite's or a line break's span, and adjoining tags
                // from leaving empty spans.
                spanOpen_ = false;
                continue;
            }
            if (!spanOpen_) StartSpan();
            // A refused tag gives up only its "<" here, and the rest is looked at again: in "a < b
            // <color=red>" the first "<" is shown and the colour still applies.
            spans_.back().text += utf8::Next(markup);
        }
        return std::move(spans_);
    }

private:
    TextSpan& StartSpan() {
        spanOpen_ = true;
        TextSpan& span = spans_.emplace_back();
        if (!colors_.empty()) span.color = colors_.back();
        span.size = sizes_.empty() ? baseSize_ : sizes_.back();
        span.superscript = superscript_;
        return span;
    }

    // Returns false for a tag that should be shown as text. A closing tag with nothing to close is
    // accepted and vanishes.
    bool ApplyTag(std::string_view tag) {
        const auto equals = tag.find('=');
        const auto name = tag.substr(0, equals);
        const auto value = equals == std::string_view::npos ? "" : Unquote(tag.substr(equals + 1));

        if (name == "color") return Open(colors_, ParseColor(value));
        if (name == "size") return Open(sizes_, ParseSize(value, baseSize_));
        if (name == "/color") return Close(colors_);
        if (name == "/size") return Close(sizes_);

        if (name == "sup" || name == "/sup") {
            superscript_ = name == "sup";
        } else if (name == "br") {
            // The break gets its own span, in the current colour and size.
            StartSpan().text = std::u32string(U"\n");
        } else if ((name == "sprite name" || name == "sprite") && !value.empty()) {
            StartSpan().sprite = value;
        } else {
            return false;
        }
        return true;
    }

    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    float baseSize_;
    std::vector<TextSpan> spans_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    bool superscript_ = false;
    bool spanOpen_ = false;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view markup, float size) {
    return Parser(size).Parse(markup);
}

// Gives one span even for empty text, where `ParseRichText` gives none.
std::vector<TextSpan> ParsePlainText(std::string_view text, float size) {
    std::vector<TextSpan> spans(1);
    spans[0].text = utf8::Decode(text);
    spans[0].size = size;
    return spans;
}

// Inline sprites leave nothing behind, as their spans have no text, while a "br" tag becomes a
// line break.
std::string StripTags(std::string_view markup) {
    std::string text;
    for (const TextSpan& span : ParseRichText(markup, 1)) text += utf8::Encode(span.text);
    return text;
}

}  // namespace hk
