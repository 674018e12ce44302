/*
 * Paints the hero for the current activity each frame. draw_hero gathers the screen column, foot
 * row, blink flag and running time into a HeroFrame and passes it to one painter per activity.
 * Lake and road activities show the walk while activity_phase is 0 and hand over to their venture
 * painters after that. Painters in the air add a sine bob driven by the running time. Each vehicle
 * is painted before or after the figure, so the later layer covers the earlier one.
 */
#include "render/hero.h"

#include <cmath>
#include <cstdint>

#include "art/hero_art.h"
#include "maths/clamp.h"
#include "maths/colour.h"
#include "maths/time_phase.h"
#include "paint/hero_figure.h"
#include "paint/primitives.h"
#include "paint/sprite.h"
#include "render/hero_ventures.h"
#include "world/random.h"

// Where the hero stands this frame, shared by every activity's painter.
struct HeroFrame {
    int x;        // screen column of the hero's centre
    int y;        // world row of the feet (the ground or the water line under it)
    int blink;    // eyes shut
    double time;  // the world's running time, s
};

// An altitude above 2 counts as flight: the painters then bob and use their flight poses.
static bool is_in_air(const World* world) { return world->altitude > 2.0f; }

// Rounds halves up, 0.5 to 1 and -0.5 to 0, so a sine bob lands on -1, 0 or 1 rows.
static float round_wave(float v) { return floorf(v + 0.5f); }

// --- walking -----------------------------------------------------------------

static void draw_walking(World* world, const HeroFrame* f, bool always_step) {
    // The hero stands unless forced or faster than 4; otherwise the parity of
    // truncate_wide(walk_phase * 5) is added to HERO_POSE_STEP_RIGHT, so a walk_phase of 0.3 adds
    // 1.
    unsigned pose = HERO_POSE_STAND;
    if (always_step || world->hero_speed > 4.0f)
        pose = (unsigned)(truncate_wide(world->walk_phase * 5.0f) & 1) + HERO_POSE_STEP_RIGHT;
    // The figure's box starts 6 columns left of the centre and 12 rows above the feet.
    draw_hero_figure(world, f->x - 6, f->y - 12, pose, f->blink, 0);
}

// --- wings -------------------------------------------------------------------

// How far the wings have unfolded, 0 to 1: they open during the wind-up and
// fold away during the stand after the touchdown.
static float wing_unfold(const World* world) {
    switch (world->flight_phase) {
    case FLIGHT_PHASE_TAKEOFF: {
        // The wings open over the first 1.5 s of takeoff, so 0.75 s gives half-open wings.
        const float u = world->activity_time / 1.5f;
        return clamp_unit(u);
    }
    case FLIGHT_PHASE_LANDING: {
        // The wings stay open until touchdown, then fold over 0.9 s of standing: a stand_timer of
        // 0.45 leaves them half open, and a negative one keeps them open.
        if (!world->landed) return 1.0f;
        const float a = world->stand_timer / 0.9f;
        if (a < 0.0f) return 1.0f;
        return 1.0f - (a < 1.0f ? a : 1.0f);
    }
    default: return 1.0f;
    }
}

static void draw_wings(World* world, const HeroFrame* f) {
    const bool air = is_in_air(world);
    const int bob = air ? (int)round_wave(sinf(time_phase(f->time, 4.0f, TWO_PI))) : 0;
    const float rate = air ? 6.0f : 3.0f;
    // Counts the columns of the 11-wide frames to show, rounded up so any opening shows at least
    // one; an unfold of 0.5 shows 6, starting at column 5.
    const int shown = (int)ceilf(wing_unfold(world) * 11.0f);
    if (shown > 0) {
        // Raised, level, lowered, level: each frame sits at its own height so
        // the root stays at the shoulder while the tips beat.
        static const RowSprite* const frames[4] = {&sprite_wing_a, &sprite_wing_c, &sprite_wing_b, &sprite_wing_c};
        static const int frame_rows[4] = {-8, -7, -5, -7};
        const unsigned frame = (unsigned)(truncate_wide(time_phase(f->time, rate, 4.0)) & 3);
        const int wy = f->y + bob - 6 + frame_rows[frame];
        // The wings go down before the figure, so the body covers their roots.
        draw_sprite_from_column(world, frames[frame], f->x - 15, wy, 0, 11 - shown);
        draw_sprite_from_column(world, frames[frame], f->x + 4, wy, 1, 11 - shown);
    }
    draw_hero_figure(world, f->x - 6, f->y + bob - 12, air ? HERO_POSE_STRIDE : HERO_POSE_STAND, f->blink, 0);
}

// --- flying car --------------------------------------------------------------

void draw_small_wheel(World* world, int x, int y, unsigned turn) {
    // A 6 by 6 tyre with cut corners, a 2 by 2 grey hub, and a white dot that steps through four
    // places as turn rises.
    const uint32_t tyre = 0x1D1020;
    for (int c = 1; c <= 4; ++c) plot_pixel(world, x + c, y, tyre);
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c <= 5; ++c) plot_pixel(world, x + c, y + r, tyre);
    for (int c = 1; c <= 4; ++c) plot_pixel(world, x + c, y + 5, tyre);
    for (int r = 2; r <= 3; ++r)
        for (int c = 2; c <= 3; ++c) plot_pixel(world, x + c, y + r, 0xA9A9B8);
    const WheelDot dot = wheel_dot_cycle[turn & 3u];
    plot_pixel(world, x + dot.dx, y + dot.dy, 0xFFFFFF);
}

static void draw_car_jet(World* world, int c, int row, int flicker) {
    fill_rect(world, c, row - 3, 7, 2, 0x8FA3C0);          // nozzle
    fill_rect(world, c + 1, row - 1, 5, 1, 0x4A5C8C);      // nozzle mouth
    fill_rect(world, c + 2, row, 3, 2 + flicker, 0xFFE45E);  // flame
    fill_rect(world, c + 3, row, 1, 3 + flicker, 0xFFA030);  // core, a row longer
}

static void draw_flying_car(World* world, const HeroFrame* f) {
    const bool air = is_in_air(world);
    const int row = f->y + (air ? (int)round_wave(sinf(time_phase(f->time, 3.1f, TWO_PI))) : 0);
    // The figure goes down first, then the car sprite over the hero's lower body.
    draw_hero_figure(world, f->x - 6, row - 16, HERO_POSE_SEATED, f->blink, 0);
    draw_sprite(world, &sprite_flying_car, f->x - 14, row - 11, 0);
    if (!air) {
        // The dot moves one place for each 1/12 of walk_phase, so the wheels turn with the walk.
        const unsigned turn = (unsigned)truncate_wide(world->walk_phase * 12.0f);
        draw_small_wheel(world, f->x - 10, row - 6, turn);
        draw_small_wheel(world, f->x + 5, row - 6, turn);
        return;
    }
    const int flicker = (int)(truncate_wide(time_phase(f->time, 20.0f, 2.0)) & 1);
    draw_car_jet(world, f->x - 10, row, flicker);
    draw_car_jet(world, f->x + 5, row, flicker);
}

// --- rocket ------------------------------------------------------------------

// The rocket and its flames share one 16 x 38 frame turned about (8, 19).
enum { ROCKET_FRAME_WIDTH = 16, ROCKET_FRAME_HEIGHT = 38, ROCKET_FLAME_ROW = 30 };
static const float ROCKET_PIVOT_X = 8.0f;
static const float ROCKET_PIVOT_Y = 19.0f;

static const RowSprite* rocket_flame(const World* world, double time) {
    const uint32_t phase = world->activity_phase;
    // Any phase numbered from climb to descent burns, with the long flame on one of three time
    // steps; ignition shows the short flame only after 1.3 s, and all other phases show none.
    if (phase >= ROCKET_PHASE_CLIMB && phase <= ROCKET_PHASE_DESCENT)
        return truncate_wide(time_phase(time, 18.0f, 3.0)) % 3 == 1 ? &sprite_rocket_flame_long
                                                                      : &sprite_rocket_flame_medium;
    if (phase == ROCKET_PHASE_IGNITION && world->phase_time > 1.3f) return &sprite_rocket_flame_short;
    return nullptr;
}

static void draw_rocket(World* world, const HeroFrame* f) {
    // The tilt rounds to one of eight 45-degree headings and wraps: 100 degrees gives 2, and -30
    // gives turns -1 and heading 7.
    const float turns = floorf(world->tilt_degrees / 45.0f + 0.5f);
    const unsigned heading = (unsigned)truncate_wide(turns) & 7u;
    int x = f->x;
    // It shakes on the pad once the engine has lit.
    if (world->activity_phase == ROCKET_PHASE_IGNITION && world->phase_time > 1.3f &&
        sinf(time_phase(f->time, 70.0f, TWO_PI)) > 0.0f)
        x += 1;
    draw_sprite_rotated(world, &sprite_rocket, 0, 0, ROCKET_FRAME_WIDTH, ROCKET_FRAME_HEIGHT, ROCKET_PIVOT_X,
                        ROCKET_PIVOT_Y, x, f->y - 10, heading);
    // The flame is drawn from row 30 onward of the same frame about the same pivot, so it stays at
    // the nozzle at every heading.
    const RowSprite* flame = rocket_flame(world, f->time);
    if (flame)
        draw_sprite_rotated(world, flame, 0, ROCKET_FLAME_ROW, ROCKET_FRAME_WIDTH, ROCKET_FRAME_HEIGHT, ROCKET_PIVOT_X,
                            ROCKET_PIVOT_Y, x, f->y - 10, heading);
    // The face rides 5.5 cells up the rocket's axis from the pivot, in the porthole.
    const float c = heading_cos[heading];
    const float s = heading_sin[heading];
    const int face_x = x + (int)floorf(5.5f * s + 0.5f) - 4;
    const int face_y = f->y + (int)floorf(-5.5f * c + 0.5f) - 12;
    draw_iridescent_sprite(world, hero_face_window, HERO_FACE_WINDOW_ROWS, HERO_FACE_WINDOW_WIDTH, face_x, face_y, 0);
}

// --- hot-air balloon ---------------------------------------------------------

enum { BALLOON_ENVELOPE_ROWS = 34 };

int balloon_half_width(int row) {
    // Over rows 0 to 33, the shape is a flattened circle for the top 70% and a straight taper
    // below it: row 0 gives 2, row 23 gives 15 and row 33 gives 7.
    const float v = (float)row / 33.0f;
    float r;
    if (v < 0.7f) {
        const float k = 1.0f - v / 0.7f;
        r = sqrtf(1.0f - 0.98f * (k * k));  // round crown
    } else {
        r = 1.0f - 0.55f * (v - 0.7f) / 0.3f;  // straight taper to the mouth
    }
    return (int)(15.0f * r + 0.5f);
}

// Colour of one envelope cell: vertical stripes, a shaded right side, a lit
// left side and a darker rim.
static uint32_t envelope_colour(const BalloonColours* colours, int d, int half_width, int e) {
    // The +100 keeps negative numerators out of the division, which would truncate toward zero and
    // widen the band at the centre: d 0..3 is a stripe and d -4..-1 is not.
    uint32_t rgb = ((d + 100) / 4) % 3 == 1 ? colours->stripe : colours->main;
    // Cells beyond half the half width on the right are shaded and cells beyond six tenths on the
    // left are lit, before the rim and the top row are darkened.
    if (d > half_width / 2) {
        rgb = scale_rgb(rgb, 0.82f);
    } else if (d < (-6 * half_width) / 10) {
        rgb = lighten(rgb, 0.22f);
    }
    if (d == -half_width || d == half_width || e == 0) rgb = scale_rgb(rgb, 0.7f);
    return rgb;
}

static void draw_hot_air_balloon(World* world, const HeroFrame* f) {
    // The seed's low two bits pick one of four colour sets.
    const BalloonColours* colours = &hero_balloon_colours[world->seed & 3u];
    const bool air = is_in_air(world);
    const int xb = f->x + (air ? (int)round_wave(sinf(time_phase(f->time, 0.9f, TWO_PI))) : 0);

    for (int e = 0; e < BALLOON_ENVELOPE_ROWS; ++e) {
        const int half_width = balloon_half_width(e);
        // The envelope rows span from 51 to 18 rows above the feet, ending just over the ropes.
        const int row = f->y - 51 + e;
        for (int d = -half_width; d <= half_width; ++d)
            plot_pixel(world, xb + d, row, envelope_colour(colours, d, half_width, e));
    }
    for (int i = 0; i <= 9; ++i) {
        // The lower five rope rows step one column outward, toward the basket rim.
        const int out = i > 4 ? 7 : 6;
        plot_pixel(world, xb - out, f->y - 17 + i, 0x4A3A2A);
        plot_pixel(world, xb + out, f->y - 17 + i, 0x4A3A2A);
    }
    if (air || world->flight_phase == FLIGHT_PHASE_TAKEOFF) {
        const int k = (int)(truncate_wide(time_phase(f->time, 12.0f, 2.0)) & 1);
        fill_rect(world, xb - 1, f->y - 16, 3, 3 + k, 0xFFA030);
        fill_rect(world, xb, f->y - 16, 1, 2 + k, 0xFFE45E);
    }
    // The basket is painted after the seated figure and covers its lower rows, with lighter weave
    // on alternate rows.
    draw_hero_figure(world, xb - 6, f->y - 15, HERO_POSE_SEATED, f->blink, 0);
    fill_rect(world, xb - 7, f->y - 7, 14, 7, 0x8A5A2B);
    for (int r = 7; r >= 1; r -= 2) fill_rect(world, xb - 7, f->y - r, 14, 1, 0xC48A45);  // weave
    fill_rect(world, xb - 8, f->y - 8, 16, 2, 0xB27A43);                                   // rim
}

// --- magic carpet ------------------------------------------------------------

static void draw_magic_carpet(World* world, const HeroFrame* f) {
    const uint32_t edge = 0xFFD23F;
    draw_hero_figure(world, f->x - 6, f->y - 14, HERO_POSE_SEATED, f->blink, 0);
    const bool air = is_in_air(world);
    const float wave = time_phase(f->time, 4.5f, TWO_PI);
    // Each of the 30 columns holds an edge, two stripe rows and an edge; the shade changes every
    // three columns, and every sixth column gets a pink dot.
    for (int c = 0; c < 30; ++c) {
        const int x = f->x - 15 + c;
        int dy = 0;
        if (air) {
            // The ends wave harder than the middle, where the hero sits.
            const float amplitude = fabsf((float)(c - 15)) / 15.0f * 1.5f + 0.5f;
            // The amplitude falls from 2 at the ends to 0.5 at column 15, where round_wave yields
            // 1 only at the sine's peak and 0 otherwise.
            dy = (int)round_wave(sinf(0.42f * (float)c + wave) * amplitude);
        }
        const int y = f->y - 4 + dy;
        const uint32_t stripe = c % 6 < 3 ? 0xA77BF0 : 0x7449C4;
        plot_pixel(world, x, y, edge);
        plot_pixel(world, x, y + 1, c % 6 == 2 ? 0xE0508A : stripe);
        plot_pixel(world, x, y + 2, stripe);
        plot_pixel(world, x, y + 3, edge);
        if (c == 0 || c == 29) {
            const int tassel_x = c == 0 ? x - 1 : x + 1;
            for (int r = 1; r <= 3; ++r) plot_pixel(world, tassel_x, y + r, edge);
        }
    }
}

// --- jetpack -----------------------------------------------------------------

static void draw_jetpack(World* world, const HeroFrame* f) {
    const bool air = is_in_air(world);
    const int top = f->y - 12 + (air ? (int)round_wave(sinf(time_phase(f->time, 7.0f, TWO_PI))) : 0);
    // The pack goes down first, so the figure is painted over it.
    draw_sprite(world, &sprite_jetpack, f->x - 10, top + 3, 0);
    draw_hero_figure(world, f->x - 6, top, air ? HERO_POSE_STRIDE : HERO_POSE_STAND, f->blink, 0);
    if (air || world->flight_phase == FLIGHT_PHASE_TAKEOFF) {
        // Cycles through three flame lengths; the red tip lands on the core's last row.
        const int k = (int)(truncate_wide(time_phase(f->time, 24.0f, 3.0)) % 3);
        fill_rect(world, f->x - 9, top + 10, 3, 3 + k, 0xFFE45E);
        fill_rect(world, f->x - 8, top + 10, 1, 5 + k, 0xFFA030);
        plot_pixel(world, f->x - 8, top + 14 + k, 0xFF5A2A);  // tip
    }
}

// --- the pass ----------------------------------------------------------------

void draw_hero(World* world) {
    // Any activity numbered above ACTIVITY_SWIM shows no hero.
    if (world->activity > ACTIVITY_SWIM) return;
    HeroFrame f;
    // Saturated so that a hero far from the camera cannot wrap back onto the screen.
    f.x = saturate_to_int32(world_column_wide(world->hero_x) - world_column_wide(world->camera_x));
    f.y = (int)truncate_wide(floorf(world->hero_y));
    f.blink = world->blink_timer > 0.0f;
    f.time = world->total_time;

    switch (world->activity) {
    case ACTIVITY_WALK: draw_walking(world, &f, false); break;
    case ACTIVITY_WINGS: draw_wings(world, &f); break;
    case ACTIVITY_FLYING_CAR: draw_flying_car(world, &f); break;
    case ACTIVITY_ROCKET: draw_rocket(world, &f); break;
    case ACTIVITY_HOT_AIR_BALLOON: draw_hot_air_balloon(world, &f); break;
    case ACTIVITY_MAGIC_CARPET: draw_magic_carpet(world, &f); break;
    case ACTIVITY_JETPACK: draw_jetpack(world, &f); break;
    case ACTIVITY_DRILL: draw_hero_drilling(world, f.x, f.y, f.blink); break;
    default:
        // On the way to the lake or the road the hero walks.
        if (world->activity_phase == 0) {
            draw_walking(world, &f, true);
        } else if (world->activity == ACTIVITY_SUBMARINE) {
            draw_hero_submarine(world, f.x, f.y, f.blink);
        } else if (world->activity == ACTIVITY_BOAT) {
            draw_hero_boating(world, f.x, f.y, f.blink);
        } else if (world->activity == ACTIVITY_ROAD_TRIP) {
            draw_hero_road_trip(world, f.x, f.y, f.blink);
        } else {
            draw_hero_swimming(world, f.x, f.y, f.blink);
        }
        break;
    }
}
