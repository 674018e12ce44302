// Letter art of the machines the hero takes under the ground and under water:
// the drilling machine with its two bit frames, and the submarine.
#pragma once

#include "art/row_sprite.h"

enum {
    DRILL_MACHINE_WIDTH = 27,  // the machine, nose (front plate) in columns 22 to 26
    DRILL_MACHINE_ROWS = 19,
    DRILL_BIT_WIDTH = 12,      // the cone, base in column 0, tip in column 11 of row 5
    DRILL_BIT_ROWS = 11,
    SUBMARINE_WIDTH = 40,      // the submarine, bow to the right
    SUBMARINE_ROWS = 22
};

// The green tunnelling machine: glass dome whose face window is columns 6 to
// 13 of rows 3 to 7, steel hatch at the upper left, front plate, tracks.
extern const RowSprite sprite_drill_machine;
// The drill cone in two turns of its spiral.
extern const RowSprite sprite_drill_bit_a;
extern const RowSprite sprite_drill_bit_b;
// The yellow submarine: tower window (face) in columns 16 to 22 of rows 6 to 9,
// periscope, portholes, teal stripe, orange keel, tail fin and shaft at the left.
extern const RowSprite sprite_submarine;
