// The note notation: pitch names, lengths, rests and the errors for malformed tokens.
#include "tools/audiogen/score.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/audiogen/music.h"

namespace audiogen {
namespace {

// Checks the text-to-music parsing from both sides: good names and scores against worked values,
// bad ones for their failure. parsePitch reports a bad name with an empty optional, while
// parseScore throws std::invalid_argument. The last test runs the built-in songs through
// parseScore and parseChord, so a typing slip in a song fails here.
TEST(Pitch, NamesMapToMidiNumbers) {
    const struct {
        const char* name;
        double midi;
    } cases[] = {{"C4", 60}, {"A4", 69}, {"F#3", 54}, {"Bb2", 46},
                 {"B5", 83}, {"C-1", 0}, {"G9", 127}};
    for (const auto& c : cases) {
        const std::optional<double> p = parsePitch(c.name);
        // ASSERT rather than EXPECT, because the next line dereferences the optional.
        ASSERT_TRUE(p.has_value()) << c.name;
        EXPECT_EQ(*p, c.midi) << c.name;
    }
}

TEST(Pitch, MalformedNamesGiveNothing) {
    for (const char* bad : {"", "H4", "C", "C#", "C4x", "c4", "r"}) {
        EXPECT_FALSE(parsePitch(bad).has_value()) << bad;
    }
}

TEST(Score, PlacesNotesAfterEachOtherAndCountsRests) {
    // The bar sign and line break take no time and the rest adds no note: E5 fills beats 0 to 2,
    // the rest runs to 3, G5 to 3.5 and A4 to 5.
    const Score s = parseScore("E5:2 | r:1 G5:0.5\nA4:1.5");
    ASSERT_EQ(s.notes.size(), 3u);
    EXPECT_EQ(s.notes[0].pitch, 76);
    EXPECT_EQ(s.notes[1].beat, 3.0);
    EXPECT_EQ(s.notes[1].beats, 0.5);
    EXPECT_EQ(s.notes[2].beat, 3.5);
    EXPECT_EQ(s.beats, 5.0);
}

TEST(Score, MalformedTokensThrow) {
    for (const char* bad : {"C4", "C4:", "C4:0", "C4:-1", "C4:x", "Q4:1", "C4:1:2"}) {
        EXPECT_THROW(parseScore(bad), std::invalid_argument) << bad;
    }
}

TEST(Songs, EveryScoreFillsItsBarsAndEveryChordParses) {
    for (const Song& song : {calmSong(), malletSong()}) {
        EXPECT_EQ(parseScore(song.melody).beats, song.bars() * song.beatsPerBar);
        ASSERT_EQ(song.bass.size(), song.chords.size());
        for (const std::string& chord : song.chords) EXPECT_EQ(parseChord(chord).size(), 3u);
        for (const std::string& root : song.bass) EXPECT_EQ(parseChord(root).size(), 1u);
        EXPECT_GE(song.seconds(), 40.0);
        EXPECT_LE(song.seconds(), 60.0);
    }
}

}  // namespace
}  // namespace audiogen
