/*
 * Checks that the world derives its holiday from the clock and how often it reads that clock. Date
 * tests pin the clock with world_set_fixed_clock, step once, and compare world_get_holiday with
 * the expected value. The clock field is zero-based while DateCase keeps months one-based. Forced
 * holidays are stored as value plus one, so zero means no override. The WorldClock tests install
 * counting_clock through ClockSourceGuard, which counts every read and restores the default source
 * when the test ends, even after a failed expectation.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "world/clock.h"
#include "world/local_time.h"
#include "world/world.h"
#include "support/world_fixtures.h"

namespace {

struct DateCase {
    int year;
    int month;  // 1 to 12
    int day;
    // Passed to the clock as given and not derived from the date, which lets the Thanksgiving rows
    // give a true date with a false weekday.
    int weekday;
    int holiday;
};

}  // namespace

TEST(HolidayCalendar, fixed_dates_give_their_holiday) {
    // Thanksgiving needs weekday 4 on the fourth Thursday, which falls on days 22 to 28. So
    // 2029-11-29 is a fifth Thursday and 2025-11-21 would be a third, and neither matches. The
    // Lunar New Year rows show that dates in 2024 and 2044 match, while 2023 and 2045 do not, even
    // on that year's own date. They also show the date moves from year to year, since 2025-02-10
    // gives nothing.
    const DateCase cases[] = {
        {2025, 12, 24, 3, HOLIDAY_CHRISTMAS_EVE},
        {2025, 12, 25, 4, HOLIDAY_CHRISTMAS},
        {2025, 12, 31, 3, HOLIDAY_NEW_YEARS_EVE},
        {2026, 1, 1, 4, HOLIDAY_NEW_YEAR},
        {2025, 10, 31, 5, HOLIDAY_HALLOWEEN},
        {2025, 2, 14, 5, HOLIDAY_VALENTINES_DAY},
        {2025, 11, 11, 2, HOLIDAY_VETERANS_DAY},
        // Thanksgiving follows the weekday field, the fourth Thursday only.
        {2025, 11, 27, 4, HOLIDAY_THANKSGIVING},
        {2029, 11, 22, 4, HOLIDAY_THANKSGIVING},
        {2029, 11, 29, 4, HOLIDAY_NONE},
        {2029, 11, 22, 3, HOLIDAY_NONE},
        {2025, 11, 21, 4, HOLIDAY_NONE},
        // Lunar New Year only within the table's years.
        {2024, 2, 10, 6, HOLIDAY_LUNAR_NEW_YEAR},
        {2043, 2, 10, 2, HOLIDAY_LUNAR_NEW_YEAR},
        {2025, 2, 10, 1, HOLIDAY_NONE},
        {2025, 1, 29, 3, HOLIDAY_LUNAR_NEW_YEAR},
        {2044, 1, 30, 6, HOLIDAY_LUNAR_NEW_YEAR},
        {2045, 1, 30, 1, HOLIDAY_NONE},
        {2045, 2, 17, 5, HOLIDAY_NONE},
        {2023, 1, 22, 0, HOLIDAY_NONE},
        {2025, 7, 4, 5, HOLIDAY_NONE},
    };
    WorldPtr w = make_fresh_world(320, 180, 11);
    for (const DateCase& c : cases) {
        world_set_year(w.get(), c.year);
        // The clock takes a zero-based month, so DateCase month 12 goes in as 11.
        world_set_fixed_clock(w.get(), 12, 0, 0, c.weekday, c.month - 1, c.day);
        world_step(w.get(), 1.0 / 30.0);
        EXPECT_EQ(world_get_holiday(w.get()), c.holiday) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(HolidayCalendar, forced_holiday_takes_over_and_dates_return_when_cleared) {
    WorldPtr w = make_fresh_world(320, 180, 11);
    world_set_year(w.get(), 2025);
    // Sets 09:30:00, weekday 4, zero-based month 11, day 25, which is Christmas Day.
    world_set_fixed_clock(w.get(), 9, 30, 0, 4, 11, 25);
    world_step(w.get(), 0.01);
    EXPECT_EQ(world_get_holiday(w.get()), HOLIDAY_CHRISTMAS);

    world_force_holiday(w.get(), HOLIDAY_VALENTINES_DAY);
    // The stored value is offset by one, so 0 can mean nothing is forced while holiday 0 can still
    // be forced.
    EXPECT_EQ(w->forced_holiday, HOLIDAY_VALENTINES_DAY + 1);
    world_step(w.get(), 0.01);
    EXPECT_EQ(world_get_holiday(w.get()), HOLIDAY_VALENTINES_DAY);

    // Forcing holiday 0 makes an ordinary day even on Christmas.
    world_force_holiday(w.get(), 0);
    world_step(w.get(), 0.01);
    EXPECT_EQ(world_get_holiday(w.get()), HOLIDAY_NONE);

    // A negative value clears the override, so the next step goes back to the date and gives
    // Christmas.
    world_force_holiday(w.get(), -1);
    EXPECT_EQ(w->forced_holiday, 0);
    world_step(w.get(), 0.01);
    EXPECT_EQ(world_get_holiday(w.get()), HOLIDAY_CHRISTMAS);
}

TEST(HolidayCalendar, extreme_clock_fields_never_overflow_or_match) {
    WorldPtr w = make_fresh_world(320, 180, 11);
    const int extremes[] = {INT_MIN, -1, INT_MAX};
    for (int v : extremes) {
        world_set_year(w.get(), v);
        // Every field is set to the same extreme at once, year included, and no combination may
        // match a holiday.
        world_set_fixed_clock(w.get(), v, v, v, v, v, v);
        world_step(w.get(), 0.05);
        EXPECT_EQ(world_get_holiday(w.get()), HOLIDAY_NONE);
    }
    // Month 11 is December whatever the year.
    world_set_fixed_clock(w.get(), 0, 0, 0, 0, 11, 24);
    world_step(w.get(), 0.05);
    EXPECT_EQ(world_get_holiday(w.get()), HOLIDAY_CHRISTMAS_EVE);
}

namespace {

int g_clock_reads = 0;

// Always reports 2030, zero-based month 9, day 31, a Halloween date. Its minute equals the read
// count, so the world's clock_minute shows which read it last took.
LocalTime counting_clock() {
    ++g_clock_reads;
    LocalTime t{};
    t.year = 2030;
    t.month = 9;
    t.day = 31;
    t.weekday = 4;
    t.hour = 20;
    t.minute = g_clock_reads;
    return t;
}

// Resets the counter and installs counting_clock for the scope of one test. The destructor passes
// nullptr to put the default source back.
struct ClockSourceGuard {
    ClockSourceGuard() {
        g_clock_reads = 0;
        set_local_time_source(counting_clock);
    }
    ~ClockSourceGuard() { set_local_time_source(nullptr); }
};

}  // namespace

TEST(WorldClock, is_read_on_the_first_step_and_every_quarter_second_after) {
    ClockSourceGuard guard;
    WorldPtr w = make_fresh_world(320, 180, 11);
    const int reads_at_creation = g_clock_reads;
    std::vector<int> read_on;
    for (int step = 1; step <= 8; ++step) {
        const int before = g_clock_reads;
        world_step(w.get(), 0.1);
        if (g_clock_reads != before) read_on.push_back(step);
    }
    // With dt 0.1 the first step reads and sets the timer to 0.25. Steps 2 and 3 leave 0.15 and
    // 0.05. Step 4 goes below zero, so it reads and resets the timer. The same pattern repeats at
    // step 7.
    EXPECT_EQ(read_on, (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(w->clock_minute, g_clock_reads);
    EXPECT_EQ(w->clock_year, 2030);
    EXPECT_EQ(world_get_holiday(w.get()), HOLIDAY_HALLOWEEN);
    EXPECT_GE(reads_at_creation, 0);
}

TEST(WorldClock, a_late_reading_resets_the_timer_rather_than_catching_up) {
    ClockSourceGuard guard;
    WorldPtr w = make_fresh_world(320, 180, 11);
    world_step(w.get(), 0.1);
    w->clock_refresh_timer = -10.0;  // far behind, as after a long stall
    const int before = g_clock_reads;
    world_step(w.get(), 0.1);
    EXPECT_EQ(g_clock_reads - before, 1);
    // After a stall the timer is set to exactly 0.25 rather than -9.75. The two 0.1 steps that
    // follow leave 0.05, so no extra catch-up reads happen.
    EXPECT_DOUBLE_EQ(w->clock_refresh_timer, 0.25);
    world_step(w.get(), 0.1);
    world_step(w.get(), 0.1);
    EXPECT_EQ(g_clock_reads - before, 1);
}

TEST(WorldClock, fixed_clock_stops_the_readings_and_keeps_the_year) {
    ClockSourceGuard guard;
    WorldPtr w = make_fresh_world(320, 180, 11);
    world_step(w.get(), 0.1);
    // The fixed clock has no year argument, so the year stays 2030 from the earlier reading.
    // Zero-based month 1, day 14 gives Valentine's Day.
    world_set_fixed_clock(w.get(), 7, 8, 9, 1, 1, 14);
    const int before = g_clock_reads;
    for (int i = 0; i < 30; ++i) world_step(w.get(), 0.1);
    EXPECT_EQ(g_clock_reads, before);
    EXPECT_EQ(w->clock_hour, 7);
    EXPECT_EQ(w->clock_minute, 8);
    EXPECT_EQ(w->clock_second, 9);
    EXPECT_EQ(w->clock_year, 2030);
    EXPECT_EQ(world_get_holiday(w.get()), HOLIDAY_VALENTINES_DAY);
}
