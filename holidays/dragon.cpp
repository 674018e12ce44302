// The Lunar New Year dragon: a head, thirteen red and gold segments on
// stepping legs with a wave running down the body, and a gold tail tuft.
// It walks in screen space, so its pace does not follow the hero's.
#include <cmath>

#include "holidays/holiday_paint.h"
#include "holidays/holidays.h"
#include "maths/colour.h"
#include "paint/primitives.h"
#include "world/places.h"
#include "world/random.h"
#include "world/terrain.h"

static const int DRAGON_SEGMENTS = 13;
static const uint32_t LEG_RGB = 0x2A1A14;
static const uint32_t FOOT_RGB = 0x101010;
static const uint32_t GOLD_RGB = 0xFFC21F;
static const uint32_t RED_RGB = 0xE0202C;

// Two legs from row leg_top down to the ground, feet on the lowest row.
static void draw_dragon_legs(World* world, int x, int leg_top, int gy, int pose) {
    const int leg_a = pose ? 0 : -1, leg_b = pose ? 2 : 3;
    fill_span(world, x + leg_a, x + leg_a + 1, leg_top, gy - 1, LEG_RGB);
    fill_span(world, x + leg_b, x + leg_b + 1, leg_top, gy - 1, LEG_RGB);
    fill_span(world, x + leg_a - 1, x + leg_a + 1, gy - 1, gy - 1, FOOT_RGB);
    fill_span(world, x + leg_b - 1, x + leg_b + 1, gy - 1, gy - 1, FOOT_RGB);
}

static void draw_dragon_segment(World* world, int x, int gy, int bob, int i, int pose) {
    const int r = gy - 17 - bob;
    const uint32_t body = (i & 1) ? RED_RGB : GOLD_RGB;
    fill_span(world, x - 3, x + 4, r, r + 10, body);
    fill_span(world, x - 3, x + 4, r, r, scale_rgb(body, 1.25f));
    fill_span(world, x - 3, x + 4, r + 10, r + 10, scale_rgb(body, 0.7f));
    for (int c = -3; c <= 3; c += 2) plot_pixel(world, x + c, r - 1, 0xFFD23F);
    plot_pixel(world, x, r + 4, 0xFFF3C2);
    plot_pixel(world, x + 1, r + 5, 0xFFF3C2);
    draw_dragon_legs(world, x, r + 11, gy, pose);
}

// `whisker` is the whiskers' wave phase.
static void draw_dragon_head(World* world, int x, int gy, int bob, int pose, float whisker) {
    const int r = gy - 22 - bob;
    fill_span(world, x - 4, x + 10, r, r + 11, 0xD01824);
    fill_span(world, x - 4, x + 10, r, r, 0xFF6A5A);
    fill_span(world, x + 8, x + 15, r + 5, r + 10, 0xE0202C);
    fill_span(world, x + 8, x + 15, r + 9, r + 10, 0x7A0A14);
    fill_span(world, x + 14, x + 15, r + 7, r + 7, 0xFFFFFF);
    fill_span(world, x + 2, x + 4, r + 3, r + 5, 0xFFFFFF);
    plot_pixel(world, x + 4, r + 4, 0x101010);
    fill_span(world, x - 2, x - 1, r - 5, r, 0xFFD23F);
    fill_span(world, x + 3, x + 4, r - 6, r, 0xFFD23F);
    for (int k = 0; k < 4; ++k)
        plot_pixel(world, x + 14 + k, r + 10 + (int)(1.5f * sinf(whisker + (float)k)), 0xFFE9A0);
    fill_span(world, x - 5, x - 4, r + 4, r + 12, GOLD_RGB);
    fill_span(world, x - 6, x - 5, r + 6, r + 10, GOLD_RGB);
    draw_dragon_legs(world, x, r + 13, gy, pose);
}

void draw_dragon_dance(World* world) {
    const double time = holiday_time(world);
    const int w = world->width;
    const float head = fmodf(time_phase(time, 17.0f, (double)(w + 160)), (float)(w + 160)) - 50.0f;
    // A clock that is not finite leaves the dragon out rather than convert a NaN.
    if (!(head >= -60.0f && head <= (float)w + 120.0f)) return;
    const int64_t camx = world_column_wide(world->camera_x);
    const int64_t step = truncate_wide(time_phase(time, 6.0f, 2.0));
    const float sway = time_phase(time, 5.0f, TWO_PI);
    // The dragon's columns lie a few pixels apart, so one terrain walk serves them all.
    TerrainWalk walk = start_terrain_walk(world);

    for (int i = DRAGON_SEGMENTS; i >= 0; --i) {
        const int x = (int)(head - 8.0f * (float)i);
        if (x < -20 || x > w + 20) continue;
        const int h = walk_terrain_height(&walk, camx + x);
        if (h < 0) continue;
        if (is_inside_road_span(world, (double)(camx + x))) continue;
        const int gy = world->ground_row - h;
        const int bob = (int)(3.0f * sinf(sway - 0.9f * (float)i));
        const int pose = (int)((step + i) & 1);
        if (i == 0) draw_dragon_head(world, x, gy, bob, pose, time_phase(time, 7.0f, TWO_PI));
        else draw_dragon_segment(world, x, gy, bob, i, pose);
    }

    const int xt = (int)(head - 112.0f);
    const int ht = walk_terrain_height(&walk, camx + xt);
    if (ht < 0) return;
    const int gt = world->ground_row - ht;
    const int bt = (int)(3.0f * sinf(sway - 11.0f));
    fill_span(world, xt - 2, xt + 3, gt - bt - 16, gt - bt - 11, GOLD_RGB);
    plot_pixel(world, xt - 3, gt - 17, RED_RGB);
    plot_pixel(world, xt - 4, gt - 18, RED_RGB);
}
