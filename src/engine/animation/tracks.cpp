#include "engine/animation/tracks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hk {
namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();
/// Frame steps do not add up exactly; without this a key on a frame's edge would come a frame late.
constexpr float kSlack = 1e-4f;

float ClipTime(const TrackEntry& entry) {
    return entry.loop && entry.duration() > 0.0f ? std::fmod(entry.time, entry.duration()) : entry.time;
}

void ApplyEntry(const TrackEntry& entry, Pose& pose) {
    if (entry.clip) entry.clip->Apply(ClipTime(entry), pose);
}

}  // namespace

void Tracks::Set(const TrackEntry& entry) {
    Track& track = tracks_.at(entry.track);
    ++track.epoch;
    track.queue.clear();
    if (!track.posed) track.playing.clear();
    Begin(track, entry);
    Note(entry.track);
}

void Tracks::Add(const TrackEntry& entry, float delay) {
    Track& track = tracks_.at(entry.track);
    if (track.playing.empty()) {
        if (delay <= 0.0f) return Set(entry);
        Set({.track = entry.track});
    }
    track.queue.push_back({entry, delay});
}

void Tracks::Clear(int index) {
    Track& track = tracks_.at(index);
    ++track.epoch;
    track.playing.clear();
    track.queue.clear();
    track.posed = false;
    Note(index);
}

void Tracks::ForgetPoses() {
    for (Track& track : tracks_) track.posed = false;
}

const TrackEntry* Tracks::Current(int index) const {
    const Track& track = tracks_.at(index);
    if ((busy_ & Bit(index)) == 0) return nullptr;
    return track.playing.empty() ? nullptr : &track.playing.back().entry;
}

void Tracks::Advance(float seconds, Listener& listener) {
    // Listeners may fill or empty any track as this goes; the mask is read afresh for each.
    for (int index = 0; index < kCount; ++index) {
        if ((busy_ & Bit(index)) == 0) continue;
        AdvanceTrack(tracks_[index], seconds, listener);
        Note(index);
    }
}

void Tracks::Note(int index) {
    if (tracks_[index].playing.empty()) {
        busy_ &= ~Bit(index);
    } else {
        busy_ |= Bit(index);
    }
}

void Tracks::Begin(Track& track, const TrackEntry& entry) {
    // An entry that never got to play has nothing to hand over.
    if (!track.playing.empty() && !track.playing.back().started) track.playing.pop_back();
    const bool blends = !track.playing.empty();
    track.playing.push_back({.entry = entry, .mixTime = blends ? 0.0f : entry.mixDuration});
}

float Tracks::SecondsToNext(const Track& track) {
    const TrackEntry& current = track.playing.back().entry;
    if (track.queue.empty() || current.timeScale <= 0.0f) return kNever;
    const float delay = track.queue.front().delay;
    const float due = delay > 0.0f ? delay : current.duration();
    return std::max(0.0f, due - current.time) / current.timeScale;
}

void Tracks::AdvanceTrack(Track& track, float seconds, Listener& listener) {
    track.posed = true;
    // A long step is cut at each hand-over, so that every entry's events come while it is current.
    for (float next = SecondsToNext(track); next <= seconds + kSlack; next = SecondsToNext(track)) {
        if (!Play(track, next, listener)) return;
        seconds = std::max(0.0f, seconds - next);
        const TrackEntry follower = track.queue.front().entry;
        track.queue.erase(track.queue.begin());
        Begin(track, follower);
    }
    if (Play(track, seconds, listener)) DropFaded(track);
}

/// Moves the track on and reports what its current entry passes; false if a listener interrupted it.
bool Tracks::Play(Track& track, float seconds, Listener& listener) {
    const bool starts = !track.playing.back().started;
    const float from = starts ? -1.0f : track.playing.back().entry.time + kSlack;
    for (Playing& playing : track.playing) {
        playing.entry.time += seconds * playing.entry.timeScale;
        playing.mixTime += seconds;
        playing.started = true;
    }

    const TrackEntry entry = track.playing.back().entry;
    if (!entry.clip) return true;
    const unsigned epoch = track.epoch;
    if (starts) listener.OnEntryStarted(entry);

    const float to = entry.time + kSlack;
    const float duration = entry.duration();
    const bool repeats = entry.loop && duration > 0.0f;
    const auto passes = [&](float moment) { return track.epoch == epoch && from < moment && moment <= to; };
    const int firstLap = repeats ? std::max(0, static_cast<int>(from / duration) - 1) : 0;
    const int lastLap = repeats ? static_cast<int>(to / duration) : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        const float lapStart = static_cast<float>(lap) * duration;
        for (const AnimationEvent& event : entry.clip->events) {
            if (passes(lapStart + event.time)) listener.OnEntryEvent(entry, event);
        }
        if (passes(lapStart + duration)) listener.OnEntryCompleted(entry);
    }
    return track.epoch == epoch;
}

void Tracks::DropFaded(Track& track) {
    auto& playing = track.playing;
    for (auto it = playing.end() - 1; it != playing.begin(); --it) {
        if (it->weight() < 1.0f) continue;
        playing.erase(playing.begin(), it);
        break;
    }
    if (playing.size() == 1 && !playing.front().entry.clip && track.queue.empty()) playing.clear();
}

void Tracks::Apply(Pose& pose) const {
    // Kept between calls so that posing allocates nothing.
    static Pose below;
    static Pose incoming;
    for (int index = 0; index < kCount; ++index) {
        const Track& track = tracks_[index];
        if ((busy_ & Bit(index)) == 0) continue;
        if (track.playing.size() > 1) below = pose;
        ApplyEntry(track.playing.front().entry, pose);
        for (std::size_t i = 1; i < track.playing.size(); ++i) {
            incoming = below;
            ApplyEntry(track.playing[i].entry, incoming);
            pose.BlendTo(incoming, track.playing[i].weight());
        }
    }
}

}  // namespace hk
