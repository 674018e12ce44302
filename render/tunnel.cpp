// The drilled tunnel: a dark passage with a lighter rim and specks, cut into
// the ground wherever the tunnel map holds a column, and the drill's headlamp.
#include "render/tunnel.h"

#include <cmath>
#include <cstdint>

#include "maths/colour.h"
#include "paint/primitives.h"
#include "world/random.h"
#include "world/terrain.h"

static const uint32_t TUNNEL_DARK = 0x0C0706;

static void draw_tunnel_columns(World* world) {
    const uint32_t soil = world->palette.soil_dark;
    const uint32_t rim = mix_rgb(soil, TUNNEL_DARK, 0.3f);
    const uint32_t passage = mix_rgb(scale_rgb(soil, 0.55f), TUNNEL_DARK, 0.55f);
    const uint32_t speck = mix_rgb(passage, 0x3A2418, 0.6f);
    const int64_t c0 = world_column_wide(world->camera_x);
    for (int x = 0; x < world->width; ++x) {
        const int64_t wx = c0 + x;
        const uint32_t slot = (uint32_t)((uint64_t)wx & (TUNNEL_RING_SIZE - 1));
        if (world->tunnel_columns[slot] != wx) continue;
        const int32_t cy = world->tunnel_centre_y[slot];
        const int32_t h = world->tunnel_half_height[slot];
        if (h < 0) continue;
        // Only the rows at or below the surface: the shaft never cuts the grass.
        const int32_t top = world->ground_row - sample_terrain_height(world, wx);
        for (int32_t i = 0; i <= 2 * h; ++i) {
            const int32_t y = cy - h + i;
            if (y < top) continue;
            const int32_t m = i < 2 * h - i ? i : 2 * h - i;
            uint32_t c = passage;
            if (m == 0) {
                c = rim;
            } else if (m >= 2 && (7 * (int64_t)y + 5 * wx) % 9 == 0) {
                c = speck;
            }
            plot_pixel(world, x, y, c);
        }
    }
}

// A dithered cone of lamp light from the machine's nose, aimed along the slope.
static void draw_headlamp_beam(World* world) {
    const int64_t wide_ox = world_column_wide(world->hero_x) - world_column_wide(world->camera_x) + 18;
    const float fy = floorf(world->hero_y);
    // Far off screen (or not a number): no light, and no column arithmetic near the int limits.
    if (wide_ox < -1000000000 || wide_ox > 1000000000 || !(fy > -1.0e9f && fy < 1.0e9f)) return;
    const int ox = (int)wide_ox;
    const int oy = (int)fy - 8;
    const float aim = atan2f(world->dig_slope, 1.0f);
    for (int dy = -40; dy <= 40; ++dy) {
        for (int dx = 0; dx <= 54; ++dx) {
            if ((dx + dy) & 1) continue;
            const float r = sqrtf((float)(dx * dx + dy * dy));
            if (r > 54.0f || r < 1.0f) continue;
            const float delta = fabsf(atan2f((float)dy, (float)dx) - aim);
            if (!(delta <= 0.55f)) continue;  // also a NaN aim: no light rather than a NaN strength
            const int a = (int)((1.0f - r / 54.0f) * 58.0f * (1.0f - 0.6f * delta / 0.55f));
            if (a > 0) blend_pixel(world, ox + dx, oy + dy, 0xFFE9A0, a);
        }
    }
}

void draw_tunnel(World* world) {
    draw_tunnel_columns(world);
    if (world->activity == ACTIVITY_DRILL && world->altitude <= -6.0f) draw_headlamp_beam(world);
}
