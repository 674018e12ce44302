// The framed information panel and its three contents: the clock, the date,
// and the weather icon with the temperature.
#pragma once

#include "art/panel_art.h"
#include "world/world.h"

// What a panel shows; any value other than clock and date shows the weather.
enum PanelKind : int32_t {
    PANEL_CLOCK = 0,
    PANEL_DATE = 1,
    PANEL_WEATHER = 2
};

// Weather icon for a WMO weather code by day (is_day nonzero) or at night.
WeatherIcon choose_weather_icon(int weather_code, int is_day);
// The date format a date panel shows now: the forced one when set, else the
// panel's own; values that name no format and, for the formats that show the
// year, years before 2000 give the day-and-month format.
int resolve_date_format(const World* world);
// Whether the temperature can be shown: finite, and its shown value (in the
// chosen unit) within -999..999. Panels offer the weather only when it can.
int is_panel_temperature_showable(const World* world);
// The colour scheme panel_scheme names (taken as unsigned, modulo 24).
const PanelColourScheme* current_panel_scheme(const World* world);
// Lays out the content of kind with its top-left at screen column x, world row y
// in blocks of scale pixels; draws only when draw is nonzero. Returns the
// content width and stores its height in *out_height when given. A weather
// panel whose temperature cannot be shown lays out the clock instead.
int draw_panel_content(World* world, int kind, int scale, int x, int y, int draw, int* out_height);
// Draws the framed panel with its top-left at (x, y) and its content inside;
// returns the content width. The panel is content + 4 x scale + 2 each way.
int draw_info_panel(World* world, int x, int y, int kind, int scale);
// draw_info_panel for a caller that has just measured the panel, w x h, with
// the same kind, scale and world: the content is not laid out a second time.
int draw_measured_info_panel(World* world, int x, int y, int kind, int scale, int w, int h);
// Panel scale for a world height: (height + 32) / 64 clamped to 1..3.
int choose_panel_scale(const World* world);
