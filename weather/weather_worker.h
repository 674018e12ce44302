// The weather service's parts: the reply readers, what the service needs of
// the platform, the record it shares with the UI thread, and the worker's
// steps. The service's own files and its tests use them; the program uses
// the service through weather.h.
#pragma once

#include <atomic>
#include <cstdint>

#include "weather/weather.h"

// Host names of the three services. They are settings of the build: define
// them on the compiler's command line to use other services that answer the
// same requests with replies carrying the same keys.
#ifndef LUMBRELLE_GEOLOCATION_PRIMARY_HOST
#define LUMBRELLE_GEOLOCATION_PRIMARY_HOST "ipwho.is"
#endif
#ifndef LUMBRELLE_GEOLOCATION_FALLBACK_HOST
#define LUMBRELLE_GEOLOCATION_FALLBACK_HOST "get.geojs.io"
#endif
#ifndef LUMBRELLE_FORECAST_HOST
#define LUMBRELLE_FORECAST_HOST "api.open-meteo.com"
#endif

// ---- reply readers ----------------------------------------------------------

// First character of the value of the first "key" followed by a colon, or NULL.
const char* find_json_value(const char* text, const char* key);
// Reads a JSON number (optionally quoted) into out; 1, or 0 with out untouched.
int parse_json_number(const char* text, double* out);
// Reads a geolocation reply; 1 when a usable location was read (country may be NULL).
int parse_geolocation_reply(const char* text, double* latitude, double* longitude, char* country);
// Reads the current temperature, code and day flag of a forecast reply; 1 when usable.
int parse_forecast_reply(const char* text, float* temperature_c, int* weather_code, int* is_day);
// 1 when the country (two upper-case letters) measures temperature in Fahrenheit.
int is_fahrenheit_country(const char* code);
// 1 when the country (two upper-case letters) writes the time on a 12-hour clock.
int is_12_hour_country(const char* code);

// ---- the service's parts ----------------------------------------------------

// What the service needs of the platform; the Windows program uses
// GetTickCount64, Sleep, CreateThread and fetch_url, tests use a fake clock.
struct WeatherPlatform {
    uint64_t (*get_tick)(void);          // milliseconds, monotonic
    void (*sleep_ms)(uint32_t milliseconds);
    int (*start_worker)(void);           // starts the process's worker thread; 1 on success
    int (*fetch)(const char* url, char* buffer, int capacity);  // body bytes or -1
};

enum { WEATHER_REPLY_CAPACITY = 8192, WEATHER_URL_CAPACITY = 256 };

// The record shared by the UI thread and the worker; everything but the
// reply buffers is touched only while the lock is held.
struct WeatherServiceState {
    std::atomic<int32_t> lock;      // 0 free, 1 held
    int32_t users;                  // starts minus stops, never below 0
    int32_t worker_started;         // 1 once the worker thread exists
    uint64_t last_request_tick;     // tick of the last start or snapshot read
    WeatherSnapshot snapshot;       // the last published weather
    uint64_t last_success_tick;     // tick of the last published forecast, 0 before
    char location_reply[WEATHER_REPLY_CAPACITY];   // the worker's alone
    char forecast_reply[WEATHER_REPLY_CAPACITY];   // the worker's alone
};

// The worker's private state between attempts.
struct WeatherWorkerState {
    double latitude;
    double longitude;
    char country[3];
    uint64_t last_location_tick;
    int need_location;
    uint64_t next_attempt_tick;
    int failure_count;
    char url[WEATHER_URL_CAPACITY];
};

// The public services, each at its fixed path on its default host.
extern const WeatherEndpoints weather_default_endpoints;

// Puts a worker into its first state: no location known, attempt at once.
void init_weather_worker(WeatherWorkerState* worker);
// Counts a user, marks a request and starts the worker the first time.
void start_weather_service_on(WeatherServiceState* service, const WeatherPlatform* platform);
// Counts a user off (never below 0); returns the users left.
int stop_weather_service_on(WeatherServiceState* service, const WeatherPlatform* platform);
// Marks a request and copies the snapshot out, valid only when fresh; returns valid.
int read_weather_snapshot(WeatherServiceState* service, const WeatherPlatform* platform,
                          WeatherSnapshot* out);
// One turn of the worker's loop: a wait, an idle pause or one attempt.
void step_weather_worker(WeatherServiceState* service, WeatherWorkerState* worker,
                         const WeatherPlatform* platform, const WeatherEndpoints* endpoints);
// Writes a coordinate rounded to tenths ("-122.3"); 1, or 0 when it does not fit.
int format_coordinate(double coordinate, char* out, int capacity);
// Writes the forecast URL for a location; 1, or 0 when it does not fit whole.
int build_forecast_url(char* out, int capacity, const char* forecast_origin,
                       double latitude, double longitude);
