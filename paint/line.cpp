#include "paint/line.h"

#include "paint/primitives.h"

// The walk is shared by both forms so their pixels always agree. Differences
// are kept in 64 bits: endpoints far apart must not overflow 2 x err.
template <typename Plot>
static inline void walk_line(int x0, int y0, int x1, int y1, int max_points, Plot plot) {
    const int64_t dx = x1 >= x0 ? (int64_t)x1 - x0 : (int64_t)x0 - x1;
    const int64_t dy = y1 >= y0 ? (int64_t)y1 - y0 : (int64_t)y0 - y1;
    const int step_x = x0 < x1 ? 1 : -1;
    const int step_y = y0 < y1 ? 1 : -1;
    int64_t err = dx - dy;
    int x = x0;
    int y = y0;
    for (int points = 0; points < max_points; ++points) {
        plot(x, y);
        if (x == x1 && y == y1) break;
        const int64_t twice = 2 * err;
        if (twice > -dy) {
            err -= dy;
            x += step_x;
        }
        if (twice < dx) {
            err += dx;
            y += step_y;
        }
    }
}

void draw_line(World* world, int x0, int y0, int x1, int y1, uint32_t rgb, int max_points) {
    walk_line(x0, y0, x1, y1, max_points, [world, rgb](int x, int y) { plot_pixel(world, x, y, rgb); });
}

void blend_line(World* world, int x0, int y0, int x1, int y1, uint32_t target, int strength, int max_points) {
    walk_line(x0, y0, x1, y1, max_points,
              [world, target, strength](int x, int y) { blend_pixel(world, x, y, target, strength); });
}
