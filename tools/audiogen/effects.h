// The game's short sound effects, each built from the instrument voices.
#pragma once

#include "tools/audiogen/synth.h"

namespace audiogen {

Buffer makeButton();      // a light click
Buffer makeBlockTouch();  // soft pick-up blip
Buffer makeBlockPlace();  // wooden knock
Buffer makeBlockExit();   // whoosh as the key block leaves
Buffer makeWin();         // happy jingle
Buffer makeStar(int n);   // rising chime for the n-th star, 1 to 3
Buffer makeTileSlide();   // a tile sliding into its cell
Buffer makeCoin();        // bright two-note ping
Buffer makeHint();        // sparkle
Buffer makeUndo();        // falling two-note blip
Buffer makeUnlock();      // latch click and a rising chord
Buffer makeError();       // soft low buzz
Buffer makeStarPickup();  // bright sparkle as the ball rolls over a star
Buffer makeBallGoal();    // the ball drops into the goal hole with a small chime
Buffer makeBallRoll();    // a low rumble with the ticks of a turning ball

}  // namespace audiogen
