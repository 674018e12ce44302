// The weather service's schedule and its shared record. Everything here runs
// on whatever platform table it is given, so the same code serves the Windows
// program and the tests with their fake clock.
#include "weather/weather_worker.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>

#define GEOLOCATION_PRIMARY_PATH "/"
#define GEOLOCATION_FALLBACK_PATH "/v1/ip/geo.json"
#define FORECAST_PATH "/v1/forecast?latitude="
#define FORECAST_QUERY_TAIL "&current=temperature_2m,weather_code,is_day&timezone=auto"

// The longest forecast URL the worker can make: a read location always lies
// within -90..90 and -180..180.
static_assert(sizeof("https://" LUMBRELLE_FORECAST_HOST FORECAST_PATH "-90.0"
                     "&longitude=" "-180.0" FORECAST_QUERY_TAIL) <= WEATHER_URL_CAPACITY,
              "the forecast host is too long for the URL buffer");
static_assert(sizeof("https://" LUMBRELLE_GEOLOCATION_PRIMARY_HOST GEOLOCATION_PRIMARY_PATH)
                  <= WEATHER_URL_CAPACITY,
              "the primary geolocation host is too long for the URL buffer");
static_assert(sizeof("https://" LUMBRELLE_GEOLOCATION_FALLBACK_HOST GEOLOCATION_FALLBACK_PATH)
                  <= WEATHER_URL_CAPACITY,
              "the fallback geolocation host is too long for the URL buffer");

const WeatherEndpoints weather_default_endpoints = {
    "https://" LUMBRELLE_GEOLOCATION_PRIMARY_HOST,
    "https://" LUMBRELLE_GEOLOCATION_FALLBACK_HOST,
    "https://" LUMBRELLE_FORECAST_HOST,
};

// Waits after the first, second, third, fourth and any later failure in a row.
static const uint64_t weather_retry_delays[5] = {30000, 60000, 120000, 300000, 600000};

static const uint64_t IDLE_AFTER_MS = 60000;            // no reads for a minute: idle
static const uint32_t IDLE_CHECK_MS = 2000;
static const uint32_t WAIT_CHECK_MS = 500;
static const uint64_t LOCATION_LIFETIME_MS = 21600000;  // 6 hours
static const uint64_t FORECAST_INTERVAL_MS = 1200000;   // 20 minutes
static const uint64_t SNAPSHOT_LIFETIME_MS = 10800000;  // 3 hours

static void take_lock(WeatherServiceState* service, const WeatherPlatform* platform)
{
    while (service->lock.exchange(1, std::memory_order_acquire) != 0) {
        platform->sleep_ms(1);
    }
}

static void release_lock(WeatherServiceState* service)
{
    service->lock.store(0, std::memory_order_release);
}

// Milliseconds from then to now; a then that lies after now (taken by the
// other thread while this one waited) counts as no time at all.
static uint64_t elapsed_between(uint64_t then, uint64_t now)
{
    return then > now ? 0 : now - then;
}

void init_weather_worker(WeatherWorkerState* worker)
{
    memset(worker, 0, sizeof *worker);
    worker->need_location = 1;
}

void start_weather_service_on(WeatherServiceState* service, const WeatherPlatform* platform)
{
    take_lock(service, platform);
    if (service->users < INT32_MAX) {
        service->users += 1;
    }
    service->last_request_tick = platform->get_tick();
    if (service->worker_started) {
        release_lock(service);
        return;
    }
    service->worker_started = 1;
    release_lock(service);

    if (!platform->start_worker()) {
        // Without a worker a later start tries again.
        take_lock(service, platform);
        service->worker_started = 0;
        release_lock(service);
    }
}

int stop_weather_service_on(WeatherServiceState* service, const WeatherPlatform* platform)
{
    take_lock(service, platform);
    if (service->users > 0) {
        service->users -= 1;
    }
    int users_left = service->users;
    release_lock(service);
    return users_left;
}

int read_weather_snapshot(WeatherServiceState* service, const WeatherPlatform* platform,
                          WeatherSnapshot* out)
{
    if (out == nullptr) {
        return 0;
    }
    uint64_t now = platform->get_tick();
    take_lock(service, platform);
    service->last_request_tick = now;
    WeatherSnapshot copy = service->snapshot;
    if (service->last_success_tick == 0 ||
        elapsed_between(service->last_success_tick, now) > SNAPSHOT_LIFETIME_MS) {
        copy.valid = 0;
    }
    release_lock(service);
    *out = copy;
    return copy.valid;
}

int format_coordinate(double coordinate, char* out, int capacity)
{
    if (out == nullptr || capacity <= 0) {
        return 0;
    }
    out[0] = '\0';
    // Tenths, halves rounded upward.
    double rounded = floor(coordinate * 10.0 + 0.5);
    if (!(rounded > -1e15 && rounded < 1e15)) {
        return 0;
    }
    int64_t tenths = (int64_t)rounded;
    uint64_t magnitude = tenths < 0 ? (uint64_t)(-tenths) : (uint64_t)tenths;
    int written = snprintf(out, (size_t)capacity, "%s%" PRIu64 ".%u", tenths < 0 ? "-" : "",
                           magnitude / 10, (unsigned)(magnitude % 10));
    if (written < 0 || written >= capacity) {
        out[0] = '\0';
        return 0;
    }
    return 1;
}

int build_forecast_url(char* out, int capacity, const char* forecast_origin,
                       double latitude, double longitude)
{
    if (out == nullptr || capacity <= 0) {
        return 0;
    }
    out[0] = '\0';
    char latitude_text[32];
    char longitude_text[32];
    if (forecast_origin == nullptr ||
        !format_coordinate(latitude, latitude_text, (int)sizeof latitude_text) ||
        !format_coordinate(longitude, longitude_text, (int)sizeof longitude_text)) {
        return 0;
    }
    int written = snprintf(out, (size_t)capacity, "%s" FORECAST_PATH "%s&longitude=%s" FORECAST_QUERY_TAIL,
                           forecast_origin, latitude_text, longitude_text);
    // A cut URL would ask for the wrong thing: it is no URL at all.
    if (written < 0 || written >= capacity) {
        out[0] = '\0';
        return 0;
    }
    return 1;
}

// Writes origin + path into the worker's URL buffer; 0 when it does not fit.
static int build_url(WeatherWorkerState* worker, const char* origin, const char* path)
{
    if (origin == nullptr) {
        return 0;
    }
    int written = snprintf(worker->url, sizeof worker->url, "%s%s", origin, path);
    return written >= 0 && written < (int)sizeof worker->url;
}

// One fetch into a reply buffer of WEATHER_REPLY_CAPACITY bytes; the body
// length, or -1. The text is ended here, whatever the fetch did: a body that
// fills the buffer loses its last byte rather than send a reader past the end.
static int fetch_reply(const WeatherPlatform* platform, const char* url, char* reply)
{
    int length = platform->fetch(url, reply, WEATHER_REPLY_CAPACITY);
    reply[WEATHER_REPLY_CAPACITY - 1] = '\0';
    if (length >= 0 && length < WEATHER_REPLY_CAPACITY) {
        reply[length] = '\0';
    }
    return length;
}

// Asks one geolocation service; 1 when its reply gave a location.
static int ask_geolocation(WeatherServiceState* service, WeatherWorkerState* worker,
                           const WeatherPlatform* platform, const char* origin, const char* path)
{
    if (!build_url(worker, origin, path)) {
        return 0;
    }
    int length = fetch_reply(platform, worker->url, service->location_reply);
    return length > 0 && parse_geolocation_reply(service->location_reply, &worker->latitude,
                                                 &worker->longitude, worker->country);
}

static void count_failure(WeatherWorkerState* worker, const WeatherPlatform* platform)
{
    if (worker->failure_count < 1000) {
        worker->failure_count += 1;
    }
    int index = worker->failure_count < 5 ? worker->failure_count - 1 : 4;
    worker->next_attempt_tick = platform->get_tick() + weather_retry_delays[index];
}

void step_weather_worker(WeatherServiceState* service, WeatherWorkerState* worker,
                         const WeatherPlatform* platform, const WeatherEndpoints* endpoints)
{
    uint64_t now = platform->get_tick();
    take_lock(service, platform);
    uint64_t last_request_tick = service->last_request_tick;
    release_lock(service);

    if (elapsed_between(last_request_tick, now) >= IDLE_AFTER_MS) {
        platform->sleep_ms(IDLE_CHECK_MS);
        return;
    }
    if (now < worker->next_attempt_tick) {
        platform->sleep_ms(WAIT_CHECK_MS);
        return;
    }

    if (worker->need_location ||
        elapsed_between(worker->last_location_tick, now) > LOCATION_LIFETIME_MS) {
        if (!ask_geolocation(service, worker, platform, endpoints->geolocation_primary,
                             GEOLOCATION_PRIMARY_PATH) &&
            !ask_geolocation(service, worker, platform, endpoints->geolocation_fallback,
                             GEOLOCATION_FALLBACK_PATH)) {
            count_failure(worker, platform);
            return;
        }
        worker->last_location_tick = platform->get_tick();
    }

    float temperature_c = 0.0f;
    int weather_code = 0;
    int is_day = 1;
    if (build_forecast_url(worker->url, (int)sizeof worker->url, endpoints->forecast,
                           worker->latitude, worker->longitude) &&
        fetch_reply(platform, worker->url, service->forecast_reply) > 0 &&
        parse_forecast_reply(service->forecast_reply, &temperature_c, &weather_code, &is_day)) {
        take_lock(service, platform);
        service->snapshot.valid = 1;
        service->snapshot.temperature_c = temperature_c;
        service->snapshot.weather_code = weather_code;
        service->snapshot.is_day = is_day;
        service->snapshot.country_code[0] = worker->country[0];
        service->snapshot.country_code[1] = worker->country[1];
        service->snapshot.country_code[2] = '\0';
        service->snapshot.country_code[3] = '\0';
        service->last_success_tick = platform->get_tick();
        release_lock(service);
        worker->next_attempt_tick = platform->get_tick() + FORECAST_INTERVAL_MS;
        worker->failure_count = 0;
    } else {
        count_failure(worker, platform);
    }
    // A failed forecast keeps the known location.
    worker->need_location = 0;
}
