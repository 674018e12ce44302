// Halloween's costumed figures: a zombie rising from its grave, a vampire,
// a skeleton walking on the spot and a child in a sheet with a pumpkin pail.
#include <cmath>

#include "holidays/holiday_paint.h"
#include "holidays/holidays.h"
#include "paint/line.h"
#include "paint/primitives.h"

// Drawn on a two-row mound at g-1..g; the body, head and both hands all hang off B, so one value
// raises the whole figure.
void draw_zombie_rising(World* world, int x, int g, int phase) {
    const double time = holiday_time(world);
    const uint32_t green = 0x6AA85A, light = 0x8ACB76, bone = 0xD8E8B0;
    // Rise: 2*sin + 2 lies in [0, 4], so R is 0..4 and B = g - R. The body column from B-10 to g-2
    // lengthens as the figure rises; at R = 4 the head's top row is g-18.
    const int R = floor_to_int(2.0f * sinf(time_phase(time, 1.1f, TWO_PI) + (float)phase) + 2.0f);
    const int B = g - R;
    fill_span(world, x - 4, x + 4, g - 1, g, 0x3A2A1E);
    fill_span(world, x - 1, x + 1, B - 10, g - 2, green);
    fill_span(world, x - 1, x - 1, B - 10, g - 2, light);
    fill_span(world, x + 1, x + 1, B - 6, B - 4, 0x4A7A3A);
    fill_span(world, x - 3, x + 3, B - 14, B - 10, green);
    fill_span(world, x - 3, x + 3, B - 14, B - 14, light);
    // Three fingers at x-2, x and x+2 above the head. f = floor(sin + 1) is 0..2, so each finger
    // spans 4 to 6 rows with a pale tip, and 2*i staggers them.
    for (int i = -1; i <= 1; ++i) {
        const int f = floor_to_int(sinf((float)(phase + 2 * i) + time_phase(time, 5.0f, TWO_PI)) + 1.0f);
        fill_span(world, x + 2 * i, x + 2 * i, B - 18 - f, B - 15, green);
        plot_pixel(world, x + 2 * i, B - 19 - f, bone);
    }
    // J = floor(sin*0.8 + 0.8) is 1 once sin reaches 0.25 and 0 otherwise, lifting the second hand
    // at x-5 by one row.
    const int J = floor_to_int(sinf(time_phase(time, 4.0f, TWO_PI) + (float)phase) * 0.8f + 0.8f);
    fill_span(world, x - 5, x - 4, B - J - 13, B - J - 11, green);
    plot_pixel(world, x - 5, B - J - 14, bone);
}

// The cape's rows from g-24 to g-5 are drawn first, so the body, collar and face cover them. Its
// half-width is 3i/4 + 3, from 3 at the top to 17 at i = 19.
void draw_vampire(World* world, int x, int g, int phase) {
    const float flutter = time_phase(holiday_time(world), 3.0f, TWO_PI);
    for (int i = 0; i < 20; ++i) {
        const int row = g - 24 + i;
        const int w = (3 * i) / 4;
        // Only the lowest three rows (i = 17..19) flutter: sin*1.2 + 0.5 lies in [-0.7, 1.7], so f
        // shifts the row sideways by -1..1.
        const int f = i < 17 ? 0 : floor_to_int(sinf((float)i + flutter + (float)phase) * 1.2f + 0.5f);
        // Every fifth row (i = 4, 9, 14, 19) takes the lighter band colour.
        fill_span(world, x + f - w - 3, x + f + w + 3, row, row, i % 5 == 4 ? 0x2A1830 : 0x16101E);
        // A red lining five columns wide from i = 4 (row g-20) down.
        if (i > 3) fill_span(world, x - 2, x + 2, row, row, 0x9A1028);
    }
    // Two mirrored red diagonals of six pixels, from (x-12, g-8) stepping down-right and from
    // (x+12, g-8) stepping down-left.
    for (int l = 0; l <= 5; ++l) {
        plot_pixel(world, x - 12 + l, g - 8 + l, 0x9A1028);
        plot_pixel(world, x + 12 - l, g - 8 + l, 0x9A1028);
    }
    fill_span(world, x - 3, x - 1, g - 2, g - 1, 0x0A0A10);
    fill_span(world, x + 1, x + 3, g - 2, g - 1, 0x0A0A10);
    fill_span(world, x - 2, x + 2, g - 16, g - 3, 0x24203A);
    fill_span(world, x - 1, x + 1, g - 16, g - 14, 0xF0F0F8);
    plot_pixel(world, x, g - 15, 0xC82030);
    fill_span(world, x - 5, x - 4, g - 26, g - 22, 0x16101E);
    fill_span(world, x + 4, x + 5, g - 26, g - 22, 0x16101E);
    fill_span(world, x - 4, x + 4, g - 23, g - 22, 0x16101E);
    fill_span(world, x - 2, x + 2, g - 29, g - 24, 0xE6E6F0);
    fill_span(world, x - 3, x + 3, g - 30, g - 29, 0x101018);
    plot_pixel(world, x, g - 28, 0x101018);
    plot_pixel(world, x - 1, g - 26, 0xFF2020);
    plot_pixel(world, x + 1, g - 26, 0xFF2020);
    plot_pixel(world, x - 1, g - 24, 0xFFFFFF);
    plot_pixel(world, x + 1, g - 24, 0xFFFFFF);
}

// Stands on row g-1; facing turns only the arms and fingers, and the legs step in place.
void draw_walking_skeleton(World* world, int x, int g, int facing, int phase) {
    const double time = holiday_time(world);
    const uint32_t bone = 0xE8DDB8, shade = 0xB8AC82, highlight = 0xFFF4D0;
    const int s = facing < 0 ? -1 : 1;
    // Stride: sin*1.8 + 0.5 lies in [-1.3, 2.3], so st is -2..2, and the legs move opposite ways.
    // At st = 0 they sit at x-3..x-1 and x+1..x+3; at st = 2 both cover x-1..x+1; at st = -2 they
    // spread to x-5..x-3 and x+3..x+5.
    const int st = floor_to_int(sinf(time_phase(time, 3.4f, TWO_PI) + (float)phase) * 1.8f + 0.5f);
    const int legs[2] = {x + st - 3, x - st + 1};
    for (int left : legs) {
        fill_span(world, left, left + 2, g - 9, g - 1, bone);
        for (int r = 2; r <= 8; r += 2) fill_span(world, left, left + 2, g - r, g - r, shade);
    }
    fill_span(world, x - 4, x + 4, g - 20, g - 10, bone);
    for (int r = 11; r <= 19; r += 2) fill_span(world, x - 4, x + 4, g - r, g - r, shade);
    fill_span(world, x - 4, x + 4, g - 20, g - 20, highlight);
    // The arms span eight columns, x+3..x+10 facing right and x-10..x-3 facing left, a mirror
    // about x.
    const int a0 = s > 0 ? x + 3 : x - 10;
    fill_span(world, a0, a0 + 7, g - 18, g - 16, bone);
    fill_span(world, a0, a0 + 7, g - 17, g - 17, shade);
    fill_span(world, a0, a0 + 7, g - 14, g - 12, bone);
    fill_span(world, a0, a0 + 7, g - 13, g - 13, shade);
    // The fingers leave out the phase: all walking skeletons wiggle in step.
    static const int finger_rows[5] = {-11, -11, -10, -10, -9};
    const float D = time_phase(time, 3.0f, TWO_PI);
    // Finger i sits at column x + (5+i)*s, within the arm span, on rows g-11 to g-9. sin*0.6 + 0.5
    // lies in [-0.1, 1.1], so u moves it by -1..1.
    for (int i = 0; i < 5; ++i) {
        const int u = floor_to_int(sinf(D + (float)i) * 0.6f + 0.5f);
        plot_pixel(world, x + (5 + i) * s, g + finger_rows[i] + u, shade);
    }
    fill_span(world, x - 3, x + 3, g - 27, g - 20, bone);
    for (int r = 20; r <= 26; r += 2) fill_span(world, x - 3, x + 3, g - r, g - r, shade);
    fill_span(world, x - 3, x + 3, g - 27, g - 27, highlight);
    fill_span(world, x - 3, x + 3, g - 24, g - 22, 0x1A1018);
    fill_span(world, x - 2, x - 1, g - 24, g - 23, 0xFFE040);
    fill_span(world, x + 1, x + 2, g - 24, g - 23, 0xFFE040);
}

// A sheet figure on row g-1 holding a pail on its facing side; only the feet animate.
void draw_trick_or_treater(World* world, int x, int g, int facing, int phase) {
    const uint32_t sheet = 0xF2F4FF;
    const int s = facing < 0 ? -1 : 1;
    // sin + 0.5 lies in [-0.5, 1.5], so w is -1..1, and the two feet shift opposite ways by w.
    const int w = floor_to_int(sinf(time_phase(holiday_time(world), 5.0f, TWO_PI) + (float)phase) + 0.5f);
    fill_span(world, x + w - 3, x + w - 2, g - 2, g - 1, 0x4A3A2A);
    fill_span(world, x - w + 1, x - w + 2, g - 2, g - 1, 0x4A3A2A);
    // Eleven rows from g-12 to g-2 with half-width j/5 + 3: 3 for j = 0..4, 4 for j = 5..9, and 5
    // for j = 10. Row j = 9 is shaded.
    for (int j = 0; j <= 10; ++j) {
        const int half = j / 5 + 3;
        fill_span(world, x - half, x + half, g - 12 + j, g - 12 + j, j == 9 ? 0xD8DCF0 : sheet);
    }
    fill_span(world, x - 4, x + 4, g - 14, g - 12, sheet);
    fill_span(world, x - 3, x + 3, g - 15, g - 15, sheet);
    fill_span(world, x - 2, x - 1, g - 12, g - 11, 0x16101E);
    fill_span(world, x + 1, x + 2, g - 12, g - 11, 0x16101E);
    // The pail is centred seven columns toward the facing side, on rows g-8 to g-5, with three
    // candy-coloured pixels above it.
    const int q = x + 7 * s;
    fill_span(world, q - 2, q + 2, g - 8, g - 5, 0xE8742A);
    fill_span(world, q - 2, q + 2, g - 8, g - 8, 0xFFA060);
    plot_pixel(world, q - 1, g - 6, 0x16101E);
    plot_pixel(world, q + 1, g - 6, 0x16101E);
    plot_pixel(world, q - 2, g - 9, 0xE02A4A);
    plot_pixel(world, q, g - 10, 0xFFD23F);
    plot_pixel(world, q + 1, g - 9, 0x4FA6F5);
    // The handle always starts at the pail's left top corner and ends at the sheet's side, x +
    // 4*s.
    draw_line(world, q - 2, g - 8, x + 4 * s, g - 10, 0x3A2A1A, 160);
}
