// Greeting signs: a board on two posts with the day's words, a rippling
// fringe and, on the festive days, chasing lights along the top.
#include <cmath>
#include <cstring>

#include "art/firework_colours.h"
#include "holidays/holiday_paint.h"
#include "holidays/holidays.h"
#include "maths/colour.h"
#include "paint/font.h"
#include "paint/primitives.h"
#include "paint/view_cells.h"
#include "world/places.h"
#include "world/random.h"
#include "world/terrain.h"

// Indexed by holiday - 1.
static const char* const banner_top_words[9] = {"MERRY", "MERRY", "HAPPY",     "HAPPY", "GONG XI",
                                                "THANK YOU", "HAPPY", "HAPPY", "HAPPY"};
// Every per-holiday table here must keep nine entries in the same holiday order as
// banner_top_words, because draw_banner reads them all with the one index holiday - 1.
static const char* const banner_bottom_words[9] = {"CHRISTMAS EVE", "CHRISTMAS", "VALENTINES DAY",
                                                   "THANKSGIVING",  "FA CAI",    "VETERANS",
                                                   "NEW YEAR",      "HALLOWEEN", "NEW YEARS EVE"};
static const uint32_t banner_text_colours[9] = {0xFFF3C2, 0xFFF3C2, 0xFFFFFF, 0xFFF3C2, 0xFFE9A0,
                                                0xFFFFFF, 0xFFE9A0, 0xFF9A30, 0xFFE9A0};
static const uint32_t banner_frame_colours[9] = {0x1E8A3A, 0x1E8A3A, 0xFFB0CC, 0xF0B02A, 0xFFC21F,
                                                 0xD6283A, 0xFFD23F, 0xE8742A, 0xFFD23F};
static const uint32_t banner_board_colours[9] = {0xC4202C, 0xC4202C, 0xE8406E, 0xB8601C, 0xD01824,
                                                 0x23408E, 0x141E4D, 0x2B1346, 0x141E4D};
// Halloween's top-row lights cycle through these three instead of the five shared firework
// colours.
static const uint32_t halloween_light_colours[3] = {0xFF8A1A, 0xA060F0, 0x6CFF3A};

static const uint32_t POST_RGB = 0x6B3E1F;
static const uint32_t POST_LIGHT_RGB = 0x8A5A2B;
// Each cell of BANNER_CELL world columns holds at most one sign; BANNER_HALF_WIDTH is the
// half-width is_flat_spot must find level around the sign's centre.
static const int BANNER_CELL = 520;
static const int BANNER_HALF_WIDTH = 30;

// Pixel width of a line at 8 columns per character less the last 2, e.g. "MERRY" gives 5*8-2 = 38
// and "THANK YOU" 70; an empty string gives 0.
static int text_width(const char* text) {
    const int n = (int)strlen(text);
    return n > 0 ? n * 8 - 2 : 0;
}

// One sign centred on buffer column sx, standing on world row gy.
static void draw_banner(World* world, int holiday, int sx, int gy, double time) {
    const int index = holiday - 1;
    const char* top = banner_top_words[index];
    const char* bottom = banner_bottom_words[index];
    const int top_w = text_width(top), bottom_w = text_width(bottom);
    const int maxw = top_w > bottom_w ? top_w : bottom_w;
    // The board is 12 columns wider than the longer line, e.g. Christmas Eve: max(38, 102) + 12 =
    // 114, so left = sx-57 and right = sx+57 (one past the last column).
    const int bw = maxw + 12;
    const int left = sx - (bw >> 1);
    const int right = left + bw;
    const uint32_t frame = banner_frame_colours[index];
    const uint32_t board = banner_board_colours[index];

    // Each post is three columns wide and 45 rows tall down to the ground row, its outer-left
    // column lit; posts are painted before the frame, which covers their inner columns.
    fill_span(world, left - 1, left + 1, gy - 45, gy - 1, POST_RGB);
    fill_span(world, left - 1, left - 1, gy - 45, gy - 1, POST_LIGHT_RGB);
    fill_span(world, right - 2, right, gy - 45, gy - 1, POST_RGB);
    fill_span(world, right - 2, right - 2, gy - 45, gy - 1, POST_LIGHT_RGB);
    // The frame is the ring two pixels wide around the board, its top row lit.
    fill_span(world, left, right - 1, gy - 43, gy - 42, frame);
    fill_span(world, left, right - 1, gy - 14, gy - 13, frame);
    fill_span(world, left, left + 1, gy - 41, gy - 15, frame);
    fill_span(world, right - 2, right - 1, gy - 41, gy - 15, frame);
    fill_span(world, left + 2, right - 3, gy - 40, gy - 15, board);
    fill_span(world, left + 2, right - 3, gy - 41, gy - 41, lighten(board, 0.25f));
    const uint32_t text = banner_text_colours[index];
    // Both lines are centred on sx by their own widths, the top one starting at row gy-38 and the
    // bottom one at gy-25.
    draw_small_text(world, sx - (top_w >> 1), gy - 38, top, 2, text);
    draw_small_text(world, sx - (bottom_w >> 1), gy - 25, bottom, 2, text);

    const float wave = time_phase(time, 3.0f, TWO_PI);
    // The fringe is one pixel every third column just under the frame; dip = floor(0.6*sin + 0.6)
    // is only ever 0 or 1, and neighbouring pixels are 3 radians apart in phase. The break test
    // comes after plotting, so the last pixel is the first multiple of 3 reaching maxw+5, e.g. 108
    // for maxw 102.
    for (int off = 0;; off += 3) {
        const int dip = (int)floorf(0.6f * sinf(wave + (float)off + 2.0f) + 0.6f);
        plot_pixel(world, left + 2 + off, gy - 12 + dip, frame);
        if (off >= maxw + 5) break;
    }

    // By the word tables these are the Christmas Eve, Christmas, Fa Cai, New Year and New Years
    // Eve signs.
    const bool chase = holiday == 1 || holiday == 2 || holiday == 5 || holiday == 7 || holiday == 9;
    if (chase) {
        const int64_t step = truncate_wide(time_phase(time, 2.0f, 5.0));
        // A bulb every fourth column along the posts' top row; adding step to the bulb number
        // moves the colour pattern along by one bulb per step.
        for (int off = 0; off < bw; off += 4)
            plot_pixel(world, left + off, gy - 44, firework_colours[non_negative_mod(off / 4 + step, 5)]);
    } else if (holiday == HOLIDAY_HALLOWEEN) {
        const int64_t step = truncate_wide(time_phase(time, 1.5f, 3.0));
        for (int off = 0; off < bw; off += 4)
            plot_pixel(world, left + off, gy - 44, halloween_light_colours[non_negative_mod(off / 4 + step, 3)]);
    }
}

void draw_banner_signs(World* world) {
    const int32_t holiday = world->holiday_mode;
    if (holiday < 1 || holiday > 9) return;
    const int64_t camx = world_column_wide(world->camera_x);
    const double time = holiday_time(world);
    // Signs stand at the same places on every holiday: the key leaves the day out.
    const uint32_t key = hash_key(world->seed, 0xBA22);
    // The 90-column margin lets signs whose centre lies just off screen still draw their visible
    // part.
    const CellRange cells = cells_in_view(world, camx, 90, BANNER_CELL);
    for (int64_t m = cells.first; m <= cells.last; ++m) {
        const uint32_t hb = spread_chain_hash(key, (int32_t)m);
        // The sign stands 70 columns into its cell plus up to 240 more from the hash, e.g. a draw
        // of 0.5 gives m*520 + 190.
        const int64_t x = m * BANNER_CELL + 70 + (int)(hash_unit_salted(hb, 0x870F0FD2u) * 240.0f);
        if (!is_flat_spot(world, x, BANNER_HALF_WIDTH)) continue;
        // Terrain height counts upward from ground_row, so subtracting it gives the buffer row of
        // the surface at x.
        const int gy = world->ground_row - sample_terrain_height(world, x);
        draw_banner(world, holiday, (int)(x - camx), gy, time);
    }
}
