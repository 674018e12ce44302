#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "art/underground_art.h"
#include "paint/primitives.h"
#include "render/ground.h"
#include "scenery/underground.h"
#include "support/primitive_canvas.h"
#include "support/world_ptr.h"
#include "underground_soil.h"
#include "world/random.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

// A painter given a world and the camera column.
using Painter = std::function<void(World*, int64_t)>;

// The painter drawn once on a canvas wide enough to hold all of it, with the
// camera at BIG_CAMERA and the view offset BIG_OFFSET; then drawn in a narrow
// window slid column by column across it and past both side edges, and in a
// low one slid row by row past the top and bottom. Each window must show
// exactly its crop of the big picture, so nothing a painter skips as lying off
// the buffer would have shown.
const int BIG_W = 420, BIG_H = 300, NARROW = 24, LOW = 16;
const int64_t BIG_CAMERA = 800;
const int BIG_OFFSET = 60;

// Mismatches between a window whose top-left pixel is big pixel (left, top) and its crop.
int window_mismatches(const Painter& paint, const Canvas& big, int left, int top, int width, int height) {
    Canvas small(width, height, BIG_OFFSET - top);
    set_test_soil(small.get());
    small.world->total_time = big.world->total_time;
    paint(small.get(), BIG_CAMERA + left);
    int mismatches = 0;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const int bc = left + c, br = top + r;
            const uint32_t whole = bc >= 0 && bc < BIG_W && br >= 0 && br < BIG_H ? big.at(bc, br) : SENTINEL;
            mismatches += small.at(c, r) != whole;
        }
    return mismatches;
}

void expect_windows_match_the_whole(const Painter& paint, int64_t centre_column, int centre_row,
                                    const std::string& label) {
    Canvas big(BIG_W, BIG_H, BIG_OFFSET);
    set_test_soil(big.get());
    big.world->total_time = 4.75;
    paint(big.get(), BIG_CAMERA);
    ASSERT_GT(big.count_changed(), 0) << label;
    // Nothing may reach the big canvas's own edges, or it would be cut there too.
    for (int r = 0; r < BIG_H; ++r)
        ASSERT_TRUE(big.at(0, r) == SENTINEL && big.at(BIG_W - 1, r) == SENTINEL) << label;
    for (int c = 0; c < BIG_W; ++c)
        ASSERT_TRUE(big.at(c, 0) == SENTINEL && big.at(c, BIG_H - 1) == SENTINEL) << label;

    const int column = (int)(centre_column - BIG_CAMERA), row = centre_row + BIG_OFFSET;
    int mismatches = 0;
    for (int dx = -60 - NARROW; dx <= 60; ++dx)
        mismatches += window_mismatches(paint, big, column + dx, 0, NARROW, BIG_H);
    for (int dy = -60 - LOW; dy <= 60; ++dy)
        mismatches += window_mismatches(paint, big, 0, row + dy, BIG_W, LOW);
    EXPECT_EQ(mismatches, 0) << label;
}

}  // namespace

TEST(UndergroundClipping, a_buried_item_shows_the_same_pixels_in_any_window_whatever_its_kind) {
    // Depths from the surface to below 110 give every kind, gold and bone included.
    for (uint32_t n = 0; n < 48; ++n) {
        const uint32_t h = lowbias32(n * 7919u + 3u);
        const int32_t depth = 9 + (int32_t)(n * 37 % 120);
        const int64_t x = BIG_CAMERA + 210;
        expect_windows_match_the_whole([&](World* w, int64_t cx) { draw_buried_item(w, x, depth, h, cx); }, x,
                                       depth, "item " + std::to_string(n));
    }
}

TEST(UndergroundClipping, a_worm_or_mole_shows_the_same_pixels_in_any_window) {
    for (uint32_t n = 0; n < 24; ++n) {
        const uint32_t h = lowbias32(n * 104729u + 11u);
        const int64_t x = BIG_CAMERA + 210;
        expect_windows_match_the_whole([&](World* w, int64_t cx) { draw_burrower(w, x, 120, h, cx); }, x, 120,
                                       "animal " + std::to_string(n));
    }
}

TEST(UndergroundClipping, every_fossil_kind_shows_the_same_pixels_in_any_window_facing_either_way) {
    for (int kind = 0; kind < FOSSIL_KIND_COUNT; ++kind)
        for (int facing : {1, -1}) {
            FossilSite site = {};
            const int64_t x = BIG_CAMERA + 210;
            site.kind = kind;
            site.left = x - fossil_widths[kind] - 2;
            site.right = x + fossil_widths[kind] + 2;
            site.bottom = 160;
            site.top = 160 - fossil_heights[kind] - 2;
            site.facing = facing;
            site.raw = 0x9E3779B9u * (uint32_t)(kind + 1);
            expect_windows_match_the_whole([&](World* w, int64_t cx) { draw_fossil(w, &site, cx); }, x, 145,
                                           "kind " + std::to_string(kind) + " facing " + std::to_string(facing));
        }
}

TEST(UndergroundClipping, a_planned_cave_shows_the_same_pixels_in_any_window) {
    WorldPtr planner(world_create(2000, 180, 0x5EED1234u));
    ASSERT_TRUE(planner);
    CaveSite caves[UNDERGROUND_MAX_CAVES];
    const int count = plan_caves(planner.get(), 40000, caves);
    ASSERT_GT(count, 3);
    for (int i = 0; i < count; ++i) {
        // The same cave moved under the big canvas, at both its planned depth and a shallow one;
        // and once with a vault far taller than any planned, whose back wall the big
        // canvas shades pixel by pixel while the low windows look the shades up by row.
        for (int32_t depth : {caves[i].depth, 40, 90}) {
            CaveSite cave = caves[i];
            cave.x = BIG_CAMERA + 210;
            cave.depth = depth;
            if (depth == 90) cave.half_height = 45;
            expect_windows_match_the_whole([&](World* w, int64_t cx) { draw_cave(w, &cave, cx); }, cave.x, depth,
                                           "cave " + std::to_string(i) + " depth " + std::to_string(depth));
        }
    }
}

TEST(UndergroundClipping, the_crystal_halo_blends_exactly_the_even_pixels_of_its_ring) {
    struct Case {
        int cx, cy, dy_max, inner;
    };
    // Centres inside, beside and across every edge of a 24 x 16 buffer.
    const Case cases[] = {{12, 8, 4, 10},  {12, 8, 9, 14},  {-3, 2, 9, 14},  {27, 15, 4, 10},
                          {5, -6, 9, 14},  {20, 22, 4, 10}, {-9, -9, 9, 0},  {13, 7, -9, 79}};
    for (const Case& c : cases) {
        Canvas fast(24, 16, 0, 0x405060), plain(24, 16, 0, 0x405060);
        draw_crystal_glow(fast.get(), c.cx, c.cy, c.dy_max, c.inner, 38, 0x7DF9FF);
        for (int dy = -9; dy <= c.dy_max; ++dy)
            for (int dx = -9; dx <= 9; ++dx) {
                const int d2 = dx * dx + dy * dy;
                if (d2 > c.inner && d2 <= 80 && ((dx + dy) & 1) == 0)
                    blend_pixel(plain.get(), c.cx + dx, c.cy + dy, 0x7DF9FF, 38);
            }
        EXPECT_EQ(fast.pixels, plain.pixels) << c.cx << "," << c.cy << " " << c.dy_max << " " << c.inner;
    }
}

TEST(UndergroundClipping, the_soil_specks_repeat_every_16_columns_as_the_cave_wall_assumes) {
    // The back wall of a cave looks its shades up by column & 15.
    int mismatches = 0;
    for (int depth = -40; depth <= 300; ++depth)
        for (int wx : {-2147483647 - 1, -1000003, -17, -1, 0, 5, 31, 99991, 2147483647})
            mismatches += soil_shade(wx, depth) != soil_shade(wx & 15, depth);
    EXPECT_EQ(mismatches, 0);
}
