/*
 * Checks the tunnel painter against hand-placed columns in a 2048-slot map, and checks the drill's
 * headlamp. Each test sets ground row 20 and camera 5000, so world column 5000 + x falls in screen
 * column x, and empties every slot before placing columns with put_column. A single draw_tunnel
 * call follows, and pixels are compared with rim, passage and speck colours mixed from soil_dark,
 * or, for the lamp tests, with an untouched background colour.
 */
#include <gtest/gtest.h>
#include <cmath>

#include "maths/colour.h"
#include "render/tunnel.h"
#include "support/primitive_canvas.h"
#include "world/terrain.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

void set_ground(World* w) {
    w->ground_row = 20;
    w->camera_x = 5000.0;
    w->palette.soil_dark = 0x5A3A22;
    for (int64_t& slot : w->tunnel_columns) slot = TUNNEL_SLOT_EMPTY;
}

void put_column(World* w, int32_t column, int16_t centre, int16_t half) {
    // A slot is indexed by the column's low 11 bits and keeps the full column number beside its
    // centre and half-height.
    const uint32_t slot = (uint32_t)column & 2047u;
    w->tunnel_columns[slot] = column;
    w->tunnel_centre_y[slot] = centre;
    w->tunnel_half_height[slot] = half;
}

}  // namespace

TEST(Tunnel, an_empty_map_draws_nothing) {
    Canvas canvas(100, 80);
    set_ground(canvas.get());
    draw_tunnel(canvas.get());
    EXPECT_EQ(canvas.count_changed(), 0);
}

TEST(Tunnel, a_narrow_head_is_seven_rows_rimmed_top_and_bottom) {
    Canvas canvas(100, 80);
    World* w = canvas.get();
    set_ground(w);
    put_column(w, 5010, 50, 3);
    // Column 7059 (slot 915) lies over 2000 columns right of the camera, outside the 100-wide
    // screen.
    put_column(w, 5010 + 2048 + 1, 50, 3);  // a column of another stretch: not on screen
    draw_tunnel(w);
    // The rim is soil_dark mixed toward a near-black at 0.3; the passage is soil_dark scaled by
    // 0.55 and then mixed toward the same near-black at 0.55.
    const uint32_t rim = mix_rgb(0x5A3A22, 0x0C0706, 0.3f);
    const uint32_t passage = mix_rgb(scale_rgb(0x5A3A22, 0.55f), 0x0C0706, 0.55f);
    // Column 5010 is screen x 10. Centre 50 with half 3 spans rows 47 to 53, with rims at both
    // ends and passage between, seven pixels in all.
    EXPECT_EQ(canvas.at(10, 47), rim);
    EXPECT_EQ(canvas.at(10, 48), passage);
    EXPECT_EQ(canvas.at(10, 52), passage);
    EXPECT_EQ(canvas.at(10, 53), rim);
    EXPECT_EQ(canvas.at(10, 46), SENTINEL);
    EXPECT_EQ(canvas.at(10, 54), SENTINEL);
    EXPECT_EQ(canvas.count_changed(), 7);
}

TEST(Tunnel, the_shaft_never_cuts_above_the_surface) {
    Canvas canvas(100, 80);
    World* w = canvas.get();
    set_ground(w);
    put_column(w, 5020, 18, 10);  // rows 8 to 28; the surface is at or above row 20
    draw_tunnel(w);
    // The surface row is ground_row minus the terrain height at this column, so rows above it stay
    // untouched even though the column reaches up to row 8.
    const int top = 20 - sample_terrain_height(w, 5020);
    for (int row = 0; row < 80; ++row) EXPECT_EQ(canvas.at(20, row) != SENTINEL, row >= top && row <= 28) << row;
    EXPECT_EQ(canvas.at(20, 28), mix_rgb(0x5A3A22, 0x0C0706, 0.3f));
}

TEST(Tunnel, the_headlamp_needs_the_machine_6_px_down) {
    for (float altitude : {-5.0f, -6.0f}) {
        Canvas canvas(120, 100, 0, 0x202020);
        World* w = canvas.get();
        set_ground(w);
        w->activity = ACTIVITY_DRILL;
        // The lamp stays dark at altitude -5 and lights at -6.
        w->altitude = altitude;
        w->hero_x = 5030.0;
        w->hero_y = 60.0f;
        draw_tunnel(w);
        int changed = 0;
        for (uint32_t p : canvas.pixels) changed += p != 0x202020u;
        if (altitude > -6.0f) {
            EXPECT_EQ(changed, 0);
        } else {
            EXPECT_GT(changed, 500);
            EXPECT_NE(canvas.at(48 + 2, 52), 0x202020u);  // on the slope line next to the lamp
        }
    }
}

TEST(Tunnel, a_full_column_has_rims_passage_and_specks_on_the_nine_grid) {
    Canvas canvas(100, 80);
    World* w = canvas.get();
    set_ground(w);
    put_column(w, 5040, 50, 10);  // rows 40 to 60
    draw_tunnel(w);
    const uint32_t rim = mix_rgb(0x5A3A22, 0x0C0706, 0.3f);
    const uint32_t passage = mix_rgb(scale_rgb(0x5A3A22, 0.55f), 0x0C0706, 0.55f);
    const uint32_t speck = mix_rgb(passage, 0x3A2418, 0.6f);
    for (int y = 40; y <= 60; ++y) {
        // m is the distance to the nearer end of rows 40 to 60. The ends are rim, the rows next to
        // them are plain passage, and deeper rows take a speck where (7y + 5 × column) % 9 is 0.
        // Since 25200 is a multiple of 9, the specks fall on rows 45 and 54.
        const int m = y - 40 < 60 - y ? y - 40 : 60 - y;
        uint32_t want = passage;
        if (m == 0) want = rim;
        else if (m >= 2 && (7 * y + 5 * 5040) % 9 == 0) want = speck;
        EXPECT_EQ(canvas.at(40, y), want) << y;
    }
    // All 21 rows are painted and nothing else.
    EXPECT_EQ(canvas.count_changed(), 21);
}

TEST(Tunnel, the_headlamp_aims_along_the_digging_slope) {
    // The lamp sits at screen column 48, row 52; a point 20 px ahead and 20 px
    // down lies on the 45-degree line of a machine digging down.
    for (float slope : {1.0f, -1.0f}) {
        Canvas canvas(120, 100, 0, 0x202020);
        World* w = canvas.get();
        set_ground(w);
        w->activity = ACTIVITY_DRILL;
        w->altitude = -30.0f;
        w->hero_x = 5030.0;
        w->hero_y = 60.0f;
        w->dig_slope = slope;
        draw_tunnel(w);
        // Slope 1 lights (68, 72) and slope -1 lights (68, 32), while (88, 52), level with the
        // lamp, stays dark for both.
        EXPECT_EQ(canvas.at(68, 72) != 0x202020u, slope > 0.0f) << slope;
        EXPECT_EQ(canvas.at(68, 32) != 0x202020u, slope < 0.0f) << slope;
        EXPECT_EQ(canvas.at(48 + 40, 52), 0x202020u) << slope;  // level ahead lies outside the cone
    }
}

TEST(Tunnel, a_headlamp_with_no_number_for_its_aim_or_place_lights_nothing) {
    struct Case {
        double hero_x;
        float hero_y, slope;
    } cases[] = {{5030.0, 60.0f, NAN}, {NAN, 60.0f, 0.0f}, {5030.0, NAN, 0.0f}, {1e300, 60.0f, 0.0f}};
    for (const Case& c : cases) {
        Canvas canvas(120, 100, 0, 0x202020);
        World* w = canvas.get();
        set_ground(w);
        w->activity = ACTIVITY_DRILL;
        w->altitude = -30.0f;
        w->hero_x = c.hero_x;
        w->hero_y = c.hero_y;
        w->dig_slope = c.slope;
        draw_tunnel(w);
        for (uint32_t p : canvas.pixels) ASSERT_EQ(p, 0x202020u);
    }
}
