/*
 * Reads the local wall clock through GetLocalTime unless set_local_time_source has set a
 * replacement.
 */
#include <windows.h>

#include "world/local_time.h"

static LocalTimeSource g_source = nullptr;

void set_local_time_source(LocalTimeSource source) { g_source = source; }

LocalTime read_local_time() {
    if (g_source) return g_source();
    SYSTEMTIME st;
    GetLocalTime(&st);
    LocalTime out{};
    out.year = st.wYear;
    // wMonth counts from 1, so one is subtracted; wDayOfWeek already has 0 as Sunday.
    out.month = (int)st.wMonth - 1;
    out.day = st.wDay;
    out.weekday = st.wDayOfWeek;
    out.hour = st.wHour;
    out.minute = st.wMinute;
    out.second = st.wSecond;
    return out;
}
