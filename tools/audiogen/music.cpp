// The songs' scores and the two arrangements that turn a score into a looping stereo track.
#include "tools/audiogen/music.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/audiogen/instruments.h"
#include "tools/audiogen/score.h"

namespace audiogen {

namespace {

// Stores two songs as text and renders either one to a stereo loop. renderSong parses the score,
// adds each bar's chords, bass and drums to looping mono canvases, and then adds the melody. It
// filters some parts, pans them all into left and right, adds the lead's echo, and scales both
// sides by one gain. The shaker and rim draw from one Noise in turn, so reordering the drum calls
// changes the rendered samples. Chords and bass are read by the same bar number, so bass needs at
// least as many entries as chords.
std::vector<std::string> repeat(const std::vector<std::string>& four, int times) {
    std::vector<std::string> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), four.begin(), four.end());
    return out;
}

// Mono parts of an arrangement, each with its place in the stereo field (-1 left .. 1 right).
struct Part {
    Canvas canvas;
    double pan;
};

}  // namespace

Song calmSong() {
    Song s;
    s.bpm = 84.0;
    // Four chords repeated four times make 16 bars, or 64 beats, which the melody below has to
    // fill exactly. At 84 bpm that lasts about 45.7 seconds.
    s.chords = repeat({"C4 E4 G4", "A3 C4 E4", "F3 A3 C4", "G3 B3 D4"}, 4);
    s.bass = repeat({"C3", "A2", "F2", "G2"}, 4);
    // The bar lines only help the reader, since the parser skips them like spaces. They also
    // separate the last token of one literal from the first token of the next.
    s.melody =
        "E5:2 G5:1 E5:1 | A5:2 G5:1 E5:1 | F5:1 A5:1 C6:1 A5:1 | G5:3 r:1 |"
        "E5:1 D5:1 C5:1 E5:1 | A4:2 C5:1 E5:1 | F5:1.5 E5:0.5 D5:1 C5:1 | D5:3 r:1 |"
        "E5:2 G5:1 E5:1 | A5:2 G5:1 E5:1 | F5:1 A5:1 C6:1 A5:1 | G5:1 A5:1 B5:2 |"
        "C6:2 G5:2 | A5:1 G5:1 E5:2 | F5:1 E5:1 D5:1 B4:1 | D5:2 r:2";
    s.arrangement = Arrangement::Calm;
    return s;
}

Song malletSong() {
    Song s;
    s.bpm = 76.0;
    s.chords = repeat({"D4 F4 A4", "Bb3 D4 F4", "F3 A3 C4", "C4 E4 G4"}, 4);
    s.bass = repeat({"D3", "Bb2", "F2", "C3"}, 4);
    // Rests count towards the 64 beats, so the third line can open with two silent beats and still
    // fill its four bars.
    s.melody =
        "A5:2 F5:1 D5:1 | D5:1 F5:1 Bb5:2 | A5:1.5 G5:0.5 F5:1 C5:1 | E5:2 G5:2 |"
        "F5:1 E5:1 D5:2 | D5:1 C5:1 Bb4:1 D5:1 | C5:2 F5:1 A5:1 | G5:3 r:1 |"
        "r:2 A4:1 D5:1 | F5:2 D5:2 | C5:1 F5:1 A5:1 C6:1 | Bb5:1 A5:1 G5:2 |"
        "A5:3 F5:1 | G5:1 F5:1 D5:2 | C5:1 D5:1 F5:1 A5:1 | G5:2 E5:1 C5:1";
    s.arrangement = Arrangement::Mallet;
    return s;
}

// Works in seconds: score positions are multiplied by the length of a beat. Throws
// std::invalid_argument when the melody's length is wrong or a note cannot be parsed.
Clip renderSong(const Song& song) {
    const double beat = 60.0 / song.bpm;
    const double bar = beat * song.beatsPerBar;
    const int frames = framesFor(song.seconds());
    const Score melody = parseScore(song.melody);
    // Beat lengths are summed as doubles, so the comparison allows for rounding. Without this
    // check a long melody would wrap round and sound over the opening bars.
    if (std::fabs(melody.beats - song.bars() * song.beatsPerBar) > 1e-9) {
        throw std::invalid_argument("melody does not fill the song's bars");
    }

    // Every canvas is in loop mode and has the same frame count, so a note ringing past the end
    // lands in the first bar and the parts can be mixed index by index.
    Part chordsLeft{Canvas(frames, true), -0.45};
    Part chordsRight{Canvas(frames, true), 0.45};
    Part bass{Canvas(frames, true), 0.0};
    Part lead{Canvas(frames, true), 0.1};
    Part kick{Canvas(frames, true), 0.0};
    Part shaker{Canvas(frames, true), 0.35};
    Part rim{Canvas(frames, true), -0.25};
    // The fixed seeds make the noise the same on each render.
    Noise noise(song.arrangement == Arrangement::Calm ? 101 : 202);
    const bool calm = song.arrangement == Arrangement::Calm;

    for (int b = 0; b < song.bars(); ++b) {
        const double t0 = b * bar;
        const std::vector<double> chord = parseChord(song.chords[static_cast<std::size_t>(b)]);
        // The bass entry is parsed as a chord and its first pitch taken; at() throws if the entry
        // holds no note.
        const double root = parseChord(song.bass[static_cast<std::size_t>(b)]).at(0);
        if (calm) {
            for (std::size_t i = 0; i < chord.size(); ++i) {
                // Chord notes alternate sides: for C4 E4 G4, C4 and G4 go left and E4 goes right.
                Part& side = i % 2 == 0 ? chordsLeft : chordsRight;
                addPad(side.canvas, Note{t0, bar - 0.3, chord[i], 0.16});
            }
            addBass(bass.canvas, Note{t0, beat * 1.8, root, 0.32});
            // The second bass note starts two beats in, a fifth above the root in even bars and an
            // octave above in odd ones. Bar 0 has C3 (48), so it moves to 55.
            addBass(bass.canvas,
                    Note{t0 + 2 * beat, beat * 1.6, root + (b % 2 == 0 ? 7 : 12), 0.26});
        } else {
            // Eighth-note arpeggio over the chord and its octave.
            constexpr int kPattern[8] = {0, 1, 2, 3, 2, 1, 2, 1};
            // Eight half-beat steps span four beats. Index 3 means the first chord note an octave
            // up, so D4 F4 A4 plays 62 65 69 74 69 65 69 65. The chord must have at least three
            // notes, as the indexing is unchecked.
            for (int e = 0; e < 8; ++e) {
                const int k = kPattern[e];
                const double pitch = k < 3 ? chord[static_cast<std::size_t>(k)] : chord[0] + 12.0;
                Part& side = e % 2 == 0 ? chordsLeft : chordsRight;
                addMallet(side.canvas,
                          Note{t0 + e * beat / 2, beat / 2, pitch, e == 0 ? 0.26 : 0.18});
            }
            addPad(chordsLeft.canvas, Note{t0, bar - 0.3, chord[0] - 12.0, 0.07});
            addPad(chordsRight.canvas, Note{t0, bar - 0.3, chord[2] - 12.0, 0.07});
            addBass(bass.canvas, Note{t0, beat * 3.5, root, 0.3});
        }
        for (int k = 0; k < song.beatsPerBar; ++k) {
            const double t = t0 + k * beat;
            // Calm kicks on the first and third beats, Mallet on the first alone.
            if (calm ? (k % 2 == 0) : (k == 0)) addKick(kick.canvas, t, calm ? 0.32 : 0.3);
            addShaker(shaker.canvas, t + beat / 2, 0.07, noise);
            if (calm) addShaker(shaker.canvas, t, 0.035, noise);
            // Calm has a rim hit on the fourth beat of every second bar, Mallet on the third beat
            // of each bar.
            const bool rimBeat = calm ? (k == 3 && b % 2 == 1) : (k == 2);
            if (rimBeat) addRim(rim.canvas, t, calm ? 0.08 : 0.06, noise);
        }
    }
    for (const ScoreNote& n : melody.notes) {
        // Notes are held for 92% of their written length, which leaves a small gap before the next
        // one.
        const Note note{n.beat * beat, n.beats * beat * 0.92, n.pitch, calm ? 0.24 : 0.3};
        if (calm) {
            addLead(lead.canvas, note);
        } else {
            addBell(lead.canvas, note);
        }
    }

    processLooped(chordsLeft.canvas.samples(), [](Buffer& b) { lowpass(b, 1800.0); });
    processLooped(chordsRight.canvas.samples(), [](Buffer& b) { lowpass(b, 1800.0); });
    processLooped(bass.canvas.samples(), [](Buffer& b) { lowpass(b, 600.0); });

    Buffer left(static_cast<std::size_t>(frames), 0.0f);
    Buffer right(static_cast<std::size_t>(frames), 0.0f);
    for (const Part* p : {&chordsLeft, &chordsRight, &bass, &lead, &kick, &shaker, &rim}) {
        // Constant-power panning: the pan maps to an angle from 0 to a quarter turn, so l² + r²
        // stays 1. A pan of 0 gives about 0.707 on both sides, and -0.45 gives about 0.91 left and
        // 0.42 right.
        const double l = std::cos((p->pan + 1.0) * 3.14159265358979 / 4.0);
        const double r = std::sin((p->pan + 1.0) * 3.14159265358979 / 4.0);
        mixInto(left, p->canvas.samples(), l);
        mixInto(right, p->canvas.samples(), r);
    }
    // The lead echoes across the field: a dotted eighth on the left, a quarter on the right.
    Buffer leadLeft = lead.canvas.samples();
    Buffer leadRight = lead.canvas.samples();
    // The echo leaves the dry lead in these copies, and the loop below subtracts it again so that
    // only the repeats are added. The lead canvas itself must therefore stay unchanged until then.
    processLooped(leadLeft, [&](Buffer& b) { echo(b, beat * 0.75, 0.35, 1.0); });
    processLooped(leadRight, [&](Buffer& b) { echo(b, beat, 0.3, 1.0); });
    for (std::size_t i = 0; i < left.size(); ++i) {
        left[i] += static_cast<float>(0.22 * (leadLeft[i] - lead.canvas.samples()[i]));
        right[i] += static_cast<float>(0.22 * (leadRight[i] - lead.canvas.samples()[i]));
    }
    processLooped(left, [](Buffer& b) { highpass(b, 30.0); });
    processLooped(right, [](Buffer& b) { highpass(b, 30.0); });

    // Both channels share one peak and one gain, because scaling them separately would shift the
    // stereo balance. A silent mix gets gain 0 instead of a division by zero.
    const double p = std::max(peak(left), peak(right));
    Clip clip;
    clip.channels = 2;
    clip.samples.resize(static_cast<std::size_t>(frames) * 2);
    const double g = p > 0.0 ? 0.7 / p : 0.0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        clip.samples[2 * i] = static_cast<float>(left[i] * g);
        clip.samples[2 * i + 1] = static_cast<float>(right[i] * g);
    }
    return clip;
}

}  // namespace audiogen
