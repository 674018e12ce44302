// Data of the information panels: the three text colours of each colour
// scheme, the weekday and month names, and the weather icon art.
#pragma once

#include <cstdint>

#include "art/row_sprite.h"

// The three text colours of one panel.
struct PanelColourScheme {
    uint32_t primary;    // clock digits, temperature and unit, the date's upper line
    uint32_t accent;     // clock colon and AM/PM, the date's day number
    uint32_t secondary;  // the date's lower line
};

enum { PANEL_COLOUR_SCHEME_COUNT = 24 };

// The 24 schemes a panel chooses from by panel_scheme % 24.
extern const PanelColourScheme panel_colour_schemes[PANEL_COLOUR_SCHEME_COUNT];

// Name tables, upper-case ASCII: weekdays from Sunday, months from January.
extern const char* const weekday_abbrevs[7];
extern const char* const weekday_names[7];
extern const char* const month_abbrevs[12];
extern const char* const month_names[12];

// The picture a weather panel shows.
enum WeatherIcon : int32_t {
    WEATHER_ICON_SUN = 0,
    WEATHER_ICON_MOON = 1,
    WEATHER_ICON_SUN_CLOUD = 2,
    WEATHER_ICON_CLOUD = 3,
    WEATHER_ICON_FOG = 4,
    WEATHER_ICON_RAIN = 5,
    WEATHER_ICON_SNOW = 6,
    WEATHER_ICON_STORM = 7,
    WEATHER_ICON_COUNT = 8
};

enum { WEATHER_ICON_WIDTH = 9, WEATHER_ICON_HEIGHT = 7 };

// Letter art of each icon, 9 x 7 cells, indexed by WeatherIcon.
extern const RowSprite weather_icon_sprites[WEATHER_ICON_COUNT];
