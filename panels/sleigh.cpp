// The sleigh of Christmas: the panel hangs on a rope loop under a red sleigh
// with presents and its driver, pulled by four reindeer (the leader's nose
// glowing red) and trailed by golden sparkles.
#include <cmath>
#include <cstdint>

#include "maths/time_phase.h"
#include "paint/line.h"
#include "paint/primitives.h"
#include "panels/carriers.h"
#include "panels/panel.h"

static const uint32_t SLEIGH_ROPE = 0x4A3A2A;
static const uint32_t SLEIGH_BODY = 0xC42A2A;
static const uint32_t SLEIGH_BODY_TOP = 0xE85050;
static const uint32_t SLEIGH_BODY_BAND = 0x8A1A1A;
static const uint32_t SLEIGH_GOLD = 0xFFD23F;
static const uint32_t PRESENT_BOX = 0x8A5A2B;
static const uint32_t PRESENT_LID = 0xB27A43;
static const uint32_t PRESENT_BLUE = 0x4FA6F5;
static const uint32_t PRESENT_RED_DOT = 0xFF3B3B;
static const uint32_t DRIVER_COAT = 0xD42A2A;
static const uint32_t DRIVER_FACE = 0xFFE0C0;
static const uint32_t DRIVER_WHITE = 0xFFFFFF;
static const uint32_t DRIVER_EYES = 0x1A1410;
static const uint32_t REINS = 0xCFA45A;
static const uint32_t REINDEER_BODY = 0x9A6A3A;
static const uint32_t REINDEER_STRAP = 0xB88450;
static const uint32_t REINDEER_RING = 0xF4F4F4;
static const uint32_t REINDEER_SHADE = 0x6E4824;
static const uint32_t REINDEER_EYE = 0x101010;
static const uint32_t REINDEER_NOSE = 0x2A1A10;
static const uint32_t LEADER_NOSE = 0xFF2A2A;
static const uint32_t REINDEER_ANTLER = 0xD8C8A0;
static const uint32_t NOSE_GLOW = 0xFF4040;

static const int ROPE_MAX_POINTS = 160;
static const int REINDEER_COUNT = 4;
static const int SPARKLE_COUNT = 12;

// The sleigh, its presents and the driver, placed from the reference column r
// (by the panel's right edge) and row ys; the running time drives the arm on the reins.
static void draw_sleigh_body(World* world, int r, int ys, double time) {
    fill_span(world, r - 26, r - 5, ys + 10, ys + 17, SLEIGH_BODY);
    fill_span(world, r - 26, r - 5, ys + 10, ys + 10, SLEIGH_BODY_TOP);
    fill_span(world, r - 6, r - 4, ys + 6, ys + 13, SLEIGH_BODY);  // curled front
    fill_span(world, r - 5, r - 4, ys + 5, ys + 6, SLEIGH_GOLD);   // front tip
    fill_span(world, r - 26, r - 5, ys + 15, ys + 16, SLEIGH_BODY_BAND);
    fill_span(world, r - 23, r - 8, ys + 12, ys + 12, SLEIGH_GOLD);   // stripe
    fill_span(world, r - 28, r - 3, ys + 20, ys + 20, SLEIGH_GOLD);   // runner
    fill_span(world, r - 30, r - 28, ys + 18, ys + 19, SLEIGH_GOLD);  // runner's back curl
    fill_span(world, r - 23, r - 23, ys + 18, ys + 19, SLEIGH_GOLD);  // struts
    fill_span(world, r - 10, r - 10, ys + 18, ys + 19, SLEIGH_GOLD);

    fill_span(world, r - 25, r - 18, ys + 3, ys + 10, PRESENT_BOX);
    fill_span(world, r - 25, r - 18, ys + 3, ys + 4, PRESENT_LID);
    fill_span(world, r - 22, r - 21, ys + 5, ys + 6, SLEIGH_GOLD);  // ribbon knot
    fill_span(world, r - 24, r - 24, ys + 1, ys + 1, PRESENT_RED_DOT);
    fill_span(world, r - 20, r - 18, ys, ys + 2, PRESENT_BLUE);
    fill_span(world, r - 19, r - 19, ys - 1, ys - 1, SLEIGH_GOLD);  // bow

    fill_span(world, r - 14, r - 8, ys + 3, ys + 9, DRIVER_COAT);
    fill_span(world, r - 13, r - 9, ys - 2, ys + 2, DRIVER_FACE);
    fill_span(world, r - 13, r - 9, ys + 1, ys + 3, DRIVER_WHITE);  // beard
    fill_span(world, r - 14, r - 9, ys - 5, ys - 2, DRIVER_COAT);   // hat
    fill_span(world, r - 14, r - 9, ys - 3, ys - 3, DRIVER_WHITE);  // hat band
    fill_span(world, r - 16, r - 14, ys - 7, ys - 5, DRIVER_WHITE); // bobble
    fill_span(world, r - 12, r - 12, ys - 1, ys - 1, DRIVER_EYES);
    fill_span(world, r - 9, r - 9, ys - 1, ys - 1, DRIVER_EYES);
    // The arm shakes the reins.
    const int m = (int)floorf(1.2f * sinf(time_phase(time, 7.0f, TWO_PI)));
    fill_span(world, r - 9, r - 6, ys + 4 + m, ys + 5 + m, DRIVER_COAT);
}

// The leader's nose light: a soft red disc that pulses every quarter second.
static void draw_nose_glow(World* world, int cx, int cy, double time) {
    const int strength = (truncate_wide(time_phase(time, 4.0f, 2.0)) & 1) ? 40 : 22;
    for (int dy = -5; dy <= 5; ++dy)
        for (int dx = -5; dx <= 5; ++dx)
            if (dx * dx + dy * dy <= 23) blend_pixel(world, cx + dx, cy + dy, NOSE_GLOW, strength);
}

// Reindeer k (0 beside the sleigh, 3 leading) galloping 0.9 rad behind the one in front.
static void draw_sleigh_reindeer(World* world, int k, int r, int ys, double time) {
    const float w = time_phase(time, 7.0f, TWO_PI) + 0.9f * (float)k;
    const int bob = (int)floorf(1.6f * sinf(w));
    const int stride = (int)floorf(3.0f * sinf(w));
    const int a = r + 2 + 17 * k;
    const int b = ys + 15 - (k & 1) + bob;  // odd reindeer fly a row higher

    if (k == 0) draw_line(world, a - 11, b - 5, r, ys + 13, REINS, ROPE_MAX_POINTS);
    else draw_line(world, a - 11, b - 5, a - 10, b - 5, REINS, ROPE_MAX_POINTS);

    fill_span(world, a - 8, a + 4, b - 8, b - 3, REINDEER_BODY);
    fill_span(world, a - 8, a + 4, b - 8, b - 8, REINDEER_STRAP);
    fill_span(world, a - 8, a + 4, b - 3, b - 3, REINDEER_SHADE);  // belly
    // Near legs reach forward as the far legs swing back.
    fill_span(world, a + stride - 7, a + stride - 6, b - 3, b + 1, REINDEER_SHADE);
    fill_span(world, a - stride - 4, a - stride - 3, b - 3, b + 1, REINDEER_BODY);
    fill_span(world, a + stride + 1, a + stride + 2, b - 3, b + 1, REINDEER_SHADE);
    fill_span(world, a - stride + 4, a - stride + 5, b - 3, b + 1, REINDEER_BODY);
    fill_span(world, a + 4, a + 6, b - 12, b - 7, REINDEER_BODY);   // neck
    fill_span(world, a + 5, a + 10, b - 14, b - 11, REINDEER_BODY); // head
    fill_span(world, a + 8, a + 8, b - 13, b - 13, REINDEER_EYE);
    const bool leader = k == REINDEER_COUNT - 1;
    fill_span(world, a + 11, a + 12, b - 13, b - 12, leader ? LEADER_NOSE : REINDEER_NOSE);
    // The glow goes on before the antlers, which stay unblended.
    if (leader) draw_nose_glow(world, a + 12, b - 12, time);
    fill_span(world, a + 6, a + 6, b - 18, b - 14, REINDEER_ANTLER);
    fill_span(world, a + 7, a + 7, b - 20, b - 18, REINDEER_ANTLER);
    fill_span(world, a + 5, a + 5, b - 20, b - 19, REINDEER_ANTLER);
    fill_span(world, a - 9, a - 8, b - 8, b - 7, REINDEER_RING);
}

// Twelve sparkles born white behind the sleigh, drifting left as they turn gold.
static void draw_sparkle_trail(World* world, int r, int ys, double time) {
    const float age = time_phase(time, 1.4f, 1.0);
    for (int i = 0; i < SPARKLE_COUNT; ++i) {
        const float f = fmodf(age + 0.31f * (float)i, 1.0f);
        if (!(f < 0.9f)) continue;
        int green = 255 + (int)(0.5f - 45.0f * f);
        int blue = 255 + (int)(0.5f - 192.0f * f);
        green = green < 0 ? 0 : (green > 255 ? 255 : green);
        blue = blue < 0 ? 0 : (blue > 255 ? 255 : blue);
        const int x = r - 28 - (int)(30.0f * f);
        const int y = ys + 18 + (int)(5.0f * sinf(2.3f * (float)i));
        plot_pixel(world, x, y, 0xFF0000u | ((uint32_t)green << 8) | (uint32_t)blue);
    }
}

void draw_sleigh(World* world, const PanelSlot* slot, int kind, int scale, int w, int h) {
    const double time = world->total_time;
    // Each slot bobs with its own phase, reduced before the time term is added.
    const float phase = choose_slot_phase(slot->slot_hash, 1.0f);
    const int bob = (int)floorf(2.0f * sinf(time_phase(time, 1.1f, TWO_PI) + phase) + 0.5f);
    const int ys = (int)(0.1f * (float)world->ground_row) + bob;
    // The panel swings half as far again as the sleigh.
    const int px = slot->screen_x - w / 2;
    const int py = ys + bob / 2 + 30;
    const int r = slot->screen_x + w / 2;

    draw_line(world, px + 2, py, r - 24, ys + 20, SLEIGH_ROPE, ROPE_MAX_POINTS);
    draw_line(world, r - 2, py, r - 8, ys + 20, SLEIGH_ROPE, ROPE_MAX_POINTS);
    // The rope loop round the panel: only the bar and the rows just above and
    // below the panel stay in sight.
    fill_span(world, px, px + 1, py - 1, py + h, SLEIGH_ROPE);
    fill_span(world, r - 2, r - 1, py - 1, py + h, SLEIGH_ROPE);
    fill_span(world, px - 1, px + w, py - 2, py - 2, SLEIGH_ROPE);

    draw_info_panel(world, px, py, kind, scale);

    draw_sleigh_body(world, r, ys, time);
    for (int k = 0; k < REINDEER_COUNT; ++k) draw_sleigh_reindeer(world, k, r, ys, time);
    draw_sparkle_trail(world, r, ys, time);
}
