// The wheels every land vehicle shares, and the headlight beam. A wheel's
// turn is derived from the distance travelled on every call, so it turns
// exactly as far as the vehicle has rolled and stands still when it stops.
#include <cmath>
#include <initializer_list>

#include "vehicles/land_vehicles.h"

void draw_headlight_beam(World* world, int x, int y, float darkness) {
    if (!(darkness >= 0.25f)) return;
    if (!vehicle_anchor_in_range(x, y)) return;
    // Strength may run negative toward the tip at low darkness: the far
    // pixels then move slightly away from the light, as the lamp always did.
    // The cap only keeps a darkness far past 1 from overflowing the blend.
    int64_t strength = truncate_wide(darkness * 46.0f);
    if (strength > 65536) strength = 65536;
    for (int i = 0; i < 22; ++i) {
        const int quarter = i / 4;
        // The band widens by two rows every fourth column and sinks a row every
        // seventh, so the cone opens forward and tilts toward the road.
        const int top = y - 1 + i / 7 - quarter;
        const int rows = 3 + 2 * quarter;
        const int a = (int)strength - 2 * i;
        for (int k = 0; k < rows; ++k) {
            if ((i - 1 - quarter + k) & 1) continue;  // checkerboard dither
            blend_pixel(world, x + 2 + i, top + k, 0xFFF2B0, a);
        }
    }
}

void draw_car_wheel(World* world, int x, int ground_y) {
    if (!vehicle_anchor_in_range(x, ground_y)) return;
    const float angle = rolled_angle(world, world->hero_x / 5.5);  // 5.5 px is the wheel's radius
    const int top = ground_y - 11;
    for (int row = 0; row < 11; ++row) {
        for (int column = 0; column < 11; ++column) {
            const int dx = column - 5, dy = row - 5;
            const float d = sqrtf((float)(dx * dx + dy * dy));
            if (d > 5.4f) continue;
            uint32_t rgb;
            if (d > 4.0f) {
                // Twelve tread segments that travel around as the wheel turns.
                const float turn = (atan2f((float)dy, (float)dx) - angle) * 12.0f / 6.28318f + 120.0f;
                const int64_t n = truncate_wide(floorf(turn));
                rgb = (n & 1) ? 0x4A4F5C : 0x15101A;
            } else if (d > 3.41f) {
                rgb = 0x23232E;  // inner tyre
            } else if (d > 1.54f) {
                rgb = 0xC8CCD8;  // rim
            } else {
                rgb = 0x6A7084;  // hub
            }
            plot_pixel(world, x + column, top + row, rgb);
        }
    }
    static const float quarter_turns[4] = {0.0f, 1.5708f, 3.1416f, 4.7124f};
    for (float turn : quarter_turns) {
        const float theta = angle + turn;
        plot_pixel(world, x + round_to_cell(cosf(theta) * 5.5f * 0.45f + 5.0f),
                   top + round_to_cell(sinf(theta) * 5.5f * 0.45f + 5.0f), 0x3A3F4C);
    }
}

void draw_bicycle_wheel(World* world, int x, int ground_y) {
    if (!vehicle_anchor_in_range(x, ground_y)) return;
    const int top = ground_y - 8;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const float cx = (float)column - 3.5f, cy = (float)row - 3.5f;
            const float d = sqrtf(cx * cx + cy * cy);
            if (d >= 2.85f && d <= 3.9f) plot_pixel(world, x + column, top + row, 0x1D1020);
        }
    }
    // Three spokes 60 degrees apart, each four dots through the hub; a
    // wheel of radius 4 turns one radian every 4 px.
    const float turn = rolled_angle(world, world->hero_x * 0.25);
    static const float radii[4] = {-2.6f, -1.3f, 1.3f, 2.6f};
    for (int k = 0; k < 3; ++k) {
        const float phi = (float)k * 1.0472f + turn;
        const float c = cosf(phi), s = sinf(phi);
        for (float r : radii)
            plot_pixel(world, x + round_to_cell(c * r + 3.5f), top + round_to_cell(s * r + 3.5f), 0xD8D8E6);
    }
    plot_pixel(world, x + 3, ground_y - 5, 0x8A90A0);
}

void draw_wheel(World* world, int x, int ground_y, int diameter, uint32_t rim) {
    // No vehicle has a wheel taller than a few rows; far past that nothing is drawn.
    if (diameter <= 0 || diameter > 4096) return;
    if (!vehicle_anchor_in_range(x, ground_y)) return;
    const float radius = (float)diameter * 0.5f;
    const float centre = (float)(diameter - 1) * 0.5f;
    const int top = ground_y - diameter;
    for (int row = 0; row < diameter; ++row) {
        for (int column = 0; column < diameter; ++column) {
            const float cx = (float)column - centre, cy = (float)row - centre;
            const float d = sqrtf(cx * cx + cy * cy);
            if (d > radius - 0.1f) continue;
            uint32_t rgb;
            if (d > radius - 1.3f) rgb = 0x1D1020;  // tyre
            else if (d > 0.36f * radius) rgb = rim;
            else rgb = 0x6A7084;  // hub
            plot_pixel(world, x + column, top + row, rgb);
        }
    }
    // Two white dots half a turn apart show the wheel rolling.
    const float turn = rolled_angle(world, world->hero_x / radius);
    for (float theta : {turn, turn + 3.14159f}) {
        plot_pixel(world, x + round_to_cell(cosf(theta) * radius * 0.55f + centre),
                   top + round_to_cell(sinf(theta) * radius * 0.55f + centre), 0xFFFFFF);
    }
}
