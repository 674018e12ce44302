// Lunar New Year: swaying lanterns on a post, plum blossom, red envelopes, a
// diamond sign, gold ingots and a kumquat tree; and the lantern the trims borrow.
#include <cmath>
#include <cstdlib>

#include "holidays/holiday_paint.h"
#include "holidays/holidays.h"
#include "paint/primitives.h"
#include "world/random.h"

// GOLD_RGB is the gold of the props; LANTERN_GOLD_RGB is the slightly paler gold of a lantern's
// cord, bands, plaque and tassel cord.
static const uint32_t GOLD_RGB = 0xFFC21F;
static const uint32_t LANTERN_GOLD_RGB = 0xFFD23F;
static const uint32_t RED_RGB = 0xD01824;
static const uint32_t DARK_WOOD_RGB = 0x7A1A1A;
static const uint32_t BARK_RGB = 0x3A2418;

// Takes x as the lantern's centre column before sway and top as the first row of its upper band.
// The cord takes the three rows above top, the red body rows top+2 to top+10, and the tassel
// reaches top+19. Later spans overwrite earlier ones, so the order of the fills sets the look.
void draw_red_lantern(World* world, int x, int top, float sway) {
    // Adding 0.5 and flooring rounds to the nearest column, with halves going up: a sway of 1.4
    // gives floor(1.9) = 1, -1.4 gives floor(-0.9) = -1, and -0.5 gives 0.
    const float rounded = floorf(sway + 0.5f);
    // A sway past a few columns (or not a number) hangs the lantern still.
    const int s = (rounded >= -64.0f && rounded <= 64.0f) ? (int)rounded : 0;
    const int xs = x + s;
    fill_span(world, xs, xs, top - 3, top - 1, LANTERN_GOLD_RGB);
    fill_span(world, xs - 4, xs + 4, top, top + 1, LANTERN_GOLD_RGB);
    fill_span(world, xs - 5, xs + 5, top + 2, top + 10, 0xE0202C);
    // Painted over the body, so the body keeps a lighter top row, three darker right-hand columns
    // and two light ribs.
    fill_span(world, xs - 5, xs + 5, top + 2, top + 2, 0xFF6A5A);
    fill_span(world, xs + 3, xs + 5, top + 2, top + 10, 0xB0141E);
    fill_span(world, xs - 2, xs - 2, top + 2, top + 10, 0xFF4A4A);
    fill_span(world, xs + 1, xs + 1, top + 2, top + 10, 0xFF4A4A);
    // A 3 x 3 gold plaque whose centre pixel goes back to the body red and then takes a pale blend
    // at weight 60.
    fill_span(world, xs - 1, xs + 1, top + 5, top + 7, LANTERN_GOLD_RGB);
    plot_pixel(world, xs, top + 6, 0xE0202C);
    fill_span(world, xs - 4, xs + 4, top + 11, top + 12, LANTERN_GOLD_RGB);
    fill_span(world, xs, xs, top + 13, top + 17, LANTERN_GOLD_RGB);
    fill_span(world, xs - 1, xs + 1, top + 17, top + 19, 0xFF4A4A);
    blend_pixel(world, xs, top + 6, 0xFFE9A0, 60);
}

// The post is two columns wide from the ground row g-1 up to g-36. A crossbar on rows g-36 and
// g-35 runs from x-12 to x+13, with gold knobs at both ends, and one lantern hangs from each end
// of the bar.
static void draw_lantern_post(World* world, const PropSite* site, double time) {
    const int x = site->screen_x, g = site->ground_y;
    fill_span(world, x, x + 1, g - 36, g - 1, DARK_WOOD_RGB);
    fill_span(world, x - 12, x + 13, g - 36, g - 35, DARK_WOOD_RGB);
    fill_span(world, x - 12, x - 11, g - 38, g - 36, GOLD_RGB);
    fill_span(world, x + 12, x + 13, g - 38, g - 36, GOLD_RGB);
    // The right lantern runs one radian ahead of the left, so the two never swing in step. With
    // amplitude 1.4, the rounding in draw_red_lantern gives a shift of only -1, 0 or 1 column.
    const float a = time_phase(time, 1.3f, TWO_PI) + (float)site->phase;
    draw_red_lantern(world, x - 10, g - 36, 1.4f * sinf(a));
    draw_red_lantern(world, x + 12, g - 36, 1.4f * sinf(a + 1.0f));
}

// Draws a three-wide trunk with two branches, then 18 blossoms. Each blossom's place comes from
// the site's column hash and its index k, not from time, so a site draws the same blossoms every
// frame.
static void draw_plum_tree(World* world, const PropSite* site) {
    const int x = site->screen_x, g = site->ground_y;
    fill_span(world, x - 1, x + 1, g - 14, g - 1, BARK_RGB);
    fill_span(world, x - 6, x - 1, g - 18, g - 18, BARK_RGB);
    fill_span(world, x + 2, x + 8, g - 20, g - 20, BARK_RGB);
    fill_span(world, x - 8, x - 8, g - 22, g - 18, BARK_RGB);
    for (int k = 0; k < 18; ++k) {
        const uint32_t h = spread_chain_hash(site->column_hash, 50 + k);
        // The unit value is scaled by 22 columns from x-11 and by 14 rows from g-28, which puts
        // the blossoms in the crown above the branches.
        const int x0 = x - 11 + (int)(hash_unit_salted(h, 0x01234567u) * 22.0f);
        const int y0 = g - 28 + (int)(hash_unit_salted(h, 0x870F0FD2u) * 14.0f);
        // Even and odd blossoms take the two pinks in turn, and each 2 x 2 blossom gets a white
        // top-left pixel.
        fill_span(world, x0, x0 + 1, y0, y0 + 1, (k & 1) ? 0xFFB0CC : 0xFF7AA8);
        plot_pixel(world, x0, y0, 0xFFFFFF);
    }
}

// Draws three 5 x 8 envelopes, each with a lighter top edge and a gold seal. The middle one sits
// three rows higher; it is drawn second, so the right envelope covers its right column.
static void draw_red_envelopes(World* world, const PropSite* site) {
    static const int corners[3][2] = {{-8, -9}, {-2, -12}, {4, -9}};
    for (const auto& c : corners) {
        const int x = site->screen_x + c[0], y = site->ground_y + c[1];
        fill_span(world, x, x + 4, y, y + 7, RED_RGB);
        fill_span(world, x, x + 4, y, y, 0xFF6A5A);
        fill_span(world, x + 1, x + 3, y + 3, y + 5, GOLD_RGB);
    }
}

static void draw_diamond_sign(World* world, const PropSite* site) {
    const int x = site->screen_x, g = site->ground_y;
    fill_span(world, x, x, g - 10, g - 1, DARK_WOOD_RGB);
    for (int y = -25; y <= -11; ++y) {
        // d is the distance from the centre row g-18, and the half-width is 7 - d. The centre row
        // spans x-7..x+7, row g-21 (d = 3) spans x-4..x+4, and rows g-25 and g-11 (d = 7) are the
        // single column x. The three rows with d <= 1 form a gold band.
        const int d = abs(y + 18);
        fill_span(world, x - (7 - d), x + 7 - d, g + y, g + y, d <= 1 ? GOLD_RGB : RED_RGB);
    }
    // The gold strokes drawn on top of the red diamond form the glyph on the sign.
    fill_span(world, x - 3, x + 3, g - 18, g - 18, GOLD_RGB);
    fill_span(world, x, x, g - 22, g - 14, GOLD_RGB);
    fill_span(world, x - 2, x + 2, g - 20, g - 20, GOLD_RGB);
    fill_span(world, x - 2, x + 2, g - 16, g - 16, GOLD_RGB);
    fill_span(world, x + 1, x + 2, g - 14, g - 14, GOLD_RGB);
}

// Draws five ingots, two on the ground, one above them and two on top; later ingots overwrite
// earlier ones where they touch. On each ingot the 10-wide light rim covers the body's top row,
// and a darker row lies under the body.
static void draw_gold_ingots(World* world, const PropSite* site) {
    static const int places[5][2] = {{-7, -2}, {-1, -8}, {5, -2}, {-3, -11}, {3, -11}};
    for (const auto& p : places) {
        const int x = site->screen_x + p[0], y = site->ground_y + p[1];
        fill_span(world, x, x + 7, y - 2, y, GOLD_RGB);
        fill_span(world, x - 1, x + 8, y - 3, y - 2, 0xFFE27A);
        fill_span(world, x + 1, x + 6, y + 1, y + 1, 0xC08A10);
    }
}

static void draw_kumquat_tree(World* world, const PropSite* site) {
    const int x = site->screen_x, g = site->ground_y;
    // The pot is 11 columns wide and rows g-7 to g-1, with a gold rim row and a dark base row
    // painted over it.
    fill_span(world, x - 5, x + 5, g - 7, g - 1, 0xC4202C);
    fill_span(world, x - 5, x + 5, g - 7, g - 7, GOLD_RGB);
    fill_span(world, x - 5, x + 5, g - 1, g - 1, 0x8A1018);
    fill_span(world, x, x, g - 12, g - 8, BARK_RGB);
    // The canopy is the set of pixels with 2dy^2 + dx^2 <= 43, centred on row g-17. At dy = 0,
    // |dx| reaches 6 (36 <= 43, 49 > 43); at dy = ±4, |dx| reaches 3. For dy = ±5, 50 > 43
    // already, so rows past ±4 stay empty and the canopy is 9 rows tall.
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -7; dx <= 7; ++dx)
            if (2 * dy * dy + dx * dx <= 43)
                plot_pixel(world, x + dx, g - 17 + dy, ((dx + dy) & 3) == 0 ? 0x4CB05A : 0x2F8A3A);
    // Five fruits take hash indices 60 to 64, spread over 11 columns from x-6 and 8 rows from
    // g-21.
    for (int k = 0; k < 5; ++k) {
        const uint32_t h = spread_chain_hash(site->column_hash, 60 + k);
        const int fx = x - 6 + (int)(hash_unit_salted(h, 0x01234567u) * 11.0f);
        const int fy = g - 21 + (int)(hash_unit_salted(h, 0x870F0FD2u) * 8.0f);
        fill_span(world, fx, fx + 1, fy, fy + 1, 0xFF8A1A);
    }
}

// site->pick picks one prop by band: below 0.30 the lantern post, then the plum tree up to 0.50,
// the envelopes to 0.66, the sign to 0.80, the ingots to 0.90, and the kumquat tree for the rest.
// Only the post needs the time.
void draw_lunar_new_year_prop(World* world, const PropSite* site) {
    const float pick = site->pick;
    if (pick < 0.30f) draw_lantern_post(world, site, holiday_time(world));
    else if (pick < 0.50f) draw_plum_tree(world, site);
    else if (pick < 0.66f) draw_red_envelopes(world, site);
    else if (pick < 0.80f) draw_diamond_sign(world, site);
    else if (pick < 0.90f) draw_gold_ingots(world, site);
    else draw_kumquat_tree(world, site);
}
