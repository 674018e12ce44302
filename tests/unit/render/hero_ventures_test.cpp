#include <gtest/gtest.h>
#include <cmath>

#include "paint/primitives.h"
#include "render/hero_ventures.h"
#include "support/primitive_canvas.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

TEST(SwimFin, slope_decides_how_the_fin_slants) {
    // Level fin: rows y and y + 2 dark, row y + 1 blue with a lighter tip.
    {
        Canvas canvas(12, 6);
        draw_swim_fin(canvas.get(), 9, 1, 0);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(canvas.at(9 - i, 1), 0x1D3A78u) << i;
            EXPECT_EQ(canvas.at(9 - i, 2), i < 6 ? 0x2F5FA8u : 0x4FA6F5u) << i;
            EXPECT_EQ(canvas.at(9 - i, 3), (i >= 1 && i <= 6) ? 0x1D3A78u : SENTINEL) << i;
        }
        EXPECT_EQ(canvas.count_changed(), 8 + 8 + 6);
    }
    // Slope -1: columns x..x-3 stay on row y, x-4..x-7 lift one row (truncation toward zero).
    {
        Canvas canvas(12, 6);
        draw_swim_fin(canvas.get(), 9, 2, -1);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(canvas.at(9 - i, i < 4 ? 2 : 1), 0x1D3A78u) << i;
    }
}

TEST(HeroVentures, the_submarine_lamp_switches_on_below_12_px) {
    for (float altitude : {-12.0f, -12.5f}) {
        Canvas canvas(120, 80, 0, 0x000000);
        World* w = canvas.get();
        w->altitude = altitude;
        w->total_time = 0.0;
        draw_hero_submarine(w, 40, 50, 0);
        // Ahead of the bow, where only the lamp's cone can reach.
        int lit_ahead = 0;
        for (int y = 30; y < 70; ++y)
            for (int x = 62; x < 100; ++x) lit_ahead += canvas.at(x, y) != 0u;
        EXPECT_EQ(lit_ahead > 0, altitude < -12.0f) << altitude;
    }
}

TEST(HeroVentures, the_drill_is_drawn_in_every_phase_with_its_face_in_the_dome) {
    for (float heading : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
        Canvas canvas(80, 60);
        World* w = canvas.get();
        w->dig_heading = heading;
        draw_hero_drilling(w, 30, 40, 0);
        EXPECT_GT(canvas.count_changed(), 300) << heading;
    }
    // Level at exactly +-0.5: the same picture as level.
    Canvas level(80, 60), half(80, 60);
    draw_hero_drilling(level.get(), 30, 40, 0);
    half.get()->dig_heading = 0.5f;
    draw_hero_drilling(half.get(), 30, 40, 0);
    EXPECT_EQ(level.pixels, half.pixels);
}

// The swimmer's pale disc: always 8.5 strong for the snorkeller, nothing at
// the surface for the deep diver and full (34) from 20 px down.
TEST(HeroVentures, the_swimmer_glow_follows_the_dive) {
    struct Case {
        unsigned variant;
        float altitude;
        int top;       // figure's top row for feet row 60 at time 0
        int strength;  // glow 10 rows above the disc's centre
    } cases[] = {
        {DIVE_SNORKEL, 0.0f, 54, 4},  {DIVE_SNORKEL, -4.5f, 54, 4}, {DIVE_DEEP, 0.0f, 52, 0},
        {DIVE_DEEP, -10.0f, 48, 9},   {DIVE_DEEP, -20.0f, 48, 18},  {DIVE_DEEP, -60.0f, 48, 18},
    };
    for (const Case& c : cases) {
        Canvas canvas(80, 90, 0, 0x000000);
        World* w = canvas.get();
        w->dive_variant = c.variant;
        w->altitude = c.altitude;
        draw_hero_swimming(w, 40, 60, 0);
        EXPECT_EQ(canvas.at(40, c.top + 6 - 10), blend_rgb(0x000000, 0xBFEFFF, c.strength))
            << c.variant << " " << c.altitude;
        EXPECT_EQ(canvas.at(40, c.top + 6 - 11), 0x000000u) << c.variant << " " << c.altitude;  // odd cell
    }
}

// At the surface the hull rides 3 rows higher; from 8 px down it sits level with its row.
TEST(HeroVentures, the_submarine_rises_three_rows_at_the_surface) {
    struct Case {
        float altitude;
        int rise;
    } cases[] = {{0.0f, 3}, {-2.0f, 2}, {-4.0f, 2}, {-6.0f, 1}, {-8.0f, 0}, {-30.0f, 0}};
    for (const Case& c : cases) {
        Canvas canvas(120, 80, 0, 0x000000);
        World* w = canvas.get();
        w->altitude = c.altitude;
        draw_hero_submarine(w, 40, 50, 0);
        int first_row = -1;
        for (int y = 0; y < 80 && first_row < 0; ++y)
            for (int x = 0; x < 120; ++x)
                if (canvas.at(x, y) != 0u) {
                    first_row = y;
                    break;
                }
        EXPECT_EQ(first_row, 50 - c.rise - 14) << c.altitude;  // the periscope's top row
    }
}

// An altitude that is not a number (written straight into the record) draws
// as if deep under water without a lamp, never turning NaN into a row.
TEST(HeroVentures, an_altitude_with_no_number_draws_the_hull_level_and_dark) {
    Canvas odd(120, 80, 0, 0x000000), level(120, 80, 0, 0x000000);
    odd.get()->altitude = NAN;
    level.get()->altitude = -10.0f;
    draw_hero_submarine(odd.get(), 40, 50, 0);
    draw_hero_submarine(level.get(), 40, 50, 0);
    EXPECT_EQ(odd.pixels, level.pixels);

    Canvas swimmer(80, 90, 0, 0x000000);
    swimmer.get()->dive_variant = DIVE_DEEP;
    swimmer.get()->altitude = NAN;
    draw_hero_swimming(swimmer.get(), 40, 60, 0);
    EXPECT_EQ(swimmer.at(40, 48 + 6 - 10), 0x000000u);  // no glow
    int drawn = 0;
    for (uint32_t p : swimmer.pixels) drawn += p != 0u;
    EXPECT_GT(drawn, 100);
}
