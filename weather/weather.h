// The weather service: a worker thread finds the machine's approximate
// location from its public IP address, fetches the current weather for it and
// publishes a small snapshot that the frame loop copies out. It knows nothing
// of the world; the host hands the snapshot on. The worker's parts, which
// its tests drive with a fake clock, are in weather_worker.h.
#pragma once

#include <cstdint>

// The current weather as the frame loop receives it (20 bytes, copied by value).
struct WeatherSnapshot {
    int32_t valid;          // 1 when a forecast is held and no older than 3 hours
    float temperature_c;    // degrees Celsius
    int32_t weather_code;   // WMO weather code
    int32_t is_day;         // 1 by day, 0 at night
    char country_code[4];   // two upper-case letters and two zero bytes, or empty
};
static_assert(sizeof(WeatherSnapshot) == 20, "the snapshot is a 20-byte record");

// Where the worker sends its requests: base URLs of scheme, host and optional
// port, without a trailing slash ("https://ipwho.is"). The fixed paths and the
// query are appended to them.
struct WeatherEndpoints {
    const char* geolocation_primary;
    const char* geolocation_fallback;
    const char* forecast;
};

// ---- the process's service (Windows program) --------------------------------

// Points the process's worker at other servers; call before the first start.
void set_weather_endpoints(const WeatherEndpoints* endpoints);
// Called when a full-screen run with weather begins.
void start_weather_service(void);
// Called when that run ends; returns the users left.
int stop_weather_service(void);
// Copies the latest snapshot out; returns its valid flag (0 when out is NULL).
int get_weather_snapshot(WeatherSnapshot* out);
// The worker thread's procedure; the parameter is ignored and it never returns.
uint32_t run_weather_worker(void* parameter);
// One HTTP(S) GET; stores the body and a NUL, returns its length or -1.
int fetch_url(const char* url, char* buffer, int capacity);
