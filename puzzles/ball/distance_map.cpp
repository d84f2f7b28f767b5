// The component explored, packed into sorted buckets, and the answers read from them.
#include "puzzles/ball/distance_map.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "puzzles/ball/text.h"

namespace puzzles::ball {

namespace {

// Buckets are picked by a key's high bits (mixed with the rest): enough that the rest fits 64
// bits, and up to 16 so a bucket holds a few dozen keys; past 2^22 buckets the table would
// outweigh the keys.
constexpr int kBucketBits = 16;
constexpr int kMostBucketBits = 22;
// Entries cleared per step of work: clearing is far cheaper than expanding a position.
constexpr size_t kClearedPerStep = 16;
// Values taken in per step of work: a copy and a check each, in parts large enough that
// reading them from elsewhere costs little per part.
constexpr size_t kTakenPerStep = 512;

// The tables' header: a mark, whether the map is ready (else too large), its positions, and
// the bucketing, which must be the level's own.
constexpr uint64_t kMark = 0x3130'4C4C'4142'5050ull;  // "PPBALL01"
enum Word : size_t { kMarkWord, kReadyWord, kCountWord, kBucketBitsWord, kShiftWord, kWords };

}  // namespace

DistanceMap::DistanceMap(const Position& start, size_t most) { Restart(start, most); }

void DistanceMap::Restart(const Position& start, size_t most) {
    start_ = start;
    most_ = most;
    ready_ = false;
    rejected_ = false;
    cursor_ = 0;
    rests_.clear();
    distance_.clear();
    adopted_ = TableReader();
    layout_ = Layout::Make(start);
    const std::optional<Key> from = layout_ ? layout_->Encode(start) : std::nullopt;
    const int width = layout_ ? layout_->keyBits() : 0;
    const int bucketBits = std::max(width - 64, std::min(width, kBucketBits));
    if (!from || bucketBits > kMostBucketBits) {
        Fail();
        return;
    }
    from_ = *from;
    shift_ = width - bucketBits;
    bucketBits_ = bucketBits;
    restMask_ = shift_ == 0 ? Key{0} : (~Key{0} >> (128 - shift_));
    // The search's buffers are made by the first slice: a map whose tables come from elsewhere
    // never needs them.
    phase_ = Phase::Begin;
}

void DistanceMap::BeginSearch() {
    search_.Begin(*layout_, from_, most_);
    bucketStart_.assign((size_t{1} << bucketBits_) + 1, 0);
    phase_ = Phase::Search;
}

void DistanceMap::Fail() {
    phase_ = Phase::Done;
    ready_ = false;
    search_.Release();
    // Given back, not only emptied: assigning {} would keep the room.
    std::vector<uint64_t>().swap(rests_);
    std::vector<uint8_t>().swap(distance_);
    std::vector<uint32_t>().swap(bucketStart_);
}

bool DistanceMap::Advance(size_t work) {
    // A slice that finishes a phase ends there; the next phase starts with the next slice.
    const bool all = work == ~size_t{0};
    if (phase_ == Phase::Adopt) {
        if (TakeIn(work)) return true;
        if (phase_ == Phase::Adopt) return false;
        // The tables were wrong: this map works its own out from here.
    }
    if (phase_ == Phase::Begin) BeginSearch();
    if (phase_ == Phase::Search) {
        if (!search_.Continue(work)) return false;
        const Component& c = search_.component();
        if (!c.whole || c.farthest >= kNone) {
            Fail();
            return true;
        }
        phase_ = Phase::Count;
        cursor_ = 0;
        if (!all) return false;
    }
    const Component& c = search_.component();
    const size_t n = c.keys.size();
    if (phase_ == Phase::Count) {
        for (const size_t end = std::min(n, cursor_ + std::min(work, n)); cursor_ < end; ++cursor_)
            ++bucketStart_[Bucket(c.keys[cursor_]) + 1];
        if (cursor_ < n) return false;
        for (size_t b = 1; b < bucketStart_.size(); ++b) bucketStart_[b] += bucketStart_[b - 1];
        fill_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
        // Room only: the tables are cleared a little per step, not in one pass of megabytes.
        rests_.reserve(n);
        distance_.reserve(n);
        phase_ = Phase::Clear;
        if (!all) return false;
    }
    if (phase_ == Phase::Clear) {
        const size_t left = n - rests_.size();
        const size_t end =
            rests_.size() + (work > left / kClearedPerStep ? left : work * kClearedPerStep);
        rests_.resize(end);
        distance_.resize(end);
        if (end < n) return false;
        phase_ = Phase::Place;
        cursor_ = 0;
        if (!all) return false;
    }
    if (phase_ == Phase::Place) {
        for (const size_t end = std::min(n, cursor_ + std::min(work, n)); cursor_ < end;
             ++cursor_) {
            const Key key = c.keys[cursor_];
            const uint32_t at = fill_[Bucket(key)]++;
            rests_[at] = Rest(key);
            const uint16_t d = c.distance[cursor_];
            distance_[at] = d == ComponentSearch::kUnreached ? kNone : static_cast<uint8_t>(d);
        }
        if (cursor_ < n) return false;
        std::vector<uint32_t>().swap(fill_);
        search_.Release();  // the packed table is all that is kept
        phase_ = Phase::Sort;
        cursor_ = 0;
        if (!all) return false;
    }
    if (phase_ == Phase::Sort) {
        const size_t buckets = bucketStart_.size() - 1;
        while (cursor_ < buckets) {
            const uint32_t first = bucketStart_[cursor_], last = bucketStart_[cursor_ + 1];
            scratch_.clear();
            for (uint32_t i = first; i < last; ++i) scratch_.emplace_back(rests_[i], distance_[i]);
            std::sort(scratch_.begin(), scratch_.end());
            for (uint32_t i = first; i < last; ++i) {
                rests_[i] = scratch_[i - first].first;
                distance_[i] = scratch_[i - first].second;
            }
            ++cursor_;
            const size_t done = 1 + (last - first);
            if (work <= done) {
                work = 0;
                if (cursor_ < buckets) return false;
            } else {
                work -= done;
            }
        }
        std::vector<std::pair<uint64_t, uint8_t>>().swap(scratch_);
        phase_ = Phase::Done;
        ready_ = true;
    }
    return true;
}

std::optional<Key> DistanceMap::KeyOf(const Position& position) const {
    if (!ready_ || position.cellCount() != start_.cellCount()) return std::nullopt;
    // The cells that never move must be this level's.
    for (int cell = 0; cell < start_.cellCount(); ++cell)
        if (layout_->cellSlot(cell) < 0 && !(position.at(cell) == start_.at(cell)))
            return std::nullopt;
    return layout_->Encode(position);
}

std::optional<uint8_t> DistanceMap::DistanceOf(Key key) const {
    const size_t b = Bucket(key);
    if (b + 1 >= bucketStart_.size()) return std::nullopt;
    const auto first = rests_.begin() + bucketStart_[b],
               last = rests_.begin() + bucketStart_[b + 1];
    const uint64_t rest = Rest(key);
    const auto it = std::lower_bound(first, last, rest);
    if (it == last || *it != rest) return std::nullopt;
    return distance_[static_cast<size_t>(it - rests_.begin())];
}

std::optional<std::pair<Key, Slide>> DistanceMap::Nearer(Key key, uint8_t distance) const {
    if (distance == 0 || distance == kNone) return std::nullopt;
    const Layout& l = *layout_;
    for (int hole = 0; hole < l.slots(); ++hole) {
        if (l.Value(key, hole) != 0) continue;
        for (int8_t from : l.slotNeighbours(hole)) {
            if (from < 0 || l.Value(key, from) == 0) continue;
            const Key child = l.Moved(key, from, hole);
            if (DistanceOf(child) != distance - 1) continue;
            const int cell = l.slotCell(from);
            for (int side = 0; side < 4; ++side)
                if (l.neighbour(cell, side) == l.slotCell(hole))
                    return std::make_pair(child, Slide{cell, static_cast<Side>(side)});
        }
    }
    return std::nullopt;
}

std::optional<int> DistanceMap::MovesToGo(const Position& position) const {
    const auto key = KeyOf(position);
    const auto d = key ? DistanceOf(*key) : std::nullopt;
    if (!d) return std::nullopt;
    return *d == kNone ? -1 : int{*d};
}

std::optional<Slide> DistanceMap::NextSlide(const Position& position) const {
    const auto key = KeyOf(position);
    const auto d = key ? DistanceOf(*key) : std::nullopt;
    if (!d) return std::nullopt;
    const auto next = Nearer(*key, *d);
    if (!next) return std::nullopt;
    return next->second;
}

std::optional<Trace> DistanceMap::TrackFrom(const Position& position) const {
    auto key = KeyOf(position);
    auto d = key ? DistanceOf(*key) : std::nullopt;
    if (!d || *d == kNone) return std::nullopt;
    for (; *d > 0; d = static_cast<uint8_t>(*d - 1)) {
        const auto next = Nearer(*key, *d);
        if (!next) return std::nullopt;
        key = next->first;
    }
    return layout_->Decode(*key).TraceTrack();
}

size_t DistanceMap::bytes() const {
    return rests_.capacity() * sizeof(uint64_t) + distance_.capacity() +
           bucketStart_.capacity() * sizeof(uint32_t);
}

std::optional<Job> DistanceMap::RemoteJob() const {
    if (phase_ != Phase::Begin) return std::nullopt;
    const std::string text = ToText(start_);
    // Only a start its text gives back exactly makes the same map elsewhere.
    if (ParsePosition(text) != start_) return std::nullopt;
    return Job{std::string(kJobKind), std::to_string(most_) + "\n" + text};
}

std::optional<std::vector<uint8_t>> DistanceMap::TablesFor(std::string_view input) {
    const size_t line = input.find('\n');
    if (line == std::string_view::npos) return std::nullopt;
    size_t most = 0;
    const auto [end, error] = std::from_chars(input.data(), input.data() + line, most);
    if (error != std::errc() || end != input.data() + line) return std::nullopt;
    const auto start = ParsePosition(input.substr(line + 1));
    if (!start) return std::nullopt;
    DistanceMap map(*start, most);
    map.Advance();
    return map.Tables();
}

std::vector<uint8_t> DistanceMap::Tables() const {
    if (!finished()) return {};
    TableWriter w;
    w.Word(kMark);
    w.Word(ready_ ? 1 : 0);
    w.Word(ready_ ? rests_.size() : 0);
    w.Word(static_cast<uint64_t>(bucketBits_));
    w.Word(static_cast<uint64_t>(shift_));
    if (ready_) {
        w.Section(bucketStart_);
        w.Section(rests_);
        w.Section(distance_);
    }
    return w.Take();
}

bool DistanceMap::Adopt(std::unique_ptr<TableSource> tables) {
    if (phase_ != Phase::Begin) return false;
    TableReader r;
    if (!r.Open(std::move(tables), kWords) || r.WordAt(kMarkWord) != kMark) return false;
    if (r.WordAt(kReadyWord) == 0) {
        if (r.size() != kWords * 8) return false;
        Fail();
        return true;
    }
    const uint64_t n = r.WordAt(kCountWord);
    const size_t buckets = (size_t{1} << bucketBits_) + 1;
    if (r.WordAt(kReadyWord) != 1 || r.WordAt(kBucketBitsWord) != uint64_t(bucketBits_) ||
        r.WordAt(kShiftWord) != uint64_t(shift_) || n == 0 || n > most_ ||
        r.size() != kWords * 8 + SectionBytes<uint32_t>(buckets) + SectionBytes<uint64_t>(n) +
                        SectionBytes<uint8_t>(n))
        return false;
    adopted_ = std::move(r);
    bucketStart_.clear();
    bucketStart_.reserve(buckets);
    rests_.clear();
    rests_.reserve(n);
    distance_.clear();
    distance_.reserve(n);
    section_ = 0;
    phase_ = Phase::Adopt;
    return true;
}

bool DistanceMap::TakeIn(size_t work) {
    size_t most = work > ~size_t{0} / kTakenPerStep ? ~size_t{0} : work * kTakenPerStep;
    const size_t n = adopted_.WordAt(kCountWord);
    const size_t buckets = (size_t{1} << bucketBits_) + 1;
    bool ok = true, done = false;
    if (section_ == 0) {
        // Bucket starts rise from 0 to the count: every look-up stays inside the tables.
        ok = adopted_.Take(
            bucketStart_, buckets, most, done, [n, buckets](const auto& v, size_t first) {
                bool good = first > 0 || v[0] == 0;
                for (size_t i = std::max<size_t>(first, 1); i < v.size(); ++i)
                    good &= v[i] >= v[i - 1];
                return good && v.back() <= n && (v.size() < buckets || v.back() == n);
            });
        if (ok && done) section_ = 1;
    }
    if (ok && section_ == 1) {
        done = false;
        ok = adopted_.Take(rests_, n, most, done, [](const auto&, size_t) { return true; });
        if (ok && done) section_ = 2;
    }
    if (ok && section_ == 2) {
        done = false;
        ok = adopted_.Take(distance_, n, most, done, [](const auto&, size_t) { return true; });
        if (ok && done) {
            adopted_.Release();
            ready_ = true;
            phase_ = Phase::Done;
            // The start itself must be in them.
            if (DistanceOf(from_)) return true;
            ok = false;
        }
    }
    if (ok) return false;
    // Worked out here after all.
    adopted_.Release();
    ready_ = false;
    rejected_ = true;
    rests_.clear();
    distance_.clear();
    phase_ = Phase::Begin;
    return false;
}

}  // namespace puzzles::ball
