/*
 * Loads clips, keeps each source's playing state and clock, and decodes whole files. Play sets the
 * state before it calls SetTime, because SetTime asks the speaker for a voice only if the source
 * is not stopped. From then on Update moves the time along by the real frame time, apart from what
 * the speaker has really played.
 */
#include "engine/audio/audio.h"

#include <cstring>
#include <fstream>
#include <map>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/assets/assets.h"
#include "engine/audio/speaker.h"

namespace hk {
namespace {

// Shared by all sources: Update holds their clocks by it, and the speaker reads it through
// AudioListener::paused.
bool listenerPaused = false;

template <class T>
T FieldAt(std::string_view bytes, std::size_t offset) {
    T value{};
    // A field that would run past the end stays zero, which OggSeconds takes as a missing rate.
    // Copying the bytes avoids a misaligned read.
    if (offset + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

/// An Ogg Vorbis file tells its sample rate on its first page and its sample count on its last.
float OggSeconds(std::string_view asset) {
    // The mark takes 7 bytes, the version 4 and the channel count 1, which makes 12.
    constexpr std::size_t kRateInHeader = 12;
    constexpr std::size_t kSampleCountInPage = 6;
    const std::string bytes = Assets::ReadText(asset);
    const std::size_t header = bytes.find("\x01vorbis");
    const auto rate = header == std::string::npos ? 0 : FieldAt<std::uint32_t>(bytes, header + kRateInHeader);
    if (!bytes.starts_with("OggS") || rate == 0)
        throw AssetError(std::string(asset) + ": is not an Ogg Vorbis file");
    // The last page counts the samples up to the end of the sound: 441000 at a rate of 44100 give
    // 10 seconds.
    const auto samples = FieldAt<std::int64_t>(bytes, bytes.rfind("OggS") + kSampleCountInPage);
    return static_cast<float>(samples) / static_cast<float>(rate);
}

}  // namespace

const AudioClip& AudioClip::Load(std::string_view asset) {
    // A map never moves its elements, so a returned reference holds while other clips are added.
    // If loading throws, nothing is stored.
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

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    if (!isPlaying() || listenerPaused) return;
    time_ += Time::realDelta();
    if (clip && time_ < clip->seconds) return;
    // The wrap does not go through SetTime, so a looping source keeps its voice, which rewinds by
    // itself.
    time_ = 0;
    if (!clip || !loop) state_ = State::ended;
}

DecodedSound DecodeOgg(std::string_view asset) {
    constexpr int kChunk = 4096;
    // The stream reads from these bytes, so they are declared first and outlive it.
    const std::string file = Assets::ReadText(asset);
    const std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> stream(
        stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(file.data()),
                               static_cast<int>(file.size()), nullptr, nullptr),
        stb_vorbis_close);
    if (!stream) throw AssetError(std::string(asset) + ": is not an Ogg Vorbis file");
    const stb_vorbis_info info = stb_vorbis_get_info(stream.get());
    DecodedSound sound{static_cast<int>(info.sample_rate), info.channels, {}};
    // Each round adds room for 4096 frames and then cuts it to what arrived: 1000 stereo frames
    // keep 2000 samples. The -1 only gets the loop started, and a round without frames ends it.
    for (int frames = -1; frames != 0;) {
        const std::size_t end = sound.samples.size();
        sound.samples.resize(end + static_cast<std::size_t>(kChunk * info.channels));
        frames = stb_vorbis_get_samples_float_interleaved(stream.get(), info.channels,
                                                          sound.samples.data() + end, kChunk * info.channels);
        sound.samples.resize(end + static_cast<std::size_t>(frames * info.channels));
    }
    return sound;
}

bool AudioListener::paused() {
    return listenerPaused;
}
void AudioListener::SetPaused(bool paused) {
    listenerPaused = paused;
}

}  // namespace hk
