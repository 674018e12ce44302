// Valentine's Day: flowering bushes, hearts on posts, heart balloons and a
// gift with a rose; and the shaded heart they share.
#include <cmath>

#include "holidays/holiday_paint.h"
#include "holidays/holidays.h"
#include "maths/colour.h"
#include "paint/line.h"
#include "paint/primitives.h"
#include "world/random.h"

// Bush flowers take these colours in turn by index k % 3.
static const uint32_t valentine_flower_colours[3] = {0xE8203F, 0xFF4D7A, 0xFFB0CC};
static const uint32_t BUSH_RGB = 0x2F8A3A;

// Fills the pixels inside (X^2 + Y^2 - 1)^3 - X^2 Y^3 <= 0, with X and Y in units of s, scanning a
// square of side 2e+3 around (cx, cy). A size outside (0, 256], or one that is not a number, draws
// nothing. For s = 9: e = ceil(11.7) = 12, so i and j run over -13..13.
void draw_scaled_heart(World* world, int cx, int cy, float s, uint32_t rgb) {
    if (!(s > 0.0f && s <= 256.0f)) return;
    const int e = (int)ceilf(1.3f * s);
    const int lit_before = (-e - 1) / 2;  // truncates toward zero
    // For s = 9, lit_before is -6 and shade_after is 6. Upper pixels left of column -6 take the
    // highlight, and pixels right of column 6 take the shade.
    const int shade_after = (e + 1) / 2;
    const uint32_t highlight = lighten(rgb, 0.3f);
    const uint32_t shade = scale_rgb(rgb, 0.82f);
    for (int j = -e - 1; j <= e + 1; ++j) {
        for (int i = -e - 1; i <= e + 1; ++i) {
            const float X = (float)i / s;
            // Y is negated because rows grow downward, which puts the lobes at the top. The 0.15 s
            // shift puts the curve's Y = 0 row 0.15 s above cy; for s = 9 that is row cy-1.35.
            const float Y = -((float)j + 0.15f * s) / s;
            const float a = X * X + Y * Y - 1.0f;
            if (a * a * a - X * X * Y * Y * Y > 0.0f) continue;
            uint32_t c = rgb;
            if (j < 0 && i < lit_before) c = highlight;
            else if (i > shade_after) c = shade;
            plot_pixel(world, cx + i, cy + j, c);
        }
    }
}

static void draw_flowering_bush(World* world, const PropSite* site) {
    const int x = site->screen_x, g = site->ground_y;
    fill_span(world, x - 7, x + 7, g - 6, g - 1, BUSH_RGB);
    fill_span(world, x - 5, x + 5, g - 9, g - 7, BUSH_RGB);
    fill_span(world, x - 7, x + 7, g - 6, g - 6, 0x4CB05A);
    // Seven flowers take hash indices 30 to 36. Each is a 3 x 3 square with a darker centre and a
    // lighter top-left pixel, placed over 12 columns from x-6 and 7 rows from g-9.
    for (int k = 0; k < 7; ++k) {
        const uint32_t h = spread_chain_hash(site->column_hash, 30 + k);
        const int x0 = -6 + (int)(hash_unit_salted(h, 0x01234567u) * 12.0f);
        const int y0 = -9 + (int)(hash_unit_salted(h, 0x870F0FD2u) * 7.0f);
        const uint32_t f = valentine_flower_colours[k % 3];
        fill_span(world, x + x0, x + x0 + 2, g + y0, g + y0 + 2, f);
        plot_pixel(world, x + x0 + 1, g + y0 + 1, scale_rgb(f, 0.7f));
        plot_pixel(world, x + x0, g + y0, lighten(f, 0.35f));
    }
}

static void draw_heart_post(World* world, const PropSite* site, double time) {
    const int x = site->screen_x, g = site->ground_y;
    fill_span(world, x - 1, x + 1, g - 12, g - 1, 0x6B3E1F);
    fill_span(world, x - 1, x - 1, g - 12, g - 1, 0x8A5A2B);
    // The heart's colour is chosen per site from its column hash, so a given post keeps the same
    // pink.
    const uint32_t rgb = hash_unit_salted(site->column_hash, 0x9EBE397Eu) < 0.5f ? 0xFF4D7A : 0xE8203F;
    draw_scaled_heart(world, x, g - 24, 9.0f, rgb);
    // The twinkle shows only while the sine is above 0.8. The low four bits of the column seed
    // shift its phase per site.
    if (sinf(time_phase(time, 2.5f, TWO_PI) + (float)(site->column_seed & 15u)) > 0.8f)
        plot_pixel(world, x - 4, g - 28, 0xFFFFFF);
}

static void draw_heart_balloons(World* world, const PropSite* site, double time) {
    const int x = site->screen_x, g = site->ground_y;
    fill_span(world, x, x, g - 8, g - 1, 0x8A5A2B);
    const float sway_phase = time_phase(time, 0.9f, TWO_PI), bob_phase = time_phase(time, 1.2f, TWO_PI);
    for (int j = 0; j < 2; ++j) {
        // Sway is floor(1.5 sin), from -2 to 1 column, and bob is floor(1.2 sin), from -2 to 1
        // row. The two balloons are out of phase by 2 radians in sway and 1 in bob.
        const int sway = (int)floorf(1.5f * sinf(sway_phase + 2.0f * (float)j));
        const int bob = (int)floorf(1.2f * sinf(bob_phase + (float)j));
        const int cx = (j == 0 ? x - 7 : x + 7) + sway;
        // The right heart sits 5 rows above the left one. Each string runs from the stake top at
        // g-8 to the row 6 below its heart's centre.
        const int cy = g - 26 + bob - 5 * j;
        draw_line(world, x, g - 8, cx, cy + 6, 0x7A5A6A, 160);
        draw_scaled_heart(world, cx, cy, 6.0f, j == 0 ? 0xE8203F : 0xFF4D7A);
    }
}

static void draw_gift_with_rose(World* world, const PropSite* site) {
    const int x = site->screen_x, g = site->ground_y;
    draw_gift_box(world, x - 7, g, 13, 7, 0xC42A4A, 0xFFD23F);
    // The rose's stem runs on column x+5, rows g-12..g-7, under a 3 x 3 bloom with a dark centre.
    fill_span(world, x + 5, x + 5, g - 12, g - 7, BUSH_RGB);
    fill_span(world, x + 4, x + 6, g - 15, g - 13, 0xE8203F);
    plot_pixel(world, x + 5, g - 14, 0xA01028);
}

// Bands of site->pick: flowering bush below 0.30, heart post to 0.54, heart balloons to 0.76, and
// gift with rose for the rest.
void draw_valentine_prop(World* world, const PropSite* site) {
    const double time = holiday_time(world);
    if (site->pick < 0.30f) draw_flowering_bush(world, site);
    else if (site->pick < 0.54f) draw_heart_post(world, site, time);
    else if (site->pick < 0.76f) draw_heart_balloons(world, site, time);
    else draw_gift_with_rose(world, site);
}
