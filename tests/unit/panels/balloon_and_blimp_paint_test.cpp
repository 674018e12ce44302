#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "panels/carriers.h"
#include "panels/panel.h"
#include "support/world_ptr.h"
#include "world/world.h"

namespace {

const uint32_t BACKGROUND = 0x123456;
const uint8_t UNTOUCHED = 0xA5;

WorldPtr make_pair_world(int width, int height, double time, int32_t forced_shape) {
    WorldPtr w(world_create(width, height, 42));
    for (int i = 0; i < w->width * w->height; ++i) w->pixels[i] = BACKGROUND;
    w->holiday_mode = HOLIDAY_NONE;
    w->forced_balloon_shape = forced_shape;
    w->view_offset_y = 0;
    w->ground_row = 145;
    w->panel_scheme = 0;
    w->use_24_hour = 1;
    w->clock_hour = 9;
    w->clock_minute = 5;
    w->clock_second = 0;  // the colon would blink with the real clock
    w->total_time = time;
    return w;
}

uint32_t pixel(const World* w, int x, int y) { return w->pixels[(size_t)y * (size_t)w->width + (size_t)x]; }

}  // namespace

// The painter asks the inside-test a row at a time; the row's answers must be
// the point test's, column by column, for every shape, at the times that turn
// the flower and wave the ghost's hem, and at times too large or not a number.
TEST(BalloonInsideRow, answers_every_column_as_the_point_test_does) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float times[] = {0.0f, 0.41f, 2.7f, 19.3f, 1234.5f, 2.6e6f, 3.0e9f, 1.0e30f, inf, -inf, nan};
    const unsigned shapes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, UINT_MAX};
    uint8_t out[80];
    for (unsigned shape : shapes)
        for (int a : {11, 14, 17, 25}) {
            const float inv_a = 1.0f / ((float)a + 0.5f);
            // Rows from above the top to below the bottom, at the painter's
            // row centres of two body heights.
            for (int hb : {2 * a, 3 * a + 7})
                for (int r = -2; r <= hb + 1; ++r) {
                    const float v = ((float)r + 0.5f) / ((float)hb / 2.0f) - 1.0f;
                    for (float t : times) {
                        // The whole box, and a part of it cut off on the left.
                        for (int lo : {-a - 2, 3 - a / 2}) {
                            const int hi = a + 2;
                            for (uint8_t& o : out) o = UNTOUCHED;
                            balloon_inside_row(shape, v, inv_a, t, lo, hi, out);
                            for (int c = lo; c <= hi; ++c)
                                ASSERT_EQ(out[c - lo], is_inside_balloon_shape(shape, (float)c * inv_a, v, t))
                                    << "shape " << shape << " a " << a << " v " << v << " t " << t << " column " << c;
                            ASSERT_EQ(out[hi - lo + 1], UNTOUCHED) << "wrote past the row";
                        }
                    }
                }
        }
}

TEST(BalloonInsideRow, row_or_scale_that_is_not_a_number_or_infinite_is_answered_as_the_point_test_does) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    uint8_t out[16];
    for (unsigned shape = 0; shape <= 21; ++shape)
        for (float v : {nan, 0.3f, inf, -inf})
            for (float inv_a : {nan, inf, 40.0f, 0.07f}) {
                for (uint8_t& o : out) o = UNTOUCHED;
                balloon_inside_row(shape, v, inv_a, 1.5f, -6, 6, out);
                for (int c = -6; c <= 6; ++c)
                    EXPECT_EQ(out[c + 6], is_inside_balloon_shape(shape, (float)c * inv_a, v, 1.5f))
                        << "shape " << shape << " v " << v << " inv_a " << inv_a << " column " << c;
                EXPECT_EQ(out[13], UNTOUCHED);
            }
    // An empty range writes nothing.
    out[0] = UNTOUCHED;
    balloon_inside_row(1, 0.0f, 0.1f, 0.0f, 4, 3, out);
    EXPECT_EQ(out[0], UNTOUCHED);
}

// A pair half off the buffer, left, right, above or below, paints exactly the
// pixels that show of the same pair in full view: the part that is cut off
// neither shows nor moves the outline onto the buffer's edge.
TEST(BalloonPair, cut_off_at_any_edge_shows_exactly_the_pixels_of_the_pair_in_full_view) {
    struct Cut {
        int width, height;
        int shift_x;  // the slot drawn this many columns further left
        int view_offset_y;
        const char* where;
    };
    // In full view the knots hang at columns 118 and about 204, the bodies
    // reaching from about row 13 down to row 48.
    const Cut cuts[] = {
        {320, 192, 110, 0, "left balloon across the left edge"},
        {320, 192, 121, 0, "left balloon's centre on the left edge"},
        {320, 192, -112, 0, "right balloon across the right edge"},
        {320, 192, -124, 0, "right balloon's centre on the right edge"},
        {320, 192, 0, -21, "tops cut by the view"},
        {320, 192, 0, -33, "bodies cut by the view"},
        {320, 64, 0, 24, "bottoms below a short buffer"},
        {97, 64, 70, 24, "a small buffer cutting three sides"},
    };
    for (int32_t forced = 1; forced <= 22; ++forced) {
        const double time = 2.7 + 0.37 * forced;
        WorldPtr full = make_pair_world(320, 192, time, forced);
        PanelSlot slot = {};
        slot.screen_x = 160;
        slot.slot_hash = 0x9E3779B9u * (uint32_t)forced;
        draw_balloon_pair(full.get(), &slot, PANEL_CLOCK, 3, 89, 35);
        for (const Cut& cut : cuts) {
            WorldPtr w = make_pair_world(cut.width, cut.height, time, forced);
            w->view_offset_y = cut.view_offset_y;
            PanelSlot moved = slot;
            moved.screen_x = 160 - cut.shift_x;
            draw_balloon_pair(w.get(), &moved, PANEL_CLOCK, 3, 89, 35);
            int differing = 0;
            for (int y = 0; y < w->height; ++y)
                for (int x = 0; x < w->width; ++x) {
                    const int fx = x + cut.shift_x, fy = y - cut.view_offset_y;
                    const bool shown = fx >= 0 && fx < 320 && fy >= 0 && fy < 192;
                    const uint32_t expected = shown ? pixel(full.get(), fx, fy) : BACKGROUND;
                    differing += pixel(w.get(), x, y) != expected;
                }
            EXPECT_EQ(differing, 0) << "forced shape " << forced << ": " << cut.where;
        }
    }
}

// Right of the panel every row of the blimp reads, from the centre outward,
// fill, then the rim, then the sky, with nothing missing between them: the rim
// is painted only where the fill does not cover it.
TEST(Blimp, rim_meets_the_fill_on_every_row_without_a_gap) {
    for (double time : {0.0, 5.3}) {
        WorldPtr w = make_pair_world(320, 192, time, 0);
        PanelSlot slot = {};
        slot.screen_x = 160;
        draw_blimp(w.get(), &slot, PANEL_CLOCK, 3, 89, 35);
        int rows_with_rim = 0;
        for (int y = 0; y < 192; ++y) {
            const uint32_t outline = 0x7A869E;
            int x = 160 + 46;  // beyond the panel's right edge
            if (pixel(w.get(), x, y) == BACKGROUND && pixel(w.get(), x + 1, y) == BACKGROUND) {
                // A row above or below the panel's side: the envelope may still
                // start further in, but never further out than its rim.
                continue;
            }
            while (x < 319 && pixel(w.get(), x, y) != outline && pixel(w.get(), x, y) != BACKGROUND) ++x;
            ASSERT_EQ(pixel(w.get(), x, y), outline) << "row " << y << " column " << x << " time " << time;
            while (x < 319 && pixel(w.get(), x, y) == outline) ++x;
            for (; x < 320; ++x) ASSERT_EQ(pixel(w.get(), x, y), BACKGROUND) << "row " << y << " column " << x;
            ++rows_with_rim;
        }
        // All but the envelope's narrow top and bottom reach past the panel.
        EXPECT_GT(rows_with_rim, 40) << time;
    }
}
