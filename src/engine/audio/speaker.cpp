/*
 * Mixes the playing voices into the sound device's buffer, on the device's own thread. The game's
 * side adds a voice in Follow, and in Update drops dead ones and copies volume, looping and
 * pausing into the rest, both under the mixer's mutex. The callback works from those copies and so
 * never touches an AudioSource.
 */
#include "engine/audio/speaker.h"

#include <map>
#include <mutex>

#include <SDL.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"

namespace hk {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr std::size_t kMostVoices = 32;

/// One playing clip, decoded as it goes, so that music costs no more memory than its file.
struct Voice {
    Ref<AudioSource> source;
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> stream{nullptr, stb_vorbis_close};
    float volume = 0;
    bool loop = false;
    // False at first, so a new voice stays silent until Update has given it its volume and pause
    // state.
    bool audible = false;
    bool finished = false;

    void MixInto(std::span<float> out, std::vector<std::int16_t>& scratch) {
        scratch.resize(out.size());
        for (bool rewound = false; !out.empty() && !finished;) {
            // The decoder counts frames, so 512 of them make 1024 samples here. It may give fewer
            // than asked for, and the loop then goes on with the rest of the buffer.
            const std::size_t count =
                kChannels * static_cast<std::size_t>(stb_vorbis_get_samples_short_interleaved(
                                stream.get(), kChannels, scratch.data(), static_cast<int>(out.size())));
            for (std::size_t i = 0; i < count; ++i)
                out[i] += static_cast<float>(scratch[i]) * (volume / 32768);
            out = out.subspan(count);
            // No samples means the end of the stream. A looping voice rewinds and fills the rest
            // of the buffer, but a second empty read in a row finishes it, or a clip without
            // samples would keep the device's thread here for ever.
            if (count == 0) finished = !loop || rewound || stb_vorbis_seek_start(stream.get()) == 0;
            rewound = count == 0;
        }
    }
};

/// Leaves quiet sound alone and rounds off what a busy battle piles above full scale.
float Limited(float sample) {
    // Up to 0.7 a sample passes unchanged, and above that it bends towards 1 without passing it:
    // 1.0 becomes about 0.93. The curve leaves the knee at the same slope, so there is no kink to
    // hear.
    constexpr float kKnee = 0.7f;
    const float excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample
                       : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

struct Speaker::Mixer {
    SDL_AudioDeviceID device = 0;
    // The streams decode straight from these bytes, so an entry must stay unchanged while a voice
    // uses it. A map keeps its elements in place as others are added.
    std::map<const AudioClip*, std::string> files;
    /// Guards the voices against the device's thread.
    std::mutex mutex;
    std::vector<Voice> voices;
    std::vector<std::int16_t> scratch;

    static void Fill(void* self, Uint8* bytes, int length) {
        auto& mixer = *static_cast<Mixer*>(self);
        const std::span out(reinterpret_cast<float*>(bytes), length / sizeof(float));
        // The voices add to the buffer, so it has to start at zero.
        std::ranges::fill(out, 0.0f);
        const std::scoped_lock lock(mixer.mutex);
        for (Voice& voice : mixer.voices) {
            if (voice.audible) voice.MixInto(out, mixer.scratch);
        }
        // The limit is put on the finished sum, as voices that are quiet alone can be too loud
        // together.
        std::ranges::transform(out, out.begin(), Limited);
    }

    Voice Open(AudioSource& source) {
        std::string& file = files[source.clip];
        if (file.empty()) file = Assets::ReadText(source.clip->asset);
        Voice voice{source};
        voice.stream.reset(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(file.data()),
                                                  static_cast<int>(file.size()), nullptr, nullptr));
        // Nothing here resamples, so a file at another rate would play at the wrong speed.
        if (!voice.stream || stb_vorbis_get_info(voice.stream.get()).sample_rate != kSampleRate) {
            throw AssetError(source.clip->asset + ": must be Ogg Vorbis at 44,100 Hz");
        }
        // The decoder seeks by sample frame: 1.5 seconds is frame 66150.
        if (source.time() > 0)
            stb_vorbis_seek(voice.stream.get(), static_cast<unsigned>(source.time() * kSampleRate));
        return voice;
    }
};

Speaker::Speaker() : mixer_(std::make_unique<Mixer>()) {
    SDL_AudioSpec format{.freq = kSampleRate,
                         .format = AUDIO_F32SYS,
                         .channels = kChannels,
                         .samples = 1024,
                         .callback = Mixer::Fill,
                         .userdata = mixer_.get()};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        mixer_->device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (mixer_->device == 0) {
        Log::Warning("No sound: {}", SDL_GetError());
        return;
    }
    // Set only once a device is open, so that without one Follow returns at once.
    current_ = mixer_.get();
    SDL_PauseAudioDevice(mixer_->device, 0);
}

Speaker::~Speaker() {
    // Cleared first, so that no source can reach the mixer any more. Closing the device then ends
    // the callbacks before the mixer is destroyed.
    current_ = nullptr;
    if (mixer_->device != 0) SDL_CloseAudioDevice(mixer_->device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Follow(AudioSource& source) {
    if (!current_ || !source.clip) return;
    // Opened before the lock is taken, so that reading a file does not hold up the device's
    // thread. If it throws, the source's old voice is still in place.
    Voice voice = current_->Open(source);
    const std::scoped_lock lock(current_->mutex);
    std::erase_if(current_->voices, [&source](const Voice& each) { return each.source == &source; });
    // The source's old voice is already gone and does not count. With 32 voices left, a sound that
    // plays once is dropped, while a looping one still gets in.
    if (current_->voices.size() < kMostVoices || source.loop) current_->voices.push_back(std::move(voice));
}

void Speaker::Update() {
    using State = AudioSource::State;
    const std::scoped_lock lock(mixer_->mutex);
    std::erase_if(mixer_->voices, [](const Voice& voice) {
        return voice.finished || !voice.source || voice.source->state_ == State::stopped;
    });
    for (Voice& voice : mixer_->voices) {
        voice.volume = Clamp01(voice.source->volume);
        voice.loop = voice.source->loop;
        // An inaudible voice is not decoded, so it goes on later from where it was.
        voice.audible = voice.source->state_ != State::paused && !AudioListener::paused();
    }
}

}  // namespace hk
