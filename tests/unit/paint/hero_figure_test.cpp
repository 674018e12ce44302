/*
 * Tests the hero figure and the iridescent sprite painter on small canvases, against colours
 * recomputed in the test. expected_figure rebuilds the design sheet for each pose and blink, and
 * companion_colour maps sheet letters to colours. blend repeats the per-channel mix, so outline,
 * body, fringe and halo pixels can be predicted exactly. Time-driven effects are reached by
 * setting the world's total_time before drawing. The glitch tests find the moved rows by replaying
 * chain_hash on the frame number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "maths/colour.h"
#include "paint/hero_figure.h"
#include "paint/primitives.h"
#include "paint/sprite.h"
#include "support/primitive_canvas.h"
#include "world/hero.h"
#include "world/random.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

// The figure as drawn on the design sheet, standing, eyes open.
const char* const figure_sheet[12] = {
    "...Y.YY.Y...", "...YYPPYY...", "..HHHHHHHH..", ".DOOOOOOOOL.", ".DOKOOOOKOL.", ".DOKOOOOKOL.",
    "DDOKOOOOKOLL", "DDCOOMMOOCLL", ".DOOOOOOOOL.", "..DDDDDDDD..", "..DD....DD..", "..DD....DD..",
};

// Sheet letters map to the expected figure colours; '.' and any unlisted letter give 0.
uint32_t companion_colour(char letter) {
    switch (letter) {
    case 'Y': return 0xFFD23F;
    case 'P': return 0xFF4D6D;
    case 'H': return 0x9AC4FF;
    case 'O': return 0x4F8FF5;
    case 'D': return 0x2F5FC8;
    case 'L': return 0x9AC4FF;
    case 'K': return 0x1D1020;
    case 'C': return 0xFFB6E0;
    case 'M': return 0x1F3F90;
    default: return 0;
    }
}

// Mixes c toward t by a/256 per channel using a right shift, then clamps to 0..255. For c = 0, t =
// 255, a = 128 a channel is (255 x 128) >> 8 = 127, so a is a strength out of 256, not 255.
uint32_t blend(uint32_t c, uint32_t t, int a) {
    auto ch = [&](int s) {
        const int cv = (int)((c >> s) & 0xFF), tv = (int)((t >> s) & 0xFF);
        int v = cv + (((tv - cv) * a) >> 8);
        return (uint32_t)(v < 0 ? 0 : (v > 255 ? 255 : v));
    };
    return (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

// Rows 10 and 11 hold the feet and differ by pose; a blink turns the eye cells, columns 3 and 8 of
// rows 4..6, into body colour.
std::vector<std::string> expected_figure(const char* row10, const char* row11, bool blink) {
    std::vector<std::string> rows(figure_sheet, figure_sheet + 12);
    rows[10] = row10;
    rows[11] = row11;
    if (blink)
        for (int r = 4; r <= 6; ++r) rows[r][3] = rows[r][8] = 'O';
    return rows;
}

// Cells outside the 12 by 12 sheet count as empty, so outline checks at the sheet edge need no
// special case.
bool is_filled(const std::vector<std::string>& rows, int r, int c) {
    return r >= 0 && r < 12 && c >= 0 && c < 12 && rows[r][c] != '.';
}

}  // namespace

struct CompanionCase {
    unsigned pose;
    int blink;
    const char* row10;
    const char* row11;
};

TEST(HeroFigure, companion_look_paints_every_pose_in_blue_over_an_outline_that_skips_the_feet_rows) {
    // Poses 5, 7 and the largest unsigned value are expected to draw as standing.
    const CompanionCase cases[] = {
        {HERO_POSE_STAND, 0, "..DD....DD..", "..DD....DD.."},
        {HERO_POSE_STEP_RIGHT, 0, "..DD....DD..", "..DD........"},
        {HERO_POSE_STEP_LEFT, 0, "..DD....DD..", "........DD.."},
        {HERO_POSE_STRIDE, 0, "..DD....DD..", ".DD......DD."},
        {HERO_POSE_SEATED, 0, "............", "............"},
        {5, 0, "..DD....DD..", "..DD....DD.."},
        {7, 1, "..DD....DD..", "..DD....DD.."},
        {0xFFFFFFFFu, 0, "..DD....DD..", "..DD....DD.."},
    };
    for (const CompanionCase& k : cases) {
        SCOPED_TRACE(testing::Message() << "pose " << k.pose << " blink " << k.blink);
        Canvas canvas(16, 16);
        draw_hero_figure(canvas.get(), 2, 2, k.pose, k.blink, 1);
        const std::vector<std::string> rows = expected_figure(k.row10, k.row11, k.blink != 0);
        for (int br = 0; br < 16; ++br) {
            for (int bc = 0; bc < 16; ++bc) {
                const int r = br - 2, c = bc - 2;
                uint32_t want = SENTINEL;
                if (r >= 0 && r < 12 && c >= 0 && c < 12) {
                    if (rows[r][c] != '.') {
                        want = companion_colour(rows[r][c]);
                    } else if (r < 10 && (is_filled(rows, r, c - 1) || is_filled(rows, r, c + 1) ||
                                          is_filled(rows, r - 1, c) || is_filled(rows, r + 1, c))) {
                        // The outline is the dark colour mixed at 95/256 over whatever was there.
                        want = blend(SENTINEL, 0x1D1020, 95);
                    }
                }
                ASSERT_EQ(canvas.at(bc, br), want) << "cell row " << r << " column " << c;
            }
        }
    }
}

TEST(HeroFigure, hsv_wraps_the_hue_and_rounds_each_channel) {
    EXPECT_EQ(hsv_colour(0.0f, 1.0f, 1.0f), 0xFF0000u);
    EXPECT_EQ(hsv_colour(1.0f / 3.0f, 1.0f, 1.0f), 0x00FF00u);
    // Hue -0.25 wraps to 0.75, where red is 0.5 x 255 = 127.5 and rounds to 0x80.
    EXPECT_EQ(hsv_colour(-0.25f, 1.0f, 1.0f), 0x8000FFu);  // 0.75: half way from blue to magenta
    EXPECT_EQ(hsv_colour(2.5f, 0.0f, 0.5f), 0x808080u);
    // A hue that is not finite is red, never an out-of-range conversion.
    EXPECT_EQ(hsv_colour(NAN, 1.0f, 1.0f), 0xFF0000u);
    EXPECT_EQ(hsv_colour(INFINITY, 1.0f, 1.0f), 0xFF0000u);
}

TEST(HeroFigure, body_strength_follows_the_shared_flicker_and_the_darker_even_rows) {
    // One body cell on black: the pixel is the role colour at the flicker's strength.
    const float times[] = {0.5f, 10.25f, 11.0f, 20.0f, 33.3f, 1234.5f};
    for (float t : times) {
        SCOPED_TRACE(t);
        Canvas canvas(4, 4, 0, 0x000000);
        canvas.get()->total_time = t;
        const char* rows[] = {"O", "O"};
        draw_iridescent_sprite(canvas.get(), rows, 2, 1, 1, 1, 0);
        const float flicker = world_get_hero_flicker(canvas.get());
        EXPECT_EQ(flicker, hero_flicker(t));
        const float h0 = 0.085f * t + 0.045f;
        for (int i = 0; i < 2; ++i) {
            // Each row's hue drifts with its index and with time; the 0.01 x column term is zero
            // for the only column.
            const float h = 0.01f * 0.0f + 0.02f * (float)i + h0 + 0.04f * sinf(0.5f * (float)i + 0.7f * t);
            // Sprite row i sits on buffer row 1 + i, and even buffer rows are drawn at 0.82 of the
            // flicker, so sprite row 1 is the darker one.
            const float b = (1 + i) % 2 == 0 ? 0.82f * flicker : flicker;  // buffer row 1 + i
            const uint32_t want = blend(0x000000, hsv_colour(h, 0.74f, 0.98f), (int)(std::min(std::max(b, 0.0f), 1.0f) * 255.0f));
            EXPECT_EQ(canvas.at(1, 1 + i), want) << "row " << i;
        }
    }
}

// A column of single cells shows any sideways jump at once.
static std::vector<int> drawn_columns_per_row(float t, int rows_count) {
    Canvas canvas(12, rows_count);
    canvas.get()->total_time = t;
    std::vector<const char*> rows(rows_count, "O");
    draw_iridescent_sprite(canvas.get(), rows.data(), rows_count, 1, 5, 0, 0);
    std::vector<int> shifts;
    for (int r = 0; r < rows_count; ++r) {
        // Any count other than one or three maps to 99, which no expected shift matches.
        int changed = 0, first = -1;
        for (int c = 0; c < 12; ++c)
            if (canvas.at(c, r) != SENTINEL) {
                ++changed;
                if (first < 0) first = c;
            }
        // Unshifted: one cell at 5. Shifted: fringe, letter, fringe.
        shifts.push_back(changed == 1 && first == 5 ? 0 : (changed == 3 ? first + 1 - 5 : 99));
    }
    return shifts;
}

TEST(HeroFigure, glitch_moves_about_a_quarter_of_the_rows_only_inside_its_window) {
    const int n_rows = 40;
    // fmodf(t, 7.3) equal to 0.17 lies outside the window.
    for (int s : drawn_columns_per_row(0.17f, n_rows)) EXPECT_EQ(s, 0);
    // 7.8 wraps to about 0.5 in the 7.3-second cycle, also outside the window.
    for (int s : drawn_columns_per_row(7.3f + 0.5f, n_rows)) EXPECT_EQ(s, 0);

    // The float just below 0.17 falls inside the window, so the window ends strictly before 0.17.
    const float inside = nextafterf(0.17f, 0.0f);
    ASSERT_LT(fmodf(inside, 7.3f), 0.17f);
    const std::vector<int> shifts = drawn_columns_per_row(inside, n_rows);
    // The glitch pattern changes 24 times a second: 24 x 0.17 truncates to frame 4, the seed for
    // every row's hash.
    const uint32_t n = (uint32_t)(int64_t)(24.0f * inside);
    int moved = 0;
    for (int i = 0; i < n_rows; ++i) {
        const uint32_t m = chain_hash(n * 0x9E3779B1u, i);
        // A row moves when its hash has both low bits clear, about one row in four, and bit 2
        // picks right over left.
        const int want = (m & 3u) ? 0 : ((m & 4u) ? 1 : -1);
        EXPECT_EQ(shifts[i], want) << "row " << i;
        moved += want != 0;
    }
    // About ten of 40 rows are expected to move; the bounds rule out almost none moving or half or
    // more.
    EXPECT_GT(moved, 2);
    EXPECT_LT(moved, 20);
}

TEST(HeroFigure, glitched_row_carries_a_cyan_fringe_left_and_a_magenta_fringe_right) {
    const float t = nextafterf(0.17f, 0.0f);
    const uint32_t n = (uint32_t)(int64_t)(24.0f * t);
    int row = -1, shift = 0;
    // Finds the first of 64 rows that this frame's hash moves, and its direction.
    for (int i = 0; i < 64 && row < 0; ++i) {
        const uint32_t m = chain_hash(n * 0x9E3779B1u, i);
        if ((m & 3u) == 0) row = i, shift = (m & 4u) ? 1 : -1;
    }
    ASSERT_GE(row, 0);
    Canvas canvas(12, 64, 0, 0x000000);
    canvas.get()->total_time = t;
    std::vector<const char*> rows(64, "");
    rows[row] = "KK";
    draw_iridescent_sprite(canvas.get(), rows.data(), 64, 2, 4, 0, 0);
    const float flicker = hero_flicker(t);
    // Glitched rows are lit at least at 0.8 plus 0.15, times 0.82 on even rows, and the fringes
    // use a third of that strength.
    const float b = (row % 2 == 0 ? 0.82f : 1.0f) * (std::max(flicker, 0.8f) + 0.15f);
    const int a = (int)(std::min(b, 1.0f) * 255.0f);
    const int left = 4 + shift;
    // Second letter's left fringe tints the first letter after it was drawn.
    EXPECT_EQ(canvas.at(left - 1, row), blend(0, 0x20E8FF, a / 3));
    EXPECT_EQ(canvas.at(left, row), blend(blend(0, 0x1D1020, a), 0x20E8FF, a / 3));
    // The first letter's magenta fringe lands under the second letter, which is then drawn over
    // it.
    EXPECT_EQ(canvas.at(left + 1, row), blend(blend(0, 0xFF30D8, a / 3), 0x1D1020, a));
    EXPECT_EQ(canvas.at(left + 2, row), blend(0, 0xFF30D8, a / 3));
}

TEST(HeroFigure, a_row_shorter_than_the_width_ends_at_its_nul) {
    // Letters hidden after the NUL must never be drawn or lit by the halo.
    static const char short_row[] = {'O', '\0', 'O', 'O', '\0'};
    const char* rows[] = {short_row, "...."};
    Canvas plain(10, 6);
    // Width 4 is given, but the first row stops at its NUL after one letter and the dotted row
    // draws nothing.
    draw_iridescent_sprite(plain.get(), rows, 2, 4, 3, 2, 0);
    EXPECT_EQ(plain.count_changed(), 1);
    EXPECT_NE(plain.at(3, 2), SENTINEL);

    Canvas haloed(12, 8);
    draw_iridescent_sprite(haloed.get(), rows, 2, 4, 3, 2, 1);
    // The halo of one cell: 4 near and 8 far cells (two away and diagonal), nothing at the hidden letters' rims.
    EXPECT_EQ(haloed.count_changed(), 1 + 4 + 8);
    EXPECT_EQ(haloed.at(3 + 4, 2), SENTINEL);  // two past the hidden letters: no halo
}

TEST(HeroFigure, halo_rims_the_sides_dark_but_rings_the_bottom_two_rows_and_beyond) {
    Canvas canvas(9, 12);
    World* w = canvas.get();
    w->total_time = 0.5;
    const char* rows[] = {"O", "O", "O", "O"};
    // Four stacked cells at column 4 from row 4, so sprite rows 2 and 3 are buffer rows 6 and 7.
    draw_iridescent_sprite(w, rows, 4, 1, 4, 4, 1);
    const float t = 0.5f;
    const float f = hero_flicker(t);
    const float h0 = 0.085f * t + 0.045f;
    const uint32_t rim = blend(SENTINEL, 0x2A1A5A, (int)((f + 0.35f) * 120.0f));
    // Ring cells are tinted by their row relative to the sprite top, so the cell two above uses -2
    // and the cell just below uses 4.
    auto ring = [&](int r) { return blend(SENTINEL, hsv_colour(0.02f * (float)r + h0, 0.55f, 1.0f), (int)((f + 0.4f) * 52.0f)); };
    EXPECT_EQ(canvas.at(4, 3), rim);        // above the top
    EXPECT_EQ(canvas.at(3, 4), rim);        // beside rows 0 and 1
    EXPECT_EQ(canvas.at(5, 5), rim);
    EXPECT_EQ(canvas.at(3, 6), ring(2));    // beside the bottom two rows
    EXPECT_EQ(canvas.at(5, 7), ring(3));
    EXPECT_EQ(canvas.at(4, 8), ring(4));    // just below
    EXPECT_EQ(canvas.at(4, 9), ring(5));    // two below
    EXPECT_EQ(canvas.at(4, 2), ring(-2));   // two above
    EXPECT_EQ(canvas.at(2, 5), ring(1));    // two to the left
    EXPECT_EQ(canvas.at(3, 3), ring(-1));   // diagonal
    // The ring reaches two cells straight out and one diagonally, so a knight's-move cell and the
    // cell three below stay untouched.
    EXPECT_EQ(canvas.at(3, 2), SENTINEL);   // beyond the ring
    EXPECT_EQ(canvas.at(4, 10), SENTINEL);
}

TEST(HeroFigure, figure_partly_off_the_buffer_is_clipped_cell_by_cell) {
    Canvas canvas(20, 20, 3);
    // Box columns -6..5 and buffer rows -6..5; the halo reaches two cells further.
    draw_hero_figure(canvas.get(), -6, -9, HERO_POSE_STAND, 0, 0);
    draw_hero_figure(canvas.get(), -6, -9, HERO_POSE_STAND, 1, 1);
    EXPECT_EQ(canvas.at(2, 2), lookup_letter_rgb('O', 1));  // figure cell (8, 8)
    // Column 8 and row 8 lie past the box end at 5 and the halo's two further cells, so nothing
    // may reach them.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(canvas.at(8, i), SENTINEL);
        EXPECT_EQ(canvas.at(i, 8), SENTINEL);
    }
}
