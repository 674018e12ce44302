// Ambient weather particles: leaves, petals, embers, snow, fireflies, blowing
// dust and sparkles. They keep no state: every particle's place is a pure
// function of the seed, its kind and index, the time and the camera, so the
// same moment always shows the same picture.
#include "render/ambient.h"

#include <cmath>

#include "maths/colour.h"
#include "maths/periodic.h"
#include "maths/time_phase.h"
#include "paint/primitives.h"
#include "world/random.h"

// Per-particle hash salts: start column, colour, start row, height band.
static const uint32_t SALT_COLUMN = 0x870F0FD2u;
static const uint32_t SALT_COLOUR = 0x92E6A4A8u;
static const uint32_t SALT_ROW = 0x0CFADA3Du;
static const uint32_t SALT_BAND = 0x18D26F13u;

static float wrap(float v, float m) {
    const float r = fmodf(v, m);
    return r < 0.0f ? r + m : r;
}

int ambient_particle_count(int width) {
    int n = (int)(((int64_t)width * 70) / 384);
    if (n < 25) n = 24;
    if (n > 170) n = 170;
    return n;
}

void draw_ambient_particles(World* world, unsigned kind, float strength) {
    if (kind == AMBIENT_NONE || kind > AMBIENT_SPARKLES || !(strength >= 0.02f)) return;
    const int count = (int)(strength * (float)ambient_particle_count(world->width));
    if (count < 1) return;

    const float W = (float)world->width;
    const float R = (float)world->ground_row;
    if (!(R > 0.0f)) return;
    const double time = world->total_time;
    // Each particle drifts by a share of the camera (0.5, 0.6, 0.7 or 0.9 of
    // p x camera_x) and wraps over the width W, so its drift repeats every
    // 10 W. Past the single-precision limit a float camera would step by
    // several pixels; there the camera term is taken in double and reduced by
    // 10 W, and the particles keep drifting pixel by pixel.
    const bool float_camera = is_single_precision_position(world->camera_x);
    const float cam = (float)world->camera_x;
    const double drift_period = 10.0 * (double)world->width;
    const BiomePalette& palette = world->palette;
    const uint32_t key = (world->seed ^ (31u * kind + 0xA0B0u)) * HASH_KEY_MULTIPLIER;
    // The time terms every particle of the kind shares: its sideways wave, its
    // drift across the view (which wraps over the width), a flicker and a bob.
    float wave = 0.0f, drift = 0.0f, flicker = 0.0f, bob = 0.0f;
    switch (kind) {
    case AMBIENT_LEAVES:
        wave = time_phase(time, 1.1f, TWO_PI);
        drift = time_phase(time, 6.0f, W);
        break;
    case AMBIENT_PETALS:
        wave = time_phase(time, 0.9f, TWO_PI);
        drift = time_phase(time, 4.0f, W);
        break;
    case AMBIENT_EMBERS:
        flicker = time_phase(time, 9.0f, TWO_PI);
        wave = time_phase(time, 1.5f, TWO_PI);
        break;
    case AMBIENT_SNOW:
        wave = time_phase(time, 0.7f, TWO_PI);
        drift = time_phase(time, 3.0f, W);
        break;
    case AMBIENT_FIREFLIES:
        flicker = time_phase(time, 1.7f, TWO_PI);
        wave = time_phase(time, 0.5f, TWO_PI);
        bob = time_phase(time, 0.9f, TWO_PI);
        break;
    case AMBIENT_DUST:
        bob = time_phase(time, 2.0f, TWO_PI);
        break;
    default:  // sparkles
        flicker = time_phase(time, 1.9f, TWO_PI);
        break;
    }

    for (int i = 0; i < count; ++i) {
        const float fi = (float)i;
        const uint32_t base = chain_hash(key, i) * HASH_KEY_MULTIPLIER;
        const float ux = hash_unit(lowbias32(base + SALT_COLUMN)) * W;
        const float p = 0.35f + 0.65f * hash_unit(place_hash(key, i));  // depth: near ones move faster
        const float uv = hash_unit(lowbias32(base + SALT_COLOUR));
        const float uy = hash_unit(lowbias32(base + SALT_ROW)) * R;
        const float d = float_camera ? -p * cam : -(float)reduce_to_period((double)p * world->camera_x, drift_period);

        switch (kind) {
        case AMBIENT_LEAVES: {
            const int x = (int)wrap(9.0f * sinf(2.0f * fi + wave) + ux + 0.6f * d - drift, W);
            const int y = (int)wrap(time_phase(time, 7.0f * p + 9.0f, R) + uy, R);
            const uint32_t c = uv < 0.34f ? palette.foliage : (uv < 0.67f ? palette.flower : palette.flower_centre);
            plot_pixel(world, x, y, c);
            plot_pixel(world, x + 1, y, c);
            plot_pixel(world, x + 1, y + 1, scale_rgb(c, 0.7f));
            break;
        }
        case AMBIENT_PETALS: {
            const int x = (int)wrap(8.0f * sinf(wave + fi) + ux + 0.6f * d + drift, W);
            const int y = (int)wrap(time_phase(time, 6.0f * p + 6.0f, R) + uy, R);
            const uint32_t c = uv < 0.5f ? 0xFFFFFFu : palette.flower;
            plot_pixel(world, x, y, c);
            plot_pixel(world, x + 1, y, c);
            break;
        }
        case AMBIENT_EMBERS: {
            if (!(sinf(flicker + 4.0f * fi) > -0.6f)) break;
            const int x = (int)wrap(6.0f * sinf(wave + 1.3f * fi) + ux + 0.6f * d, W);
            const float v = wrap(time_phase(time, 14.0f * p + 9.0f, R) + uy, R);
            const int y = (int)(R - v);
            const float rise = v / R;
            uint32_t c = rise < 0.45f ? palette.flower_centre : palette.flower;
            if (rise >= 0.75f) c = scale_rgb(c, 0.55f);  // cooling as they rise
            plot_pixel(world, x, y, c);
            if (p > 0.8f && rise < 0.6f) plot_pixel(world, x, y - 1, scale_rgb(c, 0.6f));
            break;
        }
        case AMBIENT_SNOW: {
            const int x = (int)wrap(5.0f * sinf(wave + fi) + ux + 0.6f * d - drift, W);
            const int y = (int)wrap(time_phase(time, 14.0f * p + 12.0f, R) + uy, R);
            plot_pixel(world, x, y, 0xFFFFFF);
            if (p > 0.75f) {
                plot_pixel(world, x + 1, y, 0xFFFFFF);
                plot_pixel(world, x, y + 1, 0xFFFFFF);
                plot_pixel(world, x + 1, y + 1, 0xFFFFFF);
            }
            break;
        }
        case AMBIENT_FIREFLIES: {
            const float w = sinf(flicker + 3.1f * fi);
            if (!(w > -0.1f)) break;
            const float uw = hash_unit(lowbias32(base + SALT_BAND));
            const int x = (int)wrap(14.0f * sinf(wave + 1.7f * fi) + ux + 0.7f * d, W);
            const int y = (int)((0.6f * uw + 0.35f) * R + 6.0f * sinf(bob + fi));
            const int a = (int)((0.45f * w + 0.55f) * 255.0f);
            blend_pixel(world, x, y, 0xFFF59A, a);
            blend_pixel(world, x - 1, y, 0xFFF59A, a / 4);
            blend_pixel(world, x + 1, y, 0xFFF59A, a / 4);
            blend_pixel(world, x, y - 1, 0xFFF59A, a / 4);
            blend_pixel(world, x, y + 1, 0xFFF59A, a / 4);
            break;
        }
        case AMBIENT_DUST: {
            const float uw = hash_unit(lowbias32(base + SALT_BAND));
            const int x = (int)wrap(0.9f * d - time_phase(time, 36.0f * p + 46.0f, W) + ux, W);
            const int y = (int)((0.5f * uw + 0.5f) * R + 1.5f * sinf(bob + fi));
            blend_pixel(world, x, y, 0xF0D89A, 150);
            blend_pixel(world, x + 1, y, 0xF0D89A, 110);
            blend_pixel(world, x + 2, y, 0xF0D89A, 70);
            break;
        }
        default: {  // sparkles
            const float a = sinf(flicker + 5.0f * fi);
            if (!(a > 0.35f)) break;
            const int x = (int)wrap(0.5f * d + ux, W);
            const int y = (int)(0.9f * uy);
            const uint32_t c = uv < 0.33f ? 0xFFFFFFu : (uv < 0.66f ? palette.flower : palette.flower_centre);
            plot_pixel(world, x, y, c);
            if (a > 0.7f) {
                blend_pixel(world, x - 1, y, c, 140);
                blend_pixel(world, x + 1, y, c, 140);
                blend_pixel(world, x, y - 1, c, 140);
                blend_pixel(world, x, y + 1, c, 140);
            }
            break;
        }
        }
    }
}
