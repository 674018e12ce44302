// The reply readers against replies shaped like the real services' and
// against the malformed and implausible values that must be refused.
#include "weather/weather_worker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// One reader case: the text handed to parse_json_number, the result it must return (1 accepted, 0
// refused), and the value expected in out when accepted.
struct NumberCase {
    const char* text;
    int ok;
    double value;
};

// Only the start of the text has to be a number: "7,\"next\":1" reads as 7, and a dangling
// exponent marker ("1e") or trailing dot ("12.") is accepted and ignored. A quoted number is read
// from inside its quotes. A leading dot, a lone sign, an empty text, a literal such as true and an
// empty quoted string are all refused.
TEST(WeatherJsonNumber, reads_plain_signed_quoted_and_exponent_forms)
{
    // Worked examples: "2e0003" keeps its leading exponent zeros, giving 2 × 10^3 = 2000.
    // "1e-99999" is accepted and underflows to 0 rather than being refused.
    const NumberCase cases[] = {
        {"12", 1, 12.0},
        {"-1.5e2", 1, -150.0},
        {"+3", 1, 3.0},
        {"1e", 1, 1.0},
        {"2.5E-1", 1, 0.25},
        {"12.", 1, 12.0},
        {"7,\"next\":1", 1, 7.0},
        {"\"47.37\"", 1, 47.37},
        {"\"-8.5\"", 1, -8.5},
        {"2e0003", 1, 2000.0},
        {"1e+2", 1, 100.0},
        {"1e-99999", 1, 0.0},
        {".5", 0, 0.0},
        {"-", 0, 0.0},
        {"-.5", 0, 0.0},
        {"", 0, 0.0},
        {"true", 0, 0.0},
        {"\"\"", 0, 0.0},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        // out starts at 99 so a refused case can show that the reader wrote nothing.
        double out = 99.0;
        EXPECT_EQ(parse_json_number(c.text, &out), c.ok);
        if (c.ok) {
            EXPECT_NEAR(out, c.value, 1e-9);
        } else {
            EXPECT_EQ(out, 99.0) << "a refused number must leave out untouched";
        }
    }
}

TEST(WeatherJsonNumber, long_exponents_stop_growing_instead_of_overflowing)
{
    // Five or more exponent digits, and a run long enough to overflow any
    // integer that kept growing.
    double out = 0.0;
    // An exponent too large for a double is still an accepted number and yields positive infinity,
    // not a refusal.
    ASSERT_EQ(parse_json_number("1e12345", &out), 1);
    EXPECT_TRUE(std::isinf(out) && out > 0);
    // The mantissa's sign carries through to the infinity. The exponent here has 29 digits, far
    // past any 64-bit integer.
    ASSERT_EQ(parse_json_number("-1e99999999999999999999999999999", &out), 1);
    EXPECT_TRUE(std::isinf(out) && out < 0);
    // A huge negative exponent collapses to exactly zero.
    ASSERT_EQ(parse_json_number("3e-99999999999999999999999999999", &out), 1);
    EXPECT_EQ(out, 0.0);
    // A null text or a null out pointer is refused with 0 instead of being dereferenced.
    EXPECT_EQ(parse_json_number(nullptr, &out), 0);
    EXPECT_EQ(parse_json_number("1", nullptr), 0);
}

TEST(WeatherJsonKey, finds_value_across_blanks_and_line_breaks_around_the_colon)
{
    // Spaces, tabs, CR and LF sit both between the key's closing quote and the colon and after the
    // colon. The returned pointer lands on the first character of the value and runs on through
    // the rest of the text.
    const char* text = "{\"a\":1,\"key\" \r\n\t: \n\r\t 42}";
    const char* value = find_json_value(text, "key");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(std::string(value), "42}");
}

TEST(WeatherJsonKey, skips_a_key_not_followed_by_a_colon_and_searches_on)
{
    // The first two "key" strings are array elements followed by a comma, not members. The search
    // passes them and stops at the object member, so the result points at its value 7.
    const char* text = "[\"key\", \"key\" , 3, {\"key\":7}]";
    const char* value = find_json_value(text, "key");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(*value, '7');
}

TEST(WeatherJsonKey, longer_key_with_the_same_start_does_not_match)
{
    // "current_units" begins with "current", but a match needs the closing quote right after the
    // key. The first hit is therefore the later "current" member, whose object text is returned.
    const char* text = "{\"current_units\":{\"x\":\"C\"},\"current\":{\"x\":1}}";
    const char* value = find_json_value(text, "current");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(std::string(value), "{\"x\":1}}");
    // An absent key and a null text both give nullptr.
    EXPECT_EQ(find_json_value(text, "missing"), nullptr);
    EXPECT_EQ(find_json_value(nullptr, "current"), nullptr);
}

TEST(WeatherJsonKey, keys_longer_than_37_characters_are_refused)
{
    // A 37-character key is still found. A 38-character one returns nullptr even though it is
    // present in the text.
    const std::string key37(37, 'k');
    const std::string key38(38, 'k');
    const std::string text = "{\"" + key37 + "\":1,\"" + key38 + "\":2}";
    const char* value = find_json_value(text.c_str(), key37.c_str());
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(*value, '1');
    EXPECT_EQ(find_json_value(text.c_str(), key38.c_str()), nullptr);
}

// One geolocation case: a label for the trace, the reply text, the expected result, and the
// expected latitude, longitude and country text when accepted.
struct GeolocationCase {
    const char* name;
    const char* text;
    int ok;
    double latitude;
    double longitude;
    const char* country;
};

TEST(WeatherGeolocationReply, accepts_plausible_locations_and_refuses_the_rest)
{
    // The cases fix these rules. "success":false refuses the reply, while a missing or non-boolean
    // success does not. Latitude 0 with longitude 0 is refused, but 0 with 5 passes. Bounds are
    // inclusive: latitude from -90 to 90, longitude from -180 to 180. A not-a-number value, or a
    // missing or null longitude, refuses the reply. A country is kept only when it starts with two
    // capital letters ("USA" gives "US"); lower case, one letter or a non-string leaves it empty.
    const GeolocationCase cases[] = {
        {"primary service shape",
         "{\"ip\":\"203.0.113.9\",\"success\":true,\"country_code\":\"CH\",\"latitude\":47.37,\"longitude\":8.54}",
         1, 47.37, 8.54, "CH"},
        {"fallback service quotes its numbers",
         "{\"longitude\":\"-74.0060\",\"latitude\":\"40.7128\",\"country_code\":\"US\"}",
         1, 40.7128, -74.006, "US"},
        {"success false", "{\"success\":false,\"latitude\":47.37,\"longitude\":8.54}", 0, 0, 0, ""},
        {"success missing", "{\"latitude\":47.37,\"longitude\":8.54}", 1, 47.37, 8.54, ""},
        {"success of another kind passes", "{\"success\":1,\"latitude\":1,\"longitude\":2}", 1, 1, 2, ""},
        {"zero and zero", "{\"latitude\":0,\"longitude\":0}", 0, 0, 0, ""},
        {"zero and five", "{\"latitude\":0,\"longitude\":5}", 1, 0, 5, ""},
        {"latitude 90", "{\"latitude\":90.0,\"longitude\":5}", 1, 90, 5, ""},
        {"latitude 90.5", "{\"latitude\":90.5,\"longitude\":5}", 0, 0, 0, ""},
        {"latitude -90", "{\"latitude\":-90,\"longitude\":5}", 1, -90, 5, ""},
        {"longitude -180", "{\"latitude\":10,\"longitude\":-180}", 1, 10, -180, ""},
        {"longitude 180.1", "{\"latitude\":10,\"longitude\":180.1}", 0, 0, 0, ""},
        {"not a number (zero times infinity)", "{\"latitude\":0e999,\"longitude\":5}", 0, 0, 0, ""},
        {"longitude missing", "{\"latitude\":10}", 0, 0, 0, ""},
        {"longitude unreadable", "{\"latitude\":10,\"longitude\":null}", 0, 0, 0, ""},
        {"lower-case country", "{\"latitude\":10,\"longitude\":20,\"country_code\":\"ch\"}", 1, 10, 20, ""},
        {"three-letter country", "{\"latitude\":10,\"longitude\":20,\"country_code\":\"USA\"}", 1, 10, 20, "US"},
        {"one-letter country", "{\"latitude\":10,\"longitude\":20,\"country_code\":\"U\"}", 1, 10, 20, ""},
        {"country not a string", "{\"latitude\":10,\"longitude\":20,\"country_code\":null}", 1, 10, 20, ""},
    };
    for (const GeolocationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Sentinel values, and a three-byte country filled with 'x' and no terminator, let the
        // refused branch prove that nothing was written.
        double latitude = -999.0;
        double longitude = -999.0;
        char country[3] = {'x', 'x', 'x'};
        EXPECT_EQ(parse_geolocation_reply(c.text, &latitude, &longitude, country), c.ok);
        if (c.ok) {
            EXPECT_NEAR(latitude, c.latitude, 1e-9);
            EXPECT_NEAR(longitude, c.longitude, 1e-9);
            // On success the third byte must be the terminator, so at most two letters are stored.
            // strnlen keeps the read inside the three bytes.
            EXPECT_EQ(country[2], '\0');
            EXPECT_EQ(std::string(country, strnlen(country, 3)), c.country);
        } else {
            EXPECT_EQ(latitude, -999.0);
            EXPECT_EQ(longitude, -999.0);
            EXPECT_EQ(std::string(country, 3), "xxx") << "a refused reply writes no country";
        }
    }
}

TEST(WeatherGeolocationReply, country_is_optional_and_pointers_are_checked)
{
    double latitude = 0.0;
    double longitude = 0.0;
    // The country pointer may be null and the reply is still accepted. A null text, latitude or
    // longitude pointer refuses it.
    EXPECT_EQ(parse_geolocation_reply("{\"latitude\":1,\"longitude\":2,\"country_code\":\"DE\"}",
                                      &latitude, &longitude, nullptr), 1);
    EXPECT_EQ(parse_geolocation_reply(nullptr, &latitude, &longitude, nullptr), 0);
    EXPECT_EQ(parse_geolocation_reply("{\"latitude\":1,\"longitude\":2}", nullptr, &longitude, nullptr), 0);
    EXPECT_EQ(parse_geolocation_reply("{\"latitude\":1,\"longitude\":2}", &latitude, nullptr, nullptr), 0);
}

// One forecast case: a label, the reply text, the expected result, and the temperature, weather
// code and day flag expected on success.
struct ForecastCase {
    const char* name;
    const char* text;
    int ok;
    float temperature_c;
    int weather_code;
    int is_day;
};

TEST(WeatherForecastReply, reads_the_current_block_and_refuses_implausible_temperatures)
{
    // Values are read only from the "current" object: a temperature placed before it, a string in
    // its place, or no "current" at all refuses the reply. A missing code gives 0. A missing,
    // fractional (0.5) or null day flag gives 1. The temperature must lie within -90 to 65
    // inclusive. The code is truncated toward zero (3.9 gives 3, -2.7 gives -2). Any code outside
    // the 32-bit int range, infinite or not a number becomes 0 instead of refusing the reply.
    const ForecastCase cases[] = {
        {"forecast service shape",
         "{\"latitude\":47.38,\"current_units\":{\"time\":\"iso8601\",\"temperature_2m\":\"\xC2\xB0" "C\","
         "\"weather_code\":\"wmo code\",\"is_day\":\"\"},\"current\":{\"time\":\"2024-01-05T12:00\","
         "\"interval\":900,\"temperature_2m\":3.2,\"weather_code\":61,\"is_day\":0}}",
         1, 3.2f, 61, 0},
        {"current is not an object", "{\"current\":\"now\",\"temperature_2m\":5}", 0, 0, 0, 0},
        {"current missing", "{\"temperature_2m\":5,\"weather_code\":3}", 0, 0, 0, 0},
        {"temperature only before current", "{\"temperature_2m\":5,\"current\":{\"weather_code\":3}}", 0, 0, 0, 0},
        {"code and day flag missing", "{\"current\":{\"temperature_2m\":5}}", 1, 5.0f, 0, 1},
        {"night", "{\"current\":{\"temperature_2m\":5,\"is_day\":0}}", 1, 5.0f, 0, 0},
        {"day flag one half", "{\"current\":{\"temperature_2m\":5,\"is_day\":0.5}}", 1, 5.0f, 0, 1},
        {"day flag unreadable", "{\"current\":{\"temperature_2m\":5,\"is_day\":null}}", 1, 5.0f, 0, 1},
        {"temperature 65", "{\"current\":{\"temperature_2m\":65}}", 1, 65.0f, 0, 1},
        {"temperature 65.1", "{\"current\":{\"temperature_2m\":65.1}}", 0, 0, 0, 0},
        {"temperature -90", "{\"current\":{\"temperature_2m\":-90}}", 1, -90.0f, 0, 1},
        {"temperature -90.1", "{\"current\":{\"temperature_2m\":-90.1}}", 0, 0, 0, 0},
        {"temperature not a number", "{\"current\":{\"temperature_2m\":0e999}}", 0, 0, 0, 0},
        {"temperature unreadable", "{\"current\":{\"temperature_2m\":\"warm\"}}", 0, 0, 0, 0},
        {"code truncated toward zero", "{\"current\":{\"temperature_2m\":1,\"weather_code\":3.9}}", 1, 1.0f, 3, 1},
        {"negative code truncated", "{\"current\":{\"temperature_2m\":1,\"weather_code\":-2.7}}", 1, 1.0f, -2, 1},
        {"largest code", "{\"current\":{\"temperature_2m\":1,\"weather_code\":2147483647}}", 1, 1.0f, 2147483647, 1},
        {"smallest code", "{\"current\":{\"temperature_2m\":1,\"weather_code\":-2147483648}}", 1, 1.0f, INT32_MIN, 1},
        {"code past 32 bits", "{\"current\":{\"temperature_2m\":1,\"weather_code\":2147483648}}", 1, 1.0f, 0, 1},
        {"huge code", "{\"current\":{\"temperature_2m\":1,\"weather_code\":1e300}}", 1, 1.0f, 0, 1},
        {"infinite code", "{\"current\":{\"temperature_2m\":1,\"weather_code\":1e9999}}", 1, 1.0f, 0, 1},
        {"code not a number", "{\"current\":{\"temperature_2m\":1,\"weather_code\":0e9999}}", 1, 1.0f, 0, 1},
    };
    for (const ForecastCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Sentinel 123 in every output shows that a refused reply leaves all three untouched.
        float temperature_c = 123.0f;
        int weather_code = 123;
        int is_day = 123;
        EXPECT_EQ(parse_forecast_reply(c.text, &temperature_c, &weather_code, &is_day), c.ok);
        if (c.ok) {
            EXPECT_EQ(temperature_c, c.temperature_c);
            EXPECT_EQ(weather_code, c.weather_code);
            EXPECT_EQ(is_day, c.is_day);
        } else {
            EXPECT_EQ(temperature_c, 123.0f);
            EXPECT_EQ(weather_code, 123);
            EXPECT_EQ(is_day, 123);
        }
    }
}

TEST(WeatherForecastReply, every_output_may_be_left_out)
{
    // Each output pointer is optional; only the text is required.
    EXPECT_EQ(parse_forecast_reply("{\"current\":{\"temperature_2m\":5}}", nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(parse_forecast_reply(nullptr, nullptr, nullptr, nullptr), 0);
}

TEST(WeatherCountry, fahrenheit_and_12_hour_lists)
{
    // Every listed code must be accepted by its check.
    const char* fahrenheit[] = {"AS", "BS", "BZ", "FM", "GU", "KY", "LR", "MH", "MP", "PR", "PW", "UM", "US", "VI"};
    const char* twelve_hour[] = {"AS", "AU", "BD", "CA", "CO", "EG", "GU", "IN",
                                 "MY", "NZ", "PH", "PK", "PR", "SA", "US", "VI"};
    for (const char* code : fahrenheit) {
        EXPECT_EQ(is_fahrenheit_country(code), 1) << code;
    }
    for (const char* code : twelve_hour) {
        EXPECT_EQ(is_12_hour_country(code), 1) << code;
    }
    // Matching is case-sensitive and exact for listed codes; one letter, an empty text and an
    // unlisted code are refused by both checks.
    const char* neither[] = {"GB", "DE", "CH", "us", "Us", "U", "", "SU"};
    for (const char* code : neither) {
        EXPECT_EQ(is_fahrenheit_country(code), 0) << code;
        EXPECT_EQ(is_12_hour_country(code), 0) << code;
    }
    // The lists differ: CA is only a 12-hour country and KY only a Fahrenheit one.
    EXPECT_EQ(is_fahrenheit_country("CA"), 0);
    EXPECT_EQ(is_12_hour_country("KY"), 0);
    // A three-letter code whose first two letters are listed is accepted.
    EXPECT_EQ(is_fahrenheit_country("USA"), 1);
    // A null code is refused, not dereferenced.
    EXPECT_EQ(is_fahrenheit_country(nullptr), 0);
    EXPECT_EQ(is_12_hour_country(nullptr), 0);
}

}  // namespace
