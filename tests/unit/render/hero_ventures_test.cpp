#include <gtest/gtest.h>

#include "render/hero_ventures.h"
#include "primitive_canvas.h"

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
