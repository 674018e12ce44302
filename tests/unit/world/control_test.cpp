/*
 * Exercises the world's control API. It covers fast-forward limits, the force setters that store a
 * value plus one with zero meaning not forced, starting or landing an activity on demand, forcing
 * a season, visitor bounds, plain getters, and the bounds of the hero flicker curve. Each test
 * builds a world with make_world and checks World fields directly after the calls.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <cstring>
#include <memory>
#include <vector>

#include "world/environment.h"
#include "world/hero.h"
#include "world/world.h"
#include "support/world_fixtures.h"

TEST(ControlApi, fast_forward_runs_whole_thirtieths_until_the_time_is_used) {
    WorldPtr w = make_world(320, 180, 8);
    const double start = w->total_time;
    world_fast_forward(w.get(), 1.0);
    // After thirty subtractions the remainder is still a hair above 0: 31 steps.
    EXPECT_NEAR(w->total_time - start, 31.0 / 30.0, 1e-9);

    const double mid = w->total_time;
    // Zero, negative, infinite and NaN durations must all leave the world untouched. The EXPECT_EQ
    // below compares total_time exactly.
    world_fast_forward(w.get(), 0.0);
    world_fast_forward(w.get(), -3.0);
    world_fast_forward(w.get(), std::numeric_limits<double>::infinity());
    world_fast_forward(w.get(), std::nan(""));
    EXPECT_EQ(w->total_time, mid);
}

TEST(ControlApi, fast_forward_past_a_year_returns_at_once_and_changes_nothing) {
    WorldPtr w = make_world(320, 180, 8);
    world_fast_forward(w.get(), 2.0);
    std::vector<unsigned char> before(sizeof(World));
    // A byte snapshot of the whole World, so any write by a rejected call, even to padding-free
    // scratch fields, fails the comparison.
    std::memcpy(before.data(), w.get(), sizeof(World));
    // Past the bound the loop would run for hours; from about 5.6e14 s on a
    // thirtieth no longer changes the remaining time, and it would never end.
    for (double seconds : {FAST_FORWARD_MAX_SECONDS * (1.0 + 1e-12), 1e8, 5.6e14, 1e300,
                           std::numeric_limits<double>::max()}) {
        world_fast_forward(w.get(), seconds);
        ASSERT_EQ(std::memcmp(before.data(), w.get(), sizeof(World)), 0) << seconds;
    }
    EXPECT_GE(FAST_FORWARD_MAX_SECONDS, 365.0 * 86400.0);
}

// For a setter with count kinds, values 0 to count-1 are stored as value+1, and count or more
// clears the field to 0. For example, world_force_vehicle(10) stores 11 and
// world_force_vehicle(11) stores 0. UINT_MAX clears too, rather than wrapping to 0 by the
// addition.
TEST(ControlApi, unsigned_setters_store_value_plus_one_or_clear) {
    WorldPtr w = make_world(320, 180, 8);
    struct Case {
        void (*set)(World*, unsigned);
        unsigned count;
        uint32_t World::*field;
    };
    const Case cases[] = {
        {world_force_vehicle, 11, &World::forced_vehicle_kind},
        {world_force_boat, 6, &World::forced_boat_kind},
        {world_force_dive_variant, 2, &World::forced_dive_variant},
    };
    for (const Case& c : cases) {
        c.set(w.get(), c.count - 1);
        EXPECT_EQ(w.get()->*c.field, c.count);
        c.set(w.get(), c.count);
        EXPECT_EQ(w.get()->*c.field, 0u);
        c.set(w.get(), 0);
        EXPECT_EQ(w.get()->*c.field, 1u);
        c.set(w.get(), UINT_MAX);
        EXPECT_EQ(w.get()->*c.field, 0u);
    }
    // The landscape setter follows the same rule, and these calls show it accepts 0 to 6.
    world_force_landscape_type(w.get(), 6);
    EXPECT_EQ(w->forced_landscape_type, 7);
    world_force_landscape_type(w.get(), 7);
    EXPECT_EQ(w->forced_landscape_type, 0);
}

TEST(ControlApi, signed_setters_never_overflow) {
    WorldPtr w = make_world(320, 180, 8);
    const struct {
        int value;
        int32_t stored;
    } cases[] = {{-1, 0}, {INT_MIN, 0}, {0, 1}, {9, 10}, {500, 501}, {INT_MAX - 1, INT_MAX}, {INT_MAX, 0}};
    for (const auto& c : cases) {
        world_force_holiday(w.get(), c.value);
        world_force_landmark(w.get(), c.value);
        world_force_date_format(w.get(), c.value);
        // Sets two fields, forced_carrier and forced_balloon_shape, from separate arguments. The
        // lines after the loop show each is checked on its own.
        world_force_carrier(w.get(), c.value, c.value);
        EXPECT_EQ(w->forced_holiday, c.stored) << c.value;
        EXPECT_EQ(w->forced_landmark, c.stored) << c.value;
        EXPECT_EQ(w->forced_date_format, c.stored) << c.value;
        EXPECT_EQ(w->forced_carrier, c.stored) << c.value;
        EXPECT_EQ(w->forced_balloon_shape, c.stored) << c.value;
        // Stepping after each set checks that the world accepts every stored value.
        world_step(w.get(), 0.01);
    }
    world_force_carrier(w.get(), 2, -1);
    EXPECT_EQ(w->forced_carrier, 3);
    EXPECT_EQ(w->forced_balloon_shape, 0);
}

TEST(ControlApi, start_activity_zero_lands_a_flight_at_once) {
    WorldPtr w = make_world(320, 180, 8);
    world_start_activity(w.get(), ACTIVITY_WINGS);
    EXPECT_EQ(world_get_activity(w.get()), ACTIVITY_WINGS);
    for (int i = 0; i < 30 * 6; ++i) world_step(w.get(), 1.0 / 30.0);
    ASSERT_GT(world_get_altitude(w.get()), 10.0f);
    // Activity 0 means walk now. It drops the altitude to 0 and sets a 5 second wait before the
    // next choice. The step that follows puts hero_y back on the terrain under the hero.
    world_start_activity(w.get(), 0);
    EXPECT_EQ(world_get_activity(w.get()), ACTIVITY_WALK);
    EXPECT_EQ(world_get_altitude(w.get()), 0.0f);
    EXPECT_EQ(w->next_activity_timer, 5.0f);
    world_step(w.get(), 1.0 / 30.0);
    EXPECT_EQ(w->hero_y, (float)(w->ground_row - world_get_terrain_at_hero(w.get())));

    const uint32_t before = w->rng_state;
    // An out-of-range activity changes nothing and takes no random draw.
    world_start_activity(w.get(), 12);
    EXPECT_EQ(world_get_activity(w.get()), ACTIVITY_WALK);
    EXPECT_EQ(w->rng_state, before);
}

TEST(ControlApi, force_season_uses_the_low_two_bits) {
    WorldPtr w = make_world(320, 180, 8);
    // Only the low two bits count, so 6 selects season 2, autumn. The season origin is moved so
    // that (origin + hero_x) mod 3200 comes to 960.
    world_force_season(w.get(), 6);
    EXPECT_EQ(world_get_season(w.get()), SEASON_AUTUMN);
    EXPECT_EQ(w->season_anchor, (uint32_t)SEASON_AUTUMN);
    const double into_zone = fmod(w->season_origin + w->hero_x, 3200.0);
    EXPECT_NEAR(into_zone, 960.0, 1e-6);
    world_force_season(w.get(), SEASON_WINTER);
    EXPECT_EQ(world_get_season(w.get()), SEASON_WINTER);
}

TEST(ControlApi, visitor_queries_and_spawns_out_of_range_do_nothing) {
    WorldPtr w = make_world(320, 180, 8);
    const uint32_t before = w->rng_state;
    // Kinds 0 and 28 are both rejected before any random draw.
    world_spawn_visitor(w.get(), 0);
    world_spawn_visitor(w.get(), 28);
    EXPECT_EQ(w->rng_state, before);
    EXPECT_EQ(world_count_visitors(w.get()), 0);
    // Counting looks at every slot's kind, so filled slots need not be contiguous.
    w->visitors[2].kind = VISITOR_GHOST;
    w->visitors[0].kind = VISITOR_FOX;
    EXPECT_EQ(world_count_visitors(w.get()), 2);
}

TEST(ControlApi, getters_read_their_fields) {
    WorldPtr w = make_world(320, 180, 8);
    w->vehicle_kind = 4;
    w->boat_kind = 5;
    w->dive_variant = 1;
    w->activity_phase = 3;
    w->flight_phase = 2;
    w->lake_active = 1;
    EXPECT_EQ(world_get_vehicle(w.get()), 4);
    EXPECT_EQ(world_get_boat(w.get()), 5);
    EXPECT_EQ(world_get_dive_variant(w.get()), 1);
    EXPECT_EQ(world_get_activity_state(w.get()), 3);
    EXPECT_EQ(world_has_lake(w.get()), 1);
}

TEST(HeroFlicker, stays_within_its_bounds_and_dips_on_its_cycles) {
    WorldPtr w = make_world(320, 180, 8);
    float lowest = 10.0f, highest = -10.0f;
    // 434 seconds holds a whole number of both the 14 and the 31 second cycles, so every
    // combination of their phases is sampled.
    for (int i = 0; i < 30 * 434; ++i) {  // 14 x 31 seconds
        w->total_time = i / 30.0;
        const float f = world_get_hero_flicker(w.get());
        EXPECT_EQ(f, hero_flicker((float)w->total_time));
        lowest = fminf(lowest, f);
        highest = fmaxf(highest, f);
    }
    EXPECT_GE(lowest, 0.88f * 0.18f);
    EXPECT_LE(highest, 0.86f);
    EXPECT_LT(lowest, 0.5f);  // the two dips meet somewhere in the long cycle
    EXPECT_GT(highest, 0.85f);
    // Far from both dips the hero shines at 0.86 times the shimmer.
    w->total_time = 6.0;  // p = 10/14, q = 17/31
    // Away from both dips the result is the shimmer term times 0.86.
    EXPECT_NEAR(world_get_hero_flicker(w.get()), (0.94f + 0.06f * sinf(66.0f)) * 0.86f, 1e-6f);
}
