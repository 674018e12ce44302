/*
 * Tests spawn_visitor and step_visitor_spawner on a world from make_world_with_strolling_hero: a
 * walking hero at x 1100, the camera at 1000, empty pools and 20 s until the next activity. The
 * tests cover when a spawn is refused (busy slots, the wrong activity or phase, no room or depth
 * in a lake, a hero not deep in the tunnel), where each visitor enters, and the exact order in
 * which spawn_visitor takes values from the world's random stream. That order is replayed on a
 * ShadowStream, and both streams must end on the same rng_state.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "world/random.h"
#include "world/terrain.h"
#include "world/visitors.h"
#include "world/world.h"
#include "support/world_fixtures.h"

namespace {

WorldPtr make_world_with_strolling_hero(uint32_t seed = 7) {
    WorldPtr w = make_fresh_world(320, 180, seed);
    memset(w->visitors, 0, sizeof w->visitors);
    memset(w->particles, 0, sizeof w->particles);
    w->activity = ACTIVITY_WALK;
    w->activity_phase = 0;
    w->paused = 0;
    // 20 s left is the long walk of the companion test, where 8 s brings no companion.
    w->next_activity_timer = 20.0f;
    w->camera_x = 1000.0;
    w->hero_x = 1100.0;
    // An offset of 0 keeps sky visitors on the unpanned height branch, which takes effect below 41
    // in the draw-order test.
    w->view_offset_y = 0;
    return w;
}

int busy_slots(const World* w) {
    int n = 0;
    for (const Visitor& v : w->visitors) n += v.kind != VISITOR_NONE;
    return n;
}

// A lake from x 800 to 2800 under the hero, deep enough for every swimmer in its middle.
void lay_out_lake(World* w, float depth) {
    w->lake_active = 1;
    w->lake_start_x = 800.0;
    w->lake_end_x = 2800.0;
    w->lake_depth = depth;
    w->lake_seed = 99;
    // The hero 20 px below the ground row is in the water over the lake.
    w->hero_y = (float)w->ground_row + 20.0f;
}

}  // namespace

TEST(VisitorSpawner, two_busy_slots_postpone_the_attempt_without_drawing) {
    WorldPtr w = make_world_with_strolling_hero();
    w->visitors[0].kind = VISITOR_FOX;
    // Slots 0 and 2 are taken with slot 1 free between them, yet the spawner still counts two busy
    // slots.
    w->visitors[2].kind = VISITOR_GHOST;
    w->visitor_spawn_timer = 0.01f;
    const uint32_t stream = w->rng_state;
    step_visitor_spawner(w.get(), 0.05f);
    // With two busy slots an expired timer is reset to 3 s, no value is drawn and nothing is
    // added.
    EXPECT_FLOAT_EQ(w->visitor_spawn_timer, 3.0f);
    EXPECT_EQ(w->rng_state, stream);
    EXPECT_EQ(busy_slots(w.get()), 2);
}

TEST(VisitorSpawner, three_busy_slots_leave_spawn_visitor_without_effect) {
    WorldPtr w = make_world_with_strolling_hero();
    for (Visitor& v : w->visitors) v.kind = VISITOR_SLIME;
    Visitor before[VISITOR_SLOT_COUNT];
    memcpy(before, w->visitors, sizeof before);
    const uint32_t stream = w->rng_state;
    spawn_visitor(w.get(), VISITOR_DRAGON);
    EXPECT_EQ(w->rng_state, stream);
    // A pool with every slot taken leaves both the slots and the stream unchanged, byte for byte.
    EXPECT_EQ(memcmp(before, w->visitors, sizeof before), 0);
}

TEST(VisitorSpawner, each_activity_brings_only_its_own_visitors_in_the_right_phase) {
    struct Case {
        const char* name;
        uint32_t activity;
        uint32_t phase;
        float phase_time;
        float duration;
        // The allowed kinds are a range of enum values, so each case relies on the order of the
        // visitor kinds.
        uint32_t lowest_kind;  // 0: nothing may come
        uint32_t highest_kind;
    };
    const Case cases[] = {
        {"rocket mid-cruise", ACTIVITY_ROCKET, ROCKET_PHASE_CRUISE, 3.0f, 12.0f, VISITOR_FLYING_SAUCER,
         VISITOR_FLYING_SAUCER},
        {"rocket cruise ending", ACTIVITY_ROCKET, ROCKET_PHASE_CRUISE, 3.0f, 7.9f, 0, 0},
        {"rocket cruise starting", ACTIVITY_ROCKET, ROCKET_PHASE_CRUISE, 1.5f, 12.0f, 0, 0},
        {"rocket climbing", ACTIVITY_ROCKET, ROCKET_PHASE_CLIMB, 3.0f, 12.0f, 0, 0},
        {"drill tunnelling", ACTIVITY_DRILL, DRILL_PHASE_TUNNEL, 1.0f, 10.0f, VISITOR_HEDGEHOG, VISITOR_TORTOISE},
        {"drill tunnel ending", ACTIVITY_DRILL, DRILL_PHASE_TUNNEL, 8.0f, 10.0f, 0, 0},
        {"drill digging down", ACTIVITY_DRILL, DRILL_PHASE_DIG_DOWN, 1.0f, 10.0f, 0, 0},
        {"boat boarding", ACTIVITY_BOAT, BOAT_PHASE_BOARD, 1.0f, 10.0f, 0, 0},
        {"submarine surfacing", ACTIVITY_SUBMARINE, SUBMARINE_PHASE_RISE, 1.0f, 10.0f, 0, 0},
        {"swim wading", ACTIVITY_SWIM, SWIM_PHASE_WADE, 1.0f, 10.0f, 0, 0},
        {"wings", ACTIVITY_WINGS, 0, 1.0f, 10.0f, VISITOR_FLAME_SPIRIT, VISITOR_FLYING_SAUCER},
        {"road trip", ACTIVITY_ROAD_TRIP, ROAD_TRIP_PHASE_RIDE, 1.0f, 10.0f, VISITOR_FLAME_SPIRIT,
         VISITOR_FLYING_SAUCER},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            WorldPtr w = make_world_with_strolling_hero(seed);
            w->activity = c.activity;
            w->activity_phase = c.phase;
            w->phase_time = c.phase_time;
            w->activity_duration = c.duration;
            w->altitude = -60.0f;
            // Hero 60 px down at altitude -60 meets the burrowers' depth rule; at -10 they are
            // refused.
            w->hero_y = (float)w->ground_row + 60.0f;
            w->visitor_spawn_timer = 0.0f;
            step_visitor_spawner(w.get(), 0.01f);
            const uint32_t kind = w->visitors[0].kind;
            if (c.lowest_kind == 0) {
                EXPECT_EQ(kind, 0u) << c.name;
                // A refusal leaves slot 0 empty and retries after 2.5 s, while a spawn waits 3 s
                // or more.
                EXPECT_FLOAT_EQ(w->visitor_spawn_timer, 2.5f) << c.name;
            } else {
                EXPECT_GE(kind, c.lowest_kind) << c.name << " seed " << seed;
                EXPECT_LE(kind, c.highest_kind) << c.name << " seed " << seed;
                EXPECT_GE(w->visitor_spawn_timer, 3.0f) << c.name;
            }
        }
    }
}

TEST(VisitorSpawner, companions_join_only_a_hero_walking_on_for_a_while) {
    int companions_long_walk = 0;
    int companions_short_walk = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        for (int short_walk = 0; short_walk < 2; ++short_walk) {
            WorldPtr w = make_world_with_strolling_hero(seed);
            // The two runs differ only in the time left before the next activity.
            w->next_activity_timer = short_walk ? 8.0f : 20.0f;
            w->visitor_spawn_timer = 0.0f;
            step_visitor_spawner(w.get(), 0.01f);
            const uint32_t kind = w->visitors[0].kind;
            ASSERT_NE(kind, 0u);
            if (is_companion_kind(kind)) ++(short_walk ? companions_short_walk : companions_long_walk);
            EXPECT_GE(w->visitor_spawn_timer, 13.0f);
            // After a spawn the next attempt is set between 13 and 30 s away.
            EXPECT_LE(w->visitor_spawn_timer, 30.0f);
        }
    }
    EXPECT_GT(companions_long_walk, 15);
    // Over 60 seeds, more than 15 companions join the long walk and none join the short one.
    EXPECT_EQ(companions_short_walk, 0);
}

TEST(VisitorSpawn, lake_creatures_need_room_and_depth) {
    struct Case {
        const char* name;
        double camera_x;
        float lake_depth;
        bool expect_spawn;
    };
    // The creature comes in at camera_x + 320 + 24.
    const Case cases[] = {
        {"middle of a deep lake", 1400.0, 140.0f, true},
        {"just inside the east margin", 2800.0 - 60.0 - 344.0, 140.0f, true},
        {"inside the east margin", 2800.0 - 59.0 - 344.0, 140.0f, false},
        {"west of the lake", 300.0, 140.0f, false},
        {"shallow lake", 1400.0, 20.0f, false},
    };
    for (const Case& c : cases) {
        WorldPtr w = make_world_with_strolling_hero();
        lay_out_lake(w.get(), c.lake_depth);
        w->activity = ACTIVITY_SUBMARINE;
        w->camera_x = c.camera_x;
        spawn_visitor(w.get(), VISITOR_JELLYFISH);
        const Visitor& v = w->visitors[0];
        EXPECT_EQ(v.kind != 0, c.expect_spawn) << c.name;
        if (v.kind == 0) continue;
        // The lake depth at the creature's column, cast to int as sample_lake_depth takes it.
        const int depth = sample_lake_depth(w.get(), (int)v.x);
        const float below = v.y - (float)w->ground_row;
        EXPECT_GE(below, 26.0f) << c.name;
        // The jellyfish's band: at least 26 px below the ground row and at least 30 px above the
        // lake bed.
        EXPECT_LE(below, (float)depth - 30.0f) << c.name;
        EXPECT_EQ(v.direction, -1);
        EXPECT_LT(v.vx, 0.0f);
    }
}

TEST(VisitorSpawn, lake_creatures_stay_away_without_a_lake_activity) {
    WorldPtr w = make_world_with_strolling_hero();
    lay_out_lake(w.get(), 140.0f);
    w->camera_x = 1400.0;
    w->activity = ACTIVITY_WALK;
    spawn_visitor(w.get(), VISITOR_WHALE);
    // A deep lake is not enough; while the hero walks no whale comes.
    EXPECT_EQ(busy_slots(w.get()), 0);
}

TEST(VisitorSpawn, the_fish_school_keeps_its_own_depth_band) {
    const SwimmerDepth fish = swimmer_depth(VISITOR_FISH_SCHOOL);
    EXPECT_FLOAT_EQ(fish.min_depth, 12.0f);
    EXPECT_FLOAT_EQ(fish.bed_offset, -14.0f);
    const SwimmerDepth jelly = swimmer_depth(VISITOR_JELLYFISH);
    EXPECT_FLOAT_EQ(jelly.min_depth, 26.0f);
    // A band runs from min_depth below the ground row down to the lake depth plus bed_offset.
    EXPECT_FLOAT_EQ(jelly.bed_offset, -30.0f);
    const SwimmerDepth whale = swimmer_depth(VISITOR_WHALE);
    EXPECT_FLOAT_EQ(whale.min_depth, 22.0f);
    EXPECT_FLOAT_EQ(whale.bed_offset, -24.0f);
}

TEST(VisitorSpawn, a_burrower_next_to_another_moves_54_pixels_right_of_it) {
    WorldPtr w = make_world_with_strolling_hero();
    w->activity = ACTIVITY_DRILL;
    w->altitude = -60.0f;
    w->hero_y = (float)w->ground_row + 60.0f;
    // Where the next burrower would land on its own.
    World probe = *w;
    spawn_visitor(&probe, VISITOR_MOLE);
    ASSERT_EQ(probe.visitors[0].kind, (uint32_t)VISITOR_MOLE);
    const double alone_x = probe.visitors[0].x;
    const float alone_y = probe.visitors[0].y;

    w->visitors[0].kind = VISITOR_HEDGEHOG;
    w->visitors[0].x = alone_x - 30.0;
    w->visitors[0].y = alone_y + 10.0f;
    spawn_visitor(w.get(), VISITOR_MOLE);
    ASSERT_EQ(w->visitors[1].kind, (uint32_t)VISITOR_MOLE);
    // The new mole goes to slot 1, 54 px right of the hedgehog, and keeps the lone mole's row.
    EXPECT_DOUBLE_EQ(w->visitors[1].x, alone_x - 30.0 + 54.0);
    EXPECT_FLOAT_EQ(w->visitors[1].y, alone_y);
}

TEST(VisitorSpawn, burrowers_need_a_hero_deep_in_the_tunnel) {
    WorldPtr w = make_world_with_strolling_hero();
    w->activity = ACTIVITY_DRILL;
    w->altitude = -10.0f;
    spawn_visitor(w.get(), VISITOR_EARTHWORM);
    EXPECT_EQ(busy_slots(w.get()), 0);
}

TEST(VisitorSpawn, fly_bys_enter_from_their_side_within_the_sky) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        WorldPtr w = make_world_with_strolling_hero(seed);
        spawn_visitor(w.get(), VISITOR_GHOST);
        const Visitor& v = w->visitors[0];
        ASSERT_EQ(v.kind, (uint32_t)VISITOR_GHOST);
        // A fly-by enters 60 px outside the view on the side it comes from: at 940 when heading
        // right, at 1380 when heading left.
        if (v.direction > 0) EXPECT_DOUBLE_EQ(v.x, 1000.0 - 60.0);
        else EXPECT_DOUBLE_EQ(v.x, 1000.0 + 320.0 + 60.0);
        EXPECT_EQ(v.vx > 0.0f, v.direction > 0);
        // The entry row lies between 0.14 and 0.52 of the ground row, with 0.01 px of float slack.
        EXPECT_GE(v.y, 0.14f * (float)w->ground_row - 0.01f);
        EXPECT_LE(v.y, 0.52f * (float)w->ground_row + 0.01f);
    }
}

TEST(VisitorSpawn, visitors_enter_at_the_screen_edges_however_far_the_hero_has_travelled) {
    // Past 2^31 px (about two years of running) the camera column no longer
    // fits an int; visitors still come in beside the screen and stay a while.
    for (double camera : {2147483000.0, 2147483648.0 + 2000.0, 11000000000.0}) {
        for (uint32_t kind : {(uint32_t)VISITOR_FOX, (uint32_t)VISITOR_GHOST}) {
            WorldPtr w = make_world_with_strolling_hero(3);
            w->camera_x = camera;
            w->hero_x = camera + 100.0;
            spawn_visitor(w.get(), kind);
            const Visitor& v = w->visitors[0];
            ASSERT_EQ(v.kind, kind) << camera;
            const double left = camera - v.x, right = v.x - (camera + 320.0);
            // The visitor must stand 0 to 60 px beside the view on either side, even where the
            // camera column passes 2^31.
            EXPECT_TRUE((left >= 0.0 && left <= 60.0) || (right >= 0.0 && right <= 60.0)) << camera << " " << v.x;
            // The camera column is handed over as a 64-bit value, and the visitor must survive one
            // step there.
            update_visitors(w.get(), 1.0f / 30.0f, (int64_t)camera);
            EXPECT_EQ(w->visitors[0].kind, kind) << camera;
        }
    }
}

namespace {

// A second stream that starts where the world's does, to replay the draws a
// spawn is expected to make.
struct ShadowStream {
    WorldPtr w;
    // The shadow stream lives in a world of its own, so drawing from it leaves the world under
    // test untouched.
    explicit ShadowStream(const World* world) : w(make_world_with_strolling_hero()) { w->rng_state = world->rng_state; }
    uint32_t next() { return rng_next(w.get()); }
    float draw() { return rng_draw(w.get()); }
    // Comparing this with the world's rng_state at the end shows the spawn took exactly the draws
    // replayed, no more and no fewer.
    uint32_t state() const { return w->rng_state; }
};

}  // namespace

TEST(VisitorSpawn, sky_and_ground_visitors_take_their_draws_in_order) {
    struct Case {
        uint32_t kind;
        int32_t view_offset_y;
    };
    const Case cases[] = {
        {VISITOR_GHOST, 0},  {VISITOR_DRAGON, 40},         {VISITOR_BIRD_FLOCK, 41}, {VISITOR_FLYING_SAUCER, 60},
        {VISITOR_FOX, 0},    {VISITOR_GREY_DOG, 45},       {VISITOR_SEED_SPIRIT, 0}, {VISITOR_CLOUD_SPIRIT, 50},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " offset " << c.view_offset_y << " seed " << seed);
            WorldPtr w = make_world_with_strolling_hero(seed);
            w->view_offset_y = c.view_offset_y;
            ShadowStream s(w.get());
            spawn_visitor(w.get(), c.kind);
            const Visitor& v = w->visitors[0];
            ASSERT_EQ(v.kind, c.kind);

            // The first value of the stream becomes the visitor's random bits.
            EXPECT_EQ(v.random_bits, s.next());
            float height;
            if (c.view_offset_y < 41) {
                // Unpanned: 0.14 to 0.52 of the ground row, raised by the offset; a draw of 0.5
                // with offset 0 gives 0.33 x ground_row.
                height = (0.14f + 0.38f * s.draw()) * (float)w->ground_row - (float)c.view_offset_y;
            } else {
                (void)s.next();  // panned up: one value is passed over
                // Panned: one value is skipped, then 0.12 to 0.75 of the full height is taken,
                // less the offset.
                height = (0.12f + 0.63f * s.draw()) * (float)w->height - (float)c.view_offset_y;
            }
            // The facing is drawn for every kind, though companions then face right regardless.
            const int32_t facing = s.draw() < 0.5f ? 1 : -1;
            const float a = s.draw();
            if (is_fly_by_kind(c.kind)) {
                EXPECT_EQ(v.direction, facing);
                EXPECT_FLOAT_EQ(v.y, height);
                EXPECT_EQ(v.bob_y, 0.0f);  // the drawn row comes from the first move
                EXPECT_EQ(v.vx > 0.0f, facing > 0);
            } else if (is_companion_kind(c.kind)) {
                const float b = s.draw();
                EXPECT_EQ(v.direction, 1);
                EXPECT_EQ(v.y, 0.0f);  // drawn on the ground, not at the drawn height
                EXPECT_FLOAT_EQ(v.lifetime, 20.0f + 14.0f * a);
                EXPECT_FLOAT_EQ(v.phase, 1.5f + 2.5f * b);
                // A companion enters 30 px left of the view's edge at 1000.
                EXPECT_DOUBLE_EQ(v.x, 1000.0 - 30.0);
            } else {
                const float b = s.draw();
                EXPECT_EQ(v.direction, facing);
                EXPECT_EQ(v.y, 0.0f);  // follows the hero from the first move
                EXPECT_FLOAT_EQ(v.lifetime, 16.0f + 12.0f * a);
                // Kinds that are neither fly-bys nor companions take a side from the last draw, a
                // phase of 0.6 x 320 = 192 px and an action timer of -60.
                EXPECT_EQ(v.side, b < 0.5f ? -1.0f : 1.0f);
                EXPECT_FLOAT_EQ(v.phase, 0.6f * 320.0f);
                EXPECT_FLOAT_EQ(v.action_timer, -60.0f);
            }
            EXPECT_EQ(w->rng_state, s.state());
        }
    }
}

TEST(VisitorSpawn, a_fish_school_takes_its_draws_in_order_and_sometimes_turns) {
    int turned = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        WorldPtr w = make_world_with_strolling_hero(seed);
        w->activity = ACTIVITY_SUBMARINE;
        lay_out_lake(w.get(), 120.0f);
        ShadowStream s(w.get());
        spawn_visitor(w.get(), VISITOR_FISH_SCHOOL);
        const Visitor& v = w->visitors[0];
        ASSERT_EQ(v.kind, (uint32_t)VISITOR_FISH_SCHOOL);

        EXPECT_EQ(v.random_bits, s.next());
        (void)s.draw();  // the facing, overruled below
        EXPECT_FLOAT_EQ(v.phase, 6.28f * s.draw());
        const float a = s.draw();
        // 1344 is the entry column, camera 1000 + 320 + 24, and its bed offset is the fish's -14.
        const float low = (float)sample_lake_depth(w.get(), 1344) - 14.0f;
        float depth = 64.0f * a - 30.0f + 20.0f;
        // The depth is clamped to the band; a draw of 0.5 gives 32 - 10 = 22 px below the ground
        // row.
        depth = depth < 12.0f ? 12.0f : (depth > low ? low : depth);
        EXPECT_FLOAT_EQ(v.y, (float)w->ground_row + depth);
        const float b = s.draw();
        const float c = s.draw();
        // Below 0.25 the school turns east and takes one more draw for its speed of 5 to 12 px/s;
        // otherwise it swims west at 9 to 22 px/s from b.
        if (c < 0.25f) {
            ++turned;
            EXPECT_FLOAT_EQ(v.vx, 5.0f + 7.0f * s.draw());
            EXPECT_EQ(v.direction, 1);
        } else {
            EXPECT_FLOAT_EQ(v.vx, -(9.0f + 13.0f * b));
            EXPECT_EQ(v.direction, -1);
        }
        EXPECT_FLOAT_EQ(v.lifetime, 40.0f);
        EXPECT_EQ(w->rng_state, s.state());
    }
    // Over 40 seeds at least one school must turn, so the turn branch is exercised.
    EXPECT_GT(turned, 0);
}
