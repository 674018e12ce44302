/*
 * Keeps the world's fixed particle pool. add_particle fills the first slot whose life has run out,
 * move_particles ages and moves the live ones each step, and the emit_ functions build bursts from
 * rng_draw. A slot is free exactly when its life is 0 or less, so life doubles as the in-use flag.
 * When every slot is busy, a new particle is dropped without notice. Kind indexes the gravity
 * table, and bubbles and splashes are also cut off at the water line, taken as ground_row.
 */
#include "world/particles.h"

#include <cmath>

#include "maths/colour.h"
#include "maths/time_phase.h"
#include "world/random.h"

// Vertical acceleration by kind, px/s^2, positive downward. Hearts have none:
// they sway and drift up by their own rule.
static const float particle_gravity[PARTICLE_KIND_COUNT] = {
    90.0f,   // plain
    10.0f,   // dust
    -14.0f,  // smoke rises
    -25.0f,  // flame
    0.0f,    // heart
    40.0f,   // flake
    18.0f,   // sparkle
    140.0f,  // raindrop
    -20.0f,  // bubble
    70.0f,   // splash
    120.0f,  // dirt
};

static const uint32_t poof_colours[3] = {0xFFD23F, 0xFFFFFF, 0xFF9EB5};

// Scans from slot 0, so with a full pool the call changes nothing. life_max keeps the starting
// life alongside the remaining one.
void add_particle(World* world, double x, float y, float vx, float vy, float life, uint32_t kind,
                  uint32_t colour) {
    for (Particle& p : world->particles) {
        if (p.life > 0.0f) continue;
        p.x = x;
        p.y = y;
        p.vx = vx;
        p.vy = vy;
        p.life = life;
        p.life_max = life;
        p.kind = kind;
        p.colour = colour;
        return;
    }
}

void move_particles(World* world, float dt) {
    // Both sways come from total_time, and each particle adds its slot index i. Neighbouring
    // hearts or bubbles therefore sway out of step.
    const float heart_sway = time_phase(world->total_time, 5.0f, TWO_PI);
    const float bubble_sway = time_phase(world->total_time, 4.0f, TWO_PI);
    const float water_line = (float)world->ground_row;
    for (int i = 0; i < PARTICLE_POOL_SIZE; ++i) {
        Particle& p = world->particles[i];
        if (p.life <= 0.0f) continue;
        // A particle whose life drops to 0 here still moves this step, and its slot is free for
        // the next add.
        p.life -= dt;
        // The position moves with the velocity from before this step's change.
        p.x += (double)(p.vx * dt);
        p.y += p.vy * dt;
        if (p.kind == PARTICLE_HEART) {
            p.vx += 20.0f * sinf(heart_sway + (float)i) * dt;
            p.vy += -6.0f * dt;
        } else {
            // A kind past the table gets no gravity.
            const float g = p.kind < PARTICLE_KIND_COUNT ? particle_gravity[p.kind] : 0.0f;
            p.vy += g * dt;
        }
        if (p.kind == PARTICLE_BUBBLE) {
            // The bubble's sideways speed is set rather than added to, so its wobble never builds
            // up. A y smaller than the water line means above it, since y grows downward.
            p.vx = 5.0f * sinf(bubble_sway + (float)i);
            if (p.y < water_line) p.life = 0.0f;  // bursts at the surface
        } else if (p.kind == PARTICLE_SPLASH) {
            // A splash is removed only while falling and more than 1 px below the line, so drops
            // thrown from the line itself survive their rise.
            if (p.vy > 0.0f && p.y > water_line + 1.0f) p.life = 0.0f;  // falls back into the water
        }
    }
}

void emit_landing_dust(World* world, double x, float y, int count) {
    // Even n goes left and odd n goes right, so the dust spreads on both sides.
    const uint32_t colour = lighten(world->palette.soil_light, 0.35f);
    for (int n = 0; n < count; ++n) {
        const float side = (n % 2 == 0) ? -1.0f : 1.0f;
        const float u1 = rng_draw(world);
        const float u2 = rng_draw(world);
        const float u3 = rng_draw(world);
        add_particle(world, x + 3.0 * (double)side, y - 1.0f, (16.0f * u1 + 8.0f) * side,
                     -(10.0f * u2 + 4.0f), 0.35f + 0.25f * u3, PARTICLE_DUST, colour);
    }
}

void emit_poof(World* world, double x, float y) {
    const float y0 = y - 6.0f;
    for (int n = 0; n < 12; ++n) {
        const float u1 = rng_draw(world);
        const float u2 = rng_draw(world);
        const float u3 = rng_draw(world);
        // 12 smoke puffs leave in random directions at 14 to 44 px/s. 10 flakes follow at 20 to 64
        // px/s with an extra 18 px/s upward, all starting 6 px above y. The % 3 keeps the colour
        // index within 0 to 2 even if 3*u4 reached 3.
        const float a = 6.2832f * u1;
        const float s = 14.0f + 30.0f * u2;
        add_particle(world, x, y0, cosf(a) * s, sinf(a) * s - 6.0f, 0.5f + 0.4f * u3, PARTICLE_SMOKE,
                     0xFFFFFF);
    }
    for (int n = 0; n < 10; ++n) {
        const float u1 = rng_draw(world);
        const float u2 = rng_draw(world);
        const float u3 = rng_draw(world);
        const float u4 = rng_draw(world);
        const float a = 6.2832f * u1;
        const float s = 20.0f + 44.0f * u2;
        add_particle(world, x, y0, cosf(a) * s, sinf(a) * s - 18.0f, 0.5f + 0.5f * u3, PARTICLE_FLAKE,
                     poof_colours[(int)(3.0f * u4) % 3]);
    }
}

void emit_dirt(World* world, double x, float y, int count, float up_speed) {
    for (int n = 0; n < count; ++n) {
        const uint32_t colour = (n % 2 == 0) ? world->palette.soil_light : world->palette.soil;
        const float u1 = rng_draw(world);
        const float u2 = rng_draw(world);
        const float u3 = rng_draw(world);
        const float u4 = rng_draw(world);
        // Horizontal speed is within ±22 px/s. Upward speed is 0.4 to 1.4 times up_speed, so an
        // up_speed of 50 gives 20 to 70 px/s.
        add_particle(world, x + (double)((u1 - 0.5f) * 8.0f), y, (u2 - 0.5f) * 44.0f,
                     -(u3 + 0.4f) * up_speed, 0.5f + 0.4f * u4, PARTICLE_DIRT, colour);
    }
}

void emit_splash(World* world, double x, int count) {
    const float y = (float)world->ground_row;
    for (int n = 0; n < count; ++n) {
        const float u1 = rng_draw(world);
        const float u2 = rng_draw(world);
        const float u3 = rng_draw(world);
        const float u4 = rng_draw(world);
        // Drops leave the water line at 18 to 44 px/s upward and within ±20 px/s sideways.
        add_particle(world, x + (double)((u1 - 0.5f) * 12.0f), y, (u2 - 0.5f) * 40.0f,
                     -26.0f * u3 - 18.0f, 0.5f + 0.3f * u4, PARTICLE_SPLASH, 0xFFFFFF);
    }
}

void emit_bubbles(World* world, double x, float y, int count) {
    for (int n = 0; n < count; ++n) {
        const float u1 = rng_draw(world);
        const float u2 = rng_draw(world);
        const float u3 = rng_draw(world);
        const float u4 = rng_draw(world);
        // Bubbles start with no sideways speed; move_particles gives them their wobble.
        add_particle(world, x + (double)((u1 - 0.5f) * 5.0f), y + (u2 - 0.5f) * 4.0f, 0.0f,
                     -12.0f * u3 - 14.0f, 1.2f + 1.6f * u4, PARTICLE_BUBBLE, 0xCFF3FF);
    }
}

void emit_hearts(World* world, double x, float y, int count) {
    for (int n = 0; n < count; ++n) {
        const float u1 = rng_draw(world);
        const float u2 = rng_draw(world);
        const float u3 = rng_draw(world);
        const float u4 = rng_draw(world);
        const float u5 = rng_draw(world);
        // Hearts start 8 to 14 px above y and move by the heart rule in move_particles, not by the
        // gravity table.
        add_particle(world, x + (double)((u1 - 0.5f) * 14.0f), y - 8.0f - 6.0f * u2, (u3 - 0.5f) * 10.0f,
                     -10.0f * u4 - 12.0f, 1.0f + 0.6f * u5, PARTICLE_HEART, 0xFF8FB8);
    }
}
