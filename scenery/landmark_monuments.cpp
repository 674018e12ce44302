// The monument landmarks: the statue with its torch, the domed mausoleum,
// the standing stones and the steel arch with its courthouse.
#include <cmath>

#include "maths/clamp.h"
#include "maths/colour.h"
#include "maths/time_phase.h"
#include "paint/ellipse.h"
#include "paint/primitives.h"
#include "scenery/landmarks.h"
#include "world/random.h"

// Copper green of the statue and grey of its pedestal.
static const uint32_t COPPER = 0x6FBFA0u;
static const uint32_t COPPER_LIGHT = 0x9AE0C8u;
static const uint32_t COPPER_SHADE = 0x4A9A80u;
static const uint32_t PEDESTAL_GREY = 0x8A8A94u;
static const uint32_t PEDESTAL_LIGHT = 0xB4B4BEu;

// Half-width of the robe g rows above the pedestal: narrow at the hem, full at the hips.
static int robe_half_width(int g) {
    if (g < 2) return 5;
    if (g < 8) return 7;
    if (g < 22) return 8;
    if (g < 25) return 7;
    return 6;
}

void draw_torch_statue(World* world, int x, int b, int f) {
    const int m = f == -1 ? 1 : 0;
    const int tc = x + 7 * f;  // the torch's column

    // Plinth and pedestal.
    fill_rect(world, x - 16, b - 6, 33, 6, PEDESTAL_GREY);
    fill_rect(world, x - 16, b - 6, 33, 1, PEDESTAL_LIGHT);
    fill_rect(world, x - 10, b - 26, 21, 20, 0xA8A8B0u);
    fill_rect(world, x - 10, b - 26, 21, 1, 0xCFCFD8u);
    fill_rect(world, x + 6, b - 26, 5, 20, PEDESTAL_GREY);
    fill_rect(world, x - 12, b - 28, 25, 2, PEDESTAL_LIGHT);
    for (int j = 0; j <= 2; ++j) fill_rect(world, x - 6 + 5 * j, b - 22, 3, 8, 0x7A7A86u);

    // Robe with its folds.
    for (int g = 0; g <= 29; ++g) {
        const int y = b - 28 - g;
        const int h = robe_half_width(g);
        fill_rect(world, x - h + 2, y, 2 * h - 3, 1, COPPER);
        plot_pixel(world, x - h + 2, y, COPPER_LIGHT);
        fill_rect(world, x + h - 3, y, 2, 1, COPPER_SHADE);
        if (g % 5 == 2) fill_rect(world, x - 3 + (g / 5) % 3, y, 1, 3, COPPER_SHADE);
    }

    // Raised arm, stepping outward every six rows, and the torch.
    for (int a = 0; a <= 17; ++a) fill_rect(world, x - m + f * (a / 6 + 4), b - 52 - a, 3, 1, COPPER);
    fill_rect(world, tc - 3, b - 71, 7, 2, 0xFFD23Fu);
    fill_rect(world, tc - 1, b - 70, 3, 4, 0xD8A820u);

    // The flame flickers between three heights.
    const int d = (int)truncate_wide(1.2f * sinf(time_phase(world->total_time, 9.0f, TWO_PI)) + 1.2f);
    fill_rect(world, tc - 2, b - 78 - d, 5, 6 + d, 0xFFB020u);
    fill_rect(world, tc - 1, b - 80 - d, 3, 3, 0xFFE27Au);
    plot_pixel(world, tc, b - 81 - d, 0xFFFFFFu);

    // A checkered glow that warms the sky and the flame around it.
    for (int dy = -8; dy <= 8; ++dy)
        for (int dx = -8; dx <= 8; ++dx)
            if (dx * dx + dy * dy <= 49 && ((dx + dy) & 1) == 0) blend_pixel(world, tc + dx, b - 76 + dy, 0xFFD060u, 22);

    // Tablet arm and tablet.
    fill_rect(world, x - 7 * f - 3 + 3 * m, b - 45, 4, 10, COPPER_SHADE);
    fill_rect(world, x - 9 * f - 2 + 2 * m, b - 49, 5, 8, 0xB8E8D4u);

    // Head and crown.
    fill_rect(world, x - 3, b - 62, 7, 7, COPPER);
    fill_rect(world, x - 3, b - 62, 1, 7, COPPER_LIGHT);
    plot_pixel(world, x - 1, b - 59, 0x2A5A4Au);
    plot_pixel(world, x + 2, b - 59, 0x2A5A4Au);
    for (int a = -3; a <= 3; ++a) {
        const int abs_a = a < 0 ? -a : a;
        fill_rect(world, x + 2 * a - (a < 0 ? 1 : 0), b - 66, 1, (3 - abs_a) / 2 + 3, COPPER);
    }
    fill_rect(world, x - 3, b - 64, 7, 2, COPPER_SHADE);
}

// White marble of the mausoleum.
static const uint32_t MARBLE_WHITE = 0xF6F2EAu;
static const uint32_t MARBLE_SHADOW = 0xD8D0C4u;
static const uint32_t MARBLE_TRIM = 0xB8AE9Cu;
static const uint32_t DOORWAY = 0x4A5A78u;
static const uint32_t GOLD = 0xFFD23Fu;

void draw_domed_mausoleum(World* world, int x, int b) {
    // Plinth and hall.
    fill_rect(world, x - 30, b - 7, 61, 7, 0xE8E0D0u);
    fill_rect(world, x - 30, b - 7, 61, 1, MARBLE_WHITE);
    fill_rect(world, x - 20, b - 33, 41, 26, MARBLE_WHITE);
    fill_rect(world, x - 20, b - 33, 41, 1, 0xFFFFFFu);
    fill_rect(world, x + 14, b - 33, 7, 26, MARBLE_SHADOW);

    // Pointed portal and the two side niches.
    fill_rect(world, x - 5, b - 30, 11, 22, MARBLE_TRIM);
    fill_rect(world, x - 3, b - 28, 7, 19, DOORWAY);
    for (int v = 0; v <= 3; ++v) fill_rect(world, x - 3 + v, b - 33 + v, 7 - 2 * v, 1, MARBLE_WHITE);
    for (int s = -1; s <= 1; s += 2) {
        fill_rect(world, x + 13 * s - 2, b - 28, 5, 12, MARBLE_TRIM);
        fill_rect(world, x + 13 * s - 1, b - 26, 3, 9, DOORWAY);
    }

    // The great dome ends on the hall's top row; a crescent of shade on its right.
    fill_ellipse_rows(world, x, b - 40, 14.0f, 14.0f, -15, 7, MARBLE_WHITE);
    for (int i = 0; i <= 9; ++i) {
        const float a = 1.0f - (float)((i - 12) * (i - 12)) / 196.0f;
        const int d = (int)(sqrtf(fmaxf(a, 0.0f)) * 13.0f) / 2;
        fill_rect(world, x + d, b - 52 + i, d + 1, 1, MARBLE_SHADOW);
    }
    fill_rect(world, x - 3, b - 54, 7, 3, MARBLE_WHITE);
    fill_rect(world, x, b - 61, 1, 8, GOLD);

    // Minarets with balconies and cupolas.
    for (int mc = x - 28; mc <= x + 28; mc += 56) {
        fill_rect(world, mc - 2, b - 45, 5, 38, MARBLE_WHITE);
        fill_rect(world, mc - 2, b - 45, 1, 38, 0xFFFFFFu);
        fill_rect(world, mc + 1, b - 45, 2, 38, MARBLE_SHADOW);
        fill_rect(world, mc - 3, b - 30, 7, 1, MARBLE_TRIM);
        fill_rect(world, mc - 3, b - 41, 7, 1, MARBLE_TRIM);
        fill_ellipse_rows(world, mc, b - 48, 3.5f, 3.0f, -5, 2, MARBLE_WHITE);
        fill_rect(world, mc, b - 53, 1, 3, GOLD);
    }

    // Small domes either side of the great one.
    for (int s = -1; s <= 1; s += 2) {
        fill_ellipse_rows(world, x + 12 * s, b - 36, 4.0f, 4.0f, -5, 2, MARBLE_WHITE);
        fill_rect(world, x + 12 * s, b - 42, 1, 3, GOLD);
    }
}

// Grey stone: body, lit face and shade.
static const uint32_t STONE = 0x8E8A84u;
static const uint32_t STONE_LIGHT = 0xB4B0A8u;
static const uint32_t STONE_SHADE = 0x625E5Au;

// Columns of the five stones relative to the centre, left to right.
static const int STANDING_STONE_OFFSETS[5] = {-34, -17, 0, 17, 34};

void draw_standing_stones(World* world, int x, int b) {
    for (uint32_t s = 0; s < 5; ++s) {
        const int cs = x + STANDING_STONE_OFFSETS[s];
        const bool outer = s == 0 || s == 4;
        const int top = outer ? b - 18 : b - 22;
        fill_rect(world, cs - 4, top, 9, b - top, STONE);
        fill_rect(world, cs - 4, top, 2, b - top, STONE_LIGHT);
        fill_rect(world, cs + 3, top, 2, b - top, STONE_SHADE);
        fill_rect(world, cs - 4, top, 9, 1, STONE_LIGHT);

        // Weathering spots hashed from the stone's index alone, so every ring looks the same.
        const uint32_t spot_rows = outer ? 14u : 18u;
        for (uint32_t k = 0; k < 4; ++k) {
            const uint32_t h = lowbias32((s * 0x538453D7u + k * 0x9E3779B1u) ^ 0x901FD269u);
            plot_pixel(world, cs - 2 + (int)(h % 5u), b - 3 - (int)((h >> 8) % spot_rows), STONE_SHADE);
        }

        // The lintels rest on stones 1 and 3 and reach across to their neighbours.
        if ((s & 5u) == 1u) {
            fill_rect(world, cs - 12, top - 5, 25, 5, STONE);
            fill_rect(world, cs - 12, top - 5, 25, 1, STONE_LIGHT);
            fill_rect(world, cs - 12, top - 1, 25, 1, STONE_SHADE);
        }
    }

    fill_rect(world, x - 48, b - 5, 11, 5, STONE);
    fill_rect(world, x - 48, b - 5, 11, 1, STONE_LIGHT);
    fill_rect(world, x + 40, b - 3, 9, 3, STONE);
    fill_rect(world, x - 30, b - 4, 7, 4, STONE_SHADE);
    fill_rect(world, x - 8, b - 5, 17, 2, STONE);
}

// Courthouse stone.
static const uint32_t COURT_STONE = 0xE8DCC0u;
static const uint32_t COURT_LIGHT = 0xFFF7DCu;

// The arch's catenary, cosh(1.75) - 1, which brings its outer curve to the ground at the ends.
static const float ARCH_SPAN_NORM = 1.9641883f;

// Height of the catenary at column a of a curve that reaches the ground at
// +-reach columns and rises to peak rows at its centre.
static int arch_height(int a, float reach, float peak) {
    return (int)lroundf((1.0f - (coshf(1.75f * (float)a / reach) - 1.0f) / ARCH_SPAN_NORM) * peak);
}

void draw_steel_arch(World* world, int x, int b, int f) {
    // The courthouse, beside the arch on the side of f.
    const int cc = x + 62 * f;
    fill_rect(world, cc - 15, b - 13, 31, 13, COURT_STONE);
    fill_rect(world, cc - 15, b - 13, 31, 1, COURT_LIGHT);
    fill_rect(world, cc + 9, b - 13, 7, 13, 0xC8BC9Eu);
    for (int j = 0; j <= 5; ++j) {
        fill_rect(world, cc - 13 + 5 * j, b - 11, 2, 9, COURT_LIGHT);
        fill_rect(world, cc - 12 + 5 * j, b - 11, 1, 9, 0xB8A988u);
    }
    fill_rect(world, cc - 12, b - 16, 25, 3, 0xD8CCA8u);
    fill_rect(world, cc - 12, b - 16, 25, 1, COURT_LIGHT);
    fill_ellipse_rows(world, cc, b - 16, 8.0f, 8.0f, -9, -1, 0x78AE96u);
    fill_rect(world, cc - 7, b - 21, 3, 4, 0x9CC8B0u);
    fill_rect(world, cc - 2, b - 28, 5, 4, COURT_STONE);
    fill_rect(world, cc - 1, b - 31, 3, 3, COURT_LIGHT);
    plot_pixel(world, cc, b - 33, 0xD0402Au);

    // Arch feet, reaching one row below the base.
    fill_rect(world, x - 39, b - 2, 15, 3, 0xB8A888u);
    fill_rect(world, x + 25, b - 2, 15, 3, 0xB8A888u);

    // The arch column by column, light steel on the left leg to dark on the right.
    for (int a = -36; a <= 36; ++a) {
        const int outer = arch_height(a, 36.0f, 74.0f);
        const int inner = (a > 26 || a < -26) ? 0 : arch_height(a, 27.0f, 68.0f);
        float c = 0.75f * (float)a / 36.0f + 0.5f;
        c = clamp_unit(c);
        const uint32_t plain = pack_rgb(214 + (int)(0.5f - 90.0f * c), 224 + (int)(0.5f - 86.0f * c),
                                        238 + (int)(0.5f - 72.0f * c));
        const uint32_t shade = scale_rgb(plain, 0.74f);
        const uint32_t highlight = lighten(plain, 0.6f);
        for (int h = inner; h <= outer; ++h) {
            uint32_t colour = h == outer ? highlight : (h == inner && inner >= 1 ? shade : plain);
            if (h % 8 == 7) colour = scale_rgb(colour, 0.92f);  // the seams between sections
            plot_pixel(world, x + a, b - h, colour);
        }
    }

    // Two glints that swap places every 1.11 s.
    if (is_odd(truncate_wide(time_phase(world->total_time, 0.9f, 2.0)))) {
        plot_pixel(world, x - 20, b - 41, 0xFFFFFFu);
        plot_pixel(world, x + 14, b - 63, 0xFFFFFFu);
    } else {
        plot_pixel(world, x - 9, b - 58, 0xFFFFFFu);
        plot_pixel(world, x + 25, b - 30, 0xFFFFFFu);
    }
}
