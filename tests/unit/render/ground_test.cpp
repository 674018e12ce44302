// The ground cross-section, the road with its lamps and the dirt path.
#include <gtest/gtest.h>

#include "render/ground.h"
#include "support/primitive_canvas.h"
#include "world/terrain.h"

using primitive_canvas::Canvas;

namespace {

TEST(GroundSection, grass_one_row_below_the_ground_line_sand_from_two) {
    World w{};
    w.ground_row = 100;
    w.palette.grass_top = 0x22AA22;
    EXPECT_EQ(sample_ground_rgb(&w, 5, 100, 0), 0x22AA22u);
    EXPECT_EQ(sample_ground_rgb(&w, 5, 101, 0), 0x22AA22u);
    EXPECT_EQ(sample_ground_rgb(&w, 5, 102, 0), 0xEBDDA6u);
    EXPECT_EQ(sample_ground_rgb(&w, 5, 102, 4), 0xC4AE74u);
    // A glint where 3 s + 7 wx is divisible by 11, also left of zero.
    EXPECT_EQ(sample_ground_rgb(&w, 4, 102, 1), 0xDCC88Cu);
    EXPECT_EQ(sample_ground_rgb(&w, 5, 102, 3), 0xF2E8BCu);   // 9 + 35 = 44
    EXPECT_EQ(sample_ground_rgb(&w, -2, 102, 1), 0xF2E8BCu);  // 3 - 14 = -11
}

TEST(GroundSection, strata_darken_and_turn_to_stone_with_depth) {
    World w{};
    w.ground_row = 0;
    w.palette.soil = w.palette.soil_dark = w.palette.soil_light = 0x808080;
    struct Case {
        int depth;
        uint32_t rgb;
    } cases[] = {
        {34, 0x808080}, {35, 0x707070}, {46, 0x707070}, {47, 0x646464},
        {57, 0x646464},   // the stone tint begins too faintly to show
        {68, 0x565655},   // a stratum's first row: tinted, then the dark seam
        {100, 0x545457},  // toward the blue-grey stone, dimmed with depth
    };
    for (const Case& c : cases) EXPECT_EQ(sample_ground_rgb(&w, 3, 0, c.depth), c.rgb) << c.depth;
}

TEST(GroundSection, soil_bands_run_on_through_the_ground_line_on_hills) {
    World w{};
    w.ground_row = 50;
    w.palette.soil = 0x604020;
    w.palette.soil_dark = 0x302010;
    w.palette.soil_light = 0x907050;
    // Row 50 + D, surface at row 20: D = -8 is band -1, row 1 of it; speck key
    // wx - 8 is 5 or 6 mod 16 at wx 13 and 14.
    EXPECT_EQ(sample_ground_rgb(&w, 13, 20, 22), 0x302010u);
    EXPECT_EQ(sample_ground_rgb(&w, 15, 20, 22), 0x604020u);
    // D = 1 is band 0, row 1: wx 5 and 6.
    EXPECT_EQ(sample_ground_rgb(&w, 5, 20, 31), 0x302010u);
}

TEST(GroundSection, covers_each_column_from_the_surface_to_the_bottom) {
    Canvas c(64, 120, -40);
    World* w = c.get();
    w->ground_row = 91;
    w->seed = 5;
    draw_ground_section(w);
    for (int x = 0; x < 64; ++x) {
        const int top = 91 - sample_terrain_height(w, x) - 40;  // buffer row of the surface
        for (int r = 0; r < 120; ++r) EXPECT_EQ(c.at(x, r) != primitive_canvas::SENTINEL, r >= top) << x << "," << r;
    }
}

World road_world(Canvas* c) {
    World* w = c->get();
    w->ground_row = 100;
    w->seed = 9;
    w->road_active = 1;
    w->road_start_x = 100.0;
    w->road_end_x = 700.0;
    w->palette.sky_middle = 0xC0C0C0;  // daylight
    return *w;
}

TEST(Road, begins_24_px_inside_its_span_with_a_dashed_centre_line) {
    Canvas c(320, 140);
    road_world(&c);
    World* w = c.get();
    draw_road(w);
    const int top123 = 100 - sample_terrain_height(w, 123);
    const int top124 = 100 - sample_terrain_height(w, 124);
    EXPECT_EQ(c.at(123, top123), primitive_canvas::SENTINEL);
    EXPECT_EQ(c.at(124, top124), 0x9AA0AEu);
    EXPECT_EQ(c.at(124, top124 + 2), 0x565B6Au);  // 124 & 8 is set: a gap
    const int top128 = 100 - sample_terrain_height(w, 128);
    EXPECT_EQ(c.at(128, top128 + 2), 0xFFD23Fu);
    EXPECT_EQ(c.at(128, top128 + 4), 0x2E323Eu);
}

TEST(Road, lamps_stand_only_well_inside_and_light_up_in_the_dark) {
    Canvas day(320, 140);
    road_world(&day);
    draw_road(day.get());
    // Lamps at 180 and 300; the one at 60 lies outside the road.
    const int top180 = 100 - sample_terrain_height(day.get(), 180);
    EXPECT_EQ(day.at(180, top180 - 10), 0x3A3F4Cu);
    EXPECT_EQ(day.at(182, top180 - 22), 0xD8DCE6u);
    EXPECT_EQ(day.at(180, top180 - 5 + 0), 0x3A3F4Cu);
    EXPECT_EQ(day.at(183, top180 - 11), primitive_canvas::SENTINEL);  // no cone by day

    Canvas night(320, 140);
    road_world(&night);
    night.get()->palette.sky_middle = 0x101020;
    draw_road(night.get());
    EXPECT_EQ(night.at(182, top180 - 22), 0xFFF2B0u);
    // Row i = 10 of the cone spans px - 6 .. px + 8 on the cells where i + x - px is even.
    EXPECT_NE(night.at(186, top180 - 11), primitive_canvas::SENTINEL);
    EXPECT_EQ(night.at(187, top180 - 11), primitive_canvas::SENTINEL);

    // A lamp within about 44 px of an end is left out.
    Canvas near_end(320, 140);
    road_world(&near_end);
    near_end.get()->road_start_x = 140.0;
    draw_road(near_end.get());
    EXPECT_EQ(near_end.at(180, top180 - 10), primitive_canvas::SENTINEL);
}

TEST(Road, span_fade_squares_the_distance_before_the_ease) {
    // 43.966186 px inside the start: with u squared first the fade is just
    // 0.98, so a lamp may stand there; squaring in the other order falls a
    // hair short of it.
    const double start = 56.0338134765625;
    EXPECT_GE(span_fade(100, start, 1000.0), 0.98f);
    // Ends are strict and the middle is flat.
    EXPECT_EQ(span_fade(56, 56.0, 1000.0), 0.0f);
    EXPECT_EQ(span_fade(1000, 56.0, 1000.0), 0.0f);
    EXPECT_EQ(span_fade(80, 56.0, 1000.0), 0.5f);
    EXPECT_EQ(span_fade(500, 56.0, 1000.0), 1.0f);
}

TEST(DirtPath, lies_only_over_the_hills_span) {
    Canvas c(200, 120);
    World* w = c.get();
    w->ground_row = 90;
    w->hills_active = 1;
    w->hills_start_x = 50.0;
    w->hills_end_x = 150.0;
    w->hills_seed = 3;
    w->hills_amplitude = 10.0f;
    w->hills_wavelength = 90.0f;
    draw_dirt_path(w);
    const int top = 90 - sample_terrain_height(w, 100);
    ASSERT_GE(top, 2);
    EXPECT_EQ(c.at(100, top), 0xE4CC98u);
    EXPECT_EQ(c.at(100, top + 1), 0xD0B07Au);
    for (int r = 0; r < 120; ++r) EXPECT_EQ(c.at(60, r), primitive_canvas::SENTINEL);
    w->hills_active = 0;
    Canvas none(200, 120);
    draw_dirt_path(none.get());
    EXPECT_EQ(none.count_changed(), 0);
}

}  // namespace
