// The wall clock as the world sees it.
#pragma once

#include "world/world.h"

// Reads the local time into the world's clock fields (hour to year).
void read_wall_clock(World* world);

// Lunar New Year {month 1 to 12, day} for the years 2024 to 2044, indexed by year - 2024.
extern const uint8_t lunar_new_year_dates[21][2];
// The holiday that the clock's date (or a forced holiday) makes of this day.
int32_t holiday_of_clock(const World* world);
// Sets holiday_mode from the forced holiday or the clock's date.
void update_holiday(World* world);
