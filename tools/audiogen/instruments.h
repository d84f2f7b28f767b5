// Instrument voices shared by the effects and the music: each adds one note into a canvas.
#pragma once

#include "tools/audiogen/synth.h"

namespace audiogen {

struct Note {
    double start = 0.0;   // seconds
    double length = 0.0;  // seconds held; most voices ring on a little after
    double pitch = 60.0;  // MIDI note number, fractions allowed
    double gain = 1.0;
};

enum class Wave { Sine, Triangle, SoftSquare };

void addLead(Canvas& canvas, const Note& note);    // round sine lead with a late, slight vibrato
void addPad(Canvas& canvas, const Note& note);     // detuned triangles that swell in and out
void addBell(Canvas& canvas, const Note& note);    // two-operator bell that rings past the note
void addMallet(Canvas& canvas, const Note& note);  // short wooden mallet tone
void addBass(Canvas& canvas, const Note& note);    // soft round bass

void addKick(Canvas& canvas, double start, double gain);
void addShaker(Canvas& canvas, double start, double gain, Noise& noise);
void addRim(Canvas& canvas, double start, double gain, Noise& noise);

// A tone whose pitch glides exponentially from one frequency to another.
void addGlide(Canvas& canvas, double start, double length, double fromHz, double toHz, double gain,
              Wave wave, const Adsr& envelope);
// Noise through a band-pass whose centre glides from one frequency to another.
void addNoiseSweep(Canvas& canvas, double start, double length, double fromHz, double toHz,
                   double gain, const Adsr& envelope, Noise& noise);

}  // namespace audiogen
