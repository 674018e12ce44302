// Text in the two pixel fonts: each lit cell is a scale x scale block, clipped
// like fill_rect (rows take view_offset_y).
#pragma once

#include <cstdint>

#include "world/world.h"

// Draws text in the 3x5 font from screen column x, world row y; every character
// advances 4 x scale, only "A".."Z" and "0".."9" draw.
void draw_small_text(World* world, int x, int y, const char* text, int scale, uint32_t rgb);
// Columns covered by a small-font text: 4 x scale x n - scale (0 when empty).
int measure_small_text(const char* text, int scale);

// Glyph of a character in the 5x7 digit font: 0..9, 10 for "F", 11 for "C",
// 12 for "-", -1 for anything else.
int find_digit_glyph(char ch);
// Draws one digit-font glyph (index as find_digit_glyph gives; -1 draws nothing).
void draw_digit_glyph(World* world, int x, int y, int glyph, int scale, uint32_t rgb);
// Draws text in the 5x7 digit font from screen column x, world row y; every
// character advances 6 x scale, drawn or not.
void draw_digit_text(World* world, int x, int y, const char* text, int scale, uint32_t rgb);
// Columns covered by a digit-font text: 6 x scale x n - scale (0 when empty).
int measure_digit_text(const char* text, int scale);
