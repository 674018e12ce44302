// A bare world record over a small sentinel-filled buffer, so a test sees
// exactly which pixels a primitive wrote.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/world_fixtures.h"
#include "world/world.h"

namespace primitive_canvas {

constexpr uint32_t SENTINEL = 0xABCDEF;

struct Canvas {
    std::unique_ptr<World> world;
    std::vector<uint32_t> pixels;

    Canvas(int width, int height, int view_offset_y = 0, uint32_t fill = SENTINEL)
        : world(new World{}), pixels((size_t)width * (size_t)height, fill) {
        world->width = width;
        world->height = height;
        world->view_offset_y = view_offset_y;
        world->pixels = pixels.data();
    }
    World* get() { return world.get(); }
    uint32_t at(int column, int buffer_row) const { return pixels[(size_t)buffer_row * (size_t)world->width + column]; }
    int count_changed() const {
        int n = 0;
        for (uint32_t p : pixels) n += p != SENTINEL;
        return n;
    }
    // The buffer as rows of '#' (written with colour rgb), '.' (untouched) and
    // '?' (anything else).
    std::vector<std::string> picture(uint32_t rgb) const {
        std::vector<std::string> rows;
        for (int r = 0; r < world->height; ++r) {
            std::string row;
            for (int c = 0; c < world->width; ++c) {
                const uint32_t p = at(c, r);
                row += p == rgb ? '#' : (p == SENTINEL ? '.' : '?');
            }
            rows.push_back(row);
        }
        return rows;
    }
};

// How many pixels of the canvas hold rgb, from buffer row first_row down.
inline int count_colour(const Canvas& c, uint32_t rgb, int first_row = 0) {
    return ::count_colour(c.world.get(), rgb, first_row);
}

}  // namespace primitive_canvas
