#include <gtest/gtest.h>

#include <limits>

#include "panel_world.h"
#include "panels/carriers.h"
#include "panels/panel.h"
#include "support/world_ptr.h"
#include "world/world.h"

namespace {

const uint32_t BACKGROUND = 0x123456;
const uint32_t OUTLINE = 0x7A869E;
const uint32_t CROWN = 0xFFFFFF;
const uint32_t MIDDLE = 0xE4EAF4;
const uint32_t UNDERSIDE = 0xB9C4D8;
const uint32_t PROPELLER = 0x4A4A5A;

WorldPtr make_blimp_world(double time) {
    WorldPtr w = make_panel_world(BACKGROUND);
    w->ground_row = 145;
    w->total_time = time;
    return w;
}

}  // namespace

// A clock panel at scale 3 (89 x 35) gives an envelope fill of half-sizes 67
// and 35; with slot hash 0 at time 0 the blimp neither sways nor bobs, so it
// centres on column 160 and row trunc(0.22 x 145 + 35) = 66.
TEST(Blimp, envelope_rim_fill_bands_and_gondola_reach_their_extreme_rows_and_columns) {
    WorldPtr w = make_blimp_world(0.0);
    PanelSlot slot = {};
    slot.screen_x = 160;
    draw_blimp(w.get(), &slot, PANEL_CLOCK, 3, 89, 35);
    const int cx = 160, cy = 66;

    // Outline: a single pixel on its top row, 137 columns on the centre row.
    EXPECT_EQ(panel_pixel(w.get(), cx, 29), BACKGROUND);
    EXPECT_EQ(panel_pixel(w.get(), cx, 30), OUTLINE);
    EXPECT_EQ(panel_pixel(w.get(), cx - 1, 30), BACKGROUND);
    EXPECT_EQ(panel_pixel(w.get(), cx + 1, 30), BACKGROUND);
    EXPECT_EQ(panel_pixel(w.get(), cx + 68, cy), OUTLINE);
    EXPECT_EQ(panel_pixel(w.get(), cx + 69, cy), BACKGROUND);
    EXPECT_EQ(panel_pixel(w.get(), cx + 67, cy), MIDDLE);
    // The fill's bottom row is one pixel of underside inside the rim.
    EXPECT_EQ(panel_pixel(w.get(), cx, 101), UNDERSIDE);
    EXPECT_EQ(panel_pixel(w.get(), cx - 1, 101), OUTLINE);
    EXPECT_EQ(panel_pixel(w.get(), cx, 31), CROWN);
    // Colour bands, beside the panel.
    EXPECT_EQ(panel_pixel(w.get(), cx - 50, 46), CROWN);
    EXPECT_EQ(panel_pixel(w.get(), cx - 50, 47), MIDDLE);
    EXPECT_EQ(panel_pixel(w.get(), cx - 50, 81), MIDDLE);
    EXPECT_EQ(panel_pixel(w.get(), cx - 50, 82), UNDERSIDE);
    // The panel sits centred on the envelope.
    EXPECT_EQ(panel_pixel(w.get(), cx - 44, cy - 17), 0x0A0F1Eu);
    EXPECT_EQ(panel_pixel(w.get(), cx + 44, cy + 17), 0x0A0F1Eu);

    // Fins at the left tip (fill's tip at column 93).
    EXPECT_EQ(panel_pixel(w.get(), 92, cy - 17 - 3), 0xC0392Bu);
    EXPECT_EQ(panel_pixel(w.get(), 89, cy - 17 - 6), 0xC0392Bu);
    EXPECT_EQ(panel_pixel(w.get(), 96, cy + 17 + 4), 0xA52E22u);
    EXPECT_EQ(panel_pixel(w.get(), 89, cy + 17 + 7), 0xA52E22u);
    EXPECT_EQ(panel_pixel(w.get(), 88, cy + 17 + 7), BACKGROUND);

    // Gondola rows 102..107 over columns 152..169, struts reaching into the fill.
    EXPECT_EQ(panel_pixel(w.get(), cx - 8, 102), 0xA9B6D0u);
    EXPECT_EQ(panel_pixel(w.get(), cx + 9, 107), 0x6B7A99u);
    EXPECT_EQ(panel_pixel(w.get(), cx + 10, 107), BACKGROUND);
    EXPECT_EQ(panel_pixel(w.get(), cx - 8, 108), BACKGROUND);
    EXPECT_EQ(panel_pixel(w.get(), cx - 6, 104), 0x9FE8FFu);
    EXPECT_EQ(panel_pixel(w.get(), cx + 7, 105), 0x9FE8FFu);
    EXPECT_EQ(panel_pixel(w.get(), cx + 5, 100), OUTLINE);
    EXPECT_EQ(panel_pixel(w.get(), cx - 5, 99), UNDERSIDE);
}

TEST(Blimp, propeller_blade_is_seven_and_five_pixels_in_turn) {
    struct Case {
        double time;
        int top, bottom;
    };
    // By 0.08 s the bob has carried the centre a row down, to 67; the blimp
    // has not yet swayed a column.
    const Case cases[] = {{0.0, 63, 69}, {0.08, 65, 69}};
    for (const Case& c : cases) {
        WorldPtr w = make_blimp_world(c.time);
        PanelSlot slot = {};
        slot.screen_x = 160;
        draw_blimp(w.get(), &slot, PANEL_CLOCK, 3, 89, 35);
        const int column = 160 - 67 - 6;
        EXPECT_EQ(panel_pixel(w.get(), column, c.top - 1), BACKGROUND) << c.time;
        EXPECT_EQ(panel_pixel(w.get(), column, c.top), PROPELLER) << c.time;
        EXPECT_EQ(panel_pixel(w.get(), column, c.bottom), PROPELLER) << c.time;
        EXPECT_EQ(panel_pixel(w.get(), column, c.bottom + 1), BACKGROUND) << c.time;
    }
}

TEST(Blimp, drawn_across_the_view_edges_or_with_a_broken_clock_is_clipped) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int screen_x : {-200, -60, 160, 330, 520}) {
        for (int offset : {-120, 0, 150}) {
            for (double t : {3.0, 1.0e12, nan}) {
                WorldPtr w = make_blimp_world(t);
                w->view_offset_y = offset;
                PanelSlot slot = {};
                slot.screen_x = screen_x;
                slot.slot_hash = 0xDEADBEEFu;
                draw_blimp(w.get(), &slot, PANEL_DATE, 3, 140, 35);
                draw_blimp(w.get(), &slot, PANEL_CLOCK, 1, 33, 15);
            }
        }
    }
}
