// Sky furniture drawn early in a frame: three parallax rows of flat clouds,
// holiday fireworks in screen space, and the New Year tower with its ball drop.
#pragma once

#include <cstdint>

#include "world/world.h"

// One parallax row of clouds from hashed cells of `spacing` px, drifting left with time.
void draw_cloud_layer(World* world, unsigned layer, double parallax, double drift, int spacing, float y_min,
                      float y_max, int width_min, int width_max);
// `count` launch slots of fireworks in screen space, colours from the first
// palette_size firework colours (clamped to 1..8), bursts scaled by size.
void draw_fireworks(World* world, int count, int palette_size, float size);

// The fireworks show of the holiday of the day; false when it has none.
struct FireworkShow {
    int count;
    int palette_size;
    float size;
};
bool choose_firework_show(const World* world, FireworkShow* show);
// Seconds left until midnight by the world's clock, at least 1.
int seconds_to_midnight(const World* world);
// The holiday's fireworks, when it has a show.
void draw_holiday_fireworks(World* world);

// The dark tower at the right of the view with the year sign and the mirror ball.
void draw_new_year_tower(World* world);
// World row of the mirror ball's centre at this moment.
int new_year_ball_row(const World* world);
