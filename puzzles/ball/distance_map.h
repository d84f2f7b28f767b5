// Every position of a level's component with its distance to a complete track, worked out once
// when the level opens, so the moves to go, the next slide of an optimal solution and the track
// it ends in are look-ups from wherever the player stands. The work runs all at once (a worker
// thread) or in slices (a browser's frames), or elsewhere (a browser's Web Worker), whose
// finished tables this map then takes in, a slice at a time. Kept compact: a component's keys are
// sorted into buckets by their high bits, each key stored as its low 64 bits beside one byte of
// distance.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "puzzles/ball/component.h"
#include "puzzles/ball/layout.h"
#include "puzzles/ball/position.h"
#include "puzzles/tables.h"

namespace puzzles::ball {

class DistanceMap {
public:
    // The generator's own limit: no shipped level's component is larger.
    static constexpr size_t kMostPositions = 1'500'000;

    explicit DistanceMap(const Position& start, size_t most = kMostPositions);
    // Starts over for another level, keeping what buffers it can.
    void Restart(const Position& start, size_t most = kMostPositions);

    // Works through at most `work` more steps (a position expanded, stored or sorted); true
    // once finished.
    bool Advance(size_t work = ~size_t{0});
    bool finished() const { return phase_ == Phase::Done; }
    // Finished without an answer: the component is past the limit, or the level does not fit.
    bool tooLarge() const { return finished() && !ready_; }
    bool ready() const { return ready_; }

    // The fewest slides from position to a complete track (0 when complete, -1 when none can
    // be reached); nothing before ready or for a position not of this level.
    std::optional<int> MovesToGo(const Position& position) const;
    // The first slide of an optimal solution; nothing when complete, unsolvable or unknown.
    std::optional<Slide> NextSlide(const Position& position) const;
    // The complete track an optimal solution from position ends in.
    std::optional<Trace> TrackFrom(const Position& position) const;

    size_t positions() const { return rests_.size(); }
    // What the finished map holds, in bytes.
    size_t bytes() const;

    // Making the map in another process: the job that makes it there (nothing once work has
    // begun here, or when the start has no exact text form), the finished map's tables (empty
    // before it is finished), and the tables taken in by a map not yet begun. Adopt checks the
    // tables' shape at once (false, and the map unchanged, when they are not this level's);
    // Advance then copies them in slices and checks every value, and a map whose tables turn out
    // wrong works its own out instead (rejected() says so). The same answers, bit for bit.
    static constexpr std::string_view kJobKind = "ball";
    std::optional<Job> RemoteJob() const;
    // A job's input read back: the map of its start, or nothing for input that does not parse.
    static std::optional<std::vector<uint8_t>> TablesFor(std::string_view input);
    std::vector<uint8_t> Tables() const;
    bool Adopt(std::unique_ptr<TableSource> tables);
    bool rejected() const { return rejected_; }

private:
    enum class Phase { Begin, Search, Count, Clear, Place, Sort, Adopt, Done };
    static constexpr uint8_t kNone = 0xFF;  // no way to a complete track

    std::optional<Key> KeyOf(const Position& position) const;
    // The distance stored for a key, or nothing when it is not in the component.
    std::optional<uint8_t> DistanceOf(Key key) const;
    // The key one slide nearer a complete track, with the slide; nothing at 0 or kNone.
    std::optional<std::pair<Key, Slide>> Nearer(Key key, uint8_t distance) const;
    // The key's high bits, mixed with a hash of the rest: the high bits alone fill some
    // buckets with thousands of keys (one long sort), the mix gives each a few dozen. For a
    // given rest, different high bits still make different buckets, so a look-up is exact.
    size_t Bucket(Key key) const {
        const size_t mixed =
            bucketBits_ == 0 ? 0 : (Rest(key) * 0x9E3779B97F4A7C15ull) >> (64 - bucketBits_);
        return static_cast<size_t>(key >> shift_) ^ mixed;
    }
    uint64_t Rest(Key key) const { return static_cast<uint64_t>(key & restMask_); }
    void Fail();
    void BeginSearch();
    // One slice of taking tables in; true once they are all in.
    bool TakeIn(size_t work);

    std::optional<Layout> layout_;
    Position start_;
    Key from_ = 0;
    size_t most_ = kMostPositions;
    ComponentSearch search_;
    Phase phase_ = Phase::Done;
    bool ready_ = false;
    size_t cursor_ = 0;
    int shift_ = 0;
    int bucketBits_ = 0;
    Key restMask_ = 0;
    std::vector<uint32_t> bucketStart_;  // keys of bucket b: [bucketStart_[b], bucketStart_[b + 1])
    std::vector<uint32_t> fill_;         // while placing: the next free place of each bucket
    std::vector<uint64_t> rests_;        // the keys' low bits, sorted within each bucket
    std::vector<uint8_t> distance_;      // parallel to rests_
    std::vector<std::pair<uint64_t, uint8_t>> scratch_;
    TableReader adopted_;  // while taking tables in
    int section_ = 0;      // the section being taken in
    bool rejected_ = false;
};

}  // namespace puzzles::ball
