/*
 * Drives the game one frame at a time: gestures push touch events, and waits and gestures alike
 * advance through Step, which also throws on logged errors or a requested close and keeps the
 * journal and the film. A target goes from a path to the active objects that match it, then to the
 * first point among them that FindTapPoint gives. Gestures take screen points, not window pixels.
 */
#include "drive/player.h"

#include <bit>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/raycast.h"
#include "engine/render/camera.h"

namespace hk::drive {
namespace {

using Action = TouchInput::Action;
constexpr int kGestureFrames = 12;

// Visits each active object at most once, a parent before its children. With "Board/Close" it
// looks for "Board" at any depth, then below that for "Close", again at any depth.
void CollectActive(Object& parent, std::string_view path, std::vector<Object*>& found) {
    const std::string_view name = path.substr(0, path.find('/'));
    for (Object* child : parent.children()) {
        if (!child->activeInHierarchy()) continue;
        if (child->name() == path) found.push_back(child);
        // The name != path test keeps a path without a slash whole: for "Close", substr(6) would
        // start past its 5 characters and throw.
        CollectActive(*child, name != path && child->name() == name ? path.substr(name.size() + 1) : path,
                      found);
    }
}

}  // namespace

// Members are built in the order the header declares them, so errorsAtStart_ is read once game_ is
// complete. The dice get the seed's complement, which can never equal the seed.
Player::Player(const platform::Services::Options& options, std::uint64_t seed, Vec2 windowSize)
    : windowSize_(windowSize), game_(options, seed), dice_(~seed), errorsAtStart_(Log::errorCount()) {
    const Rect box = Screen::Letterbox(windowSize);
    fromWindow_ = Screen::FromWindow(box);
    Screen::SetSize(box.size());
}

Vec2 Player::FromPixel(Vec2 pixel) const {
    return fromWindow_ * pixel;
}

Vec2 Player::ToPixel(Vec2 point) const {
    return fromWindow_.Inverse() * point;
}

void Player::Enter(const std::string& scene) {
    game_.Enter(scene);
    Step();
}

void Player::Step() {
    game_.Step();
    // Both checks come before the journal and the film, so a frame that throws here leaves neither
    // a digest nor a picture.
    if (Log::errorCount() != errorsAtStart_) throw std::runtime_error("the game logged an error");
    if (closing_) throw WindowClosed();
    if (journal_.is_open()) {
        std::string digest = SaveDigest();
        if (digest != journalled_) {
            journal_ << digest << std::endl;
            journalled_ = std::move(digest);
        }
    }
    // Testing framesPerShot first avoids a division by zero while no film runs. At 30 frames per
    // shot, frame 30 saves 001 and frame 60 saves 002.
    if (reel_.framesPerShot > 0 && ++reel_.frames % reel_.framesPerShot == 0)
        window().SaveScreenshot(fmt::format("{}{:03}.png", reel_.prefix, reel_.frames / reel_.framesPerShot));
}

void Player::Film(std::string prefix, float seconds) {
    reel_ = {std::move(prefix), RoundToInt(seconds * Time::kFramesPerSecond)};
}

void Player::Wait(float seconds) {
    for (int frames = RoundToInt(seconds * Time::kFramesPerSecond); frames > 0; --frames) Step();
}

// The limit runs on Time::realNow, not on a count of frames as in Wait. A condition that already
// holds returns true without a Step, even with 0 seconds.
bool Player::WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (const double deadline = Time::realNow() + seconds; !condition(); Step()) {
        if (Time::realNow() >= deadline) return false;
    }
    return true;
}

std::vector<Object*> Player::FindAll(std::string_view path) {
    std::vector<Object*> found;
    CollectActive(World::Current().scene(), path, found);
    CollectActive(World::Current().persistent(), path, found);
    return found;
}

std::optional<Vec2> Player::TapPoint(std::string_view path) {
    for (Object* object : FindAll(path)) {
        if (const auto point = FindTapPoint(*object)) return point;
    }
    return std::nullopt;
}

Vec2 Player::Aim(const std::string& path) {
    constexpr float kPatienceSeconds = 3;
    constexpr float kRestingPixels = 3;
    std::optional<Vec2> point;
    // Compares this test's point with the one found a Step earlier, so the first test always
    // fails. A target that moved 2 pixels in between counts as resting, one that moved 3 does not.
    const auto isAtRest = [&] {
        const auto before = std::exchange(point, TapPoint(path));
        return point && before && Distance(*point, *before) < kRestingPixels;
    };
    WaitUntil(isAtRest, kPatienceSeconds);
    if (point) return *point;
    throw std::runtime_error(
        path + (FindAll(path).empty() ? " is not shown" : " is covered, off screen or takes no taps"));
}

void Player::Tap(Vec2 point) {
    for (const Action action : {Action::Down, Action::Up}) {
        Input::Push(TouchInput{action, point});
        Step();
        Step();
    }
}

bool Player::TryTap(Object& target) {
    const auto point = FindTapPoint(target);
    if (point) Tap(*point);
    return point.has_value();
}

bool Player::TryTap(std::string_view path) {
    const auto point = TapPoint(path);
    if (point) Tap(*point);
    return point.has_value();
}

void Player::Drag(Vec2 from, Vec2 to) {
    Input::Push(TouchInput{Action::Down, from});
    // Stepping before each push gives Down a frame of its own, and each Move is taken up by the
    // Step after it. From x 0 to 120 the moves go 10, 20 and on to 120.
    for (int frame = 1; frame <= kGestureFrames; ++frame) {
        Step();
        Input::Push(TouchInput{Action::Move, Lerp(from, to, static_cast<float>(frame) / kGestureFrames)});
    }
    Wait(0.1f);  // come to rest, or a list would fling on
    Input::Push(TouchInput{Action::Up, to});
    Step();
    Step();
}

void Player::Pinch(float factor) {
    const auto fingers = [this](Action action, float spread) {
        // On a screen 800 wide the fingers start 100 either side of the centre; a factor of 2
        // takes them to 200, and 4 would reach the edges.
        const Vec2 offset{Screen::size().x / 8 * spread, 0};
        Input::Push(TouchInput{action, Screen::rect().center() - offset, 1});
        Input::Push(TouchInput{action, Screen::rect().center() + offset, 2});
        Step();
    };
    fingers(Action::Down, 1);
    for (int frame = 1; frame <= kGestureFrames; ++frame) {
        fingers(Action::Move, Lerp(1.0f, factor, static_cast<float>(frame) / kGestureFrames));
    }
    Wait(0.5f);  // the view follows with some lag
    fingers(Action::Up, factor);
}

void Player::Journal(const std::filesystem::path& file) {
    journal_ = std::ofstream(file, std::ios::app);
    if (!journal_) throw std::runtime_error(file.string() + " cannot be written");
    journalled_ = SaveDigest();
    journal_ << journalled_ << std::endl;
}

std::string Player::SaveDigest() {
    // Like the battle's digest, over the entries in key order; floats by their bits, so that no rounding
    // hides a change.
    std::string state;
    for (const auto& [key, value] : platform::Services::Get().preferences().entries()) {
        state += key;
        std::visit(
            [&state](const auto& held) {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    state +=
                        "\x1f"
                        "s" +
                        held;
                } else if constexpr (std::is_same_v<T, float>) {
                    // The literal is split because a hex escape swallows every hex digit after it,
                    // and f is one.
                    state += fmt::format(
                        "\x1f"
                        "f{}",
                        std::bit_cast<std::uint32_t>(held));
                } else {
                    state += fmt::format(
                        "\x1f"
                        "i{}",
                        held);
                }
            },
            value);
        state += '\x1e';
    }
    return fmt::format("{:016x}", std::hash<std::string>{}(state));
}

Window& Player::window() {
    if (!window_) window_ = std::make_unique<Window>(Window::Options{.size = windowSize_, .offscreen = true});
    return *window_;
}

}  // namespace hk::drive
