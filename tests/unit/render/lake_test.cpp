#include <gtest/gtest.h>

#include <cmath>

#include "lake_reference.h"
#include "maths/colour.h"
#include "paint/primitives.h"
#include "render/lake.h"
#include "render/wave_cache.h"
#include "support/primitive_canvas.h"
#include "support/world_fixtures.h"
#include "world/random.h"
#include "world/terrain.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

// A boat lake of 300 px with piers of pier_length px, from world x 1000, seen from camera 960.
void set_boat_lake(World* w, int32_t pier_length) {
    w->ground_row = 40;
    w->camera_x = 960.0;
    set_lake(w, 1000.0, 1300.0, 30.0f, 0x1234u);
    w->pier_length = pier_length;
    w->palette.water = 0x2E6FB8;
    w->palette.water_light = 0x7FC4F0;
    w->palette.sky_middle = 0x8FC8F0;  // daylight
    for (int64_t& slot : w->tunnel_columns) slot = TUNNEL_SLOT_EMPTY;
}

}  // namespace

TEST(LakeWater, an_inactive_lake_draws_nothing) {
    Canvas canvas(120, 80);
    World* w = canvas.get();
    set_boat_lake(w, 40);
    w->lake_active = 0;
    draw_lake_water(w);
    draw_lake_piers(w);
    draw_lake_surface(w);
    EXPECT_EQ(canvas.count_changed(), 0);
}

TEST(LakeWater, fills_water_columns_down_to_the_bed_only) {
    Canvas canvas(400, 80);
    World* w = canvas.get();
    set_boat_lake(w, 0);
    draw_lake_water(w);
    // Column 30 lies ashore (world 990), column 190 in mid-lake (world 1150).
    for (int row = 0; row < 80; ++row) EXPECT_EQ(canvas.at(30, row), SENTINEL) << row;
    EXPECT_EQ(canvas.at(190, 39), SENTINEL);
    EXPECT_NE(canvas.at(190, 40), SENTINEL);
    EXPECT_NE(canvas.at(190, 60), SENTINEL);
}

TEST(LakeSurface, ice_floes_need_a_winter_above_0_35) {
    for (float winter : {0.35f, 1.0f}) {
        Canvas canvas(400, 80);
        World* w = canvas.get();
        set_boat_lake(w, 0);
        w->season_weights[SEASON_WINTER] = winter;
        draw_lake_surface(w);
        int white_above_line = 0;
        for (int x = 0; x < 400; ++x) white_above_line += canvas.at(x, 39) == 0xFFFFFFu;
        if (winter <= 0.35f) {
            EXPECT_EQ(white_above_line, 0);
        } else {
            EXPECT_GT(white_above_line, 60);  // four floes in five cells, each 10 to 23 px
        }
    }
}

TEST(LakePiers, lamps_glow_only_in_the_dark) {
    for (int dark = 0; dark < 2; ++dark) {
        Canvas canvas(200, 80, 0, 0x000000);
        World* w = canvas.get();
        set_boat_lake(w, 40);
        if (dark) w->palette.sky_middle = 0x101828;
        draw_lake_piers(w);
        // The near pier ends at world 1040, screen column 80: the lamp post is column 79.
        const uint32_t head = canvas.at(79, 40 - 17);
        EXPECT_EQ(head, dark ? 0xFFE9A8u : 0xC8CCD8u);
        EXPECT_EQ(canvas.at(79, 40 - 10), 0x3A3F4Cu);
        const uint32_t beside = canvas.at(79 + 4, 40 - 15);  // even checkerboard cell in the glow
        EXPECT_EQ(beside != 0u, dark != 0);
        // Deck rows at the water line.
        EXPECT_EQ(canvas.at(60, 40 - 2), 0x8A6236u);
        EXPECT_EQ(canvas.at(60, 40 - 1), 0x4F351Eu);
    }
}

TEST(LakePiers, a_pier_off_screen_draws_nothing_not_even_its_glow) {
    Canvas canvas(100, 80);
    World* w = canvas.get();
    set_boat_lake(w, 40);
    w->palette.sky_middle = 0x101828;
    draw_pier(w, 900.0, 953.0, 1, 960, 1.0f);  // ends 7 px left of the screen
    EXPECT_EQ(canvas.count_changed(), 0);
    draw_pier(w, 900.0, 954.0, 1, 960, 1.0f);
    EXPECT_GT(canvas.count_changed(), 0);
}

namespace {

// The surface drawn pixel by pixel in the plainest way, as the oracle for the
// pass, which shares work between columns and rows.
void reference_lake_surface(World* w) {
    const int32_t c0 = (int32_t)floor(w->camera_x);
    const int g = w->ground_row;
    const float h = (float)w->height;
    const float t = (float)w->total_time;
    const uint32_t water = w->palette.water, light = w->palette.water_light;
    const uint32_t tint = mix_rgb(scale_rgb(water, 0.45f), 0x07122E, 0.4f);
    const float winter = w->season_weights[SEASON_WINTER];
    const uint32_t key = (w->lake_seed ^ 0x1CEu) * 0x9E3779B1u;
    for (int x = 0; x < w->width; ++x) {
        const int32_t wx = c0 + x;
        const int bed = g - sample_terrain_height(w, wx);
        if (bed <= g) continue;
        for (int y = g + 1 > -w->view_offset_y ? g + 1 : -w->view_offset_y; y < bed && y + w->view_offset_y < w->height;
             ++y) {
            const int a = (int)((float)((y - g) * 80) / (0.4f * h));
            blend_pixel(w, x, y, tint, (a < 80 ? a : 80) + 38);
        }
        plot_pixel(w, x, g, ((wx + (int)(7.0f * t)) & 7) <= 2 ? light : mix_rgb(light, water, 0.45f));
        if (((3 * wx + (int)(5.0f * t)) & 14) == 0) plot_pixel(w, x, g + 1, mix_rgb(light, 0xFFFFFF, 0.5f));
        if (!(winter > 0.35f)) continue;
        const int v = wx + (int)(1.6f * t);
        const int i = (int)floor((double)v / 34.0);
        const uint32_t cell = chain_hash(key, i) * 0x9E3779B1u;
        if (!(hash_unit(lowbias32(cell + 0x01234567u)) < 0.5f * winter + 0.3f)) continue;
        const int s = 34 * i + (int)(12.0f * hash_unit(lowbias32(cell + 0x870F0FD2u)));
        const int e = s + (int)(14.0f * hash_unit(lowbias32(cell + 0x0CFADA3Du))) + 9;
        if (v < s || v > e) continue;
        if (v == s || v == e) {
            plot_pixel(w, x, g, 0xF0F8FF);
            plot_pixel(w, x, g + 1, 0xCFE8F6);
            continue;
        }
        plot_pixel(w, x, g - 1, 0xFFFFFF);
        plot_pixel(w, x, g, 0xF0F8FF);
        plot_pixel(w, x, g + 1, 0xA8CCE4);
        if (((i + v) & 3) == 0) plot_pixel(w, x, g + 2, 0x86B4D4);
    }
}

}  // namespace

// Wide enough for more than one run of columns, deep enough for every colour band,
// panned up, down and far down (water line above the buffer), in and out of winter.
TEST(LakeWater, water_and_surface_match_the_pixel_by_pixel_rules) {
    struct Case {
        double camera_x;
        int view_offset_y;
        double time;
        float winter;
    } cases[] = {{700.0, 0, 0.0, 0.0f},       {950.25, 20, 13.7, 1.0f},   {1480.9, -40, 101.3, 0.6f},
                 {1200.0, -90, 7.0, 0.36f},   {-300.0, 0, 2.0, 1.0f},     {900.0, 0, 5000.55, 0.9f}};
    for (const Case& c : cases) {
        Canvas actual(700, 240, c.view_offset_y), expected(700, 240, c.view_offset_y);
        for (Canvas* canvas : {&actual, &expected}) {
            World* w = canvas->get();
            set_boat_lake(w, 0);
            w->ground_row = 60;
            w->lake_start_x = 1000.0;
            w->lake_end_x = 1700.0;
            w->lake_depth = 200.0f;
            w->lake_kind = LAKE_DEEP;
            w->camera_x = c.camera_x;
            w->total_time = c.time;
            w->season_weights[SEASON_WINTER] = c.winter;
            // Runs of equal colours and lone pixels under the water, as the scene leaves them.
            for (size_t i = 0; i < canvas->pixels.size(); ++i) {
                const uint32_t run = 0x204060u + (uint32_t)(i % 5) * 0x010203u;
                canvas->pixels[i] = (i / 7) % 3 ? run : lowbias32((uint32_t)i) & 0xFFFFFFu;
            }
        }
        draw_lake_water(actual.get());
        draw_lake_surface(actual.get());
        plain_lake_water(expected.get());
        reference_lake_surface(expected.get());
        int differing = 0;
        for (size_t i = 0; i < actual.pixels.size(); ++i) differing += actual.pixels[i] != expected.pixels[i];
        EXPECT_EQ(differing, 0) << "camera " << c.camera_x << " offset " << c.view_offset_y;
    }
}

TEST(LakeWater, shimmer_sines_follow_every_column_however_far_out) {
    // The shimmer is a sine of the column; after weeks of running a float
    // column rounds to 2, 8, then 1024 px, and whole stretches of water would
    // share one sine. Each step's sine must stay the true one.
    for (int64_t base : {INT64_C(40000), INT64_C(30000000), INT64_C(2200000000), INT64_C(11000000000)}) {
        for (float frequency : {0.075f, 0.031f, 0.115f}) {
            for (int64_t step = base; step < base + 500; ++step) {
                const double exact = std::sin(std::fmod((double)step * (double)frequency, 6.283185307179586) + 0.5);
                ASSERT_NEAR(wave_sine(step, frequency, 0.5f), exact, 2e-3) << step << " at " << frequency;
            }
        }
    }
}
