// A flock of four or five birds flying in an arch, holding a perch bar on
// strings, with the panel hanging from the bar.
#include <cmath>

#include "art/carrier_art.h"
#include "maths/colour.h"
#include "maths/time_phase.h"
#include "paint/line.h"
#include "paint/primitives.h"
#include "panels/carriers.h"
#include "panels/panel.h"
#include "world/random.h"

static const uint32_t PERCH = 0x6B4A2A;
static const uint32_t PERCH_TOP = 0x9A7040;
static const uint32_t STRING = 0x8A6A44;
static const uint32_t EYE = 0x1D1020;
static const uint32_t BEAK = 0xFF9A2A;
static const uint32_t BEAK_TIP = 0xE8782A;
static const uint32_t FEET = 0xE8782A;

static const int STRING_MAX_POINTS = 160;

// One bird with its top-left reference (x, y), holding strings down to the
// perch anchor a on row bar_y - 2.
// `beat` is the flock's wing beat, whose whole numbers are the beats.
static void draw_bird(World* world, int i, int x, int y, int anchor, int bar_y, const BirdColours* c, float beat) {
    draw_line(world, x, y + 7, anchor, bar_y - 2, STRING, STRING_MAX_POINTS);
    draw_line(world, x + 1, y + 7, anchor + 1, bar_y - 2, STRING, STRING_MAX_POINTS);
    fill_span(world, x - 4, x + 2, y + 2, y + 5, c->body);
    fill_span(world, x - 3, x + 1, y + 1, y + 1, c->body);
    fill_span(world, x - 3, x + 1, y + 5, y + 6, c->belly);
    fill_span(world, x + 1, x + 4, y, y + 3, c->body);
    plot_pixel(world, x + 4, y + 1, EYE);
    plot_pixel(world, x + 5, y + 2, BEAK);
    plot_pixel(world, x + 6, y + 2, BEAK_TIP);
    fill_span(world, x - 7, x - 5, y + 3, y + 4, c->wing);
    plot_pixel(world, x - 8, y + 2, c->wing);
    // Seven beats a second, each bird 1.3 of a beat behind its left neighbour.
    const bool wing_down = (truncate_wide(beat + 1.3f * (float)i) & 1) == 0;
    if (wing_down) {
        fill_span(world, x - 3, x + 1, y + 3, y + 5, c->wing);
        fill_span(world, x - 3, x + 1, y + 3, y + 3, lighten(c->wing, 0.3f));
    } else {
        fill_span(world, x - 3, x, y - 3, y - 1, c->wing);
        plot_pixel(world, x, y - 4, c->wing);
        plot_pixel(world, x - 2, y - 4, lighten(c->wing, 0.3f));
    }
    plot_pixel(world, x - 1, y + 7, FEET);
    plot_pixel(world, x + 1, y + 7, FEET);
}

void draw_bird_flock(World* world, const PanelSlot* slot, int kind, int scale, int w, int h) {
    const uint32_t hash = slot->slot_hash;
    const uint32_t g = hash * HASH_KEY_MULTIPLIER;
    const double time = world->total_time;
    const float bob_phase = choose_slot_phase(hash, 1.0f);
    const float drift_phase = choose_slot_phase(hash, 1.9f);
    const int bob = (int)floorf(1.5f * sinf(time_phase(time, 1.0f, TWO_PI) + bob_phase) + 0.5f);
    const int drift = (int)(8.0f * sinf(time_phase(time, 0.12f, TWO_PI) + drift_phase));
    const float sway = time_phase(time, 0.7f, TWO_PI), hop = time_phase(time, 2.2f, TWO_PI);
    const float beat = time_phase(time, 7.0f, 2.0);

    const int bar_y = (int)(0.37f * (float)world->ground_row) + bob;
    const int xc = (int)((int64_t)slot->screen_x + drift);
    const int left = xc - w / 2;
    const int right = xc + w / 2;

    fill_span(world, left - 1, left + w, bar_y - 2, bar_y - 1, PERCH);
    fill_span(world, left - 1, left + w, bar_y - 2, bar_y - 2, PERCH_TOP);

    const int n = w > 90 ? 5 : 4;
    const float middle = (float)(n - 1) / 2.0f;
    for (int i = 0; i < n; ++i) {
        const int bx = (left - 6) + (i * (w + 12)) / (n - 1);
        // The strings lean inward, meeting the bar at three quarters of the offset.
        const int anchor = xc + (3 * (bx - xc)) / 4;
        const int x = bx + (int)floorf(2.0f * sinf(sway + 1.7f * (float)i) + 0.5f);
        const float lift = 3.0f * (middle - fabsf((float)i - middle));
        const int y = bar_y - 21 + (int)floorf(1.5f * sinf(hop + 1.3f * (float)i + bob_phase) + 0.5f) -
                      2 * (int)lift;
        const uint32_t set = lowbias32(lowbias32((uint32_t)i + 0x7F4A7C62u) ^ g) & 7u;
        draw_bird(world, i, x, y, anchor, bar_y, &bird_colour_sets[set], beat);
    }

    fill_span(world, left, left, bar_y - 1, bar_y + h, PERCH);
    fill_span(world, right - 1, right - 1, bar_y - 1, bar_y + h, PERCH);
    draw_info_panel(world, left, bar_y, kind, scale);
}
