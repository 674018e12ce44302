/*
 * Tests the rocket and drill activities and the tunnel record the drill leaves. The rocket's
 * cruise altitude and the tunnel depth scale with screen height. A rocket flight must cruise at
 * 90° near the top, start its descent from exactly the top and stand at altitude 0, with its phase
 * never going backwards, at several step sizes. Tunnels are kept in tunnel_columns,
 * tunnel_centre_y and tunnel_half_height, indexed by column & 2047, so a carve 2048 columns later
 * reuses the same slots. Further checks pin when smoke is emitted, how many random draws it takes,
 * and that neither activity moves activity_time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "world/hero.h"
#include "world/random.h"
#include "world/rocket_drill.h"
#include "world/world.h"
#include "support/world_fixtures.h"

TEST(RocketDrill, rocket_top_and_tunnel_depth_follow_the_height) {
    struct Case {
        int height;
        float top;
        float depth;
    } cases[] = {{192, 278.4f, 65.28f}, {120, 174.0f, 50.0f}, {147, 213.15f, 50.0f}};
    // The cases fit top = 1.45 × height (192 gives 278.4) and depth = max(0.34 × height, 50). At
    // 192 the depth is 65.28; at 120, 40.8 rises to 50; at 147, 49.98 rises to 50.
    for (const Case& c : cases) {
        WorldPtr w = make_world(320, c.height, 11);
        EXPECT_FLOAT_EQ(rocket_top_altitude(w.get()), c.top) << c.height;
        EXPECT_FLOAT_EQ(drill_tunnel_depth(w.get()), c.depth) << c.height;
    }
}

TEST(RocketDrill, rocket_cruises_level_at_90_degrees_and_always_lands) {
    // The same flight is run at three step sizes, so no phase change may depend on a particular
    // dt.
    const double steps[] = {1.0 / 60.0, 1.0 / 30.0, 0.1};
    for (double dt : steps) {
        WorldPtr w = make_world(320, 192, 11);
        const float top = rocket_top_altitude(w.get());
        world_start_activity(w.get(), ACTIVITY_ROCKET);
        uint32_t previous_phase = w->activity_phase;
        bool cruised = false, descended = false;
        double t = 0.0;
        while (w->activity == ACTIVITY_ROCKET) {
            // A flight that has not landed within 120 s of simulated time fails instead of looping
            // forever.
            ASSERT_LT(t, 120.0) << "rocket never landed, dt " << dt;
            world_step(w.get(), dt);
            t += dt;
            if (w->activity != ACTIVITY_ROCKET) break;
            // Climb speed never exceeds 110 during the flight.
            EXPECT_LE(w->climb_speed, 110.0f);
            if (w->activity_phase == ROCKET_PHASE_CRUISE) {
                cruised = true;
                EXPECT_EQ(w->tilt_degrees, 90.0f);
                // While cruising, the altitude stays within 8 px of the computed top.
                EXPECT_LE(fabsf(w->altitude - top), 8.0f + 1e-3f);
            }
            if (w->activity_phase == ROCKET_PHASE_DESCENT && previous_phase == ROCKET_PHASE_TILT_BACK) {
                descended = true;
                EXPECT_EQ(w->altitude, top);  // the descent starts from exactly the top
            }
            if (w->activity_phase == ROCKET_PHASE_STAND) {
                EXPECT_EQ(w->altitude, 0.0f);
            }
            // Phases only ever advance, even when one large step crosses several of them.
            EXPECT_GE(w->activity_phase, previous_phase);
            previous_phase = w->activity_phase;
        }
        EXPECT_TRUE(cruised);
        EXPECT_TRUE(descended);
        EXPECT_EQ(w->last_activity, (int32_t)ACTIVITY_ROCKET);
        EXPECT_EQ(w->altitude, 0.0f);
    }
}

TEST(RocketDrill, ignition_smoke_waits_for_1_3_seconds_on_the_pad) {
    WorldPtr w = make_world(320, 192, 11);
    world_start_activity(w.get(), ACTIVITY_ROCKET);
    for (Particle& p : w->particles) p.life = 0.0f;  // drop the start's poof
    // 38 steps of 1/30 s make 1.267 s, just short of 1.3 s, so no smoke yet. Four more bring the
    // total to 1.4 s.
    for (int i = 0; i < 38; ++i) step_rocket(w.get(), 1.0f / 30.0f);  // 1.27 s
    int smoke = 0;
    for (const Particle& p : w->particles) smoke += p.life > 0.0f;
    EXPECT_EQ(smoke, 0);
    for (int i = 0; i < 4; ++i) step_rocket(w.get(), 1.0f / 30.0f);
    smoke = 0;
    // Only particles of the ignition smoke's colour are counted, so other live particles do not
    // satisfy the check.
    for (const Particle& p : w->particles) smoke += p.life > 0.0f && p.colour == 0xE8E8F0u;
    EXPECT_GE(smoke, 1);
}

TEST(RocketDrill, a_fresh_world_has_no_tunnel_anywhere) {
    WorldPtr w = make_world(320, 192, 11);
    // Every slot starts out holding the sentinel column 0x80000001.
    for (int32_t slot : w->tunnel_columns) EXPECT_EQ(slot, (int32_t)0x80000001);
    const int32_t x = world_column(w->hero_x);
    // No column within 3000 of the hero reports a tunnel.
    for (int32_t c = x - 3000; c < x + 3000; ++c) ASSERT_FALSE(has_tunnel_at(w.get(), c));
}

TEST(RocketDrill, carving_writes_21_columns_with_the_narrowing_head) {
    WorldPtr w = make_world(320, 192, 11);
    w->activity = ACTIVITY_DRILL;
    // hero_x of 5000.75 floors to column 5000.
    w->hero_x = 5000.75;
    w->hero_y = 208.0f;  // centre row c = 200
    w->dig_slope = 0.5f;
    carve_tunnel(w.get());
    // One carve covers hero column −3 to +17, which is 4997..5017, so 4996 and 5018 stay empty.
    EXPECT_FALSE(has_tunnel_at(w.get(), 4996));
    EXPECT_FALSE(has_tunnel_at(w.get(), 5018));
    // The half height is 10 for offsets −3 to 9 and then narrows toward the front, ending at 3 at
    // offset 17.
    const int expected_half[21] = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 9, 8, 7, 7, 6, 5, 4, 3};
    for (int o = -3; o <= 17; ++o) {
        const int32_t column = 5000 + o;
        ASSERT_TRUE(has_tunnel_at(w.get(), column)) << o;
        // Each column's data lives in slot column & 2047.
        const uint32_t slot = (uint32_t)column & 2047u;
        EXPECT_EQ(w->tunnel_half_height[slot], expected_half[o + 3]) << o;
        // Centre rounds half up along the slope: floor(o s + c + 0.5).
        EXPECT_EQ(w->tunnel_centre_y[slot], (int)floor(o * 0.5 + 200.5)) << o;
    }
    EXPECT_EQ(w->tunnel_centre_y[(5000 - 3) & 2047], 199);  // -1.5 + 200.5 lands exactly on 199
    // 17 × 0.5 + 200.5 = 209, floored to 209.
    EXPECT_EQ(w->tunnel_centre_y[(5000 + 17) & 2047], 209);
}

TEST(RocketDrill, a_carve_2048_columns_on_takes_the_slots_over) {
    WorldPtr w = make_world(320, 192, 11);
    w->activity = ACTIVITY_DRILL;
    w->hero_y = 208.0f;
    w->hero_x = 6000.2;
    carve_tunnel(w.get());
    // This puts the hero at 8053.2, column 8053, whose window 8050..8070 maps to the same slots as
    // 6002..6022. The second carve therefore takes over 6002..6017, and only 5997..6001 of the
    // first tunnel still report true.
    w->hero_x = 6000.2 + 2048.0 + 5.0;
    carve_tunnel(w.get());
    for (int32_t c = 5997; c <= 6017; ++c) EXPECT_EQ(has_tunnel_at(w.get(), c), c < 6002) << c;
    for (int32_t c = 8050; c <= 8070; ++c) EXPECT_TRUE(has_tunnel_at(w.get(), c)) << c;
}

TEST(RocketDrill, a_whole_drill_leaves_a_tunnel_from_entry_to_exit) {
    WorldPtr w = make_world(320, 192, 11);
    world_start_activity(w.get(), ACTIVITY_DRILL);
    double entry = 0.0, exit = 0.0;
    bool below = false;
    // The run is capped at 60 s of 30 Hz steps.
    for (int i = 0; i < 30 * 60 && w->activity == ACTIVITY_DRILL; ++i) {
        world_step(w.get(), 1.0 / 30.0);
        // entry is the first x below altitude −1, and exit is the last such x seen.
        if (!below && w->altitude < -1.0f) {
            below = true;
            entry = w->hero_x;
        }
        if (below && w->altitude < -1.0f) exit = w->hero_x;
        // The hero never goes deeper than the tunnel depth plus 5 % of the height; at 192 that is
        // 65.28 + 9.6 = 74.88 px.
        EXPECT_GE(w->altitude, -drill_tunnel_depth(w.get()) - 0.05f * w->height - 1e-3f);
    }
    ASSERT_EQ(w->activity, (uint32_t)ACTIVITY_WALK);
    ASSERT_TRUE(below);
    // The carves must join into one run, from the first carve's −3 edge to the last carve's +17
    // edge.
    for (int32_t c = (int32_t)floor(entry) - 3; c <= (int32_t)floor(exit) + 17; ++c)
        ASSERT_TRUE(has_tunnel_at(w.get(), c)) << c;
    // Nothing is carved before the first carve's window.
    EXPECT_FALSE(has_tunnel_at(w.get(), (int32_t)floor(entry) - 4));
}

TEST(RocketDrill, a_drill_step_of_zero_time_leaves_the_slope_level) {
    WorldPtr w = make_world(320, 192, 11);
    world_start_activity(w.get(), ACTIVITY_DRILL);
    w->activity_phase = DRILL_PHASE_TUNNEL;
    w->altitude = -40.0f;
    w->dig_slope = 0.4f;
    step_drill(w.get(), 0.0f);
    // A zero-length step still resets dig_slope to 0 instead of keeping 0.4.
    EXPECT_EQ(w->dig_slope, 0.0f);
}

TEST(RocketDrill, descent_puffs_start_only_below_90_px) {
    struct Case {
        float altitude;
        int puffs;
    } cases[] = {{200.0f, 0}, {95.0f, 0}, {93.0f, 1}, {10.0f, 1}};  // the new altitude decides
    // The altitude is lowered before the check. Because 93 ends up below 90 and 95 does not, one
    // 1/30 s step of descent falls somewhere between 3 and 5 px.
    for (const Case& c : cases) {
        WorldPtr w = make_world(320, 192, 11);
        world_start_activity(w.get(), ACTIVITY_ROCKET);
        for (Particle& p : w->particles) p.life = 0.0f;
        w->activity_phase = ROCKET_PHASE_DESCENT;
        w->altitude = c.altitude;
        w->emit_timer = 0.0f;
        const uint32_t rng_before = w->rng_state;
        step_rocket(w.get(), 1.0f / 30.0f);
        int puffs = 0;
        for (const Particle& p : w->particles) puffs += p.life > 0.0f && p.kind == PARTICLE_SMOKE;
        EXPECT_EQ(puffs, c.puffs) << c.altitude;
        // A puff takes two draws; no puff, none.
        EXPECT_EQ(w->rng_state == rng_before, c.puffs == 0) << c.altitude;
    }
}

TEST(RocketDrill, rocket_and_drill_steps_leave_activity_time_alone) {
    // activity_time is the flights' and the lake activities' clock: neither
    // the rocket nor the drill has a use for it, and no step of theirs moves it.
    const uint32_t activities[] = {ACTIVITY_ROCKET, ACTIVITY_DRILL};
    const float steps[] = {1.0f / 60.0f, 1.0f / 30.0f, 0.1f};
    for (uint32_t activity : activities) {
        for (float dt : steps) {
            WorldPtr w = make_world(320, 192, 11);
            world_start_activity(w.get(), activity);
            w->activity_time = 7.25f;
            int taken = 0;
            while (w->activity == activity) {
                ASSERT_LT(taken, (int)(120.0f / dt)) << activity << " never ended, dt " << dt;
                // step_hero_activity is called directly, so only the activity's own step is
                // checked, not the rest of world_step.
                step_hero_activity(w.get(), dt);
                ++taken;
                ASSERT_EQ(w->activity_time, 7.25f) << activity << " dt " << dt << " step " << taken;
            }
        }
    }
}
