// Where the panels of the chambers, the lake floor and the satellites land:
// each cell's place follows from its own hashes, and its parts sit at fixed
// offsets from the panel, so a wrong salt or offset moves a checked pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/carrier_art.h"
#include "maths/colour.h"
#include "paint/primitives.h"
#include "panels/carriers.h"
#include "panels/panel.h"
#include "panels/panels.h"
#include "support/world_fixtures.h"
#include "world/random.h"
#include "world/terrain.h"

namespace {

const uint32_t BACKGROUND = 0x123456;
const uint32_t SOIL_DARK = 0x5A3A22;
// SOIL_DARK toward (12, 7, 6) by 0.3 for the rim, and from 0.55 of it by 0.55 for the fill.
const uint32_t CHAMBER_RIM = 0x442C1B;
const uint32_t CHAMBER_FILL = 0x1E130C;

// A 24-hour clock at 9:05 without weather: every clock panel is 75 x 21 at scale 3.
WorldPtr make_panel_grid_world(uint32_t seed, int height = 192) {
    WorldPtr w = make_fresh_world(320, height, seed);
    w->seed = seed;  // creation mixes its seed; the cells below are keyed by this one
    std::fill(w->pixels, w->pixels + (size_t)w->width * w->height, BACKGROUND);
    w->lake_active = 0;
    w->road_active = 0;
    w->holiday_mode = HOLIDAY_NONE;
    w->weather_valid = 0;
    w->use_24_hour = 1;
    w->clock_hour = 9;
    w->clock_minute = 5;
    w->clock_second = 0;
    w->forced_date_format = 0;
    w->total_time = 0.0;
    w->palette.soil_dark = SOIL_DARK;
    return w;
}

uint32_t pixel_at(const World* w, int x, int y) {
    return w->pixels[(size_t)(y + w->view_offset_y) * (size_t)w->width + (size_t)x];
}

bool is_clock_cell(uint32_t shifted_seed, int32_t n) { return ((shifted_seed + (uint32_t)n) & 3u) != 1u; }

int cell_jitter(uint32_t h, float span) {
    return (int)((hash_unit(lowbias32(h * 0x9E3779B1u + 0x0CFADA3Du)) - 0.5f) * span);
}

struct ClockPanel {
    int w, h;
};
ClockPanel measure_clock(World* w, int scale) {
    int height = 0;
    const int width = draw_panel_content(w, PANEL_CLOCK, scale, 0, 0, 0, &height);
    return {width + 4 * scale + 2, height + 4 * scale + 2};
}

}  // namespace

TEST(ChamberPanels, hollow_crystals_timber_and_lanterns_sit_where_the_cell_hash_puts_them) {
    const uint32_t seed = 0x2468ACE1u;
    int crystal_cells = 0, timber_cells = 0;
    for (int32_t n = -6; n <= 20; ++n) {
        if (!is_clock_cell(seed >> 13, n)) continue;
        const uint32_t h = chain_hash(hash_key(seed, 0x3D16), n);
        const int centre = 230 * n + 115 + cell_jitter(h, 40.0f);
        WorldPtr w = make_panel_grid_world(seed);
        w->activity = ACTIVITY_DRILL;
        w->total_time = 10.0;  // left lantern at strength 26, right at 32
        w->camera_x = (double)(centre - 160);  // the cell's centre on column 160
        const float f = (hash_unit(lowbias32(h * 0x9E3779B1u + 0x92E6A4A8u)) - 0.5f) * 0.05f + 0.52f;
        const int cx = 160, cy = w->ground_row + (int)(f * (float)w->height);
        w->view_offset_y = w->height / 2 - cy;
        const ClockPanel p = measure_clock(w.get(), 3);
        ASSERT_EQ(p.w, 89);
        ASSERT_EQ(p.h, 35);
        const int a = 44, b = 17, px = cx - a, py = cy - b;
        draw_chamber_panels(w.get());
        SCOPED_TRACE(::testing::Message() << "cell " << n << " hash " << std::hex << h);

        // The rim spans cy - 32 to cy + 32 on the centre column, the fill one row less.
        EXPECT_EQ(pixel_at(w.get(), cx, cy - 33), BACKGROUND);
        EXPECT_EQ(pixel_at(w.get(), cx, cy - 32), CHAMBER_RIM);
        EXPECT_EQ(pixel_at(w.get(), cx, cy - 31), CHAMBER_FILL);
        EXPECT_EQ(pixel_at(w.get(), cx, cy + 32), CHAMBER_RIM);
        EXPECT_EQ(pixel_at(w.get(), cx, cy + 33), BACKGROUND);

        if ((h & 1u) == 0) {
            ++crystal_cells;
            const uint32_t k = chamber_crystal_colours[(h >> 3) % 3u];
            for (int i = 0; i < 3; ++i) {
                const int height = (int)((h >> (i + 5)) & 3u) + 3 * i + 6;
                for (int start : {cx - a - 16, cx + a + 8}) {
                    const int x0 = start + 3 * i;
                    // Bottom row cy + 27, the lit left column, the tip above the middle column.
                    EXPECT_EQ(pixel_at(w.get(), x0, cy + 27), lighten(k, 0.45f)) << i;
                    EXPECT_EQ(pixel_at(w.get(), x0 + 2, cy + 27), k) << i;
                    EXPECT_EQ(pixel_at(w.get(), x0 + 2, cy + 28 - height), k) << i;
                    EXPECT_EQ(pixel_at(w.get(), x0 + 1, cy + 27 - height), lighten(k, 0.6f)) << i;
                }
            }
            EXPECT_EQ(pixel_at(w.get(), px - 2, py + 10), 0x2A3A66u);
            EXPECT_EQ(pixel_at(w.get(), px + 10, py - 2), lighten(k, 0.3f));
        } else {
            ++timber_cells;
            // Posts from py - 7 to py + 41, their outer columns lighter.
            EXPECT_EQ(pixel_at(w.get(), px - 6, py + 41), 0x8A5A2Bu);
            EXPECT_EQ(pixel_at(w.get(), px - 5, py + 41), 0x6B3E1Fu);
            EXPECT_NE(pixel_at(w.get(), px - 5, py + 42), 0x6B3E1Fu);
            EXPECT_EQ(pixel_at(w.get(), px, py - 7), 0xB27A43u);  // the beam, its top row lighter
            EXPECT_EQ(pixel_at(w.get(), px, py - 5), 0x7A4A24u);
            EXPECT_EQ(pixel_at(w.get(), px + p.w + 3, py - 7), 0x8A5A2Bu);  // the posts over the beam's ends
            EXPECT_EQ(pixel_at(w.get(), px + p.w + 5, py - 4), 0x6B3E1Fu);
            EXPECT_EQ(pixel_at(w.get(), px + 4, py - 4), 0x8FA3C0u);  // hooks
            EXPECT_EQ(pixel_at(w.get(), px + p.w - 5, py - 3), 0x8FA3C0u);
            EXPECT_EQ(pixel_at(w.get(), px - 2, py + 10), 0x4F2F18u);
            // The lanterns flicker in turn: two columns inside each glow, over the fill.
            EXPECT_EQ(pixel_at(w.get(), px - 8, cy), blend_rgb(CHAMBER_FILL, 0xFFC860, 26));
            EXPECT_EQ(pixel_at(w.get(), px + p.w + 7, cy), blend_rgb(CHAMBER_FILL, 0xFFC860, 32));
            EXPECT_EQ(pixel_at(w.get(), px - 10, cy), 0xFFF59Au);  // flame
            EXPECT_EQ(pixel_at(w.get(), px + p.w + 9, cy - 3), 0x4A4A5Au);  // cap
        }
    }
    EXPECT_GT(crystal_cells, 0);
    EXPECT_GT(timber_cells, 0);
}

TEST(UnderwaterPanels, stand_ten_rows_above_beds_at_least_sixty_deep) {
    const uint32_t seed = 0x13579BDFu, lake_seed = 0x0BADC0DEu;
    int shown = 0, too_shallow = 0, on_slope = 0;
    for (int32_t n = 1; n <= 40; ++n) {
        if (!is_clock_cell(seed >> 7, n)) continue;
        const uint32_t h = chain_hash(hash_key(lake_seed, 0x05EA5160u), n);
        const int centre = 230 * n + 115 + cell_jitter(h, 40.0f);
        WorldPtr w = make_panel_grid_world(seed);
        w->lake_active = 1;
        w->lake_seed = lake_seed;
        w->lake_start_x = 0.0;
        w->lake_end_x = 10000.0;
        w->lake_depth = 68.0f;  // beds from about 45 to 70 rows deep
        w->camera_x = (double)(centre - 160);
        const int depth = sample_lake_depth(w.get(), centre);
        const int bed = w->ground_row + depth;
        w->view_offset_y = w->height / 2 - bed;
        draw_underwater_panels(w.get());
        SCOPED_TRACE(::testing::Message() << "cell " << n << " depth " << depth);

        const ClockPanel p = measure_clock(w.get(), 3);
        const int px = 160 - p.w / 2, py = bed - 10 - p.h;
        // On a sloping bed a board whose frame (down to bed - 9) or whose sea
        // plant's head (radius 6, down to bed - 7 at its lowest) would reach
        // below the bed of its own column is left out.
        auto bed_at = [&](int x) { return w->ground_row - sample_terrain_height(w.get(), centre - 160 + x); };
        bool fits = true;
        for (int x = px - 2; x <= px + p.w + 1; ++x) fits = fits && bed_at(x) >= bed - 9;
        for (int dx = -5; dx <= 5; ++dx) {
            const int reach = (int)std::sqrt(35.0 - dx * dx);
            fits = fits && bed_at(px + p.w + 7 + dx) >= bed - 12 + reach;
        }
        if (depth >= 60 && !fits) ++on_slope;
        if (depth < 60 || !fits) {
            ++too_shallow;
            // The neighbouring cells lie 190 columns away or more.
            for (int x = 100; x <= 220; ++x)
                for (int y = 0; y < w->height; ++y) ASSERT_NE(w->pixels[(size_t)y * w->width + x], 0x34402Au);
            continue;
        }
        ++shown;
        // The board's bottom row, then eight rows of post down to the bed.
        EXPECT_EQ(pixel_at(w.get(), px - 2, py + p.h + 1), 0x34402Au);
        EXPECT_EQ(pixel_at(w.get(), px + p.w + 1, py + p.h + 1), 0x34402Au);
        for (int post : {px + p.w / 5, px + p.w - p.w / 5 - 3}) {
            EXPECT_EQ(pixel_at(w.get(), post, bed - 1), 0x6B7A4Au);
            EXPECT_EQ(pixel_at(w.get(), post + 2, bed - 8), 0x4F5A3Au);
            EXPECT_EQ(pixel_at(w.get(), post + 2, bed), BACKGROUND);
        }
        // The sea plant's stalk rises right of the board to its bulb, whatever its bob.
        EXPECT_EQ(pixel_at(w.get(), px + p.w + 7, bed - 3), 0x2FA85Au);
    }
    EXPECT_GT(shown, 0);
    EXPECT_GT(too_shallow, 0);
    EXPECT_GT(on_slope, 0);
}

TEST(Satellites, wings_struts_frame_and_dish_hang_off_the_panel_at_every_scale) {
    // Heights 64, 128 and 192 give scales 1, 2 and 3, wings 26, 30 and 34
    // columns wide, and the last grid line on their columns 25, 29 and 30.
    struct Case {
        int height, scale, wing, last_grid;
    };
    const Case cases[] = {{64, 1, 26, 25}, {128, 2, 30, 29}, {192, 3, 34, 30}};
    const uint32_t seed = 0x600DF00Du;
    for (const Case& c : cases) {
        int checked = 0;
        for (int32_t j = 0; j < 12 && checked < 2; ++j) {
            if (!is_clock_cell(seed >> 11, j)) continue;
            const uint32_t hs = chain_hash(hash_key(seed, 0x5A71), j);
            const uint32_t q = hs * 0x9E3779B1u;
            const int centre = 380 * j + 190 + (int)((hash_unit(lowbias32(q + 0x0CFADA3Du)) - 0.5f) * 60.0f);
            WorldPtr w = make_panel_grid_world(seed, c.height);
            w->camera_x = (double)(centre - 160);
            const float v = hash_unit(lowbias32(q + 0x9EBE397Eu));
            const int base =
                (int)((float)w->ground_row - (float)w->height * (0.45f * (v - 0.5f) + 1.45f));
            const float phase = (float)fmod((double)(float)hs, 6.283185307179586);
            const int sy = base + (int)floorf(2.0f * sinf(phase));
            w->view_offset_y = w->height / 2 - sy;
            ASSERT_GE(w->view_offset_y, 21);
            draw_satellites(w.get());
            SCOPED_TRACE(::testing::Message() << "height " << c.height << " slot " << j);

            const ClockPanel p = measure_clock(w.get(), c.scale);
            const int cx = 160, px = cx - p.w / 2, py = sy - p.h / 2;
            const int left = cx - p.w / 2 - 4 * c.scale - 27, right = cx + p.w / 2 + 5;
            for (int xs : {left, right}) {
                EXPECT_EQ(pixel_at(w.get(), xs, sy - 3), 0xA8D8FFu);
                EXPECT_EQ(pixel_at(w.get(), xs + 1, sy - 3), 0x1D3A78u);
                EXPECT_EQ(pixel_at(w.get(), xs + c.last_grid, sy + 3), 0xA8D8FFu);
                EXPECT_EQ(pixel_at(w.get(), xs + c.wing - 2, sy + 3), 0x1D3A78u);
                EXPECT_EQ(pixel_at(w.get(), xs + 2, sy), 0xA8D8FFu);
                EXPECT_EQ(pixel_at(w.get(), xs + 2, sy - 7), 0x4FA6F5u);
                EXPECT_EQ(pixel_at(w.get(), xs + 2, sy + 6), 0x0F2150u);
                EXPECT_EQ(pixel_at(w.get(), xs + 2, sy + 7), BACKGROUND);
            }
            EXPECT_EQ(pixel_at(w.get(), left + c.wing, sy - 1), 0x8FA3C0u);  // struts reach the frame
            EXPECT_EQ(pixel_at(w.get(), right - 1, sy), 0x8FA3C0u);
            EXPECT_EQ(pixel_at(w.get(), left + c.wing, sy - 2), BACKGROUND);
            EXPECT_EQ(pixel_at(w.get(), px - 2, py - 2), 0xE6EEF8u);  // the frame's top row
            EXPECT_EQ(pixel_at(w.get(), px - 2, py + p.h + 1), 0x8FA3C0u);
            // The dish's mast stands on the frame's top row, its arc above.
            EXPECT_EQ(pixel_at(w.get(), cx, py - 3), 0x8FA3C0u);
            EXPECT_EQ(pixel_at(w.get(), cx, py - 7), 0x8FA3C0u);
            EXPECT_EQ(pixel_at(w.get(), cx - 3, py - 5), 0x8FA3C0u);
            EXPECT_EQ(pixel_at(w.get(), cx, py - 8), BACKGROUND);
            ++checked;
        }
        EXPECT_EQ(checked, 2) << c.height;
    }
}

TEST(UnderwaterPanels, boards_and_sea_plants_stay_in_the_water) {
    // Along whole lakes, shores included, every pixel of a board's frame and
    // of the sea plant's bright core lies below the water line and no lower
    // than the bed of its own column, the top of the ground there.
    const uint32_t frame_colours[] = {0x5A6A48, 0x86A06A, 0x34402A, 0xCFFFF4};
    int boards = 0;
    for (uint32_t lake_seed = 1; lake_seed <= 30; ++lake_seed)
        for (int camera = 0; camera < 1400; camera += 280) {
            WorldPtr w = make_panel_grid_world(0x13579BDFu);
            w->lake_active = 1;
            w->lake_seed = lake_seed;
            w->lake_start_x = 0.0;
            w->lake_end_x = 1600.0;
            w->lake_depth = 70.0f + 3.0f * (float)(lake_seed % 10);
            w->camera_x = (double)camera;
            w->total_time = 0.4 * lake_seed;
            w->view_offset_y = -70;
            draw_underwater_panels(w.get());
            for (int y = 0; y < w->height; ++y)
                for (int x = 0; x < w->width; ++x) {
                    const uint32_t p = w->pixels[(size_t)y * w->width + x];
                    if (std::find(std::begin(frame_colours), std::end(frame_colours), p) == std::end(frame_colours))
                        continue;
                    if (p == 0x34402Au) ++boards;
                    const int row = y - w->view_offset_y;
                    const int bed = w->ground_row - sample_terrain_height(w.get(), camera + x);
                    ASSERT_TRUE(row > w->ground_row && row <= bed)
                        << "lake " << lake_seed << " camera " << camera << " column " << x << " row " << row
                        << " bed " << bed;
                }
        }
    EXPECT_GT(boards, 0);
}
