// Christmas Eve and Christmas: fir trees with blinking lights, gift piles,
// candy canes, a waving Santa, reindeer and a dressed street lamp.
#include <cmath>

#include "holidays/holiday_paint.h"
#include "holidays/holidays.h"
#include "maths/colour.h"
#include "paint/primitives.h"
#include "world/random.h"

// Width parameter of the four tree tiers, bottom tier first.
static const int christmas_tree_tiers[4] = {20, 16, 12, 8};
// Light i takes colour i & 3, so the four colours repeat every four lights.
static const uint32_t christmas_light_colours[4] = {0xFF3B3B, 0xFFD23F, 0x4FA6F5, 0xFF7AD9};

static const uint32_t CANE_RED = 0xE8302A;
static const uint32_t SANTA_RED = 0xD42A2A;
static const uint32_t DARK_RGB = 0x1A1410;
static const uint32_t SKIN_RGB = 0xFFE0C0;
static const uint32_t FUR_RGB = 0xFFFFFF;
static const uint32_t DEER_RGB = 0x9A6A3A;
static const uint32_t DEER_DARK_RGB = 0x6E4824;
static const uint32_t HOOF_RGB = 0x2A1A10;
static const uint32_t ANTLER_RGB = 0xD8C8A0;

// A box w columns wide whose bottom row is b-1 and top row b-h, with a lit lid row, a shaded
// bottom row, a two-column ribbon down its middle, one ribbon row across its middle, and two 2x2
// bow loops with a knot pixel above the lid; w or h of zero or less draws nothing. For w = 9, rx =
// x+4.
void draw_gift_box(World* world, int x, int b, int w, int h, uint32_t box, uint32_t ribbon) {
    if (w <= 0 || h <= 0) return;
    const int rx = x + w / 2;
    fill_span(world, x, x + w - 1, b - h, b - 1, box);
    fill_span(world, x, x + w - 1, b - h, b - h, lighten(box, 0.3f));
    fill_span(world, x, x + w - 1, b - 1, b - 1, scale_rgb(box, 0.7f));
    fill_span(world, rx, rx + 1, b - h, b - 1, ribbon);
    fill_span(world, x, x + w - 1, b - h / 2, b - h / 2, ribbon);
    fill_span(world, rx - 2, rx - 1, b - h - 2, b - h - 1, ribbon);
    fill_span(world, rx + 2, rx + 3, b - h - 2, b - h - 1, ribbon);
    plot_pixel(world, rx, b - h - 1, scale_rgb(ribbon, 0.8f));
}

// The two lower boxes stand side by side on the ground; the third has its bottom on row g-8, just
// above the first box's lid at g-7, and as it is drawn last it covers the second box's left two
// columns.
static void draw_gift_pile(World* world, int x, int g) {
    draw_gift_box(world, x - 8, g, 9, 7, 0xD42A2A, 0xFFD23F);
    draw_gift_box(world, x + 1, g, 8, 9, 0x1E8A3A, 0xE8302A);
    draw_gift_box(world, x - 4, g - 7, 7, 5, 0x3A6FD8, 0xFFFFFF);
}

// The tree lights' own hash of light i: a chain of the finaliser under the tree's hash.
static uint32_t tree_light_hash(uint32_t column_hash, int i) {
    return lowbias32(lowbias32((uint32_t)i + 0x7F4A7C65u) ^ column_hash) * HASH_KEY_MULTIPLIER;
}

static void draw_christmas_tree(World* world, const PropSite* site, double time) {
    const int x = site->screen_x, g = site->ground_y;
    // e lifts the whole tree 0 or 1 rows when the unit draw is below 1, so neighbouring trees do
    // not all stand at the same height.
    const int e = (int)(2.0f * hash_unit_salted(site->column_hash, 0x9EBE397Eu));
    const int base = g - e - 3;
    fill_span(world, x - 1, x + 1, base, g - 1, 0x6B3E1F);

    int b = base;
    // Tier k has n = 10-k rows, widening downward to a half-width of tiers[k]/2 in its bottom row
    // (10, 8, 6, 4); each row is edged with a light pixel on the left and a dark one on the right.
    for (int k = 0; k < 4; ++k) {
        const int n = 10 - k;
        const int top = b - n;
        for (int j = 0; j < n; ++j) {
            const int half = ((j + 1) * christmas_tree_tiers[k]) / (2 * n);
            const int row = top + j;
            fill_span(world, x - half - 1, x + half + 1, row, row, (j & 1) ? 0x1E8A3A : 0x187A32);
            plot_pixel(world, x - half - 1, row, 0x2FA84C);
            plot_pixel(world, x + half + 1, row, 0x105A24);
        }
        fill_span(world, x - 2, x + 2, top, top, 0xF4FAFF);
        // The base climbs 7-k rows while the tier is 10-k rows tall, so each tier overlaps the one
        // below by three rows and, drawn later, covers them.
        b = b + k - 7;
    }

    // After four tiers b = base-22, three rows below the top tier's first row (base-25), so the
    // star spanning S-5..S-3 sits on the tip.
    const int S = b;
    fill_span(world, x - 1, x + 1, S - 5, S - 3, 0xFFD23F);
    plot_pixel(world, x, S - 6, 0xFFE9A0);
    plot_pixel(world, x - 2, S - 4, 0xFFD23F);
    plot_pixel(world, x + 2, S - 4, 0xFFD23F);
    plot_pixel(world, x, S - 3, 0xFFFFFF);

    const int64_t blink = truncate_wide(time_phase(time, 2.4f, 3.0));  // the lights come round every 3 steps
    // Light i sits at fraction f = (i+1)/17 of 28 rows up the tree, e.g. i = 0 at base-1 with half
    // = 7, i = 15 at base-26 with half = 0; the hash spreads it across that row's width.
    for (int i = 0; i < 16; ++i) {
        const float u = hash_unit_salted(tree_light_hash(site->column_hash, i), 0x01234567u);
        const float f = (float)(i + 1) / 17.0f;
        const int half = (int)((1.0f - f) * 8.0f);
        const int ly = base - (int)(f * 28.0f);
        const int lx = (int)((float)(2 * half + 4) * u) + x - half - 2;
        const uint32_t c = christmas_light_colours[i & 3];
        // One light in three is dimmed at each blink step, and the dimmed set moves by one light
        // every step; lit ones also blend a faint halo into three neighbours.
        if ((blink + i) % 3 == 0) {
            plot_pixel(world, lx, ly, scale_rgb(c, 0.45f));
        } else {
            plot_pixel(world, lx, ly, c);
            blend_pixel(world, lx + 1, ly, c, 70);
            blend_pixel(world, lx - 1, ly, c, 70);
            blend_pixel(world, lx, ly - 1, c, 70);
        }
    }
}

static void draw_candy_cane(World* world, int x, int g) {
    // Stripes swap every two rows because r & 2 flips after each pair of rows; the following spans
    // bend the hook over and down to the right.
    for (int r = 0; r < 16; ++r) fill_span(world, x, x + 1, g - 1 - r, g - 1 - r, (r & 2) ? 0xFFFFFF : CANE_RED);
    fill_span(world, x + 1, x + 2, g - 17, g - 17, CANE_RED);
    fill_span(world, x + 2, x + 3, g - 17, g - 17, 0xFFFFFF);
    fill_span(world, x + 3, x + 4, g - 16, g - 16, CANE_RED);
    fill_span(world, x + 4, x + 5, g - 17, g - 17, 0xFFFFFF);
    fill_span(world, x + 4, x + 5, g - 16, g - 14, CANE_RED);
}

static void draw_santa(World* world, const PropSite* site, double time) {
    const int x = site->screen_x, g = site->ground_y;
    const bool right = site->facing > 0;
    // bob = floor(1.5*sin + 0.5) runs from -1 to 2 and moves only the arms, so Santa waves while
    // body and head stay still.
    const int bob = (int)floorf(sinf(time_phase(time, 6.0f, TWO_PI)) * 1.5f + 0.5f);
    fill_span(world, x - 3, x - 1, g - 4, g - 1, DARK_RGB);
    fill_span(world, x + 1, x + 3, g - 4, g - 1, DARK_RGB);
    fill_span(world, x - 4, x + 4, g - 15, g - 5, SANTA_RED);
    fill_span(world, x - 4, x - 4, g - 15, g - 5, 0xE85050);
    fill_span(world, x + 4, x + 4, g - 15, g - 5, 0xA01C1C);
    fill_span(world, x - 4, x + 4, g - 5, g - 4, FUR_RGB);
    fill_span(world, x - 1, x + 1, g - 15, g - 5, FUR_RGB);
    fill_span(world, x - 4, x + 4, g - 10, g - 9, DARK_RGB);
    fill_span(world, x - 1, x + 1, g - 10, g - 9, 0xFFD23F);
    // The arms are not plain mirrors: each side has its own columns.
    const int hang = right ? x - 6 : x + 4;
    const int raised = right ? x + 4 : x - 5;
    fill_span(world, hang, hang + 1, g - 12 + bob, g - 8 + bob, SANTA_RED);
    fill_span(world, raised, raised + 1, g - 18 + bob, g - 13 + bob, SANTA_RED);
    fill_span(world, raised, raised + 1, g - 19 + bob, g - 18 + bob, SKIN_RGB);
    fill_span(world, x - 3, x + 3, g - 21, g - 16, SKIN_RGB);
    fill_span(world, x - 3, x + 3, g - 18, g - 15, FUR_RGB);
    plot_pixel(world, x - 2, g - 20, DARK_RGB);
    plot_pixel(world, x + 2, g - 20, DARK_RGB);
    plot_pixel(world, x, g - 19, 0xF08A8A);
    fill_span(world, x - 4, x + 4, g - 24, g - 21, SANTA_RED);
    fill_span(world, x - 4, x + 4, g - 22, g - 21, FUR_RGB);
    if (right) {
        fill_span(world, x + 3, x + 5, g - 26, g - 24, SANTA_RED);
        fill_span(world, x + 4, x + 5, g - 27, g - 26, FUR_RGB);
    } else {
        fill_span(world, x - 3, x - 1, g - 26, g - 24, SANTA_RED);
        fill_span(world, x - 4, x - 3, g - 27, g - 26, FUR_RGB);
    }
}

static void draw_reindeer(World* world, const PropSite* site, double time) {
    const int x = site->screen_x, g = site->ground_y;
    const int f = site->facing;
    const bool right = f > 0;
    // p is 0 or 1 and alternates each step; adding the site's phase keeps neighbouring reindeer
    // from nodding together.
    const int p = (int)((truncate_wide(time_phase(time, 2.0f, 2.0)) + site->phase) & 1);
    // Every fourth column index gets the red nose.
    const bool red_nose = (site->column_index & 3) == 0;

    fill_span(world, x - 6, x + 6, g - 11, g - 6, DEER_RGB);
    fill_span(world, x - 6, x + 6, g - 11, g - 11, 0xB88450);
    fill_span(world, x - 6, x + 6, g - 6, g - 6, DEER_DARK_RGB);
    // Legs by their right-facing left column; each leg gets its hoof before the next.
    static const int hind_legs[2] = {-5, -3};
    static const int fore_legs[2] = {3, 5};
    for (int k = 0; k < 4; ++k) {
        const bool hind = k < 2;
        const int a = hind ? hind_legs[k] : fore_legs[k - 2];
        // Mirroring a two-column leg at x+a..x+a+1 gives x-a-1..x-a, e.g. a = -5 draws x-5..x-4
        // facing right and x+4..x+5 facing left.
        const int left = right ? x + a : x - a - 1;
        fill_span(world, left, left + 1, g - 5, g - 1, hind ? DEER_DARK_RGB : DEER_RGB);
        fill_span(world, left, left + 1, g - 1, g - 1, HOOF_RGB);
    }
    if (right) {
        fill_span(world, x + 6, x + 9, g - 16 + p, g - 10 + p, DEER_RGB);
        fill_span(world, x + 7, x + 13, g - 18 + p, g - 14 + p, DEER_RGB);
        fill_span(world, x + 13, x + 14, g - 16 + p, g - 14 + p, red_nose ? 0xFF2A2A : 0x2A1A10);
    } else {
        fill_span(world, x - 9, x - 6, g - 16 + p, g - 10 + p, DEER_RGB);
        fill_span(world, x - 13, x - 7, g - 18 + p, g - 14 + p, DEER_RGB);
        fill_span(world, x - 14, x - 13, g - 16 + p, g - 14 + p, red_nose ? 0xFF2A2A : 0x2A1A10);
    }
    // On a faster timer of its own, every other step blends a glow over the nose column, x+13 when
    // facing right and x-13 when facing left.
    if (red_nose && (truncate_wide(time_phase(time, 4.0f, 2.0)) & 1))
        blend_pixel(world, x + 13 * f, g - 15 + p, 0xFF4040, 110);
    plot_pixel(world, x + 10 * f, g - 17 + p, 0x101010);
    // The white tail patch sits on the rear end, opposite the head.
    if (right) fill_span(world, x - 6, x - 5, g - 12, g - 11, 0xF4F4F4);
    else fill_span(world, x + 5, x + 6, g - 12, g - 11, 0xF4F4F4);
    // The antlers are not mirrors either: left-facing stems stand one column further out.
    const int stems[2] = {right ? x + 8 : x - 9, right ? x + 10 : x - 11};
    for (int stem : stems) {
        fill_span(world, stem, stem, g - 23 + p, g - 19 + p, ANTLER_RGB);
        plot_pixel(world, stem - f, g - 21 + p, ANTLER_RGB);
        fill_span(world, stem + f, stem + f, g - 24 + p, g - 23 + p, ANTLER_RGB);
    }
}

static void draw_christmas_lamp_post(World* world, int x, int g) {
    fill_span(world, x, x + 1, g - 26, g - 1, 0x2A2A34);
    fill_span(world, x - 2, x + 3, g - 29, g - 26, 0xFFE9A0);
    for (int j = -8; j <= 8; ++j)
        for (int i = -8; i <= 8; ++i)
            if (i * i + j * j < 64 && ((i + j) & 1) == 0) blend_pixel(world, x + 1 + i, g - 27 + j, 0xFFE9A0, 14);
    // A red bow with its two loops tied around the post, and a green garland above it.
    fill_span(world, x - 2, x + 3, g - 14, g - 13, CANE_RED);
    fill_span(world, x - 3, x - 1, g - 15, g - 13, CANE_RED);
    fill_span(world, x + 2, x + 4, g - 15, g - 13, CANE_RED);
    fill_span(world, x - 3, x + 4, g - 19, g - 19, 0x1E8A3A);
    fill_span(world, x - 2, x + 3, g - 18, g - 18, 0x1E8A3A);
}

void draw_christmas_prop(World* world, const PropSite* site) {
    const double time = holiday_time(world);
    const float pick = site->pick;
    const int x = site->screen_x, g = site->ground_y;
    // If pick is spread evenly over 0..1, trees take 30% of sites, gift piles and reindeer 18%
    // each, canes and Santas 12% each, and lamp posts the last 10%.
    if (pick < 0.30f) draw_christmas_tree(world, site, time);
    else if (pick < 0.48f) draw_gift_pile(world, x, g);
    else if (pick < 0.60f) draw_candy_cane(world, x, g);
    else if (pick < 0.72f) draw_santa(world, site, time);
    else if (pick < 0.90f) draw_reindeer(world, site, time);
    else draw_christmas_lamp_post(world, x, g);
}
