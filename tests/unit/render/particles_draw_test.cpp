/*
 * Tests draw_particles by putting one particle into a blanked 320 by 180 world, then counting or
 * sampling the pixels it paints. Each case builds a fresh world with
 * make_black_world_without_particles and fills slot 0 with place. The checks use painted, which
 * counts nonzero pixels, or at, which reads one pixel. Because the buffer starts at zero, every
 * nonzero pixel was written by the draw. A pixel drawn pure black would go uncounted.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "render/particles.h"
#include "world/world.h"
#include "support/world_fixtures.h"

namespace {

WorldPtr make_black_world_without_particles() {
    WorldPtr w = make_fresh_world(320, 180, 11);
    // Every slot is cleared so that only the slots a test fills can draw. A cleared slot has zero
    // life, which the free-slot case shows paints nothing.
    memset(w->particles, 0, sizeof w->particles);
    // With the camera at 500, place's world x of 540.5 lands on screen column 40, and y 50.7 lands
    // on row 50, where the tests look.
    w->camera_x = 500.0;
    w->view_offset_y = 0;
    memset(w->pixels, 0, sizeof(uint32_t) * 320 * 180);
    return w;
}

// Reads the buffer row-major: row y starts at y times width.
uint32_t at(const World* w, int x, int y) { return w->pixels[y * w->width + x]; }

int painted(const World* w) {
    int n = 0;
    for (int i = 0; i < w->width * w->height; ++i) n += w->pixels[i] != 0;
    return n;
}

// One particle of the kind at screen (40, 50) with the given share of its life left.
void place(World* w, uint32_t kind, float f, uint32_t colour = 0xFFFFFF, float life_max = 1.0f) {
    Particle& p = w->particles[0];
    p.x = 540.5;
    p.y = 50.7f;
    p.kind = kind;
    p.colour = colour;
    p.life_max = life_max;
    // life is f times life_max, so f is the share of life left. For example, f 0.25 with life_max
    // 1 gives life 0.25.
    p.life = f * life_max;
}

}  // namespace

TEST(ParticleDrawing, flakes_twinkle_out_in_the_last_quarter_of_their_life) {
    struct Case {
        float f;
        bool shown;
    };
    // The cases bracket the quarter mark: 0.26 shows, 0.25 hides, 0.225 shows again and 0.2 hides.
    // Inside the last quarter the flake blinks rather than fading.
    const Case cases[] = {{0.8f, true}, {0.26f, true}, {0.25f, false}, {0.225f, true}, {0.2f, false}};
    for (const Case& c : cases) {
        WorldPtr w = make_black_world_without_particles();
        place(w.get(), PARTICLE_FLAKE, c.f, 0xFFD23F);
        draw_particles(w.get());
        EXPECT_EQ(at(w.get(), 40, 50) == 0xFFD23F, c.shown) << c.f;
        if (c.shown) {
            // The four neighbours in the colour darkened to 70 %.
            EXPECT_EQ(at(w.get(), 39, 50), 0xB2932Cu);
            // 70 % of 0xFFD23F truncated per channel: 255 gives 178 (B2), 210 gives 147 (93) and
            // 63 gives 44 (2C).
            EXPECT_EQ(at(w.get(), 40, 51), 0xB2932Cu);
            // The centre plus four neighbours: no diagonal or other pixel is written.
            EXPECT_EQ(painted(w.get()), 5);
        }
    }
}

TEST(ParticleDrawing, nothing_is_drawn_without_a_lifetime_or_with_an_unknown_kind) {
    {
        WorldPtr w = make_black_world_without_particles();
        place(w.get(), PARTICLE_DUST, 1.0f, 0xFFFFFF, 1.0f);
        // A zero life_max must paint nothing even though life is still 1.
        w->particles[0].life_max = 0.0f;
        draw_particles(w.get());
        EXPECT_EQ(painted(w.get()), 0);
    }
    {
        WorldPtr w = make_black_world_without_particles();
        // 11 is not a listed kind, so nothing is drawn.
        place(w.get(), 11, 1.0f);
        draw_particles(w.get());
        EXPECT_EQ(painted(w.get()), 0);
    }
    {
        WorldPtr w = make_black_world_without_particles();
        place(w.get(), PARTICLE_DUST, 0.0f);  // a free slot
        draw_particles(w.get());
        EXPECT_EQ(painted(w.get()), 0);
    }
}

TEST(ParticleDrawing, each_kind_paints_its_own_small_shape) {
    struct Case {
        uint32_t kind;
        float f;
        int pixels;
    };
    // Shapes shrink as particles age. For example, dust covers 4 pixels at 0.8 but 1 at 0.3. Smoke
    // at full life covers 9.
    const Case cases[] = {
        {PARTICLE_DUST, 0.8f, 4},     {PARTICLE_DUST, 0.3f, 1},   {PARTICLE_FLAME, 0.5f, 4},
        {PARTICLE_FLAME, 0.2f, 1},    {PARTICLE_RAINDROP, 0.5f, 2}, {PARTICLE_BUBBLE, 0.5f, 3},
        {PARTICLE_BUBBLE, 0.3f, 2},   {PARTICLE_SPLASH, 0.8f, 3}, {PARTICLE_SPLASH, 0.3f, 2},
        {PARTICLE_DIRT, 0.5f, 3},     {PARTICLE_SPARKLE, 0.3f, 1}, {PARTICLE_SPARKLE, 0.8f, 2},
        {PARTICLE_HEART, 0.9f, 11},   {PARTICLE_SMOKE, 1.0f, 9},
    };
    for (const Case& c : cases) {
        WorldPtr w = make_black_world_without_particles();
        place(w.get(), c.kind, c.f, 0xC0C0C0);
        draw_particles(w.get());
        EXPECT_EQ(painted(w.get()), c.pixels) << "kind " << c.kind << " f " << c.f;
    }
}

TEST(ParticleDrawing, flames_cool_from_yellow_to_red_whatever_their_colour) {
    const struct {
        float f;
        uint32_t rgb;
    } cases[] = {{0.9f, 0xFFE45E}, {0.5f, 0xFFA030}, {0.1f, 0xFF5A2A}};
    for (const auto& c : cases) {
        WorldPtr w = make_black_world_without_particles();
        // The particle's own colour 0x123456 never shows. The flame's colour comes only from its
        // remaining life.
        place(w.get(), PARTICLE_FLAME, c.f, 0x123456);
        draw_particles(w.get());
        EXPECT_EQ(at(w.get(), 40, 50), c.rgb) << c.f;
    }
}

TEST(ParticleDrawing, particles_at_the_buffer_edge_are_clipped) {
    WorldPtr w = make_black_world_without_particles();
    Particle& p = w->particles[0];
    // Screen column 319, row 179: the bottom-right corner. Of the 9-pixel smoke puff, only the 2
    // by 2 corner lies inside the buffer. The second particle sits at screen column -100, entirely
    // off the buffer.
    p.x = 500.0 + 319.0;
    p.y = 179.0f;
    p.kind = PARTICLE_SMOKE;
    p.colour = 0xFFFFFF;
    p.life = p.life_max = 1.0f;
    w->particles[1] = p;
    w->particles[1].x = 400.0;  // far left of the view
    w->particles[1].y = -3.0f;
    draw_particles(w.get());
    EXPECT_EQ(painted(w.get()), 4);  // the corner cells of the first puff that lie inside
}
