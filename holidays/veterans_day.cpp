// Veterans Day: tall and small waving flags, poppies and a line of bunting.
#include <cmath>

#include "holidays/holiday_paint.h"
#include "holidays/holidays.h"
#include "maths/colour.h"
#include "paint/primitives.h"
#include "world/random.h"

// Draws one Veterans Day prop at a prop site, picked by the site's pick value: one tall flag,
// three small flags, five poppies, or bunting between two posts. Flags are drawn column by column
// from the pole outward, and each column is shifted by a sine wave driven by the holiday time and
// a phase. The three small flags take phases p-1, p and p+1, so they wave slightly out of step.
// Poppy heights come from hashes of the site's column hash, so a site draws the same poppies on
// every frame.
static const uint32_t FLAG_RED = 0xD6283A;
static const uint32_t FLAG_WHITE = 0xFFFFFF;
static const uint32_t FLAG_BLUE = 0x23408E;
static const uint32_t FLAG_SHADOW = 0x203060;

void draw_flag_on_pole(World* world, int x, int g, int phase, int ph, int w) {
    // Sizes out of range draw nothing, which also limits the loop below to at most 1024 columns of
    // 13 rows each.
    if (w < 0 || w > 1024 || ph < 0 || ph > 4096) return;
    const int top = g - ph;
    fill_span(world, x, x + 1, top, g - 1, 0xE8E8F0);
    fill_span(world, x, x, top, g - 1, 0xFFFFFF);
    plot_pixel(world, x, top - 2, 0xFFD23F);
    fill_span(world, x - 1, x + 1, top - 1, top - 1, 0xFFD23F);
    plot_pixel(world, x, top, 0xFFD23F);

    // Subtracting this time-driven phase inside the sine moves the crests along j as time
    // advances.
    const float flutter = time_phase(holiday_time(world), 4.5f, TWO_PI);
    // The canton is two fifths of the width: 8 columns when w is 21, 3 when w is 8.
    const int canton = (2 * w) / 5;
    for (int j = 0; j < w; ++j) {
        // The wave grows from nothing at the pole to about a row at the free end.
        const float wave = 1.3f * sinf(0.45f * (float)j - flutter + (float)phase) * ((float)j / (float)w);
        // Rounds to the nearest row: a wave of 0.6 gives 1, and -0.6 gives floorf(-0.1) = -1.
        const int r = (int)floorf(wave + 0.5f);
        const int column = x + j + 2;
        const bool in_canton = j < canton;
        const bool shaded = j > w / 2;
        for (int k = 1; k <= 13; ++k) {
            uint32_t c;
            // Rows 1 to 13 outside the canton alternate red on odd k and white on even k, which
            // gives 7 red and 6 white stripes. Inside the canton, row 1 and rows 2 to 7 are blue,
            // with white stars on odd rows at even, non-zero columns.
            if (k == 1) c = in_canton ? FLAG_BLUE : FLAG_RED;
            else if (in_canton && k <= 7) c = ((k & 1) && (j & 1) == 0 && j != 0) ? FLAG_WHITE : FLAG_BLUE;
            else c = (k & 1) ? FLAG_RED : FLAG_WHITE;
            if (shaded) c = mix_rgb(c, FLAG_SHADOW, 0.1f);
            plot_pixel(world, column, top + r + k, c);
        }
    }
}

static void draw_poppies(World* world, const PropSite* site) {
    for (int j = -2; j <= 2; ++j) {
        // Five poppies four pixels apart, from x-8 to x+8.
        const int x = site->screen_x + 4 * j, g = site->ground_y;
        const uint32_t h = spread_chain_hash(site->column_hash, 9 + j);
        // Scales a hash-derived unit value by 5 and adds 5. A value below 1 gives a stem 5 to 9
        // pixels tall.
        const int H = 5 + (int)(hash_unit_salted(h, 0x92E6A4A8u) * 5.0f);
        fill_span(world, x, x, g - H, g - 1, 0x3A8A3A);
        plot_pixel(world, x + 1, g - H / 2, 0x3A8A3A);
        fill_span(world, x - 2, x + 2, g - H - 3, g - H, 0xE02020);
        fill_span(world, x - 1, x + 1, g - H - 4, g - H - 4, 0xE02020);
        plot_pixel(world, x - 2, g - H - 3, 0xFF5A4A);
        plot_pixel(world, x, g - H - 2, 0x1A1010);
        plot_pixel(world, x - 1, g - H - 1, 0x1A1010);
    }
}

static void draw_bunting(World* world, const PropSite* site) {
    static const uint32_t pennant_colours[3] = {FLAG_RED, FLAG_WHITE, FLAG_BLUE};
    const int sx = site->screen_x, g = site->ground_y;
    fill_span(world, sx - 20, sx - 19, g - 20, g - 1, 0x6B3E1F);
    fill_span(world, sx + 20, sx + 21, g - 20, g - 1, 0x6B3E1F);
    for (int k = 0; k < 20; ++k) {
        const int x = sx - 19 + 2 * k;
        // The cord sags along a half sine. At k 0 and 19 it sits at row g-19, and at k 9 and 10
        // truncation gives s = 3, so row g-16.
        const int s = (int)(4.0f * sinf((float)k / 19.0f * 3.1416f));
        plot_pixel(world, x, g - 19 + s, 0x4A3A2A);
        // Pennants hang only on even k, which makes ten of them.
        if (k & 1) continue;
        // For even k, k % 3 runs 0, 2, 1, 0, 2, 1 and so on, so the colours repeat red, blue,
        // white.
        const uint32_t c = pennant_colours[k % 3];
        fill_span(world, x - 1, x + 1, g - 18 + s, g - 17 + s, c);
        plot_pixel(world, x, g - 16 + s, c);
    }
}

void draw_veterans_day_prop(World* world, const PropSite* site) {
    const int x = site->screen_x, g = site->ground_y, p = site->phase;
    const float pick = site->pick;
    // Below 0.34 one tall flag is drawn, up to 0.58 three small flags, up to 0.82 poppies, and
    // bunting otherwise.
    if (pick < 0.34f) {
        draw_flag_on_pole(world, x, g, p, 40, 21);
    } else if (pick < 0.58f) {
        draw_flag_on_pole(world, x - 9, g, p - 1, 12, 8);
        draw_flag_on_pole(world, x, g, p, 12, 8);
        draw_flag_on_pole(world, x + 9, g, p + 1, 12, 8);
    } else if (pick < 0.82f) {
        draw_poppies(world, site);
    } else {
        draw_bunting(world, site);
    }
}
