/*
 * Tests the info panels (clock, date and weather) at scales 1 to 3 by drawing each one into a
 * fresh world and checking the result. Most tests read the text back from the pixels with
 * read_panel_text. Others measure the content through draw_panel_content or check raw pixels of
 * the frame, the icon and the colon. The helpers build a black world whose clock stands at 9:05.
 * The frame inset of 2 x scale + 1 ties the measured content size to the drawn panel size and to
 * the point where reading starts.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "art/panel_art.h"
#include "panels/panel.h"
#include "panel_world.h"
#include "support/text_reader.h"
#include "world/world.h"
#include "support/world_ptr.h"

namespace {

// A black panel world (scale 3 at 320 x 192) whose clock stands at 9:05 on
// Wednesday 25 December 2024, in fair weather of 20 C.
WorldPtr make_clocked_panel_world(int width = PANEL_TEST_WIDTH, int height = PANEL_TEST_HEIGHT) {
    // A black background means any pixel the panel leaves alone reads 0, which the frame and
    // clipping checks rely on.
    WorldPtr w = make_panel_world(0x000000, width, height);
    w->clock_hour = 9;
    w->clock_minute = 5;
    w->clock_second = 0;
    // Weekday and month count from zero, so 3 and 11 read back as WED and DEC in the date tests.
    w->clock_weekday = 3;
    w->clock_month = 11;
    w->clock_day = 25;
    w->clock_year = 2024;
    w->use_fahrenheit = 0;
    w->weather_valid = 1;
    w->weather_code = 0;
    w->weather_is_day = 1;
    w->temperature_c = 20.0f;
    return w;
}

// This origin keeps even a scale 3 panel well inside the 320 x 192 buffer.
const int PANEL_X = 10;
const int PANEL_Y = 20;

// Draws a panel at (PANEL_X, PANEL_Y) and reads back what it says.
std::string draw_and_read(World* w, int kind, int scale) {
    draw_info_panel(w, PANEL_X, PANEL_Y, kind, scale);
    // The frame and padding take 2 x scale + 1 pixels on each side, for example 7 at scale 3, so
    // reading starts at the first content pixel.
    const int inset = 2 * scale + 1;
    // Scheme 0 matches the panel_scheme that make_panel_world sets, so the reader expects the
    // colours that were drawn.
    return read_panel_text(w, PANEL_X + inset, PANEL_Y + inset, scale, kind, panel_colour_schemes[0]);
}

int content_width(World* w, int kind, int scale, int* height = nullptr) {
    // Returns the content width without the frame and fills height when it is given; the framed
    // panel adds twice the inset to each.
    return draw_panel_content(w, kind, scale, 0, 0, 0, height);
}

}  // namespace

TEST(PanelClock, reads_as_a_person_expects_in_both_clock_forms) {
    struct Case {
        int use_24_hour, hour, minute;
        const char* text;
    };
    // The 12-hour form drops the leading zero and shows hour 0 as 12 AM and hour 12 as PM; the
    // 24-hour form pads to two digits.
    const Case cases[] = {
        {0, 0, 5, "12:05 AM"}, {0, 12, 0, "12:00 PM"}, {0, 13, 0, "1:00 PM"}, {0, 23, 59, "11:59 PM"},
        {1, 9, 5, "09:05"},    {1, 0, 0, "00:00"},     {1, 23, 7, "23:07"},   {0, 9, 5, "9:05 AM"},
    };
    for (int scale = 1; scale <= 3; ++scale) {
        for (const Case& c : cases) {
            WorldPtr w = make_clocked_panel_world();
            w->use_24_hour = c.use_24_hour;
            w->clock_hour = c.hour;
            w->clock_minute = c.minute;
            EXPECT_EQ(draw_and_read(w.get(), PANEL_CLOCK, scale), c.text) << "scale " << scale << " hour " << c.hour;
        }
    }
}

TEST(PanelClock, twenty_four_hour_panel_at_scale_3_is_89_by_35) {
    WorldPtr w = make_clocked_panel_world();
    int height = 0;
    // A content size of 75 x 21 plus twice the inset of 7 gives the 89 x 35 panel that the pixel
    // checks below bound.
    EXPECT_EQ(content_width(w.get(), PANEL_CLOCK, 3, &height), 75);
    EXPECT_EQ(height, 21);
    draw_info_panel(w.get(), PANEL_X, PANEL_Y, PANEL_CLOCK, 3);
    const uint32_t* px = w->pixels;
    // The outermost corners at offsets 0 and (88, 34) take the panel colour, while row 35 and
    // column 89 stay background.
    EXPECT_EQ(px[PANEL_Y * 320 + PANEL_X], 0x0A0F1Eu);
    EXPECT_EQ(px[(PANEL_Y + 34) * 320 + PANEL_X + 88], 0x0A0F1Eu);
    EXPECT_EQ(px[(PANEL_Y + 35) * 320 + PANEL_X + 88], 0u);
    EXPECT_EQ(px[(PANEL_Y + 34) * 320 + PANEL_X + 89], 0u);
    // One pixel in from the corner has a different colour from the outer edge.
    EXPECT_EQ(px[(PANEL_Y + 1) * 320 + PANEL_X + 1], 0x4A5C8Cu);
}

TEST(PanelClock, colon_goes_out_on_odd_seconds_and_nothing_moves) {
    for (int use_24_hour = 0; use_24_hour <= 1; ++use_24_hour) {
        WorldPtr even = make_clocked_panel_world();
        WorldPtr odd = make_clocked_panel_world();
        even->use_24_hour = odd->use_24_hour = use_24_hour;
        // An odd second blanks the colon, and second 7 is odd.
        odd->clock_second = 7;
        // Equal widths show the blank colon still takes its space, so the rest of the text does
        // not shift.
        EXPECT_EQ(content_width(even.get(), PANEL_CLOCK, 3), content_width(odd.get(), PANEL_CLOCK, 3));
        const std::string lit = draw_and_read(even.get(), PANEL_CLOCK, 3);
        const std::string dark = draw_and_read(odd.get(), PANEL_CLOCK, 3);
        EXPECT_EQ(lit, use_24_hour ? "09:05" : "9:05 AM");
        EXPECT_EQ(dark, use_24_hour ? "09 05" : "9 05 AM");
        // Only the two colon blocks differ.
        int differing = 0;
        for (int i = 0; i < 320 * 192; ++i) differing += even->pixels[i] != odd->pixels[i];
        // Each colon block at scale 3 covers nine pixels, and no other pixel may change.
        EXPECT_EQ(differing, 2 * 9);
    }
}

TEST(PanelClock, one_digit_hour_and_am_pm_change_the_width_as_the_layout_says) {
    WorldPtr w = make_clocked_panel_world();
    w->use_24_hour = 0;
    w->clock_hour = 12;
    // Hour 12 shows two digits and hour 13 shows one (1 PM), so the difference is one digit's
    // advance at scale 3.
    const int two_digits = content_width(w.get(), PANEL_CLOCK, 3);
    w->clock_hour = 13;
    EXPECT_EQ(two_digits - content_width(w.get(), PANEL_CLOCK, 3), 18);
    // AM/PM add 2 x scale + 7 x small scale: 9, 11 and 20 px at scales 1 to 3.
    const int widening[] = {9, 11, 20};
    for (int scale = 1; scale <= 3; ++scale) {
        // Hour 10 keeps two digits in both forms, so only the AM/PM suffix separates the two
        // widths.
        w->clock_hour = 10;
        w->use_24_hour = 1;
        const int plain = content_width(w.get(), PANEL_CLOCK, scale);
        w->use_24_hour = 0;
        EXPECT_EQ(content_width(w.get(), PANEL_CLOCK, scale) - plain, widening[scale - 1]) << scale;
    }
}

TEST(PanelDate, five_formats_and_the_fallback_before_2000) {
    struct Case {
        int format, year;
        const char* text;
    };
    // Formats that show the year fall back to "WED/DEC" for years before 2000, while format 2
    // shows no year and is unchanged. Any format outside 0 to 4 also falls back.
    const Case cases[] = {
        {0, 2024, "25 WED/DEC"},         {1, 2024, "25 DEC/2024"},          {2, 2024, "25 WEDNESDAY/DECEMBER"},
        {3, 2024, "25 DECEMBER/2024"},   {4, 2024, "25 WEDNESDAY/DEC 2024"}, {1, 1999, "25 WED/DEC"},
        {3, 0, "25 WED/DEC"},            {4, 1999, "25 WED/DEC"},           {2, 0, "25 WEDNESDAY/DECEMBER"},
        {5, 2024, "25 WED/DEC"},         {-1, 2024, "25 WED/DEC"},          {INT_MIN, 2024, "25 WED/DEC"},
    };
    for (int scale = 1; scale <= 3; ++scale) {
        for (const Case& c : cases) {
            WorldPtr w = make_clocked_panel_world();
            w->panel_date_format = c.format;
            w->clock_year = c.year;
            EXPECT_EQ(draw_and_read(w.get(), PANEL_DATE, scale), c.text) << "format " << c.format << " scale " << scale;
        }
    }
}

TEST(PanelDate, heights_by_scale_are_11_14_and_21) {
    WorldPtr w = make_clocked_panel_world();
    // Height grows with scale but not in proportion: 11, 14 and 21 pixels.
    const int heights[] = {11, 14, 21};
    for (int scale = 1; scale <= 3; ++scale) {
        int height = 0;
        content_width(w.get(), PANEL_DATE, scale, &height);
        EXPECT_EQ(height, heights[scale - 1]) << scale;
    }
}

TEST(PanelDate, forced_format_overrides_and_one_beyond_its_range_shows_day_and_month) {
    struct Case {
        int forced, own;
        const char* text;
    };
    // Any nonzero forced value overrides the panel's own format; one that names
    // no format shows the day and month, as an own format out of range does.
    const Case cases[] = {
        {3, 0, "25 WEDNESDAY/DECEMBER"}, {1, 4, "25 WED/DEC"},       {5, 0, "25 WEDNESDAY/DEC 2024"},
        {6, 2, "25 WED/DEC"},            {INT_MAX, 1, "25 WED/DEC"}, {INT_MIN, 3, "25 WED/DEC"},
        {-4, 2, "25 WED/DEC"},           {0, 3, "25 DECEMBER/2024"}, {-4, 99, "25 WED/DEC"},
    };
    // The forced value is the format plus one, with 0 meaning no override: forced 3 selects format
    // 2, and forced 6 would be format 5, which falls back.
    for (const Case& c : cases) {
        WorldPtr w = make_clocked_panel_world();
        w->forced_date_format = c.forced;
        w->panel_date_format = c.own;
        EXPECT_EQ(draw_and_read(w.get(), PANEL_DATE, 3), c.text) << c.forced;
    }
}

TEST(PanelDate, negative_weekday_and_month_from_the_api_wrap_into_the_tables) {
    struct Case {
        int weekday, month;
        const char* text;
    };
    // Negative indices wrap upward: -1 gives weekday 6 (Saturday) and month 11 (December), and 8
    // and 13 wrap to Monday and February.
    const Case cases[] = {
        {-1, -1, "25 SATURDAY/DECEMBER"}, {-7, -12, "25 SUNDAY/JANUARY"}, {8, 13, "25 MONDAY/FEBRUARY"},
        {INT_MIN, INT_MIN, "25 FRIDAY/MAY"},  // INT_MIN % 7 = -2, INT_MIN % 12 = -8
    };
    for (const Case& c : cases) {
        WorldPtr w = make_clocked_panel_world();
        // The long day and month format spells out both names, so each wrapped index shows plainly
        // in the text.
        w->panel_date_format = DATE_FORMAT_LONG_DAY_MONTH;
        w->clock_weekday = c.weekday;
        w->clock_month = c.month;
        EXPECT_EQ(draw_and_read(w.get(), PANEL_DATE, 2), c.text) << c.weekday;
    }
}

TEST(PanelWeather, wmo_codes_choose_their_icons_by_day_and_night) {
    struct Case {
        int code, is_day;
        WeatherIcon icon;
    };
    // Codes 0 to 3 vary with day and night, 45 and 48 are fog, 51 to 67 and 80 to 82 are rain, 71
    // to 77 and 85 to 86 are snow, and 95 upward is storm. Gaps such as 4, 68, 79, 83 and 94, and
    // negative codes, fall back to cloud.
    const Case cases[] = {
        {0, 1, WEATHER_ICON_SUN},     {0, 0, WEATHER_ICON_MOON},       {1, 1, WEATHER_ICON_SUN_CLOUD},
        {2, 0, WEATHER_ICON_MOON},    {3, 0, WEATHER_ICON_CLOUD},      {45, 1, WEATHER_ICON_FOG},
        {48, 0, WEATHER_ICON_FOG},    {51, 1, WEATHER_ICON_RAIN},      {66, 1, WEATHER_ICON_RAIN},
        {67, 0, WEATHER_ICON_RAIN},   {68, 1, WEATHER_ICON_CLOUD},     {71, 1, WEATHER_ICON_SNOW},
        {77, 1, WEATHER_ICON_SNOW},   {79, 1, WEATHER_ICON_CLOUD},     {80, 1, WEATHER_ICON_RAIN},
        {82, 1, WEATHER_ICON_RAIN},   {83, 1, WEATHER_ICON_CLOUD},     {85, 1, WEATHER_ICON_SNOW},
        {86, 0, WEATHER_ICON_SNOW},   {94, 1, WEATHER_ICON_CLOUD},     {95, 1, WEATHER_ICON_STORM},
        {99, 0, WEATHER_ICON_STORM},  {4, 1, WEATHER_ICON_CLOUD},      {-1, 1, WEATHER_ICON_CLOUD},
        {INT_MIN, 0, WEATHER_ICON_CLOUD}, {INT_MAX, 1, WEATHER_ICON_STORM},
    };
    for (const Case& c : cases) EXPECT_EQ(choose_weather_icon(c.code, c.is_day), c.icon) << c.code << "/" << c.is_day;
}

TEST(PanelWeather, icon_is_drawn_from_its_letter_art) {
    WorldPtr w = make_clocked_panel_world();
    w->temperature_c = 5.0f;
    // At scale 1 each cell of the icon art is one pixel, and the content starts at inset 3.
    draw_info_panel(w.get(), PANEL_X, PANEL_Y, PANEL_WEATHER, 1);
    const int x = PANEL_X + 3, y = PANEL_Y + 3;
    const uint32_t* px = w->pixels;
    EXPECT_EQ(px[y * 320 + x + 4], 0xFFA030u);        // top ray
    EXPECT_EQ(px[(y + 3) * 320 + x + 4], 0xFFE45Eu);  // disc
    EXPECT_EQ(px[(y + 3) * 320 + x + 0], 0xFFA030u);  // left ray
    EXPECT_NE(px[y * 320 + x + 3], 0xFFA030u);        // transparent cell keeps the face
}

TEST(PanelWeather, temperatures_round_half_up_in_either_unit) {
    struct Case {
        float celsius;
        int fahrenheit;
        const char* text;
    };
    // Rounding goes half up, toward larger values: -0.5 C gives 0 and -0.6 C gives -1. 21.5 C is
    // 70.7 F, which shows as 71.
    const Case cases[] = {
        {21.5f, 1, "71°F"}, {21.5f, 0, "22°C"}, {-0.5f, 0, "0°C"},   {-0.6f, 0, "-1°C"},
        {-40.0f, 1, "-40°F"}, {0.0f, 1, "32°F"}, {100.0f, 1, "212°F"}, {-12.4f, 0, "-12°C"},
    };
    for (const Case& c : cases) {
        WorldPtr w = make_clocked_panel_world();
        w->temperature_c = c.celsius;
        w->use_fahrenheit = c.fahrenheit;
        EXPECT_EQ(draw_and_read(w.get(), PANEL_WEATHER, 3), c.text) << c.celsius;
    }
}

TEST(PanelWeather, a_temperature_the_panel_cannot_show_gives_the_clock_instead) {
    // 999.6 C rounds to 1000, a number too long to show, while 999.4 C (checked below) rounds to
    // 999 and is shown.
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), 1.0e9f, -1.0e30f, 999.6f};
    for (float t : bad) {
        WorldPtr w = make_clocked_panel_world();
        w->temperature_c = t;
        EXPECT_EQ(is_panel_temperature_showable(w.get()), 0) << t;
        // A temperature that cannot be shown makes the weather panel measure and draw exactly as
        // the clock.
        EXPECT_EQ(content_width(w.get(), PANEL_WEATHER, 3), content_width(w.get(), PANEL_CLOCK, 3));
        draw_info_panel(w.get(), PANEL_X, PANEL_Y, PANEL_WEATHER, 3);
        // Reading starts at the inset of 7 for scale 3 and reads the text as clock text.
        EXPECT_EQ(read_panel_text(w.get(), PANEL_X + 7, PANEL_Y + 7, 3, PANEL_CLOCK, panel_colour_schemes[0]), "09:05")
            << t;
    }
    WorldPtr w = make_clocked_panel_world();
    w->temperature_c = 999.4f;
    EXPECT_EQ(is_panel_temperature_showable(w.get()), 1);
    w->use_fahrenheit = 1;  // 1830.9 F has too many digits
    EXPECT_EQ(is_panel_temperature_showable(w.get()), 0);
}

TEST(PanelScheme, index_wraps_modulo_24_taken_unsigned) {
    WorldPtr w = make_clocked_panel_world();
    // 29 % 24 = 5.
    w->panel_scheme = 24 + 5;
    EXPECT_EQ(current_panel_scheme(w.get()), &panel_colour_schemes[5]);
    w->panel_scheme = -1;  // 0xFFFFFFFF % 24 = 15
    EXPECT_EQ(current_panel_scheme(w.get()), &panel_colour_schemes[15]);
    w->panel_scheme = INT_MIN;  // 0x80000000 % 24 = 8
    EXPECT_EQ(current_panel_scheme(w.get()), &panel_colour_schemes[8]);
}

TEST(PanelFrame, panel_off_the_buffer_edges_is_clipped_and_keeps_its_lattice) {
    WorldPtr a = make_clocked_panel_world(64, 64);
    WorldPtr b = make_clocked_panel_world(64, 64);
    // The same panel two world rows higher with the view lowered by two rows
    // lands on the same buffer rows, but its lattice follows the world rows.
    draw_info_panel(a.get(), -10, -10, PANEL_DATE, 1);
    b->view_offset_y = 2;
    draw_info_panel(b.get(), -10, -12, PANEL_DATE, 1);
    // Two rows flips bit 1 of each world row, so the lattice lands differently even though the
    // panel covers the same buffer rows.
    EXPECT_NE(memcmp(a->pixels, b->pixels, 64 * 64 * 4), 0);
    WorldPtr c = make_clocked_panel_world(64, 64);
    c->view_offset_y = 4;
    draw_info_panel(c.get(), -10, -14, PANEL_DATE, 1);
    // Lattice bit 1 of the world row: a shift of 4 rows keeps the pattern.
    EXPECT_EQ(memcmp(a->pixels, c->pixels, 64 * 64 * 4), 0);
    // Far outside the buffer nothing is written.
    WorldPtr d = make_clocked_panel_world(64, 64);
    // Both panels lie thousands of pixels outside the 64 x 64 buffer, one in each diagonal
    // direction.
    draw_info_panel(d.get(), 5000, -5000, PANEL_WEATHER, 3);
    draw_info_panel(d.get(), -5000, 5000, PANEL_CLOCK, 3);
    // ASSERT stops at the first stray pixel, so one failure does not repeat across the whole
    // buffer.
    for (int i = 0; i < 64 * 64; ++i) ASSERT_EQ(d->pixels[i], 0u);
}
