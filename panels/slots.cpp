// The panel slots: the world's x axis cut into 250-px slots, each with one
// panel whose content, colours, date format, jitter and carrier come from
// place-bound hashes, so a slot looks the same whenever it scrolls into view.
#include <cmath>
#include <cstdint>

#include "maths/clamp.h"
#include "paint/view_cells.h"
#include "panels/carriers.h"
#include "panels/panel.h"
#include "panels/panels.h"
#include "world/places.h"
#include "world/random.h"
#include "world/terrain.h"

static const uint32_t SLOT_HASH_SALT = 0x1AF0;
static const uint32_t SCHEME_WORLD_SALT = 0xAB10;
static const uint32_t SCHEME_WOBBLE_SALT = 0xB1D2;
static const uint32_t DATE_FORMAT_SALT = 0x716E;

// Margin around the view so carriers wider than their slot enter and leave whole.
static const int32_t SLOT_VIEW_MARGIN = 220;

static const int32_t panel_kind_cycle[4] = {PANEL_CLOCK, PANEL_DATE, PANEL_CLOCK, PANEL_WEATHER};
static const int32_t panel_scheme_steps[4] = {5, 7, 11, 13};
// The pick a forced carrier 1..5 stands for, inside its ordinary share.
static const float carrier_pick_values[5] = {0.05f, 0.36f, 0.55f, 0.76f, 0.93f};

// Below this pick a slot carries a signpost; it is also the bound of the ground test.
static const float SIGNPOST_PICK_LIMIT = 0.30f;
// The pick of a slot where no signpost may stand.
static const float UNSUITABLE_GROUND_PICK = 0.90f;
// On holidays other than Christmas the signpost keeps a slightly larger share.
static const float HOLIDAY_SIGNPOST_PICK_LIMIT = 0.34f;

static const PanelGridSalts slot_salts = {SCHEME_WORLD_SALT, SCHEME_WOBBLE_SALT, DATE_FORMAT_SALT};

int choose_cycle_panel_kind(const World* world, uint32_t shifted_seed, int32_t cell) {
    const uint32_t p = (shifted_seed + (uint32_t)cell) & 3u;
    if (p == 3u) return (world->weather_valid && is_panel_temperature_showable(world)) ? PANEL_WEATHER : PANEL_CLOCK;
    return panel_kind_cycle[p];
}

int choose_grid_scheme(uint32_t key_seed, const PanelGridSalts* salts, int32_t cell) {
    const uint32_t key = hash_key(key_seed, salts->scheme);
    const int64_t a = (int64_t)(lowbias32(key ^ 0x4E623FBEu) % 24u);
    const uint32_t stride_index = lowbias32(key ^ 0xDBB176E9u) & 3u;
    const int64_t wobble = (int64_t)(chain_hash(hash_key(key_seed, salts->wobble), cell) % 3u);
    // In 64 bits: the stride times a far cell index would overflow 32.
    return (int)non_negative_mod(a + wobble + (int64_t)panel_scheme_steps[stride_index] * cell, 24);
}

int choose_grid_date_format(uint32_t key_seed, const PanelGridSalts* salts, int32_t cell) {
    const uint32_t d = chain_hash(hash_key(key_seed, salts->date), cell) % 100u;
    if (d < 28u) return DATE_FORMAT_DAY_MONTH;
    if (d < 46u) return DATE_FORMAT_MONTH_YEAR;
    if (d < 68u) return DATE_FORMAT_LONG_DAY_MONTH;
    if (d < 86u) return DATE_FORMAT_LONG_MONTH_YEAR;
    return DATE_FORMAT_LONG_DAY_MONTH_YEAR;
}

float choose_slot_phase(uint32_t hash, float factor) {
    return (float)fmod((double)((float)hash * factor), 6.283185307179586);
}

int32_t choose_grid_jitter(uint32_t g, float span) {
    return (int32_t)((hash_unit_salted(g, 0x0CFADA3Du) - 0.5f) * span);
}

int choose_slot_panel_kind(const World* world, int32_t slot) {
    return choose_cycle_panel_kind(world, world->seed >> 9, slot);
}

int choose_slot_scheme(const World* world, int32_t slot) { return choose_grid_scheme(world->seed, &slot_salts, slot); }

int choose_slot_date_format(const World* world, int32_t slot) {
    return choose_grid_date_format(world->seed, &slot_salts, slot);
}

static int choose_ordinary_carrier(float pick) {
    if (pick < SIGNPOST_PICK_LIMIT) return CARRIER_SIGNPOST;
    if (pick < 0.44f) return CARRIER_BLIMP;
    if (pick < 0.68f) return CARRIER_BALLOON_PAIR;
    if (pick < 0.85f) return CARRIER_DRONE;
    return CARRIER_BIRD_FLOCK;
}

int choose_slot_carrier(const World* world, float pick) {
    const int32_t forced = world->forced_carrier;
    if (forced >= 1 && forced <= 5) pick = carrier_pick_values[forced - 1];
    const int32_t holiday = world->holiday_mode;
    if (holiday != HOLIDAY_NONE) {
        // A forced sleigh flies on any holiday; on an ordinary day it forces nothing.
        if (forced == 1 + CARRIER_SLEIGH) return CARRIER_SLEIGH;
        if (forced == 0) {
            if (holiday == HOLIDAY_CHRISTMAS_EVE || holiday == HOLIDAY_CHRISTMAS)
                return pick >= SIGNPOST_PICK_LIMIT ? CARRIER_SLEIGH : CARRIER_SIGNPOST;
            return pick < HOLIDAY_SIGNPOST_PICK_LIMIT ? CARRIER_SIGNPOST : CARRIER_BALLOON_PAIR;
        }
    }
    return choose_ordinary_carrier(pick);
}

void compute_panel_slot(World* world, int64_t slot, int64_t camera_column, PanelSlot* out) {
    out->slot = (int32_t)slot;
    out->panel_kind = choose_slot_panel_kind(world, out->slot);
    out->slot_hash = chain_hash(hash_key(world->seed, SLOT_HASH_SALT), out->slot);
    const uint32_t g = out->slot_hash * HASH_KEY_MULTIPLIER;
    out->pick = hash_unit_salted(g, 0x01234567u);
    out->jitter = choose_grid_jitter(g, 40.0f);
    const int64_t centre = (int64_t)PANEL_SLOT_WIDTH * slot + PANEL_SLOT_WIDTH / 2 + out->jitter;
    out->centre_x = centre;
    out->screen_x = saturate_to_int32(centre - camera_column);
    if (out->pick < SIGNPOST_PICK_LIMIT && is_lake_road_or_pier(world, out->centre_x))
        out->pick = UNSUITABLE_GROUND_PICK;
    out->carrier = choose_slot_carrier(world, out->pick);
}

static void draw_slot_carrier(World* world, const PanelSlot* slot, int scale) {
    int content_height = 0;
    const int content_width = draw_panel_content(world, slot->panel_kind, scale, 0, 0, 0, &content_height);
    const int w = content_width + 4 * scale + 2;
    const int h = content_height + 4 * scale + 2;
    switch (slot->carrier) {
    case CARRIER_SIGNPOST: draw_signpost(world, slot, slot->panel_kind, scale, w, h); break;
    case CARRIER_BLIMP: draw_blimp(world, slot, slot->panel_kind, scale, w, h); break;
    case CARRIER_BALLOON_PAIR: draw_balloon_pair(world, slot, slot->panel_kind, scale, w, h); break;
    case CARRIER_DRONE: draw_drone(world, slot, slot->panel_kind, scale, w, h); break;
    case CARRIER_SLEIGH: draw_sleigh(world, slot, slot->panel_kind, scale, w, h); break;
    default: draw_bird_flock(world, slot, slot->panel_kind, scale, w, h); break;
    }
}

void draw_info_carriers(World* world) {
    const int64_t camera_column = world_column_wide(world->camera_x);
    const int scale = choose_panel_scale(world);
    const CellRange slots = cells_in_view(world, camera_column, SLOT_VIEW_MARGIN, PANEL_SLOT_WIDTH);
    for (int64_t index = slots.first; index <= slots.last; ++index) {
        PanelSlot slot;
        compute_panel_slot(world, index, camera_column, &slot);
        // The panel reads its colours and date format from the world while it draws.
        world->panel_scheme = choose_slot_scheme(world, slot.slot);
        world->panel_date_format = choose_slot_date_format(world, slot.slot);
        draw_slot_carrier(world, &slot, scale);
    }
    // The satellites take over once the view has climbed well into the sky.
    if (world->view_offset_y > 20) draw_satellites(world);
}
