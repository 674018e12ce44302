// Panels where the view looks while the hero is below the ground or the
// water: in oval chambers deep under the tunnel and on the floor of deep lakes,
// both on a grid of 230 px with hashes of their own.
#include "panels/panels.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "art/carrier_art.h"
#include "maths/clamp.h"
#include "maths/colour.h"
#include "maths/time_phase.h"
#include "paint/ellipse.h"
#include "paint/primitives.h"
#include "paint/view_cells.h"
#include "panels/carriers.h"
#include "panels/panel.h"
#include "world/random.h"
#include "world/terrain.h"

static const int32_t CELL_WIDTH = 230;
static const int32_t CELL_VIEW_MARGIN = 200;

static const uint32_t CHAMBER_HASH_SALT = 0x3D16;
static const PanelGridSalts chamber_salts = {0xAB30, 0xB1F2, 0x714E};
static const uint32_t UNDERWATER_HASH_SALT = 0x05EA5160;
static const PanelGridSalts underwater_salts = {0xAB40, 0xB182, 0x713E};

// A lake cell needs this much water under it and this much room from either shore.
static const int UNDERWATER_MIN_DEPTH = 60;
static const double UNDERWATER_SHORE_MARGIN = 60.0;

// The grid cells in view and the values both passes share.
struct PanelGridView {
    int64_t camera_column;
    int scale;
    CellRange cells;
};

static PanelGridView choose_panel_grid_view(const World* world) {
    PanelGridView v;
    v.camera_column = world_column_wide(world->camera_x);
    v.scale = choose_panel_scale(world);
    v.cells = cells_in_view(world, v.camera_column, CELL_VIEW_MARGIN, CELL_WIDTH);
    return v;
}

// World x of a cell's centre, in 64 bits: far cells lie past the int range.
static int64_t cell_centre_x(int64_t index, int32_t jitter) {
    return CELL_WIDTH * index + CELL_WIDTH / 2 + jitter;
}

// Sets the cell's scheme and date format and measures its panel.
static void prepare_cell_panel(World* world, uint32_t key_seed, const PanelGridSalts* salts, int32_t n, int kind,
                               int scale, int* w, int* h) {
    world->panel_scheme = choose_grid_scheme(key_seed, salts, n);
    world->panel_date_format = choose_grid_date_format(key_seed, salts, n);
    int content_height = 0;
    *w = draw_panel_content(world, kind, scale, 0, 0, 0, &content_height) + 4 * scale + 2;
    *h = content_height + 4 * scale + 2;
}

// --- chambers ----------------------------------------------------------------

// The soil darkened, then moved toward a near-black, for the fill; moved less
// for the rim.
static void choose_chamber_colours(uint32_t soil_dark, uint32_t* fill, uint32_t* rim) {
    const uint32_t near_black = 0x0C0706;
    *fill = mix_rgb(scale_rgb(soil_dark, 0.55f), near_black, 0.55f);
    *rim = mix_rgb(soil_dark, near_black, 0.3f);
}

static void draw_crystal_furnishing(World* world, uint32_t h, int cx, int cy, int a, int b, int px, int py, int w,
                                    int ht, float glint, float phase) {
    const uint32_t k = chamber_crystal_colours[(h >> 3) % 3u];
    // A faint checkered ring over the rim and the soil around it.
    const float gx = (float)(a + 23), gy = (float)(b + 20);
    for (int dy = -(b + 14); dy <= b + 14; ++dy)
        for (int dx = -(a + 23); dx <= a + 23; ++dx) {
            if ((dx + dy) & 1) continue;
            const float u = (float)dx / gx, v = (float)dy / gy;
            const float r = u * u + v * v;
            if (r > 0.45f && r < 1.0f) blend_pixel(world, cx + dx, cy + dy, k, 22);
        }
    const int yb = cy + b + 11;
    const int cluster_starts[2] = {cx - a - 16, cx + a + 8};
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 3; ++i) {
            const int x0 = cluster_starts[c] + 3 * i;
            const int height = (int)((h >> (i + 5)) & 3u) + 3 * i + 6;
            fill_span(world, x0, x0 + 2, yb - height, yb - 1, k);
            plot_pixel(world, x0 + 1, yb - height - 1, lighten(k, 0.6f));
            fill_span(world, x0, x0, yb - height, yb - 1, lighten(k, 0.45f));
        }
    if (sinf(glint + phase) > 0.7f) plot_pixel(world, cx - a - 9, cy + b, 0xFFFFFF);
    fill_span(world, px - 2, px + w + 1, py - 2, py + ht + 1, 0x2A3A66);
    fill_span(world, px - 2, px + w + 1, py - 2, py - 2, lighten(k, 0.3f));
}

// `flicker` counts the lantern's changes, nine a second.
static void draw_lantern(World* world, int x, int cy, int offset, float flicker) {
    const int strength = (truncate_wide(flicker + (float)offset) & 1) ? 32 : 26;
    for (int dy = -9; dy <= 9; ++dy)
        for (int dx = -9; dx <= 9; ++dx)
            if (dx * dx + dy * dy <= 80 && ((dx + dy) & 1) == 0)
                blend_pixel(world, x + dx, cy + dy, 0xFFC860, strength);
    fill_span(world, x - 1, x + 1, cy - 3, cy - 3, 0x4A4A5A);
    fill_span(world, x - 1, x + 1, cy + 2, cy + 2, 0x4A4A5A);
    fill_span(world, x - 1, x + 1, cy - 2, cy + 1, 0xFFC84A);
    fill_span(world, x, x, cy - 1, cy, 0xFFF59A);
}

static void draw_timber_furnishing(World* world, int cy, int px, int py, int w, int ht, float flicker) {
    fill_span(world, px - 6, px + w + 5, py - 7, py - 5, 0x7A4A24);
    fill_span(world, px - 6, px + w + 5, py - 7, py - 7, 0xB27A43);
    fill_span(world, px - 6, px - 4, py - 7, py + ht + 6, 0x6B3E1F);
    fill_span(world, px + w + 3, px + w + 5, py - 7, py + ht + 6, 0x6B3E1F);
    fill_span(world, px - 6, px - 6, py - 7, py + ht + 6, 0x8A5A2B);
    fill_span(world, px + w + 3, px + w + 3, py - 7, py + ht + 6, 0x8A5A2B);
    fill_span(world, px + 4, px + 4, py - 4, py - 2, 0x8FA3C0);
    fill_span(world, px + w - 5, px + w - 5, py - 4, py - 2, 0x8FA3C0);
    // The two lanterns flicker in turn, nine times a second.
    draw_lantern(world, px - 10, cy, 0, flicker);
    draw_lantern(world, px + w + 9, cy, 3, flicker);
    fill_span(world, px - 2, px + w + 1, py - 2, py + ht + 1, 0x4F2F18);
}

void draw_chamber_panels(World* world) {
    if (world->activity != ACTIVITY_DRILL) return;
    const PanelGridView range = choose_panel_grid_view(world);
    const float glint = time_phase(world->total_time, 2.1f, TWO_PI);
    const float flicker = time_phase(world->total_time, 9.0f, 2.0);
    const uint32_t key = hash_key(world->seed, CHAMBER_HASH_SALT);
    uint32_t fill = 0, rim = 0;
    choose_chamber_colours(world->palette.soil_dark, &fill, &rim);
    for (int64_t index = range.cells.first; index <= range.cells.last; ++index) {
        const int32_t n = (int32_t)index;
        const uint32_t h = chain_hash(key, n);
        const uint32_t g = h * HASH_KEY_MULTIPLIER;
        const int kind = choose_cycle_panel_kind(world, world->seed >> 13, n);
        const int32_t jitter = choose_grid_jitter(g, 40.0f);
        int w = 0, ht = 0;
        prepare_cell_panel(world, world->seed, &chamber_salts, n, kind, range.scale, &w, &ht);
        const int a = w / 2, b = ht / 2;
        const int cx = saturate_to_int32(cell_centre_x(index, jitter) - range.camera_column);
        const float depth = (hash_unit_salted(g, 0x92E6A4A8u) - 0.5f) * 0.05f + 0.52f;
        const int cy = world->ground_row + (int)(depth * (float)world->height);
        const int px = cx - a, py = cy - b;

        fill_ellipse(world, cx, cy, (float)(a + 18), (float)(b + 15), rim);
        fill_ellipse(world, cx, cy, (float)(a + 17), (float)(b + 14), fill);
        if ((h & 1u) == 0)
            draw_crystal_furnishing(world, h, cx, cy, a, b, px, py, w, ht, glint, choose_slot_phase(h, 1.0f));
        else
            draw_timber_furnishing(world, cy, px, py, w, ht, flicker);
        draw_measured_info_panel(world, px, py, kind, range.scale, w, ht);
    }
}

// --- under water ---------------------------------------------------------------

// The glowing sea plant stands this far right of the board, its head 12 to 15
// rows above the bed as it bobs, a disc of radius 6 around it.
static const int SEA_PLANT_OFFSET = 7;
static const int SEA_PLANT_HEAD_RADIUS = 6;

static void draw_lake_floor_dressing(World* world, uint32_t h, int px, int py, int w, int bed, double time) {
    // Pale speckles along the board's top edge.
    const uint32_t speckle_key = h * HASH_KEY_MULTIPLIER;
    for (int k = 0; k < 5; ++k) {
        const uint32_t g = spread_chain_hash(speckle_key, k);
        const int x = px - 2 + (int)(hash_unit_salted(g, 0x01234567u) * (float)(w + 4));
        const int y = py - 3 + (int)(2.0f * hash_unit_salted(g, 0x870F0FD2u));
        plot_pixel(world, x, y, 0xD8E0C8);
    }
    // Three weed strands waving over the board's ends and middle.
    const float wave = time_phase(time, 1.3f, TWO_PI);
    for (int i = 0; i < 3; ++i) {
        const int root = px + (i * (w - 2)) / 2;
        for (int j = 0; j < 9; ++j) {
            const int sway = (int)floorf(1.2f * sinf(wave + 0.4f * (float)j + (float)i) + 0.5f);
            plot_pixel(world, root + sway, py - 3 - j, 0x2FA85A);
        }
    }
    // A glowing sea plant to the right of the board.
    const int xc = px + w + SEA_PLANT_OFFSET;
    const int yc = bed - 13 + (int)floorf(1.5f * sinf(time_phase(time, 1.1f, TWO_PI) + choose_slot_phase(h, 1.0f)));
    const int r = SEA_PLANT_HEAD_RADIUS;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (dx * dx + dy * dy < r * r && ((dx + dy) & 1) == 0) blend_pixel(world, xc + dx, yc + dy, 0x9FFFE8, 30);
    fill_span(world, xc - 1, xc + 1, yc - 1, yc + 1, 0xCFFFF4);
    plot_pixel(world, xc, yc, 0xFFFFFF);
    fill_span(world, xc, xc, yc + 2, yc + 15, 0x2FA85A);
}

// Whether a board at world column `left` (its panel w x ht with the top-left
// at row py) lies in the water with all that is drawn around it: the frame,
// the weed strands and speckles up to 11 rows above it, and the sea plant's
// head, taken at the lowest point of its bob (bed - 12) and at the highest
// (bed - 15). The posts and the plant's stem may stand in the sand.
static bool is_underwater_board_in_water(TerrainWalk* walk, int64_t left, int w, int py, int ht, int bed) {
    const int64_t x0 = left - 2, x1 = left + w + 1;
    const int64_t xc = left + w + SEA_PLANT_OFFSET;
    const int r = SEA_PLANT_HEAD_RADIUS;
    if (!walk_box_in_lake_water(walk, x0, x1, py - 11, py + ht + 1)) return false;
    for (int dx = -(r - 1); dx <= r - 1; ++dx) {
        int reach = 0;  // the disc's deepest row offset in this column
        while (dx * dx + (reach + 1) * (reach + 1) < r * r) ++reach;
        if (!walk_box_in_lake_water(walk, xc + dx, xc + dx, bed - 15 - reach, bed - 12 + reach))
            return false;
    }
    return true;
}

void draw_underwater_panels(World* world) {
    if (!world->lake_active) return;
    const PanelGridView range = choose_panel_grid_view(world);
    const uint32_t key = hash_key(world->lake_seed, UNDERWATER_HASH_SALT);
    TerrainWalk walk = start_terrain_walk(world);
    for (int64_t index = range.cells.first; index <= range.cells.last; ++index) {
        const int32_t n = (int32_t)index;
        const uint32_t h = chain_hash(key, n);
        const int kind = choose_cycle_panel_kind(world, world->seed >> 7, n);
        const int32_t jitter = choose_grid_jitter(h * HASH_KEY_MULTIPLIER, 40.0f);
        const int64_t centre = cell_centre_x(index, jitter);
        const double centre_x = (double)centre;
        if (!(world->lake_start_x + UNDERWATER_SHORE_MARGIN <= centre_x &&
              centre_x <= world->lake_end_x - UNDERWATER_SHORE_MARGIN))
            continue;
        const int depth = walk_lake_depth(&walk, centre);
        if (depth < UNDERWATER_MIN_DEPTH) continue;

        int w = 0, ht = 0;
        prepare_cell_panel(world, world->lake_seed, &underwater_salts, n, kind, range.scale, &w, &ht);
        const int cx = saturate_to_int32(centre - range.camera_column);
        const int bed = world->ground_row + depth;
        const int px = cx - w / 2;
        const int py = bed - 10 - ht;
        if (!is_underwater_board_in_water(&walk, centre - w / 2, w, py, ht, bed)) continue;

        const int left_post = px + w / 5, right_post = px + w - w / 5 - 3;
        fill_span(world, left_post, left_post + 2, bed - 10, bed - 1, 0x4F5A3A);
        fill_span(world, right_post, right_post + 2, bed - 10, bed - 1, 0x4F5A3A);
        fill_span(world, left_post, left_post, bed - 10, bed - 1, 0x6B7A4A);
        fill_span(world, right_post, right_post, bed - 10, bed - 1, 0x6B7A4A);
        fill_span(world, px - 2, px + w + 1, py - 2, py + ht + 1, 0x5A6A48);
        fill_span(world, px - 2, px + w + 1, py - 2, py - 2, 0x86A06A);
        fill_span(world, px - 2, px + w + 1, py + ht + 1, py + ht + 1, 0x34402A);
        draw_measured_info_panel(world, px, py, kind, range.scale, w, ht);
        draw_lake_floor_dressing(world, h, px, py, w, bed, world->total_time);
    }
}
