/*
 * Steps the hero through the lake activities, one call per step: the submarine, the boats and the
 * swim each switch on world->activity_phase, ease altitude and hero_speed toward per-phase
 * targets, and call enter_phase when a time or position test passes. Each step begins with
 * advance_activity_clocks, which can end the activity outright, so the code after it assumes the
 * activity still runs. Altitude is negative below the surface. The emit_timer runs down through
 * that call and is reset here whenever particles are thrown, which paces the bubbles, drops, spray
 * and smoke. Activities finish through end_activity, on the far shore after a poof or after a
 * moored boat's pause.
 */
#include "world/lake_activities.h"

#include <climits>
#include <cmath>

#include "art/vehicle_specs.h"
#include "world/easing.h"
#include "world/hero.h"
#include "world/particles.h"
#include "world/random.h"
#include "world/terrain.h"

// Crossings and dives end wherever they are after this long; the swim gets longer.
static const float WATER_TIME_LIMIT = 90.0f;
static const float SWIM_TIME_LIMIT = 110.0f;

// The walk to the lake: once the hero is `entry` px past the shore it steps
// in with a poof and a splash of `drops`, and the activity moves on to `next`.
static void walk_to_lake(World* world, float dt, double entry, int drops, uint32_t next) {
    // Altitude is held at 0 so the hero walks on the ground. For example, with lake_start_x 300
    // and entry 8, the step-in fires on the first step with hero_x at 308 or more, and the poof
    // and the splash both start at that x.
    world->altitude = 0.0f;
    ease_toward(&world->hero_speed, 44.0f, 3.0f, dt);
    const double x = world->hero_x;
    if (x >= world->lake_start_x + entry) {
        emit_poof(world, x, (float)world->ground_row);
        emit_splash(world, x, drops);
        enter_phase(world, next);
    }
}

// The shallowest of the three samples is taken so that the body, not only the hero's column, keeps
// clear of the bed. For example, samples 40, 25 and 33 give 25.
int lake_bed_minimum(const World* world) {
    const int64_t x = world_column_wide(world->hero_x);
    const int a = sample_lake_depth(world, x - 20);
    const int b = sample_lake_depth(world, x);
    const int c = sample_lake_depth(world, x + 24);
    const int m = a < b ? a : b;
    return m < c ? m : c;
}

// Ends a crossing on the far shore with a poof at the water line.
static void land_on_far_shore(World* world, float water_y) {
    emit_poof(world, world->hero_x, water_y);
    end_activity(world);
}

// A white drop thrown back from behind something moving on the surface.
static void emit_wake_drop(World* world, double x, float water_y, float vy) {
    // The drop is thrown backward at 8 to 14 px/s for u in 0 to 1, rises at the given vy (negative
    // is upward) and lives 0.5 s.
    const float u = rng_draw(world);
    add_particle(world, x, water_y, -6.0f * u - 8.0f, vy, 0.5f, PARTICLE_SPLASH, 0xFFFFFF);
}

// The submarine's bow is drawn this far ahead of the hero's column.
static const double SUBMARINE_BOW_REACH = 19.0;

// Whether the water is at least 1 px deep under the bow of a submarine at hero_x.
static bool is_submarine_bow_over_water(const World* world, double hero_x) {
    // A single pixel is tested, in the bow's column and one row below ground_row. Over the shore
    // slope that pixel is not lake water, so the result is false.
    const int64_t bow = world_column_wide(hero_x + SUBMARINE_BOW_REACH);
    return is_box_in_lake_water(world, bow, bow, world->ground_row + 1, world->ground_row + 1);
}

// Approach walks 8 px into the lake. Launch floats for 1.6 s at 18 px/s. Dive sinks to depth d.
// Cruise follows a wave held clear of the bed. Rise eases up to the surface. The surface run then
// heads for the far shore.
void step_submarine(World* world, float dt) {
    if (!advance_activity_clocks(world, dt, WATER_TIME_LIMIT)) return;
    // ground_row is the water line for the landing poof and the wake drops.
    const float w = (float)world->ground_row;
    const float h = (float)world->height;
    const double x = world->hero_x;
    const float y = world->hero_y;
    // The bed minimum is taken once per step, before the phase changes, and only the cruise uses
    // it.
    const int m = lake_bed_minimum(world);

    switch (world->activity_phase) {
    case SUBMARINE_PHASE_APPROACH:
        walk_to_lake(world, dt, 8.0, 10, SUBMARINE_PHASE_LAUNCH);
        break;
    case SUBMARINE_PHASE_LAUNCH:
        world->altitude = 0.0f;
        ease_toward(&world->hero_speed, 18.0f, 2.5f, dt);
        if (world->phase_time >= 1.6f) enter_phase(world, SUBMARINE_PHASE_DIVE);
        break;
    case SUBMARINE_PHASE_DIVE: {
        // For a height of 240, d is 60. At 120 it would be 30, so the 44 floor applies.
        const float d = fmaxf(h / 4.0f, 44.0f);
        ease_toward(&world->hero_speed, 24.0f, 1.5f, dt);
        // The sinking slows from 14 px/s to 2.1 px/s over the last stretch above the depth.
        const float k = (d + world->altitude) / 10.0f + 0.15f;
        // With d at 60: at altitude 0, k is 6.15 and the rate clamps to 14 px/s. At -55, k is
        // 0.65, giving 9.1 px/s. The phase switches at -59.5, where k is 0.2 and the rate is 2.8
        // px/s. The fixed 2.1 px/s branch applies only after a step overshoots past -60.
        world->altitude += k < 0.15f ? -2.1f * dt : dt * (-14.0f * fminf(k, 1.0f));
        if (world->emit_timer <= 0.0f) {
            world->emit_timer = 0.1f;
            // One bubble every 0.1 s, 22 px behind the hero's x.
            emit_bubbles(world, x - 22.0, y - 2.0f, 1);
        }
        // The switch comes 0.5 px short of the full depth because the sinking rate shrinks near d.
        if (world->altitude <= 0.5f - d) {
            enter_phase(world, SUBMARINE_PHASE_CRUISE);
            // Caps the visitor spawn countdown at 1 s; a countdown that is already shorter is
            // kept.
            world->visitor_spawn_timer = fminf(world->visitor_spawn_timer, 1.0f);
        }
        break;
    }
    case SUBMARINE_PHASE_CRUISE: {
        // At 0.6 rad/s, one full wave takes about 10.5 s.
        world->bob_phase += 0.6f * dt;
        const float lo = fmaxf(0.21f * h, 38.0f);
        const float hi = fmaxf(0.285f * h, 52.0f);
        // Follows the bed 18 px above it, but never closer than 6 px to the surface.
        const float t = fminf(lo + (hi - lo) * (0.5f * sinf(world->bob_phase) + 0.5f), (float)m - 18.0f);
        // For a height of 240, the wave runs between 50.4 and 68.4 px deep. A bed minimum of 60
        // caps it at 42. A bed minimum of 20 gives t = 2, which is below 6, so the target becomes
        // -6.
        ease_toward(&world->altitude, t < 6.0f ? -6.0f : -t, 1.4f, dt);
        ease_toward(&world->hero_speed, 26.0f, 1.5f, dt);
        if (world->emit_timer <= 0.0f) {
            world->emit_timer = 0.16f;
            emit_bubbles(world, x - 22.0, y - 2.0f, 1);
            // Three times in ten, on average, an extra bubble rises from 16 px above the hero's y.
            if (rng_draw(world) < 0.3f) emit_bubbles(world, x + 2.0, y - 16.0f, 1);
        }
        // The cruise lasts activity_duration seconds of phase time.
        if (world->phase_time >= world->activity_duration) enter_phase(world, SUBMARINE_PHASE_RISE);
        break;
    }
    case SUBMARINE_PHASE_RISE:
        // Each step closes 1.1*dt of the remaining depth plus a fixed 4 px/s, and the result is
        // capped at 0 so the hero never rises above the surface. At -60 with dt 0.05, it rises 3.3
        // + 0.2 = 3.5 px.
        world->altitude = fminf(world->altitude + (0.0f - world->altitude) * fminf(1.1f * dt, 1.0f) + 4.0f * dt,
                                0.0f);
        ease_toward(&world->hero_speed, 24.0f, 1.5f, dt);
        if (world->emit_timer <= 0.0f) {
            world->emit_timer = 0.12f;
            emit_bubbles(world, x - 22.0, y - 2.0f, 1);
        }
        // The last 1.5 px are snapped to the surface in one go.
        if (world->altitude > -1.5f) {
            world->altitude = 0.0f;
            enter_phase(world, SUBMARINE_PHASE_SURFACE_RUN);
            emit_splash(world, x, 8);
            // Surfacing near the shore with the bow already over ground ends the run at once.
            if (!is_submarine_bow_over_water(world, x + (double)dt * world->hero_speed)) land_on_far_shore(world, w);
        }
        break;
    // Altitude stays at 0 here, and a wake drop is thrown from 22 px behind every 0.07 s.
    default:  // the surface run, and any phase past it
        world->altitude = 0.0f;
        ease_toward(&world->hero_speed, 22.0f, 1.5f, dt);
        if (world->emit_timer <= 0.0f) {
            world->emit_timer = 0.07f;
            emit_wake_drop(world, x - 22.0, w, -6.0f);
        }
        // The run ends before the bow, drawn up to 19 px ahead of x, would
        // pass over the rising shore once this step has moved the hero on.
        if (x >= world->lake_end_x - 14.0 || !is_submarine_bow_over_water(world, x + (double)dt * world->hero_speed))
            land_on_far_shore(world, w);
        break;
    }
}

// A 40 px hull on a lake ending at 900 moors with its middle at 900 - 20 - 6 = 874.
double boat_dock_x(const World* world) {
    const BoatSpec* spec = boat_spec_of(world->boat_kind);
    return world->lake_end_x - (double)spec->length / 2.0 - 6.0;
}

// Wake, spray and funnel smoke of a motor boat, after its phase work.
static void emit_motor_boat_particles(World* world, const BoatSpec* spec, uint32_t kind) {
    const float w = (float)world->ground_row;
    const double x = world->hero_x;
    const double half = (double)spec->length / 2.0;
    const double stern = x + 3.0 - half;
    const double bow = x + half - 2.0;
    const float s = world->hero_speed;
    switch (kind) {
    case BOAT_TUGBOAT: {
        world->emit_timer = 0.22f;
        // Smoke rises from 12 px ahead of the stern and 22 px above the water, drifting back
        // faster as speed rises.
        add_particle(world, stern + 12.0, w - 22.0f, -0.1f * s - 3.0f, -14.0f, 0.9f, PARTICLE_SMOKE, 0x3A3A46);
        const float u1 = rng_draw(world);
        add_particle(world, stern, w + 1.0f, -0.2f * s - 5.0f, -4.0f * u1 - 3.0f, 0.5f, PARTICLE_SPLASH,
                     0xFFFFFF);
        if (s > 8.0f) {
            const float u2 = rng_draw(world);
            add_particle(world, bow, w, 0.1f * s, -7.0f * u2 - 9.0f, 0.4f, PARTICLE_SPLASH, 0xFFFFFF);
        }
        break;
    }
    case BOAT_JET_SKI:
        world->emit_timer = 0.035f;
        if (s > 12.0f) {
            const float u1 = rng_draw(world);
            const float u2 = rng_draw(world);
            add_particle(world, stern, w, -0.35f * s - 10.0f * u1, -34.0f * u2 - 28.0f, 0.55f, PARTICLE_SPLASH,
                         0xFFFFFF);
            const float u3 = rng_draw(world);
            add_particle(world, stern + 2.0, w, -0.2f * s, -22.0f * u3 - 16.0f, 0.5f, PARTICLE_SPLASH, 0xDDF3FF);
            const float u4 = rng_draw(world);
            add_particle(world, bow, w, 0.1f * s, -12.0f * u4 - 10.0f, 0.35f, PARTICLE_SPLASH, 0xFFFFFF);
        }
        break;
    case BOAT_SPEEDBOAT:
        world->emit_timer = 0.05f;
        if (s > 10.0f) {
            const float u1 = rng_draw(world);
            const float u2 = rng_draw(world);
            add_particle(world, stern, w, -0.3f * s - 8.0f * u1, -18.0f * u2 - 10.0f, 0.5f, PARTICLE_SPLASH,
                         0xFFFFFF);
            const float u3 = rng_draw(world);
            add_particle(world, bow - 6.0, w, 0.12f * s, -14.0f * u3 - 8.0f, 0.4f, PARTICLE_SPLASH, 0xFFFFFF);
        }
        break;
    case BOAT_DUCK_FLOAT: {
        world->emit_timer = 0.5f;
        const float u1 = rng_draw(world);
        const float u2 = rng_draw(world);
        const float u3 = rng_draw(world);
        // The ripple starts 12 px to one side or the other, chosen at random.
        add_particle(world, u1 < 0.5f ? x - 12.0 : x + 12.0, w + 1.0f, (u2 - 0.5f) * 6.0f, -4.0f * u3 - 4.0f,
                     0.4f, PARTICLE_SPLASH, 0xFFFFFF);
        break;
    }
    default: {  // the cruise ship
        world->emit_timer = 0.3f;
        // Smoke starts 31 px above the water and lives 1.2 s; it is thrown at any speed, while the
        // spray needs more than 5 px/s.
        add_particle(world, x - 2.0, w - 31.0f, -0.1f * s - 3.0f, -10.0f, 1.2f, PARTICLE_SMOKE, 0xD0D0DA);
        if (s > 5.0f) {
            const float u1 = rng_draw(world);
            add_particle(world, stern, w + 1.0f, -0.2f * s - 6.0f, -5.0f * u1 - 3.0f, 0.55f, PARTICLE_SPLASH,
                         0xFFFFFF);
            const float u2 = rng_draw(world);
            add_particle(world, bow, w, 0.1f * s, -8.0f * u2 - 8.0f, 0.4f, PARTICLE_SPLASH, 0xFFFFFF);
        }
        break;
    }
    }
}

// A motor boat is boarded from the pier. The hero walks until it reaches the boat's middle, half a
// hull length plus 4 px past lake_start_x. The spec then sets the cruising speed and acceleration.
// Altitude stays at 0 in every phase.
static void step_motor_boat(World* world, float dt, uint32_t kind) {
    const BoatSpec* spec = boat_spec_of(kind);
    const float w = (float)world->ground_row;
    const double x = world->hero_x;
    const double dock = boat_dock_x(world);
    world->altitude = 0.0f;

    switch (world->activity_phase) {
    case BOAT_PHASE_APPROACH:
        ease_toward(&world->hero_speed, 44.0f, 3.0f, dt);
        // Walks along the pier to the middle of the boat.
        if (x >= world->lake_start_x + (double)spec->length / 2.0 + 4.0) {
            emit_poof(world, x, w - 3.0f);
            emit_splash(world, x, 10);
            enter_phase(world, BOAT_PHASE_BOARD);
            // Speed is capped at 24 px/s so boarding starts slow before easing to 40% of the
            // cruising speed.
            world->hero_speed = fminf(world->hero_speed, 24.0f);
        }
        break;
    case BOAT_PHASE_BOARD:
        ease_toward(&world->hero_speed, 0.4f * spec->speed, 2.0f, dt);
        if (world->phase_time >= 1.2f) {
            enter_phase(world, BOAT_PHASE_CRUISE);
            // Caps the visitor spawn countdown at 2 s; a countdown that is already shorter is
            // kept.
            world->visitor_spawn_timer = fminf(world->visitor_spawn_timer, 2.0f);
        }
        break;
    case BOAT_PHASE_CRUISE:
        // With a speed of 30 px/s and a dock at 874, braking starts at 802, unless
        // activity_duration of cruising runs out first.
        ease_toward(&world->hero_speed, spec->speed, spec->acceleration, dt);
        // Braking starts 2.4 s of cruising speed before the dock.
        if (world->phase_time >= world->activity_duration || x >= dock - 2.4 * (double)spec->speed)
            enter_phase(world, BOAT_PHASE_ARRIVE);
        break;
    case BOAT_PHASE_ARRIVE: {
        // The target speed falls with the remaining distance r as 0.8r + 3, capped at the cruising
        // speed. At r = 20 the target is 19 px/s; at r = 1 it is 3.8 px/s. The boat creeps in and
        // stops within 0.6 px of the dock.
        const float r = (float)(dock - x);
        ease_toward(&world->hero_speed, fminf(0.8f * r + 3.0f, spec->speed), 4.0f, dt);
        if (r <= 0.6f) {
            enter_phase(world, BOAT_PHASE_MOORED);
            world->hero_speed = 0.0f;
        }
        break;
    }
    default:  // moored, and any phase past it
        world->hero_speed = 0.0f;
        // After 0.9 s moored, the hero steps off. The return skips the particle call below once
        // the activity has ended.
        if (world->phase_time > 0.9f) {
            emit_poof(world, x, w - 3.0f);
            emit_splash(world, x, 8);
            end_activity(world);
            return;
        }
        break;
    }
    // Particles start only from boarding on, and only while the activity is still the boat.
    if (world->activity == ACTIVITY_BOAT && world->activity_phase >= BOAT_PHASE_BOARD &&
        world->emit_timer <= 0.0f)
        emit_motor_boat_particles(world, spec, kind);
}

// The sailboat enters like the swim, 6 px into the lake. It cruises at 32 px/s, coasts at 18 px/s
// once within 64 px of lake_end_x, and lands 14 px short of it.
static void step_sailboat(World* world, float dt) {
    const float w = (float)world->ground_row;
    const double x = world->hero_x;
    world->altitude = 0.0f;
    switch (world->activity_phase) {
    case BOAT_PHASE_APPROACH:
        walk_to_lake(world, dt, 6.0, 10, BOAT_PHASE_BOARD);
        break;
    case BOAT_PHASE_BOARD:
        ease_toward(&world->hero_speed, 16.0f, 2.0f, dt);
        if (world->phase_time >= 1.3f) {
            enter_phase(world, BOAT_PHASE_CRUISE);
            world->visitor_spawn_timer = fminf(world->visitor_spawn_timer, 2.0f);
        }
        break;
    case BOAT_PHASE_CRUISE:
        ease_toward(&world->hero_speed, 32.0f, 1.2f, dt);
        if (world->phase_time >= world->activity_duration || x >= world->lake_end_x - 64.0)
            enter_phase(world, BOAT_PHASE_ARRIVE);
        break;
    default:  // coasting in, and any phase past it
        ease_toward(&world->hero_speed, 18.0f, 1.5f, dt);
        if (x >= world->lake_end_x - 14.0) {
            land_on_far_shore(world, w);
            return;
        }
        break;
    }
    if (world->activity_phase >= BOAT_PHASE_BOARD && world->emit_timer <= 0.0f) {
        // Every 0.06 s, a drop is thrown from 17 px behind. Bow spray from 18 px ahead is added
        // only above 14 px/s.
        world->emit_timer = 0.06f;
        const float s = world->hero_speed;
        const float u1 = rng_draw(world);
        add_particle(world, x - 17.0, w + 1.0f, -0.15f * s - 6.0f, -4.0f * u1 - 3.0f, 0.55f, PARTICLE_SPLASH,
                     0xFFFFFF);
        if (s > 14.0f) {
            const float u2 = rng_draw(world);
            add_particle(world, x + 18.0, w, 0.12f * s, -10.0f * u2 - 10.0f, 0.4f, PARTICLE_SPLASH, 0xFFFFFF);
        }
    }
}

void step_boat(World* world, float dt) {
    // One clock check covers both kinds, so the sailboat and the motor boats share the 90 s limit.
    if (!advance_activity_clocks(world, dt, WATER_TIME_LIMIT)) return;
    // A kind past the table (set directly, never by the choice) sails.
    const uint32_t kind = world->boat_kind < BOAT_KIND_COUNT ? world->boat_kind : BOAT_SAILBOAT;
    if (kind == BOAT_SAILBOAT) {
        step_sailboat(world, dt);
    } else {
        step_motor_boat(world, dt, kind);
    }
}

// dive_variant picks the path. A shallow swim goes wade, then underwater bobbing, then the
// surface. A deep swim goes wade, descend, a deep wave, ascend, then the surface. The limit is 110
// s instead of 90.
void step_swim(World* world, float dt) {
    if (!advance_activity_clocks(world, dt, SWIM_TIME_LIMIT)) return;
    const float w = (float)world->ground_row;
    const float h = (float)world->height;
    const double x = world->hero_x;
    const float y = world->hero_y;
    const int m = lake_bed_minimum(world);
    const bool deep = world->dive_variant == DIVE_DEEP;

    switch (world->activity_phase) {
    case SWIM_PHASE_APPROACH:
        walk_to_lake(world, dt, 8.0, 12, SWIM_PHASE_WADE);
        break;
    case SWIM_PHASE_WADE:
        world->altitude = 0.0f;
        ease_toward(&world->hero_speed, 16.0f, 2.5f, dt);
        if (world->phase_time >= 1.7f) {
            enter_phase(world, deep ? SWIM_PHASE_DESCEND : SWIM_PHASE_UNDERWATER);
            // The wave starts at a random point from 0 to 6.28 rad. Only the deep path reads it.
            world->bob_phase = 6.28f * rng_draw(world);
        }
        break;
    case SWIM_PHASE_DESCEND: {
        // For a height of 240, d is 86.4. The approach scale is 12 px and the top rate is 12 px/s,
        // so the phase switches at -85.9.
        const float d = fmaxf(0.36f * h, 62.0f);
        ease_toward(&world->hero_speed, 22.0f, 1.5f, dt);
        const float k = (d + world->altitude) / 12.0f + 0.15f;
        world->altitude += k < 0.15f ? -1.8f * dt : dt * (-12.0f * fminf(k, 1.0f));
        if (world->emit_timer <= 0.0f) {
            world->emit_timer = 0.34f;
            emit_bubbles(world, x + 1.0, y - 14.0f, 2);
        }
        if (world->altitude <= 0.5f - d) {
            enter_phase(world, SWIM_PHASE_UNDERWATER);
            world->visitor_spawn_timer = fminf(world->visitor_spawn_timer, 1.0f);
        }
        break;
    }
    case SWIM_PHASE_UNDERWATER:
        world->bob_phase += 0.5f * dt;
        if (!deep) {
            // A dip under the surface of 1.8 s in every 6.5 s.
            const float c = fmodf(world->phase_time, 6.5f);
            // For example, at phase_time 10, c is 3.5, so the target is the surface; at 11, c is
            // 4.5, so the target is 4.5 px under.
            ease_toward(&world->altitude, (c > 3.6f && c < 5.4f) ? -4.5f : 0.0f, 7.0f, dt);
            ease_toward(&world->hero_speed, 19.0f, 1.5f, dt);
            // Bubbles come only deeper than 2 px and drops only within 0.5 px of the surface.
            // Between those depths neither is thrown, and both share emit_timer.
            if (world->altitude < -2.0f && world->emit_timer <= 0.0f) {
                world->emit_timer = 0.25f;
                emit_bubbles(world, x + 1.0, y - 6.0f, 1);
            }
            if (world->altitude > -0.5f && world->emit_timer <= 0.0f) {
                world->emit_timer = 0.12f;
                emit_wake_drop(world, x - 8.0, w, -5.0f);
            }
        } else {
            const float lo = fmaxf(0.36f * h, 62.0f);
            const float hi = fmaxf(0.47f * h, 80.0f);
            const float t =
                fminf(lo + (hi - lo) * (0.5f * sinf(world->bob_phase) + 0.5f), (float)m - 20.0f);
            // For a height of 240, the wave runs between 86.4 and 112.8 px deep. It stays 20 px
            // above the bed and at least 8 px down.
            ease_toward(&world->altitude, t < 8.0f ? -8.0f : -t, 1.2f, dt);
            ease_toward(&world->hero_speed, 23.0f, 1.5f, dt);
            if (world->emit_timer <= 0.0f) {
                world->emit_timer = 0.9f;
                emit_bubbles(world, x + 1.0, y - 14.0f, 3);
            }
        }
        // A deep swim ascends first; a shallow one goes straight to the surface swim.
        if (world->phase_time >= world->activity_duration)
            enter_phase(world, deep ? SWIM_PHASE_ASCEND : SWIM_PHASE_SURFACE);
        break;
    case SWIM_PHASE_ASCEND:
        // This is the submarine's rise: 1.1*dt of the depth plus 4 px/s, capped at the surface.
        world->altitude = fminf(world->altitude + (0.0f - world->altitude) * fminf(1.1f * dt, 1.0f) + 4.0f * dt,
                                0.0f);
        ease_toward(&world->hero_speed, 22.0f, 1.5f, dt);
        if (world->emit_timer <= 0.0f) {
            world->emit_timer = 0.2f;
            emit_bubbles(world, x + 1.0, y - 14.0f, 2);
        }
        if (world->altitude > -1.5f) {
            world->altitude = 0.0f;
            enter_phase(world, SWIM_PHASE_SURFACE);
            emit_splash(world, x, 8);
        }
        break;
    default:  // swimming on the surface, and any phase past it
        world->altitude = 0.0f;
        ease_toward(&world->hero_speed, 20.0f, 1.5f, dt);
        if (world->emit_timer <= 0.0f) {
            world->emit_timer = 0.08f;
            emit_wake_drop(world, x - 8.0, w, -6.0f);
        }
        // Ends 14 px short of the lake's end, like the surface runs above.
        if (x >= world->lake_end_x - 14.0) land_on_far_shore(world, w);
        break;
    }
}
