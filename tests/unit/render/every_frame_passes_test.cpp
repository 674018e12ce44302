// The passes drawn in every frame work out what they can per row, per column
// or per frame. Each test here draws a pass and compares every pixel with the
// same rule applied to that pixel alone.
#include <gtest/gtest.h>

#include <cstdint>

#include "primitive_canvas.h"
#include "render/ground.h"
#include "world/random.h"
#include "world/terrain.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

// A world over hills high enough to leave the top of the buffer and a lake
// deep enough to reach below its bottom, wider than one chunk of columns.
void set_up_rough_ground(World* w) {
    w->ground_row = 90;
    w->seed = 77;
    w->lake_seed = 5;
    w->hills_seed = 6;
    w->lake_active = 1;
    w->lake_start_x = 40.0;
    w->lake_end_x = 330.0;
    w->lake_depth = 70.0f;
    w->hills_active = 1;
    w->hills_start_x = 380.0;
    w->hills_end_x = 1100.0;
    w->hills_amplitude = 95.0f;
    w->hills_wavelength = 140.0f;
    w->hills_phase = 0.4f;
    BiomePalette& p = w->palette;
    p.grass_top = 0x10A010;
    p.grass = 0x20B020;
    p.grass_dark = 0x108010;
    p.grass_alt = 0x30C030;
    p.grass_highlight = 0x80F080;
    p.soil = 0x806040;
    p.soil_dark = 0x503020;
    p.soil_light = 0xA08060;
}

TEST(EveryFramePasses, ground_section_matches_the_colour_of_each_pixel_on_its_own) {
    struct Case {
        double camera_x;
        int view_offset_y;
    } cases[] = {{0.0, 0}, {-57.5, 35}, {300.0, -70}, {-2147483000.0, 12}, {2147483000.0, -5}};
    for (const Case& k : cases) {
        Canvas c(600, 150, k.view_offset_y);
        World* w = c.get();
        set_up_rough_ground(w);
        w->camera_x = k.camera_x;
        draw_ground_section(w);
        const uint32_t c0 = (uint32_t)world_column(k.camera_x);
        int mismatches = 0;
        for (int x = 0; x < 600; ++x) {
            const int wx = (int)(c0 + (uint32_t)x);
            const int top = w->ground_row - sample_terrain_height(w, wx);
            for (int r = 0; r < 150; ++r) {
                const int y = r - k.view_offset_y;
                const uint32_t want = y < top ? SENTINEL : sample_ground_rgb(w, wx, top, y - top);
                if (c.at(x, r) != want && ++mismatches <= 5)
                    ADD_FAILURE() << "camera " << k.camera_x << " offset " << k.view_offset_y << " at " << x << ","
                                  << r;
            }
        }
        EXPECT_EQ(mismatches, 0) << k.camera_x;
    }
}

}  // namespace
