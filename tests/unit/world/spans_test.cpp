/*
 * Tests vehicle and boat choice and the spans each activity places ahead of the hero. Each choice
 * table has one row per last kind plus a final base row, and the row for kind k zeroes k's weight
 * so that kind is never picked twice running. A one-shot forced kind is honoured without changing
 * how far the random stream advances, and out-of-range kinds fall back to a valid spec. The span
 * tests check start positions, lengths from duration and speed, lake depths, mutual clearing of
 * overlapping spans, and the exact order and count of random draws each placement takes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "art/vehicle_specs.h"
#include "world/hero.h"
#include "world/random.h"
#include "world/spans.h"
#include "world/world.h"
#include "support/world_fixtures.h"

TEST(VehicleTables, choice_rows_drop_the_last_kind_and_sum_their_weights) {
    // Rows 0..COUNT are checked, with row COUNT being the unrestricted base row.
    for (int last = 0; last <= (int)VEHICLE_KIND_COUNT; ++last) {
        float sum = 0.0f;
        for (int k = 0; k < (int)VEHICLE_KIND_COUNT; ++k) {
            const float w = vehicle_choice_weights[last].weights[k];
            // Every row equals the base row with only its own kind's weight set to 0.
            EXPECT_EQ(w, k == last ? 0.0f : vehicle_choice_weights[VEHICLE_KIND_COUNT].weights[k]);
            sum += w;
        }
        EXPECT_NEAR(vehicle_choice_weights[last].sum, sum, 1e-4f) << last;
    }
    // The base row sums to 14.2 and the buggy row to 10.2, so the buggy's own weight is 4.0.
    EXPECT_FLOAT_EQ(vehicle_choice_weights[VEHICLE_KIND_COUNT].sum, 14.2f);
    EXPECT_FLOAT_EQ(vehicle_choice_weights[VEHICLE_BUGGY].sum, 10.2f);
    for (int last = 0; last <= (int)BOAT_KIND_COUNT; ++last) {
        float sum = 0.0f;
        for (int k = 0; k < (int)BOAT_KIND_COUNT; ++k) {
            const float w = boat_choice_weights[last].weights[k];
            EXPECT_EQ(w, k == last ? 0.0f : boat_choice_weights[BOAT_KIND_COUNT].weights[k]);
            sum += w;
        }
        EXPECT_NEAR(boat_choice_weights[last].sum, sum, 1e-4f) << last;
    }
    EXPECT_FLOAT_EQ(boat_choice_weights[BOAT_KIND_COUNT].sum, 5.7f);
}

TEST(VehicleChoice, the_same_kind_never_comes_twice_running) {
    WorldPtr w = make_world(320, 192, 5);
    int buggies = 0;
    // Each of the 20000 rounds chooses one vehicle and one boat and checks both against the
    // previous choice.
    for (int i = 0; i < 20000; ++i) {
        const int32_t last_vehicle = w->last_vehicle_kind;
        const int32_t last_boat = w->last_boat_kind;
        choose_vehicle_kind(w.get());
        choose_boat_kind(w.get());
        ASSERT_LT(w->vehicle_kind, (uint32_t)VEHICLE_KIND_COUNT);
        ASSERT_LT(w->boat_kind, (uint32_t)BOAT_KIND_COUNT);
        ASSERT_NE((int32_t)w->vehicle_kind, last_vehicle);
        ASSERT_NE((int32_t)w->boat_kind, last_boat);
        EXPECT_EQ(w->last_vehicle_kind, (int32_t)w->vehicle_kind);
        buggies += w->vehicle_kind == VEHICLE_BUGGY;
    }
    // About 4 in 13 after another kind and never after itself: some 23 % of the trips.
    EXPECT_GT(buggies, 4200);
    // 4200..5200 out of 20000 is 21 % to 26 % buggies.
    EXPECT_LT(buggies, 5200);
}

TEST(VehicleChoice, a_forced_kind_is_used_once_and_the_stream_advances_as_without_it) {
    WorldPtr plain = make_world(320, 192, 9);
    WorldPtr forced = make_world(320, 192, 9);
    world_force_vehicle(forced.get(), VEHICLE_SEMI_TRUCK);
    world_force_boat(forced.get(), BOAT_DUCK_FLOAT);
    choose_vehicle_kind(plain.get());
    choose_vehicle_kind(forced.get());
    choose_boat_kind(plain.get());
    choose_boat_kind(forced.get());
    EXPECT_EQ(forced->vehicle_kind, (uint32_t)VEHICLE_SEMI_TRUCK);
    EXPECT_EQ(forced->boat_kind, (uint32_t)BOAT_DUCK_FLOAT);
    EXPECT_EQ(forced->forced_vehicle_kind, 0u);
    EXPECT_EQ(forced->forced_boat_kind, 0u);
    // Both worlds start from the same seed. Equal rng_state afterwards means the forced choices
    // consumed the same draws as the ordinary ones.
    EXPECT_EQ(forced->rng_state, plain->rng_state);
    // A forced value past the table (written straight into the record) is dropped, never read.
    forced->forced_vehicle_kind = 40;
    forced->forced_boat_kind = 0xFFFFFFFFu;
    choose_vehicle_kind(forced.get());
    choose_boat_kind(forced.get());
    // The out-of-range forced values are ignored, a kind is drawn as usual, and the forced fields
    // are still cleared.
    EXPECT_LT(forced->vehicle_kind, (uint32_t)VEHICLE_KIND_COUNT);
    EXPECT_LT(forced->boat_kind, (uint32_t)BOAT_KIND_COUNT);
    EXPECT_EQ(forced->forced_vehicle_kind, 0u);
    EXPECT_EQ(forced->forced_boat_kind, 0u);
}

TEST(VehicleChoice, kinds_out_of_range_read_a_valid_record) {
    // Any kind at or past the count maps to the convertible's spec, and any boat kind past the
    // count maps to the sailboat's.
    EXPECT_EQ(vehicle_spec_of(VEHICLE_KIND_COUNT), &vehicle_specs[VEHICLE_CONVERTIBLE]);
    EXPECT_EQ(vehicle_spec_of(0xFFFFFFFFu), &vehicle_specs[VEHICLE_CONVERTIBLE]);
    EXPECT_EQ(boat_spec_of(BOAT_KIND_COUNT), &boat_specs[BOAT_SAILBOAT]);
    EXPECT_EQ(vehicle_spec_of(VEHICLE_BUGGY), &vehicle_specs[VEHICLE_BUGGY]);
}

TEST(Spans, each_activity_places_its_span_beyond_the_screen_edge) {
    struct Case {
        uint32_t activity;
        int kind;  // forced vehicle or boat, -1 none
        double lead;
        bool lake, road, hills;
        int32_t pier;
    } cases[] = {
        {ACTIVITY_SUBMARINE, -1, 28.0, true, false, false, 0},
        {ACTIVITY_SWIM, -1, 28.0, true, false, false, 0},
        {ACTIVITY_BOAT, BOAT_SAILBOAT, 28.0, true, false, false, 0},
        {ACTIVITY_BOAT, BOAT_TUGBOAT, 36.0, true, false, false, 40},
        {ACTIVITY_BOAT, BOAT_CRUISE_SHIP, 36.0, true, false, false, 70},
        {ACTIVITY_ROAD_TRIP, VEHICLE_CAR, 28.0, false, true, false, 0},
        {ACTIVITY_ROAD_TRIP, VEHICLE_BUGGY, 28.0, false, false, true, 0},
    };
    for (const Case& c : cases) {
        WorldPtr w = make_world(320, 192, 5);
        if (c.kind >= 0) {
            if (c.activity == ACTIVITY_BOAT) world_force_boat(w.get(), (unsigned)c.kind);
            else world_force_vehicle(w.get(), (unsigned)c.kind);
        }
        // The span starts 0.7 × 320 = 224 px past the hero, plus a lead of 28, or 36 for the two
        // boats that get piers of 40 and 70 px.
        const double start = 320 * 0.7 + w->hero_x + c.lead;
        start_activity(w.get(), c.activity);
        EXPECT_EQ(w->lake_active != 0, c.lake) << c.activity << " " << c.kind;
        EXPECT_EQ(w->road_active != 0, c.road) << c.activity << " " << c.kind;
        EXPECT_EQ(w->hills_active != 0, c.hills) << c.activity << " " << c.kind;
        if (c.lake) {
            EXPECT_EQ(w->lake_start_x, start);
            EXPECT_EQ(w->pier_length, c.pier);
            // Every lake in these cases is longer than 300 px.
            EXPECT_GT(w->lake_end_x, w->lake_start_x + 300.0);
        } else {
            const VehicleSpec& s = vehicle_specs[c.kind];
            const double end =
                start + (double)((float)s.length + (w->activity_duration * s.speed + 144.0f + 190.0f));
            EXPECT_EQ(c.hills ? w->hills_start_x : w->road_start_x, start);
            EXPECT_EQ(c.hills ? w->hills_end_x : w->road_end_x, end);
            // road_level lies in 2..6 for roads and hills alike.
            EXPECT_GE(w->road_level, 2);
            EXPECT_LE(w->road_level, 6);
        }
        if (c.hills) {
            // These ranges match 22 + 5u and 170 + 60u from the draw-order test below.
            EXPECT_GE(w->hills_amplitude, 22.0f);
            EXPECT_LT(w->hills_amplitude, 27.0f);
            EXPECT_GE(w->hills_wavelength, 170.0f);
            EXPECT_LT(w->hills_wavelength, 230.0f);
        }
        // Starting an activity always resets its phase to 0.
        EXPECT_EQ(w->activity_phase, 0u);
    }
}

TEST(Spans, a_motor_boat_lake_fits_both_piers_and_the_crossing) {
    WorldPtr w = make_world(320, 192, 5);
    world_force_boat(w.get(), BOAT_JET_SKI);
    start_activity(w.get(), ACTIVITY_BOAT);
    const BoatSpec& s = boat_specs[BOAT_JET_SKI];
    EXPECT_GE(w->activity_duration, s.duration_min);
    EXPECT_LT(w->activity_duration, s.duration_max);
    // The length is rebuilt in float in the same order, so exact equality holds once it is widened
    // to double.
    const float length = 2.0f * 28.0f + (w->activity_duration * s.speed + 24.0f) + 150.0f;
    EXPECT_EQ(w->lake_end_x - w->lake_start_x, (double)length);
}

TEST(Spans, swim_lakes_follow_the_dive_variant) {
    for (unsigned variant = 0; variant < 2; ++variant) {
        WorldPtr w = make_world(320, 192, 5);
        world_force_dive_variant(w.get(), variant);
        start_activity(w.get(), ACTIVITY_SWIM);
        EXPECT_EQ(w->dive_variant, variant);
        // The forced variant is used and then cleared.
        EXPECT_EQ(w->forced_dive_variant, 0u);
        if (variant == DIVE_DEEP) {
            EXPECT_EQ(w->lake_kind, (uint32_t)LAKE_DEEP);
            // At height 192 a deep lake lies between 130.56 and 142.08 (0.68h to 0.74h), above the
            // 124 floor.
            EXPECT_GE(w->lake_depth, 124.0f);
            EXPECT_LE(w->lake_depth, 0.74f * 192.0f);
        } else {
            EXPECT_EQ(w->lake_kind, (uint32_t)LAKE_LAGOON);
            EXPECT_GE(w->lake_depth, 38.0f);
            // At height 192 a lagoon lies between 40.32 and 44.16 (0.21h to 0.23h), above the 38
            // floor.
            EXPECT_LE(w->lake_depth, 0.23f * 192.0f);
        }
    }
}

TEST(Spans, overlapping_spans_clear_each_other_but_touching_ones_survive) {
    struct Case {
        double gap;  // road end minus lake start
        bool road_survives;
    } cases[] = {{0.0, true}, {-5.0, true}, {0.5, false}, {40.0, false}};
    for (const Case& c : cases) {
        WorldPtr w = make_world(320, 192, 5);
        const double lake_start = 320 * 0.7 + w->hero_x + 28.0;
        w->road_active = 1;
        w->road_start_x = lake_start - 500.0;
        w->road_end_x = lake_start + c.gap;
        w->hills_active = 1;
        w->hills_start_x = w->road_start_x;
        w->hills_end_x = w->road_end_x;
        place_lake_span(w.get(), 400.0f, 0, ACTIVITY_SUBMARINE);
        EXPECT_EQ(w->road_active != 0, c.road_survives) << c.gap;
        // Road and hills are cleared or kept together.
        EXPECT_EQ(w->hills_active != 0, c.road_survives) << c.gap;
    }
    // A road that only touches a lake leaves it; one that runs into it clears it.
    for (const Case& c : cases) {
        WorldPtr w = make_world(320, 192, 5);
        // place_road_span reads activity_duration and vehicle_kind, so both are set here without
        // starting an activity.
        w->activity_duration = 10.0f;
        w->vehicle_kind = VEHICLE_CAR;
        const double road_start = 320 * 0.7 + w->hero_x + 28.0;
        w->lake_active = 1;
        w->lake_start_x = road_start - 300.0;
        w->lake_end_x = road_start + c.gap;
        place_road_span(w.get());
        EXPECT_EQ(w->lake_active != 0, c.road_survives) << c.gap;
    }
}

// Every span takes a fixed number of draws in a fixed order, ending with one raw
// step of the stream as its seed: later choices stay where they would be.
TEST(Spans, spans_take_their_draws_in_order_and_seed_from_the_next_raw_step) {
    struct Case {
        uint32_t activity;
        unsigned dive;     // forced dive variant for swims
        int draws_before;  // draws before the seed
    } cases[] = {
        {ACTIVITY_SUBMARINE, 0, 1},
        {ACTIVITY_BOAT, 0, 1},
        {ACTIVITY_SWIM, DIVE_SNORKEL, 3},
        {ACTIVITY_SWIM, DIVE_DEEP, 3},
    };
    for (const Case& c : cases) {
        WorldPtr w = make_world(320, 192, 5);
        if (c.activity == ACTIVITY_SWIM) world_force_dive_variant(w.get(), c.dive);
        // A scratch World holds a copy of the stream state, so the expected draws can be replayed
        // without touching w.
        auto stream = std::make_unique<World>();
        stream->rng_state = w->rng_state;
        float u[3] = {};
        for (int i = 0; i < c.draws_before; ++i) u[i] = rng_draw(stream.get());
        // The seed is one raw rng_next taken after the unit draws.
        const uint32_t seed = rng_next(stream.get());
        place_lake_span(w.get(), 400.0f, 0, c.activity);
        EXPECT_EQ(w->lake_seed, seed) << c.activity;
        // Equal states after placement show that the span took exactly the replayed draws and no
        // more.
        EXPECT_EQ(w->rng_state, stream->rng_state) << c.activity;
        const float h = (float)w->height;
        if (c.activity == ACTIVITY_SUBMARINE) {
            // Submarine and boat lakes take their depth from the first draw, with floors of 108
            // and 64.
            EXPECT_EQ(w->lake_depth, fmaxf((0.56f + 0.07f * u[0]) * h, 108.0f));
        } else if (c.activity == ACTIVITY_BOAT) {
            EXPECT_EQ(w->lake_depth, fmaxf((0.38f + 0.12f * u[0]) * h, 64.0f));
        } else if (c.dive == DIVE_DEEP) {
            // Swims draw three values and take their depth from the third.
            EXPECT_EQ(w->lake_depth, fmaxf((0.68f + 0.06f * u[2]) * h, 124.0f));
        } else {
            EXPECT_EQ(w->lake_depth, fmaxf((0.21f + 0.02f * u[2]) * h, 38.0f));
        }
    }

    // The buggy's hills: the road level, amplitude, wavelength, phase, then the seed.
    WorldPtr w = make_world(320, 192, 5);
    w->vehicle_kind = VEHICLE_BUGGY;
    w->activity_duration = 12.0f;
    auto stream = std::make_unique<World>();
    stream->rng_state = w->rng_state;
    const float level = rng_draw(stream.get()), amplitude = rng_draw(stream.get()),
                wavelength = rng_draw(stream.get()), phase = rng_draw(stream.get());
    const uint32_t seed = rng_next(stream.get());
    place_road_span(w.get());
    // The level is floor(5u) + 2, which gives 2..6.
    EXPECT_EQ(w->road_level, (int32_t)(5.0f * level) + 2);
    EXPECT_EQ(w->hills_amplitude, 22.0f + 5.0f * amplitude);
    EXPECT_EQ(w->hills_wavelength, 170.0f + 60.0f * wavelength);
    EXPECT_EQ(w->hills_phase, 6.28f * phase);
    EXPECT_EQ(w->hills_seed, seed);
    // Equal states show the hills placement took exactly four draws plus one raw step.
    EXPECT_EQ(w->rng_state, stream->rng_state);
}
