#include "paint/font.h"

#include <algorithm>
#include <cstring>

#include "art/fonts.h"
#include "maths/clamp.h"

// One lit font cell: a size x size block clipped like fill_rect. Kept in 64 bits
// because a pen far along a long text at a large scale must clip, not overflow.
static void fill_block(World* world, int64_t x, int64_t y, int64_t size, uint32_t rgb) {
    const int64_t top = y + world->view_offset_y;
    const int64_t row_begin = std::max<int64_t>(0, top);
    const int64_t row_end = std::min<int64_t>(top + size, world->height);
    const int64_t column_begin = std::max<int64_t>(0, x);
    const int64_t column_end = std::min<int64_t>(x + size, world->width);
    if (row_begin >= row_end || column_begin >= column_end) return;
    uint32_t* line = world->pixels + (size_t)row_begin * (size_t)world->width;
    for (int64_t row = row_begin; row < row_end; ++row, line += world->width)
        for (int64_t column = column_begin; column < column_end; ++column) line[column] = rgb;
}

// Draws a glyph of row bytes whose left column is the bit (1 << (columns - 1)).
static void draw_glyph(World* world, int64_t left, int64_t top, const uint8_t* glyph_rows, int rows, int columns,
                       int64_t scale, uint32_t rgb) {
    for (int r = 0; r < rows; ++r) {
        const unsigned bits = glyph_rows[r];
        if (!bits) continue;
        for (int c = 0; c < columns; ++c)
            if (bits & (1u << (columns - 1 - c))) fill_block(world, left + c * scale, top + r * scale, scale, rgb);
    }
}

static const uint8_t* find_small_glyph(char ch) {
    if (ch >= 'A' && ch <= 'Z') return small_font_letters[ch - 'A'];
    if (ch >= '0' && ch <= '9') return small_font_digits[ch - '0'];
    return nullptr;
}

// Width of n glyphs at an advance, without the gap after the last one.
static int measure_run(const char* text, int advance, int scale) {
    const size_t n = strlen(text);
    if (n == 0) return 0;
    const int64_t width = (int64_t)advance * scale * (int64_t)n - scale;
    return saturate_to_int32(width);
}

void draw_small_text(World* world, int x, int y, const char* text, int scale, uint32_t rgb) {
    if (scale <= 0) return;
    int64_t pen = x;
    for (const char* p = text; *p; ++p, pen += 4 * (int64_t)scale) {
        // Everything further right lies past the buffer.
        if (pen >= world->width) break;
        const uint8_t* glyph = find_small_glyph(*p);
        if (glyph) draw_glyph(world, pen, y, glyph, 5, 3, scale, rgb);
    }
}

int measure_small_text(const char* text, int scale) { return measure_run(text, 4, scale); }

int find_digit_glyph(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch == 'F') return DIGIT_FONT_F;
    if (ch == 'C') return DIGIT_FONT_C;
    if (ch == '-') return DIGIT_FONT_MINUS;
    return -1;
}

void draw_digit_glyph(World* world, int x, int y, int glyph, int scale, uint32_t rgb) {
    if (glyph < 0 || glyph >= DIGIT_FONT_GLYPH_COUNT || scale <= 0) return;
    draw_glyph(world, x, y, digit_font_glyphs[glyph], 7, 5, scale, rgb);
}

void draw_digit_text(World* world, int x, int y, const char* text, int scale, uint32_t rgb) {
    if (scale <= 0) return;
    int64_t pen = x;
    for (const char* p = text; *p; ++p, pen += 6 * (int64_t)scale) {
        if (pen >= world->width) break;
        const int glyph = find_digit_glyph(*p);
        if (glyph >= 0) draw_glyph(world, pen, y, digit_font_glyphs[glyph], 7, 5, scale, rgb);
    }
}

int measure_digit_text(const char* text, int scale) { return measure_run(text, 6, scale); }
