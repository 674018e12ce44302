// Minimal readers of the geolocation and forecast replies. They do not build
// a tree: they search the text for a quoted key and a colon and read what
// follows, refusing values that cannot be right.
#include "weather/weather_worker.h"

#include <cmath>
#include <cstring>

// Longest key the search accepts: a quote, the key, a quote and a NUL fill 40 bytes.
enum { LONGEST_JSON_KEY = 37 };

static int is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

static int is_digit(char c)
{
    return c >= '0' && c <= '9';
}

static const char* skip_blanks(const char* p)
{
    while (is_blank(*p)) {
        ++p;
    }
    return p;
}

const char* find_json_value(const char* text, const char* key)
{
    if (text == nullptr || key == nullptr) {
        return nullptr;
    }
    size_t key_length = strlen(key);
    if (key_length > LONGEST_JSON_KEY) {
        return nullptr;
    }
    // The closing quote is part of the pattern, so "current" never matches
    // "current_units".
    char pattern[LONGEST_JSON_KEY + 3];
    pattern[0] = '"';
    memcpy(pattern + 1, key, key_length);
    pattern[key_length + 1] = '"';
    pattern[key_length + 2] = '\0';

    const char* search = text;
    for (;;) {
        const char* found = strstr(search, pattern);
        if (found == nullptr) {
            return nullptr;
        }
        const char* after = skip_blanks(found + key_length + 2);
        if (*after == ':') {
            return skip_blanks(after + 1);
        }
        search = found + key_length + 2;
    }
}

int parse_json_number(const char* text, double* out)
{
    if (text == nullptr || out == nullptr) {
        return 0;
    }
    const char* p = text;
    if (*p == '"') {
        ++p;    // some services quote their numbers
    }
    int negative = 0;
    if (*p == '+' || *p == '-') {
        negative = (*p == '-');
        ++p;
    }
    if (!is_digit(*p)) {
        return 0;
    }
    double value = 0.0;
    while (is_digit(*p)) {
        value = value * 10.0 + (double)(*p - '0');
        ++p;
    }
    if (*p == '.') {
        ++p;
        double fraction = 0.1;
        while (is_digit(*p)) {
            value += (double)(*p - '0') * fraction;
            fraction *= 0.1;
            ++p;
        }
    }
    if (*p == 'e' || *p == 'E') {
        ++p;
        int negative_exponent = 0;
        if (*p == '+' || *p == '-') {
            negative_exponent = (*p == '-');
            ++p;
        }
        // Past 399 the power is infinite or zero anyway; stopping there keeps
        // the exponent from overflowing on an endless run of digits.
        int exponent = 0;
        while (is_digit(*p) && exponent <= 399) {
            exponent = exponent * 10 + (*p - '0');
            ++p;
        }
        value *= pow(10.0, negative_exponent ? -(double)exponent : (double)exponent);
    }
    *out = negative ? -value : value;
    return 1;
}

// Reads the number at the value of key, searched from text on; 1 when found and read.
static int read_number_at_key(const char* text, const char* key, double* out)
{
    const char* value = find_json_value(text, key);
    return value != nullptr && parse_json_number(value, out);
}

static int is_upper_letter(char c)
{
    return c >= 'A' && c <= 'Z';
}

int parse_geolocation_reply(const char* text, double* latitude, double* longitude, char* country)
{
    if (text == nullptr || latitude == nullptr || longitude == nullptr) {
        return 0;
    }
    const char* success = find_json_value(text, "success");
    if (success != nullptr && *success == 'f') {
        return 0;
    }
    double lat = 0.0;
    double lon = 0.0;
    if (!read_number_at_key(text, "latitude", &lat) || !read_number_at_key(text, "longitude", &lon)) {
        return 0;
    }
    // Written so that a NaN is out of range as well.
    if (!(lat >= -90.0 && lat <= 90.0) || !(lon >= -180.0 && lon <= 180.0)) {
        return 0;
    }
    // 0,0 lies in the sea: it is what a service answers when it knows nothing.
    if (lat == 0.0 && lon == 0.0) {
        return 0;
    }
    *latitude = lat;
    *longitude = lon;
    if (country != nullptr) {
        country[0] = country[1] = country[2] = '\0';
        const char* code = find_json_value(text, "country_code");
        if (code != nullptr && code[0] == '"' && is_upper_letter(code[1]) && is_upper_letter(code[2])) {
            country[0] = code[1];
            country[1] = code[2];
        }
    }
    return 1;
}

// The code as a whole number, truncated toward zero; 0 when it is no finite
// number that fits 32 bits.
static int weather_code_from_number(double code)
{
    if (!(code > -2147483649.0 && code < 2147483648.0)) {
        return 0;
    }
    return (int)code;
}

int parse_forecast_reply(const char* text, float* temperature_c, int* weather_code, int* is_day)
{
    if (text == nullptr) {
        return 0;
    }
    const char* current = find_json_value(text, "current");
    if (current == nullptr || *current != '{') {
        return 0;
    }
    double temperature = 0.0;
    if (!read_number_at_key(current, "temperature_2m", &temperature)) {
        return 0;
    }
    if (!(temperature >= -90.0 && temperature <= 65.0)) {
        return 0;
    }
    double code = 0.0;
    if (!read_number_at_key(current, "weather_code", &code)) {
        code = 0.0;
    }
    double day = 1.0;
    if (!read_number_at_key(current, "is_day", &day)) {
        day = 1.0;
    }
    if (temperature_c != nullptr) {
        *temperature_c = (float)temperature;
    }
    if (weather_code != nullptr) {
        *weather_code = weather_code_from_number(code);
    }
    if (is_day != nullptr) {
        *is_day = day >= 0.5 ? 1 : 0;
    }
    return 1;
}

// 1 when the first two characters of code are one of the listed pairs.
static int is_listed_country(const char* code, const char* const* list, int count)
{
    if (code == nullptr || code[0] == '\0' || code[1] == '\0') {
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        if (code[0] == list[i][0] && code[1] == list[i][1]) {
            return 1;
        }
    }
    return 0;
}

int is_fahrenheit_country(const char* code)
{
    static const char* const countries[] = {
        "AS", "BS", "BZ", "FM", "GU", "KY", "LR", "MH", "MP", "PR", "PW", "UM", "US", "VI",
    };
    return is_listed_country(code, countries, (int)(sizeof countries / sizeof countries[0]));
}

int is_12_hour_country(const char* code)
{
    static const char* const countries[] = {
        "AS", "AU", "BD", "CA", "CO", "EG", "GU", "IN", "MY", "NZ", "PH", "PK", "PR", "SA", "US", "VI",
    };
    return is_listed_country(code, countries, (int)(sizeof countries / sizeof countries[0]));
}
