/*
 * Turns lines of text into calls: the first word of a line picks a command, and the rest are
 * counted against limits taken from its usage text, then handed over. Values sit in a table of
 * their own, read by name. The constructor has one function per subject add its words.
 */
#include "drive/script.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include <fmt/core.h>

namespace hk::drive {
namespace {

/// Splits at spaces, keeps quoted text together, and stops at a comment.
Arguments Split(const std::string& line) {
    std::istringstream stream(line);
    Arguments words;
    // A # starts a comment only where a word would begin, so a#b stays one word. At the end of the
    // line the extraction fails and ends the loop.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

}  // namespace

Script::Script(Player& player) {
    AddGestureWords(*this, player);
    AddCheckWords(*this, player);
    AddGameWords(*this, player);
    AddBattleWords(*this, player);
    AddCampaignWords(*this, player);
}

void Script::AddCommand(const std::string& usage, Command command) {
    const Arguments parts = Split(usage);
    // Each bracket must enclose a single word, as optional arguments are counted by "[" but parts
    // by spaces. "until VALUE OP X [SECONDS]" has 5 parts, so it takes 3 to 4 arguments.
    const std::size_t optional = std::ranges::count(usage, '[');
    const std::size_t most = usage.ends_with("...") ? SIZE_MAX : parts.size() - 1;
    words_[parts[0]] = {usage, parts.size() - 1 - optional, most, std::move(command)};
}

void Script::AddValue(std::string name, Value value) {
    values_[std::move(name)] = std::move(value);
}

std::string Script::Read(const std::string& value) const {
    const std::size_t dot = value.find('.');
    const auto found = values_.find(value.substr(0, dot));
    if (found == values_.end()) throw std::runtime_error("there is no value named " + value);
    return found->second(dot == std::string::npos ? "" : value.substr(dot + 1));
}

void Script::RunLine(const std::string& line) {
    const Arguments words = Split(line);
    if (words.empty()) return;
    const auto found = words_.find(words[0]);
    if (found == words_.end()) throw std::runtime_error("unknown word");
    const Word& word = found->second;
    const Arguments arguments(words.begin() + 1, words.end());
    if (arguments.size() < word.fewest || arguments.size() > word.most)
        throw std::runtime_error("usage: " + word.usage);
    word.command(arguments);
}

void Script::Run(std::istream& lines) {
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            RunLine(line);
            std::fflush(stdout);
        } catch (const WindowClosed&) {
            throw;
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
}

double ToNumber(const std::string& text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The check of end rejects trailing text: "1.5x" parses as 1.5 but stops at the x.
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::runtime_error("\"" + text + "\" is not a number");
    return number;
}

}  // namespace hk::drive
