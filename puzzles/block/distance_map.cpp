// The level's cluster explored once (here or elsewhere), and the answers read from it.
#include "puzzles/block/distance_map.h"

#include <charconv>
#include <string>

namespace puzzles::block {

namespace {

// Values taken in per expansion's worth of work: a copy and a check each, in parts large
// enough that reading them from elsewhere costs little per part.
constexpr size_t kTakenPerStep = 512;

// The tables' header: a mark, whether the search stopped at its limit, the sizes of the
// sections, the index's fill, and the cluster's own figures. The moves between positions stay
// behind (most of a cluster's bytes): a next step is found from a position's own moves.
constexpr uint64_t kMark = 0x3230'4B43'4F4C'4250ull;  // "PBLOCK02"
enum Word : size_t {
    kMarkWord,
    kTruncatedWord,
    kStatesWord,
    kSlotsWord,
    kIndexWord,
    kDepthWord,
    kExpandedWord,
    kWords
};

// A job's input: the limit, then each piece as direction, length and place.
std::string JobText(const Board& board, size_t most) {
    std::string s = std::to_string(most);
    for (const Piece& p : board.pieces()) {
        s.append(p.horizontal ? " h" : " v").append(std::to_string(p.length));
        s.append(1, ',').append(std::to_string(p.x)).append(1, ',').append(std::to_string(p.y));
    }
    return s;
}

std::optional<int> Number(std::string_view& text) {
    int v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return v;
}

bool Skip(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

DistanceMap::DistanceMap(const Board& start, size_t most) { Restart(start, most); }

void DistanceMap::Restart(const Board& start, size_t most) {
    finished_ = false;
    rejected_ = false;
    begun_ = false;
    truncatedAt_ = 0;
    section_ = -1;
    adopted_ = TableReader();
    start_ = start;
    most_ = most;
    // The search starts with the first slice: a map whose tables come from elsewhere never
    // clears an index of its own.
    cluster_.geometry = Geometry(start);
    cluster_.states.clear();
    cluster_.distance.clear();
    cluster_.edgeStart.clear();
    cluster_.edges.clear();
    cluster_.truncated = false;
}

bool DistanceMap::Advance(size_t expansions) {
    if (finished_) return true;
    if (section_ >= 0) {
        if (TakeIn(expansions)) return true;
        if (section_ >= 0) return false;
        // The tables were wrong: this map works its own out from here.
    }
    if (!begun_) {
        // Sized for the largest shipped cluster every time, not from the level before: after
        // a small level, a large one would otherwise grow and rehash its index on the way.
        search_.Expect(kExpectedPositions);
        search_.Begin(*start_, most_, cluster_);
        begun_ = true;
    }
    finished_ = search_.Continue(cluster_, expansions);
    if (finished_ && cluster_.truncated) truncatedAt_ = cluster_.size();
    return finished_;
}

std::optional<size_t> DistanceMap::IndexOf(const Board& board) const {
    if (!ready() || board.size() != cluster_.geometry.count()) return std::nullopt;
    const Key key = cluster_.geometry.Encode(board);
    // Only a board of this level's pieces decodes back to itself.
    if (cluster_.geometry.Pieces(key) != board.pieces()) return std::nullopt;
    const uint32_t at = search_.Find(key, cluster_);
    if (at == ClusterSearch::kMissing) return std::nullopt;
    return at;
}

std::optional<int> DistanceMap::MovesToGo(const Board& board) const {
    const auto at = IndexOf(board);
    if (!at) return std::nullopt;
    return cluster_.distance[*at];
}

std::optional<Step> DistanceMap::NextStep(const Board& board) const {
    const auto at = IndexOf(board);
    if (!at) return std::nullopt;
    const int16_t d = cluster_.distance[*at];
    if (d <= 0) return std::nullopt;
    // The first move in move order that goes one nearer, as Cluster::NextFrom picks it, found
    // from the position's own moves: a map taken in from elsewhere has no list of them.
    const Key key = cluster_.states[*at];
    std::optional<Step> step;
    cluster_.geometry.ForEachMove(key, [&](Key child, int, int, int) {
        if (step) return;
        const uint32_t to = search_.Find(child, cluster_);
        if (to != ClusterSearch::kMissing && cluster_.distance[to] == d - 1)
            step = Geometry::StepBetween(key, child);
    });
    return step;
}

size_t DistanceMap::bytes() const {
    const Cluster& c = cluster_;
    return c.states.capacity() * sizeof(Key) + c.distance.capacity() * sizeof(int16_t) +
           (c.edgeStart.capacity() + c.edges.capacity()) * sizeof(uint32_t) + search_.indexBytes();
}

std::optional<Job> DistanceMap::RemoteJob() const {
    if (begun_ || finished_ || section_ >= 0 || !start_) return std::nullopt;
    return Job{std::string(kJobKind), JobText(*start_, most_)};
}

std::optional<std::vector<uint8_t>> DistanceMap::TablesFor(std::string_view input) {
    size_t most = 0;
    const auto [end, error] = std::from_chars(input.data(), input.data() + input.size(), most);
    if (error != std::errc()) return std::nullopt;
    input.remove_prefix(static_cast<size_t>(end - input.data()));
    std::vector<Piece> pieces;
    while (!input.empty()) {
        Piece p;
        if (!Skip(input, ' ') || input.empty()) return std::nullopt;
        p.horizontal = input.front() == 'h';
        if (!p.horizontal && input.front() != 'v') return std::nullopt;
        input.remove_prefix(1);
        const auto length = Number(input);
        const bool comma = length && Skip(input, ',');
        const auto x = comma ? Number(input) : std::nullopt;
        const auto y = x && Skip(input, ',') ? Number(input) : std::nullopt;
        if (!y) return std::nullopt;
        p.length = *length;
        p.x = *x;
        p.y = *y;
        pieces.push_back(p);
    }
    const auto board = Board::Make(std::move(pieces));
    if (!board) return std::nullopt;
    DistanceMap map(*board, most);
    map.Advance();
    return map.Tables();
}

std::vector<uint8_t> DistanceMap::Tables() const {
    if (!finished_) return {};
    const Cluster& c = cluster_;
    TableWriter w;
    w.Word(kMark);
    w.Word(c.truncated ? 1 : 0);
    if (c.truncated) {
        w.Word(positions());
        for (size_t i = kSlotsWord; i < kWords; ++i) w.Word(0);
        return w.Take();
    }
    const std::vector<uint64_t> slots = ClusterSearch::IndexSlots(c);
    w.Word(c.states.size());
    w.Word(slots.size());
    w.Word(c.states.size());
    w.Word(static_cast<uint64_t>(static_cast<int64_t>(c.depth)));
    w.Word(c.expanded);
    w.Section(c.states);
    w.Section(c.distance);
    w.Section(slots);
    return w.Take();
}

bool DistanceMap::Adopt(std::unique_ptr<TableSource> tables) {
    if (begun_ || finished_ || section_ >= 0 || !start_) return false;
    TableReader r;
    if (!r.Open(std::move(tables), kWords) || r.WordAt(kMarkWord) != kMark) return false;
    const uint64_t n = r.WordAt(kStatesWord), slots = r.WordAt(kSlotsWord),
                   depth = r.WordAt(kDepthWord);
    if (r.WordAt(kTruncatedWord) == 1) {
        if (r.size() != kWords * 8) return false;
        cluster_.states.clear();
        cluster_.truncated = true;
        truncatedAt_ = n;
        finished_ = true;
        return true;
    }
    if (r.WordAt(kTruncatedWord) != 0 || n == 0 || n > most_ || r.WordAt(kIndexWord) != n ||
        2 * n > slots || slots > (uint64_t{1} << 24) ||
        r.size() != kWords * 8 + SectionBytes<Key>(n) + SectionBytes<int16_t>(n) +
                        SectionBytes<uint64_t>(slots))
        return false;
    // A depth of -1 (no solved position) comes as all ones.
    if (depth != ~uint64_t{0} && depth > 0x7FFF) return false;
    adopted_ = std::move(r);
    Cluster& c = cluster_;
    c.states.clear();
    c.states.reserve(n);
    c.distance.clear();
    c.distance.reserve(n);
    // No moves: a map taken in finds them from its positions (NextStep).
    c.edgeStart.clear();
    c.edges.clear();
    // The index is written straight into the room of this map's own, a part at a time.
    room_ = search_.adoptedIndex().Room(slots);
    if (room_.empty()) return false;
    slots_.clear();
    slotsTaken_ = slotsFilled_ = 0;
    c.depth = static_cast<int>(static_cast<int64_t>(depth));
    c.expanded = adopted_.WordAt(kExpandedWord);
    section_ = 0;
    return true;
}

bool DistanceMap::TakeIn(size_t expansions) {
    size_t most = expansions > ~size_t{0} / kTakenPerStep ? ~size_t{0} : expansions * kTakenPerStep;
    Cluster& c = cluster_;
    const size_t n = adopted_.WordAt(kStatesWord), slots = adopted_.WordAt(kSlotsWord);
    const auto any = [](const auto&, size_t) { return true; };
    bool ok = true;
    // Each section in turn; every value a look-up follows is checked to stay inside the tables.
    while (ok && most > 0 && section_ >= 0 && section_ < 3) {
        bool done = false;
        switch (section_) {
            case 0:
                ok = adopted_.Take(c.states, n, most, done, any);
                break;
            case 1:
                ok = adopted_.Take(c.distance, n, most, done, [](const auto& v, size_t first) {
                    bool good = true;
                    for (size_t i = first; i < v.size(); ++i) good &= v[i] >= -1;
                    return good;
                });
                break;
            case 2: {
                // Written straight into the index's room with the map's search number; a
                // filled slot holds a place from 1 to n in its low bits, and no number.
                StateMap& index = search_.adoptedIndex();
                const size_t part = std::min(most, slots - slotsTaken_);
                ok = adopted_.Part(slots_, slots, slotsTaken_, part);
                size_t filled = 0;
                bool good = true;
                for (size_t i = 0; ok && i < part; ++i) {
                    const uint64_t sent = slots_[i], numbered = index.Numbered(sent);
                    room_[slotsTaken_ + i] = numbered;
                    filled += sent != 0;
                    good &= (sent == 0) == (numbered == 0) &&
                            (sent == 0 || ((sent & 0xFFFFFFFFu) - 1) < n);
                }
                ok = ok && good;
                slotsFilled_ += filled;
                most -= part;
                slotsTaken_ += part;
                done = slotsTaken_ == slots;
                break;
            }
        }
        if (ok && done) ++section_;
    }
    if (!ok) {
        Reject();
        return false;
    }
    if (section_ < 3) return false;
    adopted_.Release();
    section_ = -1;
    // The index must hold every position once (a full one would never end a probe), and the
    // start must be the first.
    if (slotsFilled_ != n || !search_.adoptedIndex().Adopted(slots, n) ||
        c.states[0] != c.geometry.Encode(*start_) || search_.Find(c.states[0], c) != 0) {
        Reject();
        return false;
    }
    std::vector<uint64_t>().swap(slots_);
    finished_ = true;
    return true;
}

void DistanceMap::Reject() {
    adopted_.Release();
    section_ = -1;
    rejected_ = true;
    std::vector<uint64_t>().swap(slots_);
}

}  // namespace puzzles::block
