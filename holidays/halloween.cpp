// Halloween's ground scenes: jack-o'-lanterns, ghosts, a witch at her
// cauldron, a dancing skeleton, a black cat, spooky trees, graveyards,
// costumed figures and pumpkin patches.
#include <cmath>

#include "holidays/holiday_paint.h"
#include "holidays/holidays.h"
#include "paint/ellipse.h"
#include "paint/line.h"
#include "paint/primitives.h"

// Columns of a picture drawn facing right, mirrored about column `axis` when it faces left.
struct Mirror {
    int axis;
    int s;
    // Reflects u about axis when s is not positive: with axis 100, column 103 maps to 97, and axis
    // itself stays put.
    int col(int u) const { return s > 0 ? u : 2 * axis - u; }
};

// Mirroring reverses which end of a span is leftmost, so both ends are mapped and then passed low
// to high; rows are never mirrored.
static void mirrored_span(World* world, const Mirror& m, int a, int b, int r0, int r1, uint32_t rgb) {
    const int x0 = m.col(a), x1 = m.col(b);
    fill_span(world, x0 < x1 ? x0 : x1, x0 < x1 ? x1 : x0, r0, r1, rgb);
}

// Draws a figure at a = x - 6*s and a pot at k = x + 12*s, 18 columns toward the side it faces,
// with flames, bubbles and a checkered green haze. Only the figure goes through the Mirror, and p
// offsets every animation so neighbouring sites move out of step.
static void draw_witch_scene(World* world, int x, int g, int s, int p, double time) {
    const int a = x - 6 * s;
    const Mirror m{a, s};
    // Swing of one column pair: sin*0.8 + 0.5 lies in [-0.3, 1.3], so floor gives -1, 0 or 1.
    const int b = floor_to_int(sinf(time_phase(time, 1.6f, TWO_PI) + (float)p) * 0.8f + 0.5f);
    mirrored_span(world, m, a - 3, a - 1, g - 2, g - 1, 0x16101E);
    mirrored_span(world, m, a + 1, a + 3, g - 2, g - 1, 0x16101E);
    // Sixteen rows from g-18 down to g-3, each side widening by one column every three rows, so
    // the half-width runs from 2 at the top to 7 at the bottom; rows 9, 11, 13 and 15 take the
    // lighter band colour.
    for (int r = 0; r <= 15; ++r) {
        const bool band = r == 9 || r == 11 || r == 13 || r == 15;
        mirrored_span(world, m, a - 2 - r / 3, a + 2 + r / 3, g - 18 + r, g - 18 + r, band ? 0x3A2058 : 0x211232);
    }
    // Overwrites the middle of the cone's last row (g-3) with a lighter band 11 columns wide.
    mirrored_span(world, m, a - 5, a + 5, g - 3, g - 3, 0x4A2A6A);
    mirrored_span(world, m, a - 3, a + 3, g - 17, g - 17, 0x7A2EA8);
    mirrored_span(world, m, a - 5 + b, a - 4 + b, g - 17, g - 12, 0x211232);
    mirrored_span(world, m, a - 5 + b, a - 4 + b, g - 12, g - 11, 0x7ACB5A);
    mirrored_span(world, m, a - 2, a + 2, g - 24, g - 19, 0x7ACB5A);
    mirrored_span(world, m, a + 3, a + 4, g - 22, g - 21, 0x7ACB5A);
    plot_pixel(world, m.col(a), g - 22, 0x101010);
    plot_pixel(world, m.col(a + 2), g - 22, 0x101010);
    mirrored_span(world, m, a, a + 2, g - 19, g - 19, 0x3A1A2A);
    mirrored_span(world, m, a - 3, a - 3, g - 23, g - 18, 0xE8742A);
    mirrored_span(world, m, a + 3, a + 3, g - 23, g - 20, 0xE8742A);
    mirrored_span(world, m, a - 6, a + 6, g - 25, g - 24, 0x16101E);
    // Eleven rows stacked upward from g-26, with width w = 7 - 7i/11 shrinking from 7 to 1. From i
    // = 7 on, each row shifts one more column toward the facing side, so i = 10 is shifted by 4
    // and the tip bends forward. Rows 1 and 2 take the purple band.
    for (int i = 0; i <= 10; ++i) {
        const int w = 7 - (7 * i) / 11;
        const int left = a + (i > 6 ? i - 6 : 0) - w / 2;
        mirrored_span(world, m, left, left + w - 1, g - 26 - i, g - 26 - i, (i == 1 || i == 2) ? 0x7A2EA8 : 0x16101E);
    }
    mirrored_span(world, m, a - 1, a + 1, g - 28, g - 28, 0xFFD23F);
    // A one-column pole from g-28 to g-3, nine columns toward the facing side, with a five-wide
    // bundle over its lowest eight rows.
    mirrored_span(world, m, a + 9, a + 9, g - 28, g - 3, 0x6B3E1F);
    mirrored_span(world, m, a + 7, a + 11, g - 8, g - 1, 0xC8A050);
    mirrored_span(world, m, a + 7, a + 11, g - 8, g - 8, 0x8A6A2A);
    mirrored_span(world, m, a + 7, a + 11, g - 5, g - 5, 0xA8843A);
    // Three darker dots on the bundle's bottom row, at offsets 7, 9 and 11.
    for (int c = 7; c <= 11; c += 2) plot_pixel(world, m.col(a + c), g - 1, 0x8A6A2A);

    // The cauldron keeps its left-to-right layout whichever way the witch faces.
    const int k = x + 12 * s;
    const float flame = time_phase(time, 9.0f, TWO_PI);
    // Five two-column flames from k-4 to k+5. f = floor(sin*1.5 + 1.5) runs 0..3, so each flame
    // reaches 2 to 5 rows above the ground, and 3*j spreads their phases. Odd j, including -1,
    // gives yellow.
    for (int j = -2; j <= 2; ++j) {
        const int f = floor_to_int(sinf(flame + (float)(p + 3 * j)) * 1.5f + 1.5f);
        fill_span(world, k + 2 * j, k + 2 * j + 1, g - 2 - f, g - 1, (j & 1) ? 0xFFD23F : 0xFF7A1A);
    }
    // The pot body is drawn after the flames, so it covers their upper rows near the centre; the
    // small ellipse offset up-left is its highlight.
    fill_ellipse(world, k, g - 9, 8.0f, 6.5f, 0x1C1C26);
    fill_ellipse(world, k - 2, g - 11, 4.0f, 2.5f, 0x34344A);
    fill_span(world, k - 8, k + 8, g - 15, g - 14, 0x2C2C3A);
    fill_span(world, k - 8, k + 8, g - 15, g - 15, 0x4A4A60);
    // The liquid surface, one column in from each end of the rim.
    fill_span(world, k - 7, k + 7, g - 14, g - 14, 0x7CFF3A);
    const float bubbling = time_phase(time, 0.9f, 1.0);
    for (int n = 0; n < 3; ++n) {
        // Three bubbles share one cycle but are offset by 0.37 each and by p*0.1 per site, so they
        // rise out of step.
        const float u = fmodf((float)p * 0.1f + (bubbling + (float)n * 0.37f), 1.0f);
        // A bubble is hidden for the last tenth of its cycle; the negated test also skips a NaN u.
        if (!(u < 0.9f)) continue;
        // A bubble climbs from row g-15 by up to 8 rows, so u = 0.5 gives by = g-15-4 = g-19. The
        // bubbles sit at columns k-4, k and k+4.
        const int bx = k - 4 + 4 * n, by = g - 15 - (int)(u * 9.0f);
        plot_pixel(world, bx, by, 0xB8FF8A);
        plot_pixel(world, bx + 1, by, 0x7CFF3A);
        // Past u = 0.6 a third, paler pixel appears above the bubble.
        if (u > 0.6f) plot_pixel(world, bx, by - 1, 0xE0FFC0);
    }
    // The haze is every point with 2*j*j + i*i <= 119, an ellipse about (k, g-13). It reaches 10
    // columns each side on row g-13 and 4 columns at j = -7, while row j = -9 (2*81 = 162) stays
    // empty. Only cells with i + j even are blended, at alpha 12.
    for (int j = -9; j <= 4; ++j)
        for (int i = -11; i <= 11; ++i)
            if (2 * j * j + i * i <= 119 && ((i + j) & 1) == 0) blend_pixel(world, k + i, g - 13 + j, 0x6CFF3A, 12);
}

// A figure on row g-1 with no facing; its legs, arms and skull follow two sines of time, offset by
// p.
static void draw_dancing_skeleton(World* world, int x, int g, int p, double time) {
    const uint32_t bone = 0xF0ECD8, shade = 0xB8B49C, hole = 0x16101E;
    const float wave = sinf(time_phase(time, 7.0f, TWO_PI) + (float)p);
    // Leg spread: 2*wave + 0.5 lies in [-1.5, 2.5], so b is -2..2. The knees move out by b and the
    // feet by 2b, so the legs splay wide or draw in.
    const int b = floor_to_int(2.0f * wave + 0.5f);
    // Skull bob at twice the leg rate: sin*0.6 + 0.5 lies in [-0.1, 1.1], so h is -1, 0 or 1.
    const int h = floor_to_int(sinf(time_phase(time, 14.0f, TWO_PI) + (float)p) * 0.6f + 0.5f);
    draw_line(world, x - 1, g - 12, x - 4 - b, g - 6, bone, 160);
    draw_line(world, x - 4 - b, g - 6, x - 5 - 2 * b, g - 1, bone, 160);
    draw_line(world, x + 1, g - 12, x + 4 + b, g - 6, bone, 160);
    draw_line(world, x + 4 + b, g - 6, x + 5 + 2 * b, g - 1, bone, 160);
    fill_span(world, x - 6 - 2 * b, x - 4 - 2 * b, g - 1, g - 1, bone);
    fill_span(world, x + 4 + 2 * b, x + 6 + 2 * b, g - 1, g - 1, bone);
    fill_span(world, x - 2, x + 2, g - 13, g - 12, shade);
    fill_span(world, x - 3, x + 3, g - 12, g - 12, bone);
    fill_span(world, x, x, g - 21, g - 14, bone);
    fill_span(world, x - 3, x + 3, g - 21, g - 21, bone);
    fill_span(world, x - 3, x + 3, g - 19, g - 19, shade);
    fill_span(world, x - 3, x + 3, g - 17, g - 17, bone);
    // The wave that drives the legs also picks the raised arm: one hand goes to g-27 and the other
    // to g-17, and they swap when wave changes sign.
    const bool left_up = wave > 0.0f;
    const int yl = left_up ? g - 27 : g - 17, yr = left_up ? g - 17 : g - 27;
    draw_line(world, x - 3, g - 21, x - 7, yl, bone, 160);
    draw_line(world, x + 3, g - 21, x + 7, yr, bone, 160);
    // Each hand gets one extra pixel past the end of its line, above a raised hand and below a
    // lowered one.
    plot_pixel(world, x - 7, left_up ? yl - 1 : yl + 1, bone);
    plot_pixel(world, x + 7, left_up ? yr + 1 : yr - 1, bone);
    // T is the row the skull hangs on: the skull spans T-4 to T+2, so h moves it up or down as a
    // whole.
    const int T = g - 27 + h;
    fill_span(world, x - 3, x + 3, T - 4, T, bone);
    fill_span(world, x - 2, x + 2, T + 1, T + 2, bone);
    fill_span(world, x - 3, x + 3, T - 4, T - 4, 0xFFFFFF);
    fill_span(world, x - 2, x - 1, T - 2, T - 1, hole);
    fill_span(world, x + 1, x + 2, T - 2, T - 1, hole);
    plot_pixel(world, x, T, hole);
    plot_pixel(world, x - 1, T + 2, hole);
    plot_pixel(world, x + 1, T + 2, hole);
    // A faint bluish blend on the spine at row g-18, alpha 16.
    blend_pixel(world, x, g - 18, 0xBFD0FF, 16);
}

// Drawn about q = x - 4*s through a Mirror, so the whole picture flips when s is negative.
static void draw_black_cat(World* world, int x, int g, int s, int p, double time) {
    const int q = x - 4 * s;
    const Mirror m{q, s};
    const uint32_t fur = 0x17121F, lit = 0x5A4A7C;
    // Tail sway: 2*sin + 0.5 lies in [-1.5, 2.5], so X is -2..2. Only the upper rows and the tip
    // shift by X; the column from g-20 to g-9 stays put.
    const int X = floor_to_int(2.0f * sinf(time_phase(time, 2.2f, TWO_PI) + (float)p) + 0.5f);
    mirrored_span(world, m, q - 11, q - 10, g - 20, g - 9, fur);
    mirrored_span(world, m, q - 11 + X, q - 10 + X, g - 24, g - 20, fur);
    mirrored_span(world, m, q - 10 + X, q - 9 + X, g - 25, g - 24, fur);
    plot_pixel(world, m.col(q - 11), g - 20, lit);
    // Four two-column legs from g-6 to g-1: two behind the body (-9, -5) and two in front (4, 8).
    static const int legs[4] = {-9, -5, 4, 8};
    for (int l : legs) mirrored_span(world, m, q + l, q + l + 1, g - 6, g - 1, fur);
    // The ellipses are symmetric about their centres, so only their centres mirror.
    fill_ellipse(world, m.col(q - 1), g - 10, 10.0f, 5.0f, fur);
    fill_ellipse(world, m.col(q - 2), g - 14, 6.5f, 3.5f, fur);
    // Lit pixels along the top of the back, each given as a column offset from q and a row offset
    // from g.
    static const int bristles[6][2] = {{-7, -17}, {-5, -17}, {-3, -18}, {-1, -18}, {1, -17}, {3, -17}};
    for (const auto& b : bristles) plot_pixel(world, m.col(q + b[0]), g + b[1], lit);
    fill_ellipse(world, m.col(q + 11), g - 11, 4.4f, 4.0f, fur);
    mirrored_span(world, m, q + 8, q + 9, g - 17, g - 15, fur);
    mirrored_span(world, m, q + 12, q + 13, g - 17, g - 15, fur);
    plot_pixel(world, m.col(q + 8), g - 17, lit);
    plot_pixel(world, m.col(q + 13), g - 17, lit);
    // The eyes are left out while the value is below 0.12 in each span of 3, a brief blink; p *
    // 0.37 shifts the blink per site.
    if (!(fmodf(time_phase(time, 0.5f, 3.0) + (float)p * 0.37f, 3.0f) < 0.12f)) {
        mirrored_span(world, m, q + 9, q + 10, g - 12, g - 11, 0xFFE040);
        mirrored_span(world, m, q + 13, q + 14, g - 12, g - 11, 0xFFE040);
        plot_pixel(world, m.col(q + 10), g - 12, 0x101010);
        plot_pixel(world, m.col(q + 14), g - 12, 0x101010);
    }
    // A pink pixel at the tip, then three pale pixels stepping down and outward beyond it.
    plot_pixel(world, m.col(q + 15), g - 9, 0xF08A9A);
    plot_pixel(world, m.col(q + 16), g - 11, 0xC8C0E0);
    plot_pixel(world, m.col(q + 17), g - 10, 0xC8C0E0);
    plot_pixel(world, m.col(q + 18), g - 9, 0xC8C0E0);
    // Drawn last, so the radius-4 lantern sits in front of the tail's base, on the same mirrored
    // column q - 11; its phase p + 3 keeps it out of step with other lanterns at the site.
    draw_jack_o_lantern(world, m.col(q - 11), g, 4, p + 3);
}

// Everything here is still except the lantern. A row of vine dots every two columns from x-14 to
// x+14, each lifted 0 or 1 row by a fixed sine of j, then plain pumpkins of radii 5, 3 and 4, a
// radius-6 lantern at x+5, and two leaf rectangles.
static void draw_halloween_pumpkin_patch(World* world, int x, int g, int p) {
    for (int j = -7; j <= 7; ++j) {
        const int lift = floor_to_int(sinf(0.9f * (float)j + 1.0f) * 0.8f + 0.8f);
        plot_pixel(world, x + 2 * j, g - 1 - lift, 0x3F7A2A);
    }
    draw_pumpkin(world, x - 12, g, 5);
    draw_pumpkin(world, x - 3, g, 3);
    draw_jack_o_lantern(world, x + 5, g, 6, p);
    draw_pumpkin(world, x + 16, g, 4);
    fill_rect(world, x - 8, g - 4, 3, 2, 0x3F7A2A);
    fill_rect(world, x + 9, g - 3, 3, 2, 0x3F7A2A);
}

// Picks one of eleven scenes by cumulative thresholds on site->pick, each band 8 to 12 hundredths
// wide. The triple lantern gets the widest band (0.12), and the last band takes everything from
// 0.90 up. For example, pick = 0.30 falls in [0.29, 0.37) and draws the dancing skeleton.
void draw_halloween_prop(World* world, const PropSite* site) {
    // s is forced to 1 or -1, so a facing of 0 counts as right.
    const int x = site->screen_x, g = site->ground_y, s = site->facing < 0 ? -1 : 1, p = site->phase;
    const double time = holiday_time(world);
    const float pick = site->pick;
    if (pick < 0.12f) {
        // Three lanterns of radius 4, 7 and 3, with phases one apart so their flickers differ.
        draw_jack_o_lantern(world, x - 10, g, 4, p);
        draw_jack_o_lantern(world, x, g, 7, p + 1);
        draw_jack_o_lantern(world, x + 11, g, 3, p + 2);
    } else if (pick < 0.20f) {
        // y = g-5 puts the ghost's body bottom five rows up, and its hem hangs at most four rows
        // below y, down to g-1. The low bit of the column number sets the size, so neighbouring
        // ghost columns alternate, and alpha 255 draws the ghost solid.
        draw_ghost(world, x, g - 5, p, 255, site->column_index & 1);
    } else if (pick < 0.29f) {
        draw_witch_scene(world, x, g, s, p, time);
    } else if (pick < 0.37f) {
        draw_dancing_skeleton(world, x, g, p, time);
    } else if (pick < 0.46f) {
        draw_black_cat(world, x, g, s, p, time);
    } else if (pick < 0.55f) {
        draw_spooky_tree(world, x, g, site->column_seed);
    } else if (pick < 0.65f) {
        // Three stones 12 columns apart, with the rising figure 10 columns past the last one.
        draw_gravestone(world, x - 12, g, GRAVESTONE_SMALL);
        draw_gravestone(world, x, g, GRAVESTONE_LARGE);
        draw_gravestone(world, x + 12, g, GRAVESTONE_CROSS);
        draw_zombie_rising(world, x + 22, g, p);
    } else if (pick < 0.73f) {
        draw_vampire(world, x, g, p);
    } else if (pick < 0.81f) {
        draw_walking_skeleton(world, x, g, s, p);
    } else if (pick < 0.90f) {
        // Two children 14 columns apart facing each other, with phases 3 apart so their steps
        // differ.
        draw_trick_or_treater(world, x - 7, g, 1, p);
        draw_trick_or_treater(world, x + 7, g, -1, p + 3);
    } else {
        draw_halloween_pumpkin_patch(world, x, g, p);
    }
}
