#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "paint/draw_scopes.h"
#include "render/ambient.h"
#include "support/world_fixtures.h"
#include "world/world.h"

namespace {

WorldPtr make_black_world(int width = 320, uint32_t seed = 4) {
    WorldPtr w = make_fresh_world(width, 180, seed);
    w->view_offset_y = 0;
    w->total_time = 37.5;
    w->camera_x = 12345.0;
    memset(w->pixels, 0, sizeof(uint32_t) * (size_t)width * 180);
    return w;
}

int painted(const World* w) {
    int n = 0;
    for (int i = 0; i < w->width * w->height; ++i) n += w->pixels[i] != 0;
    return n;
}

}  // namespace

TEST(AmbientParticles, the_count_grows_with_the_width_between_24_and_170) {
    const struct {
        int width;
        int count;
    } cases[] = {{64, 24}, {100, 24}, {137, 24}, {138, 25}, {320, 58}, {932, 169}, {1000, 170}, {16384, 170}};
    for (const auto& c : cases) EXPECT_EQ(ambient_particle_count(c.width), c.count) << c.width;
}

TEST(AmbientParticles, a_faint_strength_draws_nothing_and_a_little_more_draws_one) {
    WorldPtr w = make_black_world();
    draw_ambient_particles(w.get(), AMBIENT_SNOW, 0.019f);
    EXPECT_EQ(painted(w.get()), 0);
    draw_ambient_particles(w.get(), AMBIENT_NONE, 1.0f);
    draw_ambient_particles(w.get(), 8, 1.0f);
    EXPECT_EQ(painted(w.get()), 0);
    draw_ambient_particles(w.get(), AMBIENT_SNOW, 0.02f);  // trunc(0.02 x 58) = 1 flake
    const int one = painted(w.get());
    EXPECT_TRUE(one == 1 || one == 4) << one;
}

TEST(AmbientParticles, every_kind_draws_above_the_ground_and_repeats_exactly) {
    for (unsigned kind = AMBIENT_LEAVES; kind <= AMBIENT_SPARKLES; ++kind) {
        WorldPtr w = make_black_world();
        w->palette.foliage = 0x3F9B3A;
        w->palette.flower = 0xFF8FB8;
        w->palette.flower_centre = 0xFFD23F;
        // Several moments, so the kinds that flicker show at least some of their particles.
        for (int k = 0; k < 4; ++k) {
            w->total_time = 37.5 + k * 0.37;
            draw_ambient_particles(w.get(), kind, 1.0f);
        }
        EXPECT_GT(painted(w.get()), 40) << kind;
        for (int y = w->ground_row + 2; y < w->height; ++y)
            for (int x = 0; x < w->width; ++x) ASSERT_EQ(w->pixels[y * w->width + x], 0u) << kind << " row " << y;

        std::vector<uint32_t> first(w->pixels, w->pixels + w->width * w->height);
        memset(w->pixels, 0, sizeof(uint32_t) * first.size());
        for (int k = 0; k < 4; ++k) {
            w->total_time = 37.5 + k * 0.37;
            draw_ambient_particles(w.get(), kind, 1.0f);
        }
        EXPECT_TRUE(std::equal(first.begin(), first.end(), w->pixels)) << kind;
    }
}

TEST(AmbientParticles, sparkles_drift_with_each_pixel_of_camera_travel_however_far_out) {
    // Sparkles move only with the camera, at least 0.175 px for each pixel of
    // it. Far out a float camera would hold them still for hundreds of pixels
    // and then jump; they must keep drifting step by step.
    for (double start : {12345.0, 30000000.0, 2200000000.0, 11000000000.0}) {
        WorldPtr w = make_black_world();
        std::vector<uint32_t> previous;
        int moved = 0;
        for (int step = 0; step <= 20; ++step) {
            memset(w->pixels, 0, sizeof(uint32_t) * 320 * 180);
            w->camera_x = start + step;
            draw_ambient_particles(w.get(), AMBIENT_SPARKLES, 1.0f);
            std::vector<uint32_t> frame(w->pixels, w->pixels + 320 * 180);
            if (step > 0) moved += frame != previous;
            previous = frame;
        }
        EXPECT_GE(moved, 18) << start;
    }
}

TEST(AmbientParticles, a_huge_camera_and_time_stay_inside_the_buffer) {
    WorldPtr w = make_black_world(100);
    w->camera_x = 3.0e12;
    w->total_time = 9.0e7;
    // The particles are drawn into the middle of a block three buffers long,
    // so a write before or after the buffer lands in a guard and shows.
    const uint32_t GUARD = 0xABCDEF;
    const size_t n = (size_t)w->width * (size_t)w->height;
    std::vector<uint32_t> block(3 * n, GUARD);
    std::fill(block.begin() + n, block.begin() + 2 * n, 0u);
    {
        const ScopedDrawTarget middle(w.get(), block.data() + n, w->width, w->height);
        for (unsigned kind = AMBIENT_LEAVES; kind <= AMBIENT_SPARKLES; ++kind)
            draw_ambient_particles(w.get(), kind, 1.0f);
    }
    for (size_t i = 0; i < n; ++i) {
        ASSERT_EQ(block[i], GUARD) << "written " << n - i << " pixels before the buffer";
        ASSERT_EQ(block[2 * n + i], GUARD) << "written " << i << " pixels after the buffer";
    }
    // They are drawn all the same, so the guards above had writes to catch.
    EXPECT_GT(std::count_if(block.begin() + n, block.begin() + 2 * n, [](uint32_t p) { return p != 0; }), 0);
}
