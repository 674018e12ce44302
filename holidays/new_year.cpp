// New Year's Day and New Year's Eve: balloons, champagne, streamers, party
// poppers, the lit year sign and, on the Eve, a street clock.
#include <cmath>
#include <cstdio>

#include "holidays/holiday_paint.h"
#include "holidays/holidays.h"
#include "maths/colour.h"
#include "paint/ellipse.h"
#include "paint/font.h"
#include "paint/line.h"
#include "paint/primitives.h"
#include "world/random.h"

// Indexed by balloon number, so the four balloons go gold, silver, gold, pale silver from left to
// right.
static const uint32_t new_year_balloon_colours[4] = {0xFFD23F, 0xC8D0E0, 0xFFD23F, 0xE8ECF8};
static const uint32_t party_popper_colours[3] = {0xFF4D7A, 0x4FA6F5, 0xFFD23F};
static const uint32_t GOLD_RGB = 0xFFD23F;
static const uint32_t PINK_RGB = 0xFF4D7A;
static const uint32_t NAVY_RGB = 0x141E4D;

// A stake rises from the ground to g-6, and four balloons are tied to its top. Their centres start
// at x-10 and step 5 columns right. Odd balloons sit 6 rows higher (g-32 against g-26), and each
// string ends at cy+6, just under its balloon.
static void draw_balloon_bunch(World* world, int x, int g, double time) {
    fill_span(world, x, x, g - 6, g - 1, 0x8A5A2B);
    const float sway_phase = time_phase(time, 1.0f, TWO_PI), glint = time_phase(time, 3.0f, TWO_PI);
    for (int Y = 0; Y < 4; ++Y) {
        // floor(1.5 sin) gives a sway from -2 to 1 column, since floor(-1.5) = -2 and floor(1.5) =
        // 1. Each balloon is one radian further along, so they sway out of step.
        const int sway = (int)floorf(sinf(sway_phase + (float)Y) * 1.5f);
        const int cy = g - 26 - 6 * (Y & 1);
        const int cx = x - 10 + 5 * Y + sway;
        const uint32_t c = new_year_balloon_colours[Y];
        draw_line(world, x, g - 6, cx, cy + 6, 0x6A6A7A, 160);
        fill_ellipse(world, cx, cy, 4.0f, 5.0f, c);
        plot_pixel(world, cx - 1, cy - 2, 0xFFFFFF);
        plot_pixel(world, cx + 2, cy + 1, scale_rgb(c, 0.75f));
        // The glint pixel shows only while the sine is above 0.8, a short part of each cycle.
        // Balloons are staggered 1.6 radians, so they glint at different moments.
        if (sinf(glint + 1.6f * (float)Y) > 0.8f) plot_pixel(world, cx + 2, cy - 3, 0xFFFFFF);
    }
}

static void draw_champagne(World* world, const PropSite* site, double time) {
    const int x = site->screen_x, g = site->ground_y;
    fill_span(world, x - 2, x + 2, g - 14, g - 1, 0x1E6A3A);
    fill_span(world, x - 2, x - 2, g - 14, g - 1, 0x3AA85A);
    fill_span(world, x - 1, x + 1, g - 18, g - 15, 0x1E6A3A);
    fill_span(world, x - 1, x + 1, g - 19, g - 19, GOLD_RGB);
    fill_span(world, x - 2, x + 2, g - 8, g - 5, 0xFFF3C2);
    // p cycles through [0, 2). The low three bits of the column seed shift its phase, so bottles
    // at different sites pop at different moments.
    const float p = fmodf(time_phase(time, 0.8f, 2.0) + (float)(site->column_seed & 7u), 2.0f);
    // The cork and the spray show only in the first 0.7 of each cycle. At p = 0.5 the cork is at
    // row g-32 and the spray row at g-28, because the cork climbs 22 rows per unit of p and the
    // spray only 12.
    if (p < 0.7f) {
        plot_pixel(world, x, g - 21 - (int)(22.0f * p), GOLD_RGB);
        const int ys = g - 22 - (int)(12.0f * p);
        plot_pixel(world, x - 2, ys, 0xFFFFFF);
        plot_pixel(world, x - 1, ys - 1, 0xFFFFFF);
        plot_pixel(world, x, ys, 0xFFFFFF);
        plot_pixel(world, x + 1, ys - 1, 0xFFFFFF);
        plot_pixel(world, x + 2, ys, 0xFFFFFF);
    }
    // gx takes only the values x+8 and x+15, so two glasses stand to the right of the bottle.
    for (int gx = x + 8; gx <= x + 15; gx += 7) {
        fill_span(world, gx, gx + 3, g - 10, g - 6, 0xE8F4FF);
        fill_span(world, gx + 1, gx + 2, g - 5, g - 2, 0xD0E0F0);
        fill_span(world, gx - 1, gx + 4, g - 1, g - 1, 0xE8F4FF);
        fill_span(world, gx + 1, gx + 2, g - 9, g - 7, GOLD_RGB);
    }
}

// A striped pole 30 rows tall with a gold cap, and three 20-pixel streamers hanging from row g-30.
// Each streamer has its own root column offset and phase offset.
static void draw_streamer_pole(World* world, int x, int g, double time) {
    static const struct {
        int base;
        float phi;
        uint32_t rgb;
    } streamers[3] = {{-2, 0.0f, PINK_RGB}, {1, 2.1f, 0x7DF9FF}, {4, 4.2f, GOLD_RGB}};
    fill_span(world, x, x + 1, g - 30, g - 1, 0xC8D0E0);
    fill_span(world, x - 1, x + 1, g - 33, g - 33, GOLD_RGB);
    fill_span(world, x - 1, x + 1, g - 29, g - 29, GOLD_RGB);
    fill_span(world, x - 2, x + 2, g - 32, g - 30, GOLD_RGB);
    const float wave = time_phase(time, 2.5f, TWO_PI);
    // A swing stays within 5.75 columns, so a streamer wholly beside the
    // buffer, or a pixel on a row off it, needs no sine.
    for (const auto& s : streamers) {
        // The root is taken in 64 bits, so adding the offset and the ±5 margin cannot overflow
        // int.
        const int64_t root = (int64_t)x + s.base;
        if (root + 5 < 0 || root - 5 >= world->width) continue;
        for (int i = 0; i < 20; ++i) {
            // Adding view_offset_y and comparing unsigned turns a negative buffer row into a huge
            // value. One test therefore rejects rows both above and below the buffer.
            if ((uint32_t)(g - 30 + i) + (uint32_t)world->view_offset_y >= (uint32_t)world->height) continue;
            // The amplitude grows down the streamer, from 1.0 at i = 0 to 5.75 at i = 19. The
            // phase moves 0.5 radian per row, so a wave runs along the streamer.
            const float swing = (0.25f * (float)i + 1.0f) * sinf(wave + 0.5f * (float)i + s.phi);
            plot_pixel(world, x + s.base + (int)swing, g - 30 + i, s.rgb);
        }
    }
}

// Three cones stand 8 columns apart, from bx = x-7, each built from rows r = 0 (bottom) to 8, with
// a gold burst above. The width is min(r/2 + 2, 5): 2 at r = 0, 3 at r = 2, 4 at r = 4 and 5 from
// r = 6.
static void draw_party_poppers(World* world, int x, int g) {
    for (int k = 0; k < 3; ++k) {
        const int bx = x - 7 + 8 * k;
        for (int r = 0; r <= 8; ++r) {
            const int w = r / 2 + 2 < 5 ? r / 2 + 2 : 5;
            // The left edge moves from bx-2 at r = 0 to bx+2 at r = 8, so each cone leans as it
            // rises. Rows with bit 1 set (2, 3, 6, 7) are white stripes.
            const int left = bx + r / 3 - (8 - r) / 3;
            fill_span(world, left, left + w - 1, g - 1 - r, g - 1 - r, (r & 2) ? 0xFFFFFF : party_popper_colours[k]);
        }
        const int c = bx + 1;
        plot_pixel(world, c, g - 11, GOLD_RGB);
        fill_span(world, c - 1, c + 1, g - 10, g - 10, GOLD_RGB);
        plot_pixel(world, c, g - 9, GOLD_RGB);
    }
}

static void draw_year_sign(World* world, int x, int g) {
    // The Eve already shows the coming year; added in 64 bits so the last
    // year of the int range has a successor, and cut to the sign's seven places.
    const int64_t year = (int64_t)world->clock_year + (world->holiday_mode == HOLIDAY_NEW_YEARS_EVE ? 1 : 0);
    // 24 bytes hold any 64-bit value in decimal with its sign and terminator, so snprintf never
    // truncates before the cut to seven places.
    char text[24];
    snprintf(text, sizeof text, "%lld", (long long)year);
    text[7] = '\0';
    fill_span(world, x - 27, x - 26, g - 24, g - 1, 0x6B3E1F);
    fill_span(world, x + 25, x + 26, g - 24, g - 1, 0x6B3E1F);
    // A gold ring two pixels wide around the navy board.
    fill_span(world, x - 29, x + 28, g - 38, g - 37, GOLD_RGB);
    fill_span(world, x - 29, x + 28, g - 21, g - 20, GOLD_RGB);
    fill_span(world, x - 29, x - 28, g - 36, g - 22, GOLD_RGB);
    fill_span(world, x + 27, x + 28, g - 36, g - 22, GOLD_RGB);
    fill_span(world, x - 27, x + 26, g - 36, g - 22, NAVY_RGB);
    draw_digit_text(world, x - 23, g - 34, text, 2, GOLD_RGB);
    // step advances three times per unit of holiday time. The 15 chaser pixels sit every 4 columns
    // along the top ring, from x-29 to x+27, and each swaps between white and pink as step changes
    // parity.
    const int64_t step = truncate_wide(3.0 * holiday_time(world));
    for (int i = 0; i < 15; ++i) plot_pixel(world, x - 29 + 4 * i, g - 38, ((step + i) & 1) ? 0xFFFFFF : PINK_RGB);
}

// Plots the pixels (x + i, cy + j) with i^2 + j^2 <= limit, |i| and |j| at most
// reach. A row's pixels are one run, out to the widest i the limit allows; rows
// off the buffer are passed over.
static void draw_clock_disc(World* world, int x, int cy, int reach, int limit, uint32_t rgb) {
    for (int j = -reach; j <= reach; ++j) {
        if ((uint32_t)(cy + j) + (uint32_t)world->view_offset_y >= (uint32_t)world->height) continue;
        // run starts at reach and shrinks until run^2 + j^2 fits the limit. With reach 13 and
        // limit 175, j = 0 keeps 13, while j = ±13 ends at 2 (4 + 169 = 173, but 9 + 169 = 178), a
        // 5-pixel row. If even run 0 fails, run ends at -1 and the row plots nothing.
        int run = reach;
        while (run >= 0 && run * run + j * j > limit) --run;
        for (int i = -run; i <= run; ++i) plot_pixel(world, x + i, cy + j, rgb);
    }
}

// A gold disc (reach 13, limit 175) under a cream face (reach 11, limit 126) leaves a gold ring
// about two pixels wide. The clock stands on a post from g-16 to the ground.
static void draw_street_clock(World* world, int x, int g) {
    const int cy = g - 28;
    fill_span(world, x - 1, x + 1, g - 16, g - 1, 0x6B3E1F);
    draw_clock_disc(world, x, cy, 13, 175, GOLD_RGB);
    draw_clock_disc(world, x, cy, 11, 126, 0xF4F1E0);
    for (int k = 0; k < 12; ++k) {
        // 0.5236 is about a twelfth of a turn. k = 0 sits at the top (cos = 1, so dy = 9 and the
        // row is cy-9), and rows are subtracted because they grow downward. Marks with k a
        // multiple of 3 are 2 x 2; the rest are single pixels.
        const float a = (float)k * 0.5236f;
        const int dx = (int)lroundf(sinf(a) * 9.0f), dy = (int)lroundf(cosf(a) * 9.0f);
        const int size = k % 3 == 0 ? 2 : 1;
        fill_span(world, x + dx, x + dx + size - 1, cy - dy, cy - dy + size - 1, 0x2A3166);
    }
    // The hour hand's position is clock_hour folded into twelve plus the minute fraction: 15:30
    // gives 3.5, or 3.5/12 of a turn (6.2832 stands for a full turn). The hand is 5 pixels long,
    // the minute hand 8, and both turn clockwise from the top.
    const float hour = (float)world->clock_minute / 60.0f + (float)non_negative_mod(world->clock_hour, 12);
    const float ha = hour / 12.0f * 6.2832f;
    draw_line(world, x, cy, x + (int)lroundf(sinf(ha) * 5.0f), cy - (int)lroundf(cosf(ha) * 5.0f), NAVY_RGB, 160);
    const float minute = (float)world->clock_second / 60.0f + (float)world->clock_minute;
    const float ma = minute / 60.0f * 6.2832f;
    draw_line(world, x, cy, x + (int)lroundf(sinf(ma) * 8.0f), cy - (int)lroundf(cosf(ma) * 8.0f), NAVY_RGB, 160);
    plot_pixel(world, x, cy, PINK_RGB);
}

// Only on New Year's Eve does a pick of 0.90 or more give the street clock, leaving the year sign
// the band 0.78..0.90. On New Year's Day the sign takes all picks from 0.78.
void draw_new_year_prop(World* world, const PropSite* site) {
    const double time = holiday_time(world);
    const float pick = site->pick;
    const int x = site->screen_x, g = site->ground_y;
    const bool eve = world->holiday_mode == HOLIDAY_NEW_YEARS_EVE;
    if (pick < 0.26f) draw_balloon_bunch(world, x, g, time);
    else if (pick < 0.44f) draw_champagne(world, site, time);
    else if (pick < 0.64f) draw_streamer_pole(world, x, g, time);
    else if (pick < 0.78f) draw_party_poppers(world, x, g);
    else if (eve && pick >= 0.90f) draw_street_clock(world, x, g);
    else draw_year_sign(world, x, g);
}
