/*
 * Renders each glyph of the two pixel fonts and compares it with a hand-drawn picture parsed from
 * a text table, then pins down text widths, advances, scaling and clipping. parse_glyphs turns
 * each picture row into a character and its cell strings. render_glyph draws that one character
 * inside a blank one-cell margin and returns the inner cells, which the two glyph tests compare
 * row by row. The remaining tests set measured widths against drawn pixels, and the last checks
 * the firework colour table.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "art/firework_colours.h"
#include "paint/font.h"
#include "support/primitive_canvas.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

// The glyphs as drawn by hand, pasted whole; each is rendered and compared
// cell by cell, so the bit tables are checked through the drawing code.
const char* const small_font_picture = R"(
| "A" | .#. | #.# | ### | #.# | #.# |
| "B" | ##. | #.# | ##. | #.# | ##. |
| "C" | .## | #.. | #.. | #.. | .## |
| "D" | ##. | #.# | #.# | #.# | ##. |
| "E" | ### | #.. | ##. | #.. | ### |
| "F" | ### | #.. | ##. | #.. | #.. |
| "G" | .## | #.. | #.# | #.# | .## |
| "H" | #.# | #.# | ### | #.# | #.# |
| "I" | ### | .#. | .#. | .#. | ### |
| "J" | ..# | ..# | ..# | #.# | .#. |
| "K" | #.# | #.# | ##. | #.# | #.# |
| "L" | #.. | #.. | #.. | #.. | ### |
| "M" | #.# | ### | ### | #.# | #.# |
| "N" | ##. | #.# | #.# | #.# | #.# |
| "O" | .#. | #.# | #.# | #.# | .#. |
| "P" | ##. | #.# | ##. | #.. | #.. |
| "Q" | .#. | #.# | #.# | ##. | .## |
| "R" | ##. | #.# | ##. | #.# | #.# |
| "S" | .## | #.. | .#. | ..# | ##. |
| "T" | ### | .#. | .#. | .#. | .#. |
| "U" | #.# | #.# | #.# | #.# | ### |
| "V" | #.# | #.# | #.# | #.# | .#. |
| "W" | #.# | #.# | ### | ### | #.# |
| "X" | #.# | #.# | .#. | #.# | #.# |
| "Y" | #.# | #.# | .#. | .#. | .#. |
| "Z" | ### | ..# | .#. | #.. | ### |
| "0" | ### | #.# | #.# | #.# | ### |
| "1" | .#. | ##. | .#. | .#. | ### |
| "2" | ### | ..# | ### | #.. | ### |
| "3" | ### | ..# | ### | ..# | ### |
| "4" | #.# | #.# | ### | ..# | ..# |
| "5" | ### | #.. | ### | ..# | ### |
| "6" | ### | #.. | ### | #.# | ### |
| "7" | ### | ..# | ..# | ..# | ..# |
| "8" | ### | #.# | ### | #.# | ### |
| "9" | ### | #.# | ### | ..# | ### |)";

// Digit-font glyphs are five cells wide and seven tall and cover only the ten digits, F, C and the
// minus sign.
const char* const digit_font_picture = R"(
| "0" | .###. | #...# | #..## | #.#.# | ##..# | #...# | .###. |
| "1" | ..#.. | .##.. | ..#.. | ..#.. | ..#.. | ..#.. | .###. |
| "2" | .###. | #...# | ....# | ...#. | ..#.. | .#... | ##### |
| "3" | ##### | ...#. | ..#.. | ...#. | ....# | #...# | .###. |
| "4" | ...#. | ..##. | .#.#. | #..#. | ##### | ...#. | ...#. |
| "5" | ##### | #.... | ####. | ....# | ....# | #...# | .###. |
| "6" | ..##. | .#... | #.... | ####. | #...# | #...# | .###. |
| "7" | ##### | ....# | ...#. | ..#.. | .#... | .#... | .#... |
| "8" | .###. | #...# | #...# | .###. | #...# | #...# | .###. |
| "9" | .###. | #...# | #...# | .#### | ....# | ...#. | .##.. |
| "F" | ##### | #.... | #.... | ####. | #.... | #.... | #.... |
| "C" | .###. | #...# | #.... | #.... | #.... | #...# | .###. |
| "-" | ..... | ..... | ..... | .###. | ..... | ..... | ..... |)";

// One parsed picture row: the character and its cell rows, each a string of '#' and '.'.
struct GlyphPicture {
    char ch;
    std::vector<std::string> rows;
};

// Rows like | "A" | .#. | #.# | ... | into a character and its rows of '#'/'.'.
std::vector<GlyphPicture> parse_glyphs(const char* table) {
    std::vector<GlyphPicture> out;
    std::istringstream lines(table);
    std::string line;
    while (std::getline(lines, line)) {
        // A glyph line starts with a bar, a space and a quote, with the character at index 3; the
        // blank first line of each raw string fails this and is skipped.
        if (line.size() < 7 || line[0] != '|' || line[2] != '"') continue;
        GlyphPicture glyph{line[3], {}};
        // Text from index 6 starts at the bar after the quoted character, so the first split cell
        // is empty and is dropped by the trim check below.
        std::istringstream cells(line.substr(6));
        std::string cell;
        while (std::getline(cells, cell, '|')) {
            const size_t a = cell.find_first_not_of(' ');
            const size_t b = cell.find_last_not_of(' ');
            if (a == std::string::npos) continue;
            glyph.rows.push_back(cell.substr(a, b - a + 1));
        }
        out.push_back(glyph);
    }
    return out;
}

constexpr uint32_t INK = 0x123456;

// The picture a one-character text leaves in a canvas one cell larger on every side.
std::vector<std::string> render_glyph(bool digit_font, char ch, int columns, int rows) {
    Canvas canvas(columns + 2, rows + 2);
    const char text[2] = {ch, 0};
    if (digit_font)
        draw_digit_text(canvas.get(), 1, 1, text, 1, INK);
    else
        draw_small_text(canvas.get(), 1, 1, text, 1, INK);
    std::vector<std::string> picture = canvas.picture(INK);
    for (int c = 0; c < columns + 2; ++c) {
        EXPECT_EQ(picture[0][c], '.');
        EXPECT_EQ(picture[rows + 1][c], '.');
    }
    std::vector<std::string> inner;
    for (int r = 1; r <= rows; ++r) {
        EXPECT_EQ(picture[r][0], '.');
        EXPECT_EQ(picture[r][columns + 1], '.');
        inner.push_back(picture[r].substr(1, columns));
    }
    return inner;
}

}  // namespace

TEST(PixelFonts, small_font_draws_every_glyph_as_pictured) {
    const auto glyphs = parse_glyphs(small_font_picture);
    // Thirty-six pictured glyphs: twenty-six capitals and ten digits.
    ASSERT_EQ(glyphs.size(), 36u);
    for (const GlyphPicture& g : glyphs) {
        ASSERT_EQ(g.rows.size(), 5u) << g.ch;
        EXPECT_EQ(render_glyph(false, g.ch, 3, 5), g.rows) << "glyph " << g.ch;
    }
}

TEST(PixelFonts, digit_font_draws_every_glyph_as_pictured) {
    const auto glyphs = parse_glyphs(digit_font_picture);
    ASSERT_EQ(glyphs.size(), 13u);
    for (const GlyphPicture& g : glyphs) {
        ASSERT_EQ(g.rows.size(), 7u) << g.ch;
        EXPECT_EQ(render_glyph(true, g.ch, 5, 7), g.rows) << "glyph " << g.ch;
    }
}

TEST(PixelFonts, small_text_advances_four_blocks_per_character_drawn_or_not) {
    // Each character advances four columns at scale 1, and the gap after the last one is not
    // counted: 10 x 4 - 1 = 39, and at scale 3 two characters give 2 x 12 - 3 = 21.
    EXPECT_EQ(measure_small_text("PISA ITALY", 1), 39);
    EXPECT_EQ(measure_small_text("AM", 3), 21);
    EXPECT_EQ(measure_small_text("", 2), 0);

    Canvas lower(20, 7);
    // Lowercase letters have no glyph in the small font, so nothing is drawn.
    draw_small_text(lower.get(), 1, 1, "am", 1, INK);
    EXPECT_EQ(lower.count_changed(), 0);
    // "am" is two empty glyph cells: the next letter starts 8 columns on.
    Canvas after(20, 7);
    draw_small_text(after.get(), 1, 1, "am.I", 1, INK);
    EXPECT_EQ(after.at(13, 1), INK);
    EXPECT_EQ(after.at(12, 1), SENTINEL);

    // The space in "PISA ITALY" leaves columns 15..19 blank between A and I.
    Canvas words(44, 7);
    draw_small_text(words.get(), 1, 1, "PISA ITALY", 1, INK);
    for (int c = 1 + 15; c < 1 + 20; ++c)
        for (int r = 1; r < 6; ++r) EXPECT_EQ(words.at(c, r), SENTINEL) << c;
    EXPECT_EQ(words.at(1 + 20, 1), INK);  // the I's top bar
    EXPECT_EQ(words.at(1 + 38, 1), INK);  // Y's right arm, the last column
    // The measured width is 39, so column 1 + 39 is the first past the text and stays blank in
    // every row.
    for (int r = 0; r < 7; ++r) EXPECT_EQ(words.at(1 + 39, r), SENTINEL);
}

TEST(PixelFonts, scale_draws_blocks_of_scale_by_scale) {
    Canvas canvas(10, 12);
    // At scale 2 each glyph cell becomes a 2 by 2 block, so the 3 by 5 A fills 6 by 10 pixels from
    // (1,1).
    draw_small_text(canvas.get(), 1, 1, "A", 2, INK);
    const std::vector<std::string> expected = {
        "..........",
        "...##.....",
        "...##.....",
        ".##..##...",
        ".##..##...",
        ".######...",
        ".######...",
        ".##..##...",
        ".##..##...",
        ".##..##...",
        ".##..##...",
        "..........",
    };
    EXPECT_EQ(canvas.picture(INK), expected);
}

TEST(PixelFonts, digit_text_advances_six_blocks_and_skips_other_characters) {
    // Digit characters advance six columns: -5 measures 2 x 6 - 1 = 11, and 12:30 at scale 2
    // measures 5 x 12 - 2 = 58, so the colon is counted in the measure.
    EXPECT_EQ(measure_digit_text("-5", 1), 11);
    EXPECT_EQ(measure_digit_text("12:30", 2), 58);
    EXPECT_EQ(find_digit_glyph('F'), 10);
    EXPECT_EQ(find_digit_glyph('C'), 11);
    EXPECT_EQ(find_digit_glyph('-'), 12);
    EXPECT_EQ(find_digit_glyph(' '), -1);
    EXPECT_EQ(find_digit_glyph('c'), -1);

    Canvas spaced(20, 9);
    // A leading space draws nothing but moves the pen six columns, so the 1 lands where drawing
    // its glyph directly at column 7 puts it.
    draw_digit_text(spaced.get(), 1, 1, " 1", 1, INK);
    Canvas direct(20, 9);
    draw_digit_glyph(direct.get(), 7, 1, 1, 1, INK);
    EXPECT_EQ(spaced.pixels, direct.pixels);
    EXPECT_GT(direct.count_changed(), 0);

    Canvas minus(14, 9);
    draw_digit_text(minus.get(), 1, 1, "-5", 1, INK);
    EXPECT_EQ(minus.at(2, 4), INK);   // the minus bar, row 4, columns 1..3
    EXPECT_EQ(minus.at(4, 4), INK);
    EXPECT_EQ(minus.at(11, 1), INK);  // the 5's top bar ends on the last column
    EXPECT_EQ(minus.at(12, 1), SENTINEL);
}

TEST(PixelFonts, glyphs_clip_at_the_buffer_edges) {
    // A glyph half above row 0 (after the view offset) keeps its lower rows.
    Canvas top(8, 8, 2);
    draw_digit_text(top.get(), 0, -5, "8", 1, INK);  // glyph rows 3..6 land on buffer rows 0..3
    // The reference draws the same 8 unclipped, so its rows 3..6 are what the clipped glyph must
    // show in buffer rows 0..3.
    Canvas reference(8, 12);
    draw_digit_text(reference.get(), 0, 0, "8", 1, INK);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_EQ(top.at(c, r), reference.at(c, r + 3)) << c << "," << r;
    for (int r = 4; r < 8; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_EQ(top.at(c, r), SENTINEL);

    // Off the left, right and bottom edges, at large scales and far-off pens.
    Canvas edges(10, 10);
    draw_small_text(edges.get(), -4, 0, "W", 1, INK);   // wholly left
    draw_small_text(edges.get(), 0, 10, "8", 3, INK);   // wholly below
    // Pens and scales this far out must clip to nothing without the position arithmetic wrapping
    // back onto the buffer; scale 0 below likewise draws nothing.
    draw_digit_text(edges.get(), -2147483647, 0, "88888888", 1000000, INK);
    draw_small_text(edges.get(), 2147483600, 0, "WWWWWWWWWWWW", 100000, INK);
    draw_small_text(edges.get(), 0, 0, "X", 0, INK);
    EXPECT_EQ(edges.count_changed(), 0);
    // The T's stem is column 9 and its row 4 lands on buffer row 0; column 10 is past the edge,
    // leaving exactly one pixel.
    draw_small_text(edges.get(), 8, -4, "T", 1, INK);  // only the stem's foot shows
    EXPECT_EQ(edges.picture(INK)[0].substr(8), ".#");
    EXPECT_EQ(edges.count_changed(), 1);
}

TEST(PixelFonts, firework_colours_are_the_eight_festive_colours) {
    // The table is compared entry by entry in order, so reordering it fails as surely as changing
    // a colour.
    const uint32_t expected[8] = {0xFF4D6D, 0xFFD23F, 0xFF8A2A, 0xFFFFFF, 0x7DF9FF, 0xFF7AD9, 0x6CFF8A, 0xB58CFF};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(firework_colours[i], expected[i]) << i;
}
