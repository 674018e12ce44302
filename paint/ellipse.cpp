#include "paint/ellipse.h"

#include <cmath>

#include "paint/primitives.h"

// Largest radius any painter asks for, with room to spare; past it (or for a
// NaN) nothing is drawn, so no radius reaches an integer conversion unchecked.
static const float RADIUS_LIMIT = 4096.0f;

// Half-extent in whole pixels of a radius of either sign, or -1 when unusable.
static int radius_reach(float r) {
    const float a = fabsf(r);
    if (!(a <= RADIUS_LIMIT)) return -1;
    return (int)ceilf(a);
}

// Writes columns x0..x1 of world row y, clipped like every pixel.
static void fill_row_span(World* world, int64_t x0, int64_t x1, int64_t y, uint32_t rgb) {
    const int64_t row = y + world->view_offset_y;
    if (row < 0 || row >= world->height) return;
    if (x0 < 0) x0 = 0;
    if (x1 >= world->width) x1 = world->width - 1;
    uint32_t* line = world->pixels + (size_t)row * (size_t)world->width;
    for (int64_t x = x0; x <= x1; ++x) line[x] = rgb;
}

// Half-width of row dy of an ellipse whose horizontal reach is ex, or -1 when
// the row holds no pixel. The test grows with |dx| and is the same for dx and
// -dx, so each row is one span: its half-width is found by bisection instead
// of testing every pixel.
static inline int row_half_width(int ex, float rx, float ry, int dy) {
    if (!ellipse_contains(0, dy, rx, ry)) return -1;
    int inside = 0, outside = ex + 1;
    while (outside - inside > 1) {
        const int mid = (inside + outside) / 2;
        if (ellipse_contains(mid, dy, rx, ry)) inside = mid;
        else outside = mid;
    }
    return inside;
}

int ellipse_row_half_width(float rx, float ry, int dy) {
    const int ex = radius_reach(rx), ey = radius_reach(ry);
    if (ex < 0 || ey < 0 || dy < -ey || dy > ey) return -1;
    return row_half_width(ex, rx, ry, dy);
}

void fill_ellipse_rows(World* world, int cx, int cy, float rx, float ry, int dy_min, int dy_max, uint32_t rgb) {
    const int ex = radius_reach(rx), ey = radius_reach(ry);
    if (ex < 0 || ey < 0) return;
    if (dy_min < -ey) dy_min = -ey;
    if (dy_max > ey) dy_max = ey;
    for (int dy = dy_min; dy <= dy_max; ++dy) {
        const int half = row_half_width(ex, rx, ry, dy);
        if (half >= 0) fill_row_span(world, (int64_t)cx - half, (int64_t)cx + half, (int64_t)cy + dy, rgb);
    }
}

void fill_ellipse(World* world, int cx, int cy, float rx, float ry, uint32_t rgb) {
    fill_ellipse_rows(world, cx, cy, rx, ry, -(int)RADIUS_LIMIT - 1, (int)RADIUS_LIMIT + 1, rgb);
}

void fill_rotated_ellipse_in_square(World* world, int cx, int cy, float rx, float ry, int reach, float angle,
                                    uint32_t rgb, int last_row) {
    if (reach < 0 || reach > (int)RADIUS_LIMIT) return;
    const float ca = cosf(angle), sa = sinf(angle);
    for (int j = -reach; j <= reach; ++j) {
        if ((int64_t)cy + j > last_row) break;
        for (int k = -reach; k <= reach; ++k)
            if (rotated_ellipse_contains(k, j, ca, sa, rx, ry))
                plot_pixel(world, (int)((int64_t)cx + k), (int)((int64_t)cy + j), rgb);
    }
}

void fill_rotated_ellipse(World* world, int cx, int cy, float rx, float ry, float angle, uint32_t rgb,
                          int clip_row) {
    const float bound = std::isnan(rx) ? ry : fmaxf(rx, ry);
    if (!(bound <= RADIUS_LIMIT) || !(bound >= -RADIUS_LIMIT)) return;
    const int e = (int)ceilf(bound);
    if (e < -1) return;
    const float ca = cosf(angle), sa = sinf(angle);
    for (int j = -(e + 1); j <= e + 1; ++j) {
        if ((int64_t)cy + j >= clip_row) break;
        for (int k = -(e + 1); k <= e + 1; ++k)
            if (rotated_ellipse_contains(k, j, ca, sa, rx, ry))
                plot_pixel(world, (int)((int64_t)cx + k), (int)((int64_t)cy + j), rgb);
    }
}
