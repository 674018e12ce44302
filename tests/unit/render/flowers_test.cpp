// Ground flowers and seasonal props: the flat-spot test, the decor kinds, the
// season gate and the shapes as the passes place them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "maths/colour.h"
#include "render/flowers.h"
#include "world/places.h"
#include "support/primitive_canvas.h"
#include "world/random.h"
#include "world/terrain.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

const int SCREEN = 480;
const int FLAT_LENGTH = SCREEN + 220;

// First column from `from` on from which the terrain of `w` lies at height 0
// for FLAT_LENGTH columns.
int64_t find_flat_run(World* w, int64_t from) {
    TerrainWalk walk = start_terrain_walk(w);
    int64_t run = 0;
    for (int64_t x = from; x < from + 2000000; ++x) {
        run = walk_terrain_height(&walk, x) == 0 ? run + 1 : 0;
        if (run == FLAT_LENGTH) return x - FLAT_LENGTH + 1;
    }
    return -1;
}

// A 480 x 100 screen over level ground: the ground row is 80 and the camera
// stands 60 px into a long flat run, so every visited cell has room to spare.
struct FlatGround {
    Canvas canvas{SCREEN, 100};
    World* w;
    int64_t flat = -1;
    // `from`: where the search for the run begins, as far out as years of running take the world.
    explicit FlatGround(uint32_t seed = 3, int64_t from = 0) : w(canvas.get()) {
        w->ground_row = 80;
        w->seed = seed;
        flat = find_flat_run(w, from);
        w->camera_x = (double)(flat + 60);
        w->palette.flower = 0xE04080;
        w->palette.flower_centre = 0xF0D020;
        w->palette.grass_dark = 0x207020;
        w->palette.foliage = 0x208020;
        w->palette.near_hills = 0x405060;
    }
    int64_t scroll() const { return flat + 60; }
};

TEST(FlatSpot, road_ends_exactly_on_a_margin_point_pass_half_a_pixel_in_does_not) {
    FlatGround g;
    ASSERT_GE(g.flat, 0);
    const int64_t x = g.flat + 200;
    const double X = (double)x;
    struct Case {
        int margin;
        double start, end;
        int active;
        bool clear;
    } cases[] = {
        {3, X + 3.0, X + 150.0, 1, true},   {3, X + 2.5, X + 150.0, 1, false}, {3, X - 150.0, X - 3.0, 1, true},
        {3, X - 150.0, X - 2.5, 1, false},  {4, X + 4.0, X + 150.0, 1, true},  {4, X + 3.5, X + 150.0, 1, false},
        {4, X - 150.0, X - 4.0, 1, true},   {4, X - 150.0, X - 3.5, 1, false}, {3, X - 150.0, X + 150.0, 1, false},
        {3, X - 150.0, X + 150.0, 0, true},
    };
    for (const Case& k : cases) {
        g.w->road_active = k.active;
        g.w->road_start_x = k.start;
        g.w->road_end_x = k.end;
        TerrainWalk walk = start_terrain_walk(g.w);
        ASSERT_EQ(sample_terrain_height(g.w, (int)x), 0);
        EXPECT_EQ(find_level_spot(&walk, x, k.margin), k.clear ? 0 : -1)
            << k.margin << " " << k.start - X << ".." << k.end - X;
    }
}

TEST(FlatSpot, lake_beds_piers_and_uneven_ground_are_no_spot) {
    FlatGround g;
    const int64_t x = g.flat + 200;
    TerrainWalk walk = start_terrain_walk(g.w);
    EXPECT_EQ(find_level_spot(&walk, x, 3), 0);

    // A lake whose bed lies under x.
    g.w->lake_active = 1;
    g.w->lake_depth = 20;
    g.w->lake_start_x = (double)(x - 150);
    g.w->lake_end_x = (double)(x + 150);
    walk = start_terrain_walk(g.w);
    ASSERT_LT(sample_terrain_height(g.w, (int)x), 0);
    EXPECT_EQ(find_level_spot(&walk, x, 3), -1);

    // A pier zone seven columns away still counts; thirty columns away it does not.
    g.w->pier_length = 10;
    g.w->lake_start_x = (double)(x + 19);  // zone from x + 7
    g.w->lake_end_x = (double)(x + 300);
    walk = start_terrain_walk(g.w);
    EXPECT_EQ(find_level_spot(&walk, x, 3), -1);
    g.w->lake_start_x = (double)(x + 30);
    walk = start_terrain_walk(g.w);
    EXPECT_EQ(find_level_spot(&walk, x, 3), 0);

    // Rolling noise ground: wherever X - 2, X or X + 2 differ there is no spot.
    g.w->lake_active = 0;
    walk = start_terrain_walk(g.w);
    int uneven = 0, level = 0;
    for (int64_t c = 0; c < 3000; ++c) {
        const int h = sample_terrain_height(g.w, (int)c);
        const bool flat = sample_terrain_height(g.w, (int)c - 2) == h && sample_terrain_height(g.w, (int)c + 2) == h;
        EXPECT_EQ(find_level_spot(&walk, c, 3), flat ? h : -1) << c;
        (flat ? level : uneven) += 1;
    }
    EXPECT_GT(uneven, 10);
    EXPECT_GT(level, 10);
}

TEST(GroundFlowers, decor_kind_picks_flowers_mushrooms_or_pebbles) {
    const uint32_t pebble = mix_rgb(0x9A9AA8, 0x405060, 0.3f);
    struct Case {
        int32_t kind;
        uint32_t mark;  // a colour only this decor uses
    } cases[] = {{0, 0xFFE066}, {1, 0xEFE6D2}, {2, pebble}, {3, pebble}, {-1, pebble}, {INT32_MAX, pebble}};
    for (const Case& k : cases) {
        FlatGround g;
        g.w->palette.ground_decor_kind = k.kind;
        draw_ground_flowers(g.w);
        EXPECT_GT(count_colour(g.canvas, k.mark), 0) << k.kind;
        for (uint32_t other : {0xFFE066u, 0xEFE6D2u, pebble})
            if (other != k.mark) {
                EXPECT_EQ(count_colour(g.canvas, other), 0) << k.kind;
            }
    }
}

TEST(GroundFlowers, stand_in_their_cells_on_the_surface_and_go_no_lower) {
    // Near the start, past 2^31 px and ten years out, where cells and columns pass the int range.
    for (int64_t from : {INT64_C(0), INT64_C(2147483000), INT64_C(11000000000)}) {
        SCOPED_TRACE(from);
        FlatGround g(3, from);
        ASSERT_GE(g.flat, from);
        g.w->palette.ground_decor_kind = GROUND_DECOR_FLOWERS;
        draw_ground_flowers(g.w);
        const int64_t s = g.scroll();
        const uint32_t key = (3u ^ 0xF10Au) * 0x9E3779B1u;
        int shown = 0;
        for (int64_t c = floor_div64(s - 8, 14); c <= floor_div64(SCREEN + s + 8, 14); ++c) {
            const uint32_t y = chain_hash(key, (int32_t)c);
            if (cell_draw_hashed(y, 0) > 0.3f) continue;
            const int64_t x = 14 * c + (int64_t)(10.0f * cell_draw_hashed(y, 1)) + 2 - s;
            if (x < 0 || x >= SCREEN) continue;
            EXPECT_EQ(g.canvas.at((int)x, 79), 0x207020u) << c;  // the stem's foot
            EXPECT_EQ(g.canvas.at((int)x, 76), 0xFFE066u) << c;  // the head's centre
            ++shown;
        }
        EXPECT_GT(shown, 3);
        for (int r = 80; r < 100; ++r)
            for (int x = 0; x < SCREEN; ++x) ASSERT_EQ(g.canvas.at(x, r), SENTINEL);
    }
}

TEST(GroundFlowers, the_third_draw_picks_the_head_cap_or_second_pebble) {
    // Per decor kind, the pixel that the variant v = (int)(4 u2) decides, as an
    // offset from (x, b), and its colour for v = 0..3.
    const uint32_t flower = 0xE04080, centre = 0xF0D020;
    const uint32_t pebble = mix_rgb(0x9A9AA8, 0x405060, 0.3f);
    struct Case {
        int32_t kind;
        int dx, dy;
        uint32_t by_variant[4];
    } cases[] = {
        {GROUND_DECOR_FLOWERS, -1, -5, {flower, centre, 0xFFFFFF, 0xFF8FB8}},
        {GROUND_DECOR_MUSHROOMS, -1, -4, {centre, flower, centre, flower}},
        {GROUND_DECOR_PEBBLES, 3, -1, {SENTINEL, scale_rgb(pebble, 0.85f), SENTINEL, scale_rgb(pebble, 0.85f)}},
    };
    for (const Case& k : cases) {
        FlatGround g;
        g.w->palette.ground_decor_kind = k.kind;
        draw_ground_flowers(g.w);
        const int64_t s = g.scroll();
        const uint32_t key = (3u ^ 0xF10Au) * 0x9E3779B1u;
        int seen[4] = {};
        for (int64_t c = floor_div64(s - 8, 14); c <= floor_div64(SCREEN + s + 8, 14); ++c) {
            const uint32_t y = chain_hash(key, (int32_t)c);
            if (cell_draw_hashed(y, 0) > 0.3f) continue;
            const int64_t x = 14 * c + (int64_t)(10.0f * cell_draw_hashed(y, 1)) + 2 - s;
            if (x + k.dx < 0 || x + k.dx >= SCREEN) continue;
            const int v = (int)(4.0f * cell_draw_hashed(y, 2));
            EXPECT_EQ(g.canvas.at((int)x + k.dx, 80 + k.dy), k.by_variant[v]) << k.kind << " cell " << c;
            ++seen[v];
        }
        for (int v = 0; v < 4; ++v) EXPECT_GT(seen[v], 0) << k.kind << " variant " << v;
    }
}

// A prop cell as the pass sees it.
struct PropCell {
    int64_t x;  // screen column
    int season;
    float form, u2, u4, gate;
};

// Every visited prop cell with a season, in order, with its screen column.
std::vector<PropCell> prop_cells(int64_t s, uint32_t seed) {
    const uint32_t key = (seed ^ 0x05EA5F10u) * 0x9E3779B1u;
    std::vector<PropCell> cells;
    for (int64_t c = floor_div64(s - 10, 19); c <= floor_div64(SCREEN + s + 10, 19); ++c) {
        const uint32_t y = chain_hash(key, (int32_t)c);
        const float u0 = cell_draw_hashed(y, 0);
        const int season = u0 < 0.30f ? 0 : u0 < 0.52f ? 1 : u0 < 0.72f ? 2 : u0 < 0.92f ? 3 : -1;
        if (season < 0) continue;
        const int64_t x = 19 * c + (int64_t)(13.0f * cell_draw_hashed(y, 1)) + 3 - s;
        cells.push_back({x, season, cell_draw_hashed(y, 3), cell_draw_hashed(y, 2), cell_draw_hashed(y, 4),
                         cell_draw_hashed(y, 7) * 0.95f + 0.02f});
    }
    return cells;
}

TEST(SeasonalProps, nothing_without_a_season_weight) {
    FlatGround g;
    draw_seasonal_props(g.w);
    EXPECT_EQ(g.canvas.count_changed(), 0);
}

TEST(SeasonalProps, each_season_at_full_weight_shows_its_shapes_in_its_cells) {
    const uint32_t tulips[5] = {0xFF4D6D, 0xFFD23F, 0xFF8FB8, 0xFFFFFF, 0xB58CFF};
    for (int season = 0; season < 4; ++season) {
        FlatGround g;
        g.w->season_weights[season] = 1.0f;
        draw_seasonal_props(g.w);
        const std::vector<PropCell> all = prop_cells(g.scroll(), 3);
        std::vector<PropCell> cells;
        for (const PropCell& p : all)
            if (p.season == season) cells.push_back(p);
        int checked = 0;
        for (size_t i = 0; i < cells.size(); ++i) {
            const PropCell& p = cells[i];
            // Skip a prop that its right neighbour (painted later) may cover.
            if (i + 1 < cells.size() && cells[i + 1].x - p.x < 12) continue;
            if (p.x < 2 || p.x > SCREEN - 3) continue;
            const int x = (int)p.x, b = 80;
            const auto at = [&](int dx, int dy) { return g.canvas.at(x + dx, b + dy); };
            switch (season) {
                case 0:
                    if (p.form >= 0.3f) {
                        EXPECT_EQ(at(0, -1), 0x3FA34Du);
                        EXPECT_EQ(at(0, -6), tulips[(int)(5.0f * p.u2)]);
                    } else {
                        EXPECT_EQ(at(-2, -5), 0xFFB6D5u);
                        EXPECT_EQ(at(0, -1), 0x208020u);
                    }
                    break;
                case 1: {
                    const int h = (int)(4.0f * p.u4) + 8;
                    EXPECT_EQ(at(0, -h), 0x4F2F18u);
                    // The small left leaf shows only on the tallest stems.
                    EXPECT_EQ(at(-1, -h / 2 - 2), h == 11 ? 0x3FA34Du : 0xFFD23Fu) << h;
                    break;
                }
                case 2: EXPECT_EQ(at(0, -3), p.form < 0.55f ? 0xE8742Au : 0xE8642Au); break;
                default:
                    if (p.form < 0.22f) {
                        EXPECT_EQ(at(0, 0), 0xF4FAFFu);  // the bottom ball's lowest cell
                        EXPECT_EQ(at(0, -15), 0xFF8A2Au);
                    } else {
                        EXPECT_EQ(at(0, -1), 0xCFE3F2u);
                        EXPECT_EQ(at(-1, -5), 0xFFFFFFu);
                    }
                    break;
            }
            ++checked;
        }
        EXPECT_GT(checked, 0) << season;
        // Only a snowman's lowest cell reaches the surface row; nothing goes deeper.
        for (int x = 0; x < SCREEN; ++x) {
            bool foot = false;
            for (const PropCell& p : cells) foot |= season == 3 && p.form < 0.22f && p.x == x;
            EXPECT_EQ(g.canvas.at(x, 80) != SENTINEL, foot) << season << " column " << x;
            for (int r = 81; r < 100; ++r) ASSERT_EQ(g.canvas.at(x, r), SENTINEL);
        }
    }
}

TEST(SeasonalProps, a_weight_equal_to_the_cell_gate_leaves_it_empty) {
    // Autumn at exactly the lowest gate of the visited cells shows nothing;
    // the next float up lets that one cell through.
    FlatGround g;
    const std::vector<PropCell> cells = prop_cells(g.scroll(), 3);
    const PropCell* lowest = nullptr;
    for (const PropCell& p : cells)
        if (p.season == SEASON_AUTUMN && (!lowest || p.gate < lowest->gate)) lowest = &p;
    ASSERT_NE(lowest, nullptr);
    ASSERT_GE(lowest->x, 0);
    ASSERT_LT(lowest->x, SCREEN);
    for (float weight : {lowest->gate, std::nextafter(lowest->gate, 2.0f)}) {
        FlatGround h;
        h.w->season_weights[SEASON_AUTUMN] = weight;
        draw_seasonal_props(h.w);
        EXPECT_EQ(h.canvas.count_changed() > 0, weight > lowest->gate) << weight;
        EXPECT_EQ(h.canvas.at((int)lowest->x, 77) != SENTINEL, weight > lowest->gate) << weight;
    }
}

TEST(SeasonalProps, passes_survive_extreme_cameras_and_spans) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double camera : {1e300, -1e300, nan, 2147483600.0, -2147483600.0}) {
        Canvas c(200, 100);
        World* w = c.get();
        w->ground_row = 80;
        w->camera_x = camera;
        w->road_active = 1;
        w->road_start_x = nan;
        w->road_end_x = 1e300;
        w->lake_active = 1;
        w->pier_length = 10;
        w->lake_start_x = camera;
        w->lake_end_x = camera + 500.0;
        for (float& s : w->season_weights) s = 1.0f;
        draw_ground_flowers(w);
        draw_seasonal_props(w);
    }
}

}  // namespace
