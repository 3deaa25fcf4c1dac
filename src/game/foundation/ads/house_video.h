#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/foundation/boards/popups.h"
#include "platform/ads.h"

namespace hk {

class Label;
class Slider;

/// The game's own video: a few seconds of full-screen parade of its heroes, with a countdown. It pays when it
/// has played through, and not when it is closed before.
class HouseVideo final : public Component, public IPopup {
public:
    static constexpr float kSeconds = 6;

    /// Shown one after another.
    std::vector<Ref<Object>> slides;
    Ref<Label> countdown;
    Ref<Slider> progress;

    void Play(std::function<void(platform::AdOutcome)> onOver);

private:
    void OnDisable() override;
    Routine IEPlay();
    void ShowAt(float share);

    std::function<void(platform::AdOutcome)> onOver_;
    bool watched_ = false;
};

void BuildHouseVideo(Object& root);

/// A network that always has an ad, and shows it in the scene's popup "HouseVideo".
std::unique_ptr<platform::AdNetwork> MakeHouseAdNetwork();

}  // namespace hk
