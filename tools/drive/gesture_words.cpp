// Words that touch the screen or look at it.

#include <set>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "drive/script.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/input/raycast.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace hk::drive {
namespace {

/// Scripts count pixels from the window's top left, as a screenshot does.
std::optional<Vec2> ParsePoint(const Player& player, const std::string& target) {
    // The comma tells a point from a name: "120,45" is x 120 and y 45, while a target without a
    // comma gives nothing and sends the callers on to look for an object.
    const std::size_t comma = target.find(',');
    if (comma == std::string::npos) return std::nullopt;
    return player.FromPixel(Vec2(ToNumber(target.substr(0, comma)), ToNumber(target.substr(comma + 1))));
}

Vec2 Aim(Player& player, const std::string& target) {
    const auto point = ParsePoint(player, target);
    return point ? *point : player.Aim(target);
}

/// Where a drag ends need not take taps itself.
Vec2 Destination(const Player& player, const std::string& target) {
    if (const auto point = ParsePoint(player, target)) return *point;
    // The first object whose position some camera has in view is taken. Others of that name that
    // are out of view are passed over and do not end the search.
    for (const Object* object : Player::FindAll(target)) {
        const Camera* camera = Camera::Seeing(*object);
        if (camera && camera->view().Contains(object->position()))
            return camera->WorldToScreen(object->position());
    }
    throw std::runtime_error(target + " is not on screen");
}

/// Whatever takes taps and is switched on, whether or not a tap can reach it now.
std::vector<Object*> TapCandidates() {
    std::vector<Object*> found;
    // A lambda cannot call itself by name, so it is handed itself as an argument to walk down the
    // tree.
    const auto collect = [&found](const auto& self, Object& object) -> void {
        // An inactive object cuts off everything below it, whereas one that merely takes no taps
        // still has its children searched.
        if (!object.activeInHierarchy()) return;
        if (HandlesTaps(object) && IsInteractable(object)) found.push_back(&object);
        for (Object* child : object.children()) self(self, *child);
    };
    collect(collect, World::Current().scene());
    collect(collect, World::Current().persistent());
    return found;
}

void Monkey(Player& player) {
    // All the chance in here comes from this one stream, so adding, dropping or reordering a draw
    // changes the actions that follow it.
    RandomStream& dice = player.dice();
    const auto anywhere = [&dice] {
        // Braces fix the order of the two draws, x before y. As arguments in parentheses they
        // could be evaluated in either order.
        return Screen::size() * Vec2{dice.Range(0.0f, 1.0f), dice.Range(0.0f, 1.0f)};
    };
    // A few tries at the middle of something picked at random: finding every target that a tap can reach,
    // across its whole area, would cost a hundred times more than the tap.
    const auto somethingTappable = [&] {
        constexpr int kTries = 8;
        auto candidates = TapCandidates();
        for (int tries = 0; tries < kTries && !candidates.empty(); ++tries) {
            // This relies on the upper bound being left out for whole numbers, since an index
            // equal to the size would be past the end.
            const auto pick = candidates.begin() + dice.Range(0, static_cast<int>(candidates.size()));
            if (const auto point = FindTapPoint(**pick, 1)) return *point;
            *pick = candidates.back();
            // The last candidate has taken the place of the one that failed, so dropping the end
            // removes the failure without shifting the rest. The order is lost, which does not
            // matter to a random pick.
            candidates.pop_back();
        }
        // Reached when the list is empty or runs out, or after eight picks without a point to tap.
        return anywhere();
    };
    // The bounds add up, so of 100 rolls 55 tap a target, 15 tap anywhere, 18 drag, 2 pinch and 10
    // wait. Of the 18 drags, 12 start on a target and 6 anywhere.
    const int roll = dice.Range(0, 100);
    if (roll < 55) {
        player.Tap(somethingTappable());
    } else if (roll < 70) {
        player.Tap(anywhere());
    } else if (roll < 88) {
        const Vec2 from = roll < 82 ? somethingTappable() : anywhere();
        player.Drag(from, anywhere());
    } else if (roll < 90) {
        player.Pinch(dice.Range(0.5f, 2.0f));
    } else {
        player.Wait(dice.Range(0.0f, 2.0f));
    }
}

}  // namespace

void AddGestureWords(Script& script, Player& player) {
    script.AddCommand("tap TARGET", [&](const Arguments& args) { player.Tap(Aim(player, args[0])); });
    script.AddCommand("drag TARGET TARGET", [&](const Arguments& args) {
        const Vec2 from = Aim(player, args[0]);
        player.Drag(from, Destination(player, args[1]));
    });
    script.AddCommand("pinch FACTOR",
                      [&](const Arguments& args) { player.Pinch(static_cast<float>(ToNumber(args[0]))); });
    script.AddCommand("type TEXT", [&](const Arguments& args) {
        Input::Push(TextEntry{args[0]});
        player.Step();
    });
    script.AddCommand("key NAME [TIMES]", [&](const Arguments& args) {
        static const std::map<std::string, Key> kKeys{{"escape", Key::Escape},
                                                      {"enter", Key::Enter},
                                                      {"backspace", Key::Backspace},
                                                      {"a", Key::A},
                                                      {"b", Key::B}};
        if (!kKeys.contains(args[0])) throw std::runtime_error("unknown key");
        // Each press gets a step of its own, so repeated keys do not all arrive in the same one.
        for (int times = args.size() > 1 ? static_cast<int>(ToNumber(args[1])) : 1; times > 0; --times) {
            Input::Push(KeyInput{kKeys.at(args[0])});
            player.Step();
        }
    });
    script.AddCommand("monkey COUNT", [&](const Arguments& args) {
        // What it came to, so that a run can show that it went everywhere.
        std::set<std::string> reached;
        for (int count = static_cast<int>(ToNumber(args[0])); count > 0; --count) {
            Monkey(player);
            // Read after each action, so a board that opens and closes between two readings is not
            // listed. The set holds each name once and in sorted order, not in the order of the
            // visits.
            for (const char* value : {"scene", "board", "popup"}) reached.insert(script.Read(value));
        }
        // "none" is what the board and popup values give when nothing is open, so it is not a
        // place that was reached.
        reached.erase("none");
        fmt::print("reached={}\n", fmt::join(reached, ","));
    });
    script.AddCommand("targets", [&](const Arguments&) {
        for (const auto& [object, point] : TapTargets()) {
            // Turned back into the pixels that ParsePoint() reads, so a printed pair can be given
            // to "tap" or "drag" as it is.
            const Vec2 pixel = player.ToPixel(point);
            fmt::print("{} {:.0f},{:.0f}\n", object->Path(), pixel.x, pixel.y);
        }
    });
    script.AddCommand("shot FILE", [&](const Arguments& args) { player.window().SaveScreenshot(args[0]); });
    script.AddCommand("film PREFIX SECONDS", [&](const Arguments& args) {
        player.Film(args[0], static_cast<float>(ToNumber(args[1])));
    });

    script.AddValue("shown",
                    [](const std::string& name) { return std::to_string(Player::FindAll(name).size()); });
    script.AddValue("tappable", [](const std::string& name) { return Player::TapPoint(name) ? "1" : "0"; });
    // What the fades of the first shown object of that name and of its ancestors leave of it.
    script.AddValue("opacity", [](const std::string& name) {
        const auto found = Player::FindAll(name);
        // An object that is not found counts as 0. Otherwise the alphas multiply on the way up:
        // 0.5 on the object and 0.4 on its parent give 0.2, and an ancestor without a group
        // changes nothing.
        float opacity = found.empty() ? 0.0f : 1.0f;
        for (const Object* each = found.empty() ? nullptr : found.front(); each; each = each->parent()) {
            if (const auto* group = each->Get<CanvasGroup>()) opacity *= group->alpha;
        }
        return fmt::format("{:g}", opacity);
    });
    script.AddValue("drawCalls", [&](const std::string&) {
        // A frame is presented first, so that the count is that of the screen as it is now.
        player.window().Present();
        return std::to_string(player.window().drawCalls());
    });
}

}  // namespace hk::drive
