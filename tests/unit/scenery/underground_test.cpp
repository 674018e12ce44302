#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/underground_art.h"
#include "maths/colour.h"
#include "scenery/scenery.h"
#include "scenery/underground.h"
#include "support/primitive_canvas.h"
#include "support/world_ptr.h"
#include "underground_soil.h"
#include "world/random.h"
#include "world/terrain.h"
#include "world/world.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

const uint32_t BLANK = 0x010203;

// A frame of the underground alone, drawn over a blank buffer.
std::vector<uint32_t> underground_frame(World* world, double camera_x, int view_offset_y) {
    world->camera_x = camera_x;
    world->view_offset_y = view_offset_y;
    std::fill(world->pixels, world->pixels + (size_t)world->width * world->height, BLANK);
    draw_underground(world);
    return std::vector<uint32_t>(world->pixels, world->pixels + (size_t)world->width * world->height);
}

int count_drawn(const std::vector<uint32_t>& frame) {
    return (int)std::count_if(frame.begin(), frame.end(), [](uint32_t p) { return p != BLANK; });
}

}  // namespace

TEST(Underground, every_thing_keeps_its_world_place_as_the_camera_and_the_view_move) {
    // Near 2^31 every world column is past the 32-bit range once margins are added.
    for (double camera : {5000.0, 2147480000.0}) {
        WorldPtr world(world_create(320, 180, 0x5EED1234u));
        ASSERT_TRUE(world);
        world->total_time = 3.25;
        const int offset = -80;  // the ground line at buffer row 56
        const std::vector<uint32_t> base = underground_frame(world.get(), camera, offset);
        ASSERT_GT(count_drawn(base), 500) << camera;
        const std::vector<uint32_t> panned = underground_frame(world.get(), camera + 13.0, offset);
        const std::vector<uint32_t> lowered = underground_frame(world.get(), camera, offset - 7);
        int mismatches = 0;
        for (int row = 0; row < 180; ++row)
            for (int column = 0; column < 320; ++column) {
                const uint32_t here = base[(size_t)row * 320 + column];
                if (column >= 13) mismatches += panned[(size_t)row * 320 + column - 13] != here;
                if (row >= 7) mismatches += lowered[(size_t)(row - 7) * 320 + column] != here;
            }
        EXPECT_EQ(mismatches, 0) << camera;
        EXPECT_EQ(underground_frame(world.get(), camera, offset), base) << camera;
    }
}

TEST(Underground, nothing_is_drawn_while_the_ground_line_lies_over_14_rows_below_the_view) {
    WorldPtr world(world_create(320, 180, 7u));
    ASSERT_TRUE(world);
    const int below = 180 + 15 - world->ground_row;  // ground line at buffer row 195
    EXPECT_EQ(count_drawn(underground_frame(world.get(), 1234.0, below)), 0);
}

TEST(UndergroundPlan, caves_fill_the_upper_band_first_and_stop_at_24) {
    WorldPtr wide(world_create(16384, 180, 11u));
    ASSERT_TRUE(wide);
    CaveSite caves[UNDERGROUND_MAX_CAVES];
    const int count = plan_caves(wide.get(), 0, caves);
    ASSERT_EQ(count, UNDERGROUND_MAX_CAVES);
    for (int i = 0; i < count; ++i) EXPECT_EQ(caves[i].band, 0) << i;
    // Band 0 is planned over all cells before band 1, left to right.
    for (int i = 1; i < count; ++i) EXPECT_LT(caves[i - 1].x, caves[i].x) << i;
}

TEST(UndergroundPlan, each_cave_and_fossil_lies_inside_its_own_cell) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        WorldPtr world(world_create(320, 180, seed));
        ASSERT_TRUE(world);
        const int64_t cx = -1000;  // cells left of zero too
        CaveSite caves[UNDERGROUND_MAX_CAVES];
        FossilSite fossils[UNDERGROUND_MAX_FOSSILS];
        const int cave_count = plan_caves(world.get(), cx, caves);
        const int fossil_count = plan_fossils(world.get(), cx, caves, cave_count, fossils);
        EXPECT_GT(cave_count + fossil_count, 0) << seed;
        int band = 0;
        for (int i = 0; i < cave_count; ++i) {
            const CaveSite& cave = caves[i];
            EXPECT_GE(cave.band, band);
            band = cave.band;
            const int64_t cell = floor_div64(cave.x - cave.half_width, 210);
            EXPECT_GE(cave.x - cave.half_width, 210 * cell + 8) << seed;
            EXPECT_LE(cave.x + cave.half_width, 210 * cell + 202) << seed;
            EXPECT_TRUE(cave.half_width >= 22 && cave.half_width <= 36);
            EXPECT_TRUE(cave.half_height >= 11 && cave.half_height <= 13);
            EXPECT_TRUE(cave.floor_depth >= 6 && cave.floor_depth <= 7);
            const int32_t shallowest = cave.band == 0 ? 27 : 88, deepest = cave.band == 0 ? 30 : 111;
            EXPECT_TRUE(cave.depth >= shallowest && cave.depth <= deepest) << cave.depth;
        }
        for (int i = 0; i < fossil_count; ++i) {
            const FossilSite& f = fossils[i];
            ASSERT_TRUE(f.kind >= 0 && f.kind < FOSSIL_KIND_COUNT);
            const int64_t cell = floor_div64(f.left, 120);
            EXPECT_GE(f.left, 120 * cell + 4) << seed;
            EXPECT_LE(f.right, 120 * cell + 115) << seed;
            EXPECT_EQ(f.right - f.left, 2 * fossil_widths[f.kind] + 4);
            EXPECT_EQ(f.bottom - f.top, fossil_heights[f.kind] + 2);
            EXPECT_TRUE(f.facing == 1 || f.facing == -1);
        }
    }
}

TEST(Cave, its_end_columns_are_a_single_dark_pixel_on_the_mid_line) {
    // A cave without crystals, whose glow would tint the end columns.
    uint32_t raw = 1;
    while (hash_unit_salted(raw * HASH_KEY_MULTIPLIER, 0x3C592D95u) < 0.55f) ++raw;
    Canvas canvas(140, 60);
    World* w = canvas.get();
    set_test_soil(w);
    const CaveSite cave = {1060, 30, 22, 11, 6, raw, 0};
    draw_cave(w, &cave, 1000);
    const uint32_t cave_dark = mix_rgb(w->palette.soil_dark, 0x0C0706, 0.45f);
    for (int column : {60 - 22, 60 + 22})
        for (int row = 0; row < 60; ++row)
            EXPECT_EQ(canvas.at(column, row), row == 30 ? cave_dark : SENTINEL) << column << "," << row;
    // Inside, the vault is dark on top and the floor has its light top pixel.
    EXPECT_NE(canvas.at(60 - 21, 30), SENTINEL);
    EXPECT_EQ(canvas.at(60 - 23, 30), SENTINEL);
}

TEST(Root, the_shortest_root_has_twelve_rows_the_last_three_in_the_tip_colour) {
    uint32_t h = 1;
    while ((int)(26.0f * hash_unit_salted(h, 0x0CFADA3Du)) != 0) ++h;
    for (int t : {0, 12}) {
        Canvas canvas(40, 60);
        World* w = canvas.get();
        set_test_soil(w);
        w->ground_row = 20;
        draw_root(w, 1020, t, h, 1000);
        const uint32_t root = mix_rgb(w->palette.trunk, w->palette.soil_light, 0.35f);
        const uint32_t tip = scale_rgb(root, 0.8f);
        // One pixel per row, within two columns of the root's column.
        for (int row = 0; row < 60; ++row) {
            int in_row = 0;
            for (int column = 0; column < 40; ++column) {
                const uint32_t p = canvas.at(column, row);
                if (p == SENTINEL) continue;
                ++in_row;
                EXPECT_TRUE(column >= 18 && column <= 22) << column;
                const int k = row - (20 + 5 - t);
                EXPECT_EQ(p, k <= 8 ? root : tip) << t << "," << row;
            }
            const int k = row - (20 + 5 - t);
            EXPECT_EQ(in_row, k >= 0 && k <= 11 ? 1 : 0) << t << "," << row;
        }
    }
}

TEST(Underground, far_down_the_road_and_deep_down_every_frame_draws_safely_and_the_same) {
    // Run under the sanitizers: world columns past 2^31 (the camera column
    // saturates there) and views far below the ground must neither overflow
    // nor index outside the buffer.
    for (uint32_t seed : {3u, 0x5EED1234u, 0xFFFFFFFFu}) {
        WorldPtr world(world_create(200, 120, seed));
        ASSERT_TRUE(world);
        world->total_time = 12345.678;
        for (double camera : {-1.0e6, -7.5, 2147483000.0, 4.0e9, 1.0e12, -1.0e12})
            for (int offset : {-400, -150, -60, 0, 20}) {
                const std::vector<uint32_t> first = underground_frame(world.get(), camera, offset);
                EXPECT_EQ(underground_frame(world.get(), camera, offset), first) << camera << " " << offset;
            }
    }
}

TEST(UndergroundPlan, an_animal_keeps_clear_of_every_item_site_even_one_left_unpainted) {
    WorldPtr world(world_create(320, 180, 0x5EED1234u));
    ASSERT_TRUE(world);
    const World* w = world.get();
    int checked = 0, dropped_by_unpainted = 0, kept = 0;
    for (int32_t row = 0; row < 4; ++row)
        for (int32_t cell = -200; cell < 200; ++cell) {
            int64_t x;
            int32_t y;
            uint32_t h;
            if (!find_burrower_site(w->seed, row, cell, &x, &y, &h)) continue;
            if (y < 10 - sample_terrain_height(w, (int)x)) continue;  // dropped by its own soil cover
            // Every item site of the neighbouring item cells, painted or not.
            bool item_near = false, unpainted_near = false;
            for (int32_t r = (int32_t)floor_div64(y, 30) - 1; r <= (int32_t)floor_div64(y, 30) + 1; ++r)
                for (int32_t c = (int32_t)floor_div64(x, 40) - 1; c <= (int32_t)floor_div64(x, 40) + 1; ++c) {
                    int64_t ix;
                    int32_t iy;
                    uint32_t ih;
                    if (!find_buried_item_site(w->seed, r, c, &ix, &iy, &ih)) continue;
                    if (ix - x > 21 || x - ix > 21 || iy - y >= 9 || y - iy >= 9) continue;
                    item_near = true;
                    unpainted_near |= !buried_item_site_is_clear(w, nullptr, 0, nullptr, 0, ix, iy);
                }
            const bool clear = burrower_site_is_clear(w, nullptr, 0, nullptr, 0, x, y);
            EXPECT_EQ(clear, !item_near) << cell << "," << row;
            ++checked;
            kept += clear;
            dropped_by_unpainted += unpainted_near;
        }
    EXPECT_GT(checked, 50);
    EXPECT_GT(kept, 10);
    EXPECT_GT(dropped_by_unpainted, 0);
}

TEST(Cave, a_pool_lies_on_the_floor_and_no_stalagmite_rises_out_of_it) {
    // Caves with a pool and no crystals (whose prisms may stand in the water).
    int pools = 0;
    for (uint32_t raw = 1; pools < 12; ++raw) {
        const uint32_t h = raw * HASH_KEY_MULTIPLIER;
        if (hash_unit_salted(h, 0x308198BFu) >= 0.4f || hash_unit_salted(h, 0x3C592D95u) < 0.55f) continue;
        ++pools;
        Canvas canvas(140, 60);
        World* w = canvas.get();
        set_test_soil(w);
        w->total_time = 0.3;
        const int hw = 22 + (int)(raw % 15);
        const CaveSite cave = {1060, 30, hw, 11, 6, raw, 0};
        draw_cave(w, &cave, 1000);
        const int pl = (int)((float)(hw / 2) * hash_unit_salted(h, 0xB66D632Au)) + (-6 * hw) / 10;
        const int pr = pl + (7 * hw) / 10;
        const uint32_t stone = mix_rgb(0xA89C8C, w->palette.soil, 0.3f);
        const uint32_t stalagmite[4] = {stone, scale_rgb(stone, 1.2f), scale_rgb(stone, 0.7f), scale_rgb(stone, 1.3f)};
        const uint32_t deep = mix_rgb(w->palette.water, 0x0A1424, 0.15f);
        // Stalagmites beside the pool may spread over its end columns, no further.
        for (int i = pl + 1; i < pr && i < hw; ++i) {
            const int column = 60 + i;
            // The floor is the lowest painted row of the column.
            int floor = 59;
            while (floor > 0 && canvas.at(column, floor) == SENTINEL) --floor;
            EXPECT_EQ(canvas.at(column, floor), deep) << raw << " " << i;
            for (int row = floor - 4; row <= floor - 2; ++row)
                for (uint32_t c : stalagmite) EXPECT_NE(canvas.at(column, row), c) << raw << " " << i << " " << row;
        }
    }
}

// The time t (a float, as the painters read it) at which a drop whose cycle
// starts at `offset` has exactly this phase, if one exists before it wraps.
bool time_at_drip_phase(float offset, float phase, float* time) {
    float t = (phase - offset) / 0.9f;
    if (!(t >= 0.0f)) return false;
    auto phase_at = [&](float v) { return fmodf(0.9f * v + offset, 2.2f); };
    for (int step = 0; step < 4096 && phase_at(t) < phase; ++step) t = nextafterf(t, 1.0e9f);
    for (int step = 0; step < 4096 && phase_at(t) > phase; ++step) t = nextafterf(t, 0.0f);
    *time = t;
    return phase_at(t) == phase;
}

TEST(Cave, the_drop_falls_sixty_times_the_square_of_its_phase) {
    // The phase is squared before the product: at these phases (60 phase)
    // phase rounds across a whole row where 60 (phase^2) does not.
    struct Case {
        float phase;
        int rows;  // int(60 phase^2)
    };
    const Case cases[] = {{0.223606795f, 2}, {0.316227764f, 6}, {0.44721359f, 11}};
    auto offset = [](uint32_t r) { return 5.0f * hash_unit_salted(r * HASH_KEY_MULTIPLIER, 0xCE1C8CD6u); };
    // A cave without pool or crystals whose drop starts its cycle early, so
    // that each phase above is reached before the cycle wraps.
    uint32_t raw = 1;
    float times[3];
    for (;; ++raw) {
        const uint32_t h = raw * HASH_KEY_MULTIPLIER;
        if (hash_unit_salted(h, 0x308198BFu) < 0.4f || hash_unit_salted(h, 0x3C592D95u) < 0.55f ||
            offset(raw) > 0.05f)
            continue;
        bool all = true;
        for (int i = 0; i < 3; ++i) all = all && time_at_drip_phase(offset(raw), cases[i].phase, &times[i]);
        if (all) break;
    }
    const CaveSite cave = {1060, 30, 30, 12, 7, raw, 0};
    const uint32_t drop = 0xBFE6FF;
    auto frame_at = [&](float t) {
        Canvas canvas(140, 60);
        set_test_soil(canvas.get());
        canvas.world->total_time = (double)t;
        draw_cave(canvas.get(), &cave, 1000);
        return canvas;
    };
    // At time 0 the phase is below 0.05: the drop hangs at its start.
    int column = -1, start = -1;
    {
        const Canvas first = frame_at(0.0f);
        for (int r = 0; r < 60 && column < 0; ++r)
            for (int c = 0; c < 140 && column < 0; ++c)
                if (first.at(c, r) == drop) column = c, start = r;
    }
    ASSERT_GE(column, 0);
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        const Canvas canvas = frame_at(times[i]);
        // The floor is the column's lowest painted pixel; the drop vanishes
        // when it comes within a row of it.
        int floor = 59;
        while (canvas.at(column, floor) == SENTINEL) --floor;
        for (int r = 0; r < 60; ++r)
            EXPECT_EQ(canvas.at(column, r) == drop, r == start + c.rows && r < floor - 1)
                << c.phase << " row " << r << " start " << start;
    }
}
