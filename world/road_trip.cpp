/*
 * Runs the road trip as a phase machine over shared World fields. Each step advances the activity
 * and phase clocks, holds altitude at 0, eases hero_speed toward the current phase's target, and
 * calls enter_phase when a distance, speed or time test is met. The vehicle's VehicleSpec supplies
 * the cruise speed and the length that sets the braking point. emit_road_trip_exhaust reads the
 * same phase and speed and, paced by emit_timer, adds smoke, dust or sparkles behind the vehicle's
 * rear.
 */
#include "world/road_trip.h"

#include <cmath>

#include "art/vehicle_specs.h"
#include "world/easing.h"
#include "world/hero.h"
#include "world/particles.h"
#include "world/random.h"

// Seconds after which a road trip ends wherever it is.
static const float ROAD_TRIP_TIME_LIMIT = 90.0f;

void step_road_trip(World* world, float dt) {
    world->activity_time += dt;
    world->phase_time += dt;
    world->altitude = 0.0f;
    // The limit is tested after the clocks advance and before any phase runs, so an overdue trip
    // ends from whatever phase it is in, with no closing poof.
    if (world->activity_time > ROAD_TRIP_TIME_LIMIT) {
        end_activity(world);
        return;
    }
    const VehicleSpec* spec = vehicle_spec_of(world->vehicle_kind);
    switch (world->activity_phase) {
    case ROAD_TRIP_PHASE_APPROACH:
        ease_toward(&world->hero_speed, 54.0f, 3.0f, dt);
        // The hero mounts 52 px past the road start. The cap that follows makes the start phase
        // pull away from at most 16 px/s instead of the 54 px/s walk.
        if (world->hero_x >= world->road_start_x + 48.0 + 4.0) {
            emit_poof(world, world->hero_x, world->hero_y);
            enter_phase(world, ROAD_TRIP_PHASE_START);
            world->hero_speed = fminf(world->hero_speed, 16.0f);
        }
        break;
    case ROAD_TRIP_PHASE_START:
        ease_toward(&world->hero_speed, spec->speed, 1.3f, dt);
        if (world->phase_time >= 1.5f) enter_phase(world, ROAD_TRIP_PHASE_RIDE);
        break;
    case ROAD_TRIP_PHASE_RIDE:
        ease_toward(&world->hero_speed, spec->speed, 1.0f, dt);
        // Braking begins at the ride's duration or at road_end_x - 98 - length, whichever comes
        // first. For a road ending at 3000 and a 40 px vehicle, that point is 2862.
        if (world->phase_time >= world->activity_duration ||
            world->hero_x >= world->road_end_x - 48.0 - (double)spec->length - 50.0)
            enter_phase(world, ROAD_TRIP_PHASE_BRAKE);
        break;
    case ROAD_TRIP_PHASE_BRAKE:
        ease_toward(&world->hero_speed, 0.0f, 2.4f, dt);
        // Below 1.5 px/s the speed is set to 0, so the park begins from a standstill.
        if (world->hero_speed < 1.5f) {
            world->hero_speed = 0.0f;
            enter_phase(world, ROAD_TRIP_PHASE_PARK);
        }
        break;
    default:  // parked, and any phase past it
        world->hero_speed = 0.0f;
        if (world->phase_time > 0.9f) {
            emit_poof(world, world->hero_x, world->hero_y);
            end_activity(world);
        }
        break;
    }
}

void emit_road_trip_exhaust(World* world) {
    const uint32_t phase = world->activity_phase;
    // Exhaust comes only in the start, ride and brake phases, taken as the range START..BRAKE.
    if (phase < ROAD_TRIP_PHASE_START || phase > ROAD_TRIP_PHASE_BRAKE) return;
    // A NaN speed fails this test. The emit_timer each case sets is the gap before the next puff:
    // 0.06 s for the buggy, 0.2 s for the bicycle.
    if (!(world->hero_speed > 6.0f) || world->emit_timer > 0.0f) return;
    // An out-of-range kind uses the convertible's spec and exhaust.
    const uint32_t kind = world->vehicle_kind < VEHICLE_KIND_COUNT ? world->vehicle_kind : VEHICLE_CONVERTIBLE;
    const VehicleSpec* spec = vehicle_spec_of(kind);
    // hero_x is taken as the vehicle's centre, so a 40 px vehicle has its rear at hero_x - 20;
    // every offset below counts from there.
    const double rear = world->hero_x - (double)spec->length / 2.0;
    const float y0 = world->hero_y;
    const float speed = world->hero_speed;

    switch (kind) {
    // The bicycle keeps the timer running but adds nothing.
    case VEHICLE_BICYCLE:
        world->emit_timer = 0.2f;
        break;
    case VEHICLE_MOPED:
        world->emit_timer = 0.11f;
        add_particle(world, rear - 1.0, y0 - 3.0f, -9.0f, -3.0f, 0.5f, PARTICLE_SMOKE, 0xC8C8D4);
        break;
    case VEHICLE_CONVERTIBLE:
        world->emit_timer = 0.16f;
        add_particle(world, rear - 1.0, y0 - 3.0f, -9.0f, -3.0f, 0.5f, PARTICLE_SMOKE, 0xC8C8D4);
        break;
    case VEHICLE_CAR:
        world->emit_timer = 0.12f;
        if (speed > 30.0f)
            add_particle(world, rear - 1.0, y0 - 4.0f, -12.0f, 0.0f, 0.4f, PARTICLE_SPARKLE, 0x7FF0FF);
        break;
    case VEHICLE_PICKUP:
        world->emit_timer = 0.15f;
        add_particle(world, rear - 1.0, y0 - 3.0f, -10.0f, -3.0f, 0.55f, PARTICLE_SMOKE, 0xB8B8C4);
        if (speed > 30.0f)
            add_particle(world, rear + 8.0, y0 - 1.0f, -14.0f, -5.0f, 0.4f, PARTICLE_DUST, 0xD8C8A8);
        break;
    case VEHICLE_FORKLIFT:
        world->emit_timer = 0.2f;
        add_particle(world, rear + 4.0, y0 - 12.0f, -4.0f, -7.0f, 0.5f, PARTICLE_SMOKE, 0xC8C8D4);
        break;
    case VEHICLE_SEMI_TRUCK:
        world->emit_timer = 0.1f;
        add_particle(world, rear + 60.0, y0 - 28.0f, -4.0f, -16.0f, 0.9f, PARTICLE_SMOKE, 0x4A4A56);
        add_particle(world, rear + 62.0, y0 - 27.0f, -3.0f, -14.0f, 0.8f, PARTICLE_SMOKE, 0x5A5A66);
        break;
    case VEHICLE_SCHOOL_BUS:
        world->emit_timer = 0.14f;
        add_particle(world, rear - 1.0, y0 - 4.0f, -10.0f, -2.0f, 0.6f, PARTICLE_SMOKE, 0xA8A8B4);
        break;
    case VEHICLE_SKATEBOARD:
        world->emit_timer = 0.09f;
        if (speed > 14.0f)
            add_particle(world, rear + 4.0, y0 - 1.0f, -10.0f, -4.0f, 0.35f, PARTICLE_DUST, 0xD8D8E0);
        break;
    case VEHICLE_UNICYCLE:
        world->emit_timer = 0.14f;
        if (speed > 14.0f)
            add_particle(world, rear + 6.0, y0 - 1.0f, -8.0f, -3.0f, 0.35f, PARTICLE_DUST, 0xD8D8E0);
        break;
    default: {  // the buggy
        world->emit_timer = 0.06f;
        // u1 and u2 are drawn on every puff and u3 only above 12 px/s, so the stream advances by 2
        // or 3 per puff. The first clod's velocity lies in (-24, -16] by (-14, -6].
        const float u1 = rng_draw(world);
        const float u2 = rng_draw(world);
        add_particle(world, rear + 7.0, y0 - 1.0f, -8.0f * u1 - 16.0f, -8.0f * u2 - 6.0f, 0.55f, PARTICLE_DUST,
                     0xC9AA78);
        if (speed > 12.0f) {
            const float u3 = rng_draw(world);
            add_particle(world, rear + 7.0, y0 - 1.0f, -10.0f, -8.0f * u3 - 14.0f, 0.4f, PARTICLE_DUST,
                         0xB89868);
        }
        break;
    }
    }
}
