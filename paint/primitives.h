// Pixel rules shared by every painter: plot, blend, fill, disc, darkness and
// the ordered dither. Coordinates are screen columns and world rows; the
// buffer row adds view_offset_y.
#pragma once

#include <cstddef>
#include <cstdint>
#include <climits>
#include <cmath>

#include "maths/colour.h"
#include "maths/truncate.h"
#include "world/world.h"

// The 4x4 Bayer matrix, indexed [buffer row & 3][column & 3]; a pixel takes the
// second colour of a dithered edge when the fraction is above entry / 16.
extern const uint8_t bayer_4x4[4][4];

// Writes one pixel when x < width and y + view_offset_y < height, both unsigned.
inline void plot_pixel(World* world, int x, int y, uint32_t rgb) {
    // Added as unsigned so an extreme row wraps instead of overflowing.
    const uint32_t row = (uint32_t)y + (uint32_t)world->view_offset_y;
    if ((uint32_t)x < (uint32_t)world->width && row < (uint32_t)world->height)
        world->pixels[(size_t)row * (size_t)world->width + (size_t)x] = rgb;
}

// One channel moved toward a target by a strength in 256ths (arithmetic shift), clamped.
inline int blend_channel(int c, int target, int strength) {
    int v = c + (((target - c) * strength) >> 8);
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// Colour c moved toward target by strength / 256 per channel.
inline uint32_t blend_rgb(uint32_t c, uint32_t target, int strength) {
    return ((uint32_t)blend_channel((int)((c >> 16) & 0xFF), (int)((target >> 16) & 0xFF), strength) << 16) |
           ((uint32_t)blend_channel((int)((c >> 8) & 0xFF), (int)((target >> 8) & 0xFF), strength) << 8) |
           (uint32_t)blend_channel((int)(c & 0xFF), (int)(target & 0xFF), strength);
}

// Blends the pixel at (x, y) toward target by strength / 256, under the plot rule.
inline void blend_pixel(World* world, int x, int y, uint32_t target, int strength) {
    const uint32_t row = (uint32_t)y + (uint32_t)world->view_offset_y;
    if ((uint32_t)x < (uint32_t)world->width && row < (uint32_t)world->height) {
        uint32_t* p = &world->pixels[(size_t)row * (size_t)world->width + (size_t)x];
        *p = blend_rgb(*p, target, strength);
    }
}

// Fills a rectangle (top-left column x, world row y), clipped by signed bounds; overwrites.
void fill_rect(World* world, int x, int y, int width, int height, uint32_t rgb);

// Fills the rectangle with inclusive corners (x0, y0) and (x1, y1); nothing
// when x1 < x0 or y1 < y0.
inline void fill_span(World* world, int x0, int x1, int y0, int y1, uint32_t rgb) {
    if (x1 < x0 || y1 < y0) return;
    const int64_t w = (int64_t)x1 - x0 + 1, h = (int64_t)y1 - y0 + 1;
    // Both sizes are at least 1 here, so only the upper end is held: the
    // two-sided saturate_to_int32 would test the lower end on every fill.
    fill_rect(world, x0, y0, (int)(w > INT32_MAX ? INT32_MAX : w), (int)(h > INT32_MAX ? INT32_MAX : h), rgb);
}

// Whether offset (dx, dy) lies in a filled disc of radius r: dx^2 + dy^2 <= r^2 + r/2.
inline bool in_disc(int dx, int dy, int r) { return dx * dx + dy * dy <= r * r + r / 2; }

// Scene darkness 0..1 from the luma of the palette's sky_middle.
float scene_darkness(const World* world);
// The scene darkness, at least the altitude factor: lamps, windows and glows
// light up as the view climbs toward space, whatever the time of day. An
// altitude factor that is not a number leaves the scene darkness.
float scene_darkness_at_altitude(const World* world);
