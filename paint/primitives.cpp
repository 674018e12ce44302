/*
 * Holds the shared ordered-dither table, the clipped rectangle fill and a darkness measure taken
 * from the palette's sky colour. fill_rect shifts rows by view_offset_y and clips both axes before
 * writing whole runs, while scene_darkness_at_altitude builds on scene_darkness.
 */
#include "paint/primitives.h"

#include <algorithm>

#include "maths/clamp.h"

// Each value 0..15 appears once, so the thresholds entry / 16 spread evenly over every 4x4 tile.
const uint8_t bayer_4x4[4][4] = {
    {0, 8, 2, 10},
    {12, 4, 14, 6},
    {3, 11, 1, 9},
    {15, 7, 13, 5},
};

void fill_rect(World* world, int x, int y, int width, int height, uint32_t rgb) {
    // Bounds in 64 bits: a caller's far-off rectangle must clip, not overflow.
    const int64_t top = (int64_t)y + world->view_offset_y;
    const int64_t row_begin = std::max<int64_t>(0, top);
    const int64_t row_end = std::min<int64_t>(top + height, world->height);
    const int64_t column_begin = std::max<int64_t>(0, x);
    const int64_t column_end = std::min<int64_t>((int64_t)x + width, world->width);
    // A zero or negative width or height, or a rectangle wholly off the buffer, writes nothing.
    if (row_begin >= row_end || column_begin >= column_end) return;
    const size_t run = (size_t)(column_end - column_begin);
    uint32_t* line = world->pixels + (size_t)row_begin * (size_t)world->width + (size_t)column_begin;
    for (int64_t row = row_begin; row < row_end; ++row, line += world->width) std::fill_n(line, run, rgb);
}

float scene_darkness(const World* world) {
    const uint32_t sky = world->palette.sky_middle;
    const float red = (float)((sky >> 16) & 0xFF);
    const float green = (float)((sky >> 8) & 0xFF);
    const float blue = (float)(sky & 0xFF);
    const float luma = (0.3f * red + 0.59f * green) + 0.11f * blue;
    // A luma of 150 or more gives 0 and 60 or less gives 1 after clamping; a luma of 105 gives
    // 0.5.
    const float darkness = (150.0f - luma) / 90.0f;
    return clamp_unit(darkness);
}

float scene_darkness_at_altitude(const World* world) {
    const float darkness = scene_darkness(world);
    return darkness < world->altitude_factor ? world->altitude_factor : darkness;
}
