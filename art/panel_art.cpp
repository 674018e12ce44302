/*
 * Holds the constant tables the information panels read: 24 colour schemes, the weekday and month
 * names, and eight weather icons drawn as 9 by 7 letter art. The icon row arrays are file-local,
 * so callers reach them only through weather_icon_sprites, whose order must follow WeatherIcon.
 * Nothing here changes at run time.
 */
#include "art/panel_art.h"

// The array is sized by PANEL_COLOUR_SCHEME_COUNT, so an extra row fails to compile, while a
// missing row leaves the trailing schemes with all three fields zero. For example, panel_scheme 25
// gives 25 % 24 = 1, which is the mint row.
const PanelColourScheme panel_colour_schemes[PANEL_COLOUR_SCHEME_COUNT] = {
    {0xFFF3C2, 0xFFD23F, 0x7FE0FF},  // 0 cream and gold
    {0x8CFFB8, 0x2FE88A, 0xD6FFE8},  // 1 mint
    {0x86EBFF, 0x2FB6F5, 0xE4FAFF},  // 2 sky blue
    {0xFFA3DA, 0xFF4FA3, 0xFFDCF0},  // 3 pink
    {0xFF9A78, 0xFF4A2A, 0xFFD2B8},  // 4 coral
    {0xDDFF74, 0x9AE82A, 0xF6FFCC},  // 5 lime
    {0xD0B4FF, 0x9A6CFF, 0xEBE0FF},  // 6 lavender
    {0xFFFFFF, 0x9FD8FF, 0xD6E6F5},  // 7 white and ice
    {0xFFD94F, 0xFF9A1F, 0xFFF0A8},  // 8 sunflower
    {0x6CFFE6, 0x1FD8B8, 0xCCFFF6},  // 9 aqua
    {0xFFB35A, 0xFF7A00, 0xFFE2B8},  // 10 orange
    {0xFFB8E6, 0xFF6EC7, 0xFFE8F6},  // 11 rose
    {0xFF8CF0, 0xE020D0, 0xFFD0FA},  // 12 magenta
    {0xFF9C94, 0xFF5C5C, 0xFFD8D4},  // 13 salmon
    {0xFFF27A, 0xFFD400, 0xFFFAC8},  // 14 lemon
    {0x9CD2FF, 0x3C9CFF, 0xDCEEFF},  // 15 cornflower
    {0xB4FFD8, 0x4CE6A0, 0xE6FFF2},  // 16 seafoam
    {0x7AA8FF, 0x2F5CFF, 0xCCDCFF},  // 17 royal blue
    {0xE0C8FF, 0xB68CFF, 0xF4EAFF},  // 18 lilac
    {0xFF8E9E, 0xFF2D55, 0xFFD0D8},  // 19 cherry
    {0xFFC9A8, 0xFF9468, 0xFFE8DA},  // 20 peach
    {0x8CFFF4, 0x00D4E0, 0xD0FFFB},  // 21 cyan
    {0xC8FF4A, 0x7ACC00, 0xEBFFB0},  // 22 chartreuse
    {0xFFA07A, 0xFF4D8D, 0xFFE0C8},  // 23 sunset
};

// These arrays do no bounds checks, so callers must keep weekday indices in 0..6 and month indices
// in 0..11. The full names run up to nine letters (WEDNESDAY, SEPTEMBER), against three for every
// abbreviation, which sets the widest text a panel must fit.
const char* const weekday_abbrevs[7] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
const char* const weekday_names[7] = {"SUNDAY",   "MONDAY", "TUESDAY", "WEDNESDAY",
                                      "THURSDAY", "FRIDAY", "SATURDAY"};
const char* const month_abbrevs[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char* const month_names[12] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                     "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// o orange ray, y yellow, W white, G blue-grey shade, c rain blue, s flake blue,
// S storm grey, Z dark storm underside.

static const char* const sun_rows[] = {
    "....o....",
    ".o..o..o.",
    "..yyyyy..",
    "ooyyyyyoo",
    "..yyyyy..",
    ".o..o..o.",
    "....o....",
};

// The crescent opens to the right, and its rows are nine cells wide like the other icons.
static const char* const moon_rows[] = {
    "...WWWW..",
    "..WWW....",
    ".WWW.....",
    ".WWW.....",
    ".WWW.....",
    "..WWW....",
    "...WWWW..",
};

static const char* const sun_cloud_rows[] = {
    ".o.y.....",
    "..yyy.WW.",
    ".yyyWWWWW",
    "..yWWWWWW",
    "...WWWWWW",
    "....GGGG.",
    ".........",
};

static const char* const cloud_rows[] = {
    "...WWW...",
    ".WWWWWWW.",
    "WWWWWWWWW",
    "WWWWWWWWW",
    ".GGGGGGG.",
    ".........",
    ".........",
};

static const char* const fog_rows[] = {
    ".GGGGGGG.",
    "WWWWWWWWW",
    ".........",
    "GGGGGGGG.",
    ".........",
    ".GGGGGGGG",
    ".........",
};

// The top five rows match cloud_rows, and only the two rows of drops below differ, as in
// snow_rows.
static const char* const rain_rows[] = {
    "...WWW...",
    ".WWWWWWW.",
    "WWWWWWWWW",
    "WWWWWWWWW",
    ".GGGGGGG.",
    ".c..c..c.",
    "c..c..c..",
};

static const char* const snow_rows[] = {
    "...WWW...",
    ".WWWWWWW.",
    "WWWWWWWWW",
    "WWWWWWWWW",
    ".GGGGGGG.",
    ".s..s..s.",
    "..s..s..s",
};

static const char* const storm_rows[] = {
    "...SSS...",
    ".SSSSSSS.",
    "SSSSSSSSS",
    "SSSSSSSSS",
    ".ZZZZZZZ.",
    "...yy....",
    "....y....",
};

// Entries follow the WeatherIcon order. Each row count of 7 is written by hand, so it must change
// along with its rows array.
const RowSprite weather_icon_sprites[WEATHER_ICON_COUNT] = {
    {7, sun_rows},  {7, moon_rows}, {7, sun_cloud_rows}, {7, cloud_rows},
    {7, fog_rows},  {7, rain_rows}, {7, snow_rows},      {7, storm_rows},
};
