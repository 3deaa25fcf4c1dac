#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "drive/player.h"

namespace hk::drive {

/// What follows a line's first word.
using Arguments = std::vector<std::string>;

/// The language of drive scripts (see docs/testing.md): its words, its values, and running a file of them.
class Script {
public:
    using Command = std::function<void(const Arguments&)>;
    /// Gets what follows the dot in a name like "saved.Gem".
    using Value = std::function<std::string(const std::string& key)>;

    /// Knows every word.
    explicit Script(Player& player);

    /// `usage` is the word and its arguments, like "until VALUE OP X [SECONDS]" or "print VALUE...", and
    /// sets how many a line must have.
    void AddCommand(const std::string& usage, Command command);
    void AddValue(std::string name, Value value);

    std::string Read(const std::string& value) const;
    void RunLine(const std::string& line);
    /// Throws at the first line that fails, with its number.
    void Run(std::istream& lines);

private:
    struct Word {
        std::string usage;
        std::size_t fewest;
        std::size_t most;
        Command command;
    };

    std::map<std::string, Word> words_;
    std::map<std::string, Value> values_;
};

/// Throws unless all of `text` is a number.
double ToNumber(const std::string& text);

// The vocabulary, by subject.
void AddGestureWords(Script& script, Player& player);
void AddCheckWords(Script& script, Player& player);
void AddGameWords(Script& script, Player& player);
void AddBattleWords(Script& script, Player& player);
void AddCampaignWords(Script& script, Player& player);

}  // namespace hk::drive
