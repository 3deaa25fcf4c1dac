#pragma once

#include <memory>

namespace hk {

class AudioSource;

/// Makes the audio sources heard. Without a speaker, or without a sound device, the game runs silent.
class Speaker {
public:
    Speaker();
    ~Speaker();

    /// Brings what is heard in line with the sources; once a frame.
    void Update();

private:
    friend class AudioSource;
    /// Gives the source a voice from where it stands now.
    static void Follow(AudioSource& source);

    struct Mixer;
    static inline Mixer* current_ = nullptr;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace hk
