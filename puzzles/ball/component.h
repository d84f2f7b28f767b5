// Every position reachable from one position, with each one's distance from the nearest
// complete track: a search outward from all the complete layouts at once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "puzzles/ball/key_index.h"
#include "puzzles/ball/layout.h"
#include "puzzles/chunked.h"

namespace puzzles::ball {

// Stored in chunks: a component of a million positions grows without a copy of them all.
struct Component {
    Chunked<Key> keys;           // every position, in the order they were found
    Chunked<uint16_t> distance;  // slides to the nearest complete layout, per key
    size_t complete = 0;         // how many are complete
    int farthest = 0;            // the largest distance
    bool whole = false;          // false when the search stopped at its size limit
};

class ComponentSearch {
public:
    static constexpr uint16_t kUnreached = 0xFFFF;
    // Explores at most `most` positions; past that, the component is reported not whole and
    // without distances.
    const Component& Explore(const Layout& layout, Key from, size_t most);

    // The same in slices, for a caller that cannot wait: Begin, then Continue until it answers
    // true; the layout must outlive the search. component() is then what Explore returns.
    void Begin(const Layout& layout, Key from, size_t most);
    // Works through at most `expansions` more positions (of either search); true once done.
    bool Continue(size_t expansions);
    const Component& component() const { return c_; }
    // Gives the memory of the last component back (a kept search holds its buffers, the slides
    // between positions among them, for the next).
    void Release();

private:
    enum class Phase { Forward, Seed, Backward, Done };
    bool Forward(size_t expansions);
    // Marks each position complete or not yet reached, `work` positions at a time.
    bool Seed(size_t work);
    bool Backward(size_t expansions);

    Component c_;
    KeyIndex index_;
    const Layout* layout_ = nullptr;
    size_t most_ = 0;
    Phase phase_ = Phase::Done;
    size_t head_ = 0;             // the next position to expand (or seed) in the current phase
    Chunked<uint32_t> frontier_;  // the backward search's queue
    // The slides from position i lead to edges_[edgeStart_[i] .. edgeStart_[i + 1]).
    Chunked<uint32_t> edgeStart_;
    Chunked<uint32_t> edges_;
};

}  // namespace puzzles::ball
