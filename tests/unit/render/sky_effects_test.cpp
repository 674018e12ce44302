// The holiday sky effects: which days show what, the view offset kept, the
// New Year's Eve countdown box, lanterns and bats.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "render/sky_effects.h"
#include "support/primitive_canvas.h"
#include "world/random.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

Canvas sky(int32_t holiday, double t, int32_t view_offset_y = 0) {
    Canvas canvas(320, 180, view_offset_y);
    World* w = canvas.get();
    w->seed = 0x13579BDFu;
    w->ground_row = 136;
    w->holiday_mode = holiday;
    w->total_time = t;
    w->clock_hour = 12;
    return canvas;
}

int count_of(const Canvas& c, uint32_t rgb) {
    int n = 0;
    for (uint32_t p : c.pixels) n += p == rgb;
    return n;
}

}  // namespace

TEST(HolidaySkyEffects, quiet_days_and_space_draw_nothing_and_keep_the_view_offset) {
    struct Case {
        int32_t holiday;
        float altitude;
    } cases[] = {{HOLIDAY_NONE, 0.0f},        {HOLIDAY_THANKSGIVING, 0.0f}, {HOLIDAY_VETERANS_DAY, 0.0f},
                 {HOLIDAY_CHRISTMAS, 0.0f},   {HOLIDAY_HALLOWEEN, 0.9f},    {HOLIDAY_NEW_YEAR, 0.95f},
                 {10, 0.0f},                  {-1, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holiday);
        Canvas canvas = sky(c.holiday, 5.0, -7);
        canvas.get()->altitude_factor = c.altitude;
        draw_holiday_sky_effects(canvas.get());
        EXPECT_EQ(canvas.count_changed(), 0);
        EXPECT_EQ(canvas.get()->view_offset_y, -7);
    }
    // A drawing day restores the offset too, and draws in screen rows whatever it is.
    Canvas lifted = sky(HOLIDAY_NEW_YEAR, 5.0, 500), level = sky(HOLIDAY_NEW_YEAR, 5.0, 0);
    draw_holiday_sky_effects(lifted.get());
    draw_holiday_sky_effects(level.get());
    EXPECT_EQ(lifted.get()->view_offset_y, 500);
    EXPECT_GT(lifted.count_changed(), 0);
    EXPECT_EQ(lifted.pixels, level.pixels);
}

TEST(HolidaySkyEffects, christmas_eve_twinkles_stay_put_in_the_upper_sky) {
    std::set<std::pair<int, int>> places;
    for (double t : {0.0, 0.7, 1.9}) {
        Canvas canvas = sky(HOLIDAY_CHRISTMAS_EVE, t);
        draw_holiday_sky_effects(canvas.get());
        int shown = 0;
        for (int r = 1; r < 179; ++r)
            for (int c = 1; c < 319; ++c) {
                if (canvas.at(c, r) != 0xFFFFFFu) continue;
                ++shown;
                places.insert({c, r});
                EXPECT_LT(r, 68) << "upper half of the sky";
                EXPECT_EQ(canvas.at(c - 1, r), 0xCFD8FFu);
                EXPECT_EQ(canvas.at(c, r + 1), 0xCFD8FFu);
            }
        EXPECT_GT(shown, 0) << t;
        EXPECT_LE(shown, 10) << t;
    }
    EXPECT_LE(places.size(), 10u);
}

TEST(HolidaySkyEffects, the_countdown_box_shows_in_the_last_ten_seconds) {
    struct Case {
        int minute, second;
        int left, right;  // the box's outer columns, left -1 for no box
    } cases[] = {{59, 50, 123, 197}, {59, 59, 138, 182}, {59, 49, -1, -1}, {58, 55, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        Canvas canvas = sky(HOLIDAY_NEW_YEARS_EVE, 3.0);
        World* w = canvas.get();
        w->clock_hour = 23;
        w->clock_minute = c.minute;
        w->clock_second = c.second;
        draw_holiday_sky_effects(w);
        // Height 180: scale 5; the box starts 8 rows above y0 = trunc(0.2 x 136) = 27.
        int framed = 0;
        for (int x = 100; x < 220; ++x) framed += canvas.at(x, 19) == 0xFFD23Fu;
        if (c.left < 0) {
            EXPECT_LT(framed, 10);
            continue;
        }
        EXPECT_EQ(canvas.at(c.left, 19), 0xFFD23Fu);
        EXPECT_EQ(canvas.at(c.right, 40), 0xFFD23Fu);
        EXPECT_NE(canvas.at(c.right + 1, 40), 0xFFD23Fu);
        EXPECT_EQ(canvas.at(c.left, 27 + 35 + 7), 0xFFD23Fu) << "bottom-left corner";
        EXPECT_GE(framed, c.right - c.left + 1);
    }
}

TEST(HolidaySkyEffects, sky_lanterns_carry_a_flame_under_a_pale_top) {
    int flames = 0;
    for (double t : {0.0, 20.0, 40.0}) {
        Canvas canvas = sky(HOLIDAY_LUNAR_NEW_YEAR, t);
        draw_holiday_sky_effects(canvas.get());
        for (int r = 4; r < 176; ++r)
            for (int c = 3; c < 317; ++c) {
                if (canvas.at(c, r) != 0xFFF6D0u) continue;
                ++flames;
                EXPECT_LE(r, 126) << "only once risen above the ground row less ten";
                EXPECT_EQ(canvas.at(c, r - 3), 0xFFE9A0u);
                EXPECT_EQ((canvas.at(c - 2, r) >> 16) & 0xFF, 0xFFu) << "orange body";
            }
    }
    EXPECT_GT(flames, 0);
}

TEST(HolidaySkyEffects, halloween_bats_have_red_eyes_about_a_black_body) {
    Canvas canvas = sky(HOLIDAY_HALLOWEEN, 12.0);
    draw_holiday_sky_effects(canvas.get());
    int pairs = 0;
    for (int r = 0; r < 180; ++r)
        for (int c = 0; c + 2 < 320; ++c)
            if (canvas.at(c, r) == 0xFF3030u && canvas.at(c + 2, r) == 0xFF3030u && canvas.at(c + 1, r) == 0x07040Cu)
                ++pairs;
    EXPECT_GE(pairs, 5);
    EXPECT_GT(count_of(canvas, 0xD8FFC0), 0) << "wisp cores";
}

TEST(HolidaySkyEffects, valentine_hearts_and_new_year_confetti_fill_the_sky) {
    Canvas hearts = sky(HOLIDAY_VALENTINES_DAY, 9.0);
    draw_holiday_sky_effects(hearts.get());
    EXPECT_GT(count_of(hearts, 0xFF3B6B) + count_of(hearts, 0xFF7AA8) + count_of(hearts, 0xFFB0CC) +
                  count_of(hearts, 0xE8203F),
              20);
    Canvas day = sky(HOLIDAY_NEW_YEAR, 9.0), evening = sky(HOLIDAY_NEW_YEARS_EVE, 9.0);
    draw_holiday_sky_effects(day.get());
    draw_holiday_sky_effects(evening.get());  // noon on the Eve: the thinnest confetti
    EXPECT_GT(day.count_changed(), evening.count_changed() * 2);
}

TEST(HolidaySkyEffects, confetti_falls_through_the_sky_only) {
    // On both days the pieces wrap over the rows above the ground row and
    // never touch it or the soil and caves below, from any view.
    int drawn = 0;
    for (int32_t holiday : {HOLIDAY_NEW_YEAR, HOLIDAY_NEW_YEARS_EVE})
        for (int32_t view : {0, -40, 60})
            for (int step = 0; step < 120; ++step) {
                Canvas canvas = sky(holiday, 0.37 * step, view);
                canvas.get()->clock_hour = 23;  // the Eve's thickest confetti
                draw_holiday_sky_effects(canvas.get());
                drawn += canvas.count_changed();
                for (int y = 136; y < 180; ++y)
                    for (int x = 0; x < 320; ++x)
                        ASSERT_EQ(canvas.at(x, y), SENTINEL) << holiday << " at " << 0.37 * step << " s: " << x << "," << y;
            }
    EXPECT_GT(drawn, 10000);
}

TEST(HolidaySkyEffects, confetti_turns_over_by_the_single_precision_sum_of_its_number_and_the_clock) {
    // At this clock of the first day 6 t is 2^19 - 1/32. The exact i + 6 t
    // truncates to 2^19 + i - 1, but in single precision the sum rounds up to
    // 2^19 + i: every odd piece lies flat (2 x 1) instead of standing upright.
    const float t = 87381.328125f;
    ASSERT_EQ(6.0f * t, 524287.96875f);
    Canvas canvas = sky(HOLIDAY_NEW_YEAR, (double)t);
    draw_holiday_sky_effects(canvas.get());
    const uint32_t colours[6] = {0xFFD23F, 0xFF4D6D, 0x7DF9FF, 0xFFFFFF, 0xB58CFF, 0x6CFF8A};
    const uint32_t key = hash_key(canvas.get()->seed, 0xC0FE);
    for (int i : {1, 3, 5, 7}) {
        SCOPED_TRACE(i);
        const uint32_t q = chain_hash(key, i);
        const float u0 = cell_draw_hashed(q, 0), u1 = cell_draw_hashed(q, 1), u2 = cell_draw_hashed(q, 2);
        // The pieces wrap over the 136 rows above the ground.
        const int y = (int)fmodf((12.0f + 14.0f * u1) * t + u2 * 136.0f, 136.0f);
        const int x = (int)(7.0f * sinf(1.7f * (float)i + 1.3f * t) + u0 * 320.0f);
        EXPECT_EQ(canvas.at(x, y), colours[i % 6]);
        EXPECT_EQ(canvas.at(x + 1, y), colours[i % 6]);
    }
}

TEST(HolidaySkyEffects, every_day_survives_a_clock_at_the_top_of_the_float_range) {
    // Time terms such as 9 t overflow to infinity here and their sines turn
    // to NaN; no such value may reach a pixel position.
    for (double t : {3.0e38, 1.0e38, 4.0e37}) {
        for (int32_t holiday = 1; holiday <= 9; ++holiday) {
            SCOPED_TRACE(holiday);
            Canvas canvas = sky(holiday, t);
            canvas.get()->clock_hour = 23;
            canvas.get()->clock_minute = 59;
            canvas.get()->clock_second = 55;
            draw_holiday_sky_effects(canvas.get());
            EXPECT_EQ(canvas.get()->view_offset_y, 0);
        }
    }
}
