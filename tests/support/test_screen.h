#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace hk {

/// A canvas in the current world, on a screen of the design size, and fingers to touch it with. Points are in
/// the canvas's units, from its middle; each gesture runs the frames that it takes.
class TestScreen {
public:
    TestScreen() {
        Screen::SetSize(Screen::kDesignSize);
        Object& scene = World::Current().scene();
        auto& camera = scene.AddChild("Camera").Add<Camera>();
        camera.depth = 1;
        camera.layers = MaskOf(kUiLayer);
        root_ = AddScreenCanvas(scene, "Canvas", camera).object();
    }

    Object& root() const { return *root_; }

    template <class T>
    T& Add(std::string name, Vec2 at, Vec2 size, Object* parent = nullptr) {
        return AddRect(parent ? *parent : root(), std::move(name), size)
            .SetAnchoredPosition(at)
            .object()
            .Add<T>();
    }

    static Vec2 ToScreen(Vec2 point) { return point + Screen::size() / 2.0f; }
    static void Step(int frames = 1) {
        while (frames-- > 0) World::Current().Step();
    }

    static void Press(Vec2 point, int finger = 0) { Send(TouchInput::Action::Down, point, finger); }
    static void Move(Vec2 point, int finger = 0) { Send(TouchInput::Action::Move, point, finger); }
    static void Release(Vec2 point, int finger = 0) { Send(TouchInput::Action::Up, point, finger); }
    static void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }
    /// Moves a finger that is down, in ten frames.
    static void Slide(Vec2 from, Vec2 to, int finger = 0) {
        for (int i = 1; i <= 10; ++i) Move(Lerp(from, to, static_cast<float>(i) / 10), finger);
    }
    static void Send(InputEvent event) {
        Input::Push(std::move(event));
        Step();
    }

private:
    static void Send(TouchInput::Action action, Vec2 point, int finger) {
        Send(TouchInput{action, ToScreen(point), finger});
    }

    Ref<Object> root_;
};

/// A fixture with a bare world, which is a base only so that it exists before the screen.
class WithWorld : public testing::Test {
protected:
    World world;
};
class ScreenTest : public WithWorld, public TestScreen {};

}  // namespace hk
