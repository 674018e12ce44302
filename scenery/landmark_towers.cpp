// The tower landmarks: the leaning tower with its cathedral, the needle
// tower, the iron lattice tower and the clock tower with its long hall.
#include <cmath>

#include "maths/time_phase.h"
#include "paint/ellipse.h"
#include "paint/primitives.h"
#include "scenery/landmarks.h"
#include "world/random.h"

// Marble of the leaning tower and its cathedral.
static const uint32_t MARBLE = 0xEDE3C8u;
static const uint32_t MARBLE_LIGHT = 0xFFF7DCu;
static const uint32_t MARBLE_SHADE = 0xCFC3A4u;
static const uint32_t MARBLE_OPENING = 0xB8A988u;
static const uint32_t TERRACOTTA = 0xB8644Au;
// The tower's shaded right edge: the row's own colour scaled by 0.84.
static const uint32_t MARBLE_EDGE = 0xC7BEA8u;
static const uint32_t CORNICE_EDGE = 0xD6CFB8u;

void draw_leaning_tower(World* world, int x, int b, int f) {
    // The cathedral stands on the side away from the lean.
    const int cx = x - 30 * f;
    fill_rect(world, cx - 16, b - 20, 32, 20, MARBLE);
    fill_rect(world, cx - 16, b - 20, 32, 1, MARBLE_LIGHT);
    fill_rect(world, cx + 10, b - 20, 6, 20, MARBLE_SHADE);
    for (int i = 0; i <= 5; ++i) {
        fill_rect(world, cx - 14 + 5 * i, b - 17, 3, 6, MARBLE_OPENING);
        plot_pixel(world, cx - 13 + 5 * i, b - 18, MARBLE_OPENING);
    }
    fill_rect(world, cx - 18, b - 22, 36, 2, TERRACOTTA);
    fill_ellipse_rows(world, cx, b - 24, 8.0f, 4.0f, -5, 1, TERRACOTTA);
    fill_rect(world, cx - 1, b - 30, 2, 4, 0xFFD23Fu);

    // The tower, row by row, each row shifted toward the lean.
    for (int k = 0; k <= 61; ++k) {
        const int tx = x + 8 * k * f / 62;
        const int y = b - k;
        if (k < 51) {
            const int storey_row = k % 8;
            const bool cornice = storey_row == 7;
            if (cornice)
                fill_span(world, tx - 8, tx + 8, y, y, MARBLE_LIGHT);
            else
                fill_span(world, tx - 7, tx + 7, y, y, MARBLE);
            if (storey_row >= 1 && storey_row <= 6) {
                const uint32_t column = storey_row == 6 ? MARBLE_SHADE : MARBLE_OPENING;
                for (int c = -6; c <= 6; c += 3) plot_pixel(world, tx + c, y, column);
            }
            fill_span(world, tx + 6, tx + 7, y, y, cornice ? CORNICE_EDGE : MARBLE_EDGE);
        } else {
            fill_span(world, tx - 5, tx + 5, y, y, MARBLE);
            if (k % 3 == 1)
                for (int c = -4; c <= 2; c += 3) plot_pixel(world, tx + c, y, MARBLE_OPENING);
            fill_span(world, tx + 4, tx + 5, y, y, MARBLE_EDGE);
        }
    }

    // Belfry cap and bell opening.
    const int tt = x + 8 * f;
    fill_rect(world, tt - 5, b - 63, 11, 2, TERRACOTTA);
    fill_rect(world, tt - 3, b - 65, 7, 2, TERRACOTTA);
    plot_pixel(world, tt, b - 66, 0x6A4A3Au);
    fill_rect(world, tt - 1, b - 58, 3, 3, 0x6A4A3Au);
}

// White and shaded steel of the needle tower.
static const uint32_t NEEDLE_WHITE = 0xF2F2F2u;
static const uint32_t NEEDLE_SHADE = 0xC8CCD8u;

void draw_needle_tower(World* world, int x, int b) {
    // Two legs that pinch in at mid height and splay again under the saucer.
    for (int g = 0; g <= 59; ++g) {
        const float u = (float)g / 60.0f;
        const float w = (1.0f - 0.15f * u) * (13.0f * (1.0f - 0.8f * sinf(2.6f * u)));
        const int W = (int)w;
        const int c = W + 3 + (g < 3 ? 1 : 0);
        const int y = b - g;
        fill_rect(world, x - c, y, 2, 1, NEEDLE_WHITE);
        fill_rect(world, x + c - 1, y, 2, 1, NEEDLE_SHADE);
        plot_pixel(world, x, y, NEEDLE_SHADE);
        if (g % 9 == 4) fill_rect(world, x - c, y, 2 * W + 7, 1, NEEDLE_SHADE);
    }

    // Saucer, window band and orange rim.
    fill_ellipse(world, x, b - 64, 21.0f, 4.0f, NEEDLE_WHITE);
    fill_rect(world, x - 20, b - 65, 41, 2, NEEDLE_WHITE);
    fill_rect(world, x - 18, b - 69, 37, 4, 0x4A6A98u);
    for (int j = 0; j <= 11; ++j) plot_pixel(world, x - 17 + 3 * j, b - 68, 0xA8C8F0u);
    fill_rect(world, x - 20, b - 63, 41, 2, 0xE8742Au);

    // Roof dome, spire and needle.
    fill_ellipse(world, x, b - 71, 14.0f, 3.0f, NEEDLE_WHITE);
    fill_rect(world, x - 9, b - 73, 19, 3, 0xDDE4F0u);
    fill_rect(world, x - 1, b - 92, 3, 22, NEEDLE_WHITE);
    fill_rect(world, x - 1, b - 92, 1, 22, 0xFFFFFFu);
    fill_rect(world, x, b - 98, 1, 6, NEEDLE_WHITE);

    if (is_odd(truncate_wide(time_phase(world->total_time, 1.6f, 2.0)))) plot_pixel(world, x, b - 99, 0xFF3030u);
}

// Iron of the lattice tower: lit, shaded and highlight.
static const uint32_t IRON = 0x7A6450u;
static const uint32_t IRON_SHADE = 0x4A3A2Cu;
static const uint32_t IRON_LIGHT = 0xA88C70u;

void draw_lattice_tower(World* world, int x, int b) {
    for (int i = 0; i <= 91; ++i) {
        const float u = (float)i / 92.0f;
        const int e = (int)(powf(1.0f - u, 2.3f) * 22.0f) + 2;  // half-width, 24 at the ground
        const int th = u < 0.3f ? 3 : (u < 0.62f ? 2 : 1);
        const int left = x - e + th;
        const int right = x + e - th;
        const int y = b - i;
        fill_rect(world, x - e, y, th, 1, IRON);
        fill_rect(world, right + 1, y, th, 1, IRON_SHADE);
        plot_pixel(world, x - e, y, IRON_LIGHT);
        const bool odd_row = i % 2 == 1;
        const bool middle = u > 0.34f && u < 0.6f;
        if (odd_row && u > 0.16f && u < 0.3f)
            fill_rect(world, left, y, right + 1 - left, 1, ((e + i) & 2) != 0 ? IRON : IRON_SHADE);
        if (middle && i % 3 == 0) fill_rect(world, left, y, right + 1 - left, 1, IRON);
        if (odd_row && u > 0.64f) plot_pixel(world, x, y, IRON);
        if (middle && i % 5 == 2) {
            const int k = (i / 5) % 3;
            plot_pixel(world, left + k, y + 1, IRON_LIGHT);
            plot_pixel(world, right - k, y + 1, IRON_LIGHT);
        }
    }

    // Platforms, top cabin and spire.
    fill_rect(world, x - 14, b - 28, 29, 3, IRON);
    fill_rect(world, x - 14, b - 28, 29, 1, IRON_LIGHT);
    fill_rect(world, x - 7, b - 58, 15, 2, IRON);
    fill_rect(world, x - 7, b - 58, 15, 1, IRON_LIGHT);
    fill_rect(world, x - 3, b - 74, 7, 2, IRON);
    fill_rect(world, x, b - 97, 1, 6, IRON);

    // This blink is timed from the clock at full precision.
    if (is_odd(truncate_wide(2.0 * world->total_time))) plot_pixel(world, x, b - 98, 0xFFE27Au);

    // The arch under the first platform.
    for (int g = -17; g <= 17; ++g) {
        const float a = 1.0f - (float)(g * g) / 306.0f;
        const int h = (int)(sqrtf(fmaxf(a, 0.0f)) * 8.0f);
        if (h > 0) plot_pixel(world, x + g, b - 12 - h, IRON);
    }
}

// Sandstone of the clock tower and its hall.
static const uint32_t SANDSTONE = 0xD6B884u;
static const uint32_t SANDSTONE_LIGHT = 0xEBD3A0u;
static const uint32_t SANDSTONE_SHADE = 0xA88C58u;
static const uint32_t TOWER_OPENING = 0x6A5028u;
static const uint32_t SLATE = 0x4A5A4Au;

// The two hands, drawn from the dial's centre (cx, cy) along an angle measured
// clockwise from twelve o'clock.
static void draw_clock_hand(World* world, int cx, int cy, float angle, int length) {
    const float s = sinf(angle), c = cosf(angle);
    for (int r = 0; r <= length; ++r)
        plot_pixel(world, cx + (int)((float)r * s + 0.5f), cy - (int)((float)r * c + 0.5f), 0x1A1208u);
}

void draw_clock_tower(World* world, int x, int b, int f) {
    // The long hall, on the side away from f, its shaded end on the right either way.
    const int hx = x - 34 * f;
    fill_rect(world, hx - 26, b - 20, 52, 20, SANDSTONE);
    fill_rect(world, hx - 26, b - 20, 52, 1, SANDSTONE_LIGHT);
    fill_rect(world, hx + 18, b - 20, 8, 20, SANDSTONE_SHADE);
    for (int j = 0; j <= 11; ++j) {
        const int w = hx - 24 + 4 * j;
        fill_rect(world, w, b - 16, 2, 6, SANDSTONE_SHADE);
        fill_rect(world, w, b - 10, 2, 5, 0xE8D8A8u);
    }
    for (int j = 0; j <= 5; ++j) {
        fill_rect(world, hx - 24 + 9 * j, b - 26, 3, 6, SANDSTONE);
        fill_rect(world, hx - 23 + 9 * j, b - 28, 1, 2, SLATE);
    }

    // Tower shaft with five storeys of pointed windows.
    fill_rect(world, x - 7, b - 50, 15, 50, SANDSTONE);
    fill_rect(world, x - 7, b - 50, 1, 50, SANDSTONE_LIGHT);
    fill_rect(world, x + 4, b - 50, 4, 50, SANDSTONE_SHADE);
    for (int k = 0; k <= 4; ++k) {
        const int y = b - 8 - 9 * k;
        fill_rect(world, x - 4, y, 3, 5, TOWER_OPENING);
        fill_rect(world, x + 1, y, 3, 5, TOWER_OPENING);
        plot_pixel(world, x - 3, y - 1, TOWER_OPENING);
        plot_pixel(world, x + 2, y - 1, TOWER_OPENING);
        fill_rect(world, x - 7, b - 3 - 9 * k, 15, 1, SANDSTONE_LIGHT);
    }

    // Clock stage and face.
    fill_rect(world, x - 9, b - 70, 19, 21, SANDSTONE);
    fill_rect(world, x - 9, b - 70, 19, 2, SANDSTONE_LIGHT);
    fill_rect(world, x - 9, b - 51, 19, 2, SANDSTONE_SHADE);
    fill_rect(world, x + 4, b - 70, 6, 21, SANDSTONE_SHADE);
    const int cy = b - 60;
    for (int dy = -7; dy <= 7; ++dy)
        for (int dx = -7; dx <= 7; ++dx)
            if (dx * dx + dy * dy <= 52) plot_pixel(world, x + dx, cy + dy, TOWER_OPENING);
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx)
            if (dx * dx + dy * dy <= 39) plot_pixel(world, x + dx, cy + dy, 0xFFF8E0u);
    for (int i = 0; i <= 11; ++i) {
        const float a = (float)i * 0.5236f;
        plot_pixel(world, x + (int)(5.0f * cosf(a)), cy + (int)(5.0f * sinf(a)), 0x3A2A18u);
    }

    // The hands follow the world's clock.
    const float m = (float)world->clock_minute / 60.0f;
    const float hour = (float)non_negative_mod(world->clock_hour, 12);
    draw_clock_hand(world, x, cy, 6.2832f * m, 5);
    draw_clock_hand(world, x, cy, ((m + hour) / 12.0f) * 6.2832f, 3);

    // Belfry, gold band, slate spire and finial.
    fill_rect(world, x - 7, b - 80, 15, 10, SANDSTONE);
    fill_rect(world, x - 7, b - 80, 1, 10, SANDSTONE_LIGHT);
    fill_rect(world, x + 4, b - 80, 4, 10, SANDSTONE_SHADE);
    for (int c = -5; c <= 3; c += 4) fill_rect(world, x + c, b - 78, 2, 6, TOWER_OPENING);
    fill_rect(world, x - 8, b - 81, 17, 2, 0xFFD23Fu);
    for (int j = 0; j <= 11; ++j) {
        const int h = 6 - j / 2;
        const int y = b - 82 - j;
        fill_rect(world, x - h, y, 2 * h + 1, 1, j % 2 == 0 ? SLATE : 0x5A6A5Au);
        plot_pixel(world, x - h, y, 0x7A8A7Au);
    }
    fill_rect(world, x, b - 98, 1, 4, 0xFFD23Fu);
}
