// Holiday painters that pass over rows and columns beside the buffer: drawn
// across every edge of a small buffer, they must leave exactly the pixels the
// same drawing leaves in the middle of a larger buffer.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "holidays/holiday_canvas.h"
#include "world/random.h"

using holiday_canvas::Canvas;

namespace {

constexpr int SMALL_W = 40, SMALL_H = 30;
constexpr int MARGIN_X = 60, MARGIN_Y = 50;

uint32_t noise_at(int column, int row) {
    return lowbias32((uint32_t)(column + 1000) * 0x9E3779B1u + (uint32_t)(row + 1000) * 0x85EBCA77u);
}

void fill_noise(Canvas& canvas, int column_shift, int row_shift) {
    for (int r = 0; r < canvas.world->height; ++r)
        for (int c = 0; c < canvas.world->width; ++c)
            canvas.pixels[(size_t)r * canvas.world->width + c] = noise_at(c - column_shift, r - row_shift);
}

void set_clock(World* w, int32_t holiday) {
    w->holiday_mode = holiday;
    w->total_time = 17.3;
    w->clock_year = 2025;
    w->clock_hour = 23;
    w->clock_minute = 41;
    w->clock_second = 12;
}

// paint(world, x, y) at places across every edge of the small buffer, each
// compared with the same drawing in the middle of a large one.
void expect_cut_cleanly(int32_t holiday, const std::function<void(World*, int, int)>& paint) {
    for (int offset : {0, 6, -4})
        for (int x : {-16, -6, -1, 0, 5, 20, 34, 39, 44, 55})
            for (int y : {-12, -1, 0, 9, 20, 29, 33, 44, 70}) {
                Canvas small(SMALL_W, SMALL_H, offset), large(SMALL_W + 2 * MARGIN_X, SMALL_H + 2 * MARGIN_Y, offset);
                fill_noise(small, 0, 0);
                fill_noise(large, MARGIN_X, MARGIN_Y);
                set_clock(small.get(), holiday);
                set_clock(large.get(), holiday);
                paint(small.get(), x, y);
                paint(large.get(), x + MARGIN_X, y + MARGIN_Y);
                for (int r = 0; r < SMALL_H; ++r)
                    for (int c = 0; c < SMALL_W; ++c)
                        ASSERT_EQ(small.at(c, r), large.at(c + MARGIN_X, r + MARGIN_Y))
                            << "drawn at " << x << ", " << y << " offset " << offset << "; pixel " << c << ", " << r;
            }
}

}  // namespace

TEST(HolidayEdgeCuts, ghosts_solid_and_see_through_are_cut_cleanly) {
    for (int alpha : {120, 255})
        for (int size : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "alpha " << alpha << " size " << size);
            expect_cut_cleanly(HOLIDAY_HALLOWEEN, [&](World* w, int x, int y) { draw_ghost(w, x, y, 3, alpha, size); });
        }
}

TEST(HolidayEdgeCuts, jack_o_lanterns_and_their_glow_are_cut_cleanly) {
    for (int r : {3, 4, 7, 12}) {
        SCOPED_TRACE(r);
        expect_cut_cleanly(HOLIDAY_HALLOWEEN, [&](World* w, int x, int y) { draw_jack_o_lantern(w, x, y, r, 2); });
    }
}

TEST(HolidayEdgeCuts, new_years_eve_streamers_signs_and_clocks_are_cut_cleanly) {
    // Picks: a streamer pole, the year sign, the street clock.
    for (float pick : {0.5f, 0.8f, 0.95f}) {
        SCOPED_TRACE(pick);
        expect_cut_cleanly(HOLIDAY_NEW_YEARS_EVE, [&](World* w, int x, int y) {
            const PropSite site = holiday_canvas::make_site(x, y, pick);
            draw_new_year_prop(w, &site);
        });
    }
}
