// The frame as a whole: which passes run, that every pixel is painted, that
// the view offset survives, and that a frame depends only on the world.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "frame/passes.h"
#include "frame/render.h"
#include "world/world.h"

namespace {

// One row per world setup, with the passes choose_render_passes is expected to switch on for it.
// There is no column for lake_contents, underwater_panels or lake_surface; the loop checks all
// three against lake_water.
struct GateCase {
    const char* name;
    float altitude_factor;
    int32_t view_offset_y;
    int32_t holiday;
    int32_t lake_active;
    int32_t pier_length;
    bool sun_or_moon, clouds, fireworks, tower, planets, sky_effects, lake_water, lake_piers;
};

// Starts from a zero-initialised World and sets only the size, the ground row and the case's
// fields. Everything else the gates might read, such as activity, altitude and view_pan, stays
// zero, so each row differs from the level-day row only in its listed values.
World gate_world(const GateCase& c) {
    World w{};
    w.width = 320;
    w.height = 180;
    w.ground_row = 136;
    w.altitude_factor = c.altitude_factor;
    w.view_offset_y = c.view_offset_y;
    w.holiday_mode = c.holiday;
    w.lake_active = c.lake_active;
    w.pier_length = c.pier_length;
    return w;
}

TEST(RenderPasses, gates_follow_height_holiday_view_and_lake) {
    const GateCase cases[] = {
        // name, altitude, offset, holiday, lake, pier, sun, clouds, fireworks, tower, planets, effects, water, piers
        {"level day", 0.0f, 0, HOLIDAY_NONE, 0, 0, true, true, false, false, false, false, false, false},
        {"high: sun still, no clouds or fireworks", 0.95f, 0, HOLIDAY_NEW_YEARS_EVE, 0, 0, true, false, false, false,
         false, false, false, false},
        {"space hides the sun", 0.98f, 0, HOLIDAY_NONE, 0, 0, false, false, false, false, false, false, false, false},
        {"clouds end at 0.92", 0.92f, 0, HOLIDAY_NONE, 0, 0, true, false, false, false, false, false, false, false},
        {"fireworks end at 0.9", 0.9f, 0, HOLIDAY_NEW_YEAR, 0, 0, true, true, false, false, false, false, false, false},
        {"just below 0.9", 0.89f, 0, HOLIDAY_NEW_YEAR, 0, 0, true, true, true, true, false, true, false, false},
        {"offset 29 shows no planets", 0.0f, 29, HOLIDAY_NONE, 0, 0, true, true, false, false, false, false, false,
         false},
        {"offset 30 shows planets", 0.0f, 30, HOLIDAY_NONE, 0, 0, true, true, false, false, true, false, false, false},
        {"Valentine's Day: sky effects only", 0.0f, 0, HOLIDAY_VALENTINES_DAY, 0, 0, true, true, false, false, false,
         true, false, false},
        {"Lunar New Year: fireworks, no tower", 0.0f, 0, HOLIDAY_LUNAR_NEW_YEAR, 0, 0, true, true, true, false, false,
         true, false, false},
        {"lake without piers", 0.0f, 0, HOLIDAY_NONE, 1, 0, true, true, false, false, false, false, true, false},
        {"lake with piers", 0.0f, 0, HOLIDAY_NONE, 1, 30, true, true, false, false, false, false, true, true},
        {"piers need a lake", 0.0f, 0, HOLIDAY_NONE, 0, 30, true, true, false, false, false, false, false, false},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        const World w = gate_world(c);
        // The world is const and has no pixel buffer, so the gates are decided from the record
        // alone, without drawing anything.
        const RenderPasses p = choose_render_passes(&w);
        EXPECT_EQ(p.sun_or_moon, c.sun_or_moon);
        EXPECT_EQ(p.clouds, c.clouds);
        EXPECT_EQ(p.fireworks, c.fireworks);
        EXPECT_EQ(p.new_year_tower, c.tower);
        EXPECT_EQ(p.planets, c.planets);
        EXPECT_EQ(p.holiday_sky_effects, c.sky_effects);
        EXPECT_EQ(p.lake_water, c.lake_water);
        EXPECT_EQ(p.lake_contents, c.lake_water);
        EXPECT_EQ(p.underwater_panels, c.lake_water);
        EXPECT_EQ(p.lake_surface, c.lake_water);
        EXPECT_EQ(p.lake_piers, c.lake_piers);
    }
}

TEST(RenderPasses, sky_hero_tunnel_and_ambient_gates) {
    World w{};
    w.width = 320;
    w.height = 180;
    w.ground_row = 136;
    w.view_offset_y = -136;
    EXPECT_FALSE(choose_render_passes(&w).sky_gradient);  // the sky lies wholly above the buffer
    // Buffer row r shows world row r - offset. At offset -136, row 0 is world row 136, the ground
    // row itself, so no sky is visible. At -135, row 0 is world row 135, one row above the ground,
    // and the gradient pass turns on.
    w.view_offset_y = -135;
    EXPECT_TRUE(choose_render_passes(&w).sky_gradient);

    w.activity = ACTIVITY_SWIM;
    EXPECT_TRUE(choose_render_passes(&w).hero);
    // The hero pass is on while swimming and off for ACTIVITY_COUNT.
    w.activity = ACTIVITY_COUNT;
    EXPECT_FALSE(choose_render_passes(&w).hero);

    w.activity = ACTIVITY_DRILL;
    // While drilling, an altitude of -5 already brings the chamber panels but not the tunnel beam.
    // The beam needs -6, so its threshold lies between the two.
    w.altitude = -5.0f;
    EXPECT_TRUE(choose_render_passes(&w).chamber_panels);
    EXPECT_FALSE(choose_render_passes(&w).tunnel_beam);
    w.altitude = -6.0f;
    EXPECT_TRUE(choose_render_passes(&w).tunnel_beam);

    // Ambient particles: full while level or panned up, gone 0.3 heights down or in space.
    w.view_pan = 20.0f;
    EXPECT_FLOAT_EQ(ambient_particle_strength(&w), 1.0f);
    // -0.15 heights is -27 px on a 180-px buffer, half-way to the -54 px cutoff checked next, and
    // the strength there is 0.5.
    w.view_pan = -0.15f * 180.0f;
    EXPECT_NEAR(ambient_particle_strength(&w), 0.5f, 1e-5f);
    w.view_pan = -0.3f * 180.0f;
    EXPECT_FALSE(choose_render_passes(&w).ambient_particles);
    w.view_pan = 0.0f;
    // With the pan back at level, an altitude factor of 0.99 still turns the particles off.
    w.altitude_factor = 0.99f;
    EXPECT_FALSE(choose_render_passes(&w).ambient_particles);
}

class FrameTest : public ::testing::Test {
protected:
    // Sets a fixed late-evening clock, steps one frame and then fast-forwards three seconds, so
    // each test starts from a world that has already run.
    void SetUp() override {
        world = world_create(320, 180, 0xC0FFEEu);
        ASSERT_NE(world, nullptr);
        world_set_year(world, 2024);
        world_set_fixed_clock(world, 23, 30, 0, 2, 11, 31);
        world_step(world, 1.0 / 30.0);
        world_fast_forward(world, 3.0);
    }
    void TearDown() override { world_destroy(world); }
    World* world = nullptr;
};

// Renders the world at a view offset over a buffer filled with a colour no
// pass uses (fully saturated magenta with odd low bits) and counts the
// pixels no pass painted.
int pixels_left_unpainted(World* w, int32_t offset) {
    // If a pass ever painted this exact colour, its pixels would be counted as unpainted.
    const uint32_t sentinel = 0xFF01FF;
    const size_t count = (size_t)w->width * (size_t)w->height;
    std::fill(w->pixels, w->pixels + count, sentinel);
    w->view_offset_y = offset;
    world_render(w);
    int left = 0;
    for (size_t i = 0; i < count; ++i) left += w->pixels[i] == sentinel;
    return left;
}

TEST_F(FrameTest, render_restores_view_offset_also_with_fireworks) {
    world_force_holiday(world, HOLIDAY_NEW_YEARS_EVE);
    world_step(world, 1.0 / 30.0);
    // The holiday is forced and then stepped once; this confirms it took effect before anything is
    // rendered.
    ASSERT_EQ(world->holiday_mode, HOLIDAY_NEW_YEARS_EVE);
    // The altitude factor is reset to 0 on every pass of the loop because the fireworks gate is
    // off from 0.9 upwards. The ASSERT makes sure the fireworks pass really runs while the offset
    // is checked.
    for (int32_t offset : {0, 37, -52}) {
        world->view_offset_y = offset;
        world->altitude_factor = 0.0f;
        ASSERT_TRUE(choose_render_passes(world).fireworks);
        world_render(world);
        EXPECT_EQ(world->view_offset_y, offset);
    }
}

TEST_F(FrameTest, every_pixel_is_painted_at_any_view_offset) {
    world->lake_active = 0;  // the lake's water comes with its own passes
    // At offset 221, buffer rows show world rows -221 to -42, all above the ground, so only sky
    // and space are drawn. At -88, they show rows 88 to 267, so the lower part of the buffer is
    // ground.
    for (int32_t offset : {0, 221, -88}) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(pixels_left_unpainted(world, offset), 0);
    }
}

TEST_F(FrameTest, every_pixel_is_painted_on_the_lake_the_road_and_in_the_tunnel) {
    // The lake bed, the road span and the drilled tunnel each reshape the
    // ground; each activity is run until the hero is in the middle of it.
    struct Case {
        unsigned activity;
        uint32_t phase;
    } cases[] = {{ACTIVITY_BOAT, BOAT_PHASE_CRUISE},
                 {ACTIVITY_SWIM, SWIM_PHASE_UNDERWATER},
                 {ACTIVITY_SUBMARINE, SUBMARINE_PHASE_CRUISE},
                 {ACTIVITY_ROAD_TRIP, ROAD_TRIP_PHASE_RIDE},
                 {ACTIVITY_DRILL, DRILL_PHASE_TUNNEL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activity);
        World* w = world_create(320, 180, 0xC0FFEEu);
        ASSERT_NE(w, nullptr);
        world_set_fixed_clock(w, 12, 0, 0, 6, 5, 15);
        world_step(w, 1.0 / 30.0);
        world_start_activity(w, c.activity);
        // The loop stops after at most 240 half-second steps (two minutes of running). If the
        // phase is never reached, the EXPECT below fails but the frames are still checked.
        for (int i = 0; i < 240 && !(w->activity == c.activity && w->activity_phase == c.phase); ++i)
            world_fast_forward(w, 0.5);
        EXPECT_EQ(w->activity_phase, c.phase);
        world_fast_forward(w, 1.0);
        // The last offset is whatever the activity set for itself, so the activity's own view is
        // checked alongside the fixed ones.
        for (int32_t offset : {0, 221, -88, w->view_offset_y}) {
            SCOPED_TRACE(offset);
            EXPECT_EQ(pixels_left_unpainted(w, offset), 0);
        }
        world_destroy(w);
    }
}

// The fireworks holiday is on, so its passes are part of the comparison. Any pass that changed
// state read by the next render would make the second frame differ.
TEST_F(FrameTest, two_renders_without_a_step_are_identical) {
    world_force_holiday(world, HOLIDAY_NEW_YEARS_EVE);
    world_step(world, 1.0 / 30.0);
    world_render(world);
    // 320 * 180 matches the size the fixture passed to world_create.
    std::vector<uint32_t> first(world->pixels, world->pixels + 320 * 180);
    world_render(world);
    EXPECT_EQ(0, memcmp(first.data(), world->pixels, first.size() * sizeof(uint32_t)));
}

}  // namespace
