// The ball solver's visited set grows a little per call, keeping an old and a new table for a
// while: at every point of that, each key added so far is found at its own node, none is added
// twice, and keys never added stay absent.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "puzzles/ball/key_index.h"
#include "puzzles/chunked.h"

namespace {

namespace pb = puzzles::ball;

TEST(BallKeyIndex, EveryKeyKeepsItsNodeWhileTheTableGrows) {
    std::mt19937_64 rng(29);
    puzzles::Chunked<pb::Key> keys;
    const auto keyOf = [&](uint32_t n) { return keys[n]; };
    const auto random = [&] { return pb::Key{rng()} << 64 | rng(); };
    pb::KeyIndex index;
    for (int round = 0; round < 2; ++round) {  // the second after Clear, from a grown table
        index.Clear();
        keys.clear();
        // Far past several doublings; every so often, all keys so far are asked again
        // (lookups also move the growth on) along with keys never added.
        for (uint32_t n = 0; n < 200'000; ++n) {
            const pb::Key key = random();
            ASSERT_EQ(index.FindOrAdd(key, n, keyOf), pb::KeyIndex::kAbsent) << n;
            keys.push_back(key);
            ASSERT_EQ(index.FindOrAdd(key, n + 1, keyOf), n) << "added twice: " << n;
            if (n % 9973 != 0) continue;
            for (uint32_t m = 0; m <= n; ++m)
                ASSERT_EQ(index.FindOrAdd(keys[m], pb::KeyIndex::kAbsent, keyOf), m)
                    << m << " of " << n;
            std::mt19937_64 other(n);
            for (int i = 0; i < 100; ++i) {
                const pb::Key never = pb::Key{other()} << 64 | other() | 1;
                ASSERT_EQ(index.FindOrAdd(never, pb::KeyIndex::kAbsent, keyOf),
                          pb::KeyIndex::kAbsent);
            }
        }
        EXPECT_EQ(index.size(), 200'000u);
    }
}

}  // namespace
