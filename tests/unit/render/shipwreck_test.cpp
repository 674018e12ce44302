#include <gtest/gtest.h>

#include <limits>

#include "render/lake_contents.h"
#include "support/primitive_canvas.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

const int X = 100;
const int F = 100;  // the floor row
const uint32_t SEED = 0x2468ACEu;

const uint32_t EDGE = 0x3A2616, LIGHT = 0x9A7040, WOOD = 0x7A5632, IRON = 0x4A4F5C;
const uint32_t FLAG = 0x15151C, SKULL = 0xF4F4F4;

bool is_seaweed(uint32_t p) { return p == 0x2FA85A || p == 0x1F8A48; }

}  // namespace

TEST(Shipwreck, anchor_flag_and_mast_stand_where_they_belong) {
    Canvas canvas(220, 130);
    draw_shipwreck(canvas.get(), X, F, 3, SEED, 0.0f);
    const int e = F + 3;
    // The anchor rests on the floor whatever the burial.
    for (int y = F - 12; y <= F - 4; ++y) EXPECT_EQ(canvas.at(X + 52, y), IRON) << y;
    for (int x = X + 50; x <= X + 54; ++x) EXPECT_EQ(canvas.at(x, F - 13), IRON) << x;
    EXPECT_EQ(canvas.at(X + 48, F - 5), IRON);
    EXPECT_EQ(canvas.at(X + 56, F - 5), IRON);
    EXPECT_EQ(canvas.at(X + 52, F - 14), SENTINEL);
    // At t = 0 the cloth is still: columns 3 to 5 and 9 hang one row lower.
    EXPECT_EQ(canvas.at(X - 4, e - 66), FLAG);
    EXPECT_EQ(canvas.at(X - 1 + 0, e - 66), SENTINEL);
    EXPECT_EQ(canvas.at(X - 1, e - 60), FLAG);
    EXPECT_EQ(canvas.at(X + 5, e - 66), SENTINEL);
    EXPECT_EQ(canvas.at(X + 5, e - 60), FLAG);
    // The skull with its two eyes.
    for (int y = e - 65; y <= e - 63; ++y) {
        EXPECT_EQ(canvas.at(X - 1, y), SKULL) << y;
        EXPECT_EQ(canvas.at(X, y), SKULL) << y;
    }
    EXPECT_EQ(canvas.at(X - 2, e - 62), SKULL);
    EXPECT_EQ(canvas.at(X + 1, e - 62), SKULL);
    EXPECT_EQ(canvas.at(X - 2, e - 64), FLAG);
    EXPECT_EQ(canvas.at(X + 1, e - 64), FLAG);
    for (int y = e - 66; y <= e - 59; ++y) EXPECT_EQ(canvas.at(X - 5, y), EDGE) << y;
    // The mast with its light and dark edges, snapped and splintered at the top.
    EXPECT_EQ(canvas.at(X - 8, e - 58), LIGHT);
    EXPECT_EQ(canvas.at(X - 7, e - 58), WOOD);
    EXPECT_EQ(canvas.at(X - 6, e - 58), EDGE);
    EXPECT_EQ(canvas.at(X - 7, e - 61), EDGE);
    EXPECT_EQ(canvas.at(X - 9, e - 59), EDGE);
    // The bowsprit reaches past the hull's 46 columns.
    EXPECT_EQ(canvas.at(X + 59, e - 43), EDGE);
}

TEST(Shipwreck, the_flag_ripples_with_time) {
    // sin(2.2 t) near 1 gives a = 1: the other groups of three hang lower.
    Canvas canvas(220, 130);
    draw_shipwreck(canvas.get(), X, F, 3, SEED, 0.714f);
    const int e = F + 3;
    EXPECT_EQ(canvas.at(X - 4, e - 66), SENTINEL);
    EXPECT_EQ(canvas.at(X - 4, e - 60), FLAG);
    EXPECT_EQ(canvas.at(X + 5, e - 66), FLAG);
}

TEST(Shipwreck, seaweed_roots_rise_with_the_burial_and_nothing_lies_below_the_floor) {
    const struct {
        int burial;
        int lowest_seaweed;  // rows above the floor
    } cases[] = {{3, 13}, {18, 21}, {24, 24}};
    for (const auto& c : cases) {
        Canvas canvas(220, 130);
        draw_shipwreck(canvas.get(), X, F, c.burial, SEED, 0.0f);
        int lowest = -1;
        for (int x = X - 46; x <= X - 34; ++x)
            for (int y = 0; y < 130; ++y)
                if (is_seaweed(canvas.at(x, y)) && y > lowest) lowest = y;
        EXPECT_EQ(lowest, F - c.lowest_seaweed) << c.burial;
        for (int y = F + 1; y < 130; ++y)
            for (int x = 0; x < 220; ++x) ASSERT_EQ(canvas.at(x, y), SENTINEL) << c.burial << ": " << x << "," << y;
    }
}

TEST(Shipwreck, a_deeper_burial_hides_the_hull_in_the_sand) {
    // Hull column 34 is 19 rows high and lifted 13 rows off the keel line:
    // buried 3 rows it shows whole, buried 24 only its top seven rows.
    const struct {
        int burial;
        int top;
        int bottom;
    } cases[] = {{3, F - 27, F - 9}, {24, F - 6, F}};
    for (const auto& c : cases) {
        Canvas canvas(220, 130);
        draw_shipwreck(canvas.get(), X, F, c.burial, SEED, 0.0f);
        int first = -1, last = -1;
        for (int y = 0; y < 130; ++y) {
            if (canvas.at(X + 34, y) == SENTINEL) continue;
            if (first < 0) first = y;
            last = y;
        }
        EXPECT_EQ(first, c.top) << c.burial;
        EXPECT_EQ(last, c.bottom) << c.burial;
    }
}

TEST(Shipwreck, is_clipped_pixel_by_pixel_and_a_broken_clock_shows_it_at_rest) {
    // A wreck centred 50 columns left of the screen still shows its bowsprit and anchor.
    Canvas edge(40, 130);
    draw_shipwreck(edge.get(), -50, F, 3, SEED, 0.0f);
    EXPECT_EQ(edge.at(-50 + 52, F - 8), IRON);
    EXPECT_EQ(edge.at(-50 + 59, F + 3 - 43), EDGE);
    EXPECT_GT(edge.count_changed(), 0);

    Canvas rest(220, 130);
    draw_shipwreck(rest.get(), X, F, 3, SEED, 0.0f);
    for (float t : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Canvas broken(220, 130);
        draw_shipwreck(broken.get(), X, F, 3, SEED, t);
        EXPECT_EQ(broken.pixels, rest.pixels);
    }
    // Far-off centres, floors and burials clip without overflowing.
    Canvas far(64, 64, -20);
    draw_shipwreck(far.get(), INT32_MAX, F, 3, SEED, 1.0e9f);
    draw_shipwreck(far.get(), INT32_MIN, INT32_MIN, 3, SEED, -1.0e9f);
    draw_shipwreck(far.get(), 10, INT32_MAX, INT32_MAX, SEED, 2.0f);
    EXPECT_EQ(far.count_changed(), 0);
}
