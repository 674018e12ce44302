/*
 * Steps the rocket and the drill as phase machines over shared World fields. These are altitude
 * (above ground for the rocket, below it for the drill), hero_speed eased toward each phase's
 * target, bob_phase, emit_timer pacing the emitters, and tilt_degrees or dig_heading and
 * dig_slope. Each step advances the phase clocks first; the current phase then tests a time,
 * height or depth and calls enter_phase. carve_tunnel writes a cross-section of the tunnel around
 * the hero into a ring indexed by column, using the last dig_slope, and has_tunnel_at reads the
 * ring back.
 */
#include "world/rocket_drill.h"

#include <climits>
#include <cmath>

#include "world/easing.h"
#include "world/hero.h"
#include "world/particles.h"
#include "world/random.h"

static const float ROCKET_TILT_SECONDS = 1.4f;

// This is more than the world's height: with height 200 the climb stops at 290 px.
float rocket_top_altitude(const World* world) { return 1.45f * (float)world->height; }

// At least 50 px: height 100 gives 34, raised to 50, and height 300 gives 102.
float drill_tunnel_depth(const World* world) { return fmaxf(0.34f * (float)world->height, 50.0f); }

void step_rocket(World* world, float dt) {
    advance_phase_clocks(world, dt);
    const float top = rocket_top_altitude(world);
    const double x = world->hero_x;
    const float y = world->hero_y;

    switch (world->activity_phase) {
    case ROCKET_PHASE_IGNITION:
        world->altitude = 0.0f;
        ease_toward(&world->hero_speed, 0.0f, 6.0f, dt);
        // Smoke comes only in the last 1.5 s of the 2.8 s ignition, one puff every 0.07 s, with
        // sideways speed within ±25 px/s.
        if (world->phase_time > 1.3f && world->emit_timer <= 0.0f) {
            world->emit_timer = 0.07f;
            const float u1 = rng_draw(world);
            const float u2 = rng_draw(world);
            const float u3 = rng_draw(world);
            add_particle(world, x + (double)((u1 - 0.5f) * 8.0f), y - 2.0f, (u2 - 0.5f) * 50.0f,
                         -8.0f * u3 - 4.0f, 0.7f, PARTICLE_SMOKE, 0xE8E8F0);
        }
        if (world->phase_time >= 2.8f) {
            enter_phase(world, ROCKET_PHASE_CLIMB);
            world->climb_speed = 12.0f;
        }
        break;
    case ROCKET_PHASE_CLIMB:
        // Acceleration grows with height, from 34 px/s² at the ground to 54 at 100 px, and the
        // speed is capped at 110 px/s.
        world->climb_speed = fminf(world->climb_speed + (0.2f * world->altitude + 34.0f) * dt, 110.0f);
        world->altitude += world->climb_speed * dt;
        ease_toward(&world->hero_speed, 14.0f, 1.0f, dt);
        if (world->emit_timer <= 0.0f) {
            world->emit_timer = 0.05f;
            const float u1 = rng_draw(world);
            const float u2 = rng_draw(world);
            const float u3 = rng_draw(world);
            add_particle(world, x + (double)((u1 - 0.5f) * 6.0f), y + 14.0f, (u2 - 0.5f) * 14.0f,
                         10.0f * u3 + 6.0f, 0.8f, PARTICLE_SMOKE, 0xFFFFFF);
        }
        if (world->altitude >= top) {
            world->altitude = top;
            enter_phase(world, ROCKET_PHASE_TILT_OVER);
            // Resetting bob_phase starts the cruise bob at sin(0) = 0, so the altitude does not
            // jump.
            world->bob_phase = 0.0f;
        }
        break;
    case ROCKET_PHASE_TILT_OVER:
        // The tilt is linear over 1.4 s: at 0.7 s it is 45 degrees.
        world->tilt_degrees = 90.0f * fminf(world->phase_time / ROCKET_TILT_SECONDS, 1.0f);
        ease_toward(&world->hero_speed, 108.0f, 1.3f, dt);
        world->altitude = top;
        if (world->phase_time >= ROCKET_TILT_SECONDS) enter_phase(world, ROCKET_PHASE_CRUISE);
        break;
    case ROCKET_PHASE_CRUISE:
        world->tilt_degrees = 90.0f;
        world->bob_phase += 0.9f * dt;
        ease_toward(&world->hero_speed, 108.0f, 1.3f, dt);
        // The bob grows in over the first second of the cruise.
        world->altitude = top + 8.0f * fminf(world->phase_time, 1.0f) * sinf(world->bob_phase);
        if (world->emit_timer <= 0.0f) {
            world->emit_timer = 0.06f;
            const float u1 = rng_draw(world);
            add_particle(world, x - 14.0, y - 10.0f + (u1 - 0.5f) * 3.0f, -20.0f, 0.0f, 0.6f,
                         PARTICLE_SPARKLE, 0xFFE45E);
        }
        if (world->phase_time >= world->activity_duration) enter_phase(world, ROCKET_PHASE_TILT_BACK);
        break;
    case ROCKET_PHASE_TILT_BACK: {
        // f runs from 1 to 0 and shrinks tilt and bob together. bob_phase is not advanced here, so
        // the bob fades from where the cruise left it and ends at top.
        const float f = 1.0f - fminf(world->phase_time / ROCKET_TILT_SECONDS, 1.0f);
        world->tilt_degrees = 90.0f * f;
        ease_toward(&world->hero_speed, 12.0f, 1.6f, dt);
        world->altitude = top + 8.0f * f * sinf(world->bob_phase);
        if (world->phase_time >= ROCKET_TILT_SECONDS) {
            enter_phase(world, ROCKET_PHASE_DESCENT);
            world->altitude = top;
        }
        break;
    }
    case ROCKET_PHASE_DESCENT: {
        // Never slower than 11 px/s, so the rocket always reaches the ground.
        const float v = fminf(sqrtf(fmaxf(world->altitude, 0.0f) * 110.0f) + 11.0f, 125.0f);
        // Near the top the speed is capped at 125 px/s; at 10 px it is sqrt(1100) + 11, about 44
        // px/s.
        world->altitude -= v * dt;
        ease_toward(&world->hero_speed, 10.0f, 1.0f, dt);
        if (world->emit_timer <= 0.0f && world->altitude < 90.0f) {
            world->emit_timer = 0.05f;
            const float u1 = rng_draw(world);
            const float u2 = rng_draw(world);
            add_particle(world, x + (double)((u1 - 0.5f) * 6.0f), y + 14.0f, (u2 - 0.5f) * 20.0f, 4.0f,
                         0.5f, PARTICLE_SMOKE, 0xFFFFFF);
        }
        if (world->altitude <= 0.0f) {
            world->altitude = 0.0f;
            enter_phase(world, ROCKET_PHASE_STAND);
            emit_landing_dust(world, x, y, 8);
        }
        break;
    }
    default:  // the stand, and any phase past it
        world->altitude = 0.0f;
        ease_toward(&world->hero_speed, 0.0f, 5.0f, dt);
        if (world->phase_time > 1.5f) end_activity(world);
        break;
    }
}

void step_drill(World* world, float dt) {
    advance_phase_clocks(world, dt);
    const float depth = drill_tunnel_depth(world);
    const double x = world->hero_x;
    const float y = world->hero_y;

    switch (world->activity_phase) {
    case DRILL_PHASE_RUN_UP:
        world->altitude = 0.0f;
        world->dig_heading = 0.0f;
        world->dig_slope = 0.0f;
        ease_toward(&world->hero_speed, 20.0f, 2.5f, dt);
        if (world->emit_timer <= 0.0f && world->phase_time > 0.5f) {
            world->emit_timer = 0.1f;
            emit_dirt(world, x + 20.0, y - 4.0f, 1, 20.0f);
        }
        if (world->phase_time >= 1.5f) enter_phase(world, DRILL_PHASE_DIG_DOWN);
        break;
    case DRILL_PHASE_DIG_DOWN:
        world->dig_heading = -1.0f;
        world->dig_slope = 1.0f;
        ease_toward(&world->hero_speed, 22.0f, 3.0f, dt);
        // The machine goes down at 22 px/s, so a 50 px tunnel takes about 2.3 s to reach.
        world->altitude -= 22.0f * dt;
        if (world->altitude < -16.0f && world->emit_timer <= 0.0f) {
            world->emit_timer = 0.05f;
            // Thrown up out of the hole at the surface.
            emit_dirt(world, x + 18.0, world->hero_ground_y - 2.0f, 2, 42.0f);
        }
        if (-world->altitude >= depth) {
            // Clamping to the depth lets the tunnel phase ease from exactly -depth, and bob_phase
            // resets so its sine starts at 0.
            world->altitude = -depth;
            enter_phase(world, DRILL_PHASE_TUNNEL);
            world->bob_phase = 0.0f;
            // A burrowing animal may come by soon.
            world->visitor_spawn_timer = fminf(world->visitor_spawn_timer, 1.0f);
        }
        break;
    case DRILL_PHASE_TUNNEL: {
        world->dig_heading = 0.0f;
        world->bob_phase += 0.55f * dt;
        const float a0 = world->altitude;
        // The target swings 0.05 × height either side of -depth: with height 300, between 87 and
        // 117 px down.
        const float target = -(depth + 0.05f * (float)world->height * sinf(world->bob_phase));
        ease_toward(&world->altitude, target, 1.8f, dt);
        ease_toward(&world->hero_speed, 26.0f, 2.0f, dt);
        float slope = 0.0f;
        if (dt > 0.0f) {
            // The slope is the climb rate over forward speed, with the speed floored at 8 px/s,
            // and is clamped to ±0.6. Rising 2 px/s at 26 px/s gives -0.077. The dt test keeps a
            // zero step from dividing by zero.
            slope = -((world->altitude - a0) / dt) / fmaxf(world->hero_speed, 8.0f);
            slope = fminf(fmaxf(slope, -0.6f), 0.6f);
        }
        world->dig_slope = slope;
        if (world->emit_timer <= 0.0f) {
            world->emit_timer = 0.06f;
            const float u1 = rng_draw(world);
            const float u2 = rng_draw(world);
            const float u3 = rng_draw(world);
            // All four draws are made on every puff; u4 below 0.5 picks the light soil.
            const float u4 = rng_draw(world);
            add_particle(world, x + 20.0, y - 8.0f + (u1 - 0.5f) * 6.0f, -22.0f * u2 - 22.0f,
                         (u3 - 0.5f) * 30.0f, 0.5f, PARTICLE_DIRT,
                         u4 < 0.5f ? world->palette.soil_light : world->palette.soil);
        }
        if (world->phase_time >= world->activity_duration) enter_phase(world, DRILL_PHASE_DIG_UP);
        break;
    }
    case DRILL_PHASE_DIG_UP:
        world->dig_heading = 1.0f;
        world->dig_slope = -1.0f;
        ease_toward(&world->hero_speed, 22.0f, 3.0f, dt);
        world->altitude += 22.0f * dt;
        // Within 1 px of the surface the altitude snaps to 0, and the dig ends with 14 clods and 8
        // dust specks at the ground row.
        if (world->altitude >= -1.0f) {
            world->altitude = 0.0f;
            enter_phase(world, DRILL_PHASE_STOP);
            world->dig_heading = 0.0f;
            world->dig_slope = 0.0f;
            emit_dirt(world, x + 14.0, world->hero_ground_y, 14, 70.0f);
            emit_landing_dust(world, x, world->hero_ground_y, 8);
        }
        break;
    default:  // the stop, and any phase past it
        world->altitude = 0.0f;
        world->dig_heading = 0.0f;
        world->dig_slope = 0.0f;
        ease_toward(&world->hero_speed, 0.0f, 4.0f, dt);
        if (world->phase_time > 1.1f) end_activity(world);
        break;
    }
}

// A tunnel row narrowed to the i16 the map stores.
static int16_t tunnel_row(float row) {
    // A NaN row fails the first test and becomes INT16_MIN. Examples: 40000.2 gives 32767, and
    // -3.5 gives -4.
    const float r = floorf(row);
    if (!(r >= -32768.0f)) return INT16_MIN;
    if (r > 32767.0f) return INT16_MAX;
    return (int16_t)(int32_t)r;
}

void carve_tunnel(World* world) {
    const int64_t x0 = world_column_wide(world->hero_x);
    const float c = world->hero_y - 8.0f;
    const float s = world->dig_slope;
    // Each call rewrites 21 columns, from 3 behind the hero to 17 ahead, so a column keeps the
    // section from the latest carve that covered it.
    for (int32_t o = -3; o <= 17; ++o) {
        // The empty mark and the far west, where a hero at NaN would land, are never carved.
        const int64_t column = x0 + o;
        if (column <= (int64_t)TUNNEL_SLOT_EMPTY) continue;
        // The mask acts as a modulo only for a power-of-two TUNNEL_RING_SIZE. Negative columns
        // wrap through uint64 exactly as in has_tunnel_at, and a later column sharing a slot
        // replaces the earlier one.
        const uint32_t slot = (uint32_t)((uint64_t)column & (TUNNEL_RING_SIZE - 1));
        world->tunnel_columns[slot] = column;
        // The row follows the slope ahead of the machine and rounds to nearest: with slope 1 and
        // hero_y 108 (c 100), offset 4 gets row 104.
        world->tunnel_centre_y[slot] = tunnel_row((float)o * s + c + 0.5f);
        // The head ahead of the machine narrows from 21 rows to 7.
        const int32_t half = o <= 8 ? 10 : 10 - (7 * o - 56) / 9;
        world->tunnel_half_height[slot] = (int16_t)half;
    }
}

bool has_tunnel_at(const World* world, int64_t column) {
    // This is true only when the slot's last carve was for this very column; a column whose slot
    // was taken by a later carve reads as not tunnelled.
    return world->tunnel_columns[(uint64_t)column & (TUNNEL_RING_SIZE - 1)] == column;
}
