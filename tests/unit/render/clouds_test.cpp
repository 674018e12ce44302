// Clouds, fireworks and the New Year tower.
#include <gtest/gtest.h>

#include <vector>

#include "render/clouds.h"
#include "support/primitive_canvas.h"

using primitive_canvas::Canvas;

namespace {

const uint32_t CLOUD = 0xF0F0F0, SHADE = 0xA0A0B0;

TEST(Clouds, every_cloud_sits_on_an_even_row_with_bumps_of_62_and_34_percent) {
    int clouds = 0;
    for (int ground_row : {95, 146, 147}) {
        for (double camera_x : {0.0, 1234.5, 98765.25}) {
            Canvas c(400, 200);
            World* w = c.get();
            w->ground_row = ground_row;
            w->seed = 0x1234u + (uint32_t)ground_row;
            w->camera_x = camera_x;
            w->palette.cloud = CLOUD;
            w->palette.cloud_shade = SHADE;
            draw_cloud_layer(w, 1, 0.06, 2.0, 60, 0.2f, 0.9f, 18, 18);
            // The shaded bottom row of an 18-wide slab lies 3 rows below its top.
            for (int r = 7; r < 200; ++r) {
                for (int x = 0; x + 18 <= 400; ++x) {
                    if (c.at(x, r) != SHADE || (x > 0 && c.at(x - 1, r) == SHADE)) continue;
                    int run = 0;
                    while (x + run < 400 && c.at(x + run, r) == SHADE) ++run;
                    if (run != 18) continue;  // overlapping clouds
                    ++clouds;
                    EXPECT_EQ((r - 3) % 2, 0) << "top row " << r - 3;
                    int lower = 0, upper = 0;
                    for (int k = 0; k < 18; ++k) {
                        lower += c.at(x + k, r - 5) == CLOUD;
                        upper += c.at(x + k, r - 7) == CLOUD;
                    }
                    EXPECT_EQ(lower, 11);
                    EXPECT_EQ(upper, 6);
                }
            }
        }
    }
    EXPECT_GT(clouds, 5);
}

World fireworks_world(std::vector<uint32_t>* pixels) {
    World w{};
    w.width = 160;
    w.height = 100;
    w.ground_row = 76;
    w.seed = 77;
    pixels->assign(160 * 100, 0);
    w.pixels = pixels->data();
    return w;
}

TEST(Fireworks, palette_size_is_kept_within_the_eight_colours) {
    for (double t : {0.7, 1.3, 2.0, 7.9}) {
        std::vector<uint32_t> a, b, c, d;
        World wa = fireworks_world(&a), wb = fireworks_world(&b), wc = fireworks_world(&c), wd = fireworks_world(&d);
        wa.total_time = wb.total_time = wc.total_time = wd.total_time = t;
        draw_fireworks(&wa, 6, 0, 1.0f);
        draw_fireworks(&wb, 6, 1, 1.0f);
        draw_fireworks(&wc, 6, 99, 1.0f);
        draw_fireworks(&wd, 6, 8, 1.0f);
        EXPECT_EQ(a, b) << t;
        EXPECT_EQ(c, d) << t;
    }
}

TEST(Fireworks, draw_in_screen_space_and_restore_the_view_offset) {
    std::vector<uint32_t> level, panned;
    World a = fireworks_world(&level), b = fireworks_world(&panned);
    a.total_time = b.total_time = 1.2;
    b.view_offset_y = -40;
    draw_fireworks(&a, 3, 8, 1.15f);
    draw_fireworks(&b, 3, 8, 1.15f);
    EXPECT_EQ(b.view_offset_y, -40);
    EXPECT_EQ(level, panned);
    int lit = 0;
    for (uint32_t p : level) lit += p != 0;
    EXPECT_GT(lit, 0);
}

TEST(FireworkShow, new_years_eve_adds_launch_slots_toward_midnight) {
    struct Case {
        int hour, minute, second, count;
    } cases[] = {{12, 0, 0, 1},  {17, 59, 59, 1}, {18, 0, 0, 1},  {19, 11, 59, 1}, {19, 12, 0, 2},
                   {19, 12, 1, 2}, {20, 24, 0, 3},  {21, 36, 0, 4}, {22, 47, 59, 4}, {22, 48, 0, 5},
                   {23, 30, 0, 5}, {23, 59, 59, 5}, {0, 0, 0, 1}};
    for (const Case& c : cases) {
        World w{};
        w.holiday_mode = HOLIDAY_NEW_YEARS_EVE;
        w.clock_hour = c.hour, w.clock_minute = c.minute, w.clock_second = c.second;
        FireworkShow show{};
        ASSERT_TRUE(choose_firework_show(&w, &show));
        EXPECT_EQ(show.count, c.count) << c.hour << ":" << c.minute << ":" << c.second;
        EXPECT_EQ(show.palette_size, 8);
    }
    World w{};
    w.holiday_mode = HOLIDAY_LUNAR_NEW_YEAR;
    FireworkShow show{};
    ASSERT_TRUE(choose_firework_show(&w, &show));
    EXPECT_EQ(show.count, 4);
    EXPECT_EQ(show.palette_size, 3);
    w.holiday_mode = HOLIDAY_VALENTINES_DAY;
    EXPECT_FALSE(choose_firework_show(&w, &show));
    // A clock forced far out of range still leaves at least one second to midnight.
    w.clock_hour = 1000000;
    EXPECT_EQ(seconds_to_midnight(&w), 1);
}

TEST(NewYearTower, ball_waits_then_drops_through_the_last_minute) {
    World w{};
    w.width = 320;
    w.ground_row = 136;
    const int top = 136 - (int)(0.46f * 136.0f);
    w.holiday_mode = HOLIDAY_NEW_YEARS_EVE;
    w.clock_hour = 23, w.clock_minute = 58, w.clock_second = 0;
    EXPECT_EQ(new_year_ball_row(&w), top - 19);
    w.clock_minute = 59, w.clock_second = 30;  // 30 s left: half way
    EXPECT_EQ(new_year_ball_row(&w), (int)((float)(top - 19) + 15.0f * 0.5f));
    // New Year's Day: a 40-s cycle, at the top for 30 s, at the bottom from 38 s.
    w.holiday_mode = HOLIDAY_NEW_YEAR;
    w.total_time = 10.0;
    EXPECT_EQ(new_year_ball_row(&w), top - 19);
    w.total_time = 78.5;
    EXPECT_EQ(new_year_ball_row(&w), top - 4);
}

TEST(NewYearTower, stands_at_the_right_of_the_view_on_the_ground_line) {
    Canvas c(320, 180);
    World* w = c.get();
    w->ground_row = 136;
    w->holiday_mode = HOLIDAY_NEW_YEARS_EVE;
    w->clock_year = 2024;
    w->clock_hour = 23, w->clock_minute = 59, w->clock_second = 58;
    draw_new_year_tower(w);
    const int x = 288;
    EXPECT_EQ(c.at(x, 135), 0x1B2252u);       // body down to the ground line
    EXPECT_EQ(c.at(x - 10, 120), 0x33407Eu);  // left edge
    EXPECT_EQ(c.at(x + 10, 120), 0x10163Au);  // right edge
    EXPECT_EQ(c.at(x, 136), primitive_canvas::SENTINEL);
    for (int r = 0; r < 180; ++r)
        for (int col = 0; col < x - 40; ++col) EXPECT_EQ(c.at(col, r), primitive_canvas::SENTINEL);
}

TEST(NewYearTower, sign_and_mirror_ball_keep_changing_far_beyond_a_year) {
    // Tens of thousands of years out, where single precision holds the time
    // only to 2^16 s, the year sign still swaps colour every half second and
    // the ball's glitter changes six times a second.
    auto draw_at = [](double time) {
        Canvas c(320, 180);
        World* w = c.get();
        w->ground_row = 136;
        w->holiday_mode = HOLIDAY_NEW_YEARS_EVE;
        w->clock_year = 2024;
        w->clock_hour = 23, w->clock_minute = 58, w->clock_second = 0;  // the ball waits at the top
        w->total_time = time;
        draw_new_year_tower(w);
        return c;
    };
    auto count = [](const Canvas& c, uint32_t rgb) {
        int n = 0;
        for (uint32_t p : c.pixels) n += p == rgb;
        return n;
    };
    const double far = 1.0e12;
    const Canvas dim = draw_at(far + 0.1), bright = draw_at(far + 0.6);  // 2 t truncates to even, then odd
    EXPECT_GT(count(dim, 0xFFF3C2u), 0);
    EXPECT_EQ(count(dim, 0xFFD23Fu), 0);
    EXPECT_GT(count(bright, 0xFFD23Fu), 0);
    EXPECT_EQ(count(bright, 0xFFF3C2u), 0);
    // 6 t moves on by a whole step between these two: the ball's facets, which
    // lie inside the halo and follow nothing else, show a new glitter.
    const Canvas before = draw_at(far + 0.02), after = draw_at(far + 0.19);
    const int x = 288, yb = (136 - (int)(0.46f * 136.0f)) - 19;
    int changed = 0;
    for (int dy = -5; dy <= 5; ++dy)
        for (int dx = -5; dx <= 5; ++dx)
            if (dx * dx + dy * dy < 26) changed += before.at(x + dx, yb + dy) != after.at(x + dx, yb + dy);
    EXPECT_GT(changed, 0);
}

}  // namespace
