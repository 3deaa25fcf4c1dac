#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace hk {

/// A sound or a piece of music: an Ogg file among the assets. Clips last as long as the program.
struct AudioClip {
    /// The file's name without folder or extension.
    std::string name;
    std::string asset;
    float seconds = 0;

    /// From a name like "audio/sounds/click_ui.ogg"; throws an `AssetError` if it is missing or no Ogg file.
    static const AudioClip& Load(std::string_view asset);
};

/// A clip's whole sound as the decoder gives it to the mixer, before any volume: full scale is 1, and a
/// sample beyond it would clip.
struct DecodedSound {
    int rate = 0;
    int channels = 0;
    /// Interleaved, a sample of each channel in turn.
    std::vector<float> samples;
};

/// Throws an `AssetError` if the asset is missing or no Ogg Vorbis file.
DecodedSound DecodeOgg(std::string_view asset);

/// Plays one clip at a time, in real time. It keeps its own place by the frame clock, so it behaves the
/// same with and without a sound device.
class AudioSource final : public Component {
public:
    const AudioClip* clip = nullptr;
    bool loop = false;
    float volume = 1;
    bool playOnAwake = false;

    /// From the beginning.
    void Play();
    void Stop() {
        state_ = State::stopped;
        time_ = 0;
    }
    void Pause();
    void UnPause();
    /// False while paused, too.
    bool isPlaying() const { return state_ == State::playing; }
    /// Seconds into the clip.
    float time() const { return time_; }
    void SetTime(float seconds);

private:
    friend class Speaker;
    /// A clip that has ended by the frame clock may ring out; one that is stopped is cut off.
    enum class State { stopped, playing, paused, ended };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    State state_ = State::stopped;
    float time_ = 0;
};

/// Holds every source where it is, as behind a video.
namespace AudioListener {

bool paused();
void SetPaused(bool paused);

}  // namespace AudioListener
}  // namespace hk
