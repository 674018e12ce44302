// The local date and time, read from the platform.
#pragma once

struct LocalTime {
    int year;
    int month;    // 0 to 11
    int day;      // 1 to 31
    int weekday;  // 0 = Sunday
    int hour;
    int minute;
    int second;
};

// Reads the local wall clock.
LocalTime read_local_time();

// Replaces the wall clock with a function of the caller's (tests); null restores it.
typedef LocalTime (*LocalTimeSource)();
void set_local_time_source(LocalTimeSource source);
