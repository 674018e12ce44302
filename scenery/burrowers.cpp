// Earthworms wriggling in their burrows and moles digging, on the animal grid
// of the underground. Both face e = +1 (right) or -1 (left).
#include <cmath>

#include "maths/colour.h"
#include "maths/time_phase.h"
#include "paint/ellipse.h"
#include "paint/primitives.h"
#include "scenery/underground.h"
#include "world/random.h"

// Segment colours of a worm, head to tail.
static uint32_t worm_segment_rgb(int n, int band_start) {
    if (n < 3) return 0xD27E88;                                // head
    if (n > band_start && n <= band_start + 3) return 0xF2C0BC;  // the band
    if (n % 3 == 0) return 0xC8707C;                           // rings
    return 0xE89AA4;
}

void draw_earthworm(World* world, int X, int32_t row, int e, float phase, int length, int upright, double time) {
    const int L = length > 0 ? length : 1;
    // A lying worm and its burrow slide back and forth by up to three columns.
    const int sway = (int)floorf(sinf(time_phase(time, 0.35f, TWO_PI) + phase) * 3.0f + 0.5f);
    const int z = upright ? 0 : sway * e;
    const uint32_t burrow = scale_rgb(world->palette.soil, 0.62f);
    if (upright)
        fill_ellipse(world, X, row + L / 2, 2.6f, (float)L * 0.5f + 3.0f, burrow);
    else
        fill_ellipse(world, X + z + (L * e) / 2, row, (float)L * 0.5f + 3.5f, 3.0f, burrow);
    const int band_start = (4 * L) / 10;
    int hx = 0, hy = 0;
    // Tail first, so the head lies on top; the wave is widest at the head.
    const float wriggle = time_phase(time, 3.4f, TWO_PI);
    for (int k = L - 1; k >= 0; --k) {
        const float amplitude = (1.0f - (float)k / (float)L) * 1.3f + 0.8f;
        const int w = (int)floorf(amplitude * sinf(0.62f * (float)k - wriggle + phase) + 0.5f);
        const uint32_t rgb = worm_segment_rgb(k + 1, band_start);
        const uint32_t shade = scale_rgb(rgb, 0.84f);
        if (upright) {
            hx = X + w;
            hy = row + k;
            plot_pixel(world, hx, hy, rgb);
            plot_pixel(world, hx + 1, hy, shade);
        } else {
            hx = X + z + k * e;
            hy = row + w;
            plot_pixel(world, hx, hy, rgb);
            plot_pixel(world, hx, hy + 1, shade);
        }
    }
    if (upright)
        plot_pixel(world, hx, hy - 1, 0xC8707C);
    else
        plot_pixel(world, hx - e, hy, 0xC8707C);
    plot_pixel(world, hx, hy, 0x5A2A30);  // the mouth
}

// Columns c0..c0 + count - 1 facing right, mirrored about X when facing left.
static void mole_span(World* world, int X, int e, int from, int count, int32_t row, uint32_t rgb) {
    const int a = X + e * from, b = X + e * (from + count - 1);
    fill_span(world, a < b ? a : b, a < b ? b : a, row, row, rgb);
}

void draw_mole(World* world, int X, int32_t row, int e, float phase, double time) {
    const BiomePalette& p = world->palette;
    const int b1 = (int)floorf(sinf(time_phase(time, 6.0f, TWO_PI) + phase) * 1.6f + 0.5f);  // paw stroke
    const int b2 = (int)floorf(sinf(time_phase(time, 3.0f, TWO_PI) + phase) * 0.6f + 0.5f);  // body bob
    const int c = b1 > 0 ? 1 : 0;
    const int paw = b1 / 2;
    const uint32_t burrow = scale_rgb(p.soil, 0.55f), fur = 0x4C4658, dark = 0x34303E;
    fill_ellipse(world, X - 15 * e, row + 1, 14.0f, 3.0f, burrow);  // tunnel
    fill_ellipse(world, X + e, row, 10.5f, 7.0f, burrow);           // chamber
    plot_pixel(world, X - 9 * e, row + 1, dark);
    plot_pixel(world, X - 10 * e, row, dark);
    plot_pixel(world, X - 11 * e, row - 1, dark);
    fill_ellipse(world, X - 2 * e, row + 1 + b2, 6.5f, 4.2f, fur);
    fill_ellipse(world, X - 3 * e, row + b2 - 1, 4.5f, 2.2f, 0x6C6680);
    fill_ellipse(world, X + 5 * e, row + b2, 3.6f, 3.2f, fur);
    mole_span(world, X, e, 7, 3, row + b2 - 1, 0xF0A0AA);  // snout
    mole_span(world, X, e, 7, 3, row + b2, 0xF0A0AA);
    for (int dy = -1; dy <= 1; ++dy) plot_pixel(world, X + 10 * e, row + b2 + dy, 0xFFB8C0);
    plot_pixel(world, X + 10 * e, row + b2, 0xE0687A);
    plot_pixel(world, X + 6 * e, row + b2 - 2, 0x0A0810);
    mole_span(world, X, e, 3, 2, row + b2 - 3, dark);  // ear
    // The front paw digs ahead; it reaches one column further while stroking.
    mole_span(world, X, e, 5 + c, 5, row + paw + 2, 0xF2B8B0);
    mole_span(world, X, e, 5 + c, 5, row + paw + 3, 0xF2B8B0);
    mole_span(world, X, e, 8 + c, 3, row + paw + 2, 0xFFE0D8);
    plot_pixel(world, X + (10 + c) * e, row + paw + 3, 0xFFFFFF);
    plot_pixel(world, X + (10 + c) * e, row + paw + 2, 0xFFFFFF);
    plot_pixel(world, X + (9 + c) * e, row + paw + 4, 0xFFFFFF);
    mole_span(world, X, e, 4 - c, 4, row + 3, 0xE0A098);  // hind paw
    mole_span(world, X, e, 4 - c, 4, row + 4, 0xE0A098);
    // Four bits of dirt arc forward and down from the snout, a little out of step.
    const float throw_phase = time_phase(time, 3.0f, 1.0);
    for (int j = 0; j < 4; ++j) {
        const float f = fmodf(throw_phase + 0.27f * (float)j + phase, 1.0f);
        if (!(f >= 0.0f && f < 1.0f)) continue;
        const int dx = (int)(5.0f * f) + 11;
        const int dy = (int)(6.0f * f * f) - (int)(4.0f * f) + 3;
        plot_pixel(world, X + e * dx, row + dy, (j & 1) != 0 ? p.soil_light : scale_rgb(p.soil, 0.85f));
    }
}

// A mole's tunnel reaches 30 columns behind it and an upright worm of 19
// segments 22 rows down; 40 either way covers both.
static const int64_t BURROWER_REACH = 40;

bool burrower_is_off_buffer(const World* world, int64_t x, int32_t y, int64_t cx) {
    return underground_site_is_off_buffer(world, x, y, cx, BURROWER_REACH);
}

void draw_burrower(World* world, int64_t x, int32_t y, uint32_t h, int64_t cx) {
    if (burrower_is_off_buffer(world, x, y, cx)) return;
    const int e = hash_unit_salted(h, 0x92E6A4A8u) < 0.5f ? 1 : -1;
    const float phase = hash_unit_salted(h, 0x18D26F13u) * 6.28f;
    const double time = world->total_time;
    const int X = (int)(x - cx);
    const int32_t row = world->ground_row + y;
    if (hash_unit_salted(h, 0x9EBE397Eu) < 0.58f) {
        const int length = 11 + (int)(9.0f * hash_unit_salted(h, 0x24AA03E9u));
        const int upright = hash_unit_salted(h, 0xAA95CE54u) < 0.3f ? 1 : 0;
        draw_earthworm(world, X, row, e, phase, length, upright, time);
    } else {
        draw_mole(world, X, row, e, phase, time);
    }
}
