// lumbrelle-shot: renders a world to PNG, scaled up by a whole number, with any
// forced holiday, activity, vehicle, season, landmark, clock or weather.
// Usage: lumbrelle-shot [flags]; see print_usage. A bad flag or value exits 2.
#include <png.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "frame/render.h"
#include "world/world.h"

namespace {

// Holds everything parse_options reads; main applies it to the world in a fixed order, and each
// later flag overwrites an earlier one of the same name.
struct ShotOptions {
    int width = 320;
    int height = 180;
    uint32_t seed = 1;
    int scale = 3;
    std::string out = "shot.png";
    // Seconds of fast-forward before the first frame; later frames add `every` seconds each.
    double seconds = 0.0;
    bool has_date = false;
    // The defaults of 12:00:00 and month 1 day 1 matter only when one of has_date or has_time is
    // set.
    int year = 0, month = 1, day = 1;
    bool has_time = false;
    int hour = 12, minute = 0, second = 0;
    // Each of these is -1 when unforced, and main calls the matching world_force or start function
    // only when the value is 0 or more.
    int holiday = -1;
    int activity = -1;
    int vehicle = -1;
    int boat = -1;
    int dive = -1;
    int season = -1;
    int landmark = -1;
    int carrier = -1;
    int balloon = -1;
    int date_format = -1;
    int landscape = -1;
    // Visitor kinds in the order given, capped at VISITOR_SLOT_COUNT entries by parse_options.
    std::vector<int> visitors;
    bool has_weather = false;
    float temperature_c = 0.0f;
    int weather_code = 0;
    int weather_is_day = 1;
    int use_24_hour = 1;
    int use_fahrenheit = 0;
    int frames = 1;
    double every = 1.0;
};

void print_usage(FILE* to) {
    fputs(
        "usage: lumbrelle-shot [flags]\n"
        "  --width N --height N     world size in pixels (64..16384; default 320x180)\n"
        "  --seed N                 world seed (default 1)\n"
        "  --scale N                whole-number scale of the PNG (1..32; default 3)\n"
        "  --out FILE               output PNG (default shot.png; with --frames, FILE-NNN.png)\n"
        "  --seconds T              fast-forward T seconds before the shot\n"
        "  --date YYYY-MM-DD        fixed date (the clock is frozen)\n"
        "  --time HH:MM:SS          fixed time of day (the clock is frozen)\n"
        "  --holiday N              force the holiday (0 none .. 9 New Year's Eve)\n"
        "  --activity N             start an activity (0 walk .. 11 swim)\n"
        "  --vehicle N --boat N --dive N    force the next vehicle, boat, dive variant\n"
        "  --season N               force the season (0 spring .. 3 winter)\n"
        "  --landmark N --carrier N --balloon N --date-format N --landscape N\n"
        "  --visitor K              spawn a visitor of kind K (1..27); may repeat\n"
        "  --weather T,CODE,DAY     weather snapshot: temperature in C, WMO code, 1 day / 0 night\n"
        "  --24h | --12h            clock format (default 24h)\n"
        "  --celsius | --fahrenheit temperature units (default celsius)\n"
        "  --frames N --every S     a sequence of N frames, S seconds apart\n",
        to);
}

// Every parse error ends here with exit status 2, so the parsers never return a bad value to their
// callers.
[[noreturn]] void fail(const char* flag, const char* value, const char* why) {
    fprintf(stderr, "lumbrelle-shot: %s %s: %s\n", flag, value ? value : "", why);
    fprintf(stderr, "run lumbrelle-shot --help for the flags\n");
    exit(2);
}

// A value is accepted only if strtol consumed the whole text without overflow. An empty string,
// "12x" or an out-of-range number goes to fail, and the inclusive range is then checked, so "0"
// with low 1 is rejected.
long parse_integer(const char* flag, const char* text, long low, long high) {
    errno = 0;
    char* end = nullptr;
    const long v = strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0') fail(flag, text, "expected a whole number");
    if (v < low || v > high) {
        char why[96];
        snprintf(why, sizeof why, "must be between %ld and %ld", low, high);
        fail(flag, text, why);
    }
    return v;
}

double parse_real(const char* flag, const char* text, double low, double high) {
    errno = 0;
    char* end = nullptr;
    const double v = strtod(text, &end);
    // The isfinite test also turns away "inf" and "nan", which strtod accepts without setting
    // errno.
    if (errno != 0 || end == text || *end != '\0' || !std::isfinite(v)) fail(flag, text, "expected a number");
    if (v < low || v > high) {
        char why[96];
        snprintf(why, sizeof why, "must be between %g and %g", low, high);
        fail(flag, text, why);
    }
    return v;
}

// For example, 2024 and 2000 are leap years while 1900 is not, because it is divisible by 100 but
// not by 400.
bool is_leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int days_in_month(int y, int m) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && is_leap(y) ? 29 : days[m - 1];
}

// Day of the week, 0 = Sunday, of a Gregorian date (month 1..12).
int weekday_of(int y, int m, int d) {
    // January and February count as months of the previous year. For example, 2024-01-01 gives y =
    // 2023 and 2023 + 505 - 20 + 5 + 0 + 1 = 2514, and 2514 % 7 = 1, which is Monday.
    static const int t[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (m < 3) y -= 1;
    return (y + y / 4 - y / 100 + y / 400 + t[m - 1] + d) % 7;
}

void parse_date(const char* flag, const char* text, ShotOptions* o) {
    int y, m, d;
    char tail;
    // sscanf must fill exactly three fields with no trailing character, and the length must be
    // exactly 10, so "2024-1-1" and "2024-01-01x" are both refused.
    if (sscanf(text, "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 || strlen(text) != 10)
        fail(flag, text, "expected YYYY-MM-DD");
    // Day validity depends on the year, so 2023-02-29 fails while 2024-02-29 passes.
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > days_in_month(y, m)) fail(flag, text, "no such date");
    o->has_date = true;
    o->year = y, o->month = m, o->day = d;
}

void parse_time(const char* flag, const char* text, ShotOptions* o) {
    int h, m, s;
    char tail;
    // The fixed length of 8 demands two digits for each field, so "9:05:00" is refused even though
    // sscanf would read it.
    if (sscanf(text, "%2d:%2d:%2d%c", &h, &m, &s, &tail) != 3 || strlen(text) != 8)
        fail(flag, text, "expected HH:MM:SS");
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) fail(flag, text, "no such time of day");
    o->has_time = true;
    o->hour = h, o->minute = m, o->second = s;
}

void parse_weather(const char* flag, const char* text, ShotOptions* o) {
    char buffer[128];
    // The copy is needed because the commas are overwritten with terminators, and the length check
    // keeps strcpy inside the 128-byte buffer.
    if (strlen(text) >= sizeof buffer) fail(flag, text, "expected T,CODE,DAY");
    strcpy(buffer, text);
    char* first_comma = strchr(buffer, ',');
    char* second_comma = first_comma ? strchr(first_comma + 1, ',') : nullptr;
    if (!first_comma || !second_comma) fail(flag, text, "expected T,CODE,DAY");
    *first_comma = '\0';
    *second_comma = '\0';
    o->has_weather = true;
    // The three pieces are checked separately, so "20,3,2" sets has_weather and then fails on DAY,
    // which exits before the value is ever used.
    o->temperature_c = (float)parse_real(flag, buffer, -100.0, 100.0);
    o->weather_code = (int)parse_integer(flag, first_comma + 1, 0, 99);
    o->weather_is_day = (int)parse_integer(flag, second_comma + 1, 0, 1);
}

ShotOptions parse_options(int argc, char** argv) {
    ShotOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        const char* value = nullptr;
        std::string inline_value;
        const size_t equals = flag.find('=');
        // The "--flag=value" form is split only for arguments starting with "--", so "-h=1" stays
        // one unknown name.
        if (flag.rfind("--", 0) == 0 && equals != std::string::npos) {
            inline_value = flag.substr(equals + 1);
            flag = flag.substr(0, equals);
            value = inline_value.c_str();
        }
        const char* name = flag.c_str();
        // next() prefers the inline value and otherwise consumes the following argument, advancing
        // i so that argument is not read again as a flag.
        auto next = [&]() -> const char* {
            if (value) return value;
            if (i + 1 >= argc) fail(name, nullptr, "needs a value");
            return argv[++i];
        };
        // Switch flags such as --24h reject an inline value, so "--24h=0" fails instead of being
        // ignored.
        auto no_value = [&]() {
            if (value) fail(name, value, "takes no value");
        };

        if (flag == "--help" || flag == "-h") {
            print_usage(stdout);
            exit(0);
        } else if (flag == "--width") o.width = (int)parse_integer(name, next(), 64, 16384);
        else if (flag == "--height") o.height = (int)parse_integer(name, next(), 64, 16384);
        else if (flag == "--seed") o.seed = (uint32_t)parse_integer(name, next(), 0, 4294967295L);
        else if (flag == "--scale") o.scale = (int)parse_integer(name, next(), 1, 32);
        else if (flag == "--out") {
            o.out = next();
            if (o.out.empty()) fail(name, "", "needs a file name");
        } else if (flag == "--seconds") o.seconds = parse_real(name, next(), 0.0, 1.0e6);
        else if (flag == "--date") parse_date(name, next(), &o);
        else if (flag == "--time") parse_time(name, next(), &o);
        else if (flag == "--holiday") o.holiday = (int)parse_integer(name, next(), 0, HOLIDAY_COUNT - 1);
        else if (flag == "--activity") o.activity = (int)parse_integer(name, next(), 0, ACTIVITY_COUNT - 1);
        else if (flag == "--vehicle") o.vehicle = (int)parse_integer(name, next(), 0, VEHICLE_KIND_COUNT - 1);
        else if (flag == "--boat") o.boat = (int)parse_integer(name, next(), 0, BOAT_KIND_COUNT - 1);
        else if (flag == "--dive") o.dive = (int)parse_integer(name, next(), 0, DIVE_VARIANT_COUNT - 1);
        else if (flag == "--season") o.season = (int)parse_integer(name, next(), 0, 3);
        else if (flag == "--landmark") o.landmark = (int)parse_integer(name, next(), 0, LANDMARK_COUNT - 1);
        else if (flag == "--carrier") o.carrier = (int)parse_integer(name, next(), 0, CARRIER_KIND_COUNT - 1);
        else if (flag == "--balloon") o.balloon = (int)parse_integer(name, next(), 0, 63);
        else if (flag == "--date-format") o.date_format = (int)parse_integer(name, next(), 0, DATE_FORMAT_COUNT - 1);
        else if (flag == "--landscape") o.landscape = (int)parse_integer(name, next(), 0, LANDSCAPE_COUNT - 1);
        else if (flag == "--visitor") {
            // The check runs before parsing the value, so the extra --visitor fails even when its
            // kind is valid.
            if (o.visitors.size() >= VISITOR_SLOT_COUNT) fail(name, nullptr, "at most three visitors");
            o.visitors.push_back((int)parse_integer(name, next(), 1, VISITOR_KIND_COUNT - 1));
        } else if (flag == "--weather") parse_weather(name, next(), &o);
        else if (flag == "--24h") no_value(), o.use_24_hour = 1;
        else if (flag == "--12h") no_value(), o.use_24_hour = 0;
        else if (flag == "--celsius") no_value(), o.use_fahrenheit = 0;
        else if (flag == "--fahrenheit") no_value(), o.use_fahrenheit = 1;
        else if (flag == "--frames") o.frames = (int)parse_integer(name, next(), 1, 10000);
        else if (flag == "--every") o.every = parse_real(name, next(), 0.0, 1.0e5);
        else fail(name, nullptr, "unknown flag");
    }
    return o;
}

// The name of frame `index` of a sequence: FILE-NNN.png beside FILE.png.
std::string frame_path(const ShotOptions& o, int index) {
    // A single frame uses --out unchanged, and only sequences get numbered names.
    if (o.frames <= 1) return o.out;
    std::string base = o.out, extension = ".png";
    const size_t dot = base.rfind('.');
    // A dot counts as the extension only if no slash follows it. "out/shot.png" with index 7 gives
    // "out/shot-007.png", while "run.d/shot" keeps the whole name and gives "run.d/shot-007.png".
    if (dot != std::string::npos && base.find('/', dot) == std::string::npos) {
        extension = base.substr(dot);
        base = base.substr(0, dot);
    }
    char number[16];
    // %03d pads to at least three digits, so index 1000 and above give four digits.
    snprintf(number, sizeof number, "-%03d", index);
    return base + number + extension;
}

bool write_png(const char* path, const uint32_t* pixels, int width, int height, int scale) {
    FILE* file = fopen(path, "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        fclose(file);
        return false;
    }
    const size_t out_width = (size_t)width * (size_t)scale;
    std::vector<png_byte> row(out_width * 3);
    // libpng reports errors by jumping back here, so the file and structs are released on that
    // path too. The row vector is created before the jump point so it is not allocated after it.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, (png_uint_32)out_width, (png_uint_32)(height * scale), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const uint32_t* source = pixels + (size_t)y * (size_t)width;
        for (int x = 0; x < width; ++x) {
            const uint32_t c = source[x];
            // Each source pixel is repeated scale times across the row. Scale 3 turns a 320-pixel
            // row into 960 pixels, or 2880 bytes.
            for (int k = 0; k < scale; ++k) {
                png_byte* p = &row[((size_t)x * (size_t)scale + (size_t)k) * 3];
                // Each pixel is read as 0xRRGGBB, and the top byte is dropped because the PNG has
                // no alpha.
                p[0] = (png_byte)(c >> 16);
                p[1] = (png_byte)(c >> 8);
                p[2] = (png_byte)c;
            }
        }
        // Writing the same widened row scale times gives the vertical enlargement.
        for (int k = 0; k < scale; ++k) png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // fclose is checked because buffered data may fail to reach the file only at close.
    return fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    ShotOptions o = parse_options(argc, argv);
    World* world = world_create(o.width, o.height, o.seed);
    if (!world) {
        fprintf(stderr, "lumbrelle-shot: could not create a %dx%d world\n", o.width, o.height);
        return 1;
    }
    // Display options and weather are set before the clock and the first step.
    world_set_display_options(world, o.use_24_hour, o.use_fahrenheit);
    if (o.has_weather) world_set_weather(world, 1, o.temperature_c, o.weather_code, o.weather_is_day);

    // A fixed clock: a date alone keeps noon, a time alone keeps today's date.
    if (o.has_date || o.has_time) {
        // A time without a date takes today's local date, and a date without a time keeps the
        // 12:00:00 defaults.
        if (!o.has_date) {
            const time_t now = time(nullptr);
            struct tm local {};
            localtime_r(&now, &local);
            o.year = local.tm_year + 1900, o.month = local.tm_mon + 1, o.day = local.tm_mday;
        }
        // The month is passed zero-based and the weekday is computed here from the full date.
        world_set_fixed_clock(world, o.hour, o.minute, o.second, weekday_of(o.year, o.month, o.day), o.month - 1,
                              o.day);
        world_set_year(world, o.year);
    }
    // These forced choices are all applied before the first world_step.
    if (o.holiday >= 0) world_force_holiday(world, o.holiday);
    if (o.landmark >= 0) world_force_landmark(world, o.landmark);
    if (o.date_format >= 0) world_force_date_format(world, o.date_format);
    if (o.carrier >= 0 || o.balloon >= 0) world_force_carrier(world, o.carrier, o.balloon);
    if (o.vehicle >= 0) world_force_vehicle(world, (unsigned)o.vehicle);
    if (o.boat >= 0) world_force_boat(world, (unsigned)o.boat);
    if (o.dive >= 0) world_force_dive_variant(world, (unsigned)o.dive);
    if (o.landscape >= 0) world_force_landscape_type(world, (unsigned)o.landscape);

    // One step sets the clock, the palette and the camera before anything starts.
    world_step(world, 1.0 / 30.0);
    // Season, activity and visitors come after the first step, and then the fast-forward follows.
    if (o.season >= 0) world_force_season(world, (unsigned)o.season);
    if (o.activity >= 0) world_start_activity(world, (unsigned)o.activity);
    for (int kind : o.visitors) world_spawn_visitor(world, (unsigned)kind);
    world_fast_forward(world, o.seconds);

    int status = 0;
    for (int frame = 0; frame < o.frames; ++frame) {
        // Frame 0 is taken after --seconds and each later frame after another --every seconds, so
        // "--seconds 10 --frames 3 --every 2" renders at 10, 12 and 14 seconds.
        if (frame > 0) world_fast_forward(world, o.every);
        world_render(world);
        const std::string path = frame_path(o, frame);
        // The first frame that cannot be written stops the sequence with status 1, and any frames
        // already written stay on disk.
        if (!write_png(path.c_str(), world_pixels(world), world_width(world), world_height(world), o.scale)) {
            fprintf(stderr, "lumbrelle-shot: could not write %s\n", path.c_str());
            status = 1;
            break;
        }
    }
    // The world is destroyed on both the success and the write-failure path, and main then returns
    // 0 or 1.
    world_destroy(world);
    return status;
}
