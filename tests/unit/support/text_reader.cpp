#include "support/text_reader.h"

#include <vector>

#include "art/fonts.h"

namespace {

struct Font {
    int columns;  // glyph width in cells
    int rows;     // glyph height in cells
};

const Font digit_font = {5, 7};
const Font small_font = {3, 5};

bool is_ink(const World* world, int x, int y, const std::vector<uint32_t>& ink) {
    const int row = y + world->view_offset_y;
    if (x < 0 || x >= world->width || row < 0 || row >= world->height) return false;
    const uint32_t p = world->pixels[(size_t)row * (size_t)world->width + (size_t)x];
    for (uint32_t c : ink)
        if (p == c) return true;
    return false;
}

// 1 when the whole block is ink, 0 when none of it is, -1 when it is mixed.
int read_block(const World* world, int x, int y, int scale, const std::vector<uint32_t>& ink) {
    int lit = 0;
    for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx) lit += is_ink(world, x + dx, y + dy, ink) ? 1 : 0;
    if (lit == 0) return 0;
    return lit == scale * scale ? 1 : -1;
}

// The glyph's row bytes (left column in the high bit) at origin x; false when a block is mixed.
bool read_cells(const World* world, int x, int y, int scale, const Font& font, const std::vector<uint32_t>& ink,
                uint8_t* rows) {
    for (int r = 0; r < font.rows; ++r) {
        rows[r] = 0;
        for (int c = 0; c < font.columns; ++c) {
            const int b = read_block(world, x + c * scale, y + r * scale, scale, ink);
            if (b < 0) return false;
            if (b) rows[r] |= (uint8_t)(1u << (font.columns - 1 - c));
        }
    }
    return true;
}

bool same_rows(const uint8_t* a, const uint8_t* b, int n) {
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The text of the glyph pattern, or "" when it is none.
std::string match_glyph(const uint8_t* rows, bool digit) {
    if (digit) {
        static const char names[DIGIT_FONT_GLYPH_COUNT] = {'0', '1', '2', '3', '4', '5', '6',
                                                           '7', '8', '9', 'F', 'C', '-'};
        for (int g = 0; g < DIGIT_FONT_GLYPH_COUNT; ++g)
            if (same_rows(rows, digit_font_glyphs[g], 7)) return std::string(1, names[g]);
        return "";
    }
    for (int g = 0; g < 26; ++g)
        if (same_rows(rows, small_font_letters[g], 5)) return std::string(1, (char)('A' + g));
    for (int g = 0; g < 10; ++g)
        if (same_rows(rows, small_font_digits[g], 5)) return std::string(1, (char)('0' + g));
    return "";
}

// Width in cells of the mark just matched (the colon is one block, the ring three).
int mark_columns(const std::string& text, const Font& font) {
    if (text == ":") return 1;
    if (text == "°") return 3;
    return font.columns;
}

// The colon (one block at rows 2 and 4) or the degree ring (3 x 3 blocks
// round an empty centre) with its left edge at x, or "".
std::string match_mark(const World* world, int x, int y, int scale, const std::vector<uint32_t>& ink) {
    uint8_t rows[7];
    const Font colon_window = {2, 7};
    static const uint8_t colon[7] = {0, 0, 2, 0, 2, 0, 0};
    if (read_cells(world, x, y, scale, colon_window, ink, rows) && same_rows(rows, colon, 7)) return ":";
    const Font ring_window = {4, 7};
    static const uint8_t ring[7] = {0xE, 0xA, 0xE, 0, 0, 0, 0};
    if (read_cells(world, x, y, scale, ring_window, ink, rows) && same_rows(rows, ring, 7)) return "°";
    return "";
}

bool column_has_ink(const World* world, int x, int y, int scale, const Font& font,
                    const std::vector<uint32_t>& ink) {
    for (int r = 0; r < font.rows * scale; ++r)
        if (is_ink(world, x, y + r, ink)) return true;
    return false;
}

std::string read_text(const World* world, int x0, int x1, int y, int scale, const Font& font, bool digit,
                      const std::vector<uint32_t>& ink) {
    std::string text;
    int free_from = x0;     // first column not taken by a glyph already read
    int last_right = -1;    // right edge (exclusive) of the last glyph, -1 before the first
    int col = x0;
    while (col < x1) {
        if (!column_has_ink(world, col, y, scale, font, ink)) {
            ++col;
            continue;
        }
        // The first inked column may lie inside the glyph (a "1" starts one
        // column in), so try every origin that puts it in the glyph's columns.
        bool found = false;
        for (int k = font.columns - 1; k >= 0 && !found; --k) {
            const int origin = col - k * scale;
            if (origin < free_from) continue;
            uint8_t rows[7];
            if (!read_cells(world, origin, y, scale, font, ink, rows)) continue;
            if (rows[0] == 0 && rows[1] == 0 && rows[2] == 0 && rows[3] == 0 && rows[4] == 0 &&
                (font.rows < 7 || (rows[5] == 0 && rows[6] == 0)))
                continue;
            const std::string glyph = match_glyph(rows, digit);
            if (glyph.empty()) continue;
            if (last_right >= 0 && origin - last_right > 2 * scale) text += ' ';
            text += glyph;
            last_right = origin + mark_columns(glyph, font) * scale;
            free_from = last_right;
            col = last_right;
            found = true;
        }
        if (!found && digit) {
            // The clock's colon and the degree ring are no font glyphs: read
            // them in windows of their own width, followed by a blank column.
            const std::string mark = match_mark(world, col, y, scale, ink);
            if (!mark.empty()) {
                if (last_right >= 0 && col - last_right > 2 * scale) text += ' ';
                text += mark;
                last_right = col + mark_columns(mark, font) * scale;
                free_from = last_right;
                col = last_right;
                found = true;
            }
        }
        if (!found) ++col;  // a mark that is no glyph: skip past it
    }
    return text;
}

}  // namespace

std::string read_digit_text(const World* world, int x0, int x1, int y, int scale, std::initializer_list<uint32_t> ink) {
    return read_text(world, x0, x1, y, scale, digit_font, true, std::vector<uint32_t>(ink));
}

std::string read_small_text(const World* world, int x0, int x1, int y, int scale, std::initializer_list<uint32_t> ink) {
    return read_text(world, x0, x1, y, scale, small_font, false, std::vector<uint32_t>(ink));
}

std::string read_panel_text(const World* world, int x, int y, int scale, int kind, const PanelColourScheme& scheme) {
    const int x1 = world->width;
    if (kind == 0) {
        // Digits in primary, the colon in accent; AM/PM in accent, bottom-aligned.
        std::string digits = read_digit_text(world, x, x1, y, scale, {scheme.primary, scheme.accent});
        const int small = 1 + (scale > 2);
        const std::string suffix = read_small_text(world, x, x1, y + 7 * scale - 5 * small, small, {scheme.accent});
        // Between blinks the colon is gone and the minutes stand three blocks on.
        if (digits.find(':') == std::string::npos) {
            const size_t space = digits.find(' ');
            if (space == std::string::npos && digits.size() >= 3) digits.insert(digits.size() - 2, " ");
        }
        return suffix.empty() ? digits : digits + " " + suffix;
    }
    if (kind == 1) {
        const std::string day = read_digit_text(world, x, x1, y, scale, {scheme.accent});
        int small = (7 * scale - 1) / 10;
        if (small < 1) small = 1;
        const int gap = 7 * scale - 10 * small;
        const std::string upper = read_small_text(world, x, x1, y, small, {scheme.primary});
        const std::string lower = read_small_text(world, x, x1, y + 5 * small + (gap < 1 ? 1 : gap), small,
                                                  {scheme.secondary});
        return day + " " + upper + "/" + lower;
    }
    return read_digit_text(world, x, x1, y, scale, {scheme.primary});
}
