// The holiday sky effects' quick paths against the plain per-pixel rules they
// stand for: each is drawn over a noisy buffer both ways and must match exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "maths/time_phase.h"
#include "paint/font.h"
#include "paint/primitives.h"
#include "render/sky_effects.h"
#include "support/primitive_canvas.h"
#include "world/random.h"

using primitive_canvas::Canvas;

namespace {

// A canvas whose every pixel, top byte included, is a different hashed value.
Canvas noisy(int width, int height, int view_offset_y, uint32_t salt) {
    // Each index is multiplied, salted and passed through lowbias32, so two canvases made with the
    // same size, offset and salt hold identical noise. A fast and a plain copy are built this way,
    // and any pixel the two paths blend differently shows up as a mismatch.
    Canvas canvas(width, height, view_offset_y);
    for (size_t i = 0; i < canvas.pixels.size(); ++i) canvas.pixels[i] = lowbias32((uint32_t)i * 0x9E3779B1u + salt);
    return canvas;
}

// Sets the seed, the holiday and a clock of 23:59:(60 - seconds_left). So seconds_left 7 gives
// second 53, and 11 gives second 49, which is one second before the last ten.
void set_eve(World* w, int ground_row, double t, int seconds_left) {
    w->seed = 0x2468ACE1u;
    w->ground_row = ground_row;
    w->holiday_mode = HOLIDAY_NEW_YEARS_EVE;
    w->total_time = t;
    w->clock_hour = 23;
    w->clock_minute = 59;
    w->clock_second = 60 - seconds_left;
}

// The countdown drawn pixel by pixel: the dimmed box, its gold frame and the digits.
void plain_countdown(World* w, int seconds, float t) {
    char text[16];
    snprintf(text, sizeof text, "%d", seconds);
    // Values from 10 upward take two glyphs, so the tested 1, 7 and 10 cover both widths.
    const int n = seconds >= 10 ? 2 : 1;
    // The scale is height / 36 capped at 8, and any value below 3 becomes 2: height 180 gives 5,
    // 30 gives 2 and 400 gives 8.
    int k = w->height / 36;
    if (k > 8) k = 8;
    if (k < 3) k = 2;
    // Glyphs sit 6k apart and the last drops its trailing gap of k. With k 5 and two digits, tw is
    // 55 and x0 is 160 - 27 = 133, so left is 123 and right is 197, the columns the countdown test
    // expects at 59:50.
    const int tw = 6 * k * n - k;
    const int x0 = w->width / 2 - tw / 2;
    const int y0 = (int)(0.2f * (float)w->ground_row);
    // The box runs from 8 rows above the digits to 7 rows below their 7k rows. With ground 136, y0
    // is 27, top is 19 and bottom is 69.
    const int top = y0 - 8, bottom = y0 + 7 * k + 7, left = x0 - 10, right = x0 + tw + 9;
    // The dimming also covers the frame rows, and the frame spans are then drawn over them, so the
    // frame's colour comes from the spans alone.
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) blend_pixel(w, x, y, 0x0A0E2A, 150);
    fill_span(w, left, right, top, top, 0xFFD23F);
    fill_span(w, left, right, bottom, bottom, 0xFFD23F);
    fill_span(w, left, left, top, bottom, 0xFFD23F);
    fill_span(w, right, right, top, bottom, 0xFFD23F);
    // The ink flips with the parity of trunc(6t). At t 3.0 this is 18, giving gold; at t 777.25 it
    // is 4663, giving white, so the two tested clocks show both colours.
    const uint32_t ink = (truncate_wide(6.0f * t) & 1) ? 0xFFFFFF : 0xFFD23F;
    // Each digit's shadow is drawn one pixel down and right before its ink, so the ink covers the
    // shadow wherever they overlap.
    for (int c = 0, pen = x0; c < n; ++c, pen += 6 * k) {
        const int glyph = find_digit_glyph(text[c]);
        draw_digit_glyph(w, pen + 1, y0 + 1, glyph, k, 0x3A2A08);
        draw_digit_glyph(w, pen, y0, glyph, k, ink);
    }
}

}  // namespace

TEST(HolidaySkyPlainRules, the_countdown_box_dims_what_lies_under_it_as_blending_each_pixel_does) {
    // Eleven seconds out the sky holds the same confetti and no box, so the
    // plain picture is that sky with the countdown drawn over it pixel by pixel.
    // The small buffers cut the box on both sides and, with the ground at the
    // top or above it, across its top rows.
    struct Size {
        int width, height;
    } sizes[] = {{320, 180}, {40, 30}, {700, 400}};
    for (const Size& size : sizes)
        for (int ground_row : {136, 0, -30})
            for (int seconds : {1, 7, 10})
                for (double t : {3.0, 777.25}) {
                    SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height << " ground " << ground_row
                                                      << " seconds " << seconds << " t " << t);
                    // Seconds 7 runs under a view offset of 9, to show the box lands in the same
                    // place whatever the offset.
                    const int offset = seconds == 7 ? 9 : 0;
                    Canvas fast = noisy(size.width, size.height, offset, (uint32_t)seconds);
                    Canvas plain = noisy(size.width, size.height, offset, (uint32_t)seconds);
                    set_eve(fast.get(), ground_row, t, seconds);
                    draw_holiday_sky_effects(fast.get());
                    World* w = plain.get();
                    // The plain copy is drawn at eleven seconds out, so the effect adds no box and
                    // only the box is left to draw by hand.
                    set_eve(w, ground_row, t, 11);
                    draw_holiday_sky_effects(w);
                    // The effect restores the caller's offset when it finishes. Zeroing it here
                    // puts the hand-drawn box in the same screen rows the effect used.
                    w->view_offset_y = 0;
                    plain_countdown(w, seconds, (float)t);
                    ASSERT_EQ(fast.pixels, plain.pixels);
                }
}

TEST(HolidaySkyPlainRules, a_dotted_glow_cut_at_the_buffer_edges_blends_what_the_plain_disc_does) {
    // Centres on, beside and across every edge, under shifted views.
    for (int offset : {0, 7, -5})
        for (int reach : {5, 6}) {
            // This squared-distance bound goes to both paths alike; the plain loop applies it over
            // the square of half-width reach.
            const int limit = reach == 5 ? 25 : 39;
            Canvas fast = noisy(40, 30, offset, 11u), plain = noisy(40, 30, offset, 11u);
            // Some centres lie wholly off the 40 by 30 buffer, such as -12 with reach 6 (columns
            // -18 to -6) or 46. Others, such as 0, 39 and 29, cut the disc at an edge.
            for (int x : {-12, -6, -5, 0, 3, 20, 36, 39, 44, 46})
                for (int y : {-16, -7, -2, 0, 15, 28, 29, 35})
                    for (int strength : {9, 30}) {
                        blend_dotted_disc(fast.get(), x, y, reach, limit, 0x7CFF5A, strength);
                        // Every offset in the square whose squared length is within the limit and
                        // whose dx + dy is even is blended, a checkerboard: (1, 1) is drawn and
                        // (1, 0) never. All centres accumulate on both canvases in the same order,
                        // so overlapping blends must agree too.
                        for (int dy = -reach; dy <= reach; ++dy)
                            for (int dx = -reach; dx <= reach; ++dx)
                                if (dx * dx + dy * dy <= limit && ((dx + dy) & 1) == 0)
                                    blend_pixel(plain.get(), x + dx, y + dy, 0x7CFF5A, strength);
                    }
            ASSERT_EQ(fast.pixels, plain.pixels) << "offset " << offset << " reach " << reach;
        }
}

TEST(HolidaySkyPlainRules, the_ground_mist_blends_each_dotted_bank_pixel_by_its_ellipse_rule) {
    struct Case {
        int width, height, ground_row, offset;
    } cases[] = {{320, 180, 136, 0}, {40, 30, 27, 0}, {40, 30, -3, 4}, {1, 12, 5, 0}, {700, 60, 55, -9}};
    for (const Case& c : cases)
        for (double time : {0.0, 5.5, 1234.75, 3.0e7}) {
            SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " ground " << c.ground_row << " t "
                                              << time);
            Canvas fast = noisy(c.width, c.height, c.offset, 5u), plain = noisy(c.width, c.height, c.offset, 5u);
            // Both copies need the same seed, because the banks' places are hashed from it.
            fast.get()->seed = plain.get()->seed = 0x0DDBA11u;
            const float W = (float)c.width;
            draw_ground_mist(fast.get(), time, W, c.ground_row);
            // Centres wrap over the width plus 120 and are then moved left by 60, so they range
            // from -60 to W + 60 and a bank of half-width 46 can slide fully off either side.
            const float loop = W + 120.0f;
            for (int i = 0; i < 5; ++i) {
                // Five banks are drawn, each keyed by its index under the seed's key; u0 sets its
                // start and u1 its rate.
                const uint32_t item = chain_hash(hash_key(0x0DDBA11u, 0xF06), i);
                const float u0 = cell_draw_hashed(item, 0), u1 = cell_draw_hashed(item, 1);
                const float drift = time_phase(time, 2.0f + 2.0f * u1, loop);
                const int centre = (int)truncate_wide(fmodf(drift + u0 * loop, loop)) - 60;
                for (int dy = -5; dy <= 2; ++dy)
                    for (int dx = -46; dx <= 46; ++dx) {
                        if ((dx + dy) & 1) continue;
                        // The ellipse has a half-width of 46 (46² = 2116) and a vertical term over
                        // 30, clipped to dy -5 to 2. Strength is (1 - e) × 12 truncated, so the
                        // centre blends at 12 and dx 23, dy 0 (e = 0.25) blends at 9.
                        const float e = (float)(dx * dx) / 2116.0f + (float)(dy * dy) / 30.0f;
                        if (e < 1.0f)
                            blend_pixel(plain.get(), centre + dx, c.ground_row + 1 + dy, 0xC8B8E8,
                                        (int)((1.0f - e) * 12.0f));
                    }
            }
            ASSERT_EQ(fast.pixels, plain.pixels);
        }
}
