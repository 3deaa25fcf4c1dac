#pragma once

#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/foundation/state/event_dispatcher.h"

// The numbers along the top of the battle. Each follows the battle's events and changes nothing.

namespace hk {

/// Writes one of the battle's numbers into the label of its object.
class BattleCounter : public Component {
public:
    void Setup() { Require<Label>().SetText(std::to_string(read_())); }

protected:
    BattleCounter(EventID changed, int (*read)()) : changed_(changed), read_(read) {}

private:
    void Start() override;

    EventID changed_;
    int (*read_)();
};

class Gold final : public BattleCounter {
public:
    Gold();
};

class Healthy final : public BattleCounter {
public:
    Healthy();
};

/// One bead of the wave bar.
class WaveItem final : public Component {
public:
    Ref<Label> waveText;
    Ref<Object> currentObj;

    void Setup(int wave);

private:
    void Start() override;

    int wave_ = 0;
};

/// A string of beads, one for each wave, that slides the current one to its origin. Its first frame must
/// come after the spawner's, which counts the waves.
class Wave final : public Component {
public:
    const Template* waveSource = nullptr;

    void GenerateWaves();
    void Setup();

private:
    void Start() override;
    Routine IESlide();
};

/// "Wave 3/8" over a progress bar. It changes once the new wave's banner has played.
class Wave2 final : public Component {
public:
    Ref<Label> waveText;
    Ref<Slider> progress;

    void Setup();

private:
    void Start() override;
};

/// Shows the banner at each new wave.
class WaveNotificationCatcher final : public Component {
public:
    Ref<Object> noticeObj;
    Ref<Label> waveText;

private:
    void Start() override;
};

/// The banner; its animation ends in `OnEnd`.
class WaveNotification final : public Component {
public:
    void OnEnd();
};

/// Adds the lives, the gold, the wave counter and the banner to a full-screen part of the interface, and
/// returns what gold flies to.
Object& AddBattleCounters(Object& parent);

}  // namespace hk
