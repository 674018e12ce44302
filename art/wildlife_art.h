// Sprites of the wildlife: the burrow animals and the outlined lake animals.
// Unmirrored, each faces right.
#pragma once

#include "art/row_sprite.h"

extern const RowSprite sprite_hedgehog_a;
extern const RowSprite sprite_hedgehog_b;
extern const RowSprite sprite_tortoise_a;
extern const RowSprite sprite_tortoise_b;
// The mole rises out of its mound a row at a time, so its rows are drawn by
// the painter itself; 13 columns wide.
enum { MOLE_ROWS = 9 };
extern const char* const sprite_mole[MOLE_ROWS];
extern const RowSprite sprite_sea_turtle_a;
extern const RowSprite sprite_sea_turtle_b;
extern const RowSprite sprite_crab_a;
extern const RowSprite sprite_crab_b;
