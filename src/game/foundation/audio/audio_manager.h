#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"

namespace hk {

/// A clip under its key. Every Ogg file under `assets/audio/` is one, named as the file; it loops when it
/// lies in `music/` or its name ends in "_loop".
struct AudioPackClip {
    std::string name;
    const AudioClip* audioClip = nullptr;
    bool loop = false;
};

/// Plays sounds and music by key, across scenes. The static operations are safe when there is no instance.
class AudioManager final : public Component {
public:
    static inline Ref<AudioManager> Instance;

    /// The packs to register; when it is left empty, all that the assets have.
    std::vector<AudioPackClip> listPackAudioClip;

    static void CreateInstance();

    /// Unless `overlap` is set, a key sounds at most once in 0.1 s, so that a volley is not ten times as loud
    /// as a shot. Returns the source, for stopping a loop, or none when nothing plays.
    static AudioSource* PlaySoundStatic(std::string_view keyName, bool overlap = false);
    static AudioSource* PlaySoundStatic(const AudioPackClip& audioPackClip);
    /// Cross-fades to a track, unless it is playing already.
    static void PlayMusicStatic(std::string_view keyName);
    static void PlayMusicStatic(const AudioPackClip* audioPackClip);
    /// Fades the music out.
    static void PlayMusicStatic(std::nullptr_t) {
        PlayMusicStatic(static_cast<const AudioPackClip*>(nullptr));
    }
    /// None for a key that no pack has.
    static const AudioPackClip* FindPack(std::string_view keyName);

    /// What is still paused at the next scene change is stopped.
    static void Pause();
    static void UnPause();

    static float VolumeSound();
    static void SetVolumeSound(float volume);
    static float VolumeMusic();
    static void SetVolumeMusic(float volume);

    AudioSource& PlaySound(const AudioClip* audioClip, bool loop, float volumeScale = 1);
    void PlayMusic(const AudioClip* audioClip, bool loop, float volumeScale = 1);

private:
    void Awake() override;
    void Start() override;

    static AudioSource& GetAudioFree(Object& parent);
    bool TakeRepeatLock(std::string_view keyName);
    Routine SoundMachine(std::string keyName);
    Routine SmoothChangeMusic(AudioSource* audioSource);
    void Clean();
    void UnLoop();
    std::vector<AudioSource*> AllSources() const;

    // Each parent's components are its pool of sources, which only grows.
    Ref<Object> soundParent_;
    Ref<Object> musicParent_;
    Ref<AudioSource> currentMusic_;
    std::map<std::string, AudioPackClip, std::less<>> dictionaryAudioClip_;
    std::set<std::string, std::less<>> soundsPlaying_;
};

}  // namespace hk
