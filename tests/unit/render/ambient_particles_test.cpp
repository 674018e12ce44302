#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "render/ambient.h"
#include "world/world.h"
#include "support/world_ptr.h"

namespace {

WorldPtr make_world(int width = 320, uint32_t seed = 4) {
    WorldPtr w(world_create(width, 180, seed));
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
    WorldPtr w = make_world();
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
        WorldPtr w = make_world();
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
        WorldPtr w = make_world();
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
    WorldPtr w = make_world(100);
    w->camera_x = 3.0e12;
    w->total_time = 9.0e7;
    for (unsigned kind = AMBIENT_LEAVES; kind <= AMBIENT_SPARKLES; ++kind) draw_ambient_particles(w.get(), kind, 1.0f);
    SUCCEED();
}
