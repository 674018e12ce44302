// Large features on the floor of the lakes one swims in: sunken ships, giant
// clams that gape to show a pearl, and octopus dens between rocks. They follow
// one another along the lake in a fixed cycle of five 200-px cells.
#include <cmath>
#include <cstdint>

#include "maths/colour.h"
#include "maths/smooth.h"
#include "maths/time_phase.h"
#include "paint/ellipse.h"
#include "paint/primitives.h"
#include "paint/view_cells.h"
#include "render/lake_contents.h"
#include "world/random.h"
#include "world/terrain.h"

// Each cell holds at most one feature, set 70 plus up to 70 more px into the cell, so two features
// in neighbouring cells stand at least about 130 px apart.
static const int FEATURE_CELL = 200;
// Mixed with the lake seed so the features draw from a hash stream of their own, apart from the
// props, schools and squids, which use other salts.
static const uint32_t FEATURE_SALT = 0xD1FE;

// The base and the lid swap which of rib and rim colour they put on their outer edge and which on
// their straight edge.
static const uint32_t SHELL_PALE = 0xE6D8B4;
static const uint32_t SHELL_RIB = 0xB8A57C;
static const uint32_t SHELL_RIM = 0xFFF3D2;

// How far the clam's shells stand apart, 0 shut to 1 wide, at phase ph of its cycle.
static float clam_gape(float ph) {
    // The clam eases open over phases 0 to 0.42, stays wide until 0.8, then snaps shut in a
    // straight line by 0.85; phase 0.825, for example, gives 1 - 0.025 / 0.05 = 0.5.
    if (ph < 0.42f) return smoothstep_clamped(ph / 0.42f);
    if (ph < 0.8f) return 1.0f;
    if (ph < 0.85f) return 1.0f - (ph - 0.8f) / 0.05f;
    return 0.0f;  // also for a phase that is not a number
}

// A shell pixel, speckled with algae where the cell's hash of its key says so.
static void plot_shell(World* world, int x, int y, int bed, uint32_t rgb, uint32_t cell_value, int32_t key) {
    // Rows below the bed row are skipped, so neither shell ever paints into the floor.
    if (y > bed) return;
    // A pixel is speckled where the low four bits of its hash are zero; the key is tied to the
    // pixel's place in the shell, so the speckles stay put from frame to frame.
    if ((chain_hash(cell_value, key) & 15u) == 0) rgb = mix_rgb(rgb, 0x4F8A5A, 0.6f);
    plot_pixel(world, x, y, rgb);
}

// Draws a base half-shell and a lid that turns about the hinge by up to 0.62 rad. While the clam
// is open it also fills the gap with mantle and shows a pearl, a glint and rising bubbles.
static void draw_giant_clam(World* world, int sx, int bed, uint32_t cell, double time) {
    const uint32_t cell_value = cell * HASH_KEY_MULTIPLIER;
    // The hashed offset puts each clam at its own point of the cycle, so neighbouring clams do not
    // open together.
    const float gape = clam_gape(fmodf(cell_draw_hashed(cell, 1) + time_phase(time, 0.15f, 1.0), 1.0f));
    const float theta = 0.62f * gape;

    // Below this gape the gap is too thin to be worth filling with mantle.
    if (gape > 0.04f) {
        // The mantle in the gap, which widens away from the hinge.
        const float slope = tanf(theta);
        const int64_t crawl = truncate_wide(time_phase(time, 4.0f, 9.0));  // the stripes repeat every 9 steps
        for (int x = sx - 14; x <= sx + 14; ++x) {
            // The gap height at column x is half the lid's rise at its distance from the hinge;
            // fully open, tan(0.62) is about 0.716, so at x = sx - 14 this gives 0.716 * 29 * 0.5
            // + 0.5 = 10.9, or 10 rows.
            const int h = (int)(slope * (float)(sx + 15 - x) * 0.5f + 0.5f);
            plot_pixel(world, x, bed - 8 - h, (x & 1) ? 0xFF7AC8 : 0xFFB0DC);
            for (int y = bed - 7 - h; y <= bed - 8; ++y) {
                // Adding 5x + 3y gives diagonal stripes, and its value mod 9 is split into thirds
                // for three colours; the crawl term slides the stripes along over time.
                const int64_t m = non_negative_mod(5 * (int64_t)x + 3 * (int64_t)y + crawl, 9);
                plot_pixel(world, x, y, m < 3 ? 0x2FA8D8 : (m < 6 ? 0x8A5AD8 : 0x2FC4B2));
            }
        }
    }

    // The base is a half ellipse 15 px to each side and 7 deep, hanging from row bed - 7 down to
    // the bed at the middle; at i = 9, 7 * sqrt(1 - 81 / 225) = 5.6 rounds to 6 rows.
    for (int i = -15; i <= 15; ++i) {
        const int hh = (int)(7.0f * sqrtf(fmaxf(0.0f, 1.0f - (float)(i * i) / 225.0f)) + 0.5f);
        for (int j = 0; j <= hh; ++j) {
            uint32_t rgb = SHELL_PALE;
            if (j == hh) rgb = SHELL_RIB;
            else if (j == 0) rgb = SHELL_RIM;
            else if ((i & 3) == 2) rgb = SHELL_RIB;
            plot_shell(world, sx + i, bed - 7 + j, bed, rgb, cell_value, 13 * i + j);
        }
    }

    // The lid turns about the hinge at (sx + 15, bed - 7).
    const float ct = cosf(theta), st = sinf(theta);
    // The lid is sampled in half-pixel steps along and across, so turning it leaves no holes. With
    // theta at 0 it is a half-sine dome 30 px long and 8 px high, lying above the base to the left
    // of the hinge.
    for (int a = 0; a < 60; ++a) {
        const float along = 0.5f * (float)a;
        const int hh = (int)(16.0f * sinf(3.14159265f * along / 30.0f));
        for (int j = 0; j <= hh; ++j) {
            const float across = 0.5f * (float)j;
            const int px = (int)floorf(-along * ct + across * st + 0.5f);
            const int py = (int)floorf(-along * st - across * ct + 0.5f);
            uint32_t rgb = SHELL_PALE;
            if (j == hh) rgb = SHELL_RIM;
            else if (j == 0) rgb = SHELL_RIB;
            else if (((int)along & 3) == 2) rgb = SHELL_RIB;
            plot_shell(world, sx + 15 + px, bed - 7 + py, bed, rgb, cell_value, 17 * a + j);
        }
    }

    // Written as a negation, so a gape that is not a number also returns here; the pearl shows
    // only once the shell is open past 0.3.
    if (!(gape > 0.3f)) return;
    // A disc of radius 3 around (sx - 1, bed - 10), with a highlight and a shadow pixel.
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx)
            if (dx * dx + dy * dy <= 9) plot_pixel(world, sx - 1 + dx, bed - 10 + dy, 0xF4EEF8);
    plot_pixel(world, sx - 2, bed - 11, 0xFFFFFF);
    plot_pixel(world, sx, bed - 9, 0xC9B8E0);
    // The glint above the pearl flashes while this sine is over 0.6; a hashed offset for each clam
    // keeps the flashes apart.
    if (sinf(time_phase(time, 2.2f, TWO_PI) + 6.0f * cell_draw_hashed(cell, 2)) > 0.6f) {
        plot_pixel(world, sx + 1, bed - 14, 0xFFFFFF);
        plot_pixel(world, sx + 1, bed - 15, 0xFFFFFF);
        plot_pixel(world, sx, bed - 14, 0xFFFFFF);
        plot_pixel(world, sx + 2, bed - 14, 0xFFFFFF);
    }
    // Three bubbles a third of a cycle apart rise 34 px from bed - 15 and fade as they go; at f =
    // 0.5 a bubble sits at bed - 32 with alphas 100 and 60.
    const float bubble_start = cell_draw_hashed(cell, 3);
    const float rise = time_phase(time, 0.5f, 1.0), sway = time_phase(time, 2.0f, TWO_PI);
    for (int i = 0; i < 3; ++i) {
        const float f = fmodf(rise + 0.33f * (float)i + bubble_start, 1.0f);
        if (!(f >= 0.0f)) continue;  // only a clock running backwards gets here
        const int wobble = (int)truncate_wide(floorf(1.5f * sinf(sway + 2.0f * (float)i) + 0.5f));
        const int x = sx - 6 + 6 * i + wobble;
        const int y = bed - 15 - (int)(34.0f * f);
        blend_pixel(world, x, y, 0xCFF3FF, (int)(200.0f * (1.0f - f)));
        blend_pixel(world, x + 1, y, 0xCFF3FF, (int)(120.0f * (1.0f - f)));
    }
}

// Piles three rocks around a dark mouth and scatters pebbles. An octopus peeks out of the mouth,
// bobbing and blinking, with six arms spread over the bottom rows. Two shells lie on either side.
static void draw_octopus_den(World* world, int sx, int bed, uint32_t cell, double time) {
    // Clip row bed + 1 keeps the rocks from painting below the bed row.
    draw_rock(world, sx - 12, bed - 8, 13.0f, 10.0f, bed + 1);
    draw_rock(world, sx + 12, bed - 6, 11.0f, 8.0f, bed + 1);
    draw_rock(world, sx, bed - 14, 14.0f, 7.0f, bed + 1);
    fill_ellipse_rows(world, sx, bed - 5, 7.0f, 6.0f, -8, 5, 0x14101C);  // the mouth, down to bed

    const uint32_t cell_value = cell * HASH_KEY_MULTIPLIER;
    // Sixteen pebbles fall in a 44-px band, between rows bed - 18 and the bed; their keys start at
    // 40 so they do not reuse the cell's low indices.
    for (int i = 0; i < 16; ++i) {
        const uint32_t item = chain_hash(cell_value, i + 40);
        const int y = bed - 18 + (int)(17.0f * cell_draw_hashed(item, 1));
        if (y > bed) continue;
        plot_pixel(world, sx - 22 + (int)(44.0f * cell_draw_hashed(item, 0)), y, (i & 1) ? 0x8A8FA2 : 0x4A4D5C);
    }

    const uint32_t body = (cell & 1u) ? 0xE0508A : 0xFF8A4A;
    const float u2 = cell_draw_hashed(cell, 2), u3 = cell_draw_hashed(cell, 3);
    // The bob is -1, 0 or 1 row, with a hashed phase for each den.
    const int bob = (int)truncate_wide(floorf(sinf(time_phase(time, 1.6f, TWO_PI) + 6.0f * u3) + 0.5f));
    const int c = bed + bob - 7;
    fill_ellipse(world, sx + 1, c, 7.0f, 6.0f, body);
    fill_ellipse(world, sx - 1, c - 2, 3.5f, 2.4f, lighten(body, 0.32f));
    fill_span(world, sx - 4, sx - 1, c, c + 3, 0xFFFFFF);
    fill_span(world, sx + 2, sx + 5, c, c + 3, 0xFFFFFF);
    // The pupils show for all but the first 0.18 of each 4.5 units of this hashed clock; in that
    // slice a lid line across both eyes stands in for them.
    if (fmodf(6.0f * u3 + time_phase(time, 1.0f, 4.5), 4.5f) >= 0.18f) {
        fill_span(world, sx - 2, sx - 1, c + 1, c + 3, 0x1D1020);
        fill_span(world, sx + 4, sx + 5, c + 1, c + 3, 0x1D1020);
    } else {
        fill_span(world, sx - 4, sx + 5, c + 2, c + 2, scale_rgb(body, 0.6f));  // a blink
    }

    // Three segments per arm keep every arm above the floor row.
    const float reach = 0.6f * (0.5f * sinf(time_phase(time, 0.7f, TWO_PI) + 6.0f * u2) + 0.5f) + 0.6f;
    const float wave = time_phase(time, 2.4f, TWO_PI);
    const uint32_t sucker = lighten(body, 0.35f);
    // Six arm roots sit 2 px apart, from sx - 5 to sx + 5, with three segments from bed - 2 down
    // to the bed row.
    for (int a = 0; a < 6; ++a) {
        for (int j = 0; j < 3; ++j) {
            const float sway = sinf(-0.5f * (float)j + wave + 0.9f * (float)a) * (0.22f * (float)j + 0.8f) * reach;
            // The outer arms splay with depth through the integer term j * (a - 3) / 5; for arm 0
            // this gives 0 at j = 1 and -1 at j = 2, and the sway grows toward the tip.
            const int x = sx - 5 + 2 * a + j * (a - 3) / 5 + (int)truncate_wide(floorf(sway + 0.5f));
            plot_pixel(world, x, bed - 2 + j, j == 1 ? sucker : body);
        }
    }

    // A pale shell on the left and a pink shell on the right, 18 px out from the den.
    plot_pixel(world, sx - 18, bed - 1, 0xF4E8D0);
    plot_pixel(world, sx - 17, bed - 1, 0xF4E8D0);
    plot_pixel(world, sx - 17, bed - 2, 0xD8C8A8);
    plot_pixel(world, sx + 18, bed - 1, 0xFFB0C0);
    plot_pixel(world, sx + 19, bed - 1, 0xFFB0C0);
    plot_pixel(world, sx + 18, bed - 2, 0xE890A0);
}

void draw_lake_features(World* world) {
    if (!world->lake_active) return;
    const int64_t c0 = world_column_wide(world->camera_x);
    const double time = world->total_time;
    const uint32_t key = hash_key(world->lake_seed, FEATURE_SALT);
    // A margin of 110 px lets a feature whose cell lies just off screen still draw the part that
    // reaches into view.
    const CellRange cells = cells_in_view(world, c0, 110, FEATURE_CELL);
    for (int64_t n64 = cells.first; n64 <= cells.last; ++n64) {
        const int32_t n = (int32_t)n64;
        const uint32_t cell = chain_hash(key, n);
        const int64_t x = FEATURE_CELL * n64 + 70 + (int64_t)(70.0f * cell_draw_hashed(cell, 1));
        // Features keep 100 px from both shores; the negated test also skips a position that is
        // not a number.
        if (!((double)x >= world->lake_start_x + 100.0 && (double)x <= world->lake_end_x - 100.0)) continue;
        const int depth = sample_lake_depth(world, x);
        // Water shallower than 26 rows has no room for a feature.
        if (depth < 26) continue;
        const int bed = world->ground_row + depth;
        const int sx = (int)(x - c0);
        // The seed shifts where the cycle starts; from there, five cells in a row run wreck, clam,
        // den, clam, wreck.
        switch (((world->lake_seed >> 9) + (uint32_t)n) % 5u) {
            case 0:
            case 4: {
                // A lagoon buries most of the hull so the wreck stays under water.
                const int burial = world->lake_kind == LAKE_DEEP ? 3 : (depth >= 31 ? 24 : 18);
                draw_shipwreck(world, sx, bed, burial, cell, time);
                break;
            }
            case 1:
            case 3: draw_giant_clam(world, sx, bed, cell, time); break;
            default: draw_octopus_den(world, sx, bed, cell, time); break;
        }
    }
}
