// The two background tracks: a written score per song and an arrangement that renders it.
#pragma once

#include <string>
#include <vector>

#include "tools/audiogen/clip.h"

namespace audiogen {

enum class Arrangement {
    Calm,    // held pads, a round lead, kick and shaker
    Mallet,  // arpeggiated mallets, a bell melody, lighter drums
};

struct Song {
    double bpm = 80.0;
    int beatsPerBar = 4;
    std::vector<std::string> chords;  // one chord per bar, e.g. "C4 E4 G4"
    std::vector<std::string> bass;    // one root per bar, e.g. "C3"
    std::string melody;               // the score notation of score.h, covering every bar
    Arrangement arrangement = Arrangement::Calm;

    int bars() const { return static_cast<int>(chords.size()); }
    double seconds() const { return bars() * beatsPerBar * 60.0 / bpm; }
};

Song calmSong();    // music_1
Song malletSong();  // music_2

// Renders one loop of the song in stereo; the last sample runs on into the first.
Clip renderSong(const Song& song);

}  // namespace audiogen
