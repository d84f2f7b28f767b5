// Every shipped clip: sensible length, never silent, never clipping, clean edges; music loops
// run on from their last sample into their first.
#include "tools/audiogen/clips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "tools/audiogen/music.h"

namespace audiogen {
namespace {

TEST(Clips, NamesAreUniqueAndCoverTheGame) {
    std::set<std::string> names;
    for (const ClipRecipe& r : allClips()) EXPECT_TRUE(names.insert(r.name).second) << r.name;
    for (const char* needed :
         {"button", "block_touch", "block_place", "block_exit", "win", "star1", "star2", "star3",
          "tile_slide", "coin", "hint", "undo", "unlock", "error", "music_1", "music_2",
          "star_pickup", "ball_goal", "ball_roll"}) {
        EXPECT_EQ(names.count(needed), 1u) << needed;
    }
}

TEST(Clips, EffectsAreShortAudibleAndUnclipped) {
    for (const ClipRecipe& r : allClips()) {
        if (r.name.rfind("music_", 0) == 0) continue;
        const Clip clip = r.make();
        SCOPED_TRACE(r.name);
        EXPECT_EQ(clip.channels, 1);
        EXPECT_GT(clip.seconds(), 0.05);
        EXPECT_LT(clip.seconds(), 2.0);
        double p = 0.0;
        for (float s : clip.samples) {
            ASSERT_TRUE(std::isfinite(s));
            p = std::max(p, static_cast<double>(std::fabs(s)));
        }
        EXPECT_NEAR(p, 0.8, 1e-3);
        // Edges fade to silence so the clip starts and stops without a click.
        EXPECT_LT(std::fabs(clip.samples.front()), 1e-3);
        EXPECT_LT(std::fabs(clip.samples.back()), 1e-3);
    }
}

TEST(Music, BothArrangementsLoopWithoutAStepAtTheSeam) {
    // Two bars are enough to show the seam; the full songs take long to render.
    for (Song song : {calmSong(), malletSong()}) {
        song.chords.resize(2);
        song.bass.resize(2);
        song.melody = "C5:3 E5:1 G5:2 r:1 B5:1";
        const Clip clip = renderSong(song);
        ASSERT_EQ(clip.channels, 2);
        EXPECT_NEAR(clip.seconds(), song.seconds(), 1e-4);
        const std::size_t n = clip.samples.size();
        double largestStep = 0.0;
        for (std::size_t i = 2; i < n; ++i) {
            largestStep =
                std::max(largestStep, std::fabs(double(clip.samples[i]) - clip.samples[i - 2]));
        }
        for (std::size_t c = 0; c < 2; ++c) {
            const double seam = std::fabs(double(clip.samples[c]) - clip.samples[n - 2 + c]);
            EXPECT_LE(seam, largestStep * 0.5);
        }
    }
}

TEST(Music, AMelodyThatDoesNotFillTheBarsIsRejected) {
    Song song = calmSong();
    song.chords.resize(1);
    song.bass.resize(1);
    song.melody = "C5:3";
    EXPECT_THROW(renderSong(song), std::invalid_argument);
}

}  // namespace
}  // namespace audiogen
