// The weather worker's schedule, driven by a fake clock whose sleeps move
// time forward and a fake network that answers from a script. While the fake
// host is "running" it reads the snapshot at every sleep, as the frame loop does.
#include "weather/weather_worker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Starting far from zero lets tests place ticks before the start, such as START - 10, without
// wrapping below 0.
const uint64_t START = 5000000;   // any tick well away from 0
// As reads_until, this makes the host read at every sleep for the whole test.
const uint64_t NEVER = UINT64_MAX;

const char* const PRIMARY_REPLY =
    "{\"ip\":\"203.0.113.9\",\"success\":true,\"country_code\":\"CH\",\"latitude\":47.37,\"longitude\":8.54}";
// The fallback service's shape, with its coordinates quoted as strings.
const char* const FALLBACK_REPLY =
    "{\"country_code\":\"US\",\"latitude\":\"40.7128\",\"longitude\":\"-74.0060\"}";
const char* const FORECAST_REPLY =
    "{\"current_units\":{\"temperature_2m\":\"C\"},\"current\":{\"temperature_2m\":21.5,\"weather_code\":2,\"is_day\":1}}";

// Origins used by most tests. classify matches requested URLs against them by prefix.
const WeatherEndpoints TEST_ENDPOINTS = {
    "https://geo-one.test", "https://geo-two.test", "https://forecast.test",
};

// OTHER marks a URL that starts with none of the known origins, for example one cut short.
enum RequestKind { PRIMARY, FALLBACK, FORECAST, OTHER };

struct Request {
    uint64_t tick;
    RequestKind kind;
    std::string url;
};

// Scripted state behind the platform callbacks, read through the global fake.
struct FakeHost {
    uint64_t now = START;
    uint64_t reads_until = NEVER;        // the host reads at every sleep before this tick
    const char* primary_reply = nullptr;  // nullptr: the request fails
    const char* fallback_reply = nullptr;
    const char* forecast_reply = nullptr;
    // When set, the reply is padded with spaces to the full capacity and left without a
    // terminating NUL.
    int fill_whole_buffer = 0;            // the reply, then filler up to the last byte, no NUL
    int start_worker_result = 1;
    int start_worker_calls = 0;
    std::vector<Request> requests;
    WeatherServiceState* service = nullptr;
};

// The platform callbacks take no context argument, so they reach the fixture's host through this
// pointer. SetUp sets it and TearDown clears it.
FakeHost* fake = nullptr;

uint64_t fake_get_tick(void)
{
    return fake->now;
}

// Declared ahead because FAKE_PLATFORM needs its address, while its body needs FAKE_PLATFORM in
// turn.
void fake_sleep(uint32_t milliseconds);

// Counts thread starts and reports the scripted success or failure.
int fake_start_worker(void)
{
    fake->start_worker_calls += 1;
    return fake->start_worker_result;
}

RequestKind classify(const std::string& url)
{
    // The test origins are tried first, then the default ones. In each set the two locators are
    // checked before the forecast.
    for (const WeatherEndpoints* e : {&TEST_ENDPOINTS, &weather_default_endpoints}) {
        if (url.rfind(e->geolocation_primary, 0) == 0) return PRIMARY;
        if (url.rfind(e->geolocation_fallback, 0) == 0) return FALLBACK;
        if (url.rfind(e->forecast, 0) == 0) return FORECAST;
    }
    return OTHER;
}

// Each call is recorded with the current tick. A null reply, or one that cannot fit with its NUL,
// is a failure returning -1: with capacity 10, a 9-character reply fits and a 10-character one
// fails. Otherwise the reply is copied with its NUL and its length is returned, or, in fill mode,
// it is padded to capacity and capacity is returned.
int fake_fetch(const char* url, char* buffer, int capacity)
{
    RequestKind kind = classify(url);
    fake->requests.push_back({fake->now, kind, url});
    const char* reply = kind == PRIMARY ? fake->primary_reply
                        : kind == FALLBACK ? fake->fallback_reply
                        : kind == FORECAST ? fake->forecast_reply : nullptr;
    if (reply == nullptr) {
        return -1;
    }
    int length = (int)strlen(reply);
    if (length >= capacity) {
        return -1;
    }
    if (fake->fill_whole_buffer) {
        memcpy(buffer, reply, (size_t)length);
        memset(buffer + length, ' ', (size_t)(capacity - length));
        return capacity;
    }
    memcpy(buffer, reply, (size_t)length + 1);
    return length;
}

// The order follows WeatherPlatform: tick, sleep, thread start, fetch.
const WeatherPlatform FAKE_PLATFORM = {fake_get_tick, fake_sleep, fake_start_worker, fake_fetch};

// The fake clock moves only here, by exactly the requested milliseconds. Before reads_until, each
// sleep also reads the snapshot as the frame loop does, which stamps the service's last request
// tick.
void fake_sleep(uint32_t milliseconds)
{
    fake->now += milliseconds;
    if (fake->now < fake->reads_until) {
        WeatherSnapshot snapshot;
        read_weather_snapshot(fake->service, &FAKE_PLATFORM, &snapshot);
    }
}

class WeatherWorkerSchedule : public ::testing::Test {
protected:
    // Each test gets a fresh service, started once here, so users is 1 and start_worker_calls is 1
    // on entry. host.service is set before any sleep can read through it.
    void SetUp() override
    {
        service.reset(new WeatherServiceState());
        host.service = service.get();
        fake = &host;
        init_weather_worker(&worker);
        start_weather_service_on(service.get(), &FAKE_PLATFORM);
    }
    void TearDown() override { fake = nullptr; }

    // Steps the worker until the fake clock reaches tick. Time advances only through fake_sleep,
    // so the loop ends only because the worker sleeps between attempts.
    void run_until(uint64_t tick, const WeatherEndpoints* endpoints = &TEST_ENDPOINTS)
    {
        while (host.now < tick) {
            step_weather_worker(service.get(), &worker, &FAKE_PLATFORM, endpoints);
        }
    }

    // Offsets from START of the requests of one kind.
    std::vector<uint64_t> times_of(RequestKind kind) const
    {
        std::vector<uint64_t> times;
        for (const Request& r : host.requests) {
            if (r.kind == kind) times.push_back(r.tick - START);
        }
        return times;
    }

    FakeHost host;
    std::unique_ptr<WeatherServiceState> service;
    WeatherWorkerState worker;
};

TEST_F(WeatherWorkerSchedule, without_network_retries_after_growing_delays_asking_both_locators)
{
    // The default endpoints are used so the real origins appear in the recorded URLs.
    run_until(START + 1800000, &weather_default_endpoints);

    // Gaps between attempts are 30, 60, 120, 300, 600 and 600 s. The delay grows with each failure
    // and stops growing at 600 s. The next attempt would fall at 2310 s, past the 1800 s run.
    const std::vector<uint64_t> attempts = {0, 30000, 90000, 210000, 510000, 1110000, 1710000};
    EXPECT_EQ(times_of(PRIMARY), attempts);
    EXPECT_EQ(times_of(FALLBACK), attempts);
    EXPECT_TRUE(times_of(FORECAST).empty());
    ASSERT_GE(host.requests.size(), 2u);
    EXPECT_EQ(host.requests[0].url, "https://ipwho.is/");
    EXPECT_EQ(host.requests[1].url, "https://get.geojs.io/v1/ip/geo.json");
    // The requests alternate in pairs, primary then fallback, within each attempt.
    for (size_t i = 0; i + 1 < host.requests.size(); i += 2) {
        EXPECT_EQ(host.requests[i].kind, PRIMARY);
        EXPECT_EQ(host.requests[i + 1].kind, FALLBACK) << "the fallback follows the primary in one attempt";
    }
}

// After the location succeeds once, only the forecast is retried, at 0, 30 and 90 s. The
// coordinates 47.37 and 8.54 appear in the URL rounded to 47.4 and 8.5.
TEST_F(WeatherWorkerSchedule, forecast_failure_after_a_location_retries_only_the_forecast)
{
    host.primary_reply = PRIMARY_REPLY;
    run_until(START + 100000);

    EXPECT_EQ(times_of(PRIMARY), std::vector<uint64_t>({0}));
    EXPECT_TRUE(times_of(FALLBACK).empty());
    EXPECT_EQ(times_of(FORECAST), std::vector<uint64_t>({0, 30000, 90000}));
    ASSERT_FALSE(host.requests.empty());
    EXPECT_EQ(host.requests.back().url,
              "https://forecast.test/v1/forecast?latitude=47.4&longitude=8.5"
              "&current=temperature_2m,weather_code,is_day&timezone=auto");
}

TEST_F(WeatherWorkerSchedule, failures_of_location_and_forecast_count_together)
{
    // The location fails once, then the forecast fails: the second failure
    // in a row waits 60 s, not 30 s.
    run_until(START + 1);
    host.primary_reply = PRIMARY_REPLY;
    run_until(START + 100000);

    EXPECT_EQ(times_of(PRIMARY), std::vector<uint64_t>({0, 30000}));
    EXPECT_EQ(times_of(FORECAST), std::vector<uint64_t>({30000, 90000}));
}

// The run lasts 6.5 h: 23,400,000 ms. Forecasts fall every 1,200,000 ms (20 min), at 0 through
// 22,800,000. The 19th forecast at 21,600,000 ms is exactly 6 h, which does not yet count as
// stale. The 20th, at 22,800,000 ms, asks the locator again.
TEST_F(WeatherWorkerSchedule, success_refreshes_every_20_minutes_and_relocates_after_6_hours)
{
    host.primary_reply = PRIMARY_REPLY;
    host.forecast_reply = FORECAST_REPLY;
    run_until(START + 23400000);

    std::vector<uint64_t> forecasts;
    for (uint64_t t = 0; t < 23400000; t += 1200000) forecasts.push_back(t);
    EXPECT_EQ(times_of(FORECAST), forecasts);
    // At exactly 6 hours (the 19th forecast) the location is not yet stale.
    EXPECT_EQ(times_of(PRIMARY), std::vector<uint64_t>({0, 22800000}));
}

// The primary fails, so the fallback's quoted coordinates are used, rounding to 40.7 and -74.0 in
// the URL. The country arrives as "US" with its last two bytes zero.
TEST_F(WeatherWorkerSchedule, success_publishes_the_weather_and_the_country)
{
    host.primary_reply = nullptr;
    host.fallback_reply = FALLBACK_REPLY;
    host.forecast_reply = FORECAST_REPLY;
    run_until(START + 1);

    WeatherSnapshot snapshot;
    ASSERT_EQ(read_weather_snapshot(service.get(), &FAKE_PLATFORM, &snapshot), 1);
    EXPECT_EQ(snapshot.valid, 1);
    EXPECT_EQ(snapshot.temperature_c, 21.5f);
    EXPECT_EQ(snapshot.weather_code, 2);
    EXPECT_EQ(snapshot.is_day, 1);
    EXPECT_EQ(memcmp(snapshot.country_code, "US\0\0", 4), 0);
    EXPECT_EQ(host.requests.back().url,
              "https://forecast.test/v1/forecast?latitude=40.7&longitude=-74.0"
              "&current=temperature_2m,weather_code,is_day&timezone=auto");
}

TEST_F(WeatherWorkerSchedule, stops_asking_a_minute_after_the_last_read_and_resumes_on_a_read)
{
    // Reads stop at 45 s. Attempts at 0, 30 and 90 s still happen; the next, due at 210 s, would
    // be more than a minute after the last read.
    host.reads_until = START + 45000;
    run_until(START + 3600000);
    // The attempt at 90 s still lies within a minute of the last read at 45 s.
    EXPECT_EQ(times_of(PRIMARY), std::vector<uint64_t>({0, 30000, 90000}));

    host.reads_until = NEVER;
    WeatherSnapshot snapshot;
    read_weather_snapshot(service.get(), &FAKE_PLATFORM, &snapshot);
    uint64_t resumed = host.now - START;
    // The 2.5 s window covers one 2 s idle check after the fresh read.
    run_until(host.now + 2500);
    ASSERT_EQ(times_of(PRIMARY).size(), 4u);
    EXPECT_GE(times_of(PRIMARY)[3], resumed);
    EXPECT_LE(times_of(PRIMARY)[3], resumed + 2000) << "an idle worker looks every 2 s";
}

// A last request tick later than the worker's own clock counts as recent. The worker therefore
// fetches at once, leaving the clock at START.
TEST_F(WeatherWorkerSchedule, a_request_newer_than_the_workers_clock_is_fresh)
{
    // The host read after the worker took its "now": that is no minute-old request.
    service->last_request_tick = START + 5000;
    step_weather_worker(service.get(), &worker, &FAKE_PLATFORM, &TEST_ENDPOINTS);
    EXPECT_EQ(times_of(PRIMARY), std::vector<uint64_t>({0}));
    EXPECT_EQ(host.now, START) << "the worker attempted instead of idling";
}

TEST_F(WeatherWorkerSchedule, forecast_url_that_does_not_fit_is_a_failed_attempt_not_a_cut_request)
{
    // A 300-character origin makes the forecast URL too long to build. That counts as a failure
    // without any request being sent.
    const std::string long_origin = "https://" + std::string(300, 'f') + ".test";
    const WeatherEndpoints endpoints = {TEST_ENDPOINTS.geolocation_primary, TEST_ENDPOINTS.geolocation_fallback,
                                        long_origin.c_str()};
    host.primary_reply = PRIMARY_REPLY;
    host.forecast_reply = FORECAST_REPLY;
    // By 40 s the location succeeded once at 0, and forecast building failed at 0 and at 30 s: two
    // failures in a row.
    run_until(START + 40000, &endpoints);

    for (const Request& r : host.requests) {
        EXPECT_NE(r.kind, OTHER) << "no truncated URL was requested: " << r.url;
    }
    EXPECT_EQ(times_of(PRIMARY), std::vector<uint64_t>({0}));
    EXPECT_EQ(worker.failure_count, 2);
    WeatherSnapshot snapshot;
    EXPECT_EQ(read_weather_snapshot(service.get(), &FAKE_PLATFORM, &snapshot), 0);
}

class WeatherSnapshotRead : public WeatherWorkerSchedule {};

TEST_F(WeatherSnapshotRead, nothing_published_reads_as_all_zero)
{
    WeatherSnapshot snapshot;
    // The 0x5A fill shows that a read with nothing published zeroes every byte of the snapshot. A
    // null snapshot pointer returns 0.
    memset(&snapshot, 0x5A, sizeof snapshot);
    EXPECT_EQ(read_weather_snapshot(service.get(), &FAKE_PLATFORM, &snapshot), 0);
    const WeatherSnapshot zero = {};
    EXPECT_EQ(memcmp(&snapshot, &zero, sizeof snapshot), 0);
    EXPECT_EQ(read_weather_snapshot(service.get(), &FAKE_PLATFORM, nullptr), 0);
}

// A success stays valid for 10,800,000 ms (3 h) inclusive. One millisecond later the read returns
// 0 and clears valid in the copy only, still copying the other fields. The service's record itself
// keeps valid at 1.
TEST_F(WeatherSnapshotRead, stays_valid_for_exactly_3_hours_after_a_success)
{
    host.primary_reply = PRIMARY_REPLY;
    host.forecast_reply = FORECAST_REPLY;
    run_until(START + 1);
    ASSERT_EQ(service->last_success_tick, START);

    WeatherSnapshot snapshot;
    host.now = START + 10800000;
    EXPECT_EQ(read_weather_snapshot(service.get(), &FAKE_PLATFORM, &snapshot), 1);
    host.now = START + 10800001;
    EXPECT_EQ(read_weather_snapshot(service.get(), &FAKE_PLATFORM, &snapshot), 0);
    EXPECT_EQ(snapshot.valid, 0);
    EXPECT_EQ(snapshot.temperature_c, 21.5f) << "an old snapshot stays in the record";
    EXPECT_EQ(service->snapshot.valid, 1);

    // A success the worker published after the reader took its time is fresh.
    host.now = START - 10;
    EXPECT_EQ(read_weather_snapshot(service.get(), &FAKE_PLATFORM, &snapshot), 1);
}

TEST_F(WeatherSnapshotRead, reading_marks_a_request)
{
    // Reading stamps last_request_tick with the platform's current tick.
    host.now = START + 777;
    WeatherSnapshot snapshot;
    read_weather_snapshot(service.get(), &FAKE_PLATFORM, &snapshot);
    EXPECT_EQ(service->last_request_tick, START + 777);
}

class WeatherServiceUsers : public WeatherWorkerSchedule {};

// A second start only raises users to 2 and starts no thread. Stops return 1, then 0, and a third
// stop keeps returning 0 as users stay at 0. The worker stays started, so a later start adds no
// thread.
TEST_F(WeatherServiceUsers, worker_starts_once_and_users_never_drop_below_zero)
{
    // SetUp started the service once.
    start_weather_service_on(service.get(), &FAKE_PLATFORM);
    EXPECT_EQ(host.start_worker_calls, 1);
    EXPECT_EQ(service->users, 2);
    EXPECT_EQ(stop_weather_service_on(service.get(), &FAKE_PLATFORM), 1);
    EXPECT_EQ(stop_weather_service_on(service.get(), &FAKE_PLATFORM), 0);
    EXPECT_EQ(stop_weather_service_on(service.get(), &FAKE_PLATFORM), 0);
    EXPECT_EQ(service->worker_started, 1) << "the worker outlives its users";
    start_weather_service_on(service.get(), &FAKE_PLATFORM);
    EXPECT_EQ(host.start_worker_calls, 1);
}

// A fresh zeroed state whose first thread start fails stays unstarted, and the next start tries
// again. Three calls in all: SetUp's, the failed one and the retry. The lock is released after
// each start.
TEST_F(WeatherServiceUsers, failed_thread_start_is_tried_again_by_the_next_start)
{
    WeatherServiceState second = {};
    host.start_worker_result = 0;
    start_weather_service_on(&second, &FAKE_PLATFORM);
    EXPECT_EQ(second.worker_started, 0);
    host.start_worker_result = 1;
    start_weather_service_on(&second, &FAKE_PLATFORM);
    EXPECT_EQ(second.worker_started, 1);
    EXPECT_EQ(host.start_worker_calls, 3);
    EXPECT_EQ(second.lock.load(), 0);
}

struct CoordinateCase {
    double coordinate;
    const char* text;
};

TEST(WeatherForecastUrl, coordinates_are_rounded_to_tenths_halves_upward)
{
    // Rounding is to tenths, with halves going up: 0.05 gives 0.1 and -0.05 gives 0.0. A result
    // that rounds to zero is printed without a minus sign, as -0.04 gives "0.0".
    const CoordinateCase cases[] = {
        {47.37, "47.4"}, {-122.3499, "-122.3"}, {-0.04, "0.0"}, {-0.06, "-0.1"},
        {0.05, "0.1"},   {-0.05, "0.0"},        {-90.0, "-90.0"}, {180.0, "180.0"},
        {-180.0, "-180.0"}, {8.54, "8.5"},      {0.0, "0.0"},    {-74.006, "-74.0"},
    };
    for (const CoordinateCase& c : cases) {
        char text[32];
        ASSERT_EQ(format_coordinate(c.coordinate, text, (int)sizeof text), 1) << c.coordinate;
        EXPECT_STREQ(text, c.text) << c.coordinate;
    }
    char text[8];
    // Not-a-number is refused. The capacity must hold the text plus its NUL: "-180.0" needs 7
    // bytes.
    EXPECT_EQ(format_coordinate(NAN, text, (int)sizeof text), 0);
    EXPECT_EQ(format_coordinate(-180.0, text, 6), 0) << "\"-180.0\" needs 7 bytes";
    EXPECT_EQ(format_coordinate(-180.0, text, 7), 1);
}

TEST(WeatherForecastUrl, whole_url_or_nothing)
{
    const std::string expected =
        "https://api.open-meteo.com/v1/forecast?latitude=-90.0&longitude=-180.0"
        "&current=temperature_2m,weather_code,is_day&timezone=auto";
    char url[WEATHER_URL_CAPACITY];
    ASSERT_EQ(build_forecast_url(url, (int)sizeof url, weather_default_endpoints.forecast, -90.0, -180.0), 1);
    EXPECT_EQ(std::string(url), expected);
    // A capacity of exactly length + 1 succeeds. One byte fewer fails and leaves an empty string
    // rather than a cut URL.
    const int exact = (int)expected.size() + 1;
    EXPECT_EQ(build_forecast_url(url, exact, weather_default_endpoints.forecast, -90.0, -180.0), 1);
    EXPECT_EQ(build_forecast_url(url, exact - 1, weather_default_endpoints.forecast, -90.0, -180.0), 0);
    EXPECT_EQ(url[0], '\0') << "no cut URL is left behind";
}

}  // namespace

// Every fetch fills its buffer to capacity with no NUL, and the last bytes are preset to 'x'. The
// worker must end both buffers before parsing. The space padding after the JSON does not stop the
// replies from being read.
TEST_F(WeatherWorkerSchedule, a_fetch_that_fills_the_whole_buffer_is_ended_before_it_is_read)
{
    host.primary_reply = PRIMARY_REPLY;
    host.forecast_reply = FORECAST_REPLY;
    host.fill_whole_buffer = 1;
    // The readers search the text; unended, they would run on past the buffer.
    service->location_reply[WEATHER_REPLY_CAPACITY - 1] = 'x';
    service->forecast_reply[WEATHER_REPLY_CAPACITY - 1] = 'x';
    run_until(START + 1000);
    ASSERT_EQ(times_of(FORECAST).size(), 1u);
    EXPECT_EQ(service->location_reply[WEATHER_REPLY_CAPACITY - 1], '\0');
    EXPECT_EQ(service->forecast_reply[WEATHER_REPLY_CAPACITY - 1], '\0');
    WeatherSnapshot snapshot;
    ASSERT_EQ(read_weather_snapshot(service.get(), &FAKE_PLATFORM, &snapshot), 1);
    EXPECT_FLOAT_EQ(snapshot.temperature_c, 21.5f);
    EXPECT_EQ(std::string(snapshot.country_code), "CH");
}
