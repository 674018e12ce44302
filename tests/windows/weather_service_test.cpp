// The whole weather service of the Windows program: its real thread, clock
// and WinHTTP client, pointed at the local stand-in services that
// tests/e2e/weather_https.sh starts (skipped without them).
#include "weather/weather.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int port_from_environment(const char* name)
{
    const char* value = getenv(name);
    return value != nullptr ? atoi(value) : 0;
}

// The lines of the text that begin with one of the prefixes, in order.
std::vector<std::string> lines_starting_with(const char* text, const std::vector<std::string>& prefixes)
{
    std::vector<std::string> lines;
    const char* line = text;
    while (*line != '\0') {
        const char* end = strchr(line, '\n');
        std::string one = end ? std::string(line, end) : std::string(line);
        for (const std::string& prefix : prefixes) {
            if (one.rfind(prefix, 0) == 0) {
                lines.push_back(one);
                break;
            }
        }
        if (end == nullptr) break;
        line = end + 1;
    }
    return lines;
}

TEST(WeatherServiceWine, nothing_published_before_the_first_success)
{
    WeatherSnapshot snapshot;
    memset(&snapshot, 0x5A, sizeof snapshot);
    EXPECT_EQ(get_weather_snapshot(&snapshot), 0);
    const WeatherSnapshot zero = {};
    EXPECT_EQ(memcmp(&snapshot, &zero, sizeof snapshot), 0);
    EXPECT_EQ(get_weather_snapshot(nullptr), 0);
}

TEST(WeatherServiceWine, worker_publishes_the_weather_of_local_services_over_https)
{
    const int http_port = port_from_environment("LUMBRELLE_TEST_HTTP_PORT");
    const int https_port = port_from_environment("LUMBRELLE_TEST_HTTPS_PORT");
    if (http_port == 0 || https_port == 0) {
        GTEST_SKIP() << "no local test servers (run tests/e2e/weather_https.sh)";
    }
    // The primary locator answers "success": false, so the fallback must serve.
    static const std::string base = "https://127.0.0.1:" + std::to_string(https_port);
    static const std::string refusing = base + "/refusing-locator";
    const WeatherEndpoints endpoints = {refusing.c_str(), base.c_str(), base.c_str()};
    set_weather_endpoints(&endpoints);

    start_weather_service();
    WeatherSnapshot snapshot = {};
    // The first attempt starts at once; the limit only keeps a broken run from hanging.
    for (int i = 0; i < 600 && get_weather_snapshot(&snapshot) == 0; ++i) {
        Sleep(50);
    }
    ASSERT_EQ(snapshot.valid, 1);
    EXPECT_EQ(snapshot.temperature_c, 12.5f);
    EXPECT_EQ(snapshot.weather_code, 3);
    EXPECT_EQ(snapshot.is_day, 0);
    EXPECT_EQ(memcmp(snapshot.country_code, "CH\0\0", 4), 0);
    EXPECT_EQ(stop_weather_service(), 0);

    std::vector<char> log(8192);
    const std::string log_url = "http://127.0.0.1:" + std::to_string(http_port) + "/log";
    ASSERT_GE(fetch_url(log_url.c_str(), log.data(), (int)log.size()), 0);
    const std::vector<std::string> asked = lines_starting_with(log.data(), {"/refusing-locator", "/v1/"});
    const std::vector<std::string> expected = {
        "/refusing-locator/",
        "/v1/ip/geo.json",
        "/v1/forecast?latitude=47.4&longitude=8.6&current=temperature_2m,weather_code,is_day&timezone=auto",
    };
    EXPECT_EQ(asked, expected);
}

}  // namespace
