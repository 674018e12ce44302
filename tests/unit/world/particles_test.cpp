/*
 * Tests the particle pool and its emitters. Emitters fill the first free slots of w->particles and
 * still take the same random draws when the pool is full, and move_particles applies gravity by
 * kind, ages each particle and handles bubbles, splashes and hearts. Worlds start with a zeroed
 * pool so slot numbers are predictable. The random stream is replayed with a local xorshift32
 * copy, so each expected field and the final rng_state can be compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "world/particles.h"
#include "world/world.h"
#include "support/world_fixtures.h"

namespace {

WorldPtr make_world_without_particles(uint32_t seed = 21) {
    WorldPtr w = make_fresh_world(320, 180, seed);
    // Zeroing the whole array leaves every slot with life 0, which the pool treats as free.
    memset(w->particles, 0, sizeof w->particles);
    return w;
}

// Every slot gets a positive life, so no slot is free.
void fill_pool(World* w) {
    for (Particle& p : w->particles) {
        p.life = 5.0f;
        p.kind = PARTICLE_DUST;
    }
}

// Only a positive life counts as live; zero or negative means free.
int live(const World* w) {
    int n = 0;
    for (const Particle& p : w->particles) n += p.life > 0.0f;
    return n;
}

}  // namespace

TEST(ParticlePool, a_full_pool_drops_particles_but_takes_the_same_draws) {
    // Every emitter, run once on an empty pool and once on a full one.
    void (*const emitters[])(World*) = {
        [](World* w) { emit_poof(w, 100.0, 50.0f); },
        [](World* w) { emit_landing_dust(w, 100.0, 50.0f, 6); },
        [](World* w) { emit_dirt(w, 100.0, 50.0f, 5, 40.0f); },
        [](World* w) { emit_splash(w, 100.0, 7); },
        [](World* w) { emit_bubbles(w, 100.0, 160.0f, 4); },
        [](World* w) { emit_hearts(w, 100.0, 50.0f, 3); },
    };
    for (auto emit : emitters) {
        WorldPtr empty = make_world_without_particles();
        WorldPtr full = make_world_without_particles();
        fill_pool(full.get());
        Particle before[PARTICLE_POOL_SIZE];
        memcpy(before, full->particles, sizeof before);
        emit(empty.get());
        emit(full.get());
        // Equal rng_state shows that a dropped particle still takes its draws, so the random
        // stream does not depend on how full the pool is.
        EXPECT_EQ(empty->rng_state, full->rng_state);
        // The full pool must be left byte for byte as it was.
        EXPECT_EQ(memcmp(before, full->particles, sizeof before), 0);
        // The emitter must actually emit when there is room, or the two checks above would prove
        // nothing.
        EXPECT_GT(live(empty.get()), 0);
    }
}

TEST(ParticlePool, a_poof_takes_76_draws_and_22_slots) {
    WorldPtr w = make_world_without_particles();
    World probe = {};
    probe.rng_state = w->rng_state;
    emit_poof(w.get(), 10.0, 20.0f);
    // Advance a copy of the state 76 times with xorshift32 (shifts 13, 17, 5).
    for (int i = 0; i < 76; ++i) {
        uint32_t x = probe.rng_state;
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        probe.rng_state = x;
    }
    EXPECT_EQ(w->rng_state, probe.rng_state);
    EXPECT_EQ(live(w.get()), 22);
    for (int i = 0; i < 22; ++i) {
        const Particle& p = w->particles[i];
        // The first 12 slots hold smoke and the next 10 flakes.
        EXPECT_EQ(p.kind, i < 12 ? (uint32_t)PARTICLE_SMOKE : (uint32_t)PARTICLE_FLAKE);
        // Emitted at y 20, every poof particle starts at 14, that is 6 px higher.
        EXPECT_EQ(p.y, 14.0f);
        EXPECT_EQ(p.life, p.life_max);
    }
}

TEST(ParticlePool, new_particles_take_the_first_free_slot) {
    WorldPtr w = make_world_without_particles();
    fill_pool(w.get());
    w->particles[40].life = 0.0f;
    // A negative life counts as free too; slot 7 comes before slot 40, so it is filled first.
    w->particles[7].life = -0.5f;
    add_particle(w.get(), 1.0, 2.0f, 0.0f, 0.0f, 1.0f, PARTICLE_SPARKLE, 0x123456);
    EXPECT_EQ(w->particles[7].kind, (uint32_t)PARTICLE_SPARKLE);
    add_particle(w.get(), 1.0, 2.0f, 0.0f, 0.0f, 1.0f, PARTICLE_SPARKLE, 0x123456);
    EXPECT_EQ(w->particles[40].kind, (uint32_t)PARTICLE_SPARKLE);
}

TEST(Particles, landing_dust_starts_left_and_alternates) {
    WorldPtr w = make_world_without_particles();
    emit_landing_dust(w.get(), 100.0, 50.0f, 6);
    ASSERT_EQ(live(w.get()), 6);
    for (int n = 0; n < 6; ++n) {
        const Particle& p = w->particles[n];
        // Even slots go left (-1) and odd slots right, each 3 px from the centre and 1 px up,
        // moving outwards and upwards.
        const double side = (n % 2 == 0) ? -1.0 : 1.0;
        EXPECT_EQ(p.x, 100.0 + 3.0 * side);
        EXPECT_EQ(p.y, 49.0f);
        EXPECT_GT(p.vx * side, 0.0f);
        EXPECT_LT(p.vy, 0.0f);
        EXPECT_EQ(p.kind, (uint32_t)PARTICLE_DUST);
    }
}

TEST(Particles, gravity_by_kind_with_the_old_velocity_moving_the_position) {
    struct Case {
        uint32_t kind;
        float g;
    } cases[] = {{PARTICLE_PLAIN, 90.0f}, {PARTICLE_DUST, 10.0f},     {PARTICLE_SMOKE, -14.0f},
                 {PARTICLE_FLAME, -25.0f}, {PARTICLE_FLAKE, 40.0f},   {PARTICLE_SPARKLE, 18.0f},
                 {PARTICLE_RAINDROP, 140.0f}, {PARTICLE_DIRT, 120.0f}, {77u, 0.0f}};
    for (const Case& c : cases) {
        WorldPtr w = make_world_without_particles();
        add_particle(w.get(), 10.0, 20.0f, 4.0f, -3.0f, 1.0f, c.kind, 0);
        move_particles(w.get(), 0.1f);
        const Particle& p = w->particles[0];
        // The position moves with the old velocity, so y = 20 - 3 × 0.1 = 19.7; then vy gains g ×
        // 0.1, for example -3 + 9 = 6 for the plain kind.
        EXPECT_FLOAT_EQ(p.y, 20.0f - 0.3f) << c.kind;
        EXPECT_DOUBLE_EQ(p.x, 10.0 + (double)(4.0f * 0.1f)) << c.kind;
        EXPECT_FLOAT_EQ(p.vy, -3.0f + c.g * 0.1f) << c.kind;
        EXPECT_FLOAT_EQ(p.life, 0.9f) << c.kind;
    }
}

TEST(Particles, a_zero_step_moves_and_ages_nothing) {
    WorldPtr w = make_world_without_particles();
    emit_poof(w.get(), 10.0, 20.0f);
    Particle before[PARTICLE_POOL_SIZE];
    memcpy(before, w->particles, sizeof before);
    move_particles(w.get(), 0.0f);
    EXPECT_EQ(memcmp(before, w->particles, sizeof before), 0);
}

// A life of 0.05 runs out in a 0.1 s step, but the particle still moves 10 × 0.1 = 1 px; a later
// step must leave it where it is.
TEST(Particles, a_particle_that_runs_out_still_moves_once_then_rests) {
    WorldPtr w = make_world_without_particles();
    add_particle(w.get(), 0.0, 0.0f, 10.0f, 0.0f, 0.05f, PARTICLE_SPARKLE, 0);
    move_particles(w.get(), 0.1f);
    EXPECT_LE(w->particles[0].life, 0.0f);
    EXPECT_FLOAT_EQ((float)w->particles[0].x, 1.0f);
    move_particles(w.get(), 0.1f);
    EXPECT_FLOAT_EQ((float)w->particles[0].x, 1.0f);
}

TEST(Particles, bubbles_burst_at_the_surface_and_splashes_fall_back_in) {
    WorldPtr w = make_world_without_particles();
    // The water line is taken at ground_row in this world.
    const float water = (float)w->ground_row;
    // A bubble 10 px above the water bursts on its first step.
    emit_bubbles(w.get(), 50.0, water - 10.0f, 1);  // above the water line
    move_particles(w.get(), 0.01f);
    EXPECT_LE(w->particles[0].life, 0.0f);

    // The burst bubble freed slot 0, so the splash drop takes it.
    emit_splash(w.get(), 50.0, 1);
    Particle& drop = w->particles[0];
    ASSERT_GT(drop.life, 0.0f);
    ASSERT_LT(drop.vy, 0.0f);
    int steps = 0;
    while (drop.life > 0.0f && steps < 100) {
        move_particles(w.get(), 0.02f);
        ++steps;
        if (drop.life > 0.0f) {
            // While it is alive, a falling drop must not sink more than 1 px below the water line.
            EXPECT_FALSE(drop.vy > 0.0f && drop.y > water + 1.0f);
        }
    }
    EXPECT_GT(drop.vy, 0.0f);  // it came down before its lifetime ran out
}

TEST(Particles, hearts_sway_by_their_slot) {
    WorldPtr w = make_world_without_particles();
    add_particle(w.get(), 0.0, 0.0f, 0.0f, 0.0f, 2.0f, PARTICLE_HEART, 0);
    add_particle(w.get(), 0.0, 0.0f, 0.0f, 0.0f, 2.0f, PARTICLE_HEART, 0);
    w->total_time = 1.0;
    move_particles(w.get(), 0.1f);
    // The sway phase differs by one per slot: at total_time 1 it is sin(5) for slot 0 and sin(6)
    // for slot 1, times 20 and times the 0.1 s step.
    EXPECT_FLOAT_EQ(w->particles[0].vx, 20.0f * sinf(5.0f) * 0.1f);
    EXPECT_FLOAT_EQ(w->particles[1].vx, 20.0f * sinf(6.0f) * 0.1f);
    // From rest, vy reaches -0.6 in 0.1 s, an upward pull of 6 px/s² on hearts.
    EXPECT_FLOAT_EQ(w->particles[0].vy, -0.6f);
}

namespace {

// The same xorshift32 step as the world's generator; the top 24 bits divided by 2^24 give a value
// in [0, 1).
float replay_draw(uint32_t* state) {
    uint32_t x = *state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    *state = x;
    return (float)(x >> 8) / 16777216.0f;
}

struct Want {
    double x;
    float y, vx, vy, life;
    uint32_t colour;
};

// Checks the first count slots in order, with life_max equal to life, as each particle is new.
void expect_particles(const World* w, const Want* want, int count, uint32_t kind, const char* what) {
    ASSERT_EQ(live(w), count) << what;
    for (int k = 0; k < count; ++k) {
        const Particle& p = w->particles[k];
        EXPECT_EQ(p.x, want[k].x) << what << " " << k;
        EXPECT_EQ(p.y, want[k].y) << what << " " << k;
        EXPECT_EQ(p.vx, want[k].vx) << what << " " << k;
        EXPECT_EQ(p.vy, want[k].vy) << what << " " << k;
        EXPECT_EQ(p.life, want[k].life) << what << " " << k;
        EXPECT_EQ(p.life_max, want[k].life) << what << " " << k;
        EXPECT_EQ(p.kind, kind) << what << " " << k;
        EXPECT_EQ(p.colour, want[k].colour) << what << " " << k;
    }
}

}  // namespace

TEST(Particles, dirt_splash_bubbles_and_hearts_take_their_draws_in_order) {
    // A large x with a fraction checks that the offset is added in double precision.
    const double x = 123456.5;
    const float y = 140.25f;
    {
        WorldPtr w = make_world_without_particles();
        uint32_t s = w->rng_state;
        Want want[3];
        for (int n = 0; n < 3; ++n) {
            // Four draws per dirt particle, in order: x offset, vx, vy and life; the colour
            // alternates between the two soil shades, starting with the light one.
            const float u1 = replay_draw(&s), u2 = replay_draw(&s), u3 = replay_draw(&s), u4 = replay_draw(&s);
            want[n] = {x + (double)((u1 - 0.5f) * 8.0f), y, (u2 - 0.5f) * 44.0f, -(u3 + 0.4f) * 35.0f,
                       0.5f + 0.4f * u4, n % 2 == 0 ? w->palette.soil_light : w->palette.soil};
        }
        emit_dirt(w.get(), x, y, 3, 35.0f);
        expect_particles(w.get(), want, 3, PARTICLE_DIRT, "dirt");
        // The final state matches the replay, so the emitter takes no extra draws.
        EXPECT_EQ(w->rng_state, s);
    }
    {
        WorldPtr w = make_world_without_particles();
        uint32_t s = w->rng_state;
        Want want[2];
        for (int n = 0; n < 2; ++n) {
            const float u1 = replay_draw(&s), u2 = replay_draw(&s), u3 = replay_draw(&s), u4 = replay_draw(&s);
            // Splash drops start at ground_row, whatever y is given.
            want[n] = {x + (double)((u1 - 0.5f) * 12.0f), (float)w->ground_row, (u2 - 0.5f) * 40.0f,
                       -26.0f * u3 - 18.0f, 0.5f + 0.3f * u4, 0xFFFFFF};
        }
        emit_splash(w.get(), x, 2);
        expect_particles(w.get(), want, 2, PARTICLE_SPLASH, "splash");
        EXPECT_EQ(w->rng_state, s);
    }
    {
        WorldPtr w = make_world_without_particles();
        uint32_t s = w->rng_state;
        Want want[2];
        for (int n = 0; n < 2; ++n) {
            const float u1 = replay_draw(&s), u2 = replay_draw(&s), u3 = replay_draw(&s), u4 = replay_draw(&s);
            want[n] = {x + (double)((u1 - 0.5f) * 5.0f), y + (u2 - 0.5f) * 4.0f, 0.0f, -12.0f * u3 - 14.0f,
                       1.2f + 1.6f * u4, 0xCFF3FF};
        }
        emit_bubbles(w.get(), x, y, 2);
        expect_particles(w.get(), want, 2, PARTICLE_BUBBLE, "bubbles");
        EXPECT_EQ(w->rng_state, s);
    }
    {
        WorldPtr w = make_world_without_particles();
        uint32_t s = w->rng_state;
        Want want[2];
        for (int n = 0; n < 2; ++n) {
            // Hearts take five draws each, the extra one for the height above y.
            const float u1 = replay_draw(&s), u2 = replay_draw(&s), u3 = replay_draw(&s), u4 = replay_draw(&s),
                        u5 = replay_draw(&s);
            want[n] = {x + (double)((u1 - 0.5f) * 14.0f), y - 8.0f - 6.0f * u2, (u3 - 0.5f) * 10.0f,
                       -10.0f * u4 - 12.0f, 1.0f + 0.6f * u5, 0xFF8FB8};
        }
        emit_hearts(w.get(), x, y, 2);
        expect_particles(w.get(), want, 2, PARTICLE_HEART, "hearts");
        EXPECT_EQ(w->rng_state, s);
    }
}
