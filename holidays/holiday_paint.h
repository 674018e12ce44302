// What the holiday painters share among themselves: the prop places along the
// ground, the column pass and the painters of the days, and the small pieces
// several days draw.
#pragma once

#include <cmath>
#include <cstdint>

#include "holidays/holidays.h"
#include "maths/time_phase.h"
#include "world/world.h"

// The running time the animations follow, s; a clock that is not finite reads
// as 0, so no NaN reaches the integer steps of an animation.
inline double holiday_time(const World* world) {
    const double t = world->total_time;
    return std::isfinite(t) ? t : 0.0;
}

// One prop place along the ground, worked out afresh in every frame.
struct PropSite {
    int32_t column_index;  // number of the 24-pixel ground column, wrapped to 32 bits
    uint32_t column_seed;  // the column's chain hash before its last spread
    uint32_t column_hash;  // the column's hash; every further value of the prop comes from it
    int64_t prop_x;        // world x of the prop's centre column
    int32_t screen_x;      // buffer column of the prop's centre
    int32_t ground_y;      // world row of the ground under the prop; the prop's lowest row is one above
    float pick;            // chooses the variant, 0 <= pick < 1
    float facing_u;        // the value behind facing, also a spare random value
    int32_t facing;        // +1 or -1
    int32_t phase;         // 0..7, so neighbours do not move in step
};

// The key of the day's props: the seed mixed with the holiday.
uint32_t holiday_key(uint32_t seed, int32_t holiday);

// The column pass: one prop place per 24-pixel ground column, handed to the day's painter.
void draw_holiday_props(World* world);
// The greeting signs every 520 px, in front of the props.
void draw_banner_signs(World* world);
// The Lunar New Year dragon, walking across the view in screen space.
void draw_dragon_dance(World* world);

// The painters of the days, one per holiday (Christmas and New Year serve two days each).
void draw_christmas_prop(World* world, const PropSite* site);
void draw_valentine_prop(World* world, const PropSite* site);
void draw_thanksgiving_prop(World* world, const PropSite* site);
void draw_lunar_new_year_prop(World* world, const PropSite* site);
void draw_veterans_day_prop(World* world, const PropSite* site);
void draw_new_year_prop(World* world, const PropSite* site);
void draw_halloween_prop(World* world, const PropSite* site);

// Painters the holidays share.
// A filled heart of size s centred on (cx, cy), lit on its upper left lobe and shaded on its right flank.
void draw_scaled_heart(World* world, int cx, int cy, float size, uint32_t rgb);
// A pumpkin centred on column x whose lowest pixel lies on row bottom_y.
void draw_pumpkin(World* world, int x, int bottom_y, int radius);
// A red lantern whose cap's top row is top_y, centred on x moved by the rounded sway.
void draw_red_lantern(World* world, int x, int top_y, float sway);
// A gift box with left column x and lowest row bottom_y - 1, ribbon and bow on top.
void draw_gift_box(World* world, int x, int bottom_y, int width, int height, uint32_t box_rgb, uint32_t ribbon_rgb);
// A striped flag with a starred canton waving right of a pole whose left column is x.
void draw_flag_on_pole(World* world, int x, int ground_y, int phase, int pole_height, int width);
// A carved pumpkin with a flickering face; its lowest pixel lies on row bottom_y.
void draw_jack_o_lantern(World* world, int x, int bottom_y, int radius, int phase);
// A pixel blended toward rgb by alpha / 256, or written outright at alpha 255 and
// above, so a solid ghost keeps its exact colours.
void blend_or_write_pixel(World* world, int x, int y, uint32_t rgb, int alpha);
// A rectangle of the ghosts' dark face colour, blended or written as blend_or_write_pixel does.
void blend_dark_rect(World* world, int x, int y, int width, int height, int alpha);
// A bare, crooked tree drawn from the column's seed.
void draw_spooky_tree(World* world, int x, int ground_y, uint32_t seed);
// The gravestone kinds; any other kind draws the small stone.
enum GravestoneKind { GRAVESTONE_LARGE = 0, GRAVESTONE_CROSS = 1, GRAVESTONE_SMALL = 2 };
// A gravestone of one of three kinds standing on ground_y.
void draw_gravestone(World* world, int x, int ground_y, int kind);
// The Halloween figures, each standing on row ground_y - 1.
void draw_zombie_rising(World* world, int x, int ground_y, int phase);
void draw_vampire(World* world, int x, int ground_y, int phase);
void draw_walking_skeleton(World* world, int x, int ground_y, int facing, int phase);
void draw_trick_or_treater(World* world, int x, int ground_y, int facing, int phase);
