#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "world/local_time.h"
#include "world/step.h"
#include "world/world.h"
#include "support/world_fixtures.h"

namespace {

// The record's bytes with the buffer address blanked out (it differs between worlds).
std::vector<unsigned char> record_bytes(const World* w) {
    World copy;
    memcpy(&copy, w, sizeof copy);
    copy.pixels = nullptr;
    std::vector<unsigned char> bytes(sizeof copy);
    memcpy(bytes.data(), &copy, sizeof copy);
    return bytes;
}

LocalTime fixed_local_time() {
    LocalTime t{};
    t.year = 2026;
    t.month = 5;
    t.day = 9;
    t.weekday = 2;
    t.hour = 10;
    return t;
}

}  // namespace

TEST(WorldStep, step_time_is_clamped_to_a_tenth_of_a_second) {
    WorldPtr w = make_world(320, 192, 5);
    const double start = w->total_time;
    world_step(w.get(), 5.0);
    EXPECT_DOUBLE_EQ(w->total_time - start, 0.1);
    world_step(w.get(), -1.0);
    EXPECT_DOUBLE_EQ(w->total_time - start, 0.1);
    world_step(w.get(), std::nan(""));
    EXPECT_DOUBLE_EQ(w->total_time - start, 0.1);
    world_step(w.get(), 0.04);
    EXPECT_DOUBLE_EQ(w->total_time - start, 0.14);
}

TEST(WorldStep, camera_keeps_the_hero_in_its_screen_column) {
    WorldPtr w = make_world(320, 192, 5);
    for (int i = 0; i < 200; ++i) {
        world_step(w.get(), 1.0 / 30.0);
        EXPECT_EQ(w->camera_x, floor(w->hero_x) - w->hero_screen_x);
    }
}

TEST(ViewPan, hero_on_the_ground_leaves_the_view_at_rest) {
    WorldPtr w = make_world(320, 192, 5);
    ASSERT_EQ(w->ground_row, 145);
    world_step(w.get(), 1.0 / 30.0);
    EXPECT_EQ(w->view_pan, 0.0f);
    EXPECT_EQ(w->view_offset_y, 0);
    EXPECT_EQ(w->altitude_factor, 0.0f);
}

TEST(ViewPan, rises_at_once_with_a_hero_high_in_the_sky) {
    WorldPtr w = make_world(320, 192, 5);
    w->hero_y = 145.0f - 278.4f;  // 1.45 screens above the ground line
    update_view_pan(w.get(), 1.0f / 30.0f);
    EXPECT_NEAR(w->view_pan, 221.72f, 1e-3f);
    EXPECT_EQ(w->view_offset_y, 221);
    EXPECT_NEAR(w->altitude_factor, 0.913f, 1e-3f);

    // Back below 0.46 H the view drops home at once.
    w->hero_y = 120.0f;
    update_view_pan(w.get(), 1.0f / 30.0f);
    EXPECT_EQ(w->view_pan, 0.0f);
    EXPECT_EQ(w->altitude_factor, 0.0f);
}

TEST(ViewPan, sinks_gradually_below_ground_and_snaps_home_near_the_surface) {
    WorldPtr w = make_world(320, 192, 5);
    w->hero_y = 145.0f + 20.0f;  // e = 16: the target is -32
    update_view_pan(w.get(), 0.1f);
    EXPECT_NEAR(w->view_pan, -4.8f, 1e-5f);
    EXPECT_EQ(w->view_offset_y, -5);
    for (int i = 0; i < 400; ++i) update_view_pan(w.get(), 0.1f);
    EXPECT_NEAR(w->view_pan, -32.0f, 1e-3f);

    w->hero_y = 145.0f + 50.0f;  // e = 46: twice as fast for the first 0.22 H rows only
    for (int i = 0; i < 400; ++i) update_view_pan(w.get(), 0.1f);
    EXPECT_NEAR(w->view_pan, -(0.22f * 192.0f + 46.0f), 1e-3f);

    // Back on the ground the pan eases up and snaps to 0 within half a row.
    w->hero_y = 140.0f;
    update_view_pan(w.get(), 0.1f);
    EXPECT_LT(w->view_pan, -0.5f);
    int steps = 0;
    while (w->view_pan != 0.0f && steps < 1000) {
        update_view_pan(w.get(), 0.1f);
        ++steps;
    }
    EXPECT_EQ(w->view_pan, 0.0f);
    EXPECT_EQ(w->view_offset_y, 0);
}

TEST(WorldStep, worlds_from_one_seed_stay_byte_identical) {
    // Both worlds must see the same wall clock at creation too.
    set_local_time_source(fixed_local_time);
    WorldPtr a = make_world(320, 180, 1234);
    WorldPtr b = make_world(320, 180, 1234);
    ASSERT_EQ(record_bytes(a.get()), record_bytes(b.get()));
    // Uneven frame times, long and short, for ten simulated minutes.
    for (int i = 0; i < 18000; ++i) {
        const double dt = (i % 7 == 0) ? 0.25 : 0.02 + 0.001 * (i % 13);
        world_step(a.get(), dt);
        world_step(b.get(), dt);
    }
    EXPECT_EQ(record_bytes(a.get()), record_bytes(b.get()));
    EXPECT_NE(a->last_activity, -1);
    set_local_time_source(nullptr);
}
