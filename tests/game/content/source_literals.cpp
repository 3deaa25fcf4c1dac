/*
 * Finds string literals by reading C++ text once, character by character, without parsing it. A
 * stack of open brackets holds the state: an opening bracket pushes, a closing one pops, and a
 * comma moves the innermost one on to its next argument, so a literal takes its call and position
 * from the top. The game-wide search applies this to each regular file it finds and joins the
 * results.
 */
#include "game/content/source_literals.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace hk {
namespace {

struct OpenBracket {
    std::string call;
    int argument = 0;
};

bool IsInName(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string NameAtEndOf(std::string_view code) {
    std::size_t start = code.size();
    // Walking back stops at the first other character, so "return kit::Icon" gives "kit::Icon",
    // and a space before the bracket gives an empty name.
    while (start > 0 &&
           (IsInName(code[start - 1]) || std::string_view(":<>").find(code[start - 1]) != code.npos))
        --start;
    return std::string(code.substr(start));
}

std::size_t ClosingQuote(std::string_view source, std::size_t opening) {
    // A backslash skips the next character too, so an escaped quote does not end the literal.
    // Without a closing quote the result is at or just past the end of the source.
    std::size_t at = opening + 1;
    while (at < source.size() && source[at] != source[opening]) at += source[at] == '\\' ? 2 : 1;
    return at;
}

}  // namespace

std::vector<SourceLiteral> LiteralsIn(std::string_view source, const std::string& file) {
    std::vector<SourceLiteral> literals;
    // The bottom entry stands for code outside all brackets and is not popped, so back() is valid
    // throughout.
    std::vector<OpenBracket> open(1);
    int line = 1;
    for (std::size_t at = 0; at < source.size(); ++at) {
        const char c = source[at];
        const std::string_view rest = source.substr(at);
        if (c == '\n') {
            ++line;
        } else if (rest.starts_with("//") || rest.starts_with("#include")) {
            // Stops just before the newline, so that the loop reads it next and counts the line.
            at = std::min(source.find('\n', at), source.size()) - 1;
        } else if (c == '"') {
            const std::size_t end = ClosingQuote(source, at);
            const std::string text(source.substr(at + 1, end - at - 1));
            literals.push_back({text, file, line, open.back().call, open.back().argument});
            at = end;
        } else if (c == '\'' && at > 0 && !std::isdigit(static_cast<unsigned char>(source[at - 1]))) {
            at = ClosingQuote(source, at);  // After a digit it only groups thousands.
        } else if (c == '(' || c == '{' || c == '[') {
            // Braces and square brackets push a nameless entry, which keeps their commas from the
            // outer call: in F({1, 2}, "x") the literal is argument 1 of F.
            open.push_back({c == '(' ? NameAtEndOf(source.substr(0, at)) : ""});
        } else if ((c == ')' || c == '}' || c == ']') && open.size() > 1) {
            open.pop_back();
        } else if (c == ',') {
            ++open.back().argument;
        }
    }
    return literals;
}

std::vector<SourceLiteral> LiteralsOfTheGame() {
    const std::filesystem::path project = HEARTKEEP_PROJECT_DIR;
    std::vector<SourceLiteral> literals;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(project / "src/game")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream stream(entry.path());
        const std::string source(std::istreambuf_iterator<char>(stream), {});
        std::ranges::move(LiteralsIn(source, entry.path().lexically_relative(project)),
                          std::back_inserter(literals));
    }
    return literals;
}

}  // namespace hk
