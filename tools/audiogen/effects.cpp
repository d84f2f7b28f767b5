// Sound effect recipes: short layered voices, then a gentle filter, a level and edge fades.
#include "tools/audiogen/effects.h"

#include <algorithm>
#include <cmath>

#include "tools/audiogen/instruments.h"

namespace audiogen {

namespace {

// Effects peak well below full scale so they never sound harsh over the music.
constexpr double kEffectPeak = 0.8;

Buffer finish(Buffer b, double cutoffHz) {
    if (cutoffHz > 0.0) lowpass(b, cutoffHz);
    highpass(b, 30.0);  // no offset or rumble
    normalise(b, kEffectPeak);
    fadeEdges(b, 0.003);
    return b;
}

// A slow swell and dip of the level, depth 0 to 1, at the given rate.
void tremolo(Buffer& b, double hz, double depth) {
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        b[i] = static_cast<float>(b[i] * ((1.0 - depth) + depth * sine(hz * t)));
    }
}

}  // namespace

Buffer makeButton() {
    Canvas c(framesFor(0.09), false);
    Noise noise(11);
    addGlide(c, 0.0, 0.03, 1500.0, 1100.0, 0.6, Wave::Sine, Adsr{0.001, 0.03, 0.0, 0.02});
    addRim(c, 0.0, 0.25, noise);
    return finish(std::move(c.samples()), 7000.0);
}

Buffer makeBlockTouch() {
    Canvas c(framesFor(0.14), false);
    addGlide(c, 0.0, 0.07, 420.0, 700.0, 0.7, Wave::Sine, Adsr{0.008, 0.05, 0.3, 0.05});
    addGlide(c, 0.0, 0.07, 840.0, 1400.0, 0.12, Wave::Sine, Adsr{0.008, 0.04, 0.2, 0.04});
    return finish(std::move(c.samples()), 5000.0);
}

Buffer makeBlockPlace() {
    Canvas c(framesFor(0.22), false);
    Noise noise(23);
    addMallet(c, Note{0.0, 0.1, 50.0, 0.7});   // low body of the wood
    addMallet(c, Note{0.0, 0.1, 64.5, 0.35});  // a second, inharmonic mode
    addNoiseSweep(c, 0.0, 0.01, 1200.0, 600.0, 0.9, Adsr{0.001, 0.01, 0.0, 0.01}, noise);
    Buffer b = std::move(c.samples());
    // Knocks are short: shorten the mallet's natural ring.
    for (std::size_t i = 0; i < b.size(); ++i) {
        b[i] = static_cast<float>(b[i] * std::exp(-static_cast<double>(i) / (0.05 * kSampleRate)));
    }
    return finish(std::move(b), 3500.0);
}

Buffer makeBlockExit() {
    Canvas c(framesFor(0.75), false);
    Noise noise(37);
    addNoiseSweep(c, 0.0, 0.55, 250.0, 1800.0, 1.0, Adsr{0.25, 0.2, 0.6, 0.2}, noise);
    addGlide(c, 0.05, 0.45, 220.0, 520.0, 0.15, Wave::Sine, Adsr{0.2, 0.1, 0.7, 0.2});
    return finish(std::move(c.samples()), 3500.0);
}

Buffer makeWin() {
    Canvas c(framesFor(1.7), false);
    // C major arpeggio up to the octave, then a held chord.
    const double notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        addBell(c, Note{0.11 * i, 0.12, notes[i], 0.45});
        addMallet(c, Note{0.11 * i, 0.1, notes[i] - 12.0, 0.3});
    }
    for (double n : {72.0, 76.0, 79.0, 84.0}) addBell(c, Note{0.5, 0.5, n, 0.3});
    addPad(c, Note{0.45, 0.6, 60.0, 0.25});
    addPad(c, Note{0.45, 0.6, 67.0, 0.2});
    addKick(c, 0.5, 0.3);
    Buffer b = std::move(c.samples());
    echo(b, 0.16, 0.3, 0.25);
    return finish(std::move(b), 8000.0);
}

Buffer makeStar(int n) {
    const int step = std::clamp(n, 1, 3) - 1;
    Canvas c(framesFor(0.9), false);
    // Each star sits higher: E, G, then C an octave up; two quick notes a fifth apart.
    const double base[] = {76.0, 79.0, 84.0};
    addBell(c, Note{0.0, 0.08, base[step], 0.5});
    addBell(c, Note{0.07, 0.2, base[step] + 7.0, 0.4});
    addGlide(c, 0.0, 0.05, midiToHz(base[step] + 19.0), midiToHz(base[step] + 24.0), 0.06,
             Wave::Sine, Adsr{0.002, 0.04, 0.0, 0.03});
    Buffer b = std::move(c.samples());
    echo(b, 0.11, 0.25, 0.2);
    return finish(std::move(b), 9000.0);
}

Buffer makeTileSlide() {
    Canvas c(framesFor(0.25), false);
    Noise noise(53);
    addNoiseSweep(c, 0.0, 0.16, 900.0, 500.0, 0.8, Adsr{0.03, 0.08, 0.4, 0.05}, noise);
    addMallet(c, Note{0.15, 0.05, 45.0, 0.35});  // the soft stop in the cell
    return finish(std::move(c.samples()), 3000.0);
}

Buffer makeCoin() {
    Canvas c(framesFor(0.45), false);
    addGlide(c, 0.0, 0.07, midiToHz(83), midiToHz(83), 0.35, Wave::SoftSquare,
             Adsr{0.002, 0.05, 0.6, 0.02});
    addGlide(c, 0.075, 0.12, midiToHz(88), midiToHz(88), 0.35, Wave::SoftSquare,
             Adsr{0.002, 0.08, 0.5, 0.2});
    addBell(c, Note{0.075, 0.1, 88.0, 0.25});
    return finish(std::move(c.samples()), 6500.0);
}

Buffer makeHint() {
    Canvas c(framesFor(0.9), false);
    const double notes[] = {79, 83, 86, 91, 95};
    for (int i = 0; i < 5; ++i) addBell(c, Note{0.055 * i, 0.05, notes[i], 0.3 - 0.03 * i});
    addPad(c, Note{0.0, 0.3, 74.0, 0.15});
    Buffer b = std::move(c.samples());
    echo(b, 0.09, 0.35, 0.3);
    return finish(std::move(b), 9000.0);
}

Buffer makeUndo() {
    Canvas c(framesFor(0.25), false);
    addGlide(c, 0.0, 0.06, midiToHz(79), midiToHz(77), 0.5, Wave::Triangle,
             Adsr{0.004, 0.04, 0.5, 0.03});
    addGlide(c, 0.07, 0.08, midiToHz(74), midiToHz(72), 0.5, Wave::Triangle,
             Adsr{0.004, 0.05, 0.4, 0.08});
    return finish(std::move(c.samples()), 5000.0);
}

Buffer makeUnlock() {
    Canvas c(framesFor(1.0), false);
    Noise noise(71);
    addRim(c, 0.0, 0.5, noise);  // the latch
    addMallet(c, Note{0.0, 0.05, 55.0, 0.4});
    const double notes[] = {67, 71, 74, 79};
    for (int i = 0; i < 4; ++i) addBell(c, Note{0.12 + 0.07 * i, 0.15, notes[i], 0.35});
    addPad(c, Note{0.15, 0.4, 67.0, 0.2});
    return finish(std::move(c.samples()), 8000.0);
}

Buffer makeError() {
    Canvas c(framesFor(0.35), false);
    const Adsr env{0.015, 0.1, 0.7, 0.1};
    addGlide(c, 0.0, 0.22, 155.0, 140.0, 0.5, Wave::Triangle, env);
    addGlide(c, 0.0, 0.22, 158.0, 143.0, 0.5, Wave::Triangle, env);
    addGlide(c, 0.0, 0.22, 310.0, 280.0, 0.12, Wave::SoftSquare, env);
    Buffer b = std::move(c.samples());
    tremolo(b, 18.0, 0.25);  // a buzz rather than a tone
    return finish(std::move(b), 1800.0);
}

Buffer makeStarPickup() {
    Canvas c(framesFor(0.55), false);
    Noise noise(83);
    // Higher and shorter than the win dialog's star chimes, so the two never sound alike.
    addGlide(c, 0.0, 0.06, midiToHz(88), midiToHz(95), 0.25, Wave::Sine,
             Adsr{0.002, 0.04, 0.3, 0.03});
    addBell(c, Note{0.03, 0.06, 95.0, 0.4});
    addBell(c, Note{0.08, 0.12, 100.0, 0.3});
    addNoiseSweep(c, 0.0, 0.12, 6000.0, 9000.0, 0.15, Adsr{0.005, 0.05, 0.3, 0.06}, noise);
    Buffer b = std::move(c.samples());
    echo(b, 0.07, 0.3, 0.25);
    return finish(std::move(b), 11000.0);
}

Buffer makeBallGoal() {
    Canvas c(framesFor(0.8), false);
    Noise noise(97);
    // A falling "plop" into the hole, the knock at its bottom, then a short bright confirm.
    addGlide(c, 0.0, 0.09, 700.0, 170.0, 0.6, Wave::Sine, Adsr{0.003, 0.06, 0.3, 0.04});
    addMallet(c, Note{0.08, 0.08, 43.0, 0.55});
    addNoiseSweep(c, 0.08, 0.05, 900.0, 400.0, 0.35, Adsr{0.001, 0.03, 0.0, 0.02}, noise);
    addBell(c, Note{0.2, 0.1, 84.0, 0.3});
    addBell(c, Note{0.28, 0.2, 91.0, 0.28});
    Buffer b = std::move(c.samples());
    echo(b, 0.09, 0.25, 0.2);
    return finish(std::move(b), 8000.0);
}

Buffer makeBallRoll() {
    Canvas c(framesFor(1.0), false);
    Noise noise(101);
    addNoiseSweep(c, 0.0, 0.9, 260.0, 320.0, 1.0, Adsr{0.08, 0.1, 0.85, 0.1}, noise);
    addGlide(c, 0.0, 0.9, 70.0, 72.0, 0.25, Wave::Triangle, Adsr{0.08, 0.1, 0.8, 0.1});
    Buffer b = std::move(c.samples());
    tremolo(b, 11.0, 0.3);  // the ball's turning
    return finish(std::move(b), 1200.0);
}

}  // namespace audiogen
