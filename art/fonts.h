// The two pixel fonts as bit rows, top row first.
#pragma once

#include <cstdint>

enum { DIGIT_FONT_GLYPH_COUNT = 13, DIGIT_FONT_F = 10, DIGIT_FONT_C = 11, DIGIT_FONT_MINUS = 12 };

// 3x5 capitals "A".."Z"; bit 4 is the left column, 1 the right.
extern const uint8_t small_font_letters[26][5];
// 3x5 digits "0".."9"; bit 4 is the left column, 1 the right.
extern const uint8_t small_font_digits[10][5];
// 5x7 glyphs "0".."9", "F", "C", "-"; bit 16 is the left column, 1 the right.
extern const uint8_t digit_font_glyphs[DIGIT_FONT_GLYPH_COUNT][7];
