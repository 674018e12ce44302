#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "panel_world.h"
#include "art/panel_art.h"
#include "panels/carriers.h"
#include "panels/panel.h"
#include "support/text_reader.h"
#include "world/terrain.h"
#include "world/world.h"
#include "support/world_ptr.h"

namespace {

const uint32_t BACKGROUND = 0x123456;

WorldPtr make_carrier_world() {
    WorldPtr w = make_panel_world(BACKGROUND);
    w->lake_active = 0;
    w->road_active = 0;
    w->hills_active = 0;
    w->holiday_mode = HOLIDAY_NONE;
    w->clock_hour = 9;
    w->clock_minute = 5;
    w->clock_second = 0;
    w->total_time = 12.25;
    return w;
}

}  // namespace

TEST(Signpost, stands_on_the_ground_with_its_board_round_the_panel) {
    WorldPtr w = make_carrier_world();
    PanelSlot slot = {};
    slot.centre_x = 1000;
    slot.screen_x = 160;
    // The ground surface at the centre lands on row 145 whatever the terrain there.
    w->ground_row = 145 + sample_terrain_height(w.get(), slot.centre_x);
    int height = 0;
    const int width = draw_panel_content(w.get(), PANEL_CLOCK, 3, 0, 0, 0, &height);
    const int W = width + 14, H = height + 14;
    ASSERT_EQ(W, 89);
    ASSERT_EQ(H, 35);
    draw_signpost(w.get(), &slot, PANEL_CLOCK, 3, W, H);

    const int px = 160 - 44;
    EXPECT_EQ(panel_pixel(w.get(), px, 87), BACKGROUND);          // above the board
    EXPECT_EQ(panel_pixel(w.get(), px - 2, 88), 0xB27A43u);       // board's top edge
    EXPECT_EQ(panel_pixel(w.get(), px - 2, 89), 0x7A4A24u);       // board
    EXPECT_EQ(panel_pixel(w.get(), px, 90), 0x0A0F1Eu);           // panel's top-left
    EXPECT_EQ(panel_pixel(w.get(), px + 88, 124), 0x0A0F1Eu);     // panel's bottom-right
    EXPECT_EQ(panel_pixel(w.get(), px + 10, 125), 0x7A4A24u);     // board below the panel
    EXPECT_EQ(panel_pixel(w.get(), px + W + 1, 126), 0x4F2F18u);  // dark bottom row
    // Posts show on rows 127 to 144: highlight column, then two post columns.
    const int left = px + W / 5, right = px + W - W / 5 - 3;
    for (int row = 127; row <= 144; ++row) {
        EXPECT_EQ(panel_pixel(w.get(), left, row), 0x8A5A2Bu) << row;
        EXPECT_EQ(panel_pixel(w.get(), left + 2, row), 0x6B3E1Fu) << row;
        EXPECT_EQ(panel_pixel(w.get(), right, row), 0x8A5A2Bu) << row;
        EXPECT_EQ(panel_pixel(w.get(), right + 2, row), 0x6B3E1Fu) << row;
        EXPECT_EQ(panel_pixel(w.get(), left + 3, row), BACKGROUND) << row;
    }
    EXPECT_EQ(panel_pixel(w.get(), left, 145), BACKGROUND);
    EXPECT_EQ(read_panel_text(w.get(), px + 7, 97, 3, PANEL_CLOCK, panel_colour_schemes[0]), "09:05");
}

TEST(Sleigh, hangs_its_panel_under_the_sleigh_with_reindeer_ahead) {
    WorldPtr w = make_carrier_world();
    PanelSlot slot = {};
    slot.centre_x = 1000;
    slot.screen_x = 100;
    slot.slot_hash = 0;  // phase 0
    w->total_time = 0.0;  // bob 0, arm still, glow at its low strength
    const int W = 89, H = 35;
    draw_sleigh(w.get(), &slot, PANEL_CLOCK, 3, W, H);
    const int ys = 14;  // trunc(0.1 x 145)
    const int px = 100 - 44, py = ys + 30, r = 100 + 44;
    EXPECT_EQ(panel_pixel(w.get(), px, py), 0x0A0F1Eu);
    EXPECT_EQ(read_panel_text(w.get(), px + 7, py + 7, 3, PANEL_CLOCK, panel_colour_schemes[0]), "09:05");
    EXPECT_EQ(panel_pixel(w.get(), px - 1, py - 2), 0x4A3A2Au);      // rope bar
    EXPECT_EQ(panel_pixel(w.get(), r - 15, ys + 13), 0xC42A2Au);     // sleigh body
    EXPECT_EQ(panel_pixel(w.get(), r - 20, ys + 20), 0xFFD23Fu);     // runner
    EXPECT_EQ(panel_pixel(w.get(), r - 11, ys + 2), 0xFFFFFFu);      // beard
    // Leading reindeer (k = 3, odd, bob 0 at t = 0): its red nose, tinted by
    // its own glow at the low strength 22, and the glow beside it.
    const int a = r + 2 + 51, b = ys + 15 - 1;
    EXPECT_EQ(panel_pixel(w.get(), a + 11, b - 13), 0xFF2B2Bu);
    EXPECT_EQ(panel_pixel(w.get(), a + 6, b - 16), 0xD8C8A0u);  // antler stays unblended
    const uint32_t glow = panel_pixel(w.get(), a + 16, b - 12);
    EXPECT_NE(glow, BACKGROUND);
    EXPECT_GT((glow >> 16) & 0xFF, (BACKGROUND >> 16) & 0xFFu);
    EXPECT_EQ(panel_pixel(w.get(), a + 17, b - 12), BACKGROUND);     // the glow reaches 4 px
    // The first sparkle at f = 0 is pure white, behind the sleigh.
    EXPECT_EQ(panel_pixel(w.get(), r - 28, ys + 18), 0xFFFFFFu);
}

// Cut off by the buffer's edges, the sleigh and the signpost show, pixel for
// pixel, what they show of themselves in a buffer that holds them whole.
TEST(Sleigh, drawn_at_the_view_edges_is_clipped_pixel_by_pixel) {
    // The whole picture fits within these margins; as multiples of 4 they
    // keep every pixel in its cell of the dither and the panel's lattice.
    const int MARGIN_X = 512, MARGIN_Y = 256;
    for (int screen_x : {-150, -60, 0, 300, 380, 500}) {
        for (int offset : {-40, 0, 150}) {
            WorldPtr w = make_carrier_world();
            w->view_offset_y = offset;
            // The same world seen through a buffer larger on every side, its
            // view moved so that w's buffer lies in the middle of it.
            auto whole = std::make_unique<World>(*w);
            const int W = w->width + 2 * MARGIN_X, H = w->height + 2 * MARGIN_Y;
            std::vector<uint32_t> whole_pixels((size_t)W * (size_t)H, BACKGROUND);
            whole->pixels = whole_pixels.data();
            whole->width = W;
            whole->height = H;
            whole->view_offset_y = offset + MARGIN_Y;

            PanelSlot slot = {};
            slot.screen_x = screen_x;
            slot.slot_hash = 0xDEADBEEFu;
            draw_sleigh(w.get(), &slot, PANEL_DATE, 3, 120, 35);
            draw_signpost(w.get(), &slot, PANEL_WEATHER, 3, 80, 35);
            slot.screen_x = screen_x + MARGIN_X;
            draw_sleigh(whole.get(), &slot, PANEL_DATE, 3, 120, 35);
            draw_signpost(whole.get(), &slot, PANEL_WEATHER, 3, 80, 35);

            for (int y = 0; y < w->height; ++y)
                for (int x = 0; x < w->width; ++x)
                    ASSERT_EQ(panel_pixel(w.get(), x, y),
                              whole_pixels[(size_t)(y + MARGIN_Y) * (size_t)W + (size_t)(x + MARGIN_X)])
                        << "screen x " << screen_x << " offset " << offset << " at " << x << ", " << y;
        }
    }
}
