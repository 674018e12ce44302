/*
 * Works out which holiday the world's clock date falls on. A forced holiday comes first. Then
 * fixed dates are checked, then Thanksgiving by weekday, then Lunar New Year from a table for 2024
 * to 2044. update_holiday stores the result in holiday_mode.
 */
#include "world/clock.h"

#include <cstdint>

const uint8_t lunar_new_year_dates[21][2] = {
    {2, 10},  // 2024
    {1, 29},  // 2025
    {2, 17},  // 2026
    {2, 6},   // 2027
    {1, 26},  // 2028
    {2, 13},  // 2029
    {2, 3},   // 2030
    {1, 23},  // 2031
    {2, 11},  // 2032
    {1, 31},  // 2033
    {2, 19},  // 2034
    {2, 8},   // 2035
    {1, 28},  // 2036
    {2, 15},  // 2037
    {2, 4},   // 2038
    {1, 24},  // 2039
    {2, 12},  // 2040
    {2, 1},   // 2041
    {1, 22},  // 2042
    {2, 10},  // 2043
    {1, 30},  // 2044
};

int32_t holiday_of_clock(const World* world) {
    // forced_holiday holds the holiday plus one, so 0 means none; a stored 3 returns 2.
    if (world->forced_holiday != 0) return world->forced_holiday - 1;
    // Clock fields may be set to anything through the API: widen before adding.
    const int64_t m = (int64_t)world->clock_month + 1;
    const int64_t d = world->clock_day;
    if (m == 12 && d == 24) return HOLIDAY_CHRISTMAS_EVE;
    if (m == 12 && d == 25) return HOLIDAY_CHRISTMAS;
    if (m == 2 && d == 14) return HOLIDAY_VALENTINES_DAY;
    if (m == 11 && d == 11) return HOLIDAY_VETERANS_DAY;
    // The fourth Thursday of November always falls on the 22nd to the 28th.
    if (m == 11 && world->clock_weekday == 4 && d >= 22 && d <= 28) return HOLIDAY_THANKSGIVING;
    if (m == 1 && d == 1) return HOLIDAY_NEW_YEAR;
    if (m == 12 && d == 31) return HOLIDAY_NEW_YEARS_EVE;
    if (m == 10 && d == 31) return HOLIDAY_HALLOWEEN;
    const int32_t year = world->clock_year;
    // Years outside the table's 21 rows have no Lunar New Year.
    if (year >= 2024 && year <= 2044) {
        // 2025 reads row 1, {1, 29}, which matches January 29.
        const uint8_t* date = lunar_new_year_dates[year - 2024];
        if (m == date[0] && d == date[1]) return HOLIDAY_LUNAR_NEW_YEAR;
    }
    return HOLIDAY_NONE;
}

void update_holiday(World* world) { world->holiday_mode = holiday_of_clock(world); }
