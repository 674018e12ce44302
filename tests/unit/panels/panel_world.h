// Worlds for the panel and sky carrier tests: 320 x 192 filled with one
// colour, panels in the first scheme and date format with a 24-hour clock,
// seen without a vertical offset.
#pragma once

#include <cstddef>
#include <cstdint>

#include "support/world_ptr.h"
#include "world/world.h"

enum { PANEL_TEST_WIDTH = 320, PANEL_TEST_HEIGHT = 192 };

inline WorldPtr make_panel_world(uint32_t background) {
    WorldPtr w(world_create(PANEL_TEST_WIDTH, PANEL_TEST_HEIGHT, 42));
    for (int i = 0; i < PANEL_TEST_WIDTH * PANEL_TEST_HEIGHT; ++i) w->pixels[i] = background;
    w->view_offset_y = 0;
    w->panel_scheme = 0;
    w->panel_date_format = 0;
    w->forced_date_format = 0;
    w->use_24_hour = 1;
    return w;
}

inline uint32_t panel_pixel(const World* w, int x, int y) {
    return w->pixels[(size_t)y * PANEL_TEST_WIDTH + (size_t)x];
}
