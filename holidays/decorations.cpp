// The holiday decoration layer: props along the ground, banners, the dragon dance.
#include <cmath>
#include <cstdint>

#include "holidays/holiday_paint.h"
#include "paint/view_cells.h"
#include "world/places.h"
#include "world/random.h"
#include "world/terrain.h"

static const int PROP_COLUMN_WIDTH = 24;
static const int PROP_HALF_WIDTH = 6;
static const float PROP_PRESENCE = 0.58f;

// The draws of a column's chain hash: presence, offset, pick, facing and phase.
enum { DRAW_PRESENCE = 0, DRAW_OFFSET = 1, DRAW_PICK = 2, DRAW_FACING = 3, DRAW_PHASE = 4 };

typedef void (*PropPainter)(World*, const PropSite*);

// Indexed by holiday - 1; New Year's Eve, past the end, shares the New Year painter.
static const PropPainter prop_painters[8] = {
    draw_christmas_prop,    draw_christmas_prop,      draw_valentine_prop, draw_thanksgiving_prop,
    draw_lunar_new_year_prop, draw_veterans_day_prop, draw_new_year_prop,  draw_halloween_prop,
};

uint32_t holiday_key(uint32_t seed, int32_t holiday) {
    return seed ^ (((uint32_t)holiday * HASH_KEY_MULTIPLIER) ^ 0x401D4u);
}

void draw_holiday_props(World* world) {
    const int32_t holiday = world->holiday_mode;
    if (holiday < 1 || holiday > 9) return;
    const PropPainter paint = prop_painters[holiday <= 8 ? holiday - 1 : 6];
    const int64_t camx = world_column_wide(world->camera_x);
    const uint32_t key = holiday_key(world->seed, holiday) * HASH_KEY_MULTIPLIER;
    const CellRange cells = cells_in_view(world, camx, 30, PROP_COLUMN_WIDTH);
    TerrainWalk walk = start_terrain_walk(world);
    for (int64_t c64 = cells.first; c64 <= cells.last; ++c64) {
        const int32_t c = (int32_t)c64;
        PropSite site;
        site.column_index = c;
        site.column_seed = chain_hash(key, c);
        site.column_hash = site.column_seed * HASH_KEY_MULTIPLIER;
        if (cell_draw_hashed(site.column_seed, DRAW_PRESENCE) > PROP_PRESENCE) continue;
        const int64_t x = c64 * PROP_COLUMN_WIDTH + 4 + (int)(cell_draw_hashed(site.column_seed, DRAW_OFFSET) * 16.0f);
        site.prop_x = x;
        if (!is_flat_spot_on_walk(&walk, site.prop_x, PROP_HALF_WIDTH)) continue;
        site.screen_x = (int32_t)(x - camx);
        site.ground_y = world->ground_row - walk_terrain_height(&walk, site.prop_x);
        site.pick = cell_draw_hashed(site.column_seed, DRAW_PICK);
        site.facing_u = cell_draw_hashed(site.column_seed, DRAW_FACING);
        site.facing = site.facing_u < 0.5f ? 1 : -1;
        site.phase = (int32_t)(cell_draw_hashed(site.column_seed, DRAW_PHASE) * 8.0f);
        paint(world, &site);
    }
}

void draw_holiday_decorations(World* world) {
    // A forced holiday is stored unbounded: anything but a real holiday draws nothing.
    const int32_t holiday = world->holiday_mode;
    if (holiday < 1 || holiday > 9) return;
    draw_holiday_props(world);
    draw_banner_signs(world);
    if (holiday == HOLIDAY_LUNAR_NEW_YEAR) draw_dragon_dance(world);
}
