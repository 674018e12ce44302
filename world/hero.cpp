#include "world/hero.h"

#include <cmath>

#include "maths/smooth.h"
#include "maths/time_phase.h"
#include "world/easing.h"
#include "world/lake_activities.h"
#include "world/particles.h"
#include "world/places.h"
#include "world/random.h"
#include "world/road_trip.h"
#include "world/rocket_drill.h"
#include "world/spans.h"
#include "world/terrain.h"

// clang-format off
const FlightParams flight_params[ACTIVITY_COUNT] = {
    //  cruise landing  min alt max alt windup  spring  bob    dur min dur max run    stand
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // walk
    {56.0f, 28.0f, 24.0f, 58.0f, 1.5f, 1.4f,  0.9f,  16.0f, 26.0f, 0.0f,  1.0f},            // wings
    {64.0f, 32.0f, 28.0f, 54.0f, 4.5f, 1.3f,  0.6f,  15.0f, 22.0f, 46.0f, 2.2f},            // flying car
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // rocket
    {18.0f, 12.0f, 34.0f, 62.0f, 3.0f, 0.55f, 0.35f, 17.0f, 25.0f, 0.0f,  1.5f},            // hot-air balloon
    {52.0f, 30.0f, 22.0f, 56.0f, 1.4f, 1.2f,  0.8f,  16.0f, 26.0f, 0.0f,  1.0f},            // magic carpet
    {74.0f, 36.0f, 26.0f, 60.0f, 1.4f, 2.0f,  1.6f,  13.0f, 20.0f, 0.0f,  0.9f},            // jetpack
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // drill
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // submarine
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // boat
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // road trip
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // swim
};

const uint32_t activity_weights[ACTIVITY_COUNT] = {
    0,   // walk
    20,  // wings
    17,  // flying car
    14,  // rocket
    14,  // hot-air balloon
    17,  // magic carpet
    16,  // jetpack
    15,  // drill
    15,  // submarine
    19,  // boat
    30,  // road trip
    22,  // swim
};
// clang-format on

static const uint32_t flight_sparkle_colours[3] = {0xFFD23F, 0xFF9EB5, 0xFFFFFF};

// Below-ground target of the landing spring, so the hero touches down in finite time.
static const float LANDING_TARGET_ALTITUDE = -9.0f;

// Period at which the walk-cycle phase wraps (a power of two, so the wrap is exact).
static const float WALK_PHASE_WRAP = 4096.0f;

static bool is_flight(uint32_t activity) {
    return activity == ACTIVITY_WINGS || activity == ACTIVITY_FLYING_CAR ||
           activity == ACTIVITY_HOT_AIR_BALLOON || activity == ACTIVITY_MAGIC_CARPET ||
           activity == ACTIVITY_JETPACK;
}

bool is_activity_available(uint32_t activity) {
    return activity >= ACTIVITY_WINGS && activity < ACTIVITY_COUNT;
}

uint32_t choose_next_activity(World* world) {
    uint32_t weights[ACTIVITY_COUNT] = {0};
    uint32_t sum = 0;
    for (uint32_t a = 1; a < ACTIVITY_COUNT; ++a) {
        const bool recent = (int32_t)a == world->last_activity || (int32_t)a == world->previous_activity;
        weights[a] = (recent || !is_activity_available(a)) ? 0u : activity_weights[a];
        sum += weights[a];
    }
    float x = rng_draw(world) * (float)sum;
    for (uint32_t a = 1; a < ACTIVITY_COUNT; ++a) {
        if ((float)weights[a] > x) return a;
        x -= (float)weights[a];
    }
    return ACTIVITY_WINGS;  // only when rounding carries x past the last weight
}

void start_activity(World* world, uint32_t activity) {
    // Activities whose step this build lacks are never started: the hero walks on.
    if (activity < 1 || activity >= ACTIVITY_COUNT || !is_activity_available(activity)) return;
    world->activity = activity;
    world->altitude = 0.0f;
    world->altitude_velocity = 0.0f;
    world->stand_timer = 0.0f;
    world->tilt_degrees = 0.0f;
    world->flight_phase = FLIGHT_PHASE_TAKEOFF;
    world->activity_phase = 0;
    world->paused = 0;
    world->landed = 0;
    world->activity_time = 0.0f;
    world->phase_time = 0.0f;

    world->bob_phase = 6.28f * rng_draw(world);
    world->dig_heading = 0.0f;
    world->dig_slope = 0.0f;

    // Drawn for every activity, so each start takes the same number of draws here.
    const FlightParams& p = flight_params[activity];
    world->activity_duration = p.duration_min + rng_draw(world) * (p.duration_max - p.duration_min);

    if (activity == ACTIVITY_ROCKET) {
        world->activity_duration = 10.0f + 5.0f * rng_draw(world);
    } else if (activity == ACTIVITY_DRILL) {
        world->activity_duration = 9.0f + 4.0f * rng_draw(world);
    } else if (activity >= ACTIVITY_SUBMARINE) {
        start_span_activity(world, activity);
    }

    // The lake and road activities make their poof when the hero gets there.
    if (activity <= ACTIVITY_DRILL) emit_poof(world, world->hero_x, world->hero_y);
}

void end_activity(World* world) {
    const uint32_t ending = world->activity;
    if (ending == ACTIVITY_WINGS) {
        // The wings shed their feathers instead of vanishing in a poof.
        for (int n = 0; n < 6; ++n) {
            const float e = rng_draw(world);
            const float f = rng_draw(world);
            const float s = rng_draw(world);
            add_particle(world, world->hero_x + (double)((e - 0.5f) * 14.0f), world->hero_y - 8.0f,
                         (f - 0.5f) * 30.0f, -16.0f * s - 10.0f, 0.6f, PARTICLE_FLAKE, 0xFFFFFF);
        }
    } else {
        emit_poof(world, world->hero_x, world->hero_y);
    }

    world->previous_activity = world->last_activity;
    world->last_activity = (int32_t)ending;

    world->activity = ACTIVITY_WALK;
    world->flight_phase = FLIGHT_PHASE_TAKEOFF;
    world->activity_phase = 0;
    world->paused = 0;
    world->altitude = 0.0f;
    world->altitude_velocity = 0.0f;
    world->tilt_degrees = 0.0f;
    world->dig_heading = 0.0f;
    world->dig_slope = 0.0f;

    // Walk at least far enough to cross the 30 % of the screen ahead plus 90 px at 22 px/s.
    const float cross = (0.3f * (float)world->width + 90.0f) / 22.0f;
    const float drawn = 11.0f + 11.0f * rng_draw(world);
    world->next_activity_timer = cross > drawn ? cross : drawn;
    world->next_pause_timer = 5.0f + 7.0f * rng_draw(world);
}

void enter_phase(World* world, uint32_t phase) {
    world->activity_phase = phase;
    world->phase_time = 0.0f;
}

void advance_phase_clocks(World* world, float dt) {
    world->phase_time += dt;
    world->emit_timer -= dt;
}

bool advance_activity_clocks(World* world, float dt, float time_limit) {
    world->activity_time += dt;
    advance_phase_clocks(world, dt);
    if (world->activity_time > time_limit) {
        end_activity(world);
        return false;
    }
    return true;
}

static void step_walk(World* world, float dt) {
    bool standing = false;
    float target = 30.0f;
    if (!world->paused) {
        world->next_pause_timer -= dt;
        // A pause starts only while there is time to finish it before the next choice.
        if (world->next_pause_timer <= 0.0f && world->next_activity_timer > 6.0f) {
            world->paused = 1;
            world->pause_timer = 2.0f + 1.8f * rng_draw(world);
            target = 0.0f;
            standing = true;
        }
    } else {
        world->pause_timer -= dt;
        target = 0.0f;
        standing = true;
        if (world->pause_timer <= 0.0f) {
            world->paused = 0;
            world->next_pause_timer = 9.0f + 9.0f * rng_draw(world);
            target = 30.0f;
            standing = false;
        }
    }
    ease_toward(&world->hero_speed, target, 4.0f, dt);
    if (standing && world->hero_speed < 0.4f) world->hero_speed = 0.0f;

    world->next_activity_timer -= dt;
    if (world->next_activity_timer <= 0.0f && !standing) start_activity(world, choose_next_activity(world));
}

// Critically damped spring of the altitude toward a target; w squared is one
// factor, so its rounding is that of w * w.
static void spring_altitude(World* world, float target, float w, float dt) {
    world->altitude_velocity +=
        ((target - world->altitude) * (w * w) - 2.0f * w * world->altitude_velocity) * dt;
    world->altitude += world->altitude_velocity * dt;
}

static void step_flight(World* world, float dt) {
    const uint32_t activity = world->activity;
    const FlightParams& p = flight_params[activity];
    const float w = 1.6f * p.spring_stiffness;
    world->activity_time += dt;

    if (world->flight_phase == FLIGHT_PHASE_TAKEOFF) {
        world->altitude = 0.0f;
        world->altitude_velocity = 0.0f;
        const bool run_up = activity == ACTIVITY_FLYING_CAR && world->activity_time > 0.7f;
        ease_toward(&world->hero_speed, run_up ? p.takeoff_run_speed : 0.0f, 2.5f, dt);
        if (world->activity_time >= p.windup_time) {
            world->flight_phase = FLIGHT_PHASE_CRUISE;
            world->activity_time = 0.0f;
        }
    } else if (world->flight_phase == FLIGHT_PHASE_CRUISE) {
        ease_toward(&world->hero_speed, p.cruise_speed, 1.2f, dt);
        world->bob_phase += p.bob_rate * dt;
        const float target = p.min_altitude + (p.max_altitude - p.min_altitude) *
                                                  (0.5f * sinf(world->bob_phase) + 0.5f);
        spring_altitude(world, target, w, dt);
        if (world->altitude < 0.0f) {
            world->altitude = 0.0f;
            world->altitude_velocity = 0.0f;
        }
        if (world->activity_time >= world->activity_duration) {
            world->flight_phase = FLIGHT_PHASE_LANDING;
            world->landed = 0;
            world->activity_time = 0.0f;
            world->stand_timer = 0.0f;
        }
    } else if (!world->landed) {
        ease_toward(&world->hero_speed, p.landing_speed, 1.5f, dt);
        spring_altitude(world, LANDING_TARGET_ALTITUDE, w, dt);
        if (world->altitude <= 0.0f) {
            world->altitude = 0.0f;
            world->altitude_velocity = 0.0f;
            world->landed = 1;
            world->stand_timer = 0.0f;
            emit_landing_dust(world, world->hero_x, world->hero_y, 6);
        }
    } else {
        world->stand_timer += dt;
        float target = 0.0f;
        if (activity == ACTIVITY_WINGS) {
            target = 30.0f;  // walks off as the wings fold
        } else if (activity == ACTIVITY_FLYING_CAR) {
            target = world->stand_timer < 1.2f ? 18.0f : 0.0f;  // rolls on, then stops
        }
        ease_toward(&world->hero_speed, target, 3.0f, dt);
        if (world->stand_timer >= p.stand_time) end_activity(world);
    }
}

static void emit_flight_trail(World* world) {
    const double x = world->hero_x;
    const float y = world->hero_y;
    const bool airborne = world->altitude > 2.0f;
    if (world->emit_timer > 0.0f) return;
    switch (world->activity) {
        case ACTIVITY_WINGS:
            if (!airborne) return;
            world->emit_timer = 0.18f;
            {
                const float u1 = rng_draw(world);
                add_particle(world, x + (double)((u1 - 0.5f) * 26.0f), y - 8.0f, -6.0f, 6.0f, 0.7f,
                             PARTICLE_FLAKE, 0xFFFFFF);
            }
            return;
        case ACTIVITY_FLYING_CAR:
            if (airborne) {
                world->emit_timer = 0.05f;
                const double jets[2] = {x - 10.0, x + 5.0};
                for (double jet_x : jets) {
                    const float u = rng_draw(world);
                    const float v = rng_draw(world);
                    add_particle(world, jet_x, y - 1.0f, (u - 0.5f) * 10.0f, 8.0f * v + 18.0f, 0.4f,
                                 PARTICLE_FLAME, 0xFFA030);
                }
            } else if (world->hero_speed > 20.0f) {
                // Dust behind the wheels on the run-up and the landing roll.
                world->emit_timer = 0.12f;
                add_particle(world, x - 15.0, y - 3.0f, -10.0f, -4.0f, 0.5f, PARTICLE_SMOKE, 0xC8C8D4);
            }
            return;
        case ACTIVITY_MAGIC_CARPET:
            if (!airborne) return;
            world->emit_timer = 0.06f;
            {
                const float u1 = rng_draw(world);
                const float u2 = rng_draw(world);
                const float u3 = rng_draw(world);
                const float u4 = rng_draw(world);
                add_particle(world, x - 15.0, y - 2.0f + (u1 - 0.5f) * 3.0f, -8.0f * u2 - 10.0f,
                             (u3 - 0.3f) * 8.0f, 0.8f, PARTICLE_SPARKLE,
                             flight_sparkle_colours[(int)(3.0f * u4) % 3]);
            }
            return;
        case ACTIVITY_JETPACK:
            // The jetpack puffs on the ground during its wind-up too.
            if (!airborne && world->flight_phase != FLIGHT_PHASE_TAKEOFF) return;
            world->emit_timer = 0.045f;
            {
                const float u1 = rng_draw(world);
                const float u2 = rng_draw(world);
                add_particle(world, x - 8.0, y - 2.0f, 4.0f * u1 - 6.0f, 8.0f * u2 + 14.0f, 0.6f,
                             PARTICLE_SMOKE, 0xD8D8E4);
            }
            return;
        default:
            return;  // walking and the balloon leave no trail
    }
}

// Moves the hero along the world and settles it on the ground, a pier deck or the water line.
static void step_hero_tail(World* world, float dt) {
    world->walk_phase += world->hero_speed / 30.0f * dt;
    // Kept small so its steps never drown in float rounding over days of running;
    // the wrap is exact and a multiple of every cycle read from it (poses, wheel turns).
    if (world->walk_phase >= WALK_PHASE_WRAP) world->walk_phase -= WALK_PHASE_WRAP;
    world->hero_x += (double)dt * (double)world->hero_speed;

    float g = (float)world->ground_row -
              (float)sample_terrain_height(world, world_column_wide(world->hero_x));
    if (is_on_pier(world, world->hero_x)) {
        const float deck = (float)world->ground_row - 3.0f;
        if (deck < g) g = deck;
    }
    const uint32_t activity = world->activity;
    if ((activity == ACTIVITY_SUBMARINE || activity == ACTIVITY_BOAT || activity == ACTIVITY_SWIM) &&
        world->activity_phase > 0) {
        g = (float)world->ground_row;
    }
    if (activity == ACTIVITY_WALK || activity == ACTIVITY_ROAD_TRIP) {
        world->hero_ground_y = g;
    } else {
        ease_toward(&world->hero_ground_y, g, 9.0f, dt);
    }
    world->hero_y = world->hero_ground_y - world->altitude;
}

static void step_blink(World* world, float dt) {
    world->next_blink_timer -= dt;
    if (world->next_blink_timer <= 0.0f) {
        world->next_blink_timer = 2.0f + 3.5f * rng_draw(world);
        world->blink_timer = 0.16f - dt;
    } else if (world->blink_timer > 0.0f) {
        world->blink_timer -= dt;
    }
}

void step_hero_activity(World* world, float dt) {
    switch (world->activity) {
    case ACTIVITY_WALK: step_walk(world, dt); break;
    case ACTIVITY_ROCKET: step_rocket(world, dt); break;
    case ACTIVITY_DRILL: step_drill(world, dt); break;
    case ACTIVITY_SUBMARINE: step_submarine(world, dt); break;
    case ACTIVITY_BOAT: step_boat(world, dt); break;
    case ACTIVITY_ROAD_TRIP: step_road_trip(world, dt); break;
    case ACTIVITY_SWIM: step_swim(world, dt); break;
    default:
        if (is_flight(world->activity)) step_flight(world, dt);
        break;
    }
    // The rocket keeps its own timer and leaves its trail from its own step.
    if (world->activity != ACTIVITY_ROCKET) {
        world->emit_timer -= dt;
        if (is_flight(world->activity)) emit_flight_trail(world);
        else if (world->activity == ACTIVITY_ROAD_TRIP) emit_road_trip_exhaust(world);
    }
    step_hero_tail(world, dt);
    if (world->activity == ACTIVITY_DRILL && world->altitude < -1.0f) carve_tunnel(world);
    step_blink(world, dt);
}

float hero_flicker(double time) {
    // Two slow dips on cycles of 14 s and 31 s, over a quick shimmer.
    const float p = fmodf(time_phase(time, 1.0f, 14.0) + 4.0f, 14.0f) / 14.0f;
    const float a = smoothstep_clamped(p / 0.07f) * (1.0f - smoothstep_clamped((p - 0.17f) / 0.09f));
    const float q = fmodf(time_phase(time, 1.0f, 31.0) + 11.0f, 31.0f) / 31.0f;
    const float b = smoothstep_clamped(q / 0.04f) * (1.0f - smoothstep_clamped((q - 0.09f) / 0.05f));
    return (0.94f + 0.06f * sinf(time_phase(time, 11.0f, TWO_PI))) * (0.86f - 0.46f * a - 0.22f * b);
}
