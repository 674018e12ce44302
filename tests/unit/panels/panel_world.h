// Worlds for the panel and carrier tests: 320 x 192 unless asked otherwise,
// filled with one colour, panels in the first scheme and date format with a
// 24-hour clock, seen without a vertical offset.
#pragma once

#include <cstddef>
#include <cstdint>

#include "support/world_ptr.h"
#include "world/world.h"

enum { PANEL_TEST_WIDTH = 320, PANEL_TEST_HEIGHT = 192 };

inline WorldPtr make_panel_world(uint32_t background, int width = PANEL_TEST_WIDTH, int height = PANEL_TEST_HEIGHT) {
    WorldPtr w(world_create(width, height, 42));
    for (size_t i = 0; i < (size_t)w->width * (size_t)w->height; ++i) w->pixels[i] = background;
    w->view_offset_y = 0;
    w->panel_scheme = 0;
    w->panel_date_format = 0;
    w->forced_date_format = 0;
    w->use_24_hour = 1;
    return w;
}

// A pixel of a world of the default size.
inline uint32_t panel_pixel(const World* w, int x, int y) {
    return w->pixels[(size_t)y * PANEL_TEST_WIDTH + (size_t)x];
}
