// A tiny text notation for notes: "E5:2 G5:1 r:1" is E5 for two beats, G5 for one, a one-beat rest.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace audiogen {

// MIDI number of a note name such as "C4", "F#3" or "Bb2" (C4 = 60); nothing when malformed.
std::optional<double> parsePitch(std::string_view name);

struct ScoreNote {
    double beat = 0.0;   // start, in beats from the start of the line
    double beats = 0.0;  // length in beats
    double pitch = 0.0;  // MIDI number
};

struct Score {
    std::vector<ScoreNote> notes;  // rests are left out
    double beats = 0.0;            // total length, rests included
};

// Parses space-separated "pitch:beats" tokens, "r:beats" for a rest. Throws std::invalid_argument
// naming the token when one is malformed.
Score parseScore(std::string_view text);

// Space-separated pitch names, for chords.
std::vector<double> parseChord(std::string_view text);

}  // namespace audiogen
