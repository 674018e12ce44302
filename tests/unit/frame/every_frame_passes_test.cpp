// The passes drawn in every frame work out what they can per row, per column
// or per frame. Each test here draws a pass and compares every pixel with the
// same rule applied to that pixel alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "maths/colour.h"
#include "maths/smooth.h"
#include "paint/hero_figure.h"
#include "paint/primitives.h"
#include "render/ground.h"
#include "render/sky.h"
#include "support/primitive_canvas.h"
#include "world/hero.h"
#include "world/random.h"
#include "world/terrain.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

// A world with hills high enough to leave the top of the buffer and a lake
// deep enough to reach below its bottom.
void set_up_rough_ground(World* w) {
    w->ground_row = 90;
    w->seed = 77;
    w->lake_seed = 5;
    w->hills_seed = 6;
    w->lake_active = 1;
    w->lake_start_x = 40.0;
    w->lake_end_x = 330.0;
    w->lake_depth = 70.0f;
    w->hills_active = 1;
    w->hills_start_x = 380.0;
    w->hills_end_x = 1100.0;
    w->hills_amplitude = 95.0f;
    w->hills_wavelength = 140.0f;
    w->hills_phase = 0.4f;
    BiomePalette& p = w->palette;
    p.grass_top = 0x10A010;
    p.grass = 0x20B020;
    p.grass_dark = 0x108010;
    p.grass_alt = 0x30C030;
    p.grass_highlight = 0x80F080;
    p.soil = 0x806040;
    p.soil_dark = 0x503020;
    p.soil_light = 0xA08060;
}

// Draws the ground over a canvas and compares each pixel with
// sample_ground_rgb at its own column and depth; untouched above the surface.
void expect_ground_pixel_by_pixel(int width, int height, double camera_x, int view_offset_y) {
    Canvas c(width, height, view_offset_y);
    World* w = c.get();
    set_up_rough_ground(w);
    w->camera_x = camera_x;
    draw_ground_section(w);
    const int64_t c0 = world_column_wide(camera_x);
    int mismatches = 0;
    for (int x = 0; x < width; ++x) {
        const int64_t wx = c0 + x;
        const int top = w->ground_row - sample_terrain_height(w, wx);
        for (int r = 0; r < height; ++r) {
            const int y = r - view_offset_y;
            const uint32_t want = y < top ? SENTINEL : sample_ground_rgb(w, wx, top, y - top);
            if (c.at(x, r) != want && ++mismatches <= 5)
                ADD_FAILURE() << "camera " << camera_x << " offset " << view_offset_y << " at " << x << "," << r;
        }
    }
    EXPECT_EQ(mismatches, 0) << "camera " << camera_x << " offset " << view_offset_y;
}

TEST(EveryFramePasses, ground_section_matches_the_colour_of_each_pixel_on_its_own) {
    struct Case {
        double camera_x;
        int view_offset_y;
    } cases[] = {{0.0, 0},          {-57.5, 35},        {300.0, -70},          {-2147483000.0, 12},
                 {2147483000.0, -5}, {2147483500.0, 3}, {11000000000.0, 7}, {0.0, 200}};
    // 600 columns: more than the ground draws in one go.
    for (const Case& k : cases) expect_ground_pixel_by_pixel(600, 150, k.camera_x, k.view_offset_y);

    // Only the first row of the highest hilltop shows, on the bottom row.
    for (double camera : {420.0, 700.0, 1000.0}) {
        World probe{};
        set_up_rough_ground(&probe);
        int peak = INT32_MAX;
        for (int x = 0; x < 40; ++x) {
            const int top = probe.ground_row - sample_terrain_height(&probe, world_column(camera) + x);
            if (top < peak) peak = top;
        }
        expect_ground_pixel_by_pixel(40, 60, camera, 59 - peak);
    }
}

// A cell holds a letter when it lies inside the grid, before its row's NUL and
// within the width, and is not '.'.
bool plain_letter_cell(const char* const* rows, int row_count, int width, int r, int c) {
    if (r < 0 || r >= row_count || c < 0 || c >= width || !rows[r]) return false;
    for (int k = 0; k <= c; ++k)
        if (rows[r][k] == '\0') return false;
    return rows[r][c] != '.';
}

// The halo cell by cell: a dark rim on the empty cells beside a letter (not in
// the last two rows), a coloured ring on the empty cells two steps away.
void draw_plain_halo(World* w, const char* const* rows, int row_count, int width, int x, int y) {
    const float t = (float)w->total_time;
    const float flicker = hero_flicker(t);
    const float base_hue = 0.085f * t + 0.045f;
    auto letter = [&](int r, int c) { return plain_letter_cell(rows, row_count, width, r, c); };
    for (int r = -2; r <= row_count + 1; ++r) {
        for (int c = -2; c <= width + 1; ++c) {
            if (letter(r, c)) continue;
            const bool near = letter(r, c - 1) || letter(r, c + 1) || letter(r - 1, c) || letter(r + 1, c);
            if (near && r < row_count - 2) {
                blend_pixel(w, x + c, y + r, 0x2A1A5A, (int)((flicker + 0.35f) * 120.0f));
                continue;
            }
            const bool far = near || letter(r, c - 2) || letter(r, c + 2) || letter(r - 2, c) || letter(r + 2, c) ||
                             letter(r - 1, c - 1) || letter(r - 1, c + 1) || letter(r + 1, c - 1) ||
                             letter(r + 1, c + 1);
            if (far)
                blend_pixel(w, x + c, y + r, hsv_colour(0.02f * (float)r + base_hue, 0.55f, 1.0f),
                            (int)((flicker + 0.4f) * 52.0f));
        }
    }
}

TEST(EveryFramePasses, sprite_halo_matches_the_neighbours_of_each_cell_on_its_own) {
    // Rows shorter than the width, a missing row, an empty row, a row running
    // past the width, gaps, and letters on every edge of the grid.
    static const char* const rows[] = {"A.B", "..CD..E", nullptr, "", "F", "G..HH.IJKLMN", ".P.", "M.M.M"};
    struct Case {
        int width, x, y;
        double time;
    } cases[] = {{7, 10, 6, 1.0}, {3, 1, -3, 13.75}, {9, 25, 20, 250.5}, {12, -4, 12, 7.3 * 3 + 0.05}};
    for (const Case& k : cases) {
        Canvas with_halo(32, 28, 2), plain(32, 28, 2);
        with_halo.get()->total_time = plain.get()->total_time = k.time;
        draw_iridescent_sprite(with_halo.get(), rows, 8, k.width, k.x, k.y, 1);
        draw_iridescent_sprite(plain.get(), rows, 8, k.width, k.x, k.y, 0);
        draw_plain_halo(plain.get(), rows, 8, k.width, k.x, k.y);
        EXPECT_EQ(with_halo.pixels, plain.pixels) << "width " << k.width << " at " << k.x << "," << k.y;
    }
}

TEST(EveryFramePasses, sky_gradient_matches_the_band_and_dither_of_each_pixel_on_its_own) {
    struct Case {
        int width, height, ground_row, view_offset_y;
    } cases[] = {{320, 180, 126, 0}, {37, 60, 40, 25}, {5, 40, 30, -12}, {1, 30, 20, 7}, {70, 50, 8, 30}};
    for (const Case& k : cases) {
        Canvas c(k.width, k.height, k.view_offset_y);
        World* w = c.get();
        w->ground_row = k.ground_row;
        w->palette.sky_top = 0x102060;
        w->palette.sky_middle = 0x4080C0;
        w->palette.sky_horizon = 0xF0C080;
        draw_sky_gradient(w);
        int band = (k.ground_row + 13) / 14;
        if (band < 4) band = 4;
        int mismatches = 0;
        for (int r = 0; r < k.height; ++r) {
            const int wy = r - k.view_offset_y;
            const int i = floor_div(wy, band), in_band = wy - i * band;
            const uint32_t c0 = sample_sky_rgb(w, (float)(k.ground_row - (i * band + band / 2)));
            const uint32_t c1 = sample_sky_rgb(w, (float)(k.ground_row - ((i + 1) * band + band / 2)));
            const float f = ((float)(in_band - (band - 4)) + 0.5f) * 0.25f;
            for (int x = 0; x < k.width; ++x) {
                uint32_t want = SENTINEL;
                if (wy < k.ground_row) {
                    const bool dithered = in_band >= band - 4 && f > (float)bayer_4x4[r & 3][x & 3] / 16.0f;
                    want = dithered ? c1 : c0;
                }
                if (c.at(x, r) != want && ++mismatches <= 5)
                    ADD_FAILURE() << k.width << "x" << k.height << " at " << x << "," << r;
            }
        }
        EXPECT_EQ(mismatches, 0) << k.width << "x" << k.height;
    }
}

// The sun or the moon pixel by pixel: the halo's checker around the disc,
// then the disc and its spots or its bright core.
void draw_plain_sun_or_moon(World* w) {
    if (w->altitude_factor > 0.97f) return;
    const uint32_t colour = w->celestial_colour;
    const int cx = (int)((float)w->width * 0.72f);
    const int cy = (int)((float)w->ground_row * w->celestial_height);
    const int r = w->height / 22 < 5 ? 5 : w->height / 22;
    const int reach = 2 * r + 2, inner = (7 * reach * reach) / 10;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int d = dx * dx + dy * dy;
            if (d <= r * r || d > reach * reach) continue;
            const int x = cx + dx, y = cy + dy;
            if (((x + y) & 1) == 0 && d < inner) blend_pixel(w, x, y, colour, 46);
            else if ((x & 1) == 0 && (y & 1) == 0) blend_pixel(w, x, y, colour, 26);
        }
    }
    auto disc = [&](int x0, int y0, int radius, uint32_t rgb) {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (in_disc(dx, dy, radius)) plot_pixel(w, x0 + dx, y0 + dy, rgb);
    };
    disc(cx, cy, r, colour);
    if (w->celestial_is_moon == 1) {
        const uint32_t spot = scale_rgb(colour, 0.86f);
        disc(cx - r / 3, cy - r / 3, r / 4 > 1 ? r / 4 : 1, spot);
        disc(cx + r / 3, cy + r / 4, r / 5 > 1 ? r / 5 : 1, spot);
        disc(cx - r / 4, cy + r / 2, r / 6 > 1 ? r / 6 : 1, spot);
    } else {
        disc(cx, cy, r - 2, mix_rgb(colour, 0xFFFFFF, 0.35f));
    }
}

TEST(EveryFramePasses, sun_and_moon_match_their_halo_and_discs_pixel_by_pixel) {
    // Sizes give radii 5 to 13; heights put the disc in view, across the top
    // edge and across the right edge.
    struct Case {
        int width, height;
        float celestial_height;
        uint32_t is_moon;
    } cases[] = {{320, 180, 0.3f, 0}, {320, 180, 0.45f, 1}, {64, 64, 0.02f, 1}, {300, 290, -0.05f, 0},
                 {40, 120, 0.5f, 1}, {350, 197, 0.9f, 0}};
    for (const Case& k : cases) {
        Canvas fast(k.width, k.height, 5), plain(k.width, k.height, 5);
        for (Canvas* c : {&fast, &plain}) {
            World* w = c->get();
            w->ground_row = (k.height * 7) / 10;
            w->celestial_colour = 0xF8E070;
            w->celestial_height = k.celestial_height;
            w->celestial_is_moon = k.is_moon;
        }
        draw_sun_or_moon(fast.get());
        draw_plain_sun_or_moon(plain.get());
        int mismatches = 0;
        for (int r = 0; r < k.height; ++r)
            for (int x = 0; x < k.width; ++x)
                if (fast.at(x, r) != plain.at(x, r) && ++mismatches <= 5)
                    ADD_FAILURE() << k.width << "x" << k.height << " at " << x << "," << r << ": " << std::hex
                                  << fast.at(x, r) << " not " << plain.at(x, r);
        EXPECT_EQ(mismatches, 0) << k.width << "x" << k.height;
    }
}

// The stars of the 11-px grid with every draw of a cell taken up front.
void draw_plain_stars(World* w) {
    const int32_t g = w->ground_row, lowest = (7 * g) / 10, offset = w->view_offset_y;
    const int64_t scroll = world_column(w->camera_x * 0.02);
    const int64_t first_column = floor_div64(scroll, 11) - 1;
    const int32_t bottom = w->height - offset < lowest ? w->height - offset : lowest;
    const uint32_t key = hash_key(w->seed, 0x57A2);
    const float t = (float)w->total_time, visibility = w->palette.star_visibility;
    for (int32_t cy = floor_div(-offset, 11); cy <= floor_div(bottom, 11); ++cy) {
        for (int64_t cx = first_column; 11 * cx - scroll < (int64_t)w->width; ++cx) {
            const uint32_t cell =
                lowbias32(((uint32_t)cx * HASH_KEY_MULTIPLIER) ^ lowbias32((uint32_t)cy + 0x7F4A8BB5u));
            const uint32_t q = chain_hash(key, (int32_t)cell);
            float u[8];
            for (uint32_t k = 0; k < 8; ++k) u[k] = cell_draw_hashed(q, k);
            const int32_t y = 11 * cy + (int32_t)(10.0f * u[2]);
            if (y > lowest) continue;
            float v = smoothstep_clamped(-(float)y / (0.8f * (float)w->height));
            if (visibility > v) v = visibility;
            if (v < 0.02f || u[0] > 0.3f * v) continue;
            const int x = (int)(11 * cx - scroll) + (int)(10.0f * u[1]);
            const uint32_t colour = u[5] < 0.25f ? 0xFFE9A8 : 0xFFFFFF;
            const float s = sinf(6.28f * u[4] + (2.0f * u[3] + 1.0f) * t);
            if (s > -0.5f) {
                plot_pixel(w, x, y, colour);
                if (u[6] < 0.18f && s > 0.5f) {
                    const uint32_t glow = scale_rgb(colour, 0.6f);
                    plot_pixel(w, x - 1, y, glow);
                    plot_pixel(w, x + 1, y, glow);
                    plot_pixel(w, x, y - 1, glow);
                    plot_pixel(w, x, y + 1, glow);
                }
            } else if (u[7] < 0.5f) {
                plot_pixel(w, x, y, scale_rgb(colour, 0.5f));
            }
        }
    }
}

TEST(EveryFramePasses, stars_match_the_draws_of_each_cell_taken_in_full) {
    // Skies from starless to bright (short of the shooting star), the view
    // level and panned up into space, the camera either side of zero.
    const float visibilities[] = {0.0f, 0.015f, 0.05f, 0.2f, 0.6f};
    const int offsets[] = {0, 20, 45, 230};
    const double cameras[] = {0.0, -8123.0, 5.5e7};
    const uint32_t seeds[] = {1234, 99, 5150, 777};
    int stars_seen = 0;
    for (float visibility : visibilities)
        for (int offset : offsets)
            for (double camera : cameras)
                for (uint32_t seed : seeds) {
                    Canvas fast(320, 120, offset), plain(320, 120, offset);
                    for (Canvas* c : {&fast, &plain}) {
                        World* w = c->get();
                        w->seed = seed;
                        w->ground_row = 84;
                        w->camera_x = camera;
                        w->total_time = 61.25;
                        w->palette.star_visibility = visibility;
                    }
                    draw_stars(fast.get());
                    draw_plain_stars(plain.get());
                    EXPECT_EQ(fast.pixels, plain.pixels) << visibility << " " << offset << " " << camera << " " << seed;
                    stars_seen += plain.count_changed();
                }
    EXPECT_GT(stars_seen, 100);
}

}  // namespace
