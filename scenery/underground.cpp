// The cut-away below the ground line. Nothing is kept between frames: the
// plan of caves and fossils and the grids of items, animals and roots are
// worked out again from the seed and the columns in view, so everything stays
// at its place in the world while the camera moves.
#include <cstdlib>

#include "art/underground_art.h"
#include "paint/view_cells.h"
#include "scenery/scenery.h"
#include "scenery/underground.h"
#include "world/random.h"
#include "world/terrain.h"

// Salts of the cell draws; 0x01234567 always decides presence.
static const uint32_t DRAW_PRESENCE = 0x01234567u;
static const uint32_t DRAW_A = 0x870F0FD2u;
static const uint32_t DRAW_B = 0x0CFADA3Du;
static const uint32_t DRAW_C = 0x92E6A4A8u;
static const uint32_t DRAW_D = 0x18D26F13u;
static const uint32_t DRAW_E = 0x24AA03E9u;

static const int32_t CAVE_CELL = 210;
static const int32_t FOSSIL_CELL = 120;
static const int32_t ITEM_CELL_W = 40, ITEM_CELL_H = 30;
static const int32_t ANIMAL_CELL_W = 70, ANIMAL_CELL_H = 28;
static const int32_t ROOT_CELL = 34;

// A grid row's key: each row of a grid hashes its cells under its own key.
static uint32_t grid_row_key(int32_t row, uint32_t salt) {
    return ((uint32_t)row * HASH_KEY_MULTIPLIER + 0x8DDE6C40u) ^ salt;
}

static int32_t cell_of(int64_t column, int32_t size) { return (int32_t)floor_div64(column, size); }

int plan_caves(const World* world, int64_t cx, CaveSite sites[UNDERGROUND_MAX_CAVES]) {
    const CellRange cells = cells_in_view(world, cx, 60, CAVE_CELL);
    const int32_t c0 = (int32_t)cells.first, c1 = (int32_t)cells.last;  // numbered in 32 bits, as cell_of does
    TerrainWalk walk = start_terrain_walk(world);
    int count = 0;
    for (int band = 0; band < 2; ++band) {
        const uint32_t salt = band == 0 ? 0xCA7E5u : (0xCA7E5u ^ 0x85EBCA6Bu);
        const uint32_t key = hash_key(world->seed, salt);
        for (int32_t c = c0; c <= c1 && count < UNDERGROUND_MAX_CAVES; ++c) {
            const uint32_t g = chain_hash(key, c);
            const uint32_t h = g * HASH_KEY_MULTIPLIER;
            if (hash_unit_salted(h, DRAW_PRESENCE) > 0.5f) continue;
            const float du = hash_unit_salted(h, DRAW_D);
            const int32_t depth = band == 0 ? 27 + (int32_t)(4.0f * du) : 88 + (int32_t)(24.0f * du);
            const int32_t k = (int32_t)(15.0f * hash_unit_salted(h, DRAW_A));
            CaveSite cave;
            cave.half_width = 22 + k;
            cave.half_height = 11 + (int32_t)(3.0f * hash_unit_salted(h, DRAW_B));
            cave.floor_depth = 6 + (int32_t)(2.0f * hash_unit_salted(h, DRAW_E));
            const int64_t left =
                (int64_t)CAVE_CELL * c + 8 + (int32_t)((float)(150 - 2 * k) * hash_unit_salted(h, DRAW_C));
            // The vault keeps 8 rows of soil above it, so shallow caves stay
            // out from under lakes and hills.
            bool clear = true;
            for (int64_t col = left; col <= left + 2 * cave.half_width && clear; col += 5)
                clear = depth - cave.half_height >= 8 - walk_terrain_height(&walk, col);
            if (!clear) continue;
            cave.x = left + cave.half_width;
            cave.depth = depth;
            cave.raw = g;
            cave.band = band;
            sites[count++] = cave;
        }
    }
    return count;
}

int plan_fossils(const World* world, int64_t cx, const CaveSite* caves, int cave_count,
                 FossilSite sites[UNDERGROUND_MAX_FOSSILS]) {
    const CellRange cells = cells_in_view(world, cx, 60, FOSSIL_CELL);
    const int32_t c0 = (int32_t)cells.first, c1 = (int32_t)cells.last;
    TerrainWalk walk = start_terrain_walk(world);
    int count = 0;
    for (int band = 0; band < 2; ++band) {
        const uint32_t key = hash_key(world->seed, band == 0 ? 0xB0E5u : 0x27D45BCAu);
        const float presence = band == 0 ? 0.4f : 0.5f;
        for (int32_t c = c0; c <= c1 && count < UNDERGROUND_MAX_FOSSILS; ++c) {
            const uint32_t g = chain_hash(key, c);
            const uint32_t h = g * HASH_KEY_MULTIPLIER;
            if (hash_unit_salted(h, DRAW_PRESENCE) > presence) continue;
            const int32_t kind = (int32_t)(10.0f * hash_unit_salted(h, DRAW_A)) % FOSSIL_KIND_COUNT;
            const int32_t w = fossil_widths[kind], hh = fossil_heights[kind];
            const int32_t spread = 108 - 2 * w > 1 ? 108 - 2 * w : 1;
            const int64_t x =
                (int64_t)FOSSIL_CELL * c + w + 6 + (int32_t)((float)spread * hash_unit_salted(h, DRAW_B));
            const float bu = hash_unit_salted(h, DRAW_C);
            const int32_t bottom = band == 0 ? 34 + (int32_t)(5.0f * bu) : 82 + (int32_t)(40.0f * bu);
            const int32_t top = bottom - (hh + 2);
            if (top < 9 - walk_terrain_height(&walk, x) || top < 9 - walk_terrain_height(&walk, x - (w + 2)) ||
                top < 9 - walk_terrain_height(&walk, x + (w + 2)))
                continue;
            const int32_t m = (hh + 2) / 2;
            bool in_cave = false;
            for (int i = 0; i < cave_count && !in_cave; ++i) {
                const CaveSite& cave = caves[i];
                const int64_t gap = x - cave.x;
                in_cave = std::llabs(gap) < cave.half_width + w + 5 &&
                          cave.depth - cave.half_height - m - 3 < bottom - m &&
                          bottom - m < cave.depth + cave.floor_depth + m + 3;
            }
            if (in_cave) continue;
            FossilSite& site = sites[count++];
            site.left = x - w - 2;
            site.right = x + w + 2;
            site.top = top;
            site.bottom = bottom;
            site.kind = kind;
            site.facing = hash_unit_salted(h, DRAW_D) < 0.5f ? 1 : -1;
            site.raw = g;
        }
    }
    return count;
}

bool find_buried_item_site(uint32_t seed, int32_t row, int32_t cell, int64_t* x, int32_t* depth, uint32_t* hash) {
    const uint32_t h = spread_chain_hash(hash_key(seed, grid_row_key(row, 0xD16u)), cell);
    if (hash_unit_salted(h, DRAW_PRESENCE) > 0.66f) return false;
    *x = (int64_t)ITEM_CELL_W * cell + 8 + (int32_t)(24.0f * hash_unit_salted(h, DRAW_A));
    *depth = ITEM_CELL_H * row + 5 + (int32_t)(20.0f * hash_unit_salted(h, DRAW_B));
    *hash = h;
    return true;
}

bool find_burrower_site(uint32_t seed, int32_t row, int32_t cell, int64_t* x, int32_t* depth, uint32_t* hash) {
    const uint32_t h = spread_chain_hash(hash_key(seed, grid_row_key(row, 0x3017C0u)), cell);
    if (hash_unit_salted(h, DRAW_PRESENCE) > 0.2f) return false;
    *x = (int64_t)ANIMAL_CELL_W * cell + 16 + (int32_t)(38.0f * hash_unit_salted(h, DRAW_A));
    *depth = ANIMAL_CELL_H * row + 6 + (int32_t)(16.0f * hash_unit_salted(h, DRAW_B));
    *hash = h;
    return true;
}

// Whether (x, y) lies within `margin` columns of a cave's span and `rows`
// rows of its vault or floor.
static bool near_cave(const CaveSite* caves, int count, int64_t x, int32_t y, int margin, int rows) {
    for (int i = 0; i < count; ++i) {
        const CaveSite& cave = caves[i];
        if (std::llabs(x - cave.x) < cave.half_width + margin && cave.depth - cave.half_height - rows < y &&
            y < cave.depth + cave.floor_depth + rows)
            return true;
    }
    return false;
}

static bool near_fossil(const FossilSite* fossils, int count, int64_t x, int32_t y, int margin, int rows) {
    for (int i = 0; i < count; ++i) {
        const FossilSite& fossil = fossils[i];
        if (fossil.left - margin < x && x < fossil.right + margin && fossil.top - rows < y &&
            y - rows < fossil.bottom)
            return true;
    }
    return false;
}

// Whether an item cell around (x, y) holds an item close by, whether or not
// that item was painted: the animal grid keeps clear of every item site.
static bool near_item_site(uint32_t seed, int64_t x, int32_t y) {
    const int32_t item_row = (int32_t)floor_div64(y, ITEM_CELL_H);
    const int32_t item_cell = cell_of(x, ITEM_CELL_W);
    for (int32_t r = item_row - 1; r <= item_row + 1; ++r)
        for (int32_t c = item_cell - 1; c <= item_cell + 1; ++c) {
            int64_t ix;
            int32_t iy;
            uint32_t ih;
            if (find_buried_item_site(seed, r, c, &ix, &iy, &ih) && std::llabs(ix - x) <= 21 &&
                std::abs(iy - y) < 9)
                return true;
        }
    return false;
}

// The keep-out tests, sampling the terrain along a walk the caller keeps.
static bool item_site_clear_along(TerrainWalk* walk, const CaveSite* caves, int cave_count,
                                  const FossilSite* fossils, int fossil_count, int64_t x, int32_t y) {
    if (y < 11 - walk_terrain_height(walk, x)) return false;  // keep 11 rows of soil above
    return !near_cave(caves, cave_count, x, y, 14, 8) && !near_fossil(fossils, fossil_count, x, y, 14, 9);
}

static bool burrower_site_clear_along(TerrainWalk* walk, const CaveSite* caves, int cave_count,
                                      const FossilSite* fossils, int fossil_count, int64_t x, int32_t y) {
    if (y < 10 - walk_terrain_height(walk, x)) return false;
    return !near_cave(caves, cave_count, x, y, 20, 9) && !near_fossil(fossils, fossil_count, x, y, 20, 10) &&
           !near_item_site(walk->world->seed, x, y);
}

bool buried_item_site_is_clear(const World* world, const CaveSite* caves, int cave_count, const FossilSite* fossils,
                               int fossil_count, int64_t x, int32_t y) {
    TerrainWalk walk = start_terrain_walk(world);
    return item_site_clear_along(&walk, caves, cave_count, fossils, fossil_count, x, y);
}

bool burrower_site_is_clear(const World* world, const CaveSite* caves, int cave_count, const FossilSite* fossils,
                            int fossil_count, int64_t x, int32_t y) {
    TerrainWalk walk = start_terrain_walk(world);
    return burrower_site_clear_along(&walk, caves, cave_count, fossils, fossil_count, x, y);
}

void draw_underground(World* world) {
    const int64_t ground_line = (int64_t)world->ground_row + world->view_offset_y;  // buffer row
    const int64_t height = world->height;
    // The ground line lies more than 14 rows below the bottom edge.
    if (height - ground_line < -14) return;
    const int64_t cx = world_column_wide(world->camera_x);
    const uint32_t seed = world->seed;

    CaveSite caves[UNDERGROUND_MAX_CAVES];
    FossilSite fossils[UNDERGROUND_MAX_FOSSILS];
    const int cave_count = plan_caves(world, cx, caves);
    const int fossil_count = plan_fossils(world, cx, caves, cave_count, fossils);

    for (int i = 0; i < cave_count; ++i) draw_cave(world, &caves[i], cx);
    TerrainWalk walk = start_terrain_walk(world);

    // Grid rows from the first one that reaches into view (never above depth
    // 8) to the last one that does.
    const int64_t first_depth = -ground_line - 24 > 8 ? -ground_line - 24 : 8;
    const int64_t last_depth = height - ground_line + 24;

    // Buried items, each painted as soon as it is placed.
    {
        const int32_t r0 = (int32_t)(first_depth / ITEM_CELL_H), r1 = (int32_t)(last_depth / ITEM_CELL_H);
        const CellRange cells = cells_in_view(world, cx, 24, ITEM_CELL_W);
        const int32_t c0 = (int32_t)cells.first, c1 = (int32_t)cells.last;
        for (int32_t r = r0; r <= r1; ++r)
            for (int32_t c = c0; c <= c1; ++c) {
                int64_t x;
                int32_t y;
                uint32_t h;
                if (!find_buried_item_site(seed, r, c, &x, &y, &h) || buried_item_is_off_buffer(world, x, y, cx))
                    continue;
                if (item_site_clear_along(&walk, caves, cave_count, fossils, fossil_count, x, y))
                    draw_buried_item(world, x, y, h, cx);
            }
    }

    // Burrowing animals.
    {
        const int32_t r0 = (int32_t)(first_depth / ANIMAL_CELL_H), r1 = (int32_t)(last_depth / ANIMAL_CELL_H);
        const CellRange cells = cells_in_view(world, cx, 20, ANIMAL_CELL_W);
        const int32_t c0 = (int32_t)cells.first, c1 = (int32_t)cells.last;
        for (int32_t r = r0; r <= r1; ++r)
            for (int32_t c = c0; c <= c1; ++c) {
                int64_t x;
                int32_t y;
                uint32_t h;
                if (!find_burrower_site(seed, r, c, &x, &y, &h) || burrower_is_off_buffer(world, x, y, cx)) continue;
                if (burrower_site_clear_along(&walk, caves, cave_count, fossils, fossil_count, x, y))
                    draw_burrower(world, x, y, h, cx);
            }
    }

    for (int i = 0; i < fossil_count; ++i) draw_fossil(world, &fossils[i], cx);

    // Roots hang no deeper than 41 rows, so none can show while the ground
    // line lies more than 60 rows above the top edge.
    if (ground_line - 1 <= -61) return;
    const uint32_t root_key = hash_key(seed, 0x2007u);
    const CellRange cells = cells_in_view(world, cx, 6, ROOT_CELL);
    const int32_t c0 = (int32_t)cells.first, c1 = (int32_t)cells.last;
    for (int32_t c = c0; c <= c1; ++c) {
        const uint32_t h = spread_chain_hash(root_key, c);
        if (hash_unit_salted(h, DRAW_PRESENCE) > 0.42f) continue;
        const int64_t x = (int64_t)ROOT_CELL * c + (int32_t)(34.0f * hash_unit_salted(h, DRAW_A));
        const int t = walk_terrain_height(&walk, x);
        if (t < 0) continue;  // no root hangs into a lake
        draw_root(world, x, t, h, cx);
    }
}
