// Explores a component of positions and measures every distance from the complete ones.
#include "puzzles/ball/component.h"

#include "puzzles/slice.h"

namespace puzzles::ball {
namespace {

// Finds all positions reachable by sliding tiles into holes, then their distances from the nearest
// complete one. Forward numbers positions as it finds them and records their slides, Seed queues
// the complete ones at distance 0, and Backward spreads out from those. A position's index in
// c_.keys also identifies it in the distances, the edges and the queue. Continue runs the phases
// in that order, resuming each at head_, and Begin must come first.
template <typename Visit>
void ForEachChild(const Layout& layout, Key key, const Visit& visit) {
    for (int hole = 0; hole < layout.slots(); ++hole) {
        if (layout.Value(key, hole) != 0) continue;
        for (int8_t from : layout.slotNeighbours(hole)) {
            // A negative neighbour is no slot and is skipped before its value is read; a neighbour
            // that is itself a hole has no tile to slide.
            if (from >= 0 && layout.Value(key, from) != 0) visit(layout.Moved(key, from, hole));
        }
    }
}

}  // namespace

// The result refers to this object's own component, so the next Begin overwrites it and Release
// empties it.
const Component& ComponentSearch::Explore(const Layout& layout, Key from, size_t most) {
    Begin(layout, from, most);
    Continue(~size_t{0});
    return c_;
}

void ComponentSearch::Begin(const Layout& layout, Key from, size_t most) {
    layout_ = &layout;
    most_ = most;
    c_.keys.clear();
    c_.distance.clear();
    c_.complete = 0;
    c_.farthest = 0;
    c_.whole = false;
    index_.Clear();
    edgeStart_.clear();
    // The leading 0 lets position i's slides be read as the range from entry i to entry i + 1,
    // with no special case for the first.
    edgeStart_.push_back(0);
    edges_.clear();
    c_.keys.push_back(from);
    index_.FindOrAdd(from, 0, [this](uint32_t n) { return c_.keys[n]; });
    head_ = 0;
    phase_ = Phase::Forward;
}

bool ComponentSearch::Continue(size_t expansions) {
    // Each phase spends what it used of the slice; a phase that ends leaves the rest to the next.
    const auto spend = [&](size_t before) {
        const size_t used = head_ - before;
        // With 100 expansions allowed and 60 used by Forward, Seed gets 40. The comparison keeps
        // the unsigned subtraction from wrapping.
        expansions = expansions > used ? expansions - used : 0;
        head_ = 0;
        return expansions > 0;
    };
    if (phase_ == Phase::Forward) {
        const size_t before = head_;
        if (!Forward(expansions)) return false;
        if (phase_ == Phase::Done) return true;  // stopped at its size limit
        c_.whole = true;
        c_.distance.clear();
        frontier_.clear();
        // Set before the budget check, so a slice that runs out exactly here resumes with Seed.
        phase_ = Phase::Seed;
        if (!spend(before)) return false;
    }
    if (phase_ == Phase::Seed) {
        const size_t before = head_;
        if (!Seed(expansions)) return false;
        phase_ = Phase::Backward;
        if (!spend(before)) return false;
    }
    if (phase_ == Phase::Backward) return Backward(expansions);
    return true;
}

bool ComponentSearch::Forward(size_t expansions) {
    const Layout& layout = *layout_;
    auto keyOf = [this](uint32_t n) { return c_.keys[n]; };
    size_t q = head_;
    // c_.keys is both result and queue: it grows while the loop runs, so its size is read again
    // each time.
    for (const size_t stop = SliceEnd(q, expansions); q < c_.keys.size(); ++q) {
        // Checked between expansions, so the list can pass the limit by the children of one
        // position.
        if (c_.keys.size() > most_) {
            phase_ = Phase::Done;
            return true;
        }
        if (q == stop) {
            head_ = q;
            return false;
        }
        ForEachChild(layout, c_.keys[q], [&](Key child) {
            const uint32_t id = static_cast<uint32_t>(c_.keys.size());
            const uint32_t met = index_.FindOrAdd(child, id, keyOf);
            // Slides to known positions are recorded too, since Backward needs each of them. With
            // 7 keys stored, a new child is recorded as 7 and then pushed at index 7.
            edges_.push_back(met == KeyIndex::kAbsent ? id : met);
            if (met == KeyIndex::kAbsent) c_.keys.push_back(child);
        });
        edgeStart_.push_back(static_cast<uint32_t>(edges_.size()));
    }
    head_ = q;
    return true;
}

bool ComponentSearch::Seed(size_t work) {
    size_t i = head_;
    for (const size_t stop = SliceEnd(i, work); i < c_.keys.size(); ++i) {
        if (i == stop) {
            head_ = i;
            return false;
        }
        const bool complete = layout_->Complete(c_.keys[i]);
        c_.distance.push_back(complete ? 0 : kUnreached);
        if (complete) frontier_.push_back(static_cast<uint32_t>(i));
    }
    head_ = i;
    // Only complete positions have been queued so far, so the queue's length is their count.
    c_.complete = frontier_.size();
    return true;
}

// Outward from every complete layout at once, over the slides the forward search listed (every
// slide can be made back, so they serve both ways): no key is looked up again.
bool ComponentSearch::Backward(size_t expansions) {
    size_t q = head_;
    for (const size_t stop = SliceEnd(q, expansions); q < frontier_.size(); ++q) {
        if (q == stop) {
            head_ = q;
            return false;
        }
        const uint32_t at = frontier_[q];
        const uint16_t d = static_cast<uint16_t>(c_.distance[at] + 1);
        for (uint32_t e = edgeStart_[at]; e < edgeStart_[at + 1]; ++e) {
            const uint32_t id = edges_[e];
            // The queue runs in order of distance, so the first visit gives the shortest one and
            // later visits are skipped. For the same reason the last value written to farthest is
            // the largest.
            if (c_.distance[id] != kUnreached) continue;
            c_.distance[id] = d;
            c_.farthest = d;
            frontier_.push_back(id);
        }
    }
    head_ = q;
    phase_ = Phase::Done;
    return true;
}

void ComponentSearch::Release() {
    c_ = Component{};
    index_.Release();
    frontier_.Release();
    edgeStart_.Release();
    edges_.Release();
    // Until the next Begin, Continue then answers true without doing any work.
    phase_ = Phase::Done;
}

}  // namespace puzzles::ball
