// The mid-ground plants: shapes, seasonal looks, biome choice and the pass.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "art/biome_palettes.h"
#include "paint/primitives.h"
#include "render/plants.h"
#include "support/primitive_canvas.h"
#include "world/random.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

// Each role has its own colour, so count_colour can attribute every pixel to one palette role.
const uint32_t FOLIAGE = 0x208020, SHADE = 0x105010, TRUNK = 0x604020, FLOWER = 0xE04080, CENTRE = 0xF0D020,
               SNOW = 0xEEEEFF;

// near_hills is set as well because the hut wall is mixed toward it.
void paint_palette(World* w) {
    w->palette.foliage = FOLIAGE;
    w->palette.foliage_shade = SHADE;
    w->palette.trunk = TRUNK;
    w->palette.flower = FLOWER;
    w->palette.flower_centre = CENTRE;
    w->palette.snow = SNOW;
    w->palette.near_hills = 0x405060;
}

// The box of every pixel written: columns and rows, inclusive.
struct Box {
    // Starts inverted, so a canvas with nothing written leaves left above right. Each painted
    // pixel narrows the box.
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
};
// A pixel counts as written when it differs from SENTINEL.
Box painted_box(const Canvas& c) {
    Box b;
    for (int r = 0; r < c.world->height; ++r)
        for (int x = 0; x < c.world->width; ++x)
            if (c.at(x, r) != SENTINEL) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, r);
                b.bottom = std::max(b.bottom, r);
            }
    return b;
}

TEST(MidgroundPlants, round_tree_crowns_span_and_top_out_by_size) {
    struct Case {
        int size, left, right, top;
    } cases[] = {{0, -8, 7, -20}, {1, -9, 8, -21}, {2, -6, 5, -18}};
    for (const Case& k : cases) {
        Canvas c(60, 60);
        World* w = c.get();
        w->ground_row = 50;
        paint_palette(w);
        draw_plant(w, 30, PLANT_ROUND_TREE, k.size);
        const Box b = painted_box(c);
        EXPECT_EQ(b.left, 30 + k.left) << k.size;
        EXPECT_EQ(b.right, 30 + k.right) << k.size;
        EXPECT_EQ(b.top, 50 + k.top) << k.size;
        // The lowest written row is 49, one above the ground row, and the trunk reaches it at x.
        EXPECT_EQ(b.bottom, 49) << k.size;
        EXPECT_EQ(c.at(30, 49), TRUNK) << k.size;
        // Without a strong season the crown holds only the two greens.
        EXPECT_EQ(count_colour(c, FOLIAGE) + count_colour(c, SHADE) + count_colour(c, TRUNK), c.count_changed());
    }
}

TEST(MidgroundPlants, round_tree_bands_are_shaded_below_and_on_the_right) {
    Canvas c(60, 60);
    World* w = c.get();
    w->ground_row = 50;
    paint_palette(w);
    draw_plant(w, 30, PLANT_ROUND_TREE, 0);
    // Bands 0 and 1 (rows 40..43) are all shade; band 2 (rows 38..39, 16 wide)
    // is foliage but for its rightmost three columns.
    for (int x = 25; x <= 34; ++x) EXPECT_EQ(c.at(x, 42), SHADE) << x;
    // Band 2 spans columns 22 to 37, so 22 and 34 are foliage, while 35 to 37, its rightmost
    // three, are shade.
    EXPECT_EQ(c.at(22, 38), FOLIAGE);
    EXPECT_EQ(c.at(34, 38), FOLIAGE);
    for (int x = 35; x <= 37; ++x) EXPECT_EQ(c.at(x, 39), SHADE) << x;
}

TEST(MidgroundPlants, round_tree_snow_only_above_the_winter_threshold) {
    // nextafter gives the smallest float above 0.4. The cases show snow needs the winter weight
    // strictly greater than 0.4, not equal to it.
    const float just_above = std::nextafter(0.4f, 1.0f);
    struct Case {
        float winter;
        bool snow;
    } cases[] = {{0.0f, false}, {0.4f, false}, {just_above, true}, {1.0f, true}};
    for (const Case& k : cases) {
        Canvas c(60, 60);
        World* w = c.get();
        w->ground_row = 50;
        paint_palette(w);
        w->season_weights[SEASON_WINTER] = k.winter;
        draw_plant(w, 30, PLANT_ROUND_TREE, 0);
        // The top band (6 wide, row 30) carries snow less one column at each end.
        EXPECT_EQ(c.at(28, 30) == 0xF4FAFF, k.snow) << k.winter;
        EXPECT_EQ(c.at(31, 30) == 0xF4FAFF, k.snow) << k.winter;
        EXPECT_NE(c.at(27, 30), 0xF4FAFFu) << k.winter;
        EXPECT_NE(c.at(32, 30), 0xF4FAFFu) << k.winter;
        EXPECT_NE(c.at(30, 31), 0xF4FAFFu) << k.winter;  // the band's lower row stays green
        // With snow, the bands' snowy cells total 72. The top band contributes columns 28 to 31,
        // which is its 6 columns less the two ends.
        EXPECT_EQ(count_colour(c, 0xF4FAFF), k.snow ? 4 + 8 + 12 + 14 + 14 + 12 + 8 : 0) << k.winter;
    }
}

// With spring and autumn both at 0.5, each band gets three seeded marks. Draw 1 is gold fruit,
// draw 0 orange and draw 2 pink. A mark is checked only where no winning mark shares its cell:
// draw 1 is always checked, draw 0 yields to draw 1, and draw 2 yields to both.
TEST(MidgroundPlants, fruit_wins_over_blossoms_on_the_same_cells) {
    const uint32_t hashes[] = {1u, 0xDEADBEEFu, 0x12345678u};
    for (uint32_t hash : hashes) {
        Canvas c(60, 60);
        World* w = c.get();
        w->ground_row = 50;
        paint_palette(w);
        w->plant_hash = hash;
        w->season_weights[SEASON_SPRING] = 0.5f;
        w->season_weights[SEASON_AUTUMN] = 0.5f;
        draw_plant(w, 30, PLANT_ROUND_TREE, 1);
        const int widths[7] = {12, 16, 18, 18, 16, 12, 8};
        for (int j = 0; j < 7; ++j) {
            // Band j's top row is 50 - 1 - 8 - 2j, so band 0 starts at row 41 and band 6 at row
            // 29. Left is 31 - wd/2, so band 0, 12 wide, starts at column 25.
            const int wd = widths[j], top = 50 - 1 - 8 - 2 * j, left = 30 + 1 - wd / 2;
            // The same key for every band, built from plant_hash, so the marks are repeatable for
            // a given hash.
            const uint32_t key = hash * 0x9E3779B1u;
            int px[3], py[3];
            for (int k = 0; k < 3; ++k) {
                // Column offset is the draw scaled by wd - 2. Row offset uses draws 4 to 6 scaled
                // by 2.
                px[k] = left + (int)(cell_draw(key, j, (uint32_t)k) * (float)(wd - 2));
                py[k] = top + (int)(2.0f * cell_draw(key, j, (uint32_t)k + 4));
            }
            const auto same = [&](int a, int b) { return px[a] == px[b] && py[a] == py[b]; };
            if (!same(0, 1)) {
                EXPECT_EQ(c.at(px[0], py[0]), 0xFF8A2Au) << hash << " band " << j;
            }
            EXPECT_EQ(c.at(px[1], py[1]), 0xFFC84Au) << hash << " band " << j;
            if (!same(2, 0) && !same(2, 1)) {
                EXPECT_EQ(c.at(px[2], py[2]), 0xFFB6D5u) << hash << " band " << j;
            }
        }
        EXPECT_EQ(count_colour(c, 0xFFFFFF), 0) << "the white blossom is always under gold fruit";
    }
}

TEST(MidgroundPlants, conifer_tiers_narrow_upward_and_take_snow_over_half_cover) {
    const float just_above = std::nextafter(0.5f, 1.0f);
    for (float cover : {0.5f, just_above}) {
        Canvas c(60, 60);
        World* w = c.get();
        w->ground_row = 50;
        paint_palette(w);
        // Conifers take snow from the palette's snow_cover, not from the winter season weight the
        // round tree uses.
        w->palette.snow_cover = cover;
        draw_plant(w, 30, PLANT_CONIFER, 1);
        const int widths[5] = {16, 12, 8, 6, 2};
        for (int j = 0; j < 5; ++j) {
            // Size 1 has five tiers, each 3 rows high, so tier j starts at row 43 - 3j. Its second
            // row measures the width, and its first row is where snow would lie.
            const int top = 50 - 7 - 3 * j;
            int middle = 0, snow = 0;
            for (int x = 0; x < 60; ++x) {
                middle += c.at(x, top + 1) != SENTINEL;
                snow += c.at(x, top) == SNOW;
            }
            EXPECT_EQ(middle, widths[j]) << "tier " << j;
            // Exactly 0.5 gives no snow. Any cover above it whitens the whole top row of every
            // tier.
            EXPECT_EQ(snow, cover > 0.5f ? widths[j] : 0) << cover << " tier " << j;
        }
        // Row 31 is the top tier's first row, so nothing is drawn above the tiers.
        EXPECT_EQ(painted_box(c).top, 50 - 7 - 12);
    }
}

TEST(MidgroundPlants, cactus_of_middle_size_has_only_its_left_arm) {
    for (int size : {0, 1, 2}) {
        Canvas c(60, 60);
        World* w = c.get();
        w->ground_row = 50;
        paint_palette(w);
        draw_plant(w, 30, PLANT_CACTUS, size);
        const Box b = painted_box(c);
        EXPECT_EQ(b.left, 24) << size;
        // Size 1's right edge stops at 31, so it has no right arm. Sizes 0 and 2 reach column 35.
        EXPECT_EQ(b.right, size == 1 ? 31 : 35) << size;
        // The stem is 3 × size + 14 tall, with a flower one row above. For example, size 0 tops at
        // row 35 and size 2 at row 29, both in column 29.
        EXPECT_EQ(b.top, 50 - (3 * size + 14) - 1) << size;  // the flower on top
        EXPECT_EQ(c.at(29, b.top), FLOWER) << size;
    }
}

TEST(MidgroundPlants, every_kind_stands_on_the_ground_row_and_unknown_kinds_draw_nothing) {
    for (int32_t kind = -1; kind <= 11; ++kind)
        for (int size : {0, 1, 2}) {
            Canvas c(60, 60);
            World* w = c.get();
            w->ground_row = 50;
            paint_palette(w);
            draw_plant(w, 30, kind, size);
            // Kinds 0 to 9 draw. Anything negative or above 9 must leave the canvas untouched.
            if (kind < 0 || kind > 9) {
                EXPECT_EQ(c.count_changed(), 0) << kind;
                continue;
            }
            const Box b = painted_box(c);
            EXPECT_NE(c.at(30, 49), SENTINEL) << kind << "/" << size;
            // Every valid kind and size has a pixel at its foot, column 30 row 49, and nothing at
            // or below the ground row.
            EXPECT_EQ(b.bottom, 49) << kind << "/" << size;  // nothing below the ground row
        }
    Canvas c(60, 60);
    // The largest int32 kind, drawn with a zero palette and ground row, must also draw nothing.
    draw_plant(c.get(), 30, INT32_MAX, 0);
    EXPECT_EQ(c.count_changed(), 0);
}

TEST(MidgroundPlants, each_kind_spans_its_columns_and_height_by_size) {
    // Leftmost and rightmost column from x, top row from g, of everything a
    // plant writes (glows included, as they blend into the untouched buffer).
    struct Case {
        int32_t kind;
        int size, left, right, top;
    } cases[] = {
        {PLANT_BARE_TREE, 0, -5, 6, -16},     {PLANT_BARE_TREE, 1, -5, 6, -20},
        {PLANT_BARE_TREE, 2, -5, 6, -24},     {PLANT_TALL_FLOWERS, 0, -8, 7, -18},
        {PLANT_TALL_FLOWERS, 2, -8, 7, -22},  {PLANT_HUT, 0, -9, 8, -17},
        {PLANT_HUT, 2, -9, 8, -17},           {PLANT_GLOW_MUSHROOM, 0, -8, 8, -13},
        {PLANT_GLOW_MUSHROOM, 1, -8, 8, -13}, {PLANT_ROCK, 0, -5, 4, -5},
        {PLANT_ROCK, 1, -6, 5, -6},           {PLANT_FLOWER_BUSH, 0, -4, 4, -6},
        {PLANT_FLOWER_BUSH, 1, -5, 5, -6},    {PLANT_EMBER_SPIRES, 0, -7, 7, -18},
        {PLANT_EMBER_SPIRES, 1, -7, 7, -20},  {PLANT_CONIFER, 0, -7, 6, -16},
        {PLANT_CONIFER, 2, -9, 8, -22},
    };
    for (const Case& k : cases) {
        Canvas c(60, 60);
        World* w = c.get();
        w->ground_row = 50;
        paint_palette(w);
        draw_plant(w, 30, k.kind, k.size);
        const Box b = painted_box(c);
        EXPECT_EQ(b.left, 30 + k.left) << k.kind << "/" << k.size;
        EXPECT_EQ(b.right, 30 + k.right) << k.kind << "/" << k.size;
        EXPECT_EQ(b.top, 50 + k.top) << k.kind << "/" << k.size;
    }
}

TEST(MidgroundPlants, small_kinds_have_two_forms_the_third_size_repeats_the_first) {
    for (int32_t kind : {PLANT_GLOW_MUSHROOM, PLANT_ROCK, PLANT_FLOWER_BUSH, PLANT_EMBER_SPIRES}) {
        Canvas a(60, 60), b(60, 60);
        for (Canvas* c : {&a, &b}) {
            c->get()->ground_row = 50;
            paint_palette(c->get());
        }
        draw_plant(a.get(), 30, kind, 0);
        draw_plant(b.get(), 30, kind, 2);
        // For these four kinds, size 2 produces the same pixels as size 0.
        EXPECT_EQ(a.pixels, b.pixels) << kind;
    }
}

TEST(MidgroundPlants, hut_glow_checks_the_wall_right_of_the_door) {
    Canvas c(60, 60);
    World* w = c.get();
    w->ground_row = 50;
    paint_palette(w);
    draw_plant(w, 30, PLANT_HUT, 0);
    // The hut wall is its base colour mixed a quarter of the way toward near_hills.
    const uint32_t wall = mix_rgb(0xC9A06A, 0x405060, 0.25f);
    // Row 42 is the glow's first row: even column offsets from x are lit.
    EXPECT_EQ(c.at(30, 42), blend_rgb(wall, FLOWER, 28));
    EXPECT_EQ(c.at(29, 42), wall);
    EXPECT_EQ(c.at(27, 45), blend_rgb(0x3A2418, FLOWER, 28));  // the door's right column
    // The glow reaches one column past the wall, where it blends over the untouched SENTINEL.
    EXPECT_EQ(c.at(37, 43), blend_rgb(SENTINEL, FLOWER, 28));  // one column past the wall
    EXPECT_EQ(c.at(37, 42), SENTINEL);
    EXPECT_EQ(c.at(38, 43), SENTINEL);
    EXPECT_EQ(painted_box(c).top, 33);  // the chimney
}

// A world of plants for the pass: the screen is 320 wide, the ground row 90.
struct PlantPass {
    // 120 rows leave 30 rows below the ground row, so anything drawn there would show.
    Canvas canvas{320, 120};
    World* w;
    explicit PlantPass(uint32_t seed, double camera) : w(canvas.get()) {
        w->ground_row = 90;
        w->seed = seed;
        w->camera_x = camera;
        // The biome choice measures from hero_screen_x.
        w->hero_screen_x = 96;
        paint_palette(w);
    }
};

TEST(MidgroundPlants, pass_puts_a_plant_foot_in_every_held_cell_and_keeps_the_last_hash) {
    for (double camera : {0.0, 1000.0, -777.5, 123456.25}) {
        PlantPass p(42, camera);
        draw_midground_plants(p.w);
        // Plants scroll at 0.7 of the camera, floored. For example, a camera of 1000 gives p0 700.
        const int64_t p0 = (int64_t)floor(0.7 * camera);
        const uint32_t key = (42u ^ 0xDEC0u) * 0x9E3779B1u;
        uint32_t last_hash = 0;
        int held = 0;
        // The loop runs two cells wider on each side than the pass should visit, using truncating
        // division. The visited test below filters out the extra cells, so drawing them would fail
        // the checks.
        for (int64_t cell = (p0 - 24 - 29) / 30 - 2; cell <= (320 + p0 + 24) / 30 + 2; ++cell) {
            const uint32_t y = chain_hash(key, (int32_t)cell);
            const int64_t q = 30 * cell + (int64_t)(30.0f * cell_draw_hashed(y, 1));
            const int64_t x = q - p0;
            // Cells just outside the visited range are left alone.
            const bool visited = floor_div64(p0 - 24, 30) <= cell && cell <= floor_div64(320 + p0 + 24, 30);
            // Draw 0 above 0.48 leaves the cell empty. Otherwise draw 1 sets the plant's column
            // within the 30-column cell.
            if (!visited || cell_draw_hashed(y, 0) > 0.48f) continue;
            ++held;
            last_hash = lowbias32((y * 0x9E3779B1u) ^ 0xD7F4B5CDu);
            // Only on-screen feet are checked, at row 89, one above the ground.
            if (x >= 0 && x < 320) {
                EXPECT_NE(p.canvas.at((int)x, 89), SENTINEL) << camera << " cell " << cell;
            }
        }
        EXPECT_GT(held, 3) << camera;
        // plant_hash is left holding the last held cell's hash, so cells are drawn in increasing
        // order.
        EXPECT_EQ(p.w->plant_hash, last_hash) << camera;
        for (int r = 90; r < 120; ++r)
            for (int x = 0; x < 320; ++x) ASSERT_EQ(p.canvas.at(x, r), SENTINEL) << "below the ground row";
    }
}

TEST(MidgroundPlants, pass_draws_each_held_cell_as_a_direct_plant_of_its_biomes_kind) {
    // One view in each of the nine biome zones (the zone at the middle of the
    // screen is about (camera + biome_offset) / 1800), the last also reaching
    // into the next zone; with spring, autumn and winter all strong, the round
    // trees' blossoms and fruit show whether plant_hash was set for the plant
    // being drawn.
    struct Case {
        uint32_t seed;
        double camera, biome_offset;
    } cases[] = {
        {42, 0.0, 300.0},          {42, 5000.0, 2100.0 - 5000.0}, {9, -777.5, 3900.0 + 777.5},
        {9, 2.0e5, 5700.0 - 2.0e5}, {77, 321.25, 7500.0 - 321.25}, {77, 9876.0, 9300.0 - 9876.0},
        {5, 44.0, 11100.0 - 44.0}, {5, -1.0e4, 12900.0 + 1.0e4},  {3, 0.0, 14700.0},
        {3, 640.0, 16200.0 - 640.0},
    };
    bool kinds_seen[10] = {};
    for (const Case& k : cases) {
        PlantPass pass(k.seed, k.camera);
        PlantPass direct(k.seed, k.camera);
        // Both worlds get identical inputs, so the pass must match the hand-built sequence pixel
        // for pixel.
        for (World* w : {pass.w, direct.w}) {
            w->biome_offset = k.biome_offset;
            w->season_weights[SEASON_SPRING] = 0.5f;
            w->season_weights[SEASON_AUTUMN] = 0.5f;
            w->season_weights[SEASON_WINTER] = 0.5f;
        }
        draw_midground_plants(pass.w);

        const int64_t p0 = (int64_t)floor(0.7 * k.camera);
        const uint32_t key = (k.seed ^ 0xDEC0u) * 0x9E3779B1u;
        for (int64_t cell = floor_div64(p0 - 24, 30); cell <= floor_div64(320 + p0 + 24, 30); ++cell) {
            const uint32_t y = chain_hash(key, (int32_t)cell);
            if (cell_draw_hashed(y, 0) > 0.48f) continue;
            const int64_t q = 30 * cell + (int64_t)(30.0f * cell_draw_hashed(y, 1));
            // The biome is chosen at the plant's world column q, then mapped through biome_order
            // into biome_palettes.
            const BiomePalette& record = biome_palettes[biome_order[choose_plant_biome(direct.w, q)]];
            // Draw 2 below 0.6 picks the biome's first kind. Draw 3 sets size 0 to 2.
            const int32_t kind = cell_draw_hashed(y, 2) < 0.6f ? record.plant_kind_a : record.plant_kind_b;
            // plant_hash is set before each plant is drawn, because the round trees' marks read
            // it.
            direct.w->plant_hash = lowbias32((y * 0x9E3779B1u) ^ 0xD7F4B5CDu);
            draw_plant(direct.w, (int)(q - p0), kind, (int)(3.0f * cell_draw_hashed(y, 3)));
            if (kind >= 0 && kind < 10) kinds_seen[kind] = true;
        }
        EXPECT_EQ(pass.canvas.pixels, direct.canvas.pixels) << k.seed << " " << k.camera << " " << k.biome_offset;
    }
    // Across all views, every one of the ten kinds must have been placed at least once.
    for (int kind = 0; kind < 10; ++kind) EXPECT_TRUE(kinds_seen[kind]) << "kind " << kind << " never placed";
}

TEST(MidgroundPlants, pass_survives_extreme_cameras_and_offsets) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double camera, biome_offset;
    } cases[] = {{1e300, 0.0}, {-1e300, 0.0}, {3.0e9, 5e12}, {-3.0e9, -5e12}, {nan, nan}, {0.0, 1e300}};
    for (const Case& k : cases) {
        PlantPass p(7, k.camera);
        p.w->biome_offset = k.biome_offset;
        draw_midground_plants(p.w);
        const int32_t i = choose_plant_biome(p.w, 160);
        EXPECT_GE(i, 0);
        EXPECT_LT(i, BIOME_COUNT);
    }
}

TEST(MidgroundPlants, plants_take_the_biome_under_them_and_switch_past_the_blend_midpoint) {
    // A plant at the screen's middle (q = width / 2) takes the hero's biome
    // position b = (hero_screen_x + biome_offset) / 1800.
    struct Case {
        double b;
        int32_t index;
    } cases[] = {
        {0.5, 0}, {3.2, 3}, {3.82, 3}, {3.83, 4}, {8.9, 0}, {17.99, 0}, {-0.5, 8}, {-9.1, 0}, {-0.1, 0},
    };
    for (const Case& k : cases) {
        World w{};
        w.width = 320;
        w.hero_screen_x = 96;
        w.biome_offset = k.b * 1800.0 - 96.0;
        EXPECT_EQ(choose_plant_biome(&w, 160), k.index) << k.b;
    }
    // Plants to the right look ahead by 1/0.7 of their distance.
    World w{};
    w.width = 320;
    w.hero_screen_x = 96;
    w.biome_offset = 0.5 * 1800.0 - 96.0;
    // 1260 screen columns to the right, divided by 0.7, is 1800 world columns. That moves b from
    // 0.5 to 1.5, which is zone 1.
    EXPECT_EQ(choose_plant_biome(&w, 160 + 1260), 1);  // 1260 / 0.7 = 1800: one zone on
}

}  // namespace
