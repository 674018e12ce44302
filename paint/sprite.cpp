#include "paint/sprite.h"

#include <cmath>
#include <cstring>

#include "paint/primitives.h"

const float heading_cos[8] = {1.0f, 0.70710677f, 0.0f, -0.70710677f, -1.0f, -0.70710677f, 0.0f, 0.70710677f};
const float heading_sin[8] = {0.0f, 0.70710677f, 1.0f, 0.70710677f, 0.0f, -0.70710677f, -1.0f, -0.70710677f};

// Row lengths are measured once per call; art is far smaller than this, and
// rows past it are measured where they are read.
enum { CACHED_ROWS = 96 };

// The outline ink: every outline cell darkens toward it.
static const uint32_t OUTLINE_INK = 0x1D1020;

struct RowLengths {
    int count;
    int width;
    int length[CACHED_ROWS];
};

static void measure_rows(const RowSprite* sprite, RowLengths* out) {
    out->count = sprite->row_count > 0 ? sprite->row_count : 0;
    out->width = 0;
    for (int i = 0; i < out->count; ++i) {
        const int n = (int)strlen(sprite->rows[i]);
        if (i < CACHED_ROWS) out->length[i] = n;
        if (n > out->width) out->width = n;
    }
}

static inline int row_length(const RowSprite* sprite, const RowLengths* lengths, int i) {
    return i < CACHED_ROWS ? lengths->length[i] : (int)strlen(sprite->rows[i]);
}

static inline bool is_transparent(char ch) { return ch == '.' || ch == ' '; }

// Pointer to the buffer row of world row y, or null when it is off the buffer.
static inline uint32_t* buffer_row(World* world, int y) {
    const uint32_t row = (uint32_t)y + (uint32_t)world->view_offset_y;
    if (row >= (uint32_t)world->height) return nullptr;
    return world->pixels + (size_t)row * (size_t)world->width;
}

// Draws characters first..end-1 of one row; mirrored columns count from mirror_right.
static inline void blit_row(World* world, uint32_t* line, const char* text, int first, int end, int x, int flip,
                            int mirror_right) {
    const uint32_t width = (uint32_t)world->width;
    for (int j = first; j < end; ++j) {
        const char ch = text[j];
        if (is_transparent(ch)) continue;
        const uint32_t column = flip ? (uint32_t)x + (uint32_t)(mirror_right - j) : (uint32_t)x + (uint32_t)j;
        if (column < width) line[column] = lookup_letter_rgb(ch, 0);
    }
}

int measure_sprite_width(const RowSprite* sprite) {
    int width = 0;
    for (int i = 0; i < sprite->row_count; ++i) {
        const int n = (int)strlen(sprite->rows[i]);
        if (n > width) width = n;
    }
    return width;
}

void draw_sprite(World* world, const RowSprite* sprite, int x, int y, int flip) {
    if (sprite->row_count <= 0) return;
    // Only a mirrored blit needs the width: ragged rows align to the right edge.
    const int mirror_right = flip ? measure_sprite_width(sprite) - 1 : 0;
    for (int i = 0; i < sprite->row_count; ++i) {
        uint32_t* line = buffer_row(world, (int)((uint32_t)y + (uint32_t)i));
        if (!line) continue;
        const char* text = sprite->rows[i];
        blit_row(world, line, text, 0, (int)strlen(text), x, flip, mirror_right);
    }
}

// Whether cell (row, column) of the sprite is painted.
static inline bool is_opaque(const RowSprite* sprite, const RowLengths* lengths, int row, int column) {
    if (row < 0 || row >= lengths->count || column < 0) return false;
    if (column >= row_length(sprite, lengths, row)) return false;
    return !is_transparent(sprite->rows[row][column]);
}

void draw_sprite_outlined(World* world, const RowSprite* sprite, int x, int y, int flip, int strength) {
    if (sprite->row_count <= 0) return;
    RowLengths lengths;
    measure_rows(sprite, &lengths);
    const int width = lengths.width;
    // One cell beyond the sprite on every side; only edge neighbours make an
    // outline, and each cell is visited once, so nothing darkens twice.
    for (int row = -1; row <= lengths.count; ++row) {
        for (int column = -1; column <= width; ++column) {
            if (is_opaque(sprite, &lengths, row, column)) continue;
            if (!is_opaque(sprite, &lengths, row, column - 1) && !is_opaque(sprite, &lengths, row, column + 1) &&
                !is_opaque(sprite, &lengths, row - 1, column) && !is_opaque(sprite, &lengths, row + 1, column))
                continue;
            const int cell = flip ? width - 1 - column : column;
            blend_pixel(world, (int)((uint32_t)x + (uint32_t)cell), (int)((uint32_t)y + (uint32_t)row), OUTLINE_INK,
                        strength);
        }
    }
    draw_sprite(world, sprite, x, y, flip);
}

// The wing art is 11 columns wide; nothing past it is ever unfolded.
enum { UNFOLD_COLUMN_LIMIT = 11 };

void draw_sprite_from_column(World* world, const RowSprite* sprite, int x, int y, int flip, int first_column) {
    if (sprite->row_count <= 0) return;
    // A negative start would read before the row's first character.
    if (first_column < 0) first_column = 0;
    const int mirror_right = flip ? measure_sprite_width(sprite) - 1 : 0;
    for (int i = 0; i < sprite->row_count; ++i) {
        const char* text = sprite->rows[i];
        const int length = (int)strlen(text);
        if (first_column >= length) continue;
        uint32_t* line = buffer_row(world, (int)((uint32_t)y + (uint32_t)i));
        if (!line) continue;
        const int end = length < UNFOLD_COLUMN_LIMIT ? length : UNFOLD_COLUMN_LIMIT;
        blit_row(world, line, text, first_column, end, x, flip, mirror_right);
    }
}

void draw_sprite_rotated(World* world, const RowSprite* sprite, int offset_x, int offset_y, int frame_width,
                         int frame_height, float pivot_x, float pivot_y, int x, int y, unsigned heading) {
    if (sprite->row_count <= 0) return;
    RowLengths lengths;
    measure_rows(sprite, &lengths);
    const float c = heading_cos[heading & 7];
    const float s = heading_sin[heading & 7];
    const int64_t diagonal_squared = (int64_t)frame_width * frame_width + (int64_t)frame_height * frame_height;
    const int reach = (int)ceilf(sqrtf((float)diagonal_squared)) / 2 + 2;
    const uint32_t width = (uint32_t)world->width;
    // Inverse mapping: every target cell samples one source cell, so a turned
    // sprite has no holes.
    for (int dy = -reach; dy <= reach; ++dy) {
        uint32_t* line = buffer_row(world, (int)((uint32_t)y + (uint32_t)dy));
        if (!line) continue;
        const float v = (float)dy + 0.5f;
        for (int dx = -reach; dx <= reach; ++dx) {
            const uint32_t column = (uint32_t)x + (uint32_t)dx;
            if (column >= width) continue;
            const float u = (float)dx + 0.5f;
            const float fx = floorf(pivot_x + u * c + v * s);
            const float fy = floorf(pivot_y - u * s + v * c);
            // Far-off pivots sample nothing rather than convert out of range.
            if (!(fx > -1.0e9f && fx < 1.0e9f && fy > -1.0e9f && fy < 1.0e9f)) continue;
            const int64_t row = (int64_t)fy - offset_y;
            const int64_t cell = (int64_t)fx - offset_x;
            if (row < 0 || row >= lengths.count || cell < 0) continue;
            if (cell >= row_length(sprite, &lengths, (int)row)) continue;
            const char ch = sprite->rows[row][cell];
            if (is_transparent(ch)) continue;
            line[column] = lookup_letter_rgb(ch, 0);
        }
    }
}
