// Schools of tiny fish and jet-swimming squids in the lakes one swims in.
// Their tracks are hashed from the lake's seed and their positions follow
// total_time alone, so the same lake always holds the same animals.
#include <cmath>
#include <cstdint>

#include "maths/colour.h"
#include "maths/time_phase.h"
#include "paint/ellipse.h"
#include "paint/primitives.h"
#include "render/lake_contents.h"
#include "world/random.h"
#include "world/terrain.h"

// A school's colour is picked by a hashed draw scaled by 6; the % 6 keeps a draw of exactly 1 in
// range.
static const uint32_t fish_school_colours[6] = {0xFFD23F, 0x4FA6F5, 0xFF8A2A, 0x9AE86A, 0xFF7AA8, 0xC9D8EE};

// Salts that give schools and squids hash streams apart from each other and from the floor's.
static const uint32_t SCHOOL_SALT = 0x5C001;
static const uint32_t SQUID_SALT = 0x5E1D0;

// Length of the track between points 70 px inside both shores; a short lake
// still gets a track, so the remainder along it is always defined.
static double swim_track_length(const World* world) {
    // A lake from x = 0 to 300 gives a span of 160; one from 0 to 200 gives 60, which is raised to
    // 120.
    const double span = (world->lake_end_x - 70.0) - (world->lake_start_x + 70.0);
    return span > 120.0 ? span : 120.0;
}

static int round_down(float v) { return (int)truncate_wide(floorf(v)); }

// A 3-px body points toward dir, with a light head and a dark eye above it. The tail fin sits one
// column behind and moves up or down a row with `tail`, and a pale belly pixel lies below.
static void draw_fish(World* world, int sx, int fy, int dir, uint32_t colour, int tail) {
    plot_pixel(world, sx, fy, colour);
    plot_pixel(world, sx + dir, fy, colour);
    plot_pixel(world, sx + 2 * dir, fy, lighten(colour, 0.3f));
    const uint32_t fin = scale_rgb(colour, 0.85f);
    plot_pixel(world, sx - dir, fy + tail - 1, fin);
    plot_pixel(world, sx - dir, fy + tail, fin);
    plot_pixel(world, sx + 2 * dir, fy - 1, 0x101018);
    plot_pixel(world, sx, fy + 1, lighten(colour, 0.5f));
}

void draw_fish_schools(World* world) {
    if (!world->lake_active) return;
    const int64_t c0 = world_column_wide(world->camera_x);
    const int32_t g = world->ground_row;
    const double time = world->total_time;
    const uint32_t key = hash_key(world->lake_seed, SCHOOL_SALT);
    // Each fish circles its school's centre one way or the other, wobbles, and flicks its tail.
    const float circling = time_phase(time, 0.35f, TWO_PI);
    const float wobbling = time_phase(time, 0.8f, TWO_PI);
    const float rising = time_phase(time, 0.5f, TWO_PI), bobbing = time_phase(time, 1.3f, TWO_PI);
    const float flicking = time_phase(time, 7.0f, 2.0);
    // Deep lakes hold four schools and other lakes three.
    const int schools = world->lake_kind == LAKE_DEEP ? 4 : 3;
    const double track_start = world->lake_start_x + 70.0;
    const double track_end = world->lake_end_x - 70.0;
    const double track = swim_track_length(world);
    // Fish may stray 30 px past the track's ends, but they never come within 40 px of a shore.
    const double near_end = world->lake_start_x + 40.0, far_end = world->lake_end_x - 40.0;
    for (int i = 0; i < schools; ++i) {
        const uint32_t school = chain_hash(key, i);
        const uint32_t school_value = school * HASH_KEY_MULTIPLIER;
        // The low bit of the school's hash sets which way it travels.
        const int dir = (school & 1u) ? 1 : -1;
        // Each school travels at 7 to 12 px per unit of time.
        const double speed = 7.0 + 5.0 * (double)cell_draw_hashed(school, 8);
        // The hashed start plus the distance travelled wraps around the track, so a school that
        // leaves one end reappears at the other; with a track of 500, a draw of 0.2, speed 10 and
        // time 50, (100 + 500) mod 500 = 100.
        const double pos = fmod((double)cell_draw_hashed(school, 7) * track + speed * time, track);
        // Schools heading right count pos from the track's start, and those heading left count it
        // from its end.
        const double centre = dir > 0 ? track_start + pos : track_end - pos;
        // A school holds its fish at 18% to 73% of the local depth.
        const float depth_fraction = 0.18f + 0.55f * cell_draw_hashed(school, 9);
        const uint32_t colour = fish_school_colours[(int)(6.0f * cell_draw_hashed(school, 10)) % 6];
        // A school has 14 to 21 fish.
        const int count = 14 + (int)(8.0f * cell_draw_hashed(school, 11));
        for (int j = 0; j < count; ++j) {
            const uint32_t fish = chain_hash(school_value, j + 5);
            const float angle = 6.28f * cell_draw_hashed(fish, 0);
            // Taking the square root of the draw spreads the fish evenly over the school's
            // ellipse, 22 px wide and 9 high, instead of crowding them at its centre.
            const float radius = sqrtf(cell_draw_hashed(fish, 1));
            const float sense = cell_draw_hashed(fish, 2) < 0.5f ? 1.0f : -1.0f;
            // Each term joins the centre in double on its own, so the small
            // wobble is not rounded into the circle first.
            const float circle = 22.0f * radius * cosf(sense * circling + angle);
            const float wobble = 2.0f * sinf(wobbling + (float)j);
            const double fx = centre + (double)circle + (double)wobble;
            if (!(fx >= near_end && fx <= far_end)) continue;  // a broken clock lands here too
            const int64_t x = world_column_wide(fx);
            const int depth = sample_lake_depth(world, x);
            // Water shallower than 18 rows holds no fish.
            if (depth < 18) continue;
            const float rise = (float)depth * depth_fraction + 6.0f + 9.0f * radius * sinf(rising + angle) +
                               1.4f * sinf(bobbing + 1.7f * (float)j);
            int fy = g + (int)truncate_wide(rise);
            // The clamps keep each fish between 5 rows under the water line and 6 rows above the
            // bed; at depth 18 that is rows g + 5 to g + 12.
            if (fy > g + depth - 6) fy = g + depth - 6;
            if (fy < g + 5) fy = g + 5;
            // Truncating the phase and taking its low bit flips the tail between two rows; adding
            // j staggers the flips from fish to fish.
            const int tail = (int)(truncate_wide(flicking + (float)j) & 1);
            draw_fish(world, (int)(x - c0), fy, dir, colour, tail);
        }
    }
}

// One squid of length ls with its head at screen column hx, centre row yc.
struct SquidLook {
    int dir;
    float ls;       // length
    float half;     // half height of the mantle, squeezed during a pulse
    // An offset added to every arm and tentacle wave, so squids do not wave in step.
    float arm_phase;
    uint32_t colour;
};

// Draws, in order, the mantle stretching from the head toward dir, fins near its tip, a round head
// with an eye, eight short arms and two long tentacles. Arms and tentacles trail behind the head,
// opposite dir.
static void draw_squid(World* world, int hx, int yc, const SquidLook& s, double time) {
    const int dir = s.dir;
    const float ls = s.ls, half = s.half;
    const uint32_t colour = s.colour;
    const uint32_t light = lighten(colour, 0.38f), dark = scale_rgb(colour, 0.72f);

    // The mantle points the way the squid swims.
    const float mantle = 0.62f * ls;
    const float shimmer = time_phase(time, 3.0f, TWO_PI);
    const int columns = (int)mantle;
    for (int i = 0; i < columns; ++i) {
        const int x = hx + i * dir;
        const float q = (float)i / mantle;
        // q runs from 0 at the head toward 1 at the tip; a sine swell times (1 - q^3)^0.55 tapers
        // the mantle to a point; at q = 0 the half-height is about 0.64 * half.
        const int hh =
            (int)((0.45f * sinf(3.0f * q + 0.2f) + 0.55f) * powf(fmaxf(0.0f, 1.0f - q * q * q), 0.55f) * half + 0.5f);
        for (int r = -hh; r <= hh; ++r) {
            // Rows more than half the height below the centre are light, those above it dark,
            // giving a lit belly.
            uint32_t rgb = r > hh / 2 ? light : (r < -(hh / 2) ? dark : colour);
            // Sparse interior pixels, where 7x + 5r is a multiple of 13, shimmer toward pink as a
            // sine runs along the columns.
            if ((r < 0 ? -r : r) < hh && (7 * (int64_t)x + 5 * r) % 13 == 0)
                rgb = mix_rgb(rgb, 0xFFD0E0, 0.55f * (0.5f * sinf((float)x + shimmer) + 0.5f));
            plot_pixel(world, x, yc + r, rgb);
        }
    }

    // The fins cover the last 0.21 ls columns of the mantle; at ls 46 that is 9 columns.
    const float fin_reach = 0.62f * 0.34f * ls;
    const int fins = (int)fin_reach;
    const int body = (int)half;
    for (int j = 0; j < fins; ++j) {
        const int x = hx + (columns - 1 - j) * dir;
        // The fin's offset from the body rises and then falls along those columns, on top of a
        // base of 0.6 * half, and is halved below.
        int v = (int)((1.0f - (float)j / fin_reach) * (float)(j + 1) * 0.55f + 0.6f) + (int)(0.6f * half);
        v = (v > 0 ? v : 0) / 2;
        plot_pixel(world, x, yc - body - v, dark);
        plot_pixel(world, x, yc + body + v, dark);
    }

    fill_rotated_ellipse(world, hx, yc, 0.95f * half, 0.9f * half, 0.0f, light, INT32_MAX);
    // The eye sits 0.6 half above the centre, with its pupil on the side the squid swims toward.
    const int eye = yc - (int)(0.6f * half);
    fill_span(world, hx - 1, hx + 1, eye, eye + 2, 0xFFFFFF);
    plot_pixel(world, hx + dir, eye + 1, 0x101018);

    const float arm_wave = time_phase(time, 3.4f, TWO_PI), tentacle_wave = time_phase(time, 2.2f, TWO_PI);
    // Eight arms cycle through lengths of 0.36, 0.41 and 0.46 ls; they fan out across 1.5 half at
    // the root and close to half that at the tip, and the wave grows toward the tip.
    for (int e = 0; e < 8; ++e) {
        const int n = (int)((0.36f + 0.05f * (float)(e % 3)) * ls);
        const float spread = ((float)e - 3.5f) * 1.5f * half / 7.0f;
        for (int j = 1; j <= n; ++j) {
            const float wave =
                sinf(arm_wave + 0.8f * (float)e - 0.5f * (float)j + s.arm_phase) * (0.4f + 0.09f * (float)j);
            const int y = yc + round_down(wave + 0.5f) + (int)((1.0f - 0.5f * (float)j / (float)n) * spread);
            plot_pixel(world, hx - (j + 1) * dir, y, j > n - 3 ? dark : colour);
        }
    }

    // Two tentacles reach 0.95 ls, their swing widening along them, and are thickened by a dark
    // row below over their last 3 px.
    const int m = (int)(0.95f * ls);
    for (int j = 1; j <= m; ++j) {
        const int x = hx - (j + 1) * dir;
        const float swing = 0.1f * (float)j + 0.5f;
        const float base = -0.34f * (float)j + tentacle_wave;
        const int y1 = yc - 1 + round_down(sinf(base - 1.2f + s.arm_phase) * swing + 0.5f);
        const int y2 = yc + 1 + round_down(sinf(base + 1.2f + s.arm_phase) * swing + 0.5f);
        plot_pixel(world, x, y1, colour);
        plot_pixel(world, x, y2, colour);
        if (j > m - 4) {
            plot_pixel(world, x, y1 + 1, dark);
            plot_pixel(world, x, y2 + 1, dark);
        }
    }
}

void draw_squids(World* world) {
    if (!world->lake_active) return;
    const int64_t c0 = world_column_wide(world->camera_x);
    const double time = world->total_time;
    const bool deep = world->lake_kind == LAKE_DEEP;
    const uint32_t key = hash_key(world->lake_seed, SQUID_SALT);
    const double track = swim_track_length(world);
    // A deep lake holds three squids, and any other lake one.
    for (int k = 0; k < (deep ? 3 : 1); ++k) {
        const uint32_t squid = chain_hash(key, k);
        SquidLook look;
        look.dir = (squid & 1u) ? 1 : -1;
        float period, pace, depth_fraction;
        // The giant pulses more slowly, is 46 px long, deep red and swims lower.
        if (deep && k == 0) {
            period = 3.6f;
            pace = 15.0f;
            look.ls = 46.0f;
            look.colour = 0xB02A3A;
            depth_fraction = 0.66f;
        } else {
            period = 2.5f;
            pace = 30.0f;
            look.ls = deep ? 22.0f : 15.0f;
            look.colour = k == 1 ? 0xE0607A : 0xFF8A6A;
            depth_fraction = 0.3f + 0.2f * cell_draw_hashed(squid, 9);
        }
        // Jet swimming: the speed pulses from 0 to the pace once a period. The
        // squid's clock s runs over whole periods, each of which takes it the
        // same distance, half a period at the pace; those are added in double.
        const float shift = 40.0f * cell_draw_hashed(squid, 4);
        const TimeCycles clock = time_cycles(time, shift, period);
        const float s = clock.into;
        // This is the integral over one period of a speed pace * (1 - cos(2 pi s / period)) / 2;
        // at s = period the sine is 0, so each pulse moves pace * period / 2, or 37.5 px at pace
        // 30 and period 2.5.
        const float travel = pace * (0.5f * s + sinf(6.28318f * s / period) * period / -12.566f);
        const double whole_periods = (double)clock.periods * (0.5 * (double)pace * (double)period);
        const double pos = fmod((double)cell_draw_hashed(squid, 7) * track + ((double)travel + whole_periods), track);
        const double ref = look.dir > 0 ? world->lake_start_x + 70.0 + pos : world->lake_end_x - 70.0 - pos;
        const int64_t x = world_column_wide(ref);
        const int depth = sample_lake_depth(world, x);
        // Water shallower than 24 rows holds no squid.
        if (depth < 24) continue;
        const float w1 = sinf(time_phase_shifted(time, shift, 0.31f, TWO_PI) + 6.0f * cell_draw_hashed(squid, 5));
        // w2 peaks mid-pulse, and the mantle's half-height squeezes from 0.15 ls down to 0.125 ls.
        const float w2 = sinf(3.14159f * s / period);
        // A slow hashed sine moves the squid up or down by as much as 6 rows around its depth
        // fraction.
        const int yc = (int)truncate_wide((float)world->ground_row + (float)depth * depth_fraction + 6.0f * w1);
        look.arm_phase = 6.0f * cell_draw_hashed(squid, 6);
        look.half = (0.15f - 0.025f * w2 * w2) * look.ls;
        // The head is set 0.12 ls behind the tracked point, against the way it swims; at ls 46
        // that is 5 px.
        const int hx = (int)(x - c0) - look.dir * (int)(0.12f * look.ls);
        draw_squid(world, hx, yc, look, time);
    }
}
