#include "engine/audio/audio.h"

#include <cstring>
#include <fstream>
#include <map>

#include "engine/assets/assets.h"
#include "engine/audio/speaker.h"

namespace hk {
namespace {

bool listenerPaused = false;

template <class T>
T FieldAt(std::string_view bytes, std::size_t offset) {
    T value{};
    if (offset + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

/// An Ogg Vorbis file tells its sample rate on its first page and its sample count on its last.
float OggSeconds(std::string_view asset) {
    constexpr std::size_t kRateInHeader = 12;
    constexpr std::size_t kSampleCountInPage = 6;
    const std::string bytes = Assets::ReadText(asset);
    const std::size_t header = bytes.find("\x01vorbis");
    const auto rate = header == std::string::npos ? 0 : FieldAt<std::uint32_t>(bytes, header + kRateInHeader);
    if (!bytes.starts_with("OggS") || rate == 0) throw AssetError(std::string(asset) + ": is not an Ogg Vorbis file");
    const auto samples = FieldAt<std::int64_t>(bytes, bytes.rfind("OggS") + kSampleCountInPage);
    return static_cast<float>(samples) / static_cast<float>(rate);
}

}  // namespace

const AudioClip& AudioClip::Load(std::string_view asset) {
    static std::map<std::string, AudioClip, std::less<>> clips;
    if (const auto found = clips.find(asset); found != clips.end()) return found->second;
    AudioClip clip{std::filesystem::path(asset).stem(), std::string(asset), OggSeconds(asset)};
    return clips.emplace(asset, std::move(clip)).first->second;
}

void AudioSource::Play() {
    state_ = clip && activeAndEnabled() ? State::playing : State::stopped;
    SetTime(0);
}

void AudioSource::Pause() {
    if (state_ == State::playing) state_ = State::paused;
}

void AudioSource::UnPause() {
    if (state_ == State::paused) state_ = State::playing;
}

void AudioSource::SetTime(float seconds) {
    time_ = seconds;
    if (state_ != State::stopped) Speaker::Follow(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    if (!isPlaying() || listenerPaused) return;
    time_ += Time::realDelta();
    if (clip && time_ < clip->seconds) return;
    time_ = 0;
    if (!clip || !loop) state_ = State::ended;
}

bool AudioListener::paused() { return listenerPaused; }
void AudioListener::SetPaused(bool paused) { listenerPaused = paused; }

}  // namespace hk
