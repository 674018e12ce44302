/*
 * Drives the road-trip activity through world_step and the exhaust emitter. The trip ends once its
 * ride clock passes 90 s. For each vehicle kind it reaches the park phase and stops well short of
 * its span's end, the buggy riding the hills span and other kinds the road span. The car emits a
 * sparkle only above speed 30 and rearms emit_timer from its vehicle row.
 */
#include <gtest/gtest.h>

#include "world/hero.h"
#include "world/road_trip.h"
#include "world/world.h"
#include "support/world_fixtures.h"

TEST(RoadTrip, ends_where_it_is_after_90_seconds) {
    WorldPtr w = make_world(320, 192, 5);
    world_force_vehicle(w.get(), VEHICLE_BICYCLE);
    start_activity(w.get(), ACTIVITY_ROAD_TRIP);
    w->activity_phase = ROAD_TRIP_PHASE_RIDE;
    w->activity_time = 89.95f;
    // 89.95 + 0.04 = 89.99 is still below 90, so the trip goes on. The next step reaches 90.03,
    // which ends it, switches to walking and records the trip as the last activity.
    world_step(w.get(), 0.04);
    EXPECT_EQ(w->activity, (uint32_t)ACTIVITY_ROAD_TRIP);
    world_step(w.get(), 0.04);
    EXPECT_EQ(w->activity, (uint32_t)ACTIVITY_WALK);
    EXPECT_EQ(w->last_activity, (int32_t)ACTIVITY_ROAD_TRIP);
}

TEST(RoadTrip, rides_the_whole_road_and_parks_before_its_end) {
    for (unsigned kind = 0; kind < VEHICLE_KIND_COUNT; ++kind) {
        WorldPtr w = make_world(320, 192, kind + 20);
        world_force_vehicle(w.get(), kind);
        start_activity(w.get(), ACTIVITY_ROAD_TRIP);
        // The buggy's trip runs over the hills span and every other kind over the road span, so
        // each is checked against its own end.
        const double end = kind == VEHICLE_BUGGY ? w->hills_end_x : w->road_end_x;
        uint32_t max_phase = 0;
        // At most 95 s of 30 Hz steps are run. The loop stops at the step that ends the trip, so
        // max_phase only counts phases seen while the trip was running.
        for (int i = 0; i < 30 * 95 && w->activity == ACTIVITY_ROAD_TRIP; ++i) {
            world_step(w.get(), 1.0 / 30.0);
            if (w->activity == ACTIVITY_ROAD_TRIP && w->activity_phase > max_phase) max_phase = w->activity_phase;
        }
        EXPECT_EQ(w->activity, (uint32_t)ACTIVITY_WALK) << kind;
        EXPECT_EQ(max_phase, (uint32_t)ROAD_TRIP_PHASE_PARK) << kind;
        // Parking leaves the hero more than 48 px short of the span's end.
        EXPECT_LT(w->hero_x, end - 48.0) << kind;
    }
}

TEST(RoadTrip, the_car_sparkles_only_above_30_and_rearms_its_interval) {
    WorldPtr w = make_world(320, 192, 5);
    world_force_vehicle(w.get(), VEHICLE_CAR);
    start_activity(w.get(), ACTIVITY_ROAD_TRIP);
    // Every particle is cleared first, so any live particle afterwards came from the call under
    // test.
    for (Particle& p : w->particles) p.life = 0.0f;
    w->activity_phase = ROAD_TRIP_PHASE_RIDE;
    w->hero_speed = 30.0f;
    w->emit_timer = 0.0f;
    emit_road_trip_exhaust(w.get());
    // At exactly 30 the timer is still rearmed to 0.12 but no particle appears, so the speed
    // threshold is strictly above 30.
    EXPECT_FLOAT_EQ(w->emit_timer, 0.12f);
    for (const Particle& p : w->particles) EXPECT_LE(p.life, 0.0f);
    w->hero_speed = 31.0f;
    w->emit_timer = 0.0f;
    emit_road_trip_exhaust(w.get());
    int sparks = 0;
    for (const Particle& p : w->particles) sparks += p.life > 0.0f && p.kind == PARTICLE_SPARKLE;
    // One call at speed 31 emits exactly one sparkle.
    EXPECT_EQ(sparks, 1);
    // An unknown kind written into the record reads the convertible's row.
    w->vehicle_kind = 99;
    w->emit_timer = 0.0f;
    emit_road_trip_exhaust(w.get());
    // The fallback row rearms with 0.16 rather than the car's 0.12.
    EXPECT_FLOAT_EQ(w->emit_timer, 0.16f);
}
