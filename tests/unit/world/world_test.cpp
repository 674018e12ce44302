/*
 * Tests world creation, the public setters, terrain sampling, biome and season selection and
 * holiday tints. Each test builds a world with make_fresh_world, changes fields directly or calls
 * an API function, and asserts on the fields that result. place_hero sets the hero's x, the season
 * origin and the season anchor and cursor together, so the next update_environment reads a known
 * biome and season. Near the end, reference functions restate the ground-height formula step by
 * step. Both the incremental column walk and single-column sampling must match them in any column
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "art/biome_palettes.h"
#include "world/environment.h"
#include "world/random.h"
#include "world/terrain.h"
#include "world/world.h"
#include "support/world_fixtures.h"

namespace {

// Puts the hero at a biome position (in units of biomes from the cycle start)
// in a pure season zone of the given season.
void place_hero(World* w, double biome_position, uint32_t season) {
    // Biomes are 1800 world units wide and shifted by biome_offset, so position 4.8 puts hero_x at
    // 8640 minus the offset.
    w->hero_x = biome_position * 1800.0 - w->biome_offset;
    // Season zones are 3200 units wide, and zone is the one holding the hero's season coordinate.
    const double zone = floor((w->season_origin + w->hero_x) / 3200.0);
    // Moving season_origin puts the hero 0.3 x 3200 = 960 units into the zone, away from both
    // edges. The winter test's zero season_blend expects a pure season there.
    w->season_origin = (zone + 0.3) * 3200.0 - w->hero_x;
    // With anchor and cursor both on this zone and season, season_of_zone returns the given season
    // for it without walking the chain.
    w->season_anchor_zone = w->season_cursor_zone = (int32_t)zone;
    w->season_anchor = w->season_cursor = season;
}

}  // namespace

// Any side below 64 is raised to 64, including negative and huge negative sides. The 64 x 64
// geometry then gives ground row 48 and hero column 19.
TEST(WorldCreate, small_sizes_grow_to_64_with_their_geometry) {
    WorldPtr w = make_fresh_world(10, 10, 7);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->width, 64);
    EXPECT_EQ(w->height, 64);
    EXPECT_EQ(w->ground_row, 48);
    EXPECT_EQ(w->hero_screen_x, 19);
    WorldPtr negative = make_fresh_world(-5, -100000, 7);
    ASSERT_TRUE(negative);
    EXPECT_EQ(negative->width, 64);
    EXPECT_EQ(negative->height, 64);
}

// Pins the seed mapping for one caller value. For several edge seeds it also checks that the world
// seed is odd and that the hero starts on a whole-numbered x between 40000 and 439999.
TEST(WorldCreate, caller_seed_0xC0FFEE_gives_world_seed_1_and_every_seed_is_odd) {
    WorldPtr w = make_fresh_world(64, 64, 0xC0FFEEu);
    EXPECT_EQ(w->seed, 1u);
    for (uint32_t s : {0u, 1u, 2u, 0xFFFFFFFFu, 0x80000000u, 12345u}) {
        WorldPtr v = make_fresh_world(64, 64, s);
        EXPECT_EQ(v->seed & 1u, 1u) << s;
        EXPECT_GE(v->hero_x, 40000.0);
        EXPECT_LE(v->hero_x, 439999.0);
        EXPECT_EQ(v->hero_x, floor(v->hero_x));
    }
}

// Creation seeds the generator from the caller seed through lowbias32, then draws three floats in
// order for the activity, pause and visitor timers. The probe repeats those draws, so a change in
// draw order or count makes a timer or the final rng_state differ.
TEST(WorldCreate, initial_state_follows_the_three_draws) {
    WorldPtr w = make_fresh_world(320, 180, 99);
    World probe{};
    // Same seeding as creation with caller seed 99; the | 1u keeps the state odd and therefore
    // non-zero.
    probe.rng_state = lowbias32(99u * 0x9E3779B1u + 77u) | 1u;
    const float u1 = rng_draw(&probe), u2 = rng_draw(&probe), u3 = rng_draw(&probe);
    EXPECT_EQ(w->next_activity_timer, 7.0f + 4.0f * u1);
    EXPECT_EQ(w->next_pause_timer, 5.0f + 5.0f * u2);
    EXPECT_EQ(w->visitor_spawn_timer, 5.0f + 4.0f * u3);
    EXPECT_EQ(w->rng_state, probe.rng_state);
    EXPECT_EQ(w->last_activity, -1);
    EXPECT_EQ(w->previous_activity, -1);
    EXPECT_EQ(w->last_boat_kind, -1);
    EXPECT_EQ(w->last_vehicle_kind, -1);
    EXPECT_EQ(w->use_fahrenheit, 1);
    EXPECT_EQ(w->hero_speed, 30.0f);
    EXPECT_EQ(w->next_blink_timer, 2.0f);
    // The camera starts hero_screen_x columns left of the hero, so the hero draws at its screen
    // column.
    EXPECT_EQ(w->camera_x, w->hero_x - w->hero_screen_x);
    EXPECT_EQ(w->hero_y, w->hero_ground_y);
    // Terrain height counts upward from ground_row, so the hero's y is ground_row minus the height
    // under its column.
    EXPECT_EQ(w->hero_y, (float)(w->ground_row - sample_terrain_height(w.get(), (int)w->hero_x)));
    for (int32_t slot : w->tunnel_columns) ASSERT_EQ(slot, (int32_t)0x80000001);
    EXPECT_EQ(w->holiday_mode, 0);
    EXPECT_EQ(w->clock_refresh_timer, 0.0);
}

TEST(WorldCreate, same_seed_gives_identical_worlds_but_for_the_buffer) {
    WorldPtr a = make_fresh_world(320, 180, 5);
    WorldPtr b = make_fresh_world(320, 180, 5);
    // The clock may tick between the two creations; compare everything else.
    uint32_t* const own_pixels = b->pixels;
    b->pixels = a->pixels;
    // Copies the six consecutive int32 clock fields starting at clock_hour, and then the year,
    // because the wall clock may move between the two creations.
    std::memcpy(&b->clock_hour, &a->clock_hour, sizeof(int32_t) * 6);
    b->clock_year = a->clock_year;
    // A whole-struct memcmp also compares padding bytes, so creation must leave every byte
    // identical for the same seed.
    EXPECT_EQ(std::memcmp(a.get(), b.get(), sizeof(World)), 0);
    b->pixels = own_pixels;
    WorldPtr c = make_fresh_world(320, 180, 6);
    EXPECT_NE(a->seed, c->seed);
    EXPECT_NE(a->hero_x, c->hero_x);
}

// 16384 is the largest accepted side and anything past it returns null. That includes INT_MAX by
// INT_MAX, whose pixel count would overflow an int.
TEST(WorldCreate, oversized_sides_return_null_instead_of_overflowing) {
    EXPECT_EQ(world_create(16385, 64, 1), nullptr);
    EXPECT_EQ(world_create(64, 16385, 1), nullptr);
    EXPECT_EQ(world_create(std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 1), nullptr);
    WorldPtr edge = make_fresh_world(16384, 64, 1);
    EXPECT_TRUE(edge);
}

// The scale is height / 192 rounded to nearest, at least 1. For example, 287 gives 1.49 and so 1,
// 288 gives 1.5 and so 2, 1440 gives 7.5 and so 8, and 2160 gives 11.25 and so 11.
TEST(WorldApi, choose_pixel_scale_rounds_height_over_192) {
    const struct { int height, scale; } cases[] = {
        {0, 1}, {100, 1}, {287, 1}, {288, 2}, {1080, 6}, {1440, 8}, {2160, 11}, {-500, 1}};
    for (const auto& c : cases) EXPECT_EQ(choose_pixel_scale(1920, c.height), c.scale) << c.height;
}

// Every setter and world_destroy must accept null and do nothing. Flags turn any non-zero value
// into 1. The weather setter rejects a non-finite temperature by clearing weather_valid while the
// stored temperature stays finite.
TEST(WorldApi, setters_store_flags_and_ignore_null) {
    world_destroy(nullptr);
    world_set_weather(nullptr, 1, 20.0f, 3, 1);
    world_set_display_options(nullptr, 1, 1);
    WorldPtr w = make_fresh_world(320, 180, 42);
    // Both 5 and -3 are non-zero, so both flags become 1.
    world_set_display_options(w.get(), 5, -3);
    EXPECT_EQ(w->use_24_hour, 1);
    EXPECT_EQ(w->use_fahrenheit, 1);
    world_set_display_options(w.get(), 0, 0);
    EXPECT_EQ(w->use_24_hour, 0);
    EXPECT_EQ(w->use_fahrenheit, 0);
    world_set_weather(w.get(), 7, -3.5f, 61, 9);
    EXPECT_EQ(w->weather_valid, 1);
    EXPECT_EQ(w->weather_is_day, 1);
    EXPECT_EQ(w->temperature_c, -3.5f);
    EXPECT_EQ(w->weather_code, 61);
    for (float bad : {NAN, INFINITY, -INFINITY}) {
        world_set_weather(w.get(), 1, bad, 61, 1);
        EXPECT_EQ(w->weather_valid, 0);
        EXPECT_TRUE(std::isfinite(w->temperature_c));
    }
}

TEST(WorldApi, resize_replaces_buffer_clears_visitors_and_keeps_altitude) {
    WorldPtr w = make_fresh_world(320, 180, 3);
    uint32_t* before = w->pixels;
    world_resize(w.get(), 320, 180);
    // Resizing to the same size keeps the existing buffer pointer.
    EXPECT_EQ(w->pixels, before);
    w->visitors[1].kind = VISITOR_FOX;
    w->altitude = 25.0f;
    // A new size recomputes ground_row, the hero column and the camera, and clears visitors. It
    // keeps altitude, so hero_y stays 25 above the ground.
    world_resize(w.get(), 350, 197);
    EXPECT_EQ(world_width(w.get()), 350);
    EXPECT_EQ(world_height(w.get()), 197);
    EXPECT_EQ(w->ground_row, 149);
    EXPECT_EQ(w->hero_screen_x, 105);
    EXPECT_EQ(w->visitors[1].kind, 0u);
    EXPECT_EQ(w->altitude, 25.0f);
    EXPECT_EQ(w->hero_y, w->hero_ground_y - 25.0f);
    EXPECT_EQ(w->camera_x, floor(w->hero_x) - 105);
    // Writing the last pixel of a 350 x 197 buffer checks that it was allocated at the new size.
    world_pixels(w.get())[350 * 197 - 1] = 1;  // the whole new buffer is ours
    // 20000 is past the 16384 side limit, so the resize is refused and the old size stays.
    world_resize(w.get(), 20000, 100);            // too large: nothing changes
    EXPECT_EQ(w->width, 350);
}

// Over 10000 columns, stepping by 7, the plain noise ground stays in 0..12. Sampling is pure: the
// same column twice gives the same height.
TEST(Terrain, noise_ground_stays_within_0_to_12_and_repeats) {
    WorldPtr w = make_fresh_world(320, 180, 11);
    for (int x = -5000; x < 5000; x += 7) {
        const int h = sample_terrain_height(w.get(), x);
        ASSERT_GE(h, 0);
        ASSERT_LE(h, 12);
        ASSERT_EQ(h, sample_terrain_height(w.get(), x));
    }
}

TEST(Terrain, lake_with_piers_flattens_the_shores_and_digs_the_bed) {
    WorldPtr w = make_fresh_world(320, 180, 11);
    w->lake_active = 1;
    w->lake_start_x = 1000.5;
    w->lake_end_x = 1400.25;
    w->lake_depth = 30.0f;
    w->lake_seed = 77;
    w->pier_length = 20;
    // Only columns strictly between start and end are lake: 1000 < 1000.5 and 1401 > 1400.25, so
    // both lie outside.
    EXPECT_EQ(sample_lake_depth(w.get(), 1000), 0);  // not strictly inside
    EXPECT_EQ(sample_lake_depth(w.get(), 1401), 0);
    // The shore blend spans 40 columns. Here 1041 - 1000.5 = 40.5 and 1400.25 - 1360 = 40.25 both
    // exceed 40, so the height is just the negated bed depth.
    for (int x = 1041; x <= 1360; ++x) {
        // 40 px or more from both shores: the bed alone
        ASSERT_EQ(sample_terrain_height(w.get(), x), -sample_lake_depth(w.get(), x)) << x;
    }
    for (int x = 900; x < 1500; ++x) {
        const int d = sample_lake_depth(w.get(), x);
        ASSERT_GE(d, 0);
        // The bed is at most 30 x (0.7 + 0.3) from the coarse noise plus a ripple of at most 4 x
        // 0.5 = 2, which gives 32.
        ASSERT_LE(d, 32);
    }
    // Right at the shore the flattened ground is level with the water.
    EXPECT_EQ(sample_terrain_height(w.get(), 1000), 0);
    EXPECT_EQ(sample_terrain_height(w.get(), 1401), 0);
    // Deep inside the bed lies between 0.7 and 1.0 of the depth, with a small ripple.
    const int mid = sample_lake_depth(w.get(), 1200);
    // From 78 columns in, the edge factor is 1, so the depth runs from 0.7 x 30 - 2 = 19 to 30 + 2
    // = 32.
    EXPECT_GE(mid, 19);
    EXPECT_LE(mid, 32);
}

TEST(Terrain, a_box_is_in_the_lake_water_below_the_water_line_down_to_each_columns_bed) {
    WorldPtr w = make_fresh_world(320, 180, 11);
    set_lake(w.get(), 1000.5, 1400.25, 30.0f, 77);
    const int g = w->ground_row;
    // Far from the shores the bed lies sample_lake_depth below the water line.
    const int bed = g + sample_lake_depth(w.get(), 1200);
    ASSERT_EQ(bed, g - sample_terrain_height(w.get(), 1200));
    // The highest bed among these columns limits how deep a box spanning all of them can reach.
    int shallowest = 1000;  // the shallowest bed of columns 1180..1220
    for (int x = 1180; x <= 1220; ++x) shallowest = std::min(shallowest, g + sample_lake_depth(w.get(), x));
    struct Case {
        const char* what;
        int x0, x1, y0, y1;
        bool in;
    } cases[] = {
        {"one pixel just below the water line", 1200, 1200, g + 1, g + 1, true},
        {"the water line itself is dry", 1200, 1200, g, g + 1, false},
        {"a column down to its bed row", 1200, 1200, g + 1, bed, true},
        {"a row past the bed is in the sand", 1200, 1200, g + 1, bed + 1, false},
        {"a wide box down to the shallowest bed under it", 1180, 1220, g + 1, shallowest, true},
        {"a wide box one row deeper", 1180, 1220, g + 1, shallowest + 1, false},
        {"a box reaching the shore", 990, 1010, g + 1, g + 1, false},
        {"an empty box", 1200, 1199, g + 1, g + 1, true},
    };
    // An empty box with x1 < x0 counts as in the water, because no column fails the check.
    for (const Case& c : cases) EXPECT_EQ(is_box_in_lake_water(w.get(), c.x0, c.x1, c.y0, c.y1), c.in) << c.what;
    // Near a shore the shore's ground rises over the bed: the water ends at
    // the ground's top row there, not at the bed's depth.
    int raised = 0;
    // Within 40 columns of the start shore, the blended ground may rise above the bed while still
    // lying below the water line.
    for (int x = 1001; x < 1040; ++x) {
        const int top = g - sample_terrain_height(w.get(), x), deep = g + sample_lake_depth(w.get(), x);
        // Keeps only columns whose ground top lies strictly between the water line and the bed.
        if (top >= deep || top <= g) continue;
        ++raised;
        EXPECT_TRUE(is_box_in_lake_water(w.get(), x, x, g + 1, top)) << x;
        EXPECT_FALSE(is_box_in_lake_water(w.get(), x, x, g + 1, top + 1)) << x;
    }
    // At least one shore column must have exercised this case, or the loop proved nothing.
    EXPECT_GT(raised, 0);
    // Switching the lake off must make the same box dry.
    w->lake_active = 0;
    EXPECT_FALSE(is_box_in_lake_water(w.get(), 1200, 1200, g + 1, g + 1)) << "no lake, no water";
}

// Columns 960..999 lie left of the lake. With no pier flattening applied, they must keep the
// heights sampled before the lake was switched on.
TEST(Terrain, lake_without_piers_leaves_the_outside_ground_alone) {
    WorldPtr w = make_fresh_world(320, 180, 12);
    int outside[40];
    for (int k = 0; k < 40; ++k) outside[k] = sample_terrain_height(w.get(), 960 + k);
    w->lake_active = 1;
    w->lake_start_x = 1000.0;
    w->lake_end_x = 1300.0;
    w->lake_depth = 20.0f;
    for (int k = 0; k < 40; ++k) EXPECT_EQ(sample_terrain_height(w.get(), 960 + k), outside[k]);
}

TEST(Terrain, road_is_level_48_px_in_from_either_end) {
    WorldPtr w = make_fresh_world(320, 180, 13);
    w->road_active = 1;
    w->road_start_x = 2000.75;
    w->road_end_x = 2600.25;
    w->road_level = 5;
    // The road ramp is 48 columns: 2049 - 2000.75 and 2600.25 - 2552 are both 48.25. The ramp
    // factor is therefore 1 and the height is exactly road_level.
    for (int x = 2049; x <= 2552; ++x) ASSERT_EQ(sample_terrain_height(w.get(), x), 5) << x;
    // Inside the ramp, the height blends the road level with noise ground, so it stays within
    // 0..12.
    const int ramp = sample_terrain_height(w.get(), 2010);
    EXPECT_GE(ramp, 0);
    EXPECT_LE(ramp, 12);
}

TEST(Terrain, hills_rise_above_12_with_smooth_ramps) {
    WorldPtr w = make_fresh_world(320, 180, 14);
    w->hills_active = 1;
    w->hills_start_x = 5000.5;
    w->hills_end_x = 6000.5;
    w->hills_amplitude = 20.0f;
    w->hills_wavelength = 200.0f;
    w->hills_phase = 0.0f;
    w->hills_seed = 99;
    // Fully inside the ramp the wave is 10 x (sin + 1) + 2, from 2 to 22, plus up to 3 from bump
    // noise, so heights lie in 2..25.
    int highest = 0;
    for (int x = 5049; x < 5952; ++x) {
        const int h = sample_terrain_height(w.get(), x);
        ASSERT_GE(h, 2);
        ASSERT_LE(h, 25);
        highest = std::max(highest, h);
    }
    EXPECT_GT(highest, 12);
    // Outside the span the plain noise ground is back.
    const int before = sample_terrain_height(w.get(), 5000);
    EXPECT_LE(before, 12);
}

TEST(Biomes, biome_position_table) {
    WorldPtr w = make_fresh_world(320, 180, 42);
    // Positions wrap every 9 biomes. Blend is zero early in a biome and rises toward its end,
    // reaching 0.5 at 3.825 and about 0.39 at 4.8.
    const struct { double position; int biome, next; float blend; } cases[] = {
        {90.0 + 100.0 / 1800.0, 0, 1, 0.0f},  // 1800 x 9 x 10 + 100
        {4.5, 4, 5, 0.0f},
        {8.2, 8, 0, 0.0f},
        {-0.5, 8, 0, 0.0f},          // negative positions wrap into 0 to 8
        {4.8, 4, 5, 0.393586f},
        {3.825, 3, 4, 0.5f},
    };
    for (const auto& c : cases) {
        // Converts the biome position back to a world x by undoing the offset, the same way
        // place_hero does.
        w->hero_x = c.position * 1800.0 - w->biome_offset;
        update_environment(w.get());
        EXPECT_EQ(w->biome, c.biome) << c.position;
        EXPECT_EQ(w->next_biome, c.next) << c.position;
        EXPECT_NEAR(w->biome_blend, c.blend, 2e-4f) << c.position;
    }
}

TEST(Biomes, pure_meadow_in_spring_keeps_the_record_words_that_spring_does_not_shift) {
    WorldPtr w = make_fresh_world(320, 180, 42);
    // 90 + 100/1800 is 100 units into biome 0 of the tenth cycle.
    place_hero(w.get(), 90.0 + 100.0 / 1800.0, SEASON_SPRING);
    w->holiday_mode = 0;
    update_environment(w.get());
    // sky_middle takes no spring shift, the cloud no spring shift either
    EXPECT_EQ(w->palette.sky_middle, biome_palettes[0].sky_middle);
    EXPECT_EQ(w->palette.cloud, biome_palettes[0].cloud);
    EXPECT_EQ(w->palette.soil, biome_palettes[0].soil);
    EXPECT_EQ(w->palette.plant_kind_b, 8);
}

TEST(Biomes, sun_sinks_and_moon_rises_across_the_volcanic_stretch) {
    WorldPtr w = make_fresh_world(320, 180, 42);
    place_hero(w.get(), 4.8, SEASON_SUMMER);
    update_environment(w.get());
    // Between positions 4.8 and 4.9 the celestial body switches from sun to moon, with height and
    // colour pinned on each side.
    EXPECT_EQ(w->celestial_is_moon, 0u);
    EXPECT_EQ(w->celestial_colour, 0xFF5A2Au);
    EXPECT_NEAR(w->celestial_height, 1.0723f, 1e-3f);
    place_hero(w.get(), 4.9, SEASON_SUMMER);
    update_environment(w.get());
    EXPECT_EQ(w->celestial_is_moon, 1u);
    EXPECT_EQ(w->celestial_colour, 0xF4F1D0u);
    EXPECT_NEAR(w->celestial_height, 0.6206f, 1e-3f);
}

TEST(Seasons, meadow_in_pure_winter_turns_white) {
    WorldPtr w = make_fresh_world(320, 180, 42);
    place_hero(w.get(), 0.3, SEASON_WINTER);
    update_environment(w.get());
    EXPECT_EQ(w->season, (uint32_t)SEASON_WINTER);
    EXPECT_EQ(w->season_blend, 0.0f);
    EXPECT_FLOAT_EQ(w->season_weights[SEASON_WINTER], 1.0f);
    EXPECT_EQ(w->palette.grass_top, 0xFBFEF9u);
    EXPECT_EQ(w->palette.snow_cover, 1.0f);
    EXPECT_EQ(w->palette.snow, 0xFFFFFFu);
    // Even in a pure zone the next season differs, because each chain step moves to one of the
    // other three seasons.
    EXPECT_NE(w->next_season, w->season);
}

TEST(Seasons, desert_winter_never_gets_snow_and_volcano_takes_no_shift) {
    WorldPtr w = make_fresh_world(320, 180, 42);
    place_hero(w.get(), 1.3, SEASON_WINTER);
    update_environment(w.get());
    EXPECT_EQ(w->palette.snow_cover, 0.0f);
    place_hero(w.get(), 4.3, SEASON_WINTER);
    update_environment(w.get());
    // Volcanic ground takes no winter shift, so its grass keeps the biome palette colour.
    EXPECT_EQ(w->palette.grass_top, biome_palettes[BIOME_VOLCANIC].grass_top);
    // Christmas Eve still brings winter at 0.88 even to the volcano.
    w->holiday_mode = HOLIDAY_CHRISTMAS_EVE;
    update_environment(w.get());
    EXPECT_EQ(w->season, (uint32_t)SEASON_WINTER);
    EXPECT_EQ(w->next_season, (uint32_t)SEASON_WINTER);
    EXPECT_FLOAT_EQ(w->season_weights[SEASON_WINTER], 0.88f);
    EXPECT_GE(w->palette.star_visibility, 0.95f);
}

TEST(Seasons, chain_walk_from_the_cursor_equals_a_fresh_walk_from_the_anchor) {
    WorldPtr w = make_fresh_world(320, 180, 1234);
    WorldPtr fresh = make_fresh_world(320, 180, 1234);
    const int32_t anchor = w->season_anchor_zone;
    // Zones before the anchor all carry the anchor's season.
    EXPECT_EQ(season_of_zone(w.get(), anchor - 5), w->season_anchor);
    uint32_t previous = w->season_anchor;
    for (int32_t z = anchor + 1; z < anchor + 200; ++z) {
        const uint32_t s = season_of_zone(w.get(), z);
        ASSERT_NE(s, previous) << z;  // never the same season twice running
        previous = s;
        // Putting fresh's cursor back on the anchor forces a full walk from the anchor, which the
        // stepped result must match.
        fresh->season_cursor_zone = fresh->season_anchor_zone;
        fresh->season_cursor = fresh->season_anchor;
        ASSERT_EQ(season_of_zone(fresh.get(), z), s) << z;
    }
    // Walking back resets to the anchor and still agrees.
    const uint32_t later = season_of_zone(w.get(), anchor + 150);
    const uint32_t earlier = season_of_zone(w.get(), anchor + 3);
    fresh->season_cursor_zone = fresh->season_anchor_zone;
    fresh->season_cursor = fresh->season_anchor;
    EXPECT_EQ(season_of_zone(fresh.get(), anchor + 3), earlier);
    EXPECT_EQ(season_of_zone(fresh.get(), anchor + 150), later);
}

// The plain chain from the anchor, as the seasons are defined.
static std::vector<uint32_t> seasons_by_plain_walk(const World* world, int32_t last_zone) {
    // The chain's key is hashed from the world seed, so different seeds give different season
    // chains.
    const uint32_t key = hash_key(world->seed, 0x5EA5);
    std::vector<uint32_t> seasons;
    uint32_t season = world->season_anchor;
    for (int32_t z = world->season_anchor_zone; z <= last_zone; ++z) {
        // Adding 1 to 3 modulo 4 always reaches another season. From 2 with a hash of 2 modulo 3,
        // the step gives (2 + 2 + 1) % 4 = 1.
        if (z > world->season_anchor_zone) season = (chain_hash(key, z) % 3u + season + 1u) % 4u;
        seasons.push_back(season);
    }
    return seasons;
}

TEST(Seasons, asked_in_the_steps_order_over_thousands_of_zones_equal_the_plain_walk) {
    for (uint32_t seed : {1234u, 0xFFFFFFFFu}) {
        WorldPtr w = make_fresh_world(320, 180, seed);
        const int32_t anchor = w->season_anchor_zone;
        const std::vector<uint32_t> plain = seasons_by_plain_walk(w.get(), anchor + 5001);
        // Each step asks for its zone and then the next one; the hero crosses
        // a zone every few hundred steps, so each zone is asked many times.
        for (int32_t z = anchor; z <= anchor + 5000; ++z) {
            for (int repeat = 0; repeat < 3; ++repeat) {
                // Asking z, then z + 1, three times over repeats the step's look-ahead pattern.
                // The cursor must survive moving back by one zone.
                ASSERT_EQ(season_of_zone(w.get(), z), plain[z - anchor]) << seed << " zone " << z;
                ASSERT_EQ(season_of_zone(w.get(), z + 1), plain[z + 1 - anchor]) << seed << " zone " << z + 1;
            }
        }
        EXPECT_EQ(w->season_cursor_zone, anchor + 5001);  // the look-ahead leaves the cursor one zone on
        // Jumps back, near the cursor and all the way, then forward again.
        for (int32_t z : {anchor + 4990, anchor + 2, anchor + 2500, anchor + 1, anchor + 5001, anchor}) {
            ASSERT_EQ(season_of_zone(w.get(), z), plain[z - anchor]) << seed << " zone " << z;
        }
        // Zones before the anchor return the anchor's season even after the cursor has moved far
        // ahead.
        EXPECT_EQ(season_of_zone(w.get(), anchor - 7), w->season_anchor);
    }
}

TEST(Holidays, sky_tints_and_moons_by_holiday) {
    WorldPtr w = make_fresh_world(320, 180, 42);
    place_hero(w.get(), 5.3, SEASON_SUMMER);  // night biome: stars out
    w->holiday_mode = HOLIDAY_VALENTINES_DAY;
    update_environment(w.get());
    // On Valentine's Day the stars are hidden even in the night biome.
    EXPECT_EQ(w->palette.star_visibility, 0.0f);
    EXPECT_EQ(w->celestial_colour, 0xFFF0F4u);
    place_hero(w.get(), 0.3, SEASON_SUMMER);
    w->holiday_mode = HOLIDAY_HALLOWEEN;
    update_environment(w.get());
    EXPECT_EQ(w->celestial_is_moon, 1u);
    EXPECT_EQ(w->celestial_height, 0.22f);
    EXPECT_EQ(w->celestial_colour, 0xFFA23Au);
    // Halloween forces autumn regardless of the zone's season.
    EXPECT_EQ(w->season, (uint32_t)SEASON_AUTUMN);
    w->holiday_mode = HOLIDAY_NEW_YEARS_EVE;
    update_environment(w.get());
    EXPECT_EQ(w->palette.star_visibility, 1.0f);
    EXPECT_EQ(w->celestial_colour, 0xF4F1D0u);
    EXPECT_EQ(w->palette.snow, 0xFFFFFFu);
    // A holiday value out of range tints nothing and crashes nothing.
    w->holiday_mode = 57;
    update_environment(w.get());
    w->holiday_mode = -3;
    update_environment(w.get());
}

namespace {

// Smoothstep of the distance to the nearer end over 48 columns. It is 1 from 48 columns in; at 24
// in, f = 0.5 gives 0.25 x 2 = 0.5.
float ramp_of(float x, float start, float end) {
    const float f = fminf(x - start, end - x) / 48.0f;
    return f >= 1.0f ? 1.0f : f * f * (3.0f - 2.0f * f);
}

// The ground height written out step by step from the plain value noise, as a
// reference for the column walk that the ground and lake passes use.
int reference_lake_depth(const World* w, int column) {
    const float x = (float)column;
    const float start = (float)w->lake_start_x, end = (float)w->lake_end_x;
    // Outside the open interval, or with no lake, the depth is 0.
    if (!w->lake_active || !(start < x && x < end)) return 0;
    // The bed deepens over 78 columns from each shore, smoothstepped.
    const float g = fminf(1.0f, fminf(x - start, end - x) / 78.0f);
    const float edge = g * g * (3.0f - 2.0f * g);
    const float coarse = value_noise(w->lake_seed * 0x9E3779B1u, x, 83.0f);
    const float fine = value_noise((w->lake_seed + 3u) * 0x9E3779B1u, x, 9.0f);
    // At full edge with coarse and fine both at 1 and a depth of 30, this gives 30 + 2 = 32.
    const int depth = (int)(edge * ((0.3f * coarse + 0.7f) * w->lake_depth + 4.0f * (fine - 0.5f)));
    // A ripple can make the value negative near the shore, so it is clamped to 0.
    return depth > 0 ? depth : 0;
}

int reference_terrain(const World* w, int column) {
    const float x = (float)column;
    // Two noise octaves weighted 0.65 and 0.35, less 0.32, scaled by 26 and clamped to 0..12.
    const float n = 0.65f * value_noise((w->seed ^ 0x6E0Du) * 0x9E3779B1u, x, 210.0f) +
                    0.35f * value_noise((w->seed ^ 0x77u) * 0x9E3779B1u, x, 71.0f) - 0.32f;
    int h = std::min(12, std::max(0, (int)(26.0f * n)));
    if (w->lake_active) {
        const float start = (float)w->lake_start_x, end = (float)w->lake_end_x;
        // Piers flatten the ground outside the lake over 34 columns, reaching zero at the shore.
        if (w->pier_length > 0) {
            const float d = x < start ? start - x : (x > end ? x - end : 0.0f);
            h = (int)((float)h * fminf(1.0f, d / 34.0f));
        }
        // Within 40 columns of a shore, the flattened ground fades out over the bed. Past 40
        // columns only the negated bed remains.
        if (start < x && x < end) {
            const float e = fminf(x - start, end - x) / 40.0f;
            if (e > 1.0f) h = -reference_lake_depth(w, column);
            else if (e > 0.0f) h = (int)((1.0f - e) * (float)h) - reference_lake_depth(w, column);
        }
    }
    // The road blends over whatever the lake step produced, and the hills blend over the road.
    // This order decides overlapping spans.
    if (w->road_active && (float)w->road_start_x < x && x < (float)w->road_end_x) {
        const float s = ramp_of(x, (float)w->road_start_x, (float)w->road_end_x);
        if (s > 0.0f) h = (int)floorf((float)w->road_level * s + (1.0f - s) * (float)h + 0.5f);
    }
    if (w->hills_active && (float)w->hills_start_x < x && x < (float)w->hills_end_x) {
        const float s = ramp_of(x, (float)w->hills_start_x, (float)w->hills_end_x);
        if (s > 0.0f) {
            const float wave =
                w->hills_amplitude * 0.5f * (sinf(6.28318f * x / w->hills_wavelength + w->hills_phase) + 1.0f) + 2.0f;
            const float bumps = 3.0f * value_noise((w->hills_seed ^ 0x51u) * 0x9E3779B1u, x, 43.0f);
            // Adding 0.5 before floorf rounds the blended height to the nearest whole number.
            h = (int)floorf((wave + bumps) * s + (1.0f - s) * h + 0.5f);
        }
    }
    return h;
}

}  // namespace

TEST(Terrain, column_walk_and_single_samples_equal_the_plain_formula_in_any_order) {
    WorldPtr w = make_fresh_world(320, 180, 21);
    const int base = 90000;
    w->lake_active = 1;
    w->lake_start_x = base + 100.5;
    w->lake_end_x = base + 600.25;
    w->lake_depth = 35.0f;
    w->lake_seed = 0xDEADBEEF;
    w->pier_length = 20;
    w->road_active = 1;
    w->road_start_x = base + 700.0;
    w->road_end_x = base + 1100.0;
    w->road_level = 5;
    w->hills_active = 1;
    // The overlap makes the hills blend over a road-ramp height, which exercises the order of
    // those steps.
    w->hills_start_x = base + 1050.5;  // overlaps the road's end ramp
    w->hills_end_x = base + 1700.0;
    w->hills_amplitude = 22.0f;
    w->hills_wavelength = 160.0f;
    w->hills_phase = 1.1f;
    w->hills_seed = 99;

    // A forward walk visits every column in turn and must match single samples and the reference
    // at each one.
    TerrainWalk forward = start_terrain_walk(w.get());
    for (int x = base - 300; x < base + 1900; ++x) {
        const int want = reference_terrain(w.get(), x);
        ASSERT_EQ(sample_terrain_height(w.get(), x), want) << x;
        ASSERT_EQ(walk_terrain_height(&forward, x), want) << x;
        ASSERT_EQ(sample_lake_depth(w.get(), x), reference_lake_depth(w.get(), x)) << x;
    }
    // Backwards, in jumps, and left of zero where the lattice cells are negative.
    TerrainWalk jumping = start_terrain_walk(w.get());
    // Steps of 37 backward and then a jump to columns near zero check that the walk resets
    // correctly when columns do not follow each other.
    for (int x = base + 1900; x > base - 300; x -= 37) ASSERT_EQ(walk_terrain_height(&jumping, x), reference_terrain(w.get(), x)) << x;
    for (int x = -3000; x < 3000; x += 13) ASSERT_EQ(walk_terrain_height(&jumping, x), reference_terrain(w.get(), x)) << x;
}
