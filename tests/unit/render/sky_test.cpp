// The sky: gradient bands and their dither, stars in space, planets and the moon.
#include <gtest/gtest.h>

#include "maths/colour.h"
#include "render/sky.h"
#include "support/primitive_canvas.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

void set_sky(World* w, uint32_t top, uint32_t middle, uint32_t horizon) {
    w->palette.sky_top = top;
    w->palette.sky_middle = middle;
    w->palette.sky_horizon = horizon;
}

TEST(SkyGradient, bands_of_eleven_rows_dither_their_last_four) {
    Canvas c(8, 192);
    World* w = c.get();
    w->ground_row = 146;
    set_sky(w, 0x000000, 0x808080, 0xFFFFFF);
    draw_sky_gradient(w);
    // Each band takes the colour at its middle row. Row 5 lies 141 rows above the ground line at
    // 146 and row 16 lies 130 above it, so band0 spans rows 0 to 10 and band1 starts at row 11.
    const uint32_t band0 = sample_sky_rgb(w, 146.0f - 5.0f);
    const uint32_t band1 = sample_sky_rgb(w, 146.0f - 16.0f);
    ASSERT_NE(band0, band1);
    for (int r = 0; r <= 7; ++r)  // row 7 dithers at 1/8, below every Bayer entry of its row
        for (int x = 0; x < 8; ++x) EXPECT_EQ(c.at(x, r), band0) << "row " << r;
    // Row 8 (3/8): Bayer row {0, 8, 2, 10}, so columns 0 and 2 of each four take the next band.
    for (int x = 0; x < 8; ++x) EXPECT_EQ(c.at(x, 8), (x & 1) == 0 ? band1 : band0) << x;
    // Row 9 (5/8): Bayer row {12, 4, 14, 6}.
    for (int x = 0; x < 8; ++x) EXPECT_EQ(c.at(x, 9), (x & 1) == 1 ? band1 : band0) << x;
    // Row 10, at 7/8, passes every entry of its Bayer row and shows band1 throughout; it is the
    // last of band0's four dithered rows.
    for (int x = 0; x < 8; ++x) EXPECT_EQ(c.at(x, 10), band1);
    // Row 11 opens band1 with no dither.
    for (int x = 0; x < 8; ++x) EXPECT_EQ(c.at(x, 11), band1);
    // Nothing at or below the ground line.
    for (int x = 0; x < 8; ++x) EXPECT_EQ(c.at(x, 146), SENTINEL);
    // Row 145, the last row above the ground, is painted.
    EXPECT_NE(c.at(0, 145), SENTINEL);
}

// With all three palette stops equal, every band and its dither come out as one colour.
TEST(SkyGradient, equal_band_colours_show_no_dither) {
    Canvas c(8, 64);
    World* w = c.get();
    w->ground_row = 48;
    set_sky(w, 0x3366AA, 0x3366AA, 0x3366AA);
    draw_sky_gradient(w);
    for (int r = 0; r < 48; ++r)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(c.at(x, r), 0x3366AAu);
}

TEST(SkyGradient, panned_up_the_sky_darkens_into_space_and_fills_the_buffer) {
    // An offset of 200 on a 64-row buffer puts every row far above the ground line at row 48.
    Canvas c(8, 64, 200);
    World* w = c.get();
    w->ground_row = 48;
    set_sky(w, 0x3366AA, 0x3366AA, 0x3366AA);
    draw_sky_gradient(w);
    // All 512 pixels change, including rows below screen row 48, because the offset lifts the
    // ground line out of view.
    EXPECT_EQ(c.count_changed(), 8 * 64);
    // Every row lies more than 0.8 heights above the ground line: deep space.
    const uint32_t space = mix_rgb(0x3366AA, 0x04061A, 1.0f);
    for (int r = 0; r < 64; ++r) EXPECT_EQ(c.at(5, r), space) << r;
}

TEST(SkyColour, runs_from_horizon_through_middle_to_top_and_into_space) {
    World w{};
    w.height = 180;
    w.ground_row = 100;
    set_sky(&w, 0x102030, 0x808080, 0xF0E0D0);
    // Heights are measured up from the ground row: 0 gives the horizon stop, 50 (half of
    // ground_row 100) gives the middle stop, and 100 gives the top stop.
    EXPECT_EQ(sample_sky_rgb(&w, 0.0f), 0xF0E0D0u);
    EXPECT_EQ(sample_sky_rgb(&w, 50.0f), 0x808080u);
    EXPECT_EQ(sample_sky_rgb(&w, 100.0f), 0x102030u);
    EXPECT_EQ(sample_sky_rgb(&w, -30.0f), 0xFFFFFFu);  // below the horizon: extrapolated, clamped
    EXPECT_EQ(sample_sky_rgb(&w, 100.0f + 200.0f), mix_rgb(0x102030, 0x04061A, 1.0f));  // deep space
}

TEST(Stars, only_space_shows_stars_in_a_starless_biome) {
    Canvas level(200, 150);
    level.get()->ground_row = 114;
    // A level view shows no stars; panning up by the full 150-row height reaches space, where more
    // than ten pixels change.
    draw_stars(level.get());
    EXPECT_EQ(level.count_changed(), 0);

    Canvas space(200, 150, 150);
    space.get()->ground_row = 114;
    draw_stars(space.get());
    EXPECT_GT(space.count_changed(), 10);
}

TEST(BandedPlanet, radius_zero_is_one_pixel_and_negative_draws_nothing) {
    Canvas c(9, 9);
    // Radius 0 paints only the centre pixel, in the second colour argument.
    draw_banded_planet(c.get(), 4, 4, 0, 0x111111, 0x222222, 0x333333, 0x444444, 2);
    EXPECT_EQ(c.count_changed(), 1);
    EXPECT_EQ(c.at(4, 4), 0x222222u);
    Canvas n(9, 9);
    draw_banded_planet(n.get(), 4, 4, -1, 0x111111, 0x222222, 0x333333, 0x444444, 2);
    EXPECT_EQ(n.count_changed(), 0);
}

TEST(BandedPlanet, bands_count_from_the_top_of_the_planet_and_height_zero_has_none) {
    // This blue differs from the other three colours, so band pixels can be counted by colour.
    const uint32_t band = 0x0000FE;
    // Canvas b has a view offset of 3, so its planet drawn at row 17 is read at row 20. The
    // pixel-for-pixel match with a shows the bands do not depend on the screen row.
    Canvas a(40, 40), b(40, 40, 3);
    draw_banded_planet(a.get(), 12, 12, 9, 0xFFFFFF, 0x808080, 0x202020, band, 3);
    draw_banded_planet(b.get(), 20, 17, 9, 0xFFFFFF, 0x808080, 0x202020, band, 3);
    int bands = 0;
    for (int dy = -9; dy <= 9; ++dy)
        for (int dx = -9; dx <= 9; ++dx) {
            EXPECT_EQ(a.at(12 + dx, 12 + dy), b.at(20 + dx, 20 + dy));
            bands += a.at(12 + dx, 12 + dy) == band;
        }
    EXPECT_GT(bands, 0);

    Canvas none(40, 40);
    // With band height 0, no pixel takes the band colour.
    draw_banded_planet(none.get(), 12, 12, 9, 0xFFFFFF, 0x808080, 0x202020, band, 0);
    for (int r = 0; r < 40; ++r)
        for (int x = 0; x < 40; ++x) EXPECT_NE(none.at(x, r), band);
}

TEST(SunAndMoon, small_moon_has_three_one_pixel_spots) {
    Canvas c(100, 120);
    World* w = c.get();
    w->ground_row = 91;
    w->celestial_height = 0.5f;
    w->celestial_is_moon = 1;
    w->celestial_colour = 0xE0E0C0;
    draw_sun_or_moon(w);
    const int cx = 72, cy = 45;  // trunc(100 x 0.72), trunc(91 x 0.5); radius 5
    // Spots are the disc colour scaled by 0.86, placed at (-1, -1), (1, 1) and (-1, 2) from the
    // centre.
    const uint32_t spot = scale_rgb(0xE0E0C0, 0.86f);
    EXPECT_EQ(c.at(cx, cy), 0xE0E0C0u);
    EXPECT_EQ(c.at(cx - 1, cy - 1), spot);
    EXPECT_EQ(c.at(cx + 1, cy + 1), spot);
    EXPECT_EQ(c.at(cx - 1, cy + 2), spot);
    EXPECT_EQ(c.at(cx + 5, cy), 0xE0E0C0u);   // the disc's edge
    EXPECT_NE(c.at(cx + 6, cy + 1), 0xE0E0C0u);  // beyond it only the halo
}

}  // namespace
