#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "panel_world.h"
#include "art/balloon_art.h"
#include "art/panel_art.h"
#include "panels/carriers.h"
#include "panels/panel.h"
#include "support/text_reader.h"
#include "support/world_ptr.h"
#include "world/random.h"
#include "world/world.h"

namespace {

const uint32_t BACKGROUND = 0x123456;
const uint32_t STRING = 0x4A3A2A;
const uint32_t PANEL_FRAME = 0x0A0F1E;

WorldPtr make_balloon_world() {
    WorldPtr w = make_panel_world(BACKGROUND);
    w->holiday_mode = HOLIDAY_NONE;
    w->forced_balloon_shape = 0;
    w->ground_row = 145;
    w->clock_hour = 9;
    w->clock_minute = 5;
    w->clock_second = 0;
    w->total_time = 0.0;
    return w;
}

struct InsideCase {
    unsigned shape;
    float u, v, time;
    int inside;
    const char* where;
};

}  // namespace

TEST(BalloonShape, inside_test_follows_each_silhouette) {
    const float petal_turn = 3.14159265f / 6.0f / 0.35f;  // turns the petals by 30 degrees
    const float hem_high = 3.14159265f / 2.0f / 2.4f;      // the hem at its lowest under u = 0
    const InsideCase cases[] = {
        {0, 0.99f, 0.4f, 0, 1, "envelope at its widest"},
        {0, 1.01f, 0.4f, 0, 0, "envelope beyond its widest"},
        {7, 0.44f, 1.0f, 0, 1, "envelope's narrow bottom"},
        {7, 0.46f, 1.0f, 0, 0, "beside the envelope's bottom"},
        {2, 0.99f, 0.56f, 0, 1, "egg at its widest"},
        {8, 0.51f, 1.0f, 0, 0, "beside the egg's bottom"},
        {8, 0.49f, 1.0f, 0, 1, "egg's bottom"},
        {3, 0.45f, -0.9f, 0, 1, "heart's lobe"},
        {3, 0.45f, -0.95f, 0, 0, "above the heart's lobe"},
        {3, 0.0f, -0.75f, 0, 0, "heart's notch"},
        {3, 0.0f, 0.95f, 0, 1, "heart's tip"},
        {3, 0.0f, 0.99f, 0, 0, "below the heart's tip"},
        {4, 0.0f, 0.0f, 0, 1, "star's centre"},
        {4, 0.0f, -0.99f, 0, 1, "star's upper point"},
        {4, 0.0f, -1.01f, 0, 0, "beyond the upper point"},
        {4, 0.40f * 0.58778525f, -0.40f * 0.80901699f, 0, 1, "star between points, inner corner"},
        {4, 0.44f * 0.58778525f, -0.44f * 0.80901699f, 0, 0, "star between points, outside"},
        {6, 0.0f, 0.65f, 0, 1, "bear's chin"},
        {6, 0.0f, 0.67f, 0, 0, "below the bear's chin"},
        {6, 0.96f, -0.72f, 0, 1, "bear's ear"},
        {6, 0.97f, -0.72f, 0, 0, "beyond the bear's ear"},
        {10, 0.0f, 0.99f, 0, 1, "crowned face's chin"},
        {10, 0.46f, -0.99f, 0, 1, "crown's right point"},
        {10, 0.0f, -0.7f, 0, 1, "crown's middle point"},
        {10, 0.23f, -0.7f, 0, 0, "between crown points"},
        {10, 0.65f, -0.5f, 0, 1, "crown band"},
        {10, 0.67f, -0.5f, 0, 0, "beyond the crown band"},
        {11, 0.6f, -0.99f, 0, 1, "cat's ear tip"},
        {11, 0.76f, -0.5f, 0, 1, "cat's ear"},
        {11, 0.78f, -0.5f, 0, 0, "beyond the cat's ear"},
        {11, 0.0f, -0.9f, 0, 0, "between the cat's ears"},
        {13, -0.99f, 0.0f, 0, 1, "crescent's back"},
        {13, 0.0f, 0.0f, 0, 0, "crescent's hollow"},
        {13, -0.5f, 0.0f, 0, 1, "crescent's body"},
        {14, 0.99f, 0.0f, 0, 1, "flower's petal"},
        {14, 0.5f * 0.8660254f, 0.25f, 0, 0, "between petals"},
        {14, 0.4f * 0.8660254f, 0.2f, 0, 1, "flower's heart"},
        {14, 0.99f * 0.8660254f, 0.495f, petal_turn, 1, "a petal turned into the gap"},
        {15, 0.51f, 0.0f, 0, 1, "rocket's body"},
        {15, 0.53f, 0.0f, 0, 0, "beside the rocket's body"},
        {15, 0.87f, 0.7f, 0, 1, "rocket's fin"},
        {15, 0.89f, 0.7f, 0, 0, "beyond the rocket's fin"},
        {15, 0.27f, 0.9f, 0, 1, "rocket's nozzle"},
        {15, 0.29f, 0.9f, 0, 0, "beside the nozzle"},
        {16, 0.94f, 0.0f, 0, 1, "lantern's side"},
        {16, 0.95f, 0.0f, 0, 0, "beyond the lantern's side"},
        {16, 0.79f, 0.79f, 0, 1, "lantern's corner"},
        {16, 0.8f, 0.8f, 0, 0, "beyond the lantern's corner"},
        {17, 0.15f, -0.9f, 0, 1, "pumpkin's stem"},
        {17, 0.17f, -0.9f, 0, 0, "beside the stem"},
        {20, 0.99f, -0.1f, 0, 1, "jack-o'-lantern's side"},
        {20, 1.01f, -0.1f, 0, 0, "beyond its side"},
        {19, 0.0f, -0.99f, 0, 1, "ghost's head"},
        {19, 0.0f, -1.01f, 0, 0, "above the ghost"},
        {19, 0.0f, 0.8f, 0, 0, "under the hem at rest"},
        {19, 0.0f, 0.8f, hem_high, 1, "the hem waved down"},
        {1, 0.7f, 0.7f, 0, 1, "ball"},
        {1, 0.71f, 0.71f, 0, 0, "beyond the ball"},
        {21, 0.7f, 0.7f, 0, 1, "shape above the table"},
        {63, 0.71f, 0.71f, 0, 0, "beyond a shape above the table"},
        {UINT_MAX, 0.7f, 0.7f, 0, 1, "largest shape number"},
    };
    for (const InsideCase& c : cases)
        EXPECT_EQ(is_inside_balloon_shape(c.shape, c.u, c.v, c.time), c.inside)
            << "shape " << c.shape << ": " << c.where;
}

TEST(BalloonShape, point_that_is_not_a_number_is_outside_every_shape) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (unsigned shape = 0; shape <= 21; ++shape) {
        EXPECT_EQ(is_inside_balloon_shape(shape, nan, 0.0f, 0.0f), 0) << shape;
        EXPECT_EQ(is_inside_balloon_shape(shape, 0.0f, nan, 0.0f), 0) << shape;
    }
}

TEST(BalloonChoice, forced_shape_gives_it_and_the_one_four_on) {
    struct Case {
        int32_t stored;  // the forced field holds the shape + 1
        unsigned left, right;
    };
    const Case cases[] = {
        {1, 0, 4},
        {18, 17, 0},
        {21, 20, 3},
        {22, 21, 4},
        {64, 63, 67 % 21},
        {INT_MAX, (unsigned)INT_MAX - 1u, 4},  // (2^31 + 2) mod 21, no signed overflow
    };
    WorldPtr w = make_balloon_world();
    for (const Case& c : cases) {
        w->forced_balloon_shape = c.stored;
        unsigned left = 99, right = 99;
        choose_balloon_shapes(w.get(), 0x12345u, &left, &right);
        EXPECT_EQ(left, c.left) << c.stored;
        EXPECT_EQ(right, c.right) << c.stored;
    }
}

TEST(BalloonChoice, hashed_pairs_differ_and_keep_holiday_shapes_for_holidays) {
    WorldPtr w = make_balloon_world();
    for (uint32_t i = 0; i < 4000; ++i) {
        const uint32_t h = lowbias32(i);
        unsigned left = 0, right = 0;
        choose_balloon_shapes(w.get(), h, &left, &right);
        ASSERT_NE(left, right) << h;
        EXPECT_LT(left, 16u) << h;
        if (right >= 16u) {
            EXPECT_EQ(right, (left + 5u) % 21u) << h;
        }
        unsigned cl = 0, cr = 0;
        choose_balloon_colour_indices(h, &cl, &cr);
        ASSERT_NE(cl, cr) << h;
        EXPECT_LT(cl, 12u);
        EXPECT_LT(cr, 12u);
    }
}

TEST(BalloonChoice, holiday_pair_replaces_forced_and_hashed_shapes) {
    struct Case {
        int32_t holiday;
        unsigned even_left, even_right, odd_left, odd_right;
    };
    const Case cases[] = {
        {HOLIDAY_VALENTINES_DAY, 3, 3, 3, 3},
        {HOLIDAY_THANKSGIVING, 17, 17, 17, 14},
        {HOLIDAY_LUNAR_NEW_YEAR, 16, 16, 16, 16},
        {HOLIDAY_VETERANS_DAY, 18, 18, 18, 4},
        {HOLIDAY_NEW_YEAR, 12, 4, 4, 12},
        {HOLIDAY_HALLOWEEN, 19, 20, 20, 19},
        {HOLIDAY_NEW_YEARS_EVE, 12, 13, 13, 12},
    };
    WorldPtr w = make_balloon_world();
    for (const Case& c : cases) {
        for (int32_t forced : {0, 8}) {
            w->holiday_mode = c.holiday;
            w->forced_balloon_shape = forced;
            unsigned left = 0, right = 0;
            choose_balloon_shapes(w.get(), 0xABCD0u, &left, &right);
            EXPECT_EQ(left, c.even_left) << c.holiday;
            EXPECT_EQ(right, c.even_right) << c.holiday;
            choose_balloon_shapes(w.get(), 0xABCD1u, &left, &right);
            EXPECT_EQ(left, c.odd_left) << c.holiday;
            EXPECT_EQ(right, c.odd_right) << c.holiday;
        }
    }
    // Christmas keeps the ordinary choice.
    w->holiday_mode = HOLIDAY_CHRISTMAS;
    w->forced_balloon_shape = 8;
    unsigned left = 0, right = 0;
    choose_balloon_shapes(w.get(), 1u, &left, &right);
    EXPECT_EQ(left, 7u);
    EXPECT_EQ(right, 11u);
}

// Slot hash 0 at time 0: no bob, the left balloon straight over its hanger,
// the right one swayed 2 columns out; both colour indices 0, the right one
// moved on to 5. With the panel 89 x 35 at scale 3 centred on column 160 and
// the ground on row 145: base row 49, panel top 61, panel columns 116..204,
// knots on row 48 at columns 118 and 204.
TEST(BalloonPair, hangs_the_panel_between_two_balloons_on_strings) {
    WorldPtr w = make_balloon_world();
    w->forced_balloon_shape = 2;  // a plain ball and a smiley
    PanelSlot slot = {};
    slot.screen_x = 160;
    slot.slot_hash = 0;
    draw_balloon_pair(w.get(), &slot, PANEL_CLOCK, 3, 89, 35);

    EXPECT_EQ(panel_pixel(w.get(), 116, 61), PANEL_FRAME);
    EXPECT_EQ(read_panel_text(w.get(), 116 + 7, 61 + 7, 3, PANEL_CLOCK, panel_colour_schemes[0]), "09:05");
    // The bar over the panel, one column beyond it each side, and the two
    // hangers showing below it; on a panel of odd width the right hanger
    // keeps a column inside the right edge.
    EXPECT_EQ(panel_pixel(w.get(), 115, 59), STRING);
    EXPECT_EQ(panel_pixel(w.get(), 205, 59), STRING);
    EXPECT_EQ(panel_pixel(w.get(), 114, 59), BACKGROUND);
    EXPECT_EQ(panel_pixel(w.get(), 206, 59), BACKGROUND);
    for (int x : {116, 117, 202, 203}) EXPECT_EQ(panel_pixel(w.get(), x, 96), STRING) << x;
    EXPECT_EQ(panel_pixel(w.get(), 118, 96), BACKGROUND);
    EXPECT_EQ(panel_pixel(w.get(), 116, 97), BACKGROUND);
    // Strings from the hangers' tops up to the knots.
    for (int y = 50; y <= 58; ++y) {
        EXPECT_TRUE(panel_pixel(w.get(), 117, y) == STRING || panel_pixel(w.get(), 118, y) == STRING) << y;
        EXPECT_TRUE(panel_pixel(w.get(), 203, y) == STRING || panel_pixel(w.get(), 204, y) == STRING) << y;
    }

    // Left: a plain ball in the red of the first colour pair, its knot darker.
    const uint32_t red = balloon_colour_pairs[0].body;
    ASSERT_EQ(red, 0xE8442Au);
    EXPECT_EQ(panel_pixel(w.get(), 117, 48), 0xA22F1Du);  // knot at 0.7
    EXPECT_EQ(panel_pixel(w.get(), 119, 48), 0xA22F1Du);
    EXPECT_EQ(panel_pixel(w.get(), 118, 49), 0x8B2819u);  // its tail at 0.6
    EXPECT_EQ(panel_pixel(w.get(), 118, 34), red);        // middle of the ball
    EXPECT_EQ(panel_pixel(w.get(), 128, 34), 0xBE3722u);  // shaded right side
    EXPECT_EQ(panel_pixel(w.get(), 112, 28), 0xEF806Eu);  // gloss spot upper left
    EXPECT_EQ(panel_pixel(w.get(), 118, 20), 0x9D2E1Cu);  // outlined top row
    EXPECT_EQ(panel_pixel(w.get(), 118, 19), BACKGROUND);
    EXPECT_EQ(panel_pixel(w.get(), 103, 34), BACKGROUND);
    EXPECT_EQ(panel_pixel(w.get(), 133, 34), BACKGROUND);

    // Right: the smiley, outlined in its own yellow darkened.
    EXPECT_EQ(panel_pixel(w.get(), 204, 34), 0xFFD23Fu);
    EXPECT_EQ(panel_pixel(w.get(), 204, 20), 0xAD8E2Au);
    EXPECT_EQ(panel_pixel(w.get(), 199, 29), 0x1D1020u);  // left eye
}

// Same slot with a striped envelope on the left and a star on the right.
TEST(BalloonPair, stripes_take_the_trim_colour_and_the_star_its_gold_body) {
    WorldPtr w = make_balloon_world();
    w->forced_balloon_shape = 1;
    PanelSlot slot = {};
    slot.screen_x = 160;
    draw_balloon_pair(w.get(), &slot, PANEL_CLOCK, 3, 89, 35);
    // Envelope rows 13..47; the stripe covers the four columns from the knot's.
    const BalloonColourPair red = balloon_colour_pairs[0];
    for (int x = 118; x <= 121; ++x) EXPECT_EQ(panel_pixel(w.get(), x, 30), red.trim) << x;
    EXPECT_EQ(panel_pixel(w.get(), 117, 30), red.body);
    EXPECT_EQ(panel_pixel(w.get(), 122, 30), red.body);
    // The right colour index is odd (5), so the star is gold, with a pale
    // sparkle on every fourth diagonal.
    EXPECT_EQ(panel_pixel(w.get(), 204, 33), 0xFFD23Fu);
    EXPECT_EQ(panel_pixel(w.get(), 204, 30), 0xFFEBA9u);
}

TEST(BalloonPair, valentines_hearts_beat_a_third_of_a_period_apart) {
    WorldPtr w = make_balloon_world();
    w->holiday_mode = HOLIDAY_VALENTINES_DAY;
    w->forced_balloon_shape = 13;  // the holiday wins
    PanelSlot slot = {};
    slot.screen_x = 160;
    draw_balloon_pair(w.get(), &slot, PANEL_CLOCK, 3, 89, 35);
    EXPECT_EQ(panel_pixel(w.get(), 118, 34), 0xE8203Fu);
    EXPECT_EQ(panel_pixel(w.get(), 204, 34), 0xFF5C9Au);
    // At time 0 the left heart is in its beat, a pixel larger every way, so
    // its notch sits two rows higher than the right one's.
    EXPECT_EQ(panel_pixel(w.get(), 118, 21), BACKGROUND);
    EXPECT_NE(panel_pixel(w.get(), 118, 22), BACKGROUND);
    EXPECT_EQ(panel_pixel(w.get(), 204, 23), BACKGROUND);
    EXPECT_NE(panel_pixel(w.get(), 204, 24), BACKGROUND);
}

TEST(BalloonPair, shape_beyond_the_table_is_a_round_balloon_in_the_pair_colours) {
    for (int32_t stored : {22, 64, INT_MAX}) {
        WorldPtr w = make_balloon_world();
        w->forced_balloon_shape = stored;
        PanelSlot slot = {};
        slot.screen_x = 160;
        draw_balloon_pair(w.get(), &slot, PANEL_CLOCK, 3, 89, 35);
        // Envelope height 35 over the knot on row 48: its middle row is 30.
        EXPECT_EQ(panel_pixel(w.get(), 118, 30), balloon_colour_pairs[0].body) << stored;
        EXPECT_EQ(panel_pixel(w.get(), 118, 12), BACKGROUND) << stored;
        EXPECT_NE(panel_pixel(w.get(), 118, 13), BACKGROUND) << stored;
    }
}

TEST(BalloonPair, every_shape_scale_and_clock_draws_clipped_at_the_edges) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const int32_t forced[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                              15, 16, 17, 18, 19, 20, 21, 22, 64, INT_MAX, -7};
    for (int32_t f : forced) {
        for (int scale = 1; scale <= 3; ++scale) {
            WorldPtr w = make_balloon_world();
            w->forced_balloon_shape = f;
            PanelSlot slot = {};
            slot.slot_hash = 0x9E3779B9u * ((uint32_t)f + (uint32_t)scale);
            for (int screen_x : {-30, 160, 330}) {
                for (int offset : {-40, 0, 120}) {
                    for (double t : {7.25, 1.0e9, nan}) {
                        w->view_offset_y = offset;
                        w->total_time = t;
                        slot.screen_x = screen_x;
                        draw_balloon_pair(w.get(), &slot, PANEL_WEATHER, scale, 20 + 20 * scale, 9 + 8 * scale);
                    }
                }
            }
        }
    }
    for (int32_t holiday = HOLIDAY_NONE; holiday < HOLIDAY_COUNT; ++holiday) {
        WorldPtr w = make_balloon_world();
        w->holiday_mode = holiday;
        w->total_time = 3.5;
        PanelSlot slot = {};
        for (uint32_t h : {0u, 1u}) {
            slot.slot_hash = h;
            slot.screen_x = 5;
            draw_balloon_pair(w.get(), &slot, PANEL_DATE, 3, 89, 35);
        }
    }
}
