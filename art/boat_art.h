// The sailboat's sail (two flutter frames of the mast and sail) and its hull.
#pragma once

#include "art/row_sprite.h"

enum { SAIL_ROWS = 30 };

extern const char* const sprite_sail_a[SAIL_ROWS];
extern const char* const sprite_sail_b[SAIL_ROWS];
// 36 columns wide; its top row lies just below the mast's bottom row.
extern const RowSprite sprite_sailboat_hull;
