// Solved layouts for the generator: a random track from the start to the goal, the other cells
// filled with decoy pieces, blank tiles, fixed tiles and the holes; and random scrambles.
#pragma once

#include "puzzles/ball/position.h"
#include "puzzles/random.h"

namespace puzzles::ball {

struct Recipe {
    int size = 4;
    int holes = 1;     // empty cells
    int minTrack = 3;  // pieces between the start and the goal
    int maxTrack = 8;
    int fixedOnTrack = 0;  // track pieces that never move
    int fixedDecoys = 0;   // fixed pieces off the track
    int blanks = 2;        // tiles without track; every other cell holds a decoy piece
    bool operator==(const Recipe&) const = default;
};

// A layout whose track is complete, or an empty position when the recipe does not fit the
// board (too many tiles asked for, or no track of the length wanted was found).
Position BuildSolved(const Recipe& recipe, Random& random);

// Slides random tiles into the holes `moves` times, never straight back.
void Scramble(Position& position, int moves, Random& random);

// The sides of a straight or corner piece in the order the game's records list them.
Tile Piece(Kind kind, Side a, Side b);

}  // namespace puzzles::ball
