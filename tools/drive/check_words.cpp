// Words that let time pass and compare values.

#include <fmt/core.h>

#include "drive/script.h"

namespace hk::drive {
namespace {

bool Compare(const std::string& value, const std::string& op, const std::string& wanted) {
    // Equality compares text, so "1" and "1.0" differ, while the four orderings below turn both
    // sides into numbers first.
    if (op == "==") return value == wanted;
    if (op == "!=") return value != wanted;
    if (op == "contains") return value.find(wanted) != std::string::npos;
    if (op == "<") return ToNumber(value) < ToNumber(wanted);
    if (op == "<=") return ToNumber(value) <= ToNumber(wanted);
    if (op == ">") return ToNumber(value) > ToNumber(wanted);
    if (op == ">=") return ToNumber(value) >= ToNumber(wanted);
    throw std::runtime_error("unknown comparison " + op);
}

void Await(Script& script, Player& player, const Arguments& args, float seconds) {
    // A wanted value that starts with $ is read once, before the wait. The left side is read anew
    // at each check, so it can change until it fits.
    const std::string wanted = args[2].starts_with('$') ? script.Read(args[2]) : args[2];
    if (!player.WaitUntil([&] { return Compare(script.Read(args[0]), args[1], wanted); }, seconds)) {
        // The value is read once more here, so the message tells what it was after the wait gave
        // up.
        throw std::runtime_error(fmt::format("{} is \"{}\"", args[0], script.Read(args[0])));
    }
}

}  // namespace

void AddCheckWords(Script& script, Player& player) {
    script.AddCommand("wait SECONDS",
                      [&](const Arguments& args) { player.Wait(static_cast<float>(ToNumber(args[0]))); });
    // With 0 seconds this shares the code of "until" but gives the value no time to come about.
    script.AddCommand("expect VALUE OP X", [&](const Arguments& args) { Await(script, player, args, 0); });
    script.AddCommand("until VALUE OP X [SECONDS]", [&](const Arguments& args) {
        constexpr double kDefaultSeconds = 60;
        Await(script, player, args,
              static_cast<float>(args.size() > 3 ? ToNumber(args[3]) : kDefaultSeconds));
    });
    script.AddCommand("remember NAME VALUE", [&](const Arguments& args) {
        // The value is read now and copied into the lambda, so it stays the same when its source
        // changes. The $ is added here: a script remembers "gold" and reads it back as "$gold".
        script.AddValue("$" + args[0], [value = script.Read(args[1])](const std::string&) { return value; });
    });
    script.AddCommand("print VALUE...", [&](const Arguments& args) {
        for (const std::string& name : args) fmt::print("{}={}\n", name, script.Read(name));
    });
    script.AddCommand("journal FILE", [&](const Arguments& args) { player.Journal(args[0]); });
    script.AddValue("saveDigest", [](const std::string&) { return Player::SaveDigest(); });
    script.AddValue("time", [](const std::string&) { return fmt::format("{:.2f}", Time::realNow()); });
}

}  // namespace hk::drive
