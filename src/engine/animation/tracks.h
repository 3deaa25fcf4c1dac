#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/scene/block_pool.h"

namespace hk {

/// One playing of a clip on a track. It is handed out by value, so it may be kept across a wait.
struct TrackEntry {
    static constexpr float kDefaultMix = 0.1f;

    /// None for an empty entry, which fades its track out.
    const Clip* clip = nullptr;
    int track = 0;
    bool loop = false;
    float timeScale = 1.0f;
    /// Seconds over which it takes over from the entry before it.
    float mixDuration = kDefaultMix;
    /// Clip time played so far; it runs on past the clip's end.
    float time = 0.0f;

    std::string_view name() const { return clip ? std::string_view(clip->name) : std::string_view(); }
    /// The clip's length at time scale 1.
    float duration() const { return clip ? clip->duration : 0.0f; }
};

/// The timing half of skeletal animation: which clips play, what follows them and which events they pass.
/// It touches no bone until asked for a pose, so a unit that nobody draws costs a few additions a frame.
class Tracks {
public:
    static constexpr int kCount = 6;

    /// Hears what happens in a step. It may set and clear tracks; a replaced entry says no more.
    class Listener {
    public:
        virtual void OnEntryStarted(const TrackEntry& entry) = 0;
        virtual void OnEntryEvent(const TrackEntry& entry, const AnimationEvent& event) = 0;
        virtual void OnEntryCompleted(const TrackEntry& entry) = 0;

    protected:
        ~Listener() = default;
    };

    /// Replaces what plays and what is queued on the entry's track.
    void Set(const TrackEntry& entry);
    /// Queues the entry to start once the one before it has played `delay` seconds of its clip, or has
    /// played through if `delay` is 0. On an empty track it starts after `delay` seconds.
    void Add(const TrackEntry& entry, float delay);
    void Clear(int track);
    /// Makes the next entries start cleanly instead of blending from poses that nobody has just seen.
    void ForgetPoses();

    /// None on an empty track. A finished clip stays current until something follows it.
    const TrackEntry* Current(int track) const;

    void Advance(float seconds, Listener& listener);
    /// Whether a step would only move time on, reporting nothing and changing no weight: every entry has
    /// started and nothing is queued; and unless time stands (`standing`), nothing fades and each clip
    /// either has played through or loops without events and with nobody to hear its rounds.
    bool Quiet(bool standing, bool roundsHeard) const;
    /// Does what steps of that many seconds in all would do, where `Quiet` holds.
    void Coast(float seconds);
    /// Lays the tracks over `pose`, lowest first.
    void Apply(Pose& pose) const;

private:
    struct Playing {
        TrackEntry entry;
        float mixTime = 0.0f;
        bool started = false;

        float weight() const { return mixTime < entry.mixDuration ? mixTime / entry.mixDuration : 1.0f; }
    };
    struct Queued {
        TrackEntry entry;
        float delay = 0.0f;
    };
    /// What a step reads of a track: the entry that plays, and whether it is taking over from others or has
    /// more queued. A track that plays one clip reads nothing else.
    struct Track {
        /// When `live`, the entry that plays now.
        Playing current;
        /// Counts interruptions, by which a step notices that a listener has replaced its entry.
        unsigned epoch = 0;
        bool live = false;
        bool posed = false;
        /// Whether the track's `Lists` hold anything.
        bool fades = false;
        bool queued = false;
    };
    /// The seldom needed rest of a track.
    struct Lists {
        /// Those that the current entry is still taking over from, oldest first.
        std::vector<Playing, block_pool::Allocator<Playing>> fading;
        std::vector<Queued, block_pool::Allocator<Queued>> queue;
    };

    void Begin(int index, const TrackEntry& entry);
    float SecondsToNext(int index) const;
    void AdvanceTrack(int index, float seconds, Listener& listener);
    bool Play(int index, float seconds, Listener& listener);
    void DropFaded(int index);
    void ClearFading(int index);
    void ClearQueue(int index);

    static constexpr unsigned Bit(int index) { return 1u << static_cast<unsigned>(index); }
    /// Keeps `busy_` true to the track after anything that may have filled or emptied it.
    void Note(int index);

    /// One bit for each track with an entry, so that a step looks only at those: a crowd's units play one
    /// or two tracks of six.
    unsigned busy_ = 0;
    std::array<Track, kCount> tracks_;
    std::array<Lists, kCount> lists_;
};

}  // namespace hk
