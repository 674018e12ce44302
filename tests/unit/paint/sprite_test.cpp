/*
 * Checks the letter palette and the sprite painters. The palette tests parse the pasted colour
 * table and compare each letter under look 0 and look 1 with lookup_letter_rgb. The blit tests
 * wrap string rows in a RowSprite, draw it onto a Canvas plain, outlined, from a column or
 * rotated, and read cells back. The helpers written_box and expect_outline_picture turn the result
 * into letter or '#' pictures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "art/letter_palette.h"
#include "paint/sprite.h"
#include "support/primitive_canvas.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

// The palette as its designers wrote it down, pasted whole: the table is parsed
// here rather than trusted, so a slip in either copy shows.
const char* const palette_table = R"(
| "0" | 0x2E8B6A | "1" | 0x4A2E1C | "2" | 0x7A4A2A | "3" | 0xE8C9A0 |
| "4" | 0xC9A07A | "5" | 0xFF9EB5 | "6" | 0x6A5A5E | "7" | 0x3A2A22 |
| "A" | 0xA9A9B8 | "B" | 0x4FA6F5 | "C" | 0xFF9EB5 | "D" | 0xD44A22 |
| "E" | 0x6CCB52 | "F" | 0x3F9B3A | "G" | 0xC9D8EE | "H" | 0xFF9A6A |
| "I" | 0xFFF3C2 | "J" | 0xC48A45 | "K" | 0x1D1020 | "L" | 0xFF9A6A |
| "M" | 0xA7341A | "N" | 0x2F5FA8 | "O" | 0xFF6A3A | "P" | 0xFF4D6D |
| "Q" | 0x8A5A2B | "R" | 0xE8442A | "S" | 0x8FA3C0 | "T" | 0x2FC4B2 |
| "U" | 0x1B8F85 | "V" | 0xA77BF0 | "W" | 0xFFFFFF | "X" | 0x7449C4 |
| "Y" | 0xFFD23F | "Z" | 0x4A4A5A | "a" | 0x8FE8C0 | "b" | 0xA8D8FF |
| "c" | 0x3FB6D8 | "e" | 0xD6E8A0 | "f" | 0xFF5A2A | "g" | 0xB4F08E |
| "k" | 0x101018 | "l" | 0x9FE8FF | "m" | 0xE0508A | "n" | 0x1D3A78 |
| "o" | 0xFFA030 | "p" | 0xFF8FB8 | "q" | 0xE0A02A | "r" | 0xB02A1A |
| "s" | 0x9FE8FF | "t" | 0xFFF59A | "v" | 0xD2B8FF | "x" | 0x4FA05A |
| "y" | 0xFFE45E |  |  |  |  |  |  |
)";

// Look 1 recolours only these six; the test also checks that other letters keep their look 0
// colour.
const char* const companion_line =
    R"("C" 0xFFB6E0, "D" 0x2F5FC8, "H" 0x9AC4FF, "L" 0x9AC4FF, "M" 0x1F3F90, "O" 0x4F8FF5)";

// Every "X" followed by a 0x colour in a text, in order.
std::vector<std::pair<char, uint32_t>> parse_letter_colours(const char* text) {
    // Only a quote whose next-but-one character is also a quote counts, and its colour is the next
    // "0x" after it, read as hex. Stepping 3 passes the closing quote so it is not taken as an
    // opening one: "0" | 0x2E8B6A pushes ('0', 0x2E8B6A), and the scan resumes at the next
    // letter's quote. A lone quote advances one character.
    std::vector<std::pair<char, uint32_t>> out;
    for (const char* p = text; (p = strchr(p, '"')) != nullptr;) {
        if (p[1] && p[2] == '"') {
            const char* hex = strstr(p + 3, "0x");
            unsigned value = 0;
            if (hex && sscanf(hex, "0x%x", &value) == 1) out.push_back({p[1], value});
            p += 3;
        } else {
            ++p;
        }
    }
    return out;
}

// The sprite points into the vector's storage, so rows must outlive every draw that uses the
// sprite.
RowSprite make_sprite(const std::vector<const char*>& rows) { return RowSprite{(int32_t)rows.size(), rows.data()}; }

// A picture of a white canvas after an outlined white sprite: '#' marks the
// outline's dark cells, every other cell stays white.
void expect_outline_picture(const Canvas& canvas, const std::vector<std::string>& expected) {
    for (int r = 0; r < (int)expected.size(); ++r)
        for (int c = 0; c < (int)expected[r].size(); ++c)
            EXPECT_EQ(canvas.at(c, r), expected[r][c] == '#' ? 0x1D1020u : 0xFFFFFFu) << c << "," << r;
}

}  // namespace

TEST(LetterPalette, every_letter_has_its_listed_colour_and_the_rest_are_black) {
    const auto listed = parse_letter_colours(palette_table);
    // Thirteen full rows of four plus the lone "y"; the blank cells hold no quotes.
    ASSERT_EQ(listed.size(), 53u);
    // Indexed as unsigned char so all 256 char values are checked once below, including those a
    // signed char makes negative.
    bool seen[256] = {};
    for (const auto& [letter, rgb] : listed) {
        EXPECT_EQ(lookup_letter_rgb(letter, 0), rgb) << "letter " << letter;
        seen[(unsigned char)letter] = true;
    }
    // Letters absent from the table, such as 'd', 'h' or 'z', digits from '8', and every other
    // character must give 0.
    for (int ch = 0; ch < 256; ++ch)
        if (!seen[ch]) {
            EXPECT_EQ(lookup_letter_rgb((char)ch, 0), 0u) << "character " << ch;
        }
}

TEST(LetterPalette, companion_look_recolours_only_six_letters) {
    const auto listed = parse_letter_colours(companion_line);
    ASSERT_EQ(listed.size(), 6u);
    for (const auto& [letter, rgb] : listed) EXPECT_EQ(lookup_letter_rgb(letter, 1), rgb) << "letter " << letter;
    EXPECT_EQ(lookup_letter_rgb('M', 1), 0x1F3F90u);
    EXPECT_EQ(lookup_letter_rgb('M', 0), 0xA7341Au);
    for (char letter : std::string("EFGIJKN0azy"))
        EXPECT_EQ(lookup_letter_rgb(letter, 1), lookup_letter_rgb(letter, 0)) << "letter " << letter;
    // 'z' has no colour in either look, '{' and '/' sit just after 'z' and just before '0', and
    // 0xE9 is a byte above 127.
    EXPECT_EQ(lookup_letter_rgb('z', 1), 0u);
    EXPECT_EQ(lookup_letter_rgb('{', 0), 0u);
    EXPECT_EQ(lookup_letter_rgb('/', 0), 0u);
    EXPECT_EQ(lookup_letter_rgb((char)0xE9, 1), 0u);
}

TEST(SpriteBlit, flip_mirrors_ragged_rows_about_the_widest_row) {
    const std::vector<const char*> rows = {"WW.", "W"};
    const RowSprite sprite = make_sprite(rows);
    Canvas canvas(16, 4);
    // Flip mirrors about the widest row's width of 3, so column i lands at 10 + 2 - i: "WW." fills
    // 12 and 11, and the one-cell row lands at 12, not at 10.
    draw_sprite(canvas.get(), &sprite, 10, 1, 1);
    EXPECT_EQ(canvas.at(12, 1), 0xFFFFFFu);
    EXPECT_EQ(canvas.at(11, 1), 0xFFFFFFu);
    EXPECT_EQ(canvas.at(12, 2), 0xFFFFFFu);
    EXPECT_EQ(canvas.count_changed(), 3);

    Canvas plain(16, 4);
    draw_sprite(plain.get(), &sprite, 10, 1, 0);
    EXPECT_EQ(plain.at(10, 1), 0xFFFFFFu);
    EXPECT_EQ(plain.at(11, 1), 0xFFFFFFu);
    EXPECT_EQ(plain.at(10, 2), 0xFFFFFFu);
    EXPECT_EQ(plain.count_changed(), 3);
}

TEST(SpriteBlit, unused_letters_draw_black_and_blanks_leave_the_buffer) {
    // 'd' and '8' have no colour and draw black, while '.' and ' ' are skipped, giving four
    // written cells.
    const std::vector<const char*> rows = {"d. 8", " KW"};
    const RowSprite sprite = make_sprite(rows);
    Canvas canvas(8, 4, 2);
    draw_sprite(canvas.get(), &sprite, 1, -1, 0);  // buffer rows 1 and 2
    EXPECT_EQ(canvas.at(1, 1), 0x000000u);
    EXPECT_EQ(canvas.at(2, 1), SENTINEL);
    EXPECT_EQ(canvas.at(3, 1), SENTINEL);
    EXPECT_EQ(canvas.at(4, 1), 0x000000u);
    EXPECT_EQ(canvas.at(1, 2), SENTINEL);
    EXPECT_EQ(canvas.at(2, 2), 0x1D1020u);
    EXPECT_EQ(canvas.at(3, 2), 0xFFFFFFu);
    EXPECT_EQ(canvas.count_changed(), 4);
}

TEST(SpriteBlit, sprites_clip_at_every_edge_without_wrapping) {
    const std::vector<const char*> rows = {"WWW", "WWW", "WWW"};
    const RowSprite sprite = make_sprite(rows);
    const RowSprite empty{0, rows.data()};
    // Height 5 with offset 1, so only y from -1 to 3 reaches the buffer.
    Canvas canvas(6, 5, 1);
    World* w = canvas.get();
    draw_sprite(w, &sprite, -3, 0, 0);   // wholly left of column 0
    draw_sprite(w, &sprite, 6, 0, 1);    // wholly right
    draw_sprite(w, &sprite, 0, -4, 0);   // buffer rows -3..-1
    draw_sprite(w, &sprite, 0, 4, 0);    // buffer rows 5..7
    draw_sprite(w, &empty, 0, 0, 0);
    draw_sprite_outlined(w, &sprite, -4, 0, 0, 255);  // its outline reaches column -1 only
    // None of the six draws above reaches a cell, and a clipped sprite must not wrap into another
    // row or column.
    EXPECT_EQ(canvas.count_changed(), 0);
    draw_sprite(w, &sprite, -2, -3, 0);  // one cell showing at column 0, buffer row 0
    EXPECT_EQ(canvas.count_changed(), 1);
    EXPECT_EQ(canvas.at(0, 0), 0xFFFFFFu);
}

TEST(SpriteBlit, outline_darkens_edge_neighbours_only) {
    const std::vector<const char*> rows = {"W"};
    const RowSprite sprite = make_sprite(rows);
    // The fourth argument starts every cell white so each outline blend shows.
    Canvas canvas(5, 5, 0, 0xFFFFFF);
    draw_sprite_outlined(canvas.get(), &sprite, 2, 2, 0, 255);
    // Only the four edge neighbours darken; diagonals stay white.
    const std::vector<std::string> expected = {
        ".....",
        "..#..",
        ".#W#.",
        "..#..",
        ".....",
    };
    expect_outline_picture(canvas, expected);
}

TEST(SpriteBlit, outline_strength_zero_keeps_the_buffer_and_each_cell_darkens_once) {
    const std::vector<const char*> rows = {"K.K", ".K."};
    const RowSprite sprite = make_sprite(rows);
    Canvas zero(7, 6, 0, 0xFFFFFF);
    draw_sprite_outlined(zero.get(), &sprite, 2, 2, 0, 0);
    int untouched = 0;
    for (uint32_t p : zero.pixels) untouched += p == 0xFFFFFF;
    // At strength 0 only the three 'K' cells themselves change.
    EXPECT_EQ(untouched, 7 * 6 - 3);

    // The hole at (1, 0) touches three opaque cells yet darkens only once.
    Canvas half(7, 6, 0, 0xFFFFFF);
    draw_sprite_outlined(half.get(), &sprite, 2, 2, 0, 128);
    const uint32_t once = 0x8E878F;  // white moved half way toward 0x1D1020, flooring
    // Red 255 toward 29 at 128 gives 142 (0x8E), green 255 toward 16 floors 135.5 to 135 (0x87).
    // This cell touches K cells at (2,2), (4,2) and (3,3), yet it holds the single-blend value.
    EXPECT_EQ(half.at(3, 2), once);
    EXPECT_EQ(half.at(2, 1), once);
    EXPECT_EQ(half.at(2, 3), once);
    EXPECT_EQ(half.at(2, 4), 0xFFFFFFu);  // diagonal of the middle cell
    EXPECT_EQ(half.at(3, 4), once);       // below the middle cell
}

TEST(SpriteBlit, outline_follows_the_flip) {
    const std::vector<const char*> rows = {"W..", "WW"};
    const RowSprite sprite = make_sprite(rows);
    Canvas canvas(8, 6, 0, 0xFFFFFF);
    // Flipped about width 3, row 0's W lands on column 4 and row 1 on 4 and 3, and the outline
    // traces those cells.
    draw_sprite_outlined(canvas.get(), &sprite, 2, 2, 1, 255);
    const std::vector<std::string> expected = {
        "........",
        "....#...",
        "...#W#..",
        "..#WW#..",
        "...##...",
        "........",
    };
    expect_outline_picture(canvas, expected);
}

TEST(SpriteBlit, from_column_unfolds_at_most_eleven_columns) {
    // Rows of 14, 3 and 11 cells; only columns first_column through 10 draw, each at its own
    // column, so a start of 2 leaves 9, 1 and 9.
    const std::vector<const char*> rows = {"WWWWWWWWWWWWWW", "WWW", "WWWWWWWWWWW"};
    const RowSprite sprite = make_sprite(rows);
    struct Case {
        int first_column;
        int expected_cells;
    };
    const Case cases[] = {{0, 11 + 3 + 11}, {2, 9 + 1 + 9}, {3, 8 + 0 + 8}, {11, 0}, {20, 0}, {-5, 11 + 3 + 11}};
    for (const Case& c : cases) {
        Canvas canvas(20, 3);
        draw_sprite_from_column(canvas.get(), &sprite, 0, 0, 0, c.first_column);
        EXPECT_EQ(canvas.count_changed(), c.expected_cells) << "first column " << c.first_column;
        if (c.first_column >= 0 && c.first_column < 11) {
            EXPECT_EQ(canvas.at(c.first_column, 0), 0xFFFFFFu);
            if (c.first_column > 0) {
                EXPECT_EQ(canvas.at(c.first_column - 1, 0), SENTINEL);
            }
        }
        // Column 11 is never written, even by the 14-cell row.
        EXPECT_EQ(canvas.at(11, 0), SENTINEL);
    }
}

TEST(SpriteBlit, from_column_mirrors_about_the_widest_row) {
    const std::vector<const char*> rows = {"RWWWWWWWWWW", "R"};
    const RowSprite sprite = make_sprite(rows);
    Canvas canvas(16, 2);
    // Eleven wide, flipped at x 2: column i lands at 12 - i, so both R cells land on 12, and row
    // 0's 11 cells plus 1 make 12.
    draw_sprite_from_column(canvas.get(), &sprite, 2, 0, 1, 0);
    EXPECT_EQ(canvas.at(12, 0), 0xE8442Au);
    EXPECT_EQ(canvas.at(12, 1), 0xE8442Au);
    EXPECT_EQ(canvas.at(2, 0), 0xFFFFFFu);
    EXPECT_EQ(canvas.count_changed(), 12);
    // A negative start draws as a start of 0, never reading before a row.
    Canvas clamped(16, 2);
    draw_sprite_from_column(clamped.get(), &sprite, 2, 0, 1, -3);
    EXPECT_EQ(clamped.pixels, canvas.pixels);
}

namespace {

// The buffer cut to the bounding box of written cells, as letters by colour.
std::vector<std::string> written_box(const Canvas& canvas, const std::string& letters) {
    // Starting past any cell lets the first written cell set all four edges; with nothing written
    // the result is empty.
    int top = 1 << 30, bottom = -1, left = 1 << 30, right = -1;
    for (int r = 0; r < canvas.world->height; ++r)
        for (int c = 0; c < canvas.world->width; ++c)
            if (canvas.at(c, r) != SENTINEL) {
                top = std::min(top, r), bottom = std::max(bottom, r);
                left = std::min(left, c), right = std::max(right, c);
            }
    std::vector<std::string> out;
    for (int r = top; r <= bottom; ++r) {
        std::string row;
        for (int c = left; c <= right; ++c) {
            const uint32_t p = canvas.at(c, r);
            // A colour matching no letter reads '.'; if two letters shared one, the later in
            // letters would win.
            char ch = '.';
            for (char l : letters)
                if (p == lookup_letter_rgb(l, 0)) ch = l;
            row += ch;
        }
        out.push_back(row);
    }
    return out;
}

}  // namespace

TEST(SpriteBlit, rotation_turns_clockwise_by_quarter_turns) {
    const std::vector<const char*> rows = {"RWB", "YKE", "AGP"};
    const RowSprite sprite = make_sprite(rows);
    const std::string letters = "RWBYKEAGP";
    const std::vector<std::string> upright = {"RWB", "YKE", "AGP"};
    const std::vector<std::string> quarter = {"AYR", "GKW", "PEB"};
    const std::vector<std::string> upside = {"PGA", "EKY", "BWR"};
    const std::vector<std::string> three_quarters = {"BEP", "WKG", "RYA"};
    // Headings count eighth turns, 2 being a quarter turn clockwise and 8 onward repeating, so
    // heading & 7 picks the picture; the even-only loop never reads the null entries.
    const std::vector<std::string>* expected[8] = {&upright, nullptr, &quarter, nullptr,
                                                   &upside, nullptr, &three_quarters, nullptr};
    for (unsigned heading = 0; heading < 16; heading += 2) {
        Canvas canvas(20, 20);
        // Pivot 1.5, 1.5 is the square's centre, so each quarter turn maps it onto itself and all
        // 9 cells stay written.
        draw_sprite_rotated(canvas.get(), &sprite, 0, 0, 3, 3, 1.5f, 1.5f, 10, 10, heading);
        EXPECT_EQ(written_box(canvas, letters), *expected[heading & 7]) << "heading " << heading;
        EXPECT_EQ(canvas.count_changed(), 9) << "heading " << heading;
    }
}

TEST(SpriteBlit, rotation_heading_zero_puts_the_pivot_cell_on_the_target) {
    const std::vector<const char*> rows = {"RW", "B"};
    const RowSprite sprite = make_sprite(rows);
    Canvas plain(12, 12);
    draw_sprite(plain.get(), &sprite, 4, 5, 0);
    Canvas turned(12, 12);
    // Heading 8 is a whole turn; with pivot 0, 0 the result must equal draw_sprite at 4, 5.
    draw_sprite_rotated(turned.get(), &sprite, 0, 0, 2, 2, 0.0f, 0.0f, 4, 5, 8);
    EXPECT_EQ(turned.pixels, plain.pixels);
    // A cell right of the pivot ends below it after a quarter turn.
    Canvas quarter(12, 12);
    draw_sprite_rotated(quarter.get(), &sprite, 0, 0, 2, 2, 0.5f, 0.5f, 4, 5, 2);
    EXPECT_EQ(quarter.at(4, 4), 0xE8442Au);  // R, the pivot cell
    EXPECT_EQ(quarter.at(4, 5), 0xFFFFFFu);  // W, right of R, now below it
    EXPECT_EQ(quarter.at(3, 4), 0x4FA6F5u);  // B, below R, now left of it
    EXPECT_EQ(quarter.count_changed(), 3);
}

TEST(SpriteBlit, diagonal_rotation_leaves_no_holes) {
    const std::vector<const char*> rows = {"WWWWW", "WWWWW", "WWWWW", "WWWWW", "WWWWW"};
    const RowSprite sprite = make_sprite(rows);
    // Odd headings are eighth turns; the 25 cells may become 20 to 30 written cells.
    for (unsigned heading : {1u, 3u, 5u, 7u}) {
        Canvas canvas(24, 24);
        draw_sprite_rotated(canvas.get(), &sprite, 0, 0, 5, 5, 2.5f, 2.5f, 12, 12, heading);
        const int cells = canvas.count_changed();
        EXPECT_GE(cells, 20) << "heading " << heading;
        EXPECT_LE(cells, 30) << "heading " << heading;
        // Each row of the turned square is one unbroken run.
        for (const std::string& row : canvas.picture(0xFFFFFF)) {
            // From the first to the last '#' of a row there must be no '.', which would be a hole
            // left by the turn.
            const size_t first = row.find('#');
            if (first == std::string::npos) continue;
            const size_t last = row.rfind('#');
            EXPECT_EQ(row.substr(first, last - first + 1).find('.'), std::string::npos) << row;
        }
    }
}
