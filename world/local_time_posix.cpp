/*
 * Reads the local wall clock through localtime_r unless set_local_time_source has set a
 * replacement. The replacement is held in one file-scope pointer.
 */
#include <ctime>

#include "world/local_time.h"

static LocalTimeSource g_source = nullptr;

void set_local_time_source(LocalTimeSource source) { g_source = source; }

LocalTime read_local_time() {
    if (g_source) return g_source();
    LocalTime out{};
    const time_t now = time(nullptr);
    struct tm parts;
    // If the conversion fails, the year is fixed, day is 1, and the other fields stay zero from
    // the value-initialised out.
    if (localtime_r(&now, &parts) == nullptr) {
        out.year = 2000;
        out.day = 1;
        return out;
    }
    // tm_year counts from 1900, and tm_mon is already 0 to 11 as LocalTime needs.
    out.year = parts.tm_year + 1900;
    out.month = parts.tm_mon;
    out.day = parts.tm_mday;
    out.weekday = parts.tm_wday;
    out.hour = parts.tm_hour;
    out.minute = parts.tm_min;
    out.second = parts.tm_sec;
    return out;
}
