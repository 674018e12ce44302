/*
 * Tests the hero's activity cycle. It covers the weighted choice of the next activity, which skips
 * the last two finished, and walking with its pauses and blinks. It also covers starting and
 * ending activities with their poof or feather particles, the five flights from take-off to stand,
 * and details such as the pier deck, walk-phase wrapping, the altitude spring and trail emission.
 * Many tests save rng_state and replay the stream on a probe World or with replay_draw, so they
 * check exactly how many random draws a call used. fly drives one flight to its end and records
 * what the assertions need.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "world/hero.h"
#include "world/particles.h"
#include "world/random.h"
#include "world/terrain.h"
#include "world/world.h"
#include "support/world_fixtures.h"

namespace {

// A slot counts as live only while its life is above zero; the kind must also match.
int live_particles(const World* w, uint32_t kind) {
    int n = 0;
    for (const Particle& p : w->particles) n += (p.life > 0.0f && p.kind == kind);
    return n;
}

int live_particles(const World* w) {
    int n = 0;
    for (const Particle& p : w->particles) n += p.life > 0.0f;
    return n;
}

// The five activities with flight_params entries that take the hero off the ground.
const uint32_t kFlights[] = {ACTIVITY_WINGS, ACTIVITY_FLYING_CAR, ACTIVITY_HOT_AIR_BALLOON,
                             ACTIVITY_MAGIC_CARPET, ACTIVITY_JETPACK};

}  // namespace

TEST(ActivityChoice, weights_sum_to_199_and_every_activity_can_be_chosen) {
    uint32_t sum = 0;
    for (uint32_t w : activity_weights) sum += w;
    // The 199 total is the denominator for the proportions checked in the next test.
    EXPECT_EQ(sum, 199u);
    EXPECT_EQ(activity_weights[ACTIVITY_ROAD_TRIP], 30u);
    EXPECT_FALSE(is_activity_available(ACTIVITY_WALK));
    // Activity 0 is walking and is never offered. Activities 1 to ACTIVITY_COUNT-1 are all
    // available.
    for (uint32_t a = 1; a < ACTIVITY_COUNT; ++a) EXPECT_TRUE(is_activity_available(a)) << a;
    EXPECT_FALSE(is_activity_available(ACTIVITY_COUNT));
}

TEST(ActivityChoice, follows_the_weights_and_takes_one_draw) {
    WorldPtr w = make_world(320, 180, 3);
    int counts[ACTIVITY_COUNT] = {0};
    const int n = 199 * 500;
    for (int i = 0; i < n; ++i) {
        const uint32_t before = w->rng_state;
        const uint32_t a = choose_next_activity(w.get());
        ASSERT_LT(a, (uint32_t)ACTIVITY_COUNT);
        ++counts[a];
        World probe = {};
        probe.rng_state = before;
        rng_next(&probe);
        // Replaying one rng_next from the saved state must give the world's new state, so each
        // choice uses exactly one draw.
        ASSERT_EQ(w->rng_state, probe.rng_state);
    }
    // All eleven in proportion to their weights out of 199; walking is never chosen.
    EXPECT_EQ(counts[ACTIVITY_WALK], 0);
    for (uint32_t a = 1; a < ACTIVITY_COUNT; ++a)
        EXPECT_NEAR(counts[a], (int)activity_weights[a] * 500, 600) << a;
}

TEST(ActivityChoice, never_repeats_the_last_two_activities) {
    WorldPtr w = make_world(320, 180, 3);
    for (uint32_t last = 1; last < ACTIVITY_COUNT; ++last) {
        for (uint32_t previous = 1; previous < ACTIVITY_COUNT; ++previous) {
            w->last_activity = (int32_t)last;
            w->previous_activity = (int32_t)previous;
            std::set<uint32_t> seen;
            for (int i = 0; i < 1500; ++i) {
                const uint32_t a = choose_next_activity(w.get());
                EXPECT_NE(a, last);
                EXPECT_NE(a, previous);
                seen.insert(a);
            }
            // When last and previous are the same activity only one is excluded, leaving 10 kinds.
            // Otherwise two are excluded, leaving 9.
            EXPECT_EQ(seen.size(), last == previous ? 10u : 9u);
        }
    }
}

TEST(ActivityChoice, long_runs_take_up_every_activity_and_never_repeat_the_last_two) {
    WorldPtr w = make_world(320, 180, 77);
    std::vector<uint32_t> started;
    std::vector<int32_t> finished;
    uint32_t current = w->activity;
    int pauses = 0, blinks = 0;
    int32_t was_paused = 0;
    float last_blink = 0.0f;
    // There are 30 steps per second for 10800 seconds, which is 324000 steps.
    for (int i = 0; i < 30 * 3600 * 3; ++i) {  // three simulated hours
        world_step(w.get(), 1.0 / 30.0);
        if (w->activity != current) {
            if (w->activity != ACTIVITY_WALK) {
                // Neither of the two activities finished last.
                EXPECT_NE((int32_t)w->activity, w->last_activity);
                EXPECT_NE((int32_t)w->activity, w->previous_activity);
                started.push_back(w->activity);
            }
            current = w->activity;
        }
        // Pauses and blinks are counted on their rising edge, so a long pause or blink counts
        // once.
        pauses += (w->paused && !was_paused);
        was_paused = w->paused;
        blinks += (w->blink_timer > 0.0f && last_blink <= 0.0f);
        last_blink = w->blink_timer;
    }
    std::set<uint32_t> kinds(started.begin(), started.end());
    std::set<uint32_t> all;
    for (uint32_t a = 1; a < ACTIVITY_COUNT; ++a) all.insert(a);
    EXPECT_EQ(kinds, all);
    EXPECT_GT(started.size(), 100u);
    EXPECT_GT(pauses, 10);
    EXPECT_GT(blinks, 600);
}

TEST(Walking, a_pause_starts_only_with_more_than_six_seconds_to_go) {
    WorldPtr w = make_world(320, 180, 3);
    w->next_pause_timer = 0.01f;
    w->next_activity_timer = 5.9f;
    world_step(w.get(), 0.05);
    // Only 5.9 seconds remain before the next activity, which is not more than six, so the due
    // pause is skipped.
    EXPECT_EQ(w->paused, 0);

    w->next_pause_timer = 0.01f;
    w->next_activity_timer = 6.5f;
    const uint32_t before = w->rng_state;
    step_hero_activity(w.get(), 0.05f);
    EXPECT_EQ(w->paused, 1);
    // Starting a pause draws its length at random, between 2 and 3.8 seconds here.
    EXPECT_NE(w->rng_state, before);
    EXPECT_GE(w->pause_timer, 2.0f);
    EXPECT_LE(w->pause_timer, 3.8f);
}

TEST(Walking, the_choice_waits_while_paused_and_comes_on_the_first_walking_step) {
    WorldPtr w = make_world(320, 180, 3);
    w->paused = 1;
    w->pause_timer = 0.2f;
    w->next_activity_timer = 0.01f;
    // The activity timer has already run out, yet the activity stays walking for as long as the
    // pause lasts.
    for (int i = 0; i < 20 && w->paused; ++i) {
        step_hero_activity(w.get(), 0.05f);
        if (w->paused) {
            EXPECT_EQ(w->activity, (uint32_t)ACTIVITY_WALK);
        }
    }
    // The step that ends the pause is a walking step, and the choice comes with it.
    EXPECT_EQ(w->paused, 0);
    EXPECT_NE(w->activity, (uint32_t)ACTIVITY_WALK);
}

TEST(Walking, speed_settles_to_zero_in_a_pause_and_back_to_thirty_after) {
    WorldPtr w = make_world(320, 180, 3);
    w->paused = 1;
    w->pause_timer = 3.0f;
    w->next_activity_timer = 100.0f;
    const double x = w->hero_x;
    // 40 steps of 0.05 s is 2 seconds of a 3 second pause, long enough for the speed to settle to
    // exactly zero. The activity timer of 100 keeps a new activity from cutting in.
    for (int i = 0; i < 40; ++i) step_hero_activity(w.get(), 0.05f);
    EXPECT_EQ(w->hero_speed, 0.0f);
    const double stopped_at = w->hero_x;
    step_hero_activity(w.get(), 0.05f);
    EXPECT_EQ(w->hero_x, stopped_at);
    EXPECT_GT(stopped_at, x);
    // Five more seconds end the pause and let the speed ease back to walking speed.
    for (int i = 0; i < 100; ++i) step_hero_activity(w.get(), 0.05f);
    EXPECT_EQ(w->paused, 0);
    EXPECT_NEAR(w->hero_speed, 30.0f, 0.1f);
}

TEST(Blinking, closes_the_eyes_for_a_moment_every_two_to_five_and_a_half_seconds) {
    WorldPtr w = make_world(320, 180, 3);
    w->next_blink_timer = 0.05f;
    // The 0.05 s left expires within this 0.1 s step. The eyes close for 0.06 s and the next blink
    // is drawn between 2 and 5.5 s. The next 0.1 s step takes the blink timer below zero.
    step_hero_activity(w.get(), 0.1f);
    EXPECT_NEAR(w->blink_timer, 0.06f, 1e-6f);
    EXPECT_GE(w->next_blink_timer, 2.0f);
    EXPECT_LE(w->next_blink_timer, 5.5f);
    step_hero_activity(w.get(), 0.1f);
    EXPECT_LE(w->blink_timer, 0.0f);
}

TEST(ActivityStart, resets_the_phase_fields_and_puffs_a_poof) {
    WorldPtr w = make_world(320, 180, 3);
    w->altitude = 5.0f;
    w->landed = 1;
    w->activity_time = 3.0f;
    w->hero_speed = 27.0f;
    const uint32_t before = w->rng_state;
    start_activity(w.get(), ACTIVITY_JETPACK);
    EXPECT_EQ(w->activity, (uint32_t)ACTIVITY_JETPACK);
    EXPECT_EQ(w->altitude, 0.0f);
    EXPECT_EQ(w->landed, 0);
    EXPECT_EQ(w->activity_time, 0.0f);
    // The speed is carried into the activity while altitude, landed and activity_time are reset.
    EXPECT_EQ(w->hero_speed, 27.0f);
    EXPECT_GE(w->activity_duration, 13.0f);
    EXPECT_LE(w->activity_duration, 20.0f);
    EXPECT_EQ(live_particles(w.get(), PARTICLE_SMOKE), 12);
    EXPECT_EQ(live_particles(w.get(), PARTICLE_FLAKE), 10);
    // Two draws of its own, then the poof's 76.
    World probe = {};
    probe.rng_state = before;
    // Two draws of its own plus 76 for the poof make 78 in all.
    for (int i = 0; i < 78; ++i) rng_next(&probe);
    EXPECT_EQ(w->rng_state, probe.rng_state);
}

TEST(ActivityStart, activities_out_of_range_leave_the_hero_walking) {
    WorldPtr w = make_world(320, 180, 3);
    const uint32_t unavailable[] = {ACTIVITY_WALK, ACTIVITY_COUNT, 1000};
    for (uint32_t a : unavailable) {
        const uint32_t before = w->rng_state;
        start_activity(w.get(), a);
        EXPECT_EQ(w->activity, (uint32_t)ACTIVITY_WALK);
        EXPECT_EQ(w->rng_state, before);
    }
    EXPECT_EQ(live_particles(w.get()), 0);
}

TEST(ActivityEnd, wings_shed_six_white_feathers_and_no_poof) {
    WorldPtr w = make_world(320, 180, 3);
    w->activity = ACTIVITY_WINGS;
    w->last_activity = ACTIVITY_JETPACK;
    // Ending shifts the history: the activity just ended becomes last_activity, and the old last
    // becomes previous_activity.
    end_activity(w.get());
    EXPECT_EQ(live_particles(w.get()), 6);
    for (const Particle& p : w->particles) {
        if (p.life <= 0.0f) continue;
        EXPECT_EQ(p.kind, (uint32_t)PARTICLE_FLAKE);
        EXPECT_EQ(p.colour, 0xFFFFFFu);
        EXPECT_EQ(p.life, 0.6f);
        EXPECT_EQ(p.life_max, 0.6f);
        EXPECT_EQ(p.y, w->hero_y - 8.0f);
        // Each feather starts 8 px above the hero, at most 7 px to either side, with vy at most
        // -10.
        EXPECT_LE(fabs(p.x - w->hero_x), 7.0);
        EXPECT_LE(p.vy, -10.0f);
    }
    EXPECT_EQ(w->activity, (uint32_t)ACTIVITY_WALK);
    EXPECT_EQ(w->last_activity, (int32_t)ACTIVITY_WINGS);
    EXPECT_EQ(w->previous_activity, (int32_t)ACTIVITY_JETPACK);
}

TEST(ActivityEnd, other_activities_end_with_a_poof) {
    WorldPtr w = make_world(320, 180, 3);
    w->activity = ACTIVITY_HOT_AIR_BALLOON;
    end_activity(w.get());
    EXPECT_EQ(live_particles(w.get(), PARTICLE_SMOKE), 12);
    EXPECT_EQ(live_particles(w.get(), PARTICLE_FLAKE), 10);
}

TEST(ActivityEnd, feathers_that_find_no_slot_still_take_their_draws) {
    WorldPtr a = make_world(320, 180, 3);
    WorldPtr b = make_world(320, 180, 3);
    // Every slot is filled with live dust, so no feather can be placed.
    for (Particle& p : b->particles) {
        p.life = 1.0f;
        p.kind = PARTICLE_DUST;
    }
    a->activity = b->activity = ACTIVITY_WINGS;
    end_activity(a.get());
    end_activity(b.get());
    // Both worlds end on the same random state and walking time, so the draws are taken whether or
    // not a slot is found.
    EXPECT_EQ(a->rng_state, b->rng_state);
    EXPECT_EQ(a->next_activity_timer, b->next_activity_timer);
    EXPECT_EQ(live_particles(b.get(), PARTICLE_FLAKE), 0);
}

TEST(ActivityEnd, walks_long_enough_to_cross_the_screen_ahead) {
    WorldPtr w(world_create(2000, 600, 9));
    w->activity = ACTIVITY_MAGIC_CARPET;
    w->landed = 1;
    end_activity(w.get());
    // With width 2000 the walk lasts (0.3 * 2000 + 90) / 22 = 690 / 22, about 31.4 seconds.
    EXPECT_FLOAT_EQ(w->next_activity_timer, (0.3f * 2000.0f + 90.0f) / 22.0f);
    EXPECT_EQ(w->landed, 1);  // kept until the next start
    EXPECT_GE(w->next_pause_timer, 5.0f);
    EXPECT_LE(w->next_pause_timer, 12.0f);
}

namespace {

struct FlightTrace {
    float max_altitude = 0.0f;
    // Stays -1 unless a touchdown during the landing phase is seen.
    int dust_at_touchdown = -1;
    // Counts only steps that began and ended landed, so the touchdown step itself is excluded.
    float stand_seconds = 0.0f;
    std::vector<float> stand_speeds;
    bool ended = false;
};

// Returns as soon as the activity is back to walking, with ended set. Otherwise it gives up after
// 120 simulated seconds with ended false.
FlightTrace fly(World* w, uint32_t activity) {
    FlightTrace trace;
    memset(w->particles, 0, sizeof w->particles);
    start_activity(w, activity);
    // The second clear removes the start's poof, so only particles emitted during the flight are
    // counted.
    memset(w->particles, 0, sizeof w->particles);  // drop the start's poof
    const float dt = 1.0f / 30.0f;
    for (int i = 0; i < 30 * 120; ++i) {
        const int32_t was_landed = w->landed;
        const uint32_t phase = w->flight_phase;
        step_hero_activity(w, dt);
        // Particles are moved as well, so short-lived ones age out as they would in a full world
        // step.
        move_particles(w, dt);
        trace.max_altitude = fmaxf(trace.max_altitude, w->altitude);
        if (w->activity == ACTIVITY_WALK) {
            trace.ended = true;
            return trace;
        }
        // Touchdown is the step in the landing phase where landed goes from 0 to 1. The dust is
        // counted right after that step's particle update.
        if (phase == FLIGHT_PHASE_LANDING && !was_landed && w->landed) {
            trace.dust_at_touchdown = live_particles(w, PARTICLE_DUST);
        }
        if (was_landed && w->landed) {
            trace.stand_seconds += dt;
            trace.stand_speeds.push_back(w->hero_speed);
        }
    }
    return trace;
}

}  // namespace

TEST(Flights, each_flight_takes_off_cruises_lands_with_six_dust_and_ends) {
    for (uint32_t activity : kFlights) {
        // The activity number doubles as the seed, so each flight gets its own world.
        WorldPtr w = make_world(320, 180, activity);
        const FlightParams& p = flight_params[activity];
        const FlightTrace trace = fly(w.get(), activity);
        EXPECT_TRUE(trace.ended) << activity;
        EXPECT_GT(trace.max_altitude, p.min_altitude * 0.8f) << activity;
        // The peak may undershoot the minimum cruise height by 20 percent and overshoot the
        // maximum by 8 px.
        EXPECT_LT(trace.max_altitude, p.max_altitude + 8.0f) << activity;
        EXPECT_EQ(trace.dust_at_touchdown, 6) << activity;
        EXPECT_NEAR(trace.stand_seconds, p.stand_time, 0.05f) << activity;
        EXPECT_EQ(w->last_activity, (int32_t)activity);
        EXPECT_EQ(w->altitude, 0.0f);
    }
}

TEST(Flights, the_flying_car_rolls_on_for_a_while_then_stops) {
    WorldPtr w = make_world(320, 180, 3);
    const FlightTrace trace = fly(w.get(), ACTIVITY_FLYING_CAR);
    ASSERT_TRUE(trace.ended);
    ASSERT_GT(trace.stand_speeds.size(), 40u);
    // During the first 1.2 s the speed eases toward 18, then toward a stop.
    EXPECT_NEAR(trace.stand_speeds[33], 18.0f, 4.0f);
    EXPECT_LT(trace.stand_speeds.back(), 5.0f);
}

TEST(Flights, the_wings_walk_off_during_their_stand) {
    WorldPtr w = make_world(320, 180, 3);
    const FlightTrace trace = fly(w.get(), ACTIVITY_WINGS);
    ASSERT_TRUE(trace.ended);
    // The hero walks on at about walking speed instead of stopping.
    for (float speed : trace.stand_speeds) EXPECT_GT(speed, 25.0f);
    EXPECT_NEAR(trace.stand_speeds.back(), 30.0f, 2.0f);
}

TEST(Flights, the_jetpack_puffs_smoke_during_its_wind_up) {
    WorldPtr w = make_world(320, 180, 3);
    start_activity(w.get(), ACTIVITY_JETPACK);
    memset(w->particles, 0, sizeof w->particles);
    w->emit_timer = 0.0f;
    // An emit timer already at zero makes the first take-off step emit at once. It then sets the
    // timer to the full 0.045 s interval instead of subtracting the step.
    step_hero_activity(w.get(), 0.02f);
    EXPECT_EQ(w->flight_phase, (uint32_t)FLIGHT_PHASE_TAKEOFF);
    EXPECT_EQ(live_particles(w.get(), PARTICLE_SMOKE), 1);
    EXPECT_NEAR(w->emit_timer, 0.045f, 1e-6f);
}

TEST(Flights, the_balloon_leaves_no_trail) {
    WorldPtr w = make_world(320, 180, 3);
    start_activity(w.get(), ACTIVITY_HOT_AIR_BALLOON);
    memset(w->particles, 0, sizeof w->particles);
    for (int i = 0; i < 30 * 10; ++i) step_hero_activity(w.get(), 1.0f / 30.0f);
    // Ten seconds is enough to be clearly airborne while still emitting nothing.
    EXPECT_GT(w->altitude, 2.0f);
    EXPECT_EQ(live_particles(w.get()), 0);
}

TEST(HeroTail, a_pier_deck_holds_the_hero_three_rows_above_the_water) {
    WorldPtr w = make_world(320, 180, 3);
    w->lake_active = 1;
    w->pier_length = 24;
    w->lake_depth = 30.0f;
    // The hero is 10 px inside a lake that extends 400 px ahead, with a 24 px pier. A long pause
    // keeps the hero in place for the step.
    w->lake_start_x = w->hero_x - 10.0;
    w->lake_end_x = w->hero_x + 400.0;
    w->hero_speed = 0.0f;
    w->paused = 1;
    w->pause_timer = 100.0f;
    step_hero_activity(w.get(), 0.05f);
    // On the pier deck the ground is three rows above ground_row, whatever the terrain below.
    EXPECT_EQ(w->hero_ground_y, (float)w->ground_row - 3.0f);

    // More than 12 px before the lake the terrain rules again.
    w->hero_x = w->lake_start_x - 13.0;
    step_hero_activity(w.get(), 0.05f);
    const int h = sample_terrain_height(w.get(), world_column(w->hero_x));
    EXPECT_EQ(w->hero_ground_y, (float)(w->ground_row - h));
}

TEST(HeroTail, walk_phase_wraps_without_changing_the_pose_so_it_keeps_moving_after_days) {
    WorldPtr w = make_world(320, 180, 3);
    w->paused = 0;
    w->next_pause_timer = 1000.0f;
    w->next_activity_timer = 1000.0f;
    w->hero_speed = 30.0f;
    w->walk_phase = 4095.99f;
    // The pose the unwrapped phase would give after this step.
    const int unwrapped_pose = (int)((4095.99f + 0.02f) * 5.0f) & 1;
    step_hero_activity(w.get(), 0.02f);
    EXPECT_LT(w->walk_phase, 1.0f);
    EXPECT_EQ((int)(w->walk_phase * 5.0f) & 1, unwrapped_pose);
    const float before = w->walk_phase;
    step_hero_activity(w.get(), 1.0f / 30.0f);
    // After wrapping, the phase advances by the step as before, because float precision near zero
    // is much finer than near 4096.
    EXPECT_NEAR(w->walk_phase - before, 1.0f / 30.0f, 1e-5f);
}

namespace {

// The world's stream, replayed from a copied state.
float replay_draw(uint32_t* state) {
    // A 32-bit xorshift with shifts 13, 17 and 5, which the expected values assume the world also
    // uses.
    uint32_t x = *state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    *state = x;
    // The top 24 bits scaled by 2^24 give a value in [0, 1) that a float holds exactly.
    return (float)(x >> 8) / 16777216.0f;
}

}  // namespace

TEST(Flights, the_altitude_spring_takes_w_squared_as_one_factor) {
    const float dt = 1.0f / 30.0f;
    for (uint32_t activity : kFlights) {
        const FlightParams& p = flight_params[activity];
        // The damping term is 2w and the pull is w squared, the critically damped form x'' = w^2
        // (target - x) - 2w x'.
        const float w = 1.6f * p.spring_stiffness;
        for (float a = 12.0f; a < 70.0f; a += 3.7f) {
            for (uint32_t phase : {(uint32_t)FLIGHT_PHASE_CRUISE, (uint32_t)FLIGHT_PHASE_LANDING}) {
                WorldPtr world = make_world(320, 180, activity);
                World* wd = world.get();
                start_activity(wd, activity);
                wd->flight_phase = phase;
                wd->landed = 0;
                wd->activity_time = 0.0f;
                wd->activity_duration = 100.0f;
                wd->altitude = a;
                wd->altitude_velocity = 1.5f;
                wd->bob_phase = 0.4f;
                // In landing the target is -9, below the ground, so the spring pulls the hero all
                // the way down.
                float target = -9.0f;
                if (phase == FLIGHT_PHASE_CRUISE) {
                    // The bob phase is advanced by one step before the cruise target is taken,
                    // matching the order inside the step.
                    const float bob = 0.4f + p.bob_rate * dt;
                    target = p.min_altitude +
                             (p.max_altitude - p.min_altitude) * (0.5f * sinf(bob) + 0.5f);
                }
                // Semi-implicit Euler: the velocity is updated first and the new velocity then
                // moves the altitude. EXPECT_EQ needs the same float operations in the same order.
                const float v = 1.5f + ((target - a) * (w * w) - 2.0f * w * 1.5f) * dt;
                step_hero_activity(wd, dt);
                EXPECT_EQ(wd->altitude_velocity, v) << activity << " " << phase << " " << a;
                EXPECT_EQ(wd->altitude, a + v * dt) << activity << " " << phase << " " << a;
            }
        }
    }
}

TEST(Flights, trail_particles_follow_their_rows_and_draw_order) {
    struct Expected {
        double dx;
        float y, vx, vy, life;
        uint32_t kind, colour;
    };
    struct Case {
        uint32_t activity;
        bool airborne;
        float interval;
    };
    const Case cases[] = {
        {ACTIVITY_WINGS, true, 0.18f},       {ACTIVITY_FLYING_CAR, true, 0.05f},
        {ACTIVITY_FLYING_CAR, false, 0.12f}, {ACTIVITY_MAGIC_CARPET, true, 0.06f},
        {ACTIVITY_JETPACK, true, 0.045f},
    };
    const uint32_t sparkle_colours[3] = {0xFFD23F, 0xFF9EB5, 0xFFFFFF};
    // Each case replays the draws a single emission takes, then checks that particles fill slots
    // from 0 in emission order.
    for (const Case& c : cases) {
        WorldPtr world = make_world(320, 180, 11);
        World* w = world.get();
        start_activity(w, c.activity);
        if (c.airborne) {
            w->flight_phase = FLIGHT_PHASE_CRUISE;
            w->activity_duration = 100.0f;
            w->altitude = 30.0f;
            w->altitude_velocity = 0.0f;
        } else {
            // The flying car's run-up on the ground.
            w->activity_time = 1.0f;
            w->hero_speed = 44.0f;
        }
        memset(w->particles, 0, sizeof w->particles);
        w->emit_timer = 0.0f;
        const double hx = w->hero_x;
        const float hy = w->hero_y;
        uint32_t s = w->rng_state;
        std::vector<Expected> want;
        if (c.activity == ACTIVITY_WINGS) {
            const float u1 = replay_draw(&s);
            want.push_back({(double)((u1 - 0.5f) * 26.0f), hy - 8.0f, -6.0f, 6.0f, 0.7f, PARTICLE_FLAKE, 0xFFFFFF});
        } else if (c.activity == ACTIVITY_FLYING_CAR && c.airborne) {
            // An airborne flying car emits two flames, 10 px behind and 5 px ahead, each with two
            // draws.
            for (double jet : {-10.0, 5.0}) {
                const float u = replay_draw(&s);
                const float v = replay_draw(&s);
                want.push_back({jet, hy - 1.0f, (u - 0.5f) * 10.0f, 8.0f * v + 18.0f, 0.4f, PARTICLE_FLAME, 0xFFA030});
            }
        } else if (c.activity == ACTIVITY_FLYING_CAR) {
            want.push_back({-15.0, hy - 3.0f, -10.0f, -4.0f, 0.5f, PARTICLE_SMOKE, 0xC8C8D4});
        } else if (c.activity == ACTIVITY_MAGIC_CARPET) {
            // The carpet's sparkle takes four draws: height jitter, backward speed, vertical speed
            // and colour.
            const float u1 = replay_draw(&s), u2 = replay_draw(&s), u3 = replay_draw(&s), u4 = replay_draw(&s);
            want.push_back({-15.0, hy - 2.0f + (u1 - 0.5f) * 3.0f, -8.0f * u2 - 10.0f, (u3 - 0.3f) * 8.0f, 0.8f,
                            PARTICLE_SPARKLE, sparkle_colours[(int)(3.0f * u4) % 3]});
        } else {
            const float u1 = replay_draw(&s), u2 = replay_draw(&s);
            want.push_back({-8.0, hy - 2.0f, 4.0f * u1 - 6.0f, 8.0f * u2 + 14.0f, 0.6f, PARTICLE_SMOKE, 0xD8D8E4});
        }
        step_hero_activity(w, 0.02f);
        // Each emission resets the timer to its activity's full interval.
        EXPECT_FLOAT_EQ(w->emit_timer, c.interval) << c.activity;
        ASSERT_EQ(live_particles(w), (int)want.size()) << c.activity;
        for (size_t k = 0; k < want.size(); ++k) {
            const Particle& p = w->particles[k];
            // The x positions are doubles, so the offset is added to the double hero_x exactly as
            // the emitter does.
            EXPECT_EQ(p.x, hx + want[k].dx) << c.activity << " " << k;
            EXPECT_EQ(p.y, want[k].y) << c.activity << " " << k;
            EXPECT_EQ(p.vx, want[k].vx) << c.activity << " " << k;
            EXPECT_EQ(p.vy, want[k].vy) << c.activity << " " << k;
            EXPECT_EQ(p.life, want[k].life) << c.activity << " " << k;
            EXPECT_EQ(p.life_max, want[k].life) << c.activity << " " << k;
            EXPECT_EQ(p.kind, want[k].kind) << c.activity << " " << k;
            EXPECT_EQ(p.colour, want[k].colour) << c.activity << " " << k;
        }
    }
}
