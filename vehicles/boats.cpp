// The hero's boats: the sailboat, whose sail is hoisted while the hero boards,
// and the five motor boats, each built from rectangles relative to its left
// edge and the bobbing water line, bow to the right.
#include <cmath>

#include "art/boat_art.h"
#include "art/vehicle_specs.h"
#include "maths/clamp.h"
#include "maths/colour.h"
#include "maths/time_phase.h"
#include "paint/hero_figure.h"
#include "paint/primitives.h"
#include "paint/sprite.h"
#include "vehicles/vehicles.h"
#include "world/random.h"

// Each trip picks one entry by its hash: the tugboat, duck float and cruise ship mask with h & 3
// and need four entries, while the jet ski and speedboat take h % 5 over five.
static const uint32_t tugboat_colours[4] = {0xD83A3A, 0x2F7BD8, 0x2FB05A, 0xFF8A2A};
static const uint32_t jet_ski_colours[5] = {0xFF4FA0, 0x2FD4F0, 0xFFD23F, 0x7DDB5C, 0xFF6A2A};
static const uint32_t speedboat_colours[5] = {0xE8442A, 0x2F7BD8, 0x2FC4B2, 0xFFD23F, 0xA77BF0};
static const uint32_t duck_float_colours[4] = {0xFFD23F, 0xFF7AB0, 0x6FD0FF, 0xF4F4F8};
static const uint32_t cruise_ship_colours[4] = {0xC8383A, 0x2F7BD8, 0x1FA89A, 0xF08A2A};

// One superstructure tier of the cruise ship, relative to its left edge and
// water line: columns first..end - 1.
struct CruiseDeck {
    // Levels count up from the hull's bottom, level k being row Y + 2 - k; a tier covers levels
    // base to base + height - 1, and its windows cover levels window and window + 1. The first
    // tier spans levels 9 to 14, rows Y - 7 to Y - 12, and each tier starts on the level above the
    // last: 9 + 6 = 15 and 15 + 5 = 20.
    int first, end, base, height, window;
};
static const CruiseDeck cruise_ship_decks[3] = {{8, 80, 9, 6, 11}, {16, 70, 15, 5, 16}, {26, 60, 20, 4, 21}};

static const uint32_t RED_LIGHT = 0xFF4040;
static const uint32_t GREEN_LIGHT = 0x40FF70;

// How a step of a boat picture takes its colour: fixed, or from the boat's colour B.
enum BoatPaint : uint8_t { PAINT_FIXED, PAINT_BODY, PAINT_SCALED, PAINT_WHITENED };

// One solid rectangle of a boat, inclusive columns and rows relative to (X, Y).
struct BoatStep {
    BoatPaint paint;
    uint32_t rgb;  // PAINT_FIXED
    float f;       // factor of PAINT_SCALED, fraction of PAINT_WHITENED
    // Offsets may be negative: rows above the water line are negative, and the speedboat's motor
    // reaches column -3, behind X.
    int c0, c1, r0, r1;
};

// Paints the steps in table order, so each rectangle covers those before it and the order of a
// table is its layering; rgb is read only for PAINT_FIXED, PAINT_SCALED scales the body by f, and
// PAINT_WHITENED moves it a fraction f towards white.
static void draw_boat_steps(World* world, const BoatStep* steps, int count, int X, int Y, uint32_t body) {
    for (int i = 0; i < count; ++i) {
        const BoatStep& s = steps[i];
        uint32_t rgb = s.rgb;
        if (s.paint == PAINT_BODY) rgb = body;
        else if (s.paint == PAINT_SCALED) rgb = scale_rgb(body, s.f);
        else if (s.paint == PAINT_WHITENED) rgb = mix_rgb(body, 0xFFFFFF, s.f);
        fill_span(world, X + s.c0, X + s.c1, Y + s.r0, Y + s.r1, rgb);
    }
}

// The first step is the dark band one and two rows below the water line; the tyres come after the
// hull so they show over it, and the window comes last, over the cabin.
static const BoatStep tugboat_hull_steps[] = {
    {PAINT_FIXED, 0x1A2448, 0, 4, 40, 1, 2},
    {PAINT_BODY, 0, 0, 1, 44, -3, 0},
    {PAINT_SCALED, 0, 0.65f, 1, 44, 0, 0},
    {PAINT_WHITENED, 0, 0.3f, 1, 44, -3, -3},
    {PAINT_BODY, 0, 0, 44, 45, -4, -3},
    {PAINT_BODY, 0, 0, 45, 45, -5, -5},
    {PAINT_FIXED, 0xE6E6EE, 0, 2, 42, -4, -4},
    {PAINT_FIXED, 0x15101A, 0, 5, 6, -2, -1},  // six tyres along the side
    {PAINT_FIXED, 0x15101A, 0, 11, 12, -2, -1},
    {PAINT_FIXED, 0x15101A, 0, 17, 18, -2, -1},
    {PAINT_FIXED, 0x15101A, 0, 23, 24, -2, -1},
    {PAINT_FIXED, 0x15101A, 0, 29, 30, -2, -1},
    {PAINT_FIXED, 0x15101A, 0, 35, 36, -2, -1},
    {PAINT_FIXED, 0x4A4F5C, 0, 3, 5, -6, -5},
    {PAINT_FIXED, 0x7A8090, 0, 3, 5, -7, -7},
    {PAINT_BODY, 0, 0, 11, 18, -20, -5},  // funnel
    {PAINT_SCALED, 0, 0.75f, 17, 18, -20, -5},
    {PAINT_FIXED, 0xF4F4F8, 0, 11, 18, -14, -13},
    {PAINT_FIXED, 0x23232E, 0, 11, 18, -20, -18},
    {PAINT_FIXED, 0xFFD23F, 0, 17, 17, -22, -21},
    {PAINT_FIXED, 0xF4F4F8, 0, 21, 35, -13, -5},  // cabin
    {PAINT_FIXED, 0xC8CCD8, 0, 21, 35, -5, -5},
    {PAINT_BODY, 0, 0, 20, 36, -14, -14},
    {PAINT_SCALED, 0, 0.7f, 21, 35, -15, -15},
    {PAINT_FIXED, 0x1A2448, 0, 23, 33, -11, -7},  // window
};
// Kept apart from the hull so draw_tugboat can put the face in the window between the two tables;
// the lamp at the mast top is plotted afterwards.
static const BoatStep tugboat_mast_steps[] = {
    {PAINT_FIXED, 0xD8DCE4, 0, 21, 21, -12, -6},
    {PAINT_FIXED, 0xFF8A2A, 0, 36, 36, -7, -7},
    {PAINT_FIXED, 0xFFFFFF, 0, 36, 36, -8, -8},
    {PAINT_FIXED, 0x8A90A0, 0, 40, 40, -15, -5},  // mast
    {PAINT_FIXED, 0xC8CCD8, 0, 39, 41, -15, -15},
};

static const BoatStep jet_ski_steps[] = {
    {PAINT_FIXED, 0x1A2448, 0, 3, 21, 1, 2},
    {PAINT_BODY, 0, 0, 1, 22, -2, 0},
    {PAINT_BODY, 0, 0, 22, 23, -2, -1},
    {PAINT_WHITENED, 0, 0.3f, 23, 23, -3, -3},
    {PAINT_FIXED, 0xF4F4F8, 0, 3, 18, -1, -1},
    {PAINT_SCALED, 0, 0.8f, 2, 19, -3, -3},
    {PAINT_FIXED, 0x23232E, 0, 3, 13, -4, -3},  // seat
    {PAINT_FIXED, 0x3A3A4A, 0, 3, 13, -4, -4},
    {PAINT_SCALED, 0, 0.7f, 0, 2, -3, -1},
    {PAINT_FIXED, 0x4A4F5C, 0, 16, 16, -7, -3},  // steering column
    {PAINT_FIXED, 0x23232E, 0, 14, 18, -8, -8},  // handlebar
    {PAINT_FIXED, 0xC8CCD8, 0, 14, 14, -9, -9},  // grips
    {PAINT_FIXED, 0xC8CCD8, 0, 18, 18, -9, -9},
    {PAINT_FIXED, 0xBFE8FF, 0, 18, 20, -5, -3},  // windscreen
    {PAINT_FIXED, 0x3A2A52, 0, 11, 13, -7, -7},  // the rider's arm
    {PAINT_FIXED, 0x3A2A52, 0, 14, 15, -8, -8},
};

// The fore deck scales the body by 1.1, a shade lighter than the hull.
static const BoatStep speedboat_steps[] = {
    {PAINT_FIXED, 0x1A2448, 0, 3, 36, 1, 2},
    {PAINT_BODY, 0, 0, 0, 35, -3, 0},
    {PAINT_BODY, 0, 0, 36, 39, -3, -1},
    {PAINT_BODY, 0, 0, 40, 41, -3, -2},
    {PAINT_BODY, 0, 0, 41, 41, -4, -4},
    {PAINT_SCALED, 0, 0.6f, 0, 35, 0, 0},
    {PAINT_FIXED, 0xF4F4F8, 0, 2, 35, -1, -1},
    {PAINT_FIXED, 0xF4F4F8, 0, 0, 35, -3, -3},
    {PAINT_WHITENED, 0, 0.5f, 36, 40, -4, -4},
    {PAINT_FIXED, 0x2A2430, 0, 7, 17, -6, -4},  // seat
    {PAINT_FIXED, 0x4A3A56, 0, 7, 17, -6, -6},
    {PAINT_FIXED, 0x2A2430, 0, 6, 7, -9, -4},  // seat back
    {PAINT_FIXED, 0xBFE8FF, 0, 22, 23, -4, -4},  // windscreen: two slanted strokes
    {PAINT_FIXED, 0xBFE8FF, 0, 23, 24, -5, -5},
    {PAINT_FIXED, 0xBFE8FF, 0, 24, 25, -7, -6},
    {PAINT_FIXED, 0xBFE8FF, 0, 25, 26, -8, -8},
    {PAINT_FIXED, 0xBFE8FF, 0, 26, 27, -9, -9},
    {PAINT_FIXED, 0x4A4F5C, 0, 21, 22, -6, -4},  // dashboard
    {PAINT_SCALED, 0, 1.1f, 28, 35, -4, -4},     // fore deck
    {PAINT_FIXED, 0x2A2A38, 0, -2, 0, -6, 1},    // outboard motor
    {PAINT_FIXED, 0x555B6B, 0, -3, -3, -3, -1},
    {PAINT_FIXED, 0x555B6B, 0, -1, 0, -7, -7},
    {PAINT_FIXED, 0x8A90A0, 0, 1, 1, -11, -4},  // pennant staff
};

static const BoatStep duck_float_steps[] = {
    {PAINT_SCALED, 0, 0.8f, 2, 25, 1, 1},
    {PAINT_BODY, 0, 0, 1, 26, -2, 0},  // body
    {PAINT_SCALED, 0, 0.85f, 1, 26, 0, 0},
    {PAINT_WHITENED, 0, 0.45f, 2, 25, -3, -3},
    {PAINT_WHITENED, 0, 0.55f, 4, 7, -1, -1},
    {PAINT_BODY, 0, 0, 22, 26, -8, -4},  // head
    {PAINT_SCALED, 0, 0.85f, 22, 22, -8, -4},
    {PAINT_WHITENED, 0, 0.4f, 23, 25, -8, -8},
    {PAINT_FIXED, 0x15101A, 0, 25, 25, -6, -6},  // eye
    {PAINT_FIXED, 0xFF8A2A, 0, 27, 29, -6, -5},  // beak
    {PAINT_FIXED, 0xFFB45A, 0, 27, 29, -5, -5},
    {PAINT_BODY, 0, 0, 0, 2, -5, -3},  // tail
    {PAINT_BODY, 0, 0, 0, 0, -6, -6},
    {PAINT_FIXED, 0xFF5AA0, 0, 3, 4, -6, -4},
    {PAINT_FIXED, 0xFFB0D0, 0, 3, 4, -6, -6},
    {PAINT_FIXED, 0xFFFFFF, 0, 4, 4, -7, -7},
    {PAINT_FIXED, 0xFFFFFF, 0, 5, 5, -8, -8},
};

// The cruise ship's fixed parts are split into three tables so that the face goes into the bridge
// window after the first, and the flag is drawn between the second and the third.
static const BoatStep cruise_ship_upper_steps[] = {
    // Bridge with its window.
    {PAINT_FIXED, 0xF4F4F8, 0, 70, 81, -18, -13},
    {PAINT_FIXED, 0xC8CCD8, 0, 69, 82, -18, -18},
    {PAINT_FIXED, 0x1A2448, 0, 72, 80, -17, -14},
};
static const BoatStep cruise_ship_deck_steps[] = {
    // Radar mast.
    {PAINT_FIXED, 0x8A90A0, 0, 75, 75, -24, -19},
    {PAINT_FIXED, 0xC8CCD8, 0, 73, 77, -24, -24},
};
static const BoatStep cruise_ship_bunting_steps[] = {
    {PAINT_FIXED, 0x8A90A0, 0, 28, 28, -25, -22},
    {PAINT_FIXED, 0x8A90A0, 0, 36, 36, -23, -22},
    {PAINT_FIXED, 0xFFD23F, 0, 28, 30, -26, -26},
    {PAINT_FIXED, 0xFFD23F, 0, 31, 34, -25, -25},
    {PAINT_FIXED, 0xFFD23F, 0, 35, 36, -24, -24},
    {PAINT_FIXED, 0xFF8A2A, 0, 28, 30, -25, -25},
    {PAINT_FIXED, 0xFF8A2A, 0, 31, 34, -24, -24},
    {PAINT_FIXED, 0xFF8A2A, 0, 35, 36, -23, -23},
    // Funnel with its band, cap and emblem.
    {PAINT_BODY, 0, 0, 44, 54, -30, -22},
    {PAINT_SCALED, 0, 0.75f, 52, 54, -30, -22},
    {PAINT_FIXED, 0xF4F4F8, 0, 44, 54, -26, -26},
    {PAINT_FIXED, 0x1A2448, 0, 44, 54, -30, -29},
    {PAINT_FIXED, 0xF4F4F8, 0, 48, 48, -27, -27},
    {PAINT_FIXED, 0xF4F4F8, 0, 49, 49, -28, -28},
    {PAINT_FIXED, 0xF4F4F8, 0, 50, 50, -27, -27},
    // Two rescue boats.
    {PAINT_FIXED, 0xFF8A2A, 0, 14, 19, -12, -12},
    {PAINT_FIXED, 0xD8631A, 0, 15, 18, -13, -13},
    {PAINT_FIXED, 0xFF8A2A, 0, 27, 32, -12, -12},
    {PAINT_FIXED, 0xD8631A, 0, 28, 31, -13, -13},
};

// Counts the elements of a true array only; given a pointer it would give a wrong count.
#define STEP_COUNT(steps) ((int)(sizeof(steps) / sizeof(steps[0])))

// Fixed for one crossing: each new lake draws the boat's colour anew.
static uint32_t trip_hash(const World* world) {
    // The world seed salted with a fixed key, then chained with the lake's seed: the same seed and
    // lake give the same colour and the same lit windows.
    return chain_hash(hash_key(world->seed, 0xB0A7u), (int32_t)world->lake_seed);
}

// Red and green side lights, the green one a row above.
static void draw_side_lights(World* world, int x, int y) {
    plot_pixel(world, x, y, RED_LIGHT);
    plot_pixel(world, x, y - 1, GREEN_LIGHT);
}

void draw_hero_sailboat(World* world, int x, int water_y, int blink) {
    const double time = world->total_time;
    // Bobs by one row: the sine plus 0.5, floored, gives -1, 0 or 1.
    const int y = water_y + floor_to_int(sinf(time_phase(time, 2.3f, TWO_PI)) + 0.5f);
    int hidden = 0;
    if (world->activity_phase == BOAT_PHASE_BOARD) {
        // The sail is hoisted from its bottom row up while the hero boards.
        const float f = (world->phase_time - 0.25f) / 0.9f;
        if (f < 0.0f) {
            hidden = SAIL_ROWS;
        } else {
            const float shown = clamp_unit_nan_to_zero(f);
            hidden = SAIL_ROWS - (int)(shown * (float)SAIL_ROWS + 0.5f);
            if (hidden < 0) hidden = 0;
        }
    }
    // Two sail frames alternate on the parity of the phase.
    const char* const* sail = (truncate_wide(time_phase(time, 1.4f, 2.0)) & 1) ? sprite_sail_a : sprite_sail_b;
    // Starting at row hidden leaves the top rows undrawn, so the sail grows upward from its bottom
    // row.
    for (int r = hidden; r < SAIL_ROWS; ++r)
        for (int c = 0; sail[r][c] != '\0'; ++c) {
            const char letter = sail[r][c];
            // Dots and spaces are transparent, and each row stops at its own terminator, so rows
            // may differ in length.
            if (letter != '.' && letter != ' ') plot_pixel(world, x - 18 + c, y - 38 + r, lookup_letter_rgb(letter, 0));
        }
    // The hull is drawn after the figure and covers its lower part.
    draw_hero_figure(world, x - 11, y - 18, HERO_POSE_SEATED, blink, 0);
    draw_sprite(world, &sprite_sailboat_hull, x - 18, y - 8, 0);
}

static void draw_tugboat(World* world, int X, int Y, uint32_t body, float darkness, int blink) {
    draw_boat_steps(world, tugboat_hull_steps, STEP_COUNT(tugboat_hull_steps), X, Y, body);
    draw_hero_face_in_window(world, X + 25, Y - 11, blink);
    draw_boat_steps(world, tugboat_mast_steps, STEP_COUNT(tugboat_mast_steps), X, Y, body);
    // The lamp at the mast top turns warm after dark, above 0.3 darkness.
    plot_pixel(world, X + 40, Y - 16, darkness > 0.3f ? 0xFFE070 : 0xE6E6F0);
    if (darkness >= 0.3f) draw_side_lights(world, X + 44, Y - 5);
}

static void draw_speedboat(World* world, int X, int Y, uint32_t body, float darkness, double time) {
    draw_boat_steps(world, speedboat_steps, STEP_COUNT(speedboat_steps), X, Y, body);
    // The pennant flutters seven times a second.
    const int tip = (truncate_wide(time_phase(time, 7.0f, 2.0)) & 1) ? 4 : 5;
    // The pennant runs from the right side of the staff out to column 4 or 5, two rows high.
    fill_span(world, X + 2, X + tip, Y - 11, Y - 10, 0xFF4040);
    if (darkness >= 0.3f) draw_side_lights(world, X + 40, Y - 2);
}

// One column of the cruise ship's hull between its bottom and rail levels.
static void draw_cruise_hull_column(World* world, int X, int Y, int c, uint32_t body) {
    // Each column spans levels lo to hi, level k at row Y + 2 - k, with the rail colour on top,
    // the body colour at level 2, a darker body at 3 and white between. The stern slopes: lo is 6
    // at c = 0, 4 at c = 3 and 2 at c = 6. The bow rises and cuts back: at c = 84 lo is 3, and at
    // c = 91 the column runs from level 10 to 12.
    int lo, hi;
    if (c <= 6) {
        lo = ((7 - c) >> 1) + (c < 3 ? 1 : 0) + 2;
        hi = 8;
    } else if (c <= 79) {
        lo = 2;
        hi = 8;
    } else {
        hi = 8 + (c - 79) / 3;
        lo = c < 84 ? 2 : c - 81;
    }
    for (int k = lo; k <= hi; ++k) {
        uint32_t rgb = 0xF4F4F8;
        if (k == hi) rgb = 0xC8CCD8;
        else if (k == 2) rgb = body;
        else if (k == 3) rgb = scale_rgb(body, 0.8f);
        plot_pixel(world, X + c, Y + 2 - k, rgb);
    }
}

static void draw_cruise_ship(World* world, int X, int Y, uint32_t body, uint32_t h, float darkness, double time,
                             int blink) {
    // Columns 0 to 91, stern to bow.
    for (int c = 0; c <= 91; ++c) draw_cruise_hull_column(world, X, Y, c, body);
    fill_span(world, X + 8, X + 85, Y + 1, Y + 2, 0x1A2448);
    // Eighteen portholes, every fourth column from 10 to 78, at level 6.
    for (int k = 0; k <= 17; ++k) plot_pixel(world, X + 10 + 4 * k, Y - 4, 0x1A2448);
    for (int tier = 0; tier < 3; ++tier) {
        const CruiseDeck& deck = cruise_ship_decks[tier];
        const int top = 3 - deck.base - deck.height;
        fill_span(world, X + deck.first, X + deck.end - 1, Y + top, Y + 2 - deck.base, 0xF4F4F8);
        fill_span(world, X + deck.first - 1, X + deck.end, Y + top, Y + top, 0xC8CCD8);
        // Keyed by tier and trip hash, so the pattern of lit windows stays fixed for the crossing
        // and differs between tiers.
        const uint32_t window_key = (uint32_t)tier * 0x28B7BC6Fu + h * HASH_KEY_MULTIPLIER;
        // Two-by-two windows every third column; the first tier gets 23 of them, at columns 10 to
        // 76.
        for (int a = deck.first + 2; a < deck.end - 1; a += 3) {
            const uint32_t w = chain_hash(window_key, a);
            const int row = Y + 1 - deck.window;
            if (darkness > 0.35f) {
                // After dark a window is lit unless its hash is a multiple of 5.
                fill_span(world, X + a, X + a + 1, row, row + 1, (w % 5u) != 0 ? 0xFFD36B : 0x2A4C86);
            } else {
                fill_span(world, X + a, X + a + 1, row, row + 1, 0x2A4C86);
                if ((w & 7u) == 0) plot_pixel(world, X + a, row, 0x6F9CE0);  // a daylight glint
            }
        }
        fill_span(world, X + deck.first, X + deck.end - 1, Y + 2 - deck.base, Y + 2 - deck.base, 0xC8C8CB);
    }
    draw_boat_steps(world, cruise_ship_upper_steps, STEP_COUNT(cruise_ship_upper_steps), X, Y, body);
    draw_hero_face_in_window(world, X + 73, Y - 17, blink);
    draw_boat_steps(world, cruise_ship_deck_steps, STEP_COUNT(cruise_ship_deck_steps), X, Y, body);
    // The flag at the top of the radar mast grows one column longer every other phase, drawn over
    // the right part of the crossbar.
    const int flutter = (int)(truncate_wide(time_phase(time, 6.0f, 2.0)) & 1);
    fill_span(world, X + 76, X + 78 + flutter, Y - 24, Y - 24, 0xFF4040);
    fill_span(world, X + 76, X + 77 + flutter, Y - 23, Y - 23, 0xFF4040);
    draw_boat_steps(world, cruise_ship_bunting_steps, STEP_COUNT(cruise_ship_bunting_steps), X, Y, body);
    if (darkness >= 0.3f) draw_side_lights(world, X + 90, Y - 9);
    // A masthead lamp just above the crossbar, lit only after dark.
    if (darkness > 0.35f) plot_pixel(world, X + 75, Y - 25, 0xFFE070);
}

void draw_hero_boat(World* world, int x, int water_y, int blink) {
    // Kinds outside the tugboat to cruise ship range draw nothing.
    const uint32_t kind = world->boat_kind;
    if (kind < BOAT_TUGBOAT || kind > BOAT_CRUISE_SHIP) return;
    const double time = world->total_time;
    const float darkness = scene_darkness_at_altitude(world);
    const uint32_t h = trip_hash(world);
    // Centres the boat on x: a spec length of 46 gives X = x - 23.
    const int X = (int)((int64_t)x - boat_specs[kind].length / 2);
    // The fast boats only skip over the water at speed.
    const bool fast = world->hero_speed > 20.0f;
    switch (kind) {
    case BOAT_TUGBOAT: {
        // With amplitude 0.8 the tugboat moves a row only when the sine's size passes 0.625.
        const int Y = water_y + floor_to_int(0.8f * sinf(time_phase(time, 1.9f, TWO_PI)) + 0.5f);
        draw_tugboat(world, X, Y, tugboat_colours[h & 3u], darkness, blink);
        break;
    }
    case BOAT_JET_SKI: {
        // At speed the jet ski drops a row while its fast sine is above 0.3; when slow, it rides
        // level.
        const int Y = water_y + ((fast && sinf(time_phase(time, 11.0f, TWO_PI)) > 0.3f) ? 1 : 0);
        // The hero is drawn first and the craft over it, covering the seated figure's lower rows;
        // the speedboat and the duck float do the same.
        draw_hero_figure(world, X + 3, Y - 13, HERO_POSE_SEATED, blink, 0);
        draw_boat_steps(world, jet_ski_steps, STEP_COUNT(jet_ski_steps), X, Y, jet_ski_colours[h % 5u]);
        break;
    }
    case BOAT_SPEEDBOAT: {
        const int Y = water_y + ((fast && sinf(time_phase(time, 8.0f, TWO_PI)) > 0.5f) ? 1 : 0);
        draw_hero_figure(world, X + 9, Y - 15, HERO_POSE_SEATED, blink, 0);
        draw_speedboat(world, X, Y, speedboat_colours[h % 5u], darkness, time);
        break;
    }
    case BOAT_DUCK_FLOAT: {
        const int Y = water_y + floor_to_int(sinf(time_phase(time, 1.7f, TWO_PI)) + 0.5f);
        draw_hero_figure(world, X + 8, Y - 11, HERO_POSE_SEATED, blink, 0);
        draw_boat_steps(world, duck_float_steps, STEP_COUNT(duck_float_steps), X, Y, duck_float_colours[h & 3u]);
        break;
    }
    // Any other kind that passed the range check, the cruise ship among them, lands here.
    default: {
        const int Y = water_y + floor_to_int(0.9f * sinf(time_phase(time, 0.8f, TWO_PI)) + 0.5f);
        draw_cruise_ship(world, X, Y, cruise_ship_colours[h & 3u], h, darkness, time, blink);
        break;
    }
    }
}
