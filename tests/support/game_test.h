#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "platform/services.h"
#include "platform/temp_folder.h"

namespace hk {

/// A new player's game with an empty scene: a world, a store in a temporary folder, a scripted clock, the
/// foundation's services and the real catalogue and texts. An error in the log fails the test.
class GameTest : public testing::Test {
protected:
    /// What the clock shows when a test begins.
    static inline const DateTime kStart = DateTime::FromCalendar(2025, 3, 10, 12);

    GameTest();
    ~GameTest() override;

    World& world() { return *world_; }
    Object& scene() { return world_->scene(); }
    platform::Services& services() { return *services_; }

    void Step(int frames = 1);
    /// Runs that many seconds of real time.
    void Wait(float seconds);
    /// Leaves the scene for a new one, and runs its first frame.
    void ChangeScene(const Builder& build = [](Object&) {});
    /// Quits, and starts again on the same data folder after `away` has passed.
    void Restart(TimeSpan away = {});
    /// Ends the game as a kill does, so that the folder holds what the last frame saved and no more, and
    /// starts again on it.
    void Kill();

    /// A `T` on a new object of the scene.
    template <class T>
    T& Spawn(std::string name = "Object") {
        return scene().AddChild(std::move(name)).Add<T>();
    }

private:
    void Start(DateTime now);

    int errorsBefore_;
    TempFolder folder_;
    std::optional<platform::Services> services_;
    std::optional<World> world_;
};

}  // namespace hk
