#include <gtest/gtest.h>

#include "render/lake.h"
#include "primitive_canvas.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

// A boat lake of 300 px with 40 px piers, from world x 1000, seen from camera 960.
void set_lake(World* w, int32_t pier_length) {
    w->ground_row = 40;
    w->camera_x = 960.0;
    w->lake_active = 1;
    w->lake_start_x = 1000.0;
    w->lake_end_x = 1300.0;
    w->lake_depth = 30.0f;
    w->lake_seed = 0x1234u;
    w->pier_length = pier_length;
    w->palette.water = 0x2E6FB8;
    w->palette.water_light = 0x7FC4F0;
    w->palette.sky_middle = 0x8FC8F0;  // daylight
    for (int32_t& slot : w->tunnel_columns) slot = TUNNEL_SLOT_EMPTY;
}

}  // namespace

TEST(LakePiers, is_near_pier_widens_the_pier_zones_by_7_px) {
    Canvas canvas(64, 64);
    World* w = canvas.get();
    set_lake(w, 40);
    struct Case {
        double x;
        int near;
    } cases[] = {{1000.0 - 19.0, 1}, {1000.0 - 19.5, 0}, {1000.0 + 40.0 + 7.0, 1}, {1000.0 + 47.5, 0},
                 {1150.0, 0},         {1300.0 + 19.0, 1}, {1300.0 + 19.5, 0},      {1300.0 - 47.0, 1}};
    for (const Case& c : cases) EXPECT_EQ(is_near_pier(w, c.x), c.near) << c.x;
    w->pier_length = 0;
    EXPECT_EQ(is_near_pier(w, 1000.0), 0);
    w->pier_length = 40;
    w->lake_active = 0;
    EXPECT_EQ(is_near_pier(w, 1000.0), 0);
}

TEST(LakeWater, an_inactive_lake_draws_nothing) {
    Canvas canvas(120, 80);
    World* w = canvas.get();
    set_lake(w, 40);
    w->lake_active = 0;
    draw_lake_water(w);
    draw_lake_piers(w);
    draw_lake_surface(w);
    EXPECT_EQ(canvas.count_changed(), 0);
}

TEST(LakeWater, fills_water_columns_down_to_the_bed_only) {
    Canvas canvas(400, 80);
    World* w = canvas.get();
    set_lake(w, 0);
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
        set_lake(w, 0);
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
        set_lake(w, 40);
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
    set_lake(w, 40);
    w->palette.sky_middle = 0x101828;
    draw_pier(w, 900.0, 953.0, 1, 960, 1.0f);  // ends 7 px left of the screen
    EXPECT_EQ(canvas.count_changed(), 0);
    draw_pier(w, 900.0, 954.0, 1, 960, 1.0f);
    EXPECT_GT(canvas.count_changed(), 0);
}
