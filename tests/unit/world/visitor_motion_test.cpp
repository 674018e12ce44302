/*
 * Tests update_visitors on a world from make_world_with_still_hero, where a walking hero stands
 * still at x 1100 with the view's left edge at 1000 and both the visitor and particle pools are
 * empty. Each test either spawns a visitor with spawn_visitor or fills a Visitor slot by hand,
 * then steps only the visitors, passing the fixed camera column CAMERA. Assertions read the slot's
 * kind, state, position and speed, and count live particles of one kind. A slot whose kind reads 0
 * counts as freed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "world/random.h"
#include "world/visitors.h"
#include "world/world.h"
#include "support/world_fixtures.h"

namespace {

// A hero standing at x 1100 with the view's left edge at 1000.
WorldPtr make_world_with_still_hero(uint32_t seed = 3) {
    WorldPtr w = make_fresh_world(320, 180, seed);
    // Emptying both pools makes slot 0 the first free slot and lets the particle counts below
    // start from zero.
    memset(w->visitors, 0, sizeof w->visitors);
    memset(w->particles, 0, sizeof w->particles);
    w->activity = ACTIVITY_WALK;
    w->paused = 0;
    w->next_activity_timer = 60.0f;
    w->camera_x = 1000.0;
    w->hero_x = 1100.0;
    w->hero_speed = 0.0f;
    // The hero stands on the ground row, so a companion's place behind it is on the ground.
    w->hero_y = (float)w->ground_row;
    return w;
}

// update_visitors takes the camera column as its own argument, so this must match the camera_x set
// by the fixture for the on-screen and edge checks to line up.
const int CAMERA = 1000;

// Runs the visitors alone for the given time in steps of 0.1 s.
void run(World* w, float seconds) {
    // The step count is seconds times ten rounded to the nearest whole step: 13.9 s gives 139
    // steps and 0.2 s gives 2.
    for (int i = 0; i < (int)lroundf(seconds * 10.0f); ++i) update_visitors(w, 0.1f, CAMERA);
}

int live_particles(const World* w, uint32_t kind) {
    int n = 0;
    // A particle keeps its kind after it dies, so only those with life above zero are counted.
    for (const Particle& p : w->particles) n += p.life > 0.0f && p.kind == kind;
    return n;
}

}  // namespace

TEST(VisitorMotion, a_companion_that_never_reaches_the_hero_gives_up_at_14_seconds) {
    WorldPtr w = make_world_with_still_hero();
    spawn_visitor(w.get(), VISITOR_FOX);
    // Set only after spawn_visitor has placed the fox, so the fox is already out and then has a
    // hero it never reaches.
    w->activity = ACTIVITY_WINGS;  // the hero is off before the fox catches up
    run(w.get(), 13.9f);
    ASSERT_EQ(w->visitors[0].kind, (uint32_t)VISITOR_FOX);
    EXPECT_EQ(w->visitors[0].state, 0);
    run(w.get(), 0.2f);
    ASSERT_EQ(w->visitors[0].kind, (uint32_t)VISITOR_FOX);
    // Between 13.9 s and 14.1 s the fox moves from state 0 to state 3, its giving-up state.
    EXPECT_EQ(w->visitors[0].state, 3);
    run(w.get(), 10.0f);  // it runs off ahead and out of view
    EXPECT_EQ(w->visitors[0].kind, 0u);
}

TEST(VisitorMotion, companions_line_up_behind_the_hero_in_slot_order) {
    WorldPtr w = make_world_with_still_hero();
    spawn_visitor(w.get(), VISITOR_GOLDEN_DOG);
    spawn_visitor(w.get(), VISITOR_ROBOT);
    run(w.get(), 8.0f);
    for (int slot = 0; slot < 2; ++slot) {
        const Visitor& v = w->visitors[slot];
        ASSERT_NE(v.kind, 0u);
        EXPECT_EQ(v.state, 1) << slot;
        // Expected offset from the hero: 19 px plus the low two random bits, plus 13 px per slot;
        // for bits ending in 2 in slot 1 that is -19 - 2 - 13 = -34.
        const double place = -19.0 - (double)(v.random_bits & 3u) - 13.0 * slot;
        EXPECT_NEAR(v.x - w->hero_x, place, 6.0) << slot;  // with its gentle sway
    }
    // Each greeted the hero with four hearts (the particles are not moved here).
    EXPECT_EQ(live_particles(w.get(), PARTICLE_HEART), 8);
}

TEST(VisitorMotion, a_companion_stays_behind_when_the_hero_takes_off) {
    WorldPtr w = make_world_with_still_hero();
    spawn_visitor(w.get(), VISITOR_SLIME);
    run(w.get(), 6.0f);
    // The slime must have joined the line (state 1) before the take-off can leave it behind.
    ASSERT_EQ(w->visitors[0].state, 1);
    w->activity = ACTIVITY_JETPACK;
    run(w.get(), 0.2f);
    EXPECT_EQ(w->visitors[0].state, 2);
    // Left behind means state 2 with its speed dropped to zero.
    EXPECT_EQ(w->visitors[0].vx, 0.0f);
}

TEST(VisitorMotion, a_fly_by_is_freed_at_age_45_even_on_screen) {
    WorldPtr w = make_world_with_still_hero();
    spawn_visitor(w.get(), VISITOR_FLYING_SAUCER);
    Visitor& v = w->visitors[0];
    v.x = 1160.0;
    // At x 1160 with no speed the saucer stays inside the view from 1000 to 1320, so only its age
    // can free it.
    v.vx = 0.0f;  // hovering in mid-screen
    run(w.get(), 44.9f);
    EXPECT_EQ(w->visitors[0].kind, (uint32_t)VISITOR_FLYING_SAUCER);
    run(w.get(), 0.2f);
    EXPECT_EQ(w->visitors[0].kind, 0u);
}

TEST(VisitorMotion, fly_bys_leave_past_the_far_edge_of_their_travel) {
    WorldPtr w = make_world_with_still_hero();
    spawn_visitor(w.get(), VISITOR_GHOST);
    Visitor& v = w->visitors[0];
    v.direction = 1;
    v.vx = 100.0f;
    // 1000 + 320 + 80 = 1400; at 100 px/s each 0.05 s step moves it 5 px, and the first step must
    // keep it while the second frees it.
    v.x = 1000.0 + 320.0 + 80.0;  // exactly at the edge: still kept
    update_visitors(w.get(), 0.05f, CAMERA);
    EXPECT_NE(w->visitors[0].kind, 0u);
    update_visitors(w.get(), 0.05f, CAMERA);  // now beyond it
    EXPECT_EQ(w->visitors[0].kind, 0u);
}

TEST(VisitorMotion, burrowers_go_when_the_drill_ends) {
    WorldPtr w = make_world_with_still_hero();
    w->activity = ACTIVITY_DRILL;
    w->altitude = -60.0f;
    // The hero sits 60 px below the ground, deep enough in the tunnel for a burrower to spawn.
    w->hero_y = (float)w->ground_row + 60.0f;
    spawn_visitor(w.get(), VISITOR_TORTOISE);
    ASSERT_NE(w->visitors[0].kind, 0u);
    run(w.get(), 1.0f);
    EXPECT_NE(w->visitors[0].kind, 0u);
    w->activity = ACTIVITY_WALK;
    run(w.get(), 0.1f);
    // One 0.1 s step after the drill gives way to walking is enough to free the tortoise.
    EXPECT_EQ(w->visitors[0].kind, 0u);
}

TEST(VisitorMotion, a_burrower_starts_once_when_the_drill_passes) {
    WorldPtr w = make_world_with_still_hero();
    w->activity = ACTIVITY_DRILL;
    Visitor& v = w->visitors[0];
    v.kind = VISITOR_MOLE;
    v.x = w->hero_x + 20.0;
    // The mole is placed by hand 20 px right of the hero, so the drill's pass is what starts it.
    v.y = 200.0f;
    update_visitors(w.get(), 0.1f, CAMERA);
    EXPECT_EQ(v.state, 1);
    // The start sets state 1 and a 1.3 s action timer.
    EXPECT_NEAR(v.action_timer, 1.3f, 1e-5f);
    EXPECT_EQ(live_particles(w.get(), PARTICLE_HEART), 4);
    update_visitors(w.get(), 0.1f, CAMERA);
    EXPECT_EQ(live_particles(w.get(), PARTICLE_HEART), 4);  // only the first pass greets
}

TEST(VisitorMotion, lake_creatures_keep_to_the_strip_and_leave_with_the_lake) {
    WorldPtr w = make_world_with_still_hero();
    w->lake_active = 1;
    w->lake_start_x = 800.0;
    w->lake_end_x = 1400.0;
    w->lake_depth = 120.0f;
    w->lake_seed = 5;
    Visitor& v = w->visitors[0];
    v.kind = VISITOR_SEA_TURTLE;
    v.x = 1339.5;
    v.vx = 12.0f;
    // 30 px below the ground row, in the water over the lake.
    v.y = (float)w->ground_row + 30.0f;
    v.lifetime = 40.0f;
    update_visitors(w.get(), 0.1f, CAMERA);
    // 1339.5 + 12 x 0.1 = 1340.7 passes the east turning point 1340, 60 px inside lake_end_x, so
    // the turtle is held at 1340 and turned west.
    EXPECT_DOUBLE_EQ(v.x, 1340.0);
    EXPECT_LT(v.vx, 0.0f);
    EXPECT_EQ(v.direction, -1);
    w->lake_active = 0;
    update_visitors(w.get(), 0.1f, CAMERA);
    // With the lake gone the turtle is freed on the next step.
    EXPECT_EQ(v.kind, 0u);
}

TEST(VisitorMotion, the_octopus_pulses_after_the_shore_check) {
    struct Case {
        double x;
        float vx;
        double expected_before_pulse;  // after the drift and the shore check
        float speed_after;
    };
    // East turning point at 1340: crossing it turns the octopus, and the pulse
    // then carries it back along its new heading; a pulse that starts inside
    // may reach a little past the point until the next step.
    const Case cases[] = {
        {1339.5, 14.0f, 1340.0, -14.0f},
        {1339.0, 5.0f, 1339.0 + (double)(5.0f * 0.1f), 5.0f},
        {870.0, -12.0f, 870.0 + (double)(-12.0f * 0.1f), -12.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        WorldPtr w = make_world_with_still_hero();
        w->lake_active = 1;
        w->lake_start_x = 800.0;
        w->lake_end_x = 1400.0;
        w->lake_depth = 120.0f;
        Visitor& v = w->visitors[0];
        v.kind = VISITOR_OCTOPUS;
        v.x = c.x;
        v.vx = c.vx;
        // After one 0.1 s step the age is 0.6, and the pulse below is taken at that age.
        v.age = 0.5f;  // mid-pulse: sin(2.6 x 0.6) is near 1
        v.y = (float)w->ground_row + 30.0f;
        v.lifetime = 40.0f;
        // First case: 1339.5 + 1.4 crosses 1340, so x is held at 1340, the speed flips to -14 and
        // the pulse of about -2.8 moves it back west. Second case: 1339.5 stays inside and the
        // pulse of about +1.0 carries it to about 1340.5.
        update_visitors(w.get(), 0.1f, CAMERA);
        // Pulse distance: the positive part of sin(2.6 x age) times twice the new speed times the
        // step.
        const float pulse = fmaxf(0.0f, sinf(2.6f * 0.6f)) * 2.0f * c.speed_after * 0.1f;
        EXPECT_EQ(v.vx, c.speed_after);
        EXPECT_DOUBLE_EQ(v.x, c.expected_before_pulse + (double)pulse);
    }
}

TEST(VisitorMotion, a_freed_slot_only_loses_its_kind) {
    WorldPtr w = make_world_with_still_hero();
    Visitor& v = w->visitors[1];
    v.kind = VISITOR_GHOST;
    v.direction = 1;
    v.x = 900.0;
    v.y = 40.0f;
    v.vx = 20.0f;
    // At age 45 this ghost is freed on its next update.
    v.age = 45.0f;
    v.random_bits = 0xABCDu;
    update_visitors(w.get(), 0.1f, CAMERA);
    EXPECT_EQ(v.kind, 0u);
    // Freeing clears only the kind: the random bits stay and the age shows it was still stepped
    // from 45 to 45.1.
    EXPECT_EQ(v.random_bits, 0xABCDu);
    EXPECT_FLOAT_EQ(v.age, 45.1f);
}

TEST(VisitorMotion, the_dragons_fire_starts_just_beyond_its_snout_on_either_heading) {
    // The dragon is drawn 32 columns wide centred on x (columns x - 16 to
    // x + 15), snout leading; its fire leaves two columns ahead of the snout.
    for (int32_t heading : {1, -1}) {
        SCOPED_TRACE(heading);
        WorldPtr w = make_world_with_still_hero();
        Visitor& v = w->visitors[0];
        v.kind = VISITOR_DRAGON;
        v.direction = heading;
        v.x = 1160.0;  // mid-screen, where it breathes fire
        v.y = 50.0f;
        v.vx = 0.0f;
        update_visitors(w.get(), 0.05f, CAMERA);
        const Particle* flame = nullptr;
        for (const Particle& p : w->particles)
            if (p.life > 0.0f && p.kind == PARTICLE_FLAME) flame = &p;
        ASSERT_NE(flame, nullptr);
        // On both headings the flame starts 17 columns from the centre on the leading side, 7 rows
        // below bob_y, moving the way the dragon faces, with a 0.55 s lifespan.
        EXPECT_DOUBLE_EQ(flame->x, 1160.0 + 17.0 * heading);
        EXPECT_FLOAT_EQ(flame->y, v.bob_y + 7.0f);
        EXPECT_EQ(flame->vx > 0.0f, heading > 0);
        EXPECT_FLOAT_EQ(flame->life_max, 0.55f);
    }
}

TEST(VisitorMotion, the_dolphins_first_leap_splashes_at_once) {
    WorldPtr w = make_world_with_still_hero();
    w->activity = ACTIVITY_BOAT;
    w->lake_active = 1;
    w->lake_start_x = 600.0;
    w->lake_end_x = 2000.0;
    w->lake_depth = 60.0f;
    spawn_visitor(w.get(), VISITOR_DOLPHIN);
    Visitor& v = w->visitors[0];
    ASSERT_EQ(v.kind, (uint32_t)VISITOR_DOLPHIN);
    // A freshly spawned dolphin starts in state -1, 24 px left of the view's edge at 1000.
    EXPECT_EQ(v.state, -1);
    EXPECT_DOUBLE_EQ(v.x, 1000.0 - 24.0);
    update_visitors(w.get(), 0.02f, CAMERA);
    // The first 0.02 s update starts the leap, with seven splash particles at once.
    EXPECT_EQ(live_particles(w.get(), PARTICLE_SPLASH), 7);
    EXPECT_GE(v.state, 0);
    // No new splash until the next leap begins.
    update_visitors(w.get(), 0.02f, CAMERA);
    EXPECT_EQ(live_particles(w.get(), PARTICLE_SPLASH), 7);
}

TEST(VisitorMotion, sky_spirits_follow_the_hero_and_drop_their_particles) {
    struct Case {
        uint32_t kind;
        uint32_t particle;
    };
    const Case cases[] = {
        {VISITOR_FLAME_SPIRIT, PARTICLE_FLAME},
        {VISITOR_DROP_SPIRIT, PARTICLE_RAINDROP},
        {VISITOR_SEED_SPIRIT, PARTICLE_SPARKLE},
        {VISITOR_CLOUD_SPIRIT, PARTICLE_SPARKLE},
    };
    for (const Case& c : cases) {
        WorldPtr w = make_world_with_still_hero();
        spawn_visitor(w.get(), c.kind);
        run(w.get(), 6.0f);
        const Visitor& v = w->visitors[0];
        ASSERT_EQ(v.kind, c.kind);
        EXPECT_EQ(v.state, 1) << c.kind;
        // A settled spirit sits exactly phase pixels from the hero, 19 to 33 px either side.
        EXPECT_DOUBLE_EQ(v.x, w->hero_x + (double)v.phase);
        EXPECT_NEAR(fabs(v.x - w->hero_x), 26.0, 7.0) << c.kind;
        // More than three live particles of the spirit's own kind after 6 s show that it drops
        // them as it goes.
        EXPECT_GT(live_particles(w.get(), c.particle), 3) << c.kind;
    }
}

TEST(VisitorMotion, a_full_particle_pool_drops_sparks_and_the_wizard_flies_on) {
    WorldPtr w = make_world_with_still_hero();
    for (Particle& p : w->particles) {
        p.life = 100.0f;
        p.life_max = 100.0f;
        // Every particle is alive for 100 s, so the pool has no free entry.
        p.kind = PARTICLE_DUST;
    }
    spawn_visitor(w.get(), VISITOR_MOON_WIZARD);
    Visitor& v = w->visitors[0];
    v.x = 1150.0;
    const double start = v.x;
    run(w.get(), 1.0f);
    EXPECT_NE(v.x, start);
    // No dust particle was replaced by a spark, yet the wizard still moved.
    for (const Particle& p : w->particles) EXPECT_EQ(p.kind, (uint32_t)PARTICLE_DUST);
}

TEST(VisitorMotion, a_companion_joins_the_line_only_within_3_pixels_of_its_place) {
    struct Case {
        double gap;  // pixels still to go to its place behind the hero
        int32_t state;
    };
    // The gap must be under 3 px on either side: just below 3 joins the line (state 1) and exactly
    // 3 keeps it approaching (state 0).
    const Case cases[] = {{2.9999999999, 1}, {3.0, 0}, {-2.9999999999, 1}, {-3.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        WorldPtr w = make_world_with_still_hero();
        Visitor& v = w->visitors[0];
        v.kind = VISITOR_FOX;
        v.random_bits = 0;  // place: 19 pixels behind the hero
        v.x = w->hero_x - 19.0 - c.gap;
        v.phase = 5.0f;
        // A zero step moves nothing, so only the gap decides the state.
        update_visitors(w.get(), 0.0f, CAMERA);
        EXPECT_EQ(v.state, c.state);
    }
}
