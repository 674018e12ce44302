#include "panels/panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "paint/font.h"
#include "paint/primitives.h"
#include "paint/sprite.h"

// Frame colours: a dark outer edge, a blue-grey border, a deep face with a
// darker band along the bottom, and a faint diagonal lattice over the face.
static const uint32_t PANEL_OUTER_EDGE = 0x0A0F1E;
static const uint32_t PANEL_BORDER = 0x4A5C8C;
static const uint32_t PANEL_FACE = 0x141C33;
static const uint32_t PANEL_BOTTOM_BAND = 0x10162A;
static const uint32_t PANEL_DITHER_TARGET = 0x2B3A66;
static const int PANEL_DITHER_STRENGTH = 70;

// The most digits (with sign) a temperature may take on a panel.
static const float PANEL_TEMPERATURE_LIMIT = 999.0f;

// A remainder in 0..n-1 whatever the sign of v, so a clock field set through
// the API never indexes before a name table.
static int wrap_index(int v, int n) {
    const int r = v % n;
    return r < 0 ? r + n : r;
}

WeatherIcon choose_weather_icon(int code, int is_day) {
    if (code == 0) return is_day ? WEATHER_ICON_SUN : WEATHER_ICON_MOON;
    if (code == 1 || code == 2) return is_day ? WEATHER_ICON_SUN_CLOUD : WEATHER_ICON_MOON;
    if (code == 3) return WEATHER_ICON_CLOUD;
    if (code == 45 || code == 48) return WEATHER_ICON_FOG;
    if ((code >= 51 && code <= 67) || (code >= 80 && code <= 82)) return WEATHER_ICON_RAIN;
    if ((code >= 71 && code <= 77) || code == 85 || code == 86) return WEATHER_ICON_SNOW;
    if (code >= 95) return WEATHER_ICON_STORM;
    return WEATHER_ICON_CLOUD;
}

int resolve_date_format(const World* world) {
    // A forced value is the format + 1 and overrides the panel's own; a value
    // that names no format (forced or not) shows the day and month. The
    // subtraction runs in 64 bits so the lowest int cannot overflow.
    const int32_t forced = world->forced_date_format;
    const int64_t wanted = forced != 0 ? (int64_t)forced - 1 : (int64_t)world->panel_date_format;
    int format = (wanted >= 0 && wanted < DATE_FORMAT_COUNT) ? (int)wanted : DATE_FORMAT_DAY_MONTH;
    // A clock that has not been read yet has no sensible year to show.
    const bool shows_year = format == DATE_FORMAT_MONTH_YEAR || format == DATE_FORMAT_LONG_MONTH_YEAR ||
                            format == DATE_FORMAT_LONG_DAY_MONTH_YEAR;
    if (shows_year && world->clock_year < 2000) format = DATE_FORMAT_DAY_MONTH;
    return format;
}

// Temperature in the panel's unit, single precision as the panel shows it.
static float panel_temperature(const World* world) {
    float t = world->temperature_c;
    if (world->use_fahrenheit) t = t * 9.0f / 5.0f + 32.0f;
    return t;
}

int is_panel_temperature_showable(const World* world) {
    const float t = panel_temperature(world);
    if (!std::isfinite(t)) return 0;
    const float shown = floorf(t + 0.5f);
    return shown >= -PANEL_TEMPERATURE_LIMIT && shown <= PANEL_TEMPERATURE_LIMIT;
}

const PanelColourScheme* current_panel_scheme(const World* world) {
    return &panel_colour_schemes[(uint32_t)world->panel_scheme % PANEL_COLOUR_SCHEME_COUNT];
}

int choose_panel_scale(const World* world) {
    const int s = (world->height + 32) / 64;
    return s < 1 ? 1 : (s > 3 ? 3 : s);
}

// Right edge of a digit-font run of n characters from column x: the one-block
// gap after the last glyph does not count.
static int digit_run_right(int x, int n, int scale) { return x + 6 * scale * n - scale; }

static int lay_out_clock(World* world, int scale, int x, int y, int draw) {
    const PanelColourScheme* scheme = current_panel_scheme(world);
    char hours[4];
    char minutes[4];
    if (world->use_24_hour) {
        snprintf(hours, sizeof hours, "%02d", world->clock_hour);
    } else {
        int h = world->clock_hour % 12;
        if (h == 0) h = 12;
        snprintf(hours, sizeof hours, "%d", h);
    }
    snprintf(minutes, sizeof minutes, "%02d", world->clock_minute);

    const int hour_count = (int)strlen(hours);
    if (draw) draw_digit_text(world, x, y, hours, scale, scheme->primary);
    const int colon_x = x + 6 * scale * hour_count;
    // The colon blinks once a second; the minutes keep their place either way.
    if (draw && world->clock_second % 2 == 0) {
        fill_rect(world, colon_x, y + 2 * scale, scale, scale, scheme->accent);
        fill_rect(world, colon_x, y + 4 * scale, scale, scale, scheme->accent);
    }
    const int minutes_x = colon_x + 2 * scale;
    if (draw) draw_digit_text(world, minutes_x, y, minutes, scale, scheme->primary);
    const int right = digit_run_right(minutes_x, (int)strlen(minutes), scale);
    if (world->use_24_hour) return right - x;

    // AM/PM in the small font, its bottom on the digits' bottom.
    const int text_scale = 1 + (scale > 2);
    if (draw) {
        draw_small_text(world, right + 2 * scale, y + 7 * scale - 5 * text_scale,
                        world->clock_hour > 11 ? "PM" : "AM", text_scale, scheme->accent);
    }
    return right + 2 * scale + 7 * text_scale - x;
}

static int lay_out_date(World* world, int scale, int x, int y, int draw, int* out_height) {
    const PanelColourScheme* scheme = current_panel_scheme(world);
    char day[4];
    snprintf(day, sizeof day, "%d", world->clock_day);
    if (draw) draw_digit_text(world, x, y, day, scale, scheme->accent);
    const int day_right = digit_run_right(x, (int)strlen(day), scale);

    // Two small-font lines beside the day number, as tall together as the digits
    // where the scale allows it.
    int text_scale = (7 * scale - 1) / 10;
    if (text_scale < 1) text_scale = 1;
    const int gap = 7 * scale - 10 * text_scale;
    const int line_gap = gap < 1 ? 1 : gap;
    if (out_height) *out_height = gap >= 1 ? 7 * scale : 10 * text_scale + 1;

    const int weekday = wrap_index(world->clock_weekday, 7);
    const int month = wrap_index(world->clock_month, 12);
    char year[24];
    const char* upper = weekday_abbrevs[weekday];
    const char* lower = month_abbrevs[month];
    switch (resolve_date_format(world)) {
    case DATE_FORMAT_MONTH_YEAR:
        snprintf(year, sizeof year, "%d", world->clock_year);
        upper = month_abbrevs[month];
        lower = year;
        break;
    case DATE_FORMAT_LONG_DAY_MONTH:
        upper = weekday_names[weekday];
        lower = month_names[month];
        break;
    case DATE_FORMAT_LONG_MONTH_YEAR:
        snprintf(year, sizeof year, "%d", world->clock_year);
        upper = month_names[month];
        lower = year;
        break;
    case DATE_FORMAT_LONG_DAY_MONTH_YEAR:
        snprintf(year, sizeof year, "%s %d", month_abbrevs[month], world->clock_year);
        upper = weekday_names[weekday];
        lower = year;
        break;
    default:
        break;
    }

    const int text_x = day_right + 2 * scale;
    if (draw) {
        draw_small_text(world, text_x, y, upper, text_scale, scheme->primary);
        draw_small_text(world, text_x, y + 5 * text_scale + line_gap, lower, text_scale, scheme->secondary);
    }
    const int upper_width = measure_small_text(upper, text_scale);
    const int lower_width = measure_small_text(lower, text_scale);
    return text_x + (upper_width > lower_width ? upper_width : lower_width) - x;
}

static int lay_out_weather(World* world, int scale, int x, int y, int draw) {
    const PanelColourScheme* scheme = current_panel_scheme(world);
    if (draw) {
        const RowSprite* icon = &weather_icon_sprites[choose_weather_icon(world->weather_code, world->weather_is_day)];
        for (int r = 0; r < icon->row_count; ++r) {
            const char* row = icon->rows[r];
            for (int j = 0; row[j] != '\0'; ++j) {
                if (row[j] == '.' || row[j] == ' ') continue;
                fill_rect(world, x + j * scale, y + r * scale, scale, scale, lookup_letter_rgb(row[j], 0));
            }
        }
    }

    char temperature[8];
    snprintf(temperature, sizeof temperature, "%d", (int)floorf(panel_temperature(world) + 0.5f));
    const int digits_x = x + 11 * scale;
    if (draw) draw_digit_text(world, digits_x, y, temperature, scale, scheme->primary);
    const int ring_x = digits_x + 6 * scale * (int)strlen(temperature);
    if (draw) {
        // Degree ring: a 3 x 3 square of blocks with its centre left out.
        for (int by = 0; by < 3; ++by)
            for (int bx = 0; bx < 3; ++bx)
                if (by != 1 || bx != 1)
                    fill_rect(world, ring_x + bx * scale, y + by * scale, scale, scale, scheme->primary);
        draw_digit_text(world, ring_x + 4 * scale, y, world->use_fahrenheit ? "F" : "C", scale, scheme->primary);
    }
    return ring_x + 9 * scale - x;
}

int draw_panel_content(World* world, int kind, int scale, int x, int y, int draw, int* out_height) {
    if (out_height) *out_height = 7 * scale;
    if (kind == PANEL_DATE) return lay_out_date(world, scale, x, y, draw, out_height);
    // A temperature the panel cannot show (not finite, or too many digits)
    // turns the weather panel into a clock rather than converting it.
    if (kind == PANEL_CLOCK || !is_panel_temperature_showable(world))
        return lay_out_clock(world, scale, x, y, draw);
    return lay_out_weather(world, scale, x, y, draw);
}

// The frame and lattice as four overlapping rectangles and a blend per
// lattice pixel: the plain rule, kept for a panel too small for the rings.
static void draw_panel_frame_overlapping(World* world, int x, int y, int w, int h) {
    fill_rect(world, x, y, w, h, PANEL_OUTER_EDGE);
    fill_rect(world, x + 1, y + 1, w - 2, h - 2, PANEL_BORDER);
    fill_rect(world, x + 2, y + 2, w - 4, h - 4, PANEL_FACE);
    fill_rect(world, x + 2, y + h - 4, w - 4, 2, PANEL_BOTTOM_BAND);
    for (int m = y + 3; m < y + h - 3; m += 2) {
        for (int col = x + 3 + ((m >> 1) & 1); col < x + w - 3; col += 2)
            blend_pixel(world, col, m, PANEL_DITHER_TARGET, PANEL_DITHER_STRENGTH);
    }
}

// The same pixels with every pixel written once: the outer edge and border as
// one-pixel rings, the face above its bottom band, then the lattice. The
// lattice lies wholly on the face and band just filled, so each of its pixels
// takes the face's or the band's blend, worked out once.
static void draw_panel_frame(World* world, int x, int y, int w, int h) {
    if (w < 6 || h < 6) {
        draw_panel_frame_overlapping(world, x, y, w, h);
        return;
    }
    fill_rect(world, x, y, w, 1, PANEL_OUTER_EDGE);
    fill_rect(world, x, y + h - 1, w, 1, PANEL_OUTER_EDGE);
    fill_rect(world, x, y + 1, 1, h - 2, PANEL_OUTER_EDGE);
    fill_rect(world, x + w - 1, y + 1, 1, h - 2, PANEL_OUTER_EDGE);
    fill_rect(world, x + 1, y + 1, w - 2, 1, PANEL_BORDER);
    fill_rect(world, x + 1, y + h - 2, w - 2, 1, PANEL_BORDER);
    fill_rect(world, x + 1, y + 2, 1, h - 4, PANEL_BORDER);
    fill_rect(world, x + w - 2, y + 2, 1, h - 4, PANEL_BORDER);
    fill_rect(world, x + 2, y + 2, w - 4, h - 6, PANEL_FACE);
    fill_rect(world, x + 2, y + h - 4, w - 4, 2, PANEL_BOTTOM_BAND);

    const uint32_t face_lattice = blend_rgb(PANEL_FACE, PANEL_DITHER_TARGET, PANEL_DITHER_STRENGTH);
    const uint32_t band_lattice = blend_rgb(PANEL_BOTTOM_BAND, PANEL_DITHER_TARGET, PANEL_DITHER_STRENGTH);
    // The lattice stops before the last three columns; columns off the buffer are cut.
    const int64_t column_end = std::min<int64_t>((int64_t)x + w - 3, world->width);
    for (int m = y + 3; m < y + h - 3; m += 2) {
        const uint32_t row = (uint32_t)m + (uint32_t)world->view_offset_y;
        if (row >= (uint32_t)world->height) continue;
        int64_t col = (int64_t)x + 3 + ((m >> 1) & 1);
        // The first column on the buffer with the row's parity.
        if (col < 0) col += (-col + 1) & ~(int64_t)1;
        const uint32_t colour = m >= y + h - 4 ? band_lattice : face_lattice;
        uint32_t* line = world->pixels + (size_t)row * (size_t)world->width;
        for (; col < column_end; col += 2) line[col] = colour;
    }
}

int draw_measured_info_panel(World* world, int x, int y, int kind, int scale, int w, int h) {
    // The lattice follows the world row (bit 1 shifts alternate rows), so it
    // stays put when the panel is clipped at the top.
    draw_panel_frame(world, x, y, w, h);
    return draw_panel_content(world, kind, scale, x + 2 * scale + 1, y + 2 * scale + 1, 1, nullptr);
}

int draw_info_panel(World* world, int x, int y, int kind, int scale) {
    int content_height = 0;
    const int content_width = draw_panel_content(world, kind, scale, 0, 0, 0, &content_height);
    return draw_measured_info_panel(world, x, y, kind, scale, content_width + 4 * scale + 2,
                                    content_height + 4 * scale + 2);
}
