// Landmarks and their caption boards: which slot of the world holds which
// landmark, where it stands, and the board that names its place. Nothing is
// stored; both passes of a frame work the placement out again from the seed,
// the position and the current spans, so a stretch of world always shows the
// same landmark while the lake and road stay put.
#include "scenery/landmarks.h"

#include <climits>

#include "paint/font.h"
#include "paint/primitives.h"
#include "paint/view_cells.h"
#include "scenery/scenery.h"
#include "world/places.h"
#include "world/random.h"
#include "world/terrain.h"

const char* const landmark_names[LANDMARK_COUNT] = {
    "PISA ITALY",         // LANDMARK_PISA
    "GIZA EGYPT",         // LANDMARK_GIZA
    "LAS VEGAS NEVADA",   // LANDMARK_LAS_VEGAS
    "SEATTLE WASHINGTON", // LANDMARK_SEATTLE
    "PARIS FRANCE",       // LANDMARK_PARIS
    "NEW YORK",           // LANDMARK_NEW_YORK
    "LONDON ENGLAND",     // LANDMARK_LONDON
    "AGRA INDIA",         // LANDMARK_AGRA
    "WILTSHIRE ENGLAND",  // LANDMARK_WILTSHIRE
    "ST LOUIS MISSOURI",  // LANDMARK_ST_LOUIS
};

// Salts of the values drawn from a slot's hash.
static const uint32_t SLOT_KEY_SALT = 0x1A4D3u;
static const uint32_t PRESENCE_SALT = 0x01234567u;
static const uint32_t OFFSET_SALT = 0x870F0FD2u;
static const uint32_t KIND_SALT = 0x0CFADA3Du;
static const uint32_t REROLL_SALT = 0x9EBE397Eu;
static const uint32_t FACING_SALT = 0x92E6A4A8u;

// A slot holds a landmark when its presence value is at most this.
static const float PRESENCE_LIMIT = 0.55f;
// The centre lies this far into its slot plus an offset of 0..979.
static const int SLOT_MARGIN = 160;
static const float OFFSET_RANGE = 980.0f;
// Slots are looked at this far beyond either edge of the view, and a centre
// up to SCREEN_REACH columns outside still draws, since the widest pictures
// reach about that far from their centre.
static const int SLOT_LOOKAHEAD = 150;
static const int SCREEN_REACH = 130;
// The body's base sits 3 rows into the ground, the board's posts 8 rows, and
// the board stands 4 columns right of the centre.
static const int BODY_SINK = 3;
static const int BOARD_SINK = 8;
static const int BOARD_SHIFT = 4;

uint32_t landmark_slot_hash(uint32_t seed, int32_t slot) {
    return spread_chain_hash(hash_key(seed, SLOT_KEY_SALT), slot);
}

static bool slot_is_present(uint32_t slot_hash) {
    return hash_unit_salted(slot_hash, PRESENCE_SALT) <= PRESENCE_LIMIT;
}

static unsigned slot_kind_pick(uint32_t slot_hash) {
    return (unsigned)(int)(hash_unit_salted(slot_hash, KIND_SALT) * 10.0f) % 10u;
}

static void draw_landmark_part(World* world, int pass, unsigned kind, int sx, int ground_y, int facing) {
    if (pass == 0)
        draw_landmark(world, kind, sx, ground_y + BODY_SINK, facing);
    else
        draw_landmark_caption(world, (int)kind, sx + BOARD_SHIFT, ground_y + BOARD_SINK);
}

void draw_landmarks(World* world, int pass) {
    if (world->forced_landmark != 0) {
        // A forced landmark stands at a fixed place on the ground line, whatever the terrain.
        const unsigned kind = ((uint32_t)world->forced_landmark - 1u) % (unsigned)LANDMARK_COUNT;
        const int sx = (int)((float)world->width * 0.6f);
        draw_landmark_part(world, pass, kind, sx, world->ground_row, 1);
        return;
    }

    const int64_t camx = world_column_wide(world->camera_x);
    const CellRange slots = cells_in_view(world, camx, SLOT_LOOKAHEAD, LANDMARK_SLOT_WIDTH);
    for (int64_t s = slots.first; s <= slots.last; ++s) {
        const uint32_t a = landmark_slot_hash(world->seed, (int32_t)s);
        if (!slot_is_present(a)) continue;

        // Two neighbours of the same kind are re-rolled, judged by the
        // neighbour's own pick whether or not it passed its site tests.
        unsigned kind = slot_kind_pick(a);
        const uint32_t previous = landmark_slot_hash(world->seed, (int32_t)(s - 1));
        if (slot_is_present(previous) && slot_kind_pick(previous) == kind) {
            const unsigned reroll = (unsigned)(int)(hash_unit_salted(a, REROLL_SALT) * 7.0f);
            kind = (kind + 1u + reroll) % (unsigned)LANDMARK_COUNT;
        }

        const int64_t p = (int64_t)(hash_unit_salted(a, OFFSET_SALT) * OFFSET_RANGE);
        const int64_t c = s * LANDMARK_SLOT_WIDTH + SLOT_MARGIN + p;
        if (!is_landmark_site(world, c)) continue;

        const int64_t sx = c - camx;
        if (sx < -SCREEN_REACH || sx > (int64_t)world->width + SCREEN_REACH) continue;

        const int facing = hash_unit_salted(a, FACING_SALT) < 0.5f ? 1 : -1;
        const int h = sample_terrain_height(world, c);
        draw_landmark_part(world, pass, kind, (int)sx, world->ground_row - h, facing);
    }
}

void draw_landmark(World* world, unsigned kind, int x, int base_y, int facing) {
    switch (kind) {
        case LANDMARK_PISA: draw_leaning_tower(world, x, base_y, facing); break;
        case LANDMARK_GIZA: draw_giza_pyramids(world, x, base_y, facing); break;
        case LANDMARK_LAS_VEGAS: draw_desert_strip(world, x, base_y); break;
        case LANDMARK_SEATTLE: draw_needle_tower(world, x, base_y); break;
        case LANDMARK_PARIS: draw_lattice_tower(world, x, base_y); break;
        case LANDMARK_NEW_YORK: draw_torch_statue(world, x, base_y, facing); break;
        case LANDMARK_LONDON: draw_clock_tower(world, x, base_y, facing); break;
        case LANDMARK_AGRA: draw_domed_mausoleum(world, x, base_y); break;
        case LANDMARK_ST_LOUIS: draw_steel_arch(world, x, base_y, facing); break;
        default: draw_standing_stones(world, x, base_y); break;
    }
}

// Board colours: posts, dark outline, wooden rim, panel and the cream letters.
static const uint32_t CAPTION_POST = 0x6B3E1Fu;
static const uint32_t CAPTION_FRAME = 0x3A2412u;
static const uint32_t CAPTION_RIM = 0x7A4A24u;
static const uint32_t CAPTION_PANEL = 0x2A1A10u;
static const uint32_t CAPTION_TEXT = 0xFFF3C2u;

void draw_landmark_caption(World* world, int kind, int center_x, int base_y) {
    if (kind < 0 || kind >= LANDMARK_COUNT) return;
    const char* text = landmark_names[kind];
    const int w = measure_small_text(text, 1);
    const int left = center_x - (w + 6) / 2;
    // The frame's bottom row covers the posts' top row, so five rows of each post show.
    fill_rect(world, left + 2, base_y - 5, 2, 6, CAPTION_POST);
    fill_rect(world, left + w + 2, base_y - 5, 2, 6, CAPTION_POST);
    fill_rect(world, left - 1, base_y - 15, w + 8, 11, CAPTION_FRAME);
    fill_rect(world, left, base_y - 14, w + 6, 9, CAPTION_RIM);
    fill_rect(world, left + 1, base_y - 13, w + 4, 7, CAPTION_PANEL);
    draw_small_text(world, left + 3, base_y - 12, text, 1, CAPTION_TEXT);
}
