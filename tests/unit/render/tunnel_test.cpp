#include <gtest/gtest.h>

#include "render/colour.h"
#include "render/tunnel.h"
#include "world/terrain.h"
#include "primitive_canvas.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

void set_ground(World* w) {
    w->ground_row = 20;
    w->camera_x = 5000.0;
    w->palette.soil_dark = 0x5A3A22;
    for (int32_t& slot : w->tunnel_columns) slot = TUNNEL_SLOT_EMPTY;
}

void put_column(World* w, int32_t column, int16_t centre, int16_t half) {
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
    put_column(w, 5010 + 2048 + 1, 50, 3);  // a column of another stretch: not on screen
    draw_tunnel(w);
    const uint32_t rim = mix_rgb(0x5A3A22, 0x0C0706, 0.3f);
    const uint32_t passage = mix_rgb(scale_rgb(0x5A3A22, 0.55f), 0x0C0706, 0.55f);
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
