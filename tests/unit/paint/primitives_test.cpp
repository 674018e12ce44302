/*
 * Checks the pixel rules against fixed numbers: the channel rules, the bounds checks of
 * plot_pixel, blend_pixel and fill_rect, the disc test, the two darkness rules and the dither
 * matrix. Each test builds a Canvas, whose third argument is the view offset added to y to reach a
 * buffer row. It then reads cells back, and cells nothing wrote still hold SENTINEL.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "maths/colour.h"
#include "paint/primitives.h"
#include "support/primitive_canvas.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

// The pixel rules' own worked numbers, one row each.
enum RuleKind { MIX, SCALE, BLEND };
// One table row; only the fields its kind passes matter: SCALE ignores b, BLEND ignores amount,
// and MIX and SCALE ignore strength, so unused fields are 0.
struct RuleCase {
    const char* what;
    RuleKind kind;
    uint32_t a;
    uint32_t b;      // mix target or blend target
    float amount;    // mix fraction or scale factor
    int strength;    // blend strength
    uint32_t expected;
};

const RuleCase rule_cases[] = {
    {"mix black to white at half rounds up", MIX, 0x000000, 0xFFFFFF, 0.5f, 0, 0x808080},
    {"mix white to black at half truncates toward zero", MIX, 0xFFFFFF, 0x000000, 0.5f, 0, 0x808080},
    {"mix at 0 keeps a", MIX, 0x123456, 0xFEDCBA, 0.0f, 0, 0x123456},
    {"mix at 1 gives b", MIX, 0x123456, 0xFEDCBA, 1.0f, 0, 0xFEDCBA},
    {"mix extrapolates and clamps", MIX, 0x808080, 0xFFFFFF, 2.0f, 0, 0xFFFFFF},
    {"mix extrapolates below zero and clamps", MIX, 0x808080, 0xFFFFFF, -2.0f, 0, 0x000000},
    {"scale by half", SCALE, 0xFF8040, 0, 0.5f, 0, 0x7F4020},
    {"scale by three clamps", SCALE, 0x808080, 0, 3.0f, 0, 0xFFFFFF},
    {"negative scale is black", SCALE, 0xFF8040, 0, -1.0f, 0, 0x000000},
    {"blend 0 toward 255 at 128", BLEND, 0x000000, 0xFFFFFF, 0, 128, 0x7F7F7F},
    {"blend 255 toward 0 at 128 floors", BLEND, 0xFFFFFF, 0x000000, 0, 128, 0x7F7F7F},
    {"blend white toward outline ink at 255 lands on it", BLEND, 0xFFFFFF, 0x1D1020, 0, 255, 0x1D1020},
    {"blend at strength 0 changes nothing", BLEND, 0x3C5A78, 0x000000, 0, 0, 0x3C5A78},
    {"blend one step down floors to minus one", BLEND, 0x010101, 0x000000, 0, 1, 0x000000},
};

}  // namespace

TEST(PixelRules, colour_rules_give_their_worked_numbers) {
    for (const RuleCase& c : rule_cases) {
        uint32_t got = 0;
        switch (c.kind) {
        case MIX: got = mix_rgb(c.a, c.b, c.amount); break;
        case SCALE: got = scale_rgb(c.a, c.amount); break;
        case BLEND: got = blend_rgb(c.a, c.b, c.strength); break;
        }
        EXPECT_EQ(got, c.expected) << c.what;
    }
    // Full strength lands exactly on the target, here 29, the red channel of the outline ink
    // 0x1D1020.
    EXPECT_EQ(blend_channel(255, 29, 255), 29);
    EXPECT_EQ(blend_channel(0, 255, 128), 127);
}

TEST(PixelRules, plot_and_blend_off_the_buffer_write_nothing) {
    // View offset 3 makes y -3 buffer row 0 and y 2 row 5, the last of 6; each write one step past
    // an edge must be dropped.
    Canvas canvas(8, 6, 3);
    World* w = canvas.get();
    plot_pixel(w, -1, 0, 0x111111);
    plot_pixel(w, 8, 0, 0x111111);
    plot_pixel(w, 0, -4, 0x111111);  // buffer row -1
    plot_pixel(w, 0, 3, 0x111111);   // buffer row 6
    blend_pixel(w, -1, 0, 0x000000, 255);
    blend_pixel(w, 0, -4, 0x000000, 255);
    EXPECT_EQ(canvas.count_changed(), 0);
    plot_pixel(w, 0, -3, 0x111111);  // buffer row 0
    plot_pixel(w, 7, 2, 0x222222);   // buffer row 5
    EXPECT_EQ(canvas.at(0, 0), 0x111111u);
    EXPECT_EQ(canvas.at(7, 5), 0x222222u);
    EXPECT_EQ(canvas.count_changed(), 2);
}

TEST(PixelRules, fill_rect_clips_by_signed_bounds_with_the_view_offset) {
    struct Case {
        const char* what;
        int x, y, width, height, view_offset_y;
        int column_begin, column_end, row_begin, row_end;  // expected buffer area
    };
    // Each case names the expected half-open buffer area: y -20 with offset 20 fills rows 0..2,
    // and a size of zero or below, a rectangle wholly off the buffer, or a far edge past the int
    // range fills nothing.
    const Case cases[] = {
        {"left edge clips", -5, 0, 10, 2, 0, 0, 5, 0, 2},
        {"right and bottom edges clip", 8, 5, 10, 10, 0, 8, 12, 5, 8},
        {"view offset moves rows", 1, -20, 2, 3, 20, 1, 3, 0, 3},
        {"zero height fills nothing", 0, 0, 4, 0, 0, 0, 0, 0, 0},
        {"negative width fills nothing", 4, 0, -3, 4, 0, 0, 0, 0, 0},
        {"wholly above fills nothing", 0, -10, 4, 5, 0, 0, 0, 0, 0},
        {"far off coordinates fill nothing", 2147483600, 2147483600, 1000, 1000, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Canvas canvas(12, 8, c.view_offset_y);
        fill_rect(canvas.get(), c.x, c.y, c.width, c.height, 0x010203);
        for (int r = 0; r < 8; ++r)
            for (int col = 0; col < 12; ++col) {
                // Cells outside the area must still hold SENTINEL, so a spill past the clip fails
                // as surely as a short fill.
                const bool inside = col >= c.column_begin && col < c.column_end && r >= c.row_begin && r < c.row_end;
                ASSERT_EQ(canvas.at(col, r), inside ? 0x010203u : SENTINEL) << c.what << " at " << col << "," << r;
            }
    }
}

TEST(PixelRules, disc_cells_round_the_outline) {
    // Cells of the (2r+1) square that pass in_disc: radii 1 and 2 drop the four corners, radius 3
    // drops three cells at each corner, 49 - 12.
    const int expected_cells[] = {1, 5, 21, 37};  // radius 0..3
    for (int r = 0; r <= 3; ++r) {
        int cells = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) cells += in_disc(dx, dy, r);
        EXPECT_EQ(cells, expected_cells[r]) << "radius " << r;
    }
    EXPECT_TRUE(in_disc(3, 1, 3));   // 10 <= 9 + 1
    EXPECT_FALSE(in_disc(2, 3, 3));  // 13 > 10
    EXPECT_FALSE(in_disc(2, 2, 2));  // the corners of radius 2 are cut
}

TEST(PixelRules, darkness_follows_the_luma_of_the_middle_sky) {
    const struct {
        uint32_t sky_middle;
        float darkness;
    } cases[] = {
        {0x3C3C3C, 1.0f}, {0x969696, 0.0f}, {0x787878, 1.0f / 3.0f}, {0x000000, 1.0f}, {0xFFFFFF, 0.0f},
        {0xFF0000, (150.0f - 76.5f) / 90.0f},  // red alone weighs 0.3
    };
    for (const auto& c : cases) {
        Canvas canvas(4, 4);
        canvas.get()->palette.sky_middle = c.sky_middle;
        EXPECT_NEAR(scene_darkness(canvas.get()), c.darkness, 1e-5f) << std::hex << c.sky_middle;
    }
}

// Lamps and windows light up high in the view by day, and stay lit by
// night whatever the height.
TEST(PixelRules, darkness_at_altitude_is_the_darker_of_the_scene_and_the_height) {
    const struct {
        uint32_t sky_middle;  // darkness 0, 1/3 and 1
        float altitude_factor;
        float darkness;
    } cases[] = {
        {0x969696, 0.0f, 0.0f},       {0x969696, 0.6f, 0.6f}, {0x787878, 0.2f, 1.0f / 3.0f},
        {0x787878, 0.9f, 0.9f},       {0x3C3C3C, 0.5f, 1.0f}, {0x3C3C3C, 0.0f, 1.0f},
        {0x787878, NAN, 1.0f / 3.0f},  // a broken pan leaves the scene's own darkness
    };
    for (const auto& c : cases) {
        Canvas canvas(4, 4);
        canvas.get()->palette.sky_middle = c.sky_middle;
        canvas.get()->altitude_factor = c.altitude_factor;
        EXPECT_NEAR(scene_darkness_at_altitude(canvas.get()), c.darkness, 1e-5f)
            << std::hex << c.sky_middle << std::dec << " at " << c.altitude_factor;
    }
}

TEST(PixelRules, bayer_matrix) {
    // Each value 0..15 appears once, with consecutive thresholds set apart, such as 0 at row 0,
    // column 0 and 1 at row 2, column 2.
    const uint8_t expected[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(bayer_4x4[r][c], expected[r][c]);
}
