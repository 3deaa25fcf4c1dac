/*
 * Plays sounds and music by key from two pools of sources, one under each parent object. Awake
 * builds the dictionary of packs, which the static calls search before they hand a clip to the
 * instance. Sounds pass a short repeat lock; music goes through a cross-fade that tracks the
 * current source. At each scene load, paused sources are stopped and loops are released.
 */
#include "game/foundation/audio/audio_manager.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "game/foundation/state/save_prefs.h"
#include "game/foundation/util/persistent_service.h"

namespace hk {
namespace {

constexpr float kRepeatLockSeconds = 0.1f;
constexpr float kCrossFadeSeconds = 1.0f;
constexpr float kDefaultVolumeSound = 1.0f;
constexpr float kDefaultVolumeMusic = 0.75f;

std::vector<AudioPackClip> LoadAllPacks() {
    std::vector<AudioPackClip> packs;
    for (const std::string& asset : Assets::List("audio", ".ogg")) {
        const AudioClip& clip = AudioClip::Load(asset);
        // So "audio/music/battle.ogg" loops by its folder, and a clip named "wind_loop" loops by
        // its name wherever it lies.
        packs.push_back(
            {clip.name, &clip, asset.starts_with("audio/music/") || clip.name.ends_with("_loop")});
    }
    return packs;
}

void SetVolumeUnder(const Object& parent, float volume) {
    parent.ForEach<AudioSource>([volume](AudioSource& source) { source.volume = volume; });
}

}  // namespace

void AudioManager::CreateInstance() {
    CreatePersistent<AudioManager>("AudioManager-System");
}

void AudioManager::Awake() {
    if (!BecomePersistentInstance(*this)) return;
    soundParent_ = object().AddChild("SoundParent");
    musicParent_ = object().AddChild("MusicParent");

    if (listPackAudioClip.empty()) listPackAudioClip = LoadAllPacks();
    for (const AudioPackClip& pack : listPackAudioClip) {
        // The first pack under a name wins; a later one is only logged. Since names carry no
        // folder, equal file names in two folders collide.
        if (!dictionaryAudioClip_.emplace(pack.name, pack).second) Log::Warning("Exist key {}", pack.name);
    }
}

void AudioManager::Start() {
    // A duplicate manager must not subscribe; it has no part in the scene changes.
    if (Instance != this) return;
    World::Current().sceneLoaded.Add(*this, [this] {
        Clean();
        UnLoop();
    });
}

const AudioPackClip* AudioManager::FindPack(std::string_view keyName) {
    if (!Instance) return nullptr;
    const auto entry = Instance->dictionaryAudioClip_.find(keyName);
    return entry != Instance->dictionaryAudioClip_.end() ? &entry->second : nullptr;
}

AudioSource* AudioManager::PlaySoundStatic(std::string_view keyName, bool overlap) {
    if (!Instance || keyName.empty()) return nullptr;
    // The lock is taken before the lookup, so an unknown key is locked too. A call with overlap
    // neither checks the lock nor sets it.
    if (!overlap && !Instance->TakeRepeatLock(keyName)) return nullptr;
    const AudioPackClip* pack = FindPack(keyName);
    return pack ? PlaySoundStatic(*pack) : nullptr;
}

AudioSource* AudioManager::PlaySoundStatic(const AudioPackClip& audioPackClip) {
    return Instance ? &Instance->PlaySound(audioPackClip.audioClip, audioPackClip.loop) : nullptr;
}

AudioSource& AudioManager::PlaySound(const AudioClip* audioClip, bool loop, float volumeScale) {
    AudioSource& source = GetAudioFree(*soundParent_);
    source.clip = audioClip;
    source.loop = loop;
    source.volume = VolumeSound() * volumeScale;
    source.Play();
    return source;
}

bool AudioManager::TakeRepeatLock(std::string_view keyName) {
    if (soundsPlaying_.contains(keyName)) return false;
    soundsPlaying_.emplace(keyName);
    // The routine outlives this call, so it gets its own copy of the key; the view might no longer
    // be valid when it wakes. Refused calls don't extend the lock: after a sound at 0 s, one at
    // 0.05 s is dropped and one at 0.12 s plays.
    StartRoutine(SoundMachine(std::string(keyName)));
    return true;
}

Routine AudioManager::SoundMachine(std::string keyName) {
    co_await RealSeconds(kRepeatLockSeconds);
    soundsPlaying_.erase(keyName);
}

AudioSource& AudioManager::GetAudioFree(Object& parent) {
    for (AudioSource* source : parent.GetAll<AudioSource>()) {
        // A paused source is not playing either, but keeps its place.
        if (!source->isPlaying() && source->time() == 0) return *source;
    }
    return parent.Add<AudioSource>();
}

void AudioManager::PlayMusicStatic(std::string_view keyName) {
    // FindPack also returns null without an instance, so the warning appears then as well.
    if (const AudioPackClip* pack = FindPack(keyName)) {
        PlayMusicStatic(pack);
    } else {
        Log::Warning("Not exist key {}", keyName);
    }
}

void AudioManager::PlayMusicStatic(const AudioPackClip* audioPackClip) {
    if (!Instance) return;
    // Null means silence: a pack with no clip, which PlayMusic fades to like a track. Only the
    // clip pointer and the flag are passed on, so a local pack is enough.
    const AudioPackClip silence;
    const AudioPackClip& pack = audioPackClip ? *audioPackClip : silence;
    Instance->PlayMusic(pack.audioClip, pack.loop);
}

void AudioManager::PlayMusic(const AudioClip* audioClip, bool loop, float volumeScale) {
    // Silence never counts as playing, so for a null clip the match alone is enough. A track that
    // has ended fails the isPlaying test and is started again.
    if (currentMusic_ && currentMusic_->clip == audioClip && (!audioClip || currentMusic_->isPlaying())) {
        currentMusic_->loop = loop;  // A scene change has taken it away.
        return;
    }
    AudioSource& source = GetAudioFree(*musicParent_);
    source.clip = audioClip;
    source.loop = loop;
    source.volume = VolumeMusic() * volumeScale;
    StartRoutine(SmoothChangeMusic(&source));
}

Routine AudioManager::SmoothChangeMusic(AudioSource* audioSource) {
    AudioSource* old = currentMusic_;
    currentMusic_ = audioSource;
    audioSource->Play();

    for (float fade = 0; fade < 1;) {
        fade += Time::realDelta() / kCrossFadeSeconds;
        // With a music volume of 0.75 and fade at 0.25, the new track is at 0.1875 and the old one
        // at 0.5625. The clamp makes the last step land exactly on full and zero. The setting is
        // read each frame, so a change during the fade takes effect.
        audioSource->volume = Clamp01(fade) * VolumeMusic();
        // The old source can be the new one: a silent current source is free for GetAudioFree to
        // hand out again. Without the test, the new track would be faded out.
        if (old && old != currentMusic_) old->volume = Clamp01(1 - fade) * VolumeMusic();
        co_await NextFrame();
    }
    // A silent source counts as free, so by now it may be playing a later track.
    if (old && old != currentMusic_) old->Stop();
}

void AudioManager::Pause() {
    if (!Instance) return;
    for (AudioSource* source : Instance->AllSources()) source->Pause();
}

void AudioManager::UnPause() {
    if (!Instance) return;
    for (AudioSource* source : Instance->AllSources()) source->UnPause();
}

void AudioManager::Clean() {
    for (AudioSource* source : AllSources()) {
        if (!source->isPlaying()) source->Stop();
    }
}

void AudioManager::UnLoop() {
    // A looping clip then plays to its end and stops, unless PlayMusic is asked for the same track
    // and sets the flag again.
    for (AudioSource* source : AllSources()) source->loop = false;
}

std::vector<AudioSource*> AudioManager::AllSources() const {
    return object().GetAllInChildren<AudioSource>();
}

float AudioManager::VolumeSound() {
    return Clamp01(SavePrefs::GetFloat("VolumeSound", kDefaultVolumeSound));
}

void AudioManager::SetVolumeSound(float volume) {
    // Reaches the sources that already exist; PlaySound reads the stored value for later ones. The
    // setting is saved even without an instance.
    if (Instance) SetVolumeUnder(*Instance->soundParent_, volume);
    SavePrefs::SetFloat("VolumeSound", volume);
}

float AudioManager::VolumeMusic() {
    return Clamp01(SavePrefs::GetFloat("VolumeMusic", kDefaultVolumeMusic));
}

void AudioManager::SetVolumeMusic(float volume) {
    if (Instance) SetVolumeUnder(*Instance->musicParent_, volume);
    SavePrefs::SetFloat("VolumeMusic", volume);
}

}  // namespace hk
