#include "paint/hero_figure.h"

#include <cmath>
#include <cstring>

#include "art/hero_art.h"
#include "maths/clamp.h"
#include "maths/colour.h"
#include "maths/time_phase.h"
#include "paint/primitives.h"
#include "paint/sprite.h"
#include "world/hero.h"
#include "world/random.h"

enum { FIGURE_ROW_BYTES = HERO_FIGURE_SIZE + 1 };

static const uint32_t EYE_INK = 0x1D1020;
static const uint32_t OUTLINE_INK = 0x1D1020;
static const int COMPANION_OUTLINE_STRENGTH = 95;
static const uint32_t FRINGE_LEFT = 0x20E8FF;   // cyan edge of a glitched run
static const uint32_t FRINGE_RIGHT = 0xFF30D8;  // magenta edge
static const uint32_t HALO_RIM = 0x2A1A5A;

// One row of letter cells. A row ends at its NUL even when it is shorter than
// the stated width, and everything outside the grid is empty: cell c holds a
// letter when 0 <= c < length and it is not '.'.
struct LetterRow {
    const char* cells;
    int length;
};

static LetterRow letter_row(const char* const* rows, int row_count, int width, int r) {
    LetterRow row = {nullptr, 0};
    if (r < 0 || r >= row_count || !rows[r]) return row;
    row.cells = rows[r];
    while (row.length < width && row.cells[row.length] != '\0') ++row.length;
    return row;
}

static inline bool is_letter(const LetterRow& row, int c) { return c >= 0 && c < row.length && row.cells[c] != '.'; }

// Colour and brightness of one letter's role at hue h (before the letter's
// offset); pulse is the brightness of the 'P' letters at this moment.
static void shade_role(char letter, float h, float flicker, float pulse, uint32_t* rgb, float* brightness) {
    switch (letter) {
    case 'C':
        *rgb = hsv_colour(h + 0.45f, 0.4f, 1.0f);
        *brightness = flicker + 0.1f;
        break;
    case 'D':
        *rgb = hsv_colour(h + 0.05f, 0.88f, 0.66f);
        *brightness = flicker + 0.1f;
        break;
    case 'H':
    case 'L':
        *rgb = hsv_colour(h + 0.02f, 0.34f, 1.0f);
        *brightness = flicker + 0.1f;
        break;
    case 'Y':
        *rgb = hsv_colour(h + 0.1f, 0.78f, 1.0f);
        *brightness = flicker + 0.1f;
        break;
    case 'P':
        *rgb = hsv_colour(h + 0.5f, 0.85f, pulse);
        *brightness = flicker + 0.2f;
        break;
    case 'M':
        *rgb = hsv_colour(h, 0.9f, 0.45f);
        *brightness = (flicker > 0.75f ? flicker : 0.75f) + 0.15f;
        break;
    case 'K':
        *rgb = EYE_INK;
        *brightness = (flicker > 0.8f ? flicker : 0.8f) + 0.15f;
        break;
    default:
        *rgb = hsv_colour(h, 0.74f, 0.98f);
        *brightness = flicker;
        break;
    }
}

// Sideways jump of row i during a glitch: a quarter of the rows move one cell.
static int glitch_shift(uint32_t n, int i) {
    const uint32_t m = chain_hash(n * HASH_KEY_MULTIPLIER, i);
    if (m & 3u) return 0;
    return (m & 4u) ? 1 : -1;
}

static void draw_halo(World* world, const char* const* rows, int row_count, int width, int x, int y, float flicker,
                      float base_hue) {
    const int outer = (int)((flicker + 0.35f) * 120.0f);
    const int ring = (int)((flicker + 0.4f) * 52.0f);
    // The rows r - 2 to r + 2 around the halo row r, each measured once.
    LetterRow window[5];
    for (int j = 0; j < 5; ++j) window[j] = letter_row(rows, row_count, width, j - 4);
    for (int r = -2; r <= row_count + 1; ++r) {
        if (r > -2) {
            for (int j = 0; j < 4; ++j) window[j] = window[j + 1];
            window[4] = letter_row(rows, row_count, width, r + 2);
        }
        const LetterRow &above2 = window[0], &above = window[1], &here = window[2], &below = window[3],
                        &below2 = window[4];
        const uint32_t ring_rgb = hsv_colour(0.02f * (float)r + base_hue, 0.55f, 1.0f);
        for (int c = -2; c <= width + 1; ++c) {
            if (is_letter(here, c)) continue;
            const bool near =
                is_letter(here, c - 1) || is_letter(here, c + 1) || is_letter(above, c) || is_letter(below, c);
            // The dark rim stops two rows short of the bottom so the feet stand in light.
            if (near && r < row_count - 2) {
                blend_pixel(world, x + c, y + r, HALO_RIM, outer);
                continue;
            }
            const bool far = near || is_letter(here, c - 2) || is_letter(here, c + 2) || is_letter(above2, c) ||
                             is_letter(below2, c) || is_letter(above, c - 1) || is_letter(above, c + 1) ||
                             is_letter(below, c - 1) || is_letter(below, c + 1);
            if (far) blend_pixel(world, x + c, y + r, ring_rgb, ring);
        }
    }
}

void draw_iridescent_sprite(World* world, const char* const* rows, int row_count, int width, int x, int y,
                            int halo) {
    if (!rows || row_count <= 0 || width <= 0) return;
    const double time = world->total_time;
    const float flicker = hero_flicker(time);
    const float base_hue = time_phase(time, 0.085f, 1.0) + 0.045f;  // a hue comes round at every whole number
    const float pulse = 0.9f + 0.1f * sinf(time_phase(time, 4.0f, TWO_PI));
    const bool glitch = fmodf(time_phase(time, 1.0f, 7.3f), 7.3f) < 0.17f;
    // The glitch pattern changes 24 times a second; only the low 32 bits count.
    const uint32_t n = glitch ? (uint32_t)time_steps(time, 24.0f) : 0u;
    const float row_wave = time_phase(time, 0.7f, TWO_PI);

    for (int i = 0; i < row_count; ++i) {
        const char* row = rows[i];
        if (!row) continue;
        const int shift = glitch ? glitch_shift(n, i) : 0;
        const int buffer_row = y + i + world->view_offset_y;
        const float row_hue = 0.04f * sinf(0.5f * (float)i + row_wave);
        for (int k = 0; k < width && row[k] != '\0'; ++k) {
            const char letter = row[k];
            if (letter == '.') continue;
            const float h = 0.01f * (float)k + 0.02f * (float)i + base_hue + row_hue;
            uint32_t rgb;
            float b;
            shade_role(letter, h, flicker, pulse, &rgb, &b);
            if ((buffer_row & 1) == 0) b = 0.82f * b;  // darker even scanlines
            const float clamped = clamp_unit(b);
            const int strength = (int)(clamped * 255.0f);
            const int column = x + shift + k;
            if (shift != 0) {
                blend_pixel(world, column - 1, y + i, FRINGE_LEFT, strength / 3);
                blend_pixel(world, column + 1, y + i, FRINGE_RIGHT, strength / 3);
            }
            blend_pixel(world, column, y + i, rgb, strength);
        }
    }
    if (halo) draw_halo(world, rows, row_count, width, x, y, flicker, base_hue);
}

// Copies the figure's rows with the pose's feet and the blink applied.
static void build_figure(char cells[HERO_FIGURE_SIZE][FIGURE_ROW_BYTES], unsigned pose, int blink) {
    for (int r = 0; r < HERO_FIGURE_SIZE; ++r) memcpy(cells[r], hero_figure_rows[r], FIGURE_ROW_BYTES);
    switch (pose) {
    case HERO_POSE_STEP_RIGHT: memcpy(cells[11], hero_feet_step_right, FIGURE_ROW_BYTES); break;
    case HERO_POSE_STEP_LEFT: memcpy(cells[11], hero_feet_step_left, FIGURE_ROW_BYTES); break;
    case HERO_POSE_STRIDE: memcpy(cells[11], hero_feet_stride, FIGURE_ROW_BYTES); break;
    case HERO_POSE_SEATED:
        memset(cells[10], '.', HERO_FIGURE_SIZE);
        memset(cells[11], '.', HERO_FIGURE_SIZE);
        break;
    default: break;
    }
    if (blink) {
        for (int r = 4; r <= 6; ++r) {
            if (cells[r][3] == 'K') cells[r][3] = 'O';
            if (cells[r][8] == 'K') cells[r][8] = 'O';
        }
    }
}

static bool is_figure_cell(const char cells[HERO_FIGURE_SIZE][FIGURE_ROW_BYTES], int r, int c) {
    if (r < 0 || r >= HERO_FIGURE_SIZE || c < 0 || c >= HERO_FIGURE_SIZE) return false;
    return cells[r][c] != '.';
}

static void draw_companion_figure(World* world, const char cells[HERO_FIGURE_SIZE][FIGURE_ROW_BYTES], int x, int y) {
    // The outline stays inside the box and above the feet rows, so the twin's
    // feet never sit in a dark smudge.
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < HERO_FIGURE_SIZE; ++c) {
            if (is_figure_cell(cells, r, c)) continue;
            if (is_figure_cell(cells, r, c - 1) || is_figure_cell(cells, r, c + 1) || is_figure_cell(cells, r - 1, c) ||
                is_figure_cell(cells, r + 1, c))
                blend_pixel(world, x + c, y + r, OUTLINE_INK, COMPANION_OUTLINE_STRENGTH);
        }
    }
    for (int r = 0; r < HERO_FIGURE_SIZE; ++r)
        for (int c = 0; c < HERO_FIGURE_SIZE; ++c)
            if (cells[r][c] != '.') plot_pixel(world, x + c, y + r, lookup_letter_rgb(cells[r][c], 1));
}

void draw_hero_figure(World* world, int x, int y, unsigned pose, int blink, int companion) {
    char cells[HERO_FIGURE_SIZE][FIGURE_ROW_BYTES];
    build_figure(cells, pose, blink);
    if (companion) {
        draw_companion_figure(world, cells, x, y);
        return;
    }
    const char* rows[HERO_FIGURE_SIZE];
    for (int r = 0; r < HERO_FIGURE_SIZE; ++r) rows[r] = cells[r];
    draw_iridescent_sprite(world, rows, HERO_FIGURE_SIZE, HERO_FIGURE_SIZE, x, y, 1);
}

void draw_hero_face_in_window(World* world, int x, int y, int blink) {
    draw_iridescent_sprite(world, blink ? hero_face_small_blink : hero_face_small, HERO_FACE_SMALL_ROWS,
                           HERO_FACE_SMALL_WIDTH, x, y, 0);
}
