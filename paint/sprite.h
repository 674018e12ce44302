// Letter-art sprites: one character per pixel, its colour named through the
// shared letter palette, blitted plain, outlined, from a column on, or turned.
#pragma once

#include <cstdint>

#include "art/letter_palette.h"
#include "art/row_sprite.h"
#include "world/world.h"


// cos and sin of k x 45 degrees for k = 0..7, in single precision.
extern const float heading_cos[8];
extern const float heading_sin[8];

// Palette colour of a sprite letter; the companion look recolours C D H L M O
// blue. Letters outside '0'..'y' (and unused ones) give black.
inline uint32_t lookup_letter_rgb(char letter, int companion) {
    const unsigned char ch = (unsigned char)letter;
    if (companion) {
        switch (ch) {
        case 'C': case 'D': case 'H': case 'L': case 'M': case 'O':
            return letter_palette_companion[ch - 'C'];
        default: break;
        }
    }
    const unsigned index = (unsigned)(unsigned char)(ch - '0');
    return index < LETTER_PALETTE_SIZE ? letter_palette[index] : 0u;
}

// Width of a sprite: the length of its longest row (0 for no rows).
int measure_sprite_width(const RowSprite* sprite);
// Draws the sprite with its top-left cell at screen column x, world row y;
// flip mirrors it about its widest row. Overwrites, never blends.
void draw_sprite(World* world, const RowSprite* sprite, int x, int y, int flip);
// Darkens a one-cell outline (edge neighbours only) toward 0x1D1020 by
// strength / 256, then draws the sprite.
void draw_sprite_outlined(World* world, const RowSprite* sprite, int x, int y, int flip, int strength);
// Draws only columns first_column..10 of each row (the wings unfold this way);
// a negative first_column counts as 0.
void draw_sprite_from_column(World* world, const RowSprite* sprite, int x, int y, int flip, int first_column);
// Draws the sprite turned clockwise by (heading & 7) x 45 degrees; the sprite's
// top-left cell sits at (offset_x, offset_y) of a frame_width x frame_height
// frame whose point (pivot_x, pivot_y) lands on screen column x, world row y.
void draw_sprite_rotated(World* world, const RowSprite* sprite, int offset_x, int offset_y, int frame_width,
                         int frame_height, float pivot_x, float pivot_y, int x, int y, unsigned heading);
