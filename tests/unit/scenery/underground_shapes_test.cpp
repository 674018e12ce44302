/*
 * These tests draw single underground primitives (fossil slab, crystal prism, crystal glow, thick
 * line, plain line, skinned sprite) onto a sentinel-filled Canvas. Each then checks exact pixels,
 * counts or letter pictures. letters() turns a rectangle of the buffer into strings through a
 * colour-to-letter key, so an expected picture shows both which colour landed where and which
 * pixels stayed untouched. skin_key maps the four skin colours to letters and is shared by the
 * thick-line and sprite tests.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "maths/colour.h"
#include "scenery/underground.h"
#include "support/primitive_canvas.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

// The four colours must differ: if two were equal, skin_key would keep only one of them and the
// pictures could not tell those roles apart.
const SkinColours skin = {0xD9CBA4, 0xF4EACB, 0xA59672, 0x302018};

// Rows first_row..last_row, columns first..last of the canvas as letters:
// each known colour its letter, untouched '.', anything else '?'.
std::vector<std::string> letters(const Canvas& canvas, const std::map<uint32_t, char>& key, int first_row,
                                 int last_row, int first, int last) {
    std::vector<std::string> rows;
    for (int r = first_row; r <= last_row; ++r) {
        std::string row;
        for (int c = first; c <= last; ++c) {
            const uint32_t p = canvas.at(c, r);
            const auto it = key.find(p);
            // SENTINEL is tested before the key, so a key colour equal to SENTINEL would still
            // read '.'. Both ranges are inclusive and at() does no bounds check, so callers must
            // stay inside the canvas.
            row += p == SENTINEL ? '.' : (it != key.end() ? it->second : '?');
        }
        rows.push_back(row);
    }
    return rows;
}

const std::map<uint32_t, char> skin_key = {{skin.body, 'B'}, {skin.highlight, 'H'}, {skin.shade, 'S'},
                                           {skin.outline, 'O'}};

}  // namespace

TEST(FossilSlab, rim_skips_the_corners_top_row_is_lit_and_the_dark_row_sits_above_an_odd_bottom) {
    Canvas canvas(10, 10);
    const uint32_t stone = 0x807060;
    // Centre (5,5), width 6, height 5: the top row is 5 - 5/2 = 3 and the bottom is 3 + 5 - 1 = 7.
    // The rim sits one pixel outside on rows 2 and 8, and the dark row lands on 6, one above the
    // bottom.
    draw_fossil_slab(canvas.get(), 5, 5, 6, 5, stone);
    const std::map<uint32_t, char> key = {{stone, 'S'},
                                          {scale_rgb(stone, 0.5f), 'R'},
                                          {scale_rgb(stone, 1.25f), 'H'},
                                          {scale_rgb(stone, 0.8f), 'D'}};
    const std::vector<std::string> expected = {
        "..........",
        "..........",
        "..RRRRRR..",
        ".RRHHHHRR.",
        ".RSSSSSSR.",
        ".RSSSSSSR.",
        ".RDDDDDDR.",
        ".RSSSSSSR.",
        "..RRRRRR..",
        "..........",
    };
    EXPECT_EQ(letters(canvas, key, 0, 9, 0, 9), expected);
}

TEST(FossilSlab, the_dark_row_is_the_bottom_row_only_for_even_heights) {
    struct Case {
        int height;
        int dark_row;  // buffer row, slab centred on row 20
    };
    // Top = 20 - height/2: height 14 gives rows 13..26 (dark row 26 is the bottom), 15 gives
    // 13..27 (dark 26, above it) and 16 gives 12..27 (dark 27, the bottom).
    const Case cases[] = {{14, 26}, {15, 26}, {16, 27}};
    for (const Case& c : cases) {
        Canvas canvas(40, 40);
        const uint32_t stone = 0x807060;
        draw_fossil_slab(canvas.get(), 20, 20, 24, c.height, stone);
        const int bottom = 20 - c.height / 2 + c.height - 1;
        EXPECT_EQ(canvas.at(15, c.dark_row), scale_rgb(stone, 0.8f)) << c.height;
        if (c.dark_row != bottom) {
            EXPECT_EQ(canvas.at(15, bottom), stone) << c.height;
        }
        // The row just below the slab is its rim colour, scaled by 0.5.
        EXPECT_EQ(canvas.at(15, bottom + 1), scale_rgb(stone, 0.5f)) << c.height;
    }
}

TEST(CrystalPrism, shaded_face_stops_above_the_base_unless_it_runs_dark_to_base) {
    const uint32_t colour = 0x7DF9FF;
    const std::map<uint32_t, char> key = {{colour, 'C'},
                                          {mix_rgb(colour, 0xFFFFFF, 0.45f), 'L'},
                                          {scale_rgb(colour, 0.7f), 'D'},
                                          {mix_rgb(colour, 0xFFFFFF, 0.6f), 'T'}};
    struct Case {
        int dark_to_base;
        std::vector<std::string> picture;  // rows 3..10, columns 4..6
    };
    const Case cases[] = {
        {0, {"...", ".T.", "LCC", "LCC", "LCD", "LCD", "LCD", "LCC"}},
        {1, {"...", ".T.", "LCC", "LCC", "LCC", "LCD", "LCD", "LCD"}},
    };
    for (const Case& c : cases) {
        Canvas canvas(12, 12);
        draw_crystal_prism(canvas.get(), 5, 10, 6, colour, c.dark_to_base);
        EXPECT_EQ(letters(canvas, key, 3, 10, 4, 6), c.picture) << c.dark_to_base;
        // The window holds 1 + 6 x 3 = 19 letters, so a count of 19 proves nothing was drawn
        // outside rows 3..10, columns 4..6.
        EXPECT_EQ(canvas.count_changed(), 19) << c.dark_to_base;
    }
}

TEST(CrystalGlow, tints_every_other_pixel_of_its_ring_and_clips_at_the_edges) {
    struct Case {
        int cx, cy, dy_max, inner;
        int tinted;
    };
    const Case cases[] = {
        {20, 20, 4, 10, 82},   // a cave's cluster
        {20, 20, 9, 14, 108},  // a crystal pocket
        {0, 0, 4, 10, 16},     // only the lower right quarter is in the buffer
    };
    for (const Case& c : cases) {
        // A black fill makes any non-zero pixel a tinted one. With strength 38 white becomes 255 x
        // 38 >> 8 = 37 = 0x25 per channel.
        Canvas canvas(40, 40, 0, 0x000000);
        draw_crystal_glow(canvas.get(), c.cx, c.cy, c.dy_max, c.inner, 38, 0xFFFFFF);
        int tinted = 0;
        for (uint32_t p : canvas.pixels) {
            if (p == 0) continue;
            ++tinted;
            EXPECT_EQ(p, 0x252525u);  // 255 x 38 >> 8 per channel
        }
        EXPECT_EQ(tinted, c.tinted) << c.cx << "," << c.dy_max;
        EXPECT_EQ(canvas.at(c.cx, c.cy), 0u);  // the centre itself stays clear
    }
}

TEST(ThickLine, a_bone_with_both_ends_on_one_spot_is_one_square_of_each_pass_under_both_knobs) {
    Canvas canvas(12, 12);
    draw_thick_line(canvas.get(), 5, 5, 5, 5, 2, &skin, 1);
    const std::vector<std::string> expected = {
        "......",
        "HBBO..",
        "BBBO..",
        "BBBO..",
        "OOOO..",
        "......",
    };
    EXPECT_EQ(letters(canvas, skin_key, 3, 8, 4, 9), expected);
    // All 16 written pixels fall inside the 4 x 4 block of rows 4..7, columns 4..7.
    EXPECT_EQ(canvas.count_changed(), 16);
}

TEST(ThickLine, lit_along_the_top_shaded_along_the_bottom_and_outlined_all_round) {
    Canvas canvas(20, 10);
    // From (2,3) to (12,3) at width 3 the outline spans columns 1..15 and rows 2..6, one pixel
    // beyond the body on every side.
    draw_thick_line(canvas.get(), 2, 3, 12, 3, 3, &skin, 0);
    const std::vector<std::string> expected = {
        ".OOOOOOOOOOOOOOO....",
        ".OHHHHHHHHHHHBBO....",
        ".OBBBBBBBBBBBBBO....",
        ".OSSSSSSSSSSSBBO....",
        ".OOOOOOOOOOOOOOO....",
    };
    EXPECT_EQ(letters(canvas, skin_key, 2, 6, 0, 19), expected);
    EXPECT_EQ(canvas.at(1, 3), skin.outline);
    EXPECT_EQ(canvas.at(0, 3), SENTINEL);
}

TEST(ThickLine, every_pass_stops_after_400_points) {
    Canvas canvas(600, 6);
    // The line asks for 1000 points, but the body ends at column 399 and the outline at 400, so
    // nothing reaches 401.
    draw_thick_line(canvas.get(), 0, 2, 999, 2, 1, &skin, 0);
    EXPECT_EQ(canvas.at(399, 2), skin.body);
    EXPECT_EQ(canvas.at(400, 2), skin.outline);  // the last outline square reaches one further
    EXPECT_EQ(canvas.at(401, 2), SENTINEL);
    EXPECT_EQ(canvas.at(401, 1), SENTINEL);
}

TEST(UndergroundLine, steps_both_ways_on_a_tie_and_draws_both_ends) {
    Canvas canvas(8, 8);
    // Here dx = 4 and dy = 2, and the drawn points are (1,1), (2,2), (3,2), (4,3) and (5,3): the
    // tie at the first step moves diagonally.
    draw_underground_line(canvas.get(), 1, 1, 5, 3, 0x111111);
    const std::map<uint32_t, char> key = {{0x111111, '#'}};
    const std::vector<std::string> expected = {
        "......",
        ".#....",
        "..##..",
        "....##",
    };
    EXPECT_EQ(letters(canvas, key, 0, 3, 0, 5), expected);
}

TEST(SkinnedSprite, mirrored_short_rows_are_right_aligned_and_ringed_by_the_outline) {
    Canvas canvas(10, 6);
    const char* const rows[] = {"bh", "sbkt", "x.b"};
    draw_skinned_sprite(canvas.get(), rows, 3, 4, 3, 1, 1, &skin);
    std::map<uint32_t, char> key = skin_key;
    // K and T are the colours the sprite writes for its 'k' and 't' letters. Mirrored, "sbkt"
    // reads T K B S from column 3, and "bh" reads H B right-aligned at columns 5..6.
    key[0x1B100C] = 'K';
    key[0xFFF8E0] = 'T';
    const std::vector<std::string> expected = {
        ".....OO...",
        "...OOHBO..",
        "..OTKBSO..",
        "...OBOOO..",
        "....O.O...",
        "..........",
    };
    EXPECT_EQ(letters(canvas, key, 0, 5, 0, 9), expected);
}
