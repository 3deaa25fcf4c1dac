/*
 * Keeps the clips that play, fade out or wait on each track, and mixes them into one pose.
 * `Advance` moves time on, starts queued entries and reports events to the listener, while `Apply`
 * reads the state and lays higher tracks over lower ones. The flags of a track tell whether its
 * lists hold anything, and `busy_` mirrors which tracks are live, so idle ones are skipped
 * cheaply. Listeners may change tracks in the middle of a step; a raised `epoch` tells `Play` that
 * its entry was replaced or cleared.
 */
#include "engine/animation/tracks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace hk {
namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();
/// Frame steps do not add up exactly; without this a key on a frame's edge would come a frame late.
constexpr float kSlack = 1e-4f;

float ClipTime(const TrackEntry& entry) {
    // A loop's time keeps growing and is wrapped here: 5 seconds into a 2-second loop samples at
    // 1. The test for a duration above 0 avoids a remainder by zero.
    return entry.loop && entry.duration() > 0.0f ? std::fmod(entry.time, entry.duration()) : entry.time;
}

void ApplyEntry(const TrackEntry& entry, Pose& pose) {
    if (entry.clip) entry.clip->Apply(ClipTime(entry), pose);
}

}  // namespace

void Tracks::Set(const TrackEntry& entry) {
    const int index = entry.track;
    Track& track = tracks_.at(index);
    ++track.epoch;
    ClearQueue(index);
    // If no step has posed the track, there is nothing to blend from, and the entry starts at full
    // weight.
    if (!track.posed) {
        track.live = false;
        ClearFading(index);
    }
    Begin(index, entry);
    Note(index);
}

void Tracks::Add(const TrackEntry& entry, float delay) {
    const int index = entry.track;
    Track& track = tracks_.at(index);
    if (!track.live) {
        if (delay <= 0.0f) return Set(entry);
        // An empty entry holds the idle track, and its clock measures the wait: with a delay of
        // 0.5 the queued clip begins once that clock reaches 0.5.
        Set({.track = index});
    }
    lists_[index].queue.push_back({entry, delay});
    track.queued = true;
}

void Tracks::Clear(int index) {
    Track& track = tracks_.at(index);
    ++track.epoch;
    track.live = false;
    track.posed = false;
    ClearFading(index);
    ClearQueue(index);
    Note(index);
}

void Tracks::ClearFading(int index) {
    // The flag spares a look at the list when there is nothing in it. Flag and list have to change
    // together.
    if (!std::exchange(tracks_[index].fades, false)) return;
    lists_[index].fading.clear();
}

void Tracks::ClearQueue(int index) {
    if (!std::exchange(tracks_[index].queued, false)) return;
    lists_[index].queue.clear();
}

void Tracks::ForgetPoses() {
    for (Track& track : tracks_) track.posed = false;
}

const TrackEntry* Tracks::Current(int index) const {
    const Track& track = tracks_.at(index);
    if ((busy_ & Bit(index)) == 0 || !track.live) return nullptr;
    return &track.current.entry;
}

// A higher track started by a listener is still advanced in this step, a lower one from the next
// step on.
void Tracks::Advance(float seconds, Listener& listener) {
    // Listeners may fill or empty any track as this goes; the mask is read afresh for each.
    for (int index = 0; index < kCount; ++index) {
        if ((busy_ & Bit(index)) == 0) continue;
        AdvanceTrack(index, seconds, listener);
        Note(index);
    }
}

bool Tracks::Quiet(bool standing, bool roundsHeard) const {
    for (int index = 0; index < kCount; ++index) {
        if ((busy_ & Bit(index)) == 0) continue;
        const Track& track = tracks_[index];
        const TrackEntry& entry = track.current.entry;
        // An entry that has not started still owes its start report, and a queued one needs a step
        // to take over.
        if (!track.current.started || track.queued) return false;
        if (standing) continue;
        // An entry without a clip needs further steps too, for `DropFaded` to end its track.
        if (track.fades || !entry.clip) return false;
        // Uses the same slack as `Play`, so the completion has been reported by the time this
        // holds.
        const bool playedThrough = !entry.loop && entry.time + kSlack >= entry.duration();
        const bool loopsUnheard = entry.loop && entry.clip->events.empty() && !roundsHeard;
        if (!playedThrough && !loopsUnheard) return false;
    }
    return true;
}

// Catches up on time spent resting, without reports. Fading entries may be left out: `Quiet`
// allows rest during a fade just when time stands still.
void Tracks::Coast(float seconds) {
    for (int index = 0; index < kCount; ++index) {
        if ((busy_ & Bit(index)) == 0) continue;
        Playing& current = tracks_[index].current;
        current.entry.time += seconds * current.entry.timeScale;
        current.mixTime += seconds;
    }
}

void Tracks::Note(int index) {
    if (tracks_[index].live) {
        busy_ |= Bit(index);
    } else {
        busy_ &= ~Bit(index);
    }
}

void Tracks::Begin(int index, const TrackEntry& entry) {
    Track& track = tracks_[index];
    auto& fading = lists_[index].fading;
    // An entry that never got to play has nothing to hand over.
    if (track.live && !track.current.started) {
        // The newest fading entry takes its place back. If A plays and B and then C are set before
        // the next step, B is dropped and C blends from A.
        track.live = track.fades;
        if (track.fades) {
            track.current = fading.back();
            fading.pop_back();
            track.fades = !fading.empty();
        }
    }
    const bool blends = track.live;
    if (blends) {
        fading.push_back(track.current);
        track.fades = true;
    }
    // With nothing to blend from, the mix counts as finished from the outset.
    track.current = {.entry = entry, .mixTime = blends ? 0.0f : entry.mixDuration};
    track.live = true;
}

float Tracks::SecondsToNext(int index) const {
    const Track& track = tracks_[index];
    const TrackEntry& current = track.current.entry;
    if (!track.queued || current.timeScale <= 0.0f) return kNever;
    const float delay = lists_[index].queue.front().delay;
    const float due = delay > 0.0f ? delay : current.duration();
    // Turns clip time into step time: with 0.5 seconds of the clip left at speed 0.5, the
    // hand-over is 1 second away. An entry already past the point hands over at once.
    return std::max(0.0f, due - current.time) / current.timeScale;
}

void Tracks::AdvanceTrack(int index, float seconds, Listener& listener) {
    Track& track = tracks_[index];
    auto& queue = lists_[index].queue;
    track.posed = true;
    // A long step is cut at each hand-over, so that every entry's events come while it is current.
    for (float next = SecondsToNext(index); next <= seconds + kSlack; next = SecondsToNext(index)) {
        // After an interruption the queue and the current entry may be different ones, so the rest
        // of the step is dropped.
        if (!Play(index, next, listener)) return;
        // The slack lets `next` exceed what is left by a little, hence the floor at 0. A step of
        // 0.5 with a hand-over at 0.2 leaves 0.3 for the follower.
        seconds = std::max(0.0f, seconds - next);
        const TrackEntry follower = queue.front().entry;
        queue.erase(queue.begin());
        track.queued = !queue.empty();
        Begin(index, follower);
    }
    if (Play(index, seconds, listener)) DropFaded(index);
}

/// Moves the track on and reports what its current entry passes; false if a listener interrupted it.
bool Tracks::Play(int index, float seconds, Listener& listener) {
    Track& track = tracks_[index];
    const auto step = [seconds](Playing& playing) {
        playing.entry.time += seconds * playing.entry.timeScale;
        playing.mixTime += seconds;
        playing.started = true;
    };
    const bool starts = !track.current.started;
    // Starting below 0 lets an event at time 0 pass in the first step. Later steps begin where the
    // last window ended: at speed 1, going from 0.5 to 0.6 covers moments after 0.5001 up to
    // 0.6001, so none is reported twice.
    const float from = starts ? -1.0f : track.current.entry.time + kSlack;
    if (track.fades) std::ranges::for_each(lists_[index].fading, step);
    step(track.current);

    // A copy, because a listener may replace the current entry while it is being reported.
    const TrackEntry entry = track.current.entry;
    if (!entry.clip) return true;
    const unsigned epoch = track.epoch;
    if (starts) listener.OnEntryStarted(entry);

    const float to = entry.time + kSlack;
    const float duration = entry.duration();
    const bool repeats = entry.loop && duration > 0.0f;
    const auto passes = [&](float moment) { return track.epoch == epoch && from < moment && moment <= to; };
    // Begins a lap early, which is harmless as `passes` drops moments already covered. For a
    // 2-second loop going from 3.9 to 4.1, laps 0 to 2 are tried: lap 1 completes at 4, then lap 2
    // reports its events at time 0.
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

void Tracks::DropFaded(int index) {
    Track& track = tracks_[index];
    if (track.fades) {
        // Whatever lies below the latest entry that has fully taken over is hidden for good.
        auto& fading = lists_[index].fading;
        if (track.current.weight() >= 1.0f) {
            ClearFading(index);
        } else {
            // Searches from the newest down. If B has full weight in A, B, C, then A is erased and
            // B becomes the bottom, which `Apply` shows without a weight.
            for (auto it = fading.end() - 1; it != fading.begin(); --it) {
                if (it->weight() < 1.0f) continue;
                fading.erase(fading.begin(), it);
                break;
            }
        }
    }
    // A finished fade to nothing ends the track, unless something is still queued behind it.
    if (!track.fades && !track.current.entry.clip && !track.queued) track.live = false;
}

void Tracks::Apply(Pose& pose) const {
    // Kept between calls so that posing allocates nothing.
    static Pose below;
    static Pose incoming;
    for (int index = 0; index < kCount; ++index) {
        if ((busy_ & Bit(index)) == 0) continue;
        const Track& track = tracks_[index];
        if (!track.fades) {
            ApplyEntry(track.current.entry, pose);
            continue;
        }
        const auto& fading = lists_[index].fading;
        below = pose;
        // The oldest entry is the ground for the blend and is applied in full.
        ApplyEntry(fading.front().entry, pose);
        const auto blend = [&](const Playing& playing) {
            // Each entry is laid over the lower tracks, not over the entries before it, so a
            // channel it has no keys for fades back to what lies below. At weight 0.25, a turn of
            // 0 blended towards 40 gives 10.
            incoming = below;
            ApplyEntry(playing.entry, incoming);
            pose.BlendTo(incoming, playing.weight());
        };
        std::for_each(fading.begin() + 1, fading.end(), blend);
        blend(track.current);
    }
}

}  // namespace hk
