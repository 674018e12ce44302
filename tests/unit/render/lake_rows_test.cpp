#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lake_reference.h"
#include "maths/colour.h"
#include "paint/primitives.h"
#include "render/lake.h"
#include "render/lake_contents.h"
#include "support/primitive_canvas.h"
#include "world/random.h"
#include "world/terrain.h"

using primitive_canvas::Canvas;

namespace {

// A deep lake under a bare world record; the buffer is filled with a pattern
// so that a pixel the pass misses or adds shows.
void set_deep_lake(Canvas* canvas, double start, double end, float depth, double camera_x, double time) {
    World* w = canvas->get();
    w->ground_row = 50;
    w->camera_x = camera_x;
    w->total_time = time;
    w->lake_active = 1;
    w->lake_start_x = start;
    w->lake_end_x = end;
    w->lake_depth = depth;
    w->lake_seed = 0x51DEu;
    w->lake_kind = LAKE_DEEP;
    w->palette.water = 0x2E6FB8;
    w->palette.water_light = 0x7FC4F0;
    for (int64_t& slot : w->tunnel_columns) slot = TUNNEL_SLOT_EMPTY;
    for (size_t i = 0; i < canvas->pixels.size(); ++i) canvas->pixels[i] = lowbias32((uint32_t)i) & 0xFFFFFFu;
}

int count_differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

}  // namespace

// Water hundreds of rows deep (the rows are worked in bands), wider than one
// run of columns, panned down and up, across the end of the int columns, and
// ten years of running out, where the shimmer's sines are taken in double.
TEST(LakeWater, deep_tall_and_far_water_follows_the_pixel_rule) {
    const struct {
        double start, end, camera_x;
        int width, view_offset_y;
        double time;
    } cases[] = {{1000.0, 2400.0, 1100.0, 600, 0, 3.5},
                 {1000.0, 2400.0, 1333.0, 540, -260, 88.25},
                 {1000.0, 2400.0, 1500.5, 300, 140, 1234.5},
                 {2147482000.0, 2147490000.0, 2147483400.0, 400, -30, 9.0},
                 {11000000000.0, 11000009000.0, 11000001000.5, 560, 25, 31557600.0}};
    for (const auto& c : cases) {
        Canvas fast(c.width, 700, c.view_offset_y), plain(c.width, 700, c.view_offset_y);
        for (Canvas* canvas : {&fast, &plain}) set_deep_lake(canvas, c.start, c.end, 560.0f, c.camera_x, c.time);
        const std::vector<uint32_t> before = plain.pixels;
        draw_lake_water(fast.get());
        plain_lake_water(plain.get());
        EXPECT_GT(count_differing(fast.pixels, before), 40000) << c.camera_x;  // the case draws deep water
        EXPECT_EQ(count_differing(fast.pixels, plain.pixels), 0) << c.camera_x << " offset " << c.view_offset_y;
    }
}

// Caustics where the 61-column blocks meet world column 0 (block 0 spans 121
// columns), beside dry and shallow columns, and far to the west.
TEST(LakeCaustics, follow_the_plain_formula_across_blocks_shallows_and_far_west) {
    const struct {
        double start, end, camera_x;
        float depth;
    } cases[] = {{-500.0, 300.0, -420.0, 120.0f}, {-200.0, 150.0, -260.0, 14.0f}, {-1000400.0, -999600.0, -1000350.0, 100.0f}};
    for (const auto& c : cases)
        for (double time : {0.0, 41.5}) {
            Canvas fast(640, 160), plain(640, 160);
            for (Canvas* canvas : {&fast, &plain}) set_deep_lake(canvas, c.start, c.end, c.depth, c.camera_x, time);
            const std::vector<uint32_t> before = plain.pixels;
            draw_lake_caustics(fast.get());
            plain_lake_caustics(plain.get());
            EXPECT_GT(count_differing(fast.pixels, before), 100) << c.camera_x;
            EXPECT_EQ(count_differing(fast.pixels, plain.pixels), 0) << c.camera_x << " at " << time;
        }
}
