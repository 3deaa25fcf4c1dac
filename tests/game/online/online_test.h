#pragma once

#include <optional>
#include <string>

#include "game/foundation/state/game_datas.h"
#include "game/online/cloud_database_manager.h"
#include "support/scene_test.h"

namespace hk {

/// A game on the embedded cloud, played by "anna" until a test says otherwise.
class OnlineTest : public SceneTest {
protected:
    OnlineTest() {
        CloudDatabaseManager::Init();
        services().settings().testService = true;
        PlayAs("anna");
    }

    void PlayAs(std::string id) { services().device().id = std::move(id); }
    /// On the embedded cloud this fails the reads alone.
    void SetOffline(bool offline) { services().device().ForceOnline(!offline); }

    std::string Stored(std::string path) { return services().cloud().Read(std::move(path)).answer().text; }
    /// Writes the player's record in a collection, as that player.
    void Store(const std::string& collection, const std::string& id, std::string json) {
        const std::string me = std::exchange(services().device().id, id);
        EXPECT_TRUE(services().cloud().Write(collection + id, std::move(json)).answer().Succeeded());
        PlayAs(me);
    }

    /// Starts an operation, and runs frames until it calls back with a `T`.
    template <class T, class Operation>
    T Await(Operation start) {
        std::optional<T> result;
        start([&result](const T& answer) { result.emplace(answer); });
        for (int frames = 0; !result && frames < 600; ++frames) Step();
        EXPECT_FALSE(IsShown("Process")) << "the busy overlay was left on";
        return result.value();
    }

    std::string TextOf(std::string_view holder, std::string_view label) {
        return Ref<Object>(Find(holder).Find(label))->Require<Label>().text();
    }
};

}  // namespace hk
