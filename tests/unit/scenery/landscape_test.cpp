// The landscape bands: tile types, outlines, the ground fill and its band objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <climits>
#include <set>
#include <vector>

#include "maths/colour.h"
#include "scenery/landscape.h"
#include "scenery/scenery.h"
#include "support/primitive_canvas.h"
#include "world/random.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

constexpr uint8_t type_order[7] = {0, 3, 2, 4, 1, 6, 5};
constexpr int tile_widths[3] = {150, 390, 690};
constexpr int min_heights[3] = {26, 16, 8};
constexpr int max_heights[3] = {72, 46, 26};
constexpr double parallaxes[3] = {0.10, 0.26, 0.46};

const uint32_t TINT = 0x607080;
const uint32_t DAY_SKY = 0x80C0FF;   // luma above 150: no darkness
const uint32_t NIGHT_SKY = 0x000010; // darkness 1

int order_index(Landscape t) {
    for (int i = 0; i < 7; ++i)
        if (type_order[i] == t) return i;
    return -1;
}

// A bare 180-row world over a sentinel buffer, with the given seed and sky.
Canvas band_canvas(int width, uint32_t seed, uint32_t sky, int height = 180) {
    Canvas c(width, height);
    World* w = c.get();
    w->seed = seed;
    w->ground_row = (int)(0.76 * height);
    w->palette.sky_middle = sky;
    w->palette.sky_horizon = 0xC0D0E0;
    w->palette.snow = 0xFAFAFF;
    return c;
}

void draw_band(World* w, unsigned layer, int lo = -1, int hi = -1) {
    draw_landscape_layer(w, parallaxes[layer], layer, lo < 0 ? min_heights[layer] : lo,
                         hi < 0 ? max_heights[layer] : hi, TINT, layer == 0);
}

bool any_pixel_of(const Canvas& c, std::initializer_list<uint32_t> colours) {
    for (uint32_t p : c.pixels)
        for (uint32_t k : colours)
            if (p == k) return true;
    return false;
}

TEST(LandscapeType, neighbouring_tiles_step_three_or_four_places_through_the_order) {
    for (uint32_t seed : {1u, 0x5EED1234u}) {
        World w{};
        w.seed = seed;
        std::set<int> steps;
        std::set<int> seen;
        for (int tile = -300; tile < 300; ++tile) {
            const int a = order_index(pick_landscape_type(&w, tile));
            const int b = order_index(pick_landscape_type(&w, tile + 1));
            ASSERT_GE(a, 0);
            ASSERT_GE(b, 0);
            steps.insert(((b - a) % 7 + 7) % 7);
            seen.insert(a);
        }
        // One stride per world, plus or minus the per-tile jitter.
        ASSERT_GE(steps.size(), 2u) << seed;
        EXPECT_LE(*steps.rbegin() - *steps.begin(), 2) << seed;
        EXPECT_TRUE(*steps.begin() == 2 || *steps.begin() == 3) << seed;
        EXPECT_EQ(seen.size(), 7u) << "every type shows up";
        // Far-out tiles pick from the table without overflowing.
        for (int tile : {INT_MIN, INT_MIN + 1, -1, INT_MAX - 1, INT_MAX})
            EXPECT_GE(order_index(pick_landscape_type(&w, tile)), 0);
    }
}

TEST(LandscapeType, a_forced_type_in_range_wins_and_any_other_forced_value_is_ignored) {
    World w{};
    w.seed = 77;
    std::vector<Landscape> free_choice;
    for (int tile = -20; tile < 20; ++tile) free_choice.push_back(pick_landscape_type(&w, tile));
    for (int forced = 1; forced <= 7; ++forced) {
        w.forced_landscape_type = forced;
        for (int tile = -20; tile < 20; ++tile) EXPECT_EQ(pick_landscape_type(&w, tile), forced - 1);
    }
    for (int forced : {-1, 8, 100, INT_MIN, INT_MAX}) {
        w.forced_landscape_type = forced;
        for (int tile = -20; tile < 20; ++tile) EXPECT_EQ(pick_landscape_type(&w, tile), free_choice[tile + 20]);
    }
}

TEST(LandscapeOutline, profiles_are_even_and_stay_in_their_scaled_range) {
    constexpr float scales[7] = {1.0f, 1.0f, 0.52f, 0.3f, 0.36f, 0.5f, 0.82f};
    for (float sharpness : {0.0f, 1.0f}) {
        World w{};
        w.seed = 4242;
        w.palette.peak_sharpness = sharpness;
        for (unsigned layer = 0; layer < 3; ++layer) {
            for (int type = 0; type < 7; ++type) {
                const float lo = min_heights[layer] * scales[type], hi = max_heights[layer] * scales[type];
                for (int x = -2000; x < 2000; x += 7) {
                    const int h = sample_landscape_profile(&w, x, layer, min_heights[layer], max_heights[layer],
                                                           (Landscape)type);
                    ASSERT_EQ(h % 2, 0) << x;
                    if (type == LANDSCAPE_MOUNTAINS && sharpness > 0.0f) {
                        // Peaks may lower the outline to 0.35 of the minimum.
                        ASSERT_GE(h, (int)(0.35f * lo) - 1) << x;
                    } else {
                        ASSERT_GE(h, (int)lo - 1) << type << " at " << x;
                    }
                    ASSERT_LE(h, (int)hi) << type << " at " << x;
                }
            }
        }
    }
    World w{};
    EXPECT_EQ(sample_landscape_profile(&w, 5, 1, 10, 40, (Landscape)7), 0);
    EXPECT_EQ(sample_landscape_profile(&w, 5, 1, 10, 40, (Landscape)-1), 0);
}

TEST(LandscapeOutline, mesa_outline_sits_on_four_terraces_lifted_by_a_fine_octave) {
    // m = 0.8 k / 3 + 0.2 N: scaled by 3.75, k + 0.75 N never reaches the
    // last quarter of a unit, which a smooth outline would cross all the time.
    World w{};
    w.seed = 9;
    const int lo = 400, hi = 1000;  // a tall range keeps the rounding to even rows small
    const float lo2 = lo * 0.82f, span = (hi - lo) * 0.82f;
    std::set<int> terraces;
    for (int x = 0; x < 20000; x += 3) {
        const int h = sample_landscape_profile(&w, x, 1, lo, hi, LANDSCAPE_MESA);
        const float v = (h - lo2) / span * 3.75f;
        const float frac = v - floorf(v);
        ASSERT_TRUE(frac < 0.78f || frac > 0.96f) << x << " " << v;
        terraces.insert((int)floorf(v + 0.04f));
    }
    EXPECT_EQ(terraces.size(), 4u);
}

TEST(LandscapeOutline, height_is_the_own_profile_inside_a_tile_and_the_mean_at_a_border) {
    World w{};
    w.seed = 31337;
    w.palette.peak_sharpness = 0.5f;
    int borders = 0;
    for (unsigned layer = 0; layer < 3; ++layer) {
        const int I = tile_widths[layer], lo = min_heights[layer], hi = max_heights[layer];
        for (int tile = -6; tile < 6; ++tile) {
            const Landscape own = pick_landscape_type(&w, tile);
            // From 14 % of the width inwards the own profile alone counts.
            for (int h : {(int)ceilf(0.14f * I), I / 2 - 1, I / 2, I - 1 - (int)ceilf(0.14f * I)}) {
                const int x = tile * I + h;
                EXPECT_EQ(sample_landscape_height(&w, x, layer, lo, hi, I),
                          sample_landscape_profile(&w, x, layer, lo, hi, own))
                    << layer << " " << x;
            }
            // The first column of the tile weighs both profiles one half.
            const int x = tile * I;
            const Landscape before = pick_landscape_type(&w, tile - 1);
            const int a = sample_landscape_profile(&w, x, layer, lo, hi, own);
            const int expected =
                before == own ? a : ((int)(0.5f * a + 0.5f * sample_landscape_profile(&w, x, layer, lo, hi, before)) & ~1);
            EXPECT_EQ(sample_landscape_height(&w, x, layer, lo, hi, I), expected) << layer << " " << x;
            borders += before != own;
        }
    }
    EXPECT_GT(borders, 10);
    for (int I : {0, -5, INT_MIN}) EXPECT_EQ(sample_landscape_height(&w, 100, 1, 10, 40, I), 0);
    // Band positions at the ends of the int range.
    for (int x : {INT_MIN, INT_MAX}) EXPECT_EQ(sample_landscape_height(&w, x, 2, 8, 26, 1) % 2, 0);
}

// The rows of column s that the band fill wrote: from ground_row - Z down to ground_row - 1.
void expect_fill_run(const Canvas& c, int s, int z, const char* what) {
    const int g = c.world->ground_row;
    for (int r = 0; r < c.world->height; ++r) {
        const bool inside = r >= g - z && r < g;
        ASSERT_EQ(c.at(s, r) != SENTINEL, inside) << what << " column " << s << " row " << r << " z " << z;
    }
}

TEST(LandscapeGround, mountains_fill_exactly_the_sampled_height_in_the_tint) {
    // Near the start, and with the far band taken in double (band offset
    // 1.1e9) and past the int range (5e9): years of running.
    for (int64_t offset : {INT64_C(1234), INT64_C(1100000000), INT64_C(5000000000)}) {
        Canvas c = band_canvas(96, 555, DAY_SKY);
        World* w = c.get();
        w->forced_landscape_type = LANDSCAPE_MOUNTAINS + 1;
        w->palette.peak_sharpness = 0.7f;
        w->camera_x = ((double)offset + 0.56) / 0.10;  // far band offset `offset`
        draw_band(w, 0);
        for (int s = 0; s < 96; ++s) {
            const int z = sample_landscape_height(w, offset + s, 0, 26, 72, 150);
            expect_fill_run(c, s, z, "mountain");
            for (int r = w->ground_row - z; r < w->ground_row; ++r) ASSERT_EQ(c.at(s, r), TINT);
        }
    }
}

TEST(LandscapeOutline, outlines_change_height_anywhere_along_a_stretch_however_far_out) {
    // The near band moves at 0.46 of the camera: ten years of running take it
    // to band position 5e9. A float position there is a multiple of 512, and
    // an outline taken from it could only change on a few places of a stretch.
    for (int64_t base : {INT64_C(100000), INT64_C(30000000), INT64_C(2300000000), INT64_C(5000000000)}) {
        for (Landscape type : {LANDSCAPE_MOUNTAINS, LANDSCAPE_CITY, LANDSCAPE_PINE_FOREST, LANDSCAPE_MESA}) {
            for (unsigned layer = 0; layer < 3; ++layer) {
                World w{};
                w.seed = 4242;
                w.palette.peak_sharpness = 0.6f;
                std::set<int64_t> places;
                int previous = sample_landscape_profile(&w, base - 1, layer, min_heights[layer], max_heights[layer], type);
                for (int64_t x = base; x < base + 400 * 32; ++x) {
                    const int h = sample_landscape_profile(&w, x, layer, min_heights[layer], max_heights[layer], type);
                    if (h != previous) places.insert(x % 32);
                    previous = h;
                }
                EXPECT_GE(places.size(), 24u) << base << " type " << type << " layer " << layer;
            }
        }
    }
}

TEST(LandscapeGround, the_fill_follows_the_sampled_outline_across_a_border_between_types) {
    // Far-band mountains beside far-band forest: neither draws objects there,
    // so every column shows the ground fill alone, which walks the columns in
    // order and must agree with the outline sampled one x at a time.
    int found = 0;
    for (uint32_t seed = 1; seed < 200 && found < 3; ++seed) {
        World probe{};
        probe.seed = seed;
        for (int tile = -40; tile < 40; ++tile) {
            if (pick_landscape_type(&probe, tile) != LANDSCAPE_MOUNTAINS ||
                pick_landscape_type(&probe, tile + 1) != LANDSCAPE_FOREST)
                continue;
            Canvas c = band_canvas(100, seed, DAY_SKY);
            World* w = c.get();
            w->palette.peak_sharpness = 0.8f;
            const int offset = (tile + 1) * 150 - 50;  // the border mid-view
            w->camera_x = (offset + 0.5) / 0.10;
            draw_band(w, 0);
            for (int s = 0; s < 100; ++s) {
                // The outline rule: the own profile, eased toward the neighbour's
                // within 14 % of the tile width of the border.
                const int x = offset + s, own_tile = x >= (tile + 1) * 150 ? tile + 1 : tile;
                const int h = x - own_tile * 150, d = std::min(h, 149 - h);
                const Landscape own = pick_landscape_type(w, own_tile);
                const Landscape other = pick_landscape_type(w, h >= 75 ? own_tile + 1 : own_tile - 1);
                const float a = std::min(1.0f, (float)d / (0.14f * 150.0f));
                const float r = a * a * (3.0f - 2.0f * a) * 0.5f + 0.5f;
                const float m = (float)sample_landscape_profile(w, x, 0, 26, 72, own);
                const int z = other == own ? (int)m
                                           : (int)(m * r + (1.0f - r) * (float)sample_landscape_profile(w, x, 0, 26, 72, other)) & ~1;
                expect_fill_run(c, s, z, "border");
            }
            ++found;
            break;
        }
    }
    EXPECT_EQ(found, 3);
}

TEST(LandscapeGround, far_mountains_carry_snow_caps_above_the_snow_line_when_snowy) {
    // The snow line lies at 26 + 0.55 x 46 = 51.3 rows; a column of height Z
    // above it shows trunc((Z - 51.3) / 5) + 2 rows of snow.
    for (float cover : {1.0f, 0.4f}) {
        Canvas c = band_canvas(200, 8080, DAY_SKY);
        World* w = c.get();
        w->forced_landscape_type = LANDSCAPE_MOUNTAINS + 1;
        w->palette.snow_cover = cover;
        draw_band(w, 0);
        int capped = 0;
        for (int s = 0; s < 200; ++s) {
            const int z = sample_landscape_height(w, s, 0, 26, 72, 150);
            int snow = 0;
            while (snow < z && c.at(s, w->ground_row - z + snow) == w->palette.snow) ++snow;
            const int expected = cover > 0.5f && z > 51.3f ? (int)((z - 51.3f) / 5.0f) + 2 : 0;
            EXPECT_EQ(snow, expected) << "column " << s << " height " << z;
            if (z > snow) {
                EXPECT_EQ(c.at(s, w->ground_row - z + snow), TINT);
            }
            capped += expected > 0;
        }
        if (cover > 0.5f) {
            EXPECT_GT(capped, 10);
        }
    }
}

TEST(LandscapeGround, mesa_columns_show_two_dark_strata_rows_in_every_seven_on_the_nearer_bands) {
    for (unsigned layer : {0u, 1u, 2u}) {
        Canvas c = band_canvas(120, 321, DAY_SKY);
        World* w = c.get();
        w->forced_landscape_type = LANDSCAPE_MESA + 1;
        draw_band(w, layer, 30, 60);  // outlines of 24..49 rows
        int striped = 0;
        for (int s = 0; s < 120; ++s) {
            const int z = sample_landscape_height(w, s, layer, 30, 60, tile_widths[layer]);
            expect_fill_run(c, s, z, "mesa");
            const int top = w->ground_row - z;
            const uint32_t dark = c.at(s, top), plain = c.at(s, top + 2);
            if (layer == 0) {
                EXPECT_EQ(dark, plain) << "the far band has no strata";
                continue;
            }
            ASSERT_NE(dark, plain);
            for (int e = 0; e < z; ++e) ASSERT_EQ(c.at(s, top + e), e % 7 <= 1 ? dark : plain) << s << " " << e;
            ++striped;
        }
        if (layer > 0) {
            EXPECT_EQ(striped, 120);
        }
    }
}

TEST(LandscapeGround, a_view_that_cuts_the_band_shows_the_same_rows_as_a_full_one) {
    // Snow, strata and crop stripes count rows from the band's top edge, not
    // from the first row the buffer shows.
    const struct {
        Landscape type;
        unsigned layer;
    } cases[] = {{LANDSCAPE_MOUNTAINS, 0}, {LANDSCAPE_MESA, 1}, {LANDSCAPE_FARMLAND, 2}, {LANDSCAPE_CITY, 1}};
    for (const auto& k : cases) {
        Canvas full = band_canvas(100, 4711, NIGHT_SKY);
        Canvas cut(100, 180, -110);  // same height, so objects keep their size
        for (Canvas* c : {&full, &cut}) {
            World* w = c->get();
            w->seed = 4711;
            w->ground_row = 136;
            w->palette = full.get()->palette;
            w->palette.snow_cover = 1.0f;
            w->forced_landscape_type = k.type + 1;
            draw_band(w, k.layer, 60, 90);
        }
        for (int r = 0; r < 70; ++r)
            for (int s = 0; s < 100; ++s) ASSERT_EQ(cut.at(s, r), full.at(s, r + 110)) << k.type << " " << s << "," << r;
    }
}

TEST(LandscapeGround, views_at_any_height_agree_where_they_overlap) {
    // Two views 90 rows apart show the same band rows in their common half, as
    // the view climbs past the band: nothing the band draws is skipped.
    for (unsigned layer : {0u, 2u}) {
        for (int offset = -400; offset <= 200; offset += 10) {
            Canvas upper(60, 180, offset), lower(60, 180, offset - 90);
            for (Canvas* c : {&upper, &lower}) {
                World* w = c->get();
                w->seed = 31;
                w->ground_row = 136;
                w->palette.sky_middle = NIGHT_SKY;
                w->forced_landscape_type = LANDSCAPE_CITY + 1;
                draw_band(w, layer);
            }
            // World row y lies at buffer row y + offset in the upper view and
            // 90 rows higher in the lower one.
            for (int r = 0; r < 90; ++r)
                for (int s = 0; s < 60; ++s)
                    ASSERT_EQ(upper.at(s, r + 90), lower.at(s, r)) << layer << " " << offset << " " << s << "," << r;
        }
    }
}

TEST(LandscapeGround, field_columns_stripe_in_pairs_of_rows_only_in_their_top_22_rows) {
    Canvas c = band_canvas(160, 2024, DAY_SKY, 240);
    World* w = c.get();
    w->forced_landscape_type = LANDSCAPE_FARMLAND + 1;
    draw_band(w, 2, 60, 80);  // outlines of 30..40 rows
    int columns = 0;
    for (int s = 0; s < 160; ++s) {
        const int z = sample_landscape_height(w, s, 2, 60, 80, 690);
        ASSERT_GT(z, 24);
        const int top = w->ground_row - z;
        const uint32_t light = c.at(s, top), dark = c.at(s, top + 2), plain = c.at(s, top + 22);
        ASSERT_NE(light, dark);
        EXPECT_EQ(light, lighten(dark, 0.06f)) << "the light stripe is the crop 6 % toward white";
        for (int e = 0; e < z; ++e) {
            const uint32_t want = e > 21 ? plain : ((e / 2) % 2 ? dark : light);
            ASSERT_EQ(c.at(s, top + e), want) << s << " " << e;
        }
        EXPECT_EQ(c.at(s, w->ground_row), SENTINEL);
        ++columns;
    }
    EXPECT_EQ(columns, 160);
}

TEST(LandscapeGround, far_forest_is_green_ground_only_while_nearer_forests_grow_trees) {
    for (unsigned layer : {0u, 1u}) {
        Canvas c = band_canvas(200, 606, DAY_SKY);
        World* w = c.get();
        w->forced_landscape_type = LANDSCAPE_FOREST + 1;
        draw_band(w, layer);
        int above_outline = 0;
        for (int s = 0; s < 200; ++s) {
            const int z = sample_landscape_height(w, s, layer, min_heights[layer], max_heights[layer], tile_widths[layer]);
            for (int r = 0; r < w->ground_row - z; ++r) above_outline += c.at(s, r) != SENTINEL;
            // Forest ground is the tint pulled toward leaf green.
            ASSERT_NE(c.at(s, w->ground_row - 1), TINT);
        }
        if (layer == 0) {
            EXPECT_EQ(above_outline, 0);
        } else {
            EXPECT_GT(above_outline, 50);
        }
    }
}

TEST(LandscapeGround, a_layer_above_the_near_band_draws_nothing) {
    Canvas c = band_canvas(80, 5, NIGHT_SKY);
    for (unsigned layer : {3u, 7u, 0xFFFFFFFFu}) draw_landscape_layer(c.get(), 0.3, layer, 10, 40, TINT, 1);
    draw_house(c.get(), 10, 100, 14, 8, 5, 123, 3, TINT, 1.0f);
    EXPECT_EQ(c.count_changed(), 0);
}

TEST(LandscapeGround, extreme_cameras_and_forced_values_stay_inside_the_buffer) {
    for (double camera : {-1e300, -3e9, 0.0, 4.6e9, 1e300, (double)NAN}) {
        for (int forced : {0, 1, 2, 3, 4, 5, 6, 7, 8, -3}) {
            Canvas c = band_canvas(70, 0xFFFFFFFFu, NIGHT_SKY);
            World* w = c.get();
            w->camera_x = camera;
            w->forced_landscape_type = forced;
            w->total_time = 1e12;
            w->palette.peak_sharpness = 1.0f;
            w->palette.snow_cover = 1.0f;
            for (unsigned layer = 0; layer < 3; ++layer) draw_band(w, layer);
            EXPECT_EQ(c.at(0, 179), SENTINEL);  // nothing below the ground line's band
        }
    }
}

TEST(LandscapeCity, windows_light_only_at_night_and_the_far_band_shows_none_by_day) {
    const std::initializer_list<uint32_t> lit = {0xFFE9A0, 0xFFD36A, 0xFFF6D6};
    for (unsigned layer = 0; layer < 3; ++layer) {
        Canvas day = band_canvas(320, 99, DAY_SKY);
        day.get()->forced_landscape_type = LANDSCAPE_CITY + 1;
        draw_band(day.get(), layer);
        EXPECT_FALSE(any_pixel_of(day, lit)) << layer;
        EXPECT_FALSE(any_pixel_of(day, {0xFF5A4A})) << "no warning light by day";

        Canvas night = band_canvas(320, 99, NIGHT_SKY);
        night.get()->forced_landscape_type = LANDSCAPE_CITY + 1;
        draw_band(night.get(), layer);
        EXPECT_TRUE(any_pixel_of(night, lit)) << layer;
    }
    // By day the far band's blocks are plain: two colours per block at most
    // besides their lit and shaded edges, so count distinct colours per column.
    Canvas far = band_canvas(320, 99, DAY_SKY);
    far.get()->forced_landscape_type = LANDSCAPE_CITY + 1;
    draw_band(far.get(), 0);
    Canvas mid = band_canvas(320, 99, DAY_SKY);
    mid.get()->forced_landscape_type = LANDSCAPE_CITY + 1;
    draw_band(mid.get(), 1);
    auto colours_in = [](const Canvas& c) {
        std::set<uint32_t> s(c.pixels.begin(), c.pixels.end());
        return s.size();
    };
    EXPECT_GT(colours_in(mid), colours_in(far)) << "daylight windows mirror the sky on the middle band only";
}

TEST(LandscapeCity, a_block_is_as_tall_as_its_range_times_the_square_of_its_draw) {
    // Cells of seed 0x5EED's middle band where (range x u) x u and range x u^2
    // differ in single precision by enough to move the block's top row.
    const uint32_t seed = 0x5EED;
    const uint32_t key = hash_key(seed, 131u + 0xC170u);
    for (int64_t cell : {408486, 1142427, 1480214}) {
        Canvas c = band_canvas(40, seed, DAY_SKY);
        World* w = c.get();
        w->forced_landscape_type = LANDSCAPE_CITY + 1;
        const int64_t x0 = 11 * cell;  // the block's left column in band pixels
        w->camera_x = (double)(x0 - 10) / 0.26 + 1.0;
        const int64_t offset = (int64_t)floor(w->camera_x * 0.26);
        draw_band(w, 1);
        const uint32_t y = chain_hash(key, (int32_t)cell);
        const float u = cell_draw_hashed(y, 2);
        float height = 40.0f * (u * u) + 20.0f;
        if (cell_draw_hashed(y, 8) < 0.13f) height *= 1.45f;
        const int bw = 10 - (int)(2.0f * cell_draw_hashed(y, 1));
        const int ground = sample_landscape_height(w, (int)(x0 + bw / 2), 1, 16, 46, 390);
        const int top = w->ground_row - ground - (int)height;
        const int column = (int)(x0 - offset);
        int first = 0;
        while (first < 180 && c.at(column, first) == SENTINEL) ++first;
        EXPECT_EQ(first, top) << "cell " << cell;
    }
}

TEST(LandscapeVillage, houses_light_their_windows_at_night_from_the_middle_band_on) {
    for (unsigned layer = 0; layer < 3; ++layer) {
        Canvas night = band_canvas(320, 1234, NIGHT_SKY);
        night.get()->forced_landscape_type = LANDSCAPE_VILLAGE + 1;
        draw_band(night.get(), layer);
        EXPECT_EQ(any_pixel_of(night, {0xFFD36A}), layer > 0) << layer;
        Canvas day = band_canvas(320, 1234, DAY_SKY);
        day.get()->forced_landscape_type = LANDSCAPE_VILLAGE + 1;
        draw_band(day.get(), layer);
        EXPECT_FALSE(any_pixel_of(day, {0xFFD36A})) << layer;
    }
}

TEST(LandscapeHouse, a_far_house_is_a_wall_under_a_roof_that_overhangs_by_two) {
    Canvas c(30, 40);
    // Hash 0: the cream wall and the brick roof, pulled 42 % toward a black tint.
    draw_house(c.get(), 8, 30, 10, 5, 4, 0, 0, 0x000000, 0.0f);
    const uint32_t wall = mix_rgb(0xF2E6C8, 0x000000, 0.42f), roof = mix_rgb(0xA0472E, 0x000000, 0.42f);
    const uint32_t wall_shade = scale_rgb(wall, 0.86f), roof_foot = scale_rgb(roof, 0.8f);
    // Roof rows from the foot up: halves 7, 5, 3, 1 around the centre column 13.
    const int halves[4] = {7, 5, 3, 1};
    for (int j = 0; j < 4; ++j) {
        const int row = 24 - j;
        for (int x = 0; x < 30; ++x) {
            const bool in = x >= 13 - halves[j] && x <= 13 + halves[j];
            EXPECT_EQ(c.at(x, row), in ? (j == 0 ? roof_foot : roof) : SENTINEL) << x << "," << row;
        }
    }
    // The wall from row 25 down to base + 5, its two right columns shaded.
    for (int row = 25; row <= 35; ++row)
        for (int x = 0; x < 30; ++x) {
            const uint32_t want = x < 8 || x > 17 ? SENTINEL : (x >= 16 ? wall_shade : wall);
            EXPECT_EQ(c.at(x, row), want) << x << "," << row;
        }
    EXPECT_EQ(c.at(13, 20), SENTINEL) << "no chimney on the far band";
}

TEST(LandscapeBands, two_worlds_with_one_seed_draw_the_same_bands) {
    std::vector<uint32_t> frames[2];
    for (int k = 0; k < 2; ++k) {
        Canvas c = band_canvas(200, 0xABCDu, NIGHT_SKY);
        World* w = c.get();
        w->camera_x = 98765.4;
        w->total_time = 42.0;
        w->palette.peak_sharpness = 0.6f;
        w->palette.snow_cover = 1.0f;
        for (unsigned layer = 0; layer < 3; ++layer) draw_band(w, layer);
        frames[k] = c.pixels;
    }
    EXPECT_EQ(frames[0], frames[1]);
}

}  // namespace
