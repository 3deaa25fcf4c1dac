#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/scenes/common.h"
#include "support/game_test.h"

namespace hk {

/// A game in a scene that holds what every scene holds, and nothing else.
class SceneTest : public GameTest {
protected:
    SceneTest() {
        ChangeScene([](Object& root) { BuildCommon(root); });
    }

    Object& Find(std::string_view name) { return *Ref<Object>(scene().Find(name)); }
    bool IsShown(std::string_view name) { return Find(name).activeInHierarchy(); }
    void Click(std::string_view screen, std::string_view button) {
        Ref<Object>(Find(screen).Find(button))->Require<Button>().onClick();
    }
    std::string MessageOf(std::string_view popup) {
        return Ref<Object>(Find(popup).Find("Message"))->Require<Label>().text();
    }
};

}  // namespace hk
