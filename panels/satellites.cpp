// Satellites high above the sky, each a framed panel with a dish on top and a
// solar wing on either side, on a grid of their own 380 px apart.
#include <cmath>

#include "art/carrier_art.h"
#include "maths/clamp.h"
#include "maths/time_phase.h"
#include "paint/primitives.h"
#include "paint/sprite.h"
#include "paint/view_cells.h"
#include "panels/carriers.h"
#include "panels/panel.h"
#include "world/random.h"

static const int32_t SATELLITE_SLOT_WIDTH = 380;
static const int32_t SATELLITE_VIEW_MARGIN = 260;
static const uint32_t SATELLITE_HASH_SALT = 0x5A71;
static const PanelGridSalts satellite_salts = {0xAB20, 0xB1E2, 0x715E};

static const uint32_t WING = 0x1D3A78;
static const uint32_t WING_GRID = 0xA8D8FF;
static const uint32_t WING_TOP = 0x4FA6F5;
static const uint32_t WING_BOTTOM = 0x0F2150;
static const uint32_t FRAME = 0x8FA3C0;  // also the struts
static const uint32_t FRAME_TOP = 0xE6EEF8;

// A solar wing pw columns wide from column xs, rows sy - 7 to sy + 6.
static void draw_solar_wing(World* world, int xs, int pw, int sy) {
    fill_span(world, xs, xs + pw - 1, sy - 7, sy + 6, WING);
    // Grid columns fall every 5 columns, and the wing's last column gets one only when pw is a
    // multiple of 5: at scale 2, pw = 30, so m = 30 draws at xs + 29; at scale 1, pw = 26 and the
    // right edge stays plain.
    for (int m = 0; m <= pw; m += 5) {
        const int column = m == pw ? xs + pw - 1 : xs + m;
        fill_span(world, column, column, sy - 7, sy + 6, WING_GRID);
    }
    // The middle, top and bottom rows come after the grid columns, so they cross over them.
    fill_span(world, xs, xs + pw - 1, sy, sy, WING_GRID);
    fill_span(world, xs, xs + pw - 1, sy - 7, sy - 7, WING_TOP);
    fill_span(world, xs, xs + pw - 1, sy + 6, sy + 6, WING_BOTTOM);
}

void draw_satellites(World* world) {
    if (world->view_offset_y < 21) return;
    const int64_t camera_column = world_column_wide(world->camera_x);
    const int scale = choose_panel_scale(world);
    const float bob = time_phase(world->total_time, 0.6f, TWO_PI);
    const CellRange slots = cells_in_view(world, camera_column, SATELLITE_VIEW_MARGIN, SATELLITE_SLOT_WIDTH);
    const uint32_t slot_key = hash_key(world->seed, SATELLITE_HASH_SALT);
    for (int64_t index = slots.first; index <= slots.last; ++index) {
        const int32_t j = (int32_t)index;
        const int kind = choose_cycle_panel_kind(world, world->seed >> 11, j);
        const uint32_t hs = chain_hash(slot_key, j);
        const uint32_t q = hs * HASH_KEY_MULTIPLIER;
        // The scheme and date format go into the world before the measuring below, because the
        // panel content is laid out from them and the format can change the width.
        world->panel_scheme = choose_grid_scheme(world->seed, &satellite_salts, j);
        const int32_t jitter = choose_grid_jitter(q, 60.0f);
        world->panel_date_format = choose_grid_date_format(world->seed, &satellite_salts, j);

        int content_height = 0;
        const int w = draw_panel_content(world, kind, scale, 0, 0, 0, &content_height) + 4 * scale + 2;
        const int h = content_height + 4 * scale + 2;

        const float v = hash_unit_salted(q, 0x9EBE397Eu);
        // For v from 0 to 1 the base lies 1.225 to 1.675 world heights above the ground row; with
        // a height of 400 that is 490 to 670 rows.
        const int base =
            (int)((float)world->ground_row - (float)world->height * (0.45f * (v - 0.5f) + 1.45f));
        const int sy = base + (int)floorf(2.0f * sinf(bob + choose_slot_phase(hs, 1.0f)));
        // The centre is worked out in 64 bits, since far slots lie past the int range, then
        // saturated to a screen column.
        const int cx = saturate_to_int32(SATELLITE_SLOT_WIDTH * index + SATELLITE_SLOT_WIDTH / 2 + jitter - camera_column);

        const int pw = 4 * scale + 22;
        // The left wing ends at cx - w/2 - 6 and its strut runs to cx - w/2 - 1. The frame, drawn
        // after, starts at cx - w/2 - 2, so it covers the strut's inner two columns and leaves
        // three in sight.
        const int left_wing = cx - w / 2 - 4 * scale - 27;
        const int right_wing = cx + w / 2 + 5;
        draw_solar_wing(world, left_wing, pw, sy);
        fill_span(world, left_wing + pw, left_wing + pw + 4, sy - 1, sy, FRAME);
        draw_solar_wing(world, right_wing, pw, sy);
        fill_span(world, right_wing - 5, right_wing - 1, sy - 1, sy, FRAME);

        const int px = cx - w / 2;
        const int py = sy - h / 2;
        fill_rect(world, px - 2, py - 2, w + 4, h + 4, FRAME);
        fill_rect(world, px - 2, py - 2, w + 4, 1, FRAME_TOP);
        draw_measured_info_panel(world, px, py, kind, scale, w, h);
        // The dish goes on last so that it sits over the frame's top edge.
        draw_sprite(world, &sprite_satellite_dish, cx - 3, py - 7, 0);
    }
}
