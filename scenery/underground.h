// The underground cut-away: its plan (caves and fossils), the grids of buried
// items, burrowing animals and roots, the painters of each, and the shapes
// they share. Every x here is a buffer column unless it is called a world
// column; every y is a world row unless it is called a depth (rows below
// ground_row). Every pixel goes through the plot rule, so all of it clips.
#pragma once

#include <cstdint>

#include "world/world.h"

// Four colours that skin bone art, in letter order b, h, s, x.
struct SkinColours {
    uint32_t body;       // fill of the bone and its knobs
    uint32_t highlight;  // top edge, knob corner
    uint32_t shade;      // bottom edge
    uint32_t outline;    // one-pixel border around everything
};

// One planned cave; world columns are 64-bit because the world grows without bound.
struct CaveSite {
    int64_t x;            // world column of the centre
    int32_t depth;        // depth of the mid line
    int32_t half_width;   // 22..36
    int32_t half_height;  // 11..13: rise of the vault above the mid line
    int32_t floor_depth;  // 6..7: sink of the floor below the mid line
    uint32_t raw;         // raw cell value of its cell
    int32_t band;         // 0 upper, 1 lower
};

enum FossilKind {
    FOSSIL_BIPED_SKELETON = 0,
    FOSSIL_LARGE_SKULL = 1,
    FOSSIL_RIBCAGE = 2,
    FOSSIL_HORNED_SKULL = 3,
    FOSSIL_SCATTERED_BONES = 4,
    FOSSIL_EGG_NEST = 5,
    FOSSIL_FISH_SLAB = 6,
    FOSSIL_TRILOBITE_SLAB = 7,
    FOSSIL_FERN_SLAB = 8,
    FOSSIL_MEDIUM_SKULL = 9,
};

// One planned fossil: its footprint with a 2-pixel margin.
struct FossilSite {
    int64_t left, right;  // world columns of the footprint's edges
    int32_t top, bottom;  // depths; the fossil stands on bottom
    int32_t kind;         // FossilKind
    int32_t facing;       // +1 right, -1 left
    uint32_t raw;         // raw cell value of its cell
};

enum BuriedItemKind {
    BURIED_ITEM_STONE,
    BURIED_ITEM_PEBBLES,
    BURIED_ITEM_BLOCK,
    BURIED_ITEM_COAL,
    BURIED_ITEM_ORE,
    BURIED_ITEM_GOLD,
    BURIED_ITEM_GEODE,
    BURIED_ITEM_FOSSIL_SLAB,
    BURIED_ITEM_CRYSTALS,
    BURIED_ITEM_BONE,
    BURIED_ITEM_GRAVEL,
};

constexpr int UNDERGROUND_MAX_CAVES = 24;
constexpr int UNDERGROUND_MAX_FOSSILS = 24;

// --- Plan and grids ---

// Caves under the view with camera column cx, upper band first, at most 24;
// returns how many were written to sites.
int plan_caves(const World* world, int64_t cx, CaveSite sites[UNDERGROUND_MAX_CAVES]);
// Fossils under the view, upper band first, at most 24, clear of the caves.
int plan_fossils(const World* world, int64_t cx, const CaveSite* caves, int cave_count,
                 FossilSite sites[UNDERGROUND_MAX_FOSSILS]);
// Whether item cell (row, cell) of the 40 x 30 grid holds an item, and where
// (world column, depth) and with which cell hash; placement only, no keep-out.
bool find_buried_item_site(uint32_t seed, int32_t row, int32_t cell, int64_t* x, int32_t* depth, uint32_t* hash);
// The same for the 70 x 28 animal grid.
bool find_burrower_site(uint32_t seed, int32_t row, int32_t cell, int64_t* x, int32_t* depth, uint32_t* hash);

// Whether an item at world column x, depth y keeps its soil cover and its
// distance from the planned caves and fossils.
bool buried_item_site_is_clear(const World* world, const CaveSite* caves, int cave_count, const FossilSite* fossils,
                               int fossil_count, int64_t x, int32_t y);
// The same for an animal, which also keeps clear of every item site nearby,
// whether or not that item was painted.
bool burrower_site_is_clear(const World* world, const CaveSite* caves, int cave_count, const FossilSite* fossils,
                            int fossil_count, int64_t x, int32_t y);

// --- Painters (cx is the camera column, floor(camera_x)) ---

// Whether the box of buffer columns x0..x1 and world rows y0..y1 (inclusive)
// lies wholly off the buffer; a painter whose every pixel lies in such a box
// is skipped before it works anything out.
inline bool underground_box_is_off_buffer(const World* world, int64_t x0, int64_t x1, int64_t y0, int64_t y1) {
    const int64_t r0 = y0 + world->view_offset_y, r1 = y1 + world->view_offset_y;
    return x1 < 0 || x0 >= (int64_t)world->width || r1 < 0 || r0 >= (int64_t)world->height;
}
// Whether a site at world column x, depth y below the ground row, whose
// painter stays within `reach` columns and rows of it, lies wholly off the
// buffer (cx is the camera column).
inline bool underground_site_is_off_buffer(const World* world, int64_t x, int32_t y, int64_t cx, int64_t reach) {
    const int64_t column = x - cx, row = (int64_t)world->ground_row + y;
    return underground_box_is_off_buffer(world, column - reach, column + reach, row - reach, row + reach);
}
// Whether world row y lands on the buffer, by the plot rule's own test.
inline bool underground_row_in_buffer(const World* world, int y) {
    return (uint32_t)y + (uint32_t)world->view_offset_y < (uint32_t)world->height;
}
// Whether every pixel of the buried item or animal at world column x, depth y
// lies off the buffer.
bool buried_item_is_off_buffer(const World* world, int64_t x, int32_t y, int64_t cx);
bool burrower_is_off_buffer(const World* world, int64_t x, int32_t y, int64_t cx);

// One planned cave with its hollow, pool, dripstones, drip and crystals.
void draw_cave(World* world, const CaveSite* cave, int64_t cx);
// The buried item of cell hash h at world column x, depth y.
void draw_buried_item(World* world, int64_t x, int32_t y, uint32_t h, int64_t cx);
// The earthworm or mole of cell hash h at world column x, depth y.
void draw_burrower(World* world, int64_t x, int32_t y, uint32_t h, int64_t cx);
// An earthworm of `length` segments at screen column X, world row `row`, lying
// along its burrow or upright (1), facing e, at the world's running time `time` (s).
void draw_earthworm(World* world, int X, int32_t row, int e, float phase, int length, int upright, double time);
// A mole digging at screen column X, world row `row`, facing e, at the running time `time` (s).
void draw_mole(World* world, int X, int32_t row, int e, float phase, double time);
// One planned fossil on its footprint.
void draw_fossil(World* world, const FossilSite* fossil, int64_t cx);
// The root of cell hash h hanging from world column x, whose terrain height is t.
void draw_root(World* world, int64_t x, int t, uint32_t h, int64_t cx);
// Which buried item a kind draw k gives at depth y.
BuriedItemKind choose_buried_item_kind(float k, int32_t y);

// --- Shared shapes ---

// The underground's one-pixel line: all-octant error walk (x steps when
// 2 err >= -dy, y when 2 err <= dx), both ends drawn, at most 400 points.
void draw_underground_line(World* world, int x0, int y0, int x1, int y1, uint32_t rgb);
// A bone from (x0, y0) to (x1, y1), thickness-wide squares down and right of
// the walk; knobs 1 swells both ends.
void draw_thick_line(World* world, int x0, int y0, int x1, int y1, int thickness, const SkinColours* skin, int knobs);
// Skin-letter art with its top-left cell at (x, y), ringed by the outline;
// mirror 1 flips it within `width` columns.
void draw_skinned_sprite(World* world, const char* const* rows, unsigned row_count, int width, int x, int y,
                         int mirror, const SkinColours* skin);
// A bevelled stone slab centred on (center_x, center_y).
void draw_fossil_slab(World* world, int center_x, int center_y, int width, int height, uint32_t rgb);
// Imprints centred near (x, y); the fish looks toward facing (+1 right, -1 left).
void draw_fish_fossil(World* world, int x, int y, int facing);
void draw_trilobite_fossil(World* world, int x, int y);
void draw_fern_fossil(World* world, int x, int y);
// A 3-pixel-wide upright crystal whose bottom row is `base`; the shaded right
// face reaches the base row when dark_to_base is 1, stops one above when 0.
void draw_crystal_prism(World* world, int centre, int base, int height, uint32_t colour, int dark_to_base);
// A dithered halo blended toward colour: pixels with inner < dx^2 + dy^2 <= 80,
// dx + dy even, dx in -9..9, dy in -9..dy_max.
void draw_crystal_glow(World* world, int cx, int cy, int dy_max, int inner, int strength, uint32_t colour);
