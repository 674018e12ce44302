// Thanksgiving: a pecking turkey, pumpkins, corn, a hay bale, a feast table
// and a scarecrow; and the pumpkin that Halloween and the trims borrow.
#include <cmath>

#include "holidays/holiday_paint.h"
#include "holidays/holidays.h"
#include "maths/colour.h"
#include "paint/ellipse.h"
#include "paint/primitives.h"
#include "world/random.h"

// The tail fan's colours are taken by index (u/3 + y) % 5.
static const uint32_t autumn_colours[5] = {0x9A3A12, 0xD8661A, 0xF0B02A, 0xC4501A, 0x6E2A10};
static const uint32_t WOOD_RGB = 0x6B3E1F;

// The pumpkin is centred on column x, with its bottom just above row b. The body is an ellipse
// (r+2) by r centred on row b-r, and the stem sits on rows b-2r-1 and b-2r. A radius outside
// 0..256 draws nothing. For r = 3, the ribs fall on columns x-2, x-1 and x+1.
void draw_pumpkin(World* world, int x, int b, int r) {
    if (r < 0 || r > 256) return;
    fill_ellipse(world, x, b - r, (float)(r + 2), (float)r, 0xE8742A);
    fill_span(world, x - 1, x - 1, b - r, b - 1, 0xC4561A);
    fill_span(world, x + r / 2, x + r / 2, b - r + 1, b - 1, 0xC4561A);
    fill_span(world, x - r / 2 - 1, x - r / 2 - 1, b - r + 1, b - 1, 0xC4561A);
    plot_pixel(world, x - r + 1, b - r - 1, 0xFFA060);
    fill_span(world, x - 1, x, b - 2 * r - 1, b - 2 * r, 0x3F7A2A);
}

static void draw_turkey(World* world, const PropSite* site, double time) {
    const int x = site->screen_x, g = site->ground_y, f = site->facing;
    // Five feathers at angles from -2.55 down to -4.35 radians, 0.45 apart, each nine 2 x 2 blocks
    // at distances u = 4..12 along its ray. f flips the column offsets. The fan is drawn first, so
    // the two body ellipses paint over its inner end.
    for (int y = 0; y < 5; ++y) {
        const float a = -2.55f - 0.45f * (float)y;
        for (int u = 4; u <= 12; ++u) {
            const int left = x + f * ((int)(-(float)u * cosf(a)) - 4);
            const int top = g - 10 + (int)((float)u * sinf(a));
            // Blocks with u >= 10 form cream tips. Below that the colour cycles, so u = 4, y = 0
            // gives index 1.
            const uint32_t c = u >= 10 ? 0xF4E0A0 : autumn_colours[(u / 3 + y) % 5];
            fill_span(world, left, left + 1, top, top + 1, c);
        }
    }
    fill_ellipse(world, x, g - 8, 5.2f, 4.4f, 0x7A4A24);
    fill_ellipse(world, x + f, g - 7, 3.4f, 2.8f, 0x9A6434);

    const uint32_t leg = 0xE0A030;
    // The legs are written out for each facing rather than through span, because their left-facing
    // columns are not a plain mirror of the right-facing ones.
    if (f > 0) {
        fill_span(world, x - 1, x, g - 4, g - 1, leg);
        fill_span(world, x + 2, x + 3, g - 4, g - 1, leg);
        fill_span(world, x - 2, x + 1, g - 1, g - 1, leg);
        fill_span(world, x + 1, x + 4, g - 1, g - 1, leg);
    } else {
        fill_span(world, x, x + 1, g - 4, g - 1, leg);
        fill_span(world, x - 3, x - 2, g - 4, g - 1, leg);
        fill_span(world, x, x + 3, g - 1, g - 1, leg);
        fill_span(world, x - 3, x, g - 1, g - 1, leg);
    }

    // The turkey pecks only when the truncated phase plus the site's phase is a multiple of four,
    // that is one step in four. The site phase makes turkeys at different sites peck at different
    // steps.
    const bool pecking = ((truncate_wide(time_phase(time, 2.5f, 4.0)) + site->phase) & 3) == 0;
    // While pecking, the head, beak and wattle drop 6 rows, and the neck shrinks to rows g-7..g-6.
    const int drop = pecking ? 6 : 0;
    const uint32_t skin = 0xC0805A;
    // Columns a..b of the right-facing turkey, mirrored when it faces left.
    auto span = [&](int a, int b, int y0, int y1, uint32_t c) {
        if (f > 0) fill_span(world, x + a, x + b, g + y0, g + y1, c);
        else fill_span(world, x - b, x - a, g + y0, g + y1, c);
    };
    if (pecking) span(4, 5, -7, -6, skin);
    else span(4, 5, -13, -8, skin);
    // The head block sits one column further in when the turkey faces left.
    if (f > 0) fill_span(world, x + 4, x + 7, g - 15 + drop, g - 12 + drop, skin);
    else fill_span(world, x - 6, x - 3, g - 15 + drop, g - 12 + drop, skin);
    span(8, 9, -13 + drop, -13 + drop, 0xF0B02A);
    span(6, 7, -12 + drop, -10 + drop, 0xE02A2A);
    // The eye at x + 6f falls inside the head block for either facing: x+4..x+7 facing right,
    // x-6..x-3 facing left.
    plot_pixel(world, x + 6 * f, g - 14 + drop, 0x101010);
}

// Three pumpkins of radius 4, 6 and 3 stand on the ground row. Each is drawn over the one before
// where they meet.
static void draw_pumpkin_patch(World* world, const PropSite* site) {
    const int x = site->screen_x, g = site->ground_y;
    draw_pumpkin(world, x - 7, g, 4);
    draw_pumpkin(world, x + 2, g, 6);
    draw_pumpkin(world, x + 10, g, 3);
}

// Three stalks 4 columns apart, the middle one 18 rows tall and the outer ones 21. Leaves grow at
// about half height on both sides, a 2 x 5 ear sits near the top, and three tassel pixels lie
// above.
static void draw_corn_stalks(World* world, const PropSite* site) {
    const int sx = site->screen_x, g = site->ground_y;
    const uint32_t green = 0x7AAA3A;
    for (int j = -1; j <= 1; ++j) {
        const int x = sx + 4 * j;
        const int H = j == 0 ? 18 : 21;
        const int top = g - H;
        fill_span(world, x, x, top, g - 1, green);
        fill_span(world, x - 3, x - 1, g - H / 2, g - H / 2, green);
        fill_span(world, x + 1, x + 3, g - H / 2 - 3, g - H / 2 - 3, green);
        fill_span(world, x + 1, x + 2, top + 5, top + 9, 0xF0C030);
        plot_pixel(world, x + 1, top + 4, 0xA8C850);
        plot_pixel(world, x, top - 1, 0xC8A060);
        plot_pixel(world, x - 1, top - 2, 0xC8A060);
        plot_pixel(world, x + 1, top - 2, 0xC8A060);
    }
}

static void draw_hay_bale(World* world, const PropSite* site) {
    const int x = site->screen_x, g = site->ground_y;
    fill_span(world, x - 8, x + 8, g - 9, g - 1, 0xE0C060);
    fill_span(world, x - 8, x + 8, g - 9, g - 9, 0xF4DC88);
    fill_span(world, x - 8, x + 8, g - 1, g - 1, 0xB89440);
    fill_span(world, x - 4, x - 4, g - 9, g - 1, 0xA06A2A);
    fill_span(world, x + 3, x + 3, g - 9, g - 1, 0xA06A2A);
    // Seven straw flecks take hash indices 20 to 26, spread over 15 columns and 7 rows inside the
    // bale.
    for (int k = 0; k < 7; ++k) {
        const uint32_t h = spread_chain_hash(site->column_hash, 20 + k);
        plot_pixel(world, x - 7 + (int)(hash_unit_salted(h, 0x01234567u) * 15.0f),
                   g - 8 + (int)(hash_unit_salted(h, 0x870F0FD2u) * 7.0f), 0xF4DC88);
    }
}

static void draw_feast_table(World* world, const PropSite* site, double time) {
    const int x = site->screen_x, g = site->ground_y;
    fill_span(world, x - 14, x + 14, g - 11, g - 10, 0xF4F0E0);
    fill_span(world, x - 14, x + 14, g - 9, g - 9, 0xD8D0B8);
    fill_span(world, x - 12, x - 11, g - 9, g - 1, WOOD_RGB);
    fill_span(world, x + 11, x + 12, g - 9, g - 1, WOOD_RGB);
    fill_ellipse(world, x - 3, g - 15, 6.0f, 4.0f, 0xA85A24);
    fill_ellipse(world, x - 3, g - 16, 4.0f, 2.0f, 0xC87A38);
    fill_span(world, x - 10, x - 8, g - 15, g - 13, 0xF4F0E0);
    fill_span(world, x + 3, x + 5, g - 15, g - 13, 0xF4F0E0);
    fill_ellipse(world, x + 8, g - 13, 4.0f, 2.0f, 0xD88A2A);
    plot_pixel(world, x + 7, g - 14, 0xFFF0C0);
    fill_span(world, x - 13, x - 13, g - 14, g - 12, 0xFFFFFF);
    // The candle flame flips between yellow and orange as the truncated phase (rate 6, wrapped at
    // 2) changes parity.
    plot_pixel(world, x - 13, g - 15, (truncate_wide(time_phase(time, 6.0f, 2.0)) & 1) ? 0xFFD23F : 0xFF8A2A);
}

// The scarecrow is painted back to front: post and crossbar, shirt with patch, head with eyes and
// mouth, then hat. Straw tufts step down and out from both sleeve ends.
static void draw_scarecrow(World* world, const PropSite* site) {
    const int x = site->screen_x, g = site->ground_y;
    fill_span(world, x, x + 1, g - 24, g - 1, WOOD_RGB);
    fill_span(world, x - 8, x + 9, g - 18, g - 17, WOOD_RGB);
    fill_span(world, x - 4, x + 5, g - 18, g - 10, 0x3A6FA8);
    fill_span(world, x - 3, x - 1, g - 16, g - 14, 0xE0A030);
    fill_span(world, x - 3, x + 4, g - 25, g - 20, 0xF0C890);
    plot_pixel(world, x - 1, g - 23, 0x1A1410);
    plot_pixel(world, x + 2, g - 23, 0x1A1410);
    fill_span(world, x - 1, x + 1, g - 21, g - 21, 0x1A1410);
    fill_span(world, x - 5, x + 6, g - 27, g - 26, 0x5A3A1A);
    fill_span(world, x - 2, x + 3, g - 31, g - 28, 0x5A3A1A);
    for (int k = 0; k < 3; ++k) {
        fill_span(world, x - 9 - k, x - 8 - k, g - 17 + k, g - 17 + k, 0xE8D070);
        fill_span(world, x + 9 + k, x + 10 + k, g - 17 + k, g - 17 + k, 0xE8D070);
    }
}

// Bands of site->pick: turkey below 0.24, pumpkins to 0.46, corn to 0.64, hay to 0.76, feast table
// to 0.90, and scarecrow for the rest.
void draw_thanksgiving_prop(World* world, const PropSite* site) {
    const double time = holiday_time(world);
    const float pick = site->pick;
    if (pick < 0.24f) draw_turkey(world, site, time);
    else if (pick < 0.46f) draw_pumpkin_patch(world, site);
    else if (pick < 0.64f) draw_corn_stalks(world, site);
    else if (pick < 0.76f) draw_hay_bale(world, site);
    else if (pick < 0.90f) draw_feast_table(world, site, time);
    else draw_scarecrow(world, site);
}
