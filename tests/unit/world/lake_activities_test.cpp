/*
 * Tests the lake activities (submarine, boat and swim) on worlds built by the test fixtures. Most
 * tests start an activity and run world_step at 30 steps per second in a bounded loop, checking
 * each step only while the expected activity and phase hold, and then require the hero to be
 * walking again. Others set the phase, altitude, timing and bob fields by hand and call
 * step_submarine, step_boat or step_swim once, so one rule is seen without the easing lag.
 * Expected depths are worked out in the test from the world height, bob_phase and
 * lake_bed_minimum.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "art/vehicle_specs.h"
#include "world/hero.h"
#include "world/lake_activities.h"
#include "world/random.h"
#include "world/terrain.h"
#include "world/world.h"
#include "support/world_fixtures.h"

TEST(Submarine, cruises_at_least_6_px_down_and_18_px_above_the_bed) {
    // Six seeds; each odd seed gets a 40 px lake depth, so half the runs meet the shallow-bed
    // clamp.
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        WorldPtr w = make_world(320, 192, seed);
        world_start_activity(w.get(), ACTIVITY_SUBMARINE);
        if (seed % 2) w->lake_depth = 40.0f;  // a shallow bed pushes the cruise up to its 6 px floor
        bool cruised = false;
        float cruise_time = 0.0f;
        // 30 * 90 steps of 1/30 s give 90 s of world time, the submarine's limit in the time-limit
        // test; the loop also stops once the activity changes.
        for (int i = 0; i < 30 * 90 && w->activity == ACTIVITY_SUBMARINE; ++i) {
            world_step(w.get(), 1.0 / 30.0);
            // Skip every step outside the cruise phase, including the step that ends the activity.
            if (w->activity != ACTIVITY_SUBMARINE || w->activity_phase != SUBMARINE_PHASE_CRUISE) continue;
            cruised = true;
            cruise_time = w->phase_time;
            // Altitude is negative under the surface, so this asks for at least 6 px of depth,
            // with 1e-3 of float slack.
            EXPECT_LE(w->altitude, -6.0f + 1e-3f);
            // After settling, the hull keeps 18 px over the shallowest bed sample (or sits at 6 px).
            if (cruise_time > 3.0f) {
                // For example, a bed minimum of 100 gives 82, so altitude must stay at or above
                // -86 with the 4 px of lag; a bed of 20 gives 2, which is raised to 6, so the
                // bound is -10.
                const float floor_limit = (float)lake_bed_minimum(w.get()) - 18.0f;
                EXPECT_GE(w->altitude, -fmaxf(floor_limit, 6.0f) - 4.0f) << seed;  // easing lags a rising bed
            }
        }
        EXPECT_TRUE(cruised) << seed;
        // Each seed must finish its dive and be walking again within the 90 s.
        EXPECT_EQ(w->activity, (uint32_t)ACTIVITY_WALK) << seed;
    }
}

TEST(Boat, motor_boats_moor_just_short_of_the_dock_for_any_step) {
    // Steps from 1/60 s up to 0.1 s, so the stop at the dock must not overshoot with coarse steps.
    const double steps[] = {1.0 / 60.0, 1.0 / 30.0, 0.05, 0.07, 0.1};
    // Every kind from BOAT_TUGBOAT up to but not including BOAT_KIND_COUNT; kind * 13 gives each
    // kind its own seed.
    for (unsigned kind = BOAT_TUGBOAT; kind < BOAT_KIND_COUNT; ++kind) {
        for (double dt : steps) {
            WorldPtr w = make_world(320, 192, kind * 13);
            world_force_boat(w.get(), kind);
            world_start_activity(w.get(), ACTIVITY_BOAT);
            bool moored = false;
            for (int i = 0; i < 4000 && w->activity == ACTIVITY_BOAT; ++i) {
                world_step(w.get(), dt);
                // Checked only on the first moored step: the hero must be short of the dock by
                // more than 0 and at most 0.6 px, and exactly stopped.
                if (w->activity == ACTIVITY_BOAT && w->activity_phase == BOAT_PHASE_MOORED && !moored) {
                    moored = true;
                    const double r = boat_dock_x(w.get()) - w->hero_x;
                    EXPECT_GT(r, 0.0) << kind << " dt " << dt;
                    EXPECT_LE(r, 0.6) << kind << " dt " << dt;
                    EXPECT_EQ(w->hero_speed, 0.0f);
                }
            }
            EXPECT_TRUE(moored) << kind << " dt " << dt;
            EXPECT_EQ(w->activity, (uint32_t)ACTIVITY_WALK);
        }
    }
}

TEST(Boat, the_sailboat_crosses_and_lands_on_the_far_shore) {
    WorldPtr w = make_world(320, 192, 7);
    world_force_boat(w.get(), BOAT_SAILBOAT);
    world_start_activity(w.get(), ACTIVITY_BOAT);
    // With no pier, the crossing must end with the hero walking within 14 px of the lake's end.
    EXPECT_EQ(w->pier_length, 0);
    for (int i = 0; i < 30 * 90 && w->activity == ACTIVITY_BOAT; ++i) world_step(w.get(), 1.0 / 30.0);
    EXPECT_EQ(w->activity, (uint32_t)ACTIVITY_WALK);
    EXPECT_GE(w->hero_x, w->lake_end_x - 14.0);
}

TEST(Boat, jet_ski_throws_no_spray_at_12_px_per_second_and_smokers_smoke_while_moored) {
    WorldPtr w = make_world(320, 192, 7);
    world_force_boat(w.get(), BOAT_JET_SKI);
    world_start_activity(w.get(), ACTIVITY_BOAT);
    // Clear the pool so any live particle afterwards comes from this one step.
    for (Particle& p : w->particles) p.life = 0.0f;
    // Put the jet ski 100 px short of the dock at 12 px/s, with the emit timer at zero so an
    // emission would be due.
    w->activity_phase = BOAT_PHASE_ARRIVE;
    w->hero_x = boat_dock_x(w.get()) - 100.0;
    w->hero_speed = 12.0f;
    w->emit_timer = 0.0f;
    step_boat(w.get(), 0.0f);  // no time passes: the speed stays at 12
    int live = 0;
    for (const Particle& p : w->particles) live += p.life > 0.0f;
    // At 12 px/s the jet ski must spray nothing.
    EXPECT_EQ(live, 0);

    WorldPtr tug = make_world(320, 192, 7);
    world_force_boat(tug.get(), BOAT_TUGBOAT);
    world_start_activity(tug.get(), ACTIVITY_BOAT);
    for (Particle& p : tug->particles) p.life = 0.0f;
    // A moored tugboat with its emit timer at zero must put out exactly one smoke particle in a
    // 0.01 s step.
    tug->activity_phase = BOAT_PHASE_MOORED;
    tug->emit_timer = 0.0f;
    step_boat(tug.get(), 0.01f);
    int smoke = 0;
    for (const Particle& p : tug->particles) smoke += p.life > 0.0f && p.kind == PARTICLE_SMOKE;
    EXPECT_EQ(smoke, 1);
}

TEST(Swim, the_snorkeller_dips_from_3_6_to_5_4_seconds_of_every_6_5) {
    WorldPtr w = make_world(320, 192, 7);
    world_force_dive_variant(w.get(), DIVE_SNORKEL);
    world_start_activity(w.get(), ACTIVITY_SWIM);
    // A 16 s activity covers two full 6.5 s cycles plus part of a third.
    w->activity_duration = 16.0f;
    int bubbles_above = 0, drops_below = 0;
    bool dipped = false;
    for (int i = 0; i < 30 * 60 && w->activity == ACTIVITY_SWIM; ++i) {
        // Count live bubbles and splash drops before the step, so growth afterwards shows what
        // this step emitted.
        int before_bubbles = 0, before_drops = 0;
        for (const Particle& p : w->particles) {
            before_bubbles += p.life > 0.0f && p.kind == PARTICLE_BUBBLE;
            before_drops += p.life > 0.0f && p.kind == PARTICLE_SPLASH;
        }
        world_step(w.get(), 1.0 / 30.0);
        if (w->activity != ACTIVITY_SWIM || w->activity_phase != SWIM_PHASE_UNDERWATER) continue;
        EXPECT_NE(w->activity_phase, (uint32_t)SWIM_PHASE_DESCEND);
        // c is the place in the 6.5 s cycle; for example, a phase_time of 10.0 gives c = 3.5,
        // inside the window where the head stays up.
        const float c = fmodf(w->phase_time, 6.5f);
        // Only 4.2 to 5.4 is checked for depth, which leaves 3.6 to 4.2 for the way down.
        if (c > 4.2f && c < 5.4f) {
            EXPECT_LT(w->altitude, -2.0f) << c;
            dipped = true;
        }
        // Outside the dip, the snorkeller floats no more than 0.5 px down; 0.6 s at the start of
        // each cycle is left for the way back up.
        if (c > 0.6f && c < 3.6f) {
            EXPECT_GT(w->altitude, -0.5f) << c;
        }
        int after_bubbles = 0, after_drops = 0;
        for (const Particle& p : w->particles) {
            after_bubbles += p.life > 0.0f && p.kind == PARTICLE_BUBBLE;
            after_drops += p.life > 0.0f && p.kind == PARTICLE_SPLASH;
        }
        // A new bubble while the head is at or above -2 px, or a new splash drop at or below -0.5
        // px, counts as a failure.
        if (after_bubbles > before_bubbles && w->altitude >= -2.0f) ++bubbles_above;
        if (after_drops > before_drops && w->altitude <= -0.5f) ++drops_below;
    }
    EXPECT_TRUE(dipped);
    EXPECT_EQ(bubbles_above, 0);
    EXPECT_EQ(drops_below, 0);
}

TEST(Swim, the_deep_diver_keeps_8_px_down_and_comes_back_up) {
    WorldPtr w = make_world(320, 192, 3);
    world_force_dive_variant(w.get(), DIVE_DEEP);
    world_start_activity(w.get(), ACTIVITY_SWIM);
    uint32_t max_phase = 0;
    // 110 s at 30 steps per second, the swim limit used in the time-limit test.
    for (int i = 0; i < 30 * 110 && w->activity == ACTIVITY_SWIM; ++i) {
        world_step(w.get(), 1.0 / 30.0);
        if (w->activity != ACTIVITY_SWIM) break;
        if (w->activity_phase == SWIM_PHASE_UNDERWATER) {
            EXPECT_LE(w->altitude, -8.0f + 1e-3f);
        }
        if (w->activity_phase > max_phase) max_phase = w->activity_phase;
    }
    // The highest phase number reached must be SWIM_PHASE_SURFACE, so the diver came back up and
    // went no further.
    EXPECT_EQ(max_phase, (uint32_t)SWIM_PHASE_SURFACE);
    EXPECT_EQ(w->activity, (uint32_t)ACTIVITY_WALK);
}

TEST(LakeActivities, water_activities_end_where_they_are_after_their_time_limit) {
    struct Case {
        uint32_t activity;
        float limit;
    } cases[] = {{ACTIVITY_SUBMARINE, 90.0f}, {ACTIVITY_BOAT, 90.0f}, {ACTIVITY_SWIM, 110.0f}};
    for (const Case& c : cases) {
        WorldPtr w = make_world(320, 192, 7);
        world_start_activity(w.get(), c.activity);
        // Phase 3 is forced for every activity, with activity_time 0.05 s short of the limit.
        w->activity_phase = 3;
        w->activity_time = c.limit - 0.05f;
        // After 0.04 s, 0.01 s is left, so the activity goes on; the second 0.04 s step crosses
        // the limit.
        world_step(w.get(), 0.04);
        EXPECT_EQ(w->activity, c.activity);
        world_step(w.get(), 0.04);
        EXPECT_EQ(w->activity, (uint32_t)ACTIVITY_WALK) << c.activity;
    }
}

// With a whole second per step the easing lands on its target at once, so
// these see the depth rule itself rather than the lag behind a rising bed.
TEST(Submarine, cruise_target_keeps_18_px_over_the_bed_and_6_px_under_the_surface) {
    struct Case {
        float lake_depth;
        float bob_phase;
    } cases[] = {{160.0f, 0.3f}, {160.0f, 4.0f}, {70.0f, 1.2f}, {40.0f, 2.0f}, {20.0f, 0.0f}};
    for (const Case& c : cases) {
        WorldPtr w = make_world(320, 192, 7);
        world_start_activity(w.get(), ACTIVITY_SUBMARINE);
        w->lake_depth = c.lake_depth;
        w->hero_x = 0.5 * (w->lake_start_x + w->lake_end_x);
        w->activity_phase = SUBMARINE_PHASE_CRUISE;
        w->activity_duration = 60.0f;
        w->bob_phase = c.bob_phase;
        // Starting 30 px down, the one-second step has to move the hull to its target.
        w->altitude = -30.0f;
        const float m = (float)lake_bed_minimum(w.get());
        const float h = (float)w->height;
        // With a height of 192, lo = max(40.32, 38) = 40.32 and hi = max(54.72, 52) = 54.72.
        const float lo = fmaxf(0.21f * h, 38.0f), hi = fmaxf(0.285f * h, 52.0f);
        // wave runs from lo to hi with the bob; at bob_phase 0.3, sin(0.9) ≈ 0.783 gives about
        // 40.32 + 14.4 × 0.892 ≈ 53.2.
        const float wave = lo + (hi - lo) * (0.5f * sinf(c.bob_phase + 0.6f) + 0.5f);
        step_submarine(w.get(), 1.0f);
        ASSERT_EQ(w->activity_phase, (uint32_t)SUBMARINE_PHASE_CRUISE);
        // wave is capped at 18 px above the bed and floored at 6 px; for example, a bed of 40
        // gives a depth of min(wave, 22) = 22.
        const float depth = fmaxf(fminf(wave, m - 18.0f), 6.0f);
        EXPECT_FLOAT_EQ(w->altitude, -depth) << c.lake_depth << " bed " << m;
        EXPECT_LE(w->altitude, -6.0f);
        // The clearance holds only when the bed leaves room beneath the 6 px floor.
        if (m - 18.0f >= 6.0f) {
            EXPECT_GE(w->altitude, 18.0f - m);
        }
    }
}

TEST(Swim, deep_dive_target_keeps_20_px_over_the_bed_and_8_px_down) {
    struct Case {
        float lake_depth;
        float bob_phase;
    } cases[] = {{170.0f, 0.3f}, {170.0f, 4.0f}, {80.0f, 1.2f}, {20.0f, 0.0f}};
    for (const Case& c : cases) {
        WorldPtr w = make_world(320, 192, 7);
        world_force_dive_variant(w.get(), DIVE_DEEP);
        world_start_activity(w.get(), ACTIVITY_SWIM);
        w->lake_depth = c.lake_depth;
        w->hero_x = 0.5 * (w->lake_start_x + w->lake_end_x);
        w->activity_phase = SWIM_PHASE_UNDERWATER;
        w->activity_duration = 60.0f;
        w->bob_phase = c.bob_phase;
        w->altitude = -30.0f;
        const float m = (float)lake_bed_minimum(w.get());
        const float h = (float)w->height;
        // With a height of 192, lo = max(69.12, 62) = 69.12 and hi = max(90.24, 80) = 90.24.
        const float lo = fmaxf(0.36f * h, 62.0f), hi = fmaxf(0.47f * h, 80.0f);
        const float wave = lo + (hi - lo) * (0.5f * sinf(c.bob_phase + 0.5f) + 0.5f);
        step_swim(w.get(), 1.0f);
        ASSERT_EQ(w->activity_phase, (uint32_t)SWIM_PHASE_UNDERWATER);
        // The same clamp as the submarine, with 20 px over the bed and 8 px under the surface.
        EXPECT_FLOAT_EQ(w->altitude, -fmaxf(fminf(wave, m - 20.0f), 8.0f)) << c.lake_depth << " bed " << m;
    }
}

// The dive levels off at a quarter of the height taken as a real number, so a
// height that is not a multiple of 4 keeps its fraction.
TEST(Submarine, the_dive_ends_half_a_pixel_above_a_quarter_of_the_height) {
    struct Case {
        int height;
        float threshold;  // 0.5 - max(height / 4, 44)
    } cases[] = {{190, -47.0f}, {193, -47.75f}, {192, -47.5f}, {160, -43.5f}};
    for (const Case& c : cases) {
        // world_create is called directly, so the height is exactly the case's value.
        WorldPtr w(world_create(320, c.height, 5));
        world_start_activity(w.get(), ACTIVITY_SUBMARINE);
        w->activity_phase = SUBMARINE_PHASE_DIVE;
        w->activity_duration = 60.0f;
        // 0.05 px above the threshold must stay in the dive for a 0.001 s step, but 0.001 px above
        // must level off; this pins the switch closely enough that a lost fraction of a
        // quarter-height would fail.
        w->altitude = c.threshold + 0.05f;
        step_submarine(w.get(), 0.001f);
        EXPECT_EQ(w->activity_phase, (uint32_t)SUBMARINE_PHASE_DIVE) << c.height;
        w->altitude = c.threshold + 0.001f;
        step_submarine(w.get(), 0.001f);
        EXPECT_EQ(w->activity_phase, (uint32_t)SUBMARINE_PHASE_CRUISE) << c.height;
    }
}

TEST(Submarine, the_surface_run_ends_before_the_bow_reaches_the_shore) {
    // The bow is drawn 19 px ahead of the hero: after every step of the run
    // the water is still at least 1 px deep under it, over the ground. Seeds, lake depths and
    // step lengths vary the slope of the far shore and where the rise ends.
    int runs = 0;
    // 24 seeds times 2 step lengths give 48 runs; each third seed gets a 30 px lake depth.
    for (uint32_t seed = 1; seed <= 24; ++seed)
        for (double dt : {1.0 / 30.0, 0.1}) {
            WorldPtr w = make_world(320, 192, seed);
            world_start_activity(w.get(), ACTIVITY_SUBMARINE);
            if (seed % 3 == 0) w->lake_depth = 30.0f;
            bool ran = false;
            for (int i = 0; i < 4000 && w->activity == ACTIVITY_SUBMARINE; ++i) {
                world_step(w.get(), dt);
                if (w->activity != ACTIVITY_SUBMARINE || w->activity_phase != SUBMARINE_PHASE_SURFACE_RUN) continue;
                ran = true;
                // The water over the ground under the bow, in px.
                const int bow_water = -sample_terrain_height(w.get(), world_column(w->hero_x + 19.0));
                ASSERT_GE(bow_water, 1) << "seed " << seed << " dt " << dt << " at x " << w->hero_x
                                        << ", lake ends at " << w->lake_end_x;
            }
            runs += ran;
            EXPECT_EQ(w->activity, (uint32_t)ACTIVITY_WALK) << seed;
        }
    // More than half the runs must reach the surface run, so the check is not passed vacuously.
    EXPECT_GT(runs, 24);
}

TEST(Submarine, a_rise_that_ends_with_the_bow_over_ground_goes_ashore_at_once) {
    WorldPtr w = make_world(320, 192, 5);
    world_start_activity(w.get(), ACTIVITY_SUBMARINE);
    for (int i = 0; i < 4000 && w->activity_phase != SUBMARINE_PHASE_RISE; ++i) world_step(w.get(), 1.0 / 30.0);
    ASSERT_EQ(w->activity_phase, (uint32_t)SUBMARINE_PHASE_RISE);
    // Shortly before the end of the lake, where the shore has risen: the
    // hero surfaces with its bow over the grass and walks on at once.
    w->hero_x = w->lake_end_x - 16.0;
    w->altitude = -1.0f;
    ASSERT_GE(sample_terrain_height(w.get(), world_column(w->hero_x + 19.0)), 0);
    // A single step from there must end the activity.
    world_step(w.get(), 1.0 / 30.0);
    EXPECT_EQ(w->activity, (uint32_t)ACTIVITY_WALK);
}
