// Filled ellipses, the shape most painters build from. Every test is done in
// single precision and a point on the border counts as inside; pixels go
// through the plot rule, so every ellipse clips silently.
#pragma once

#include <climits>
#include <cstdint>

#include "world/world.h"

// Whether offset (dx, dy) lies in the ellipse of radii rx, ry: (dx/rx)^2 + (dy/ry)^2 <= 1.
inline bool ellipse_contains(int dx, int dy, float rx, float ry) {
    const float u = (float)dx / rx;
    const float v = (float)dy / ry;
    return u * u + v * v <= 1.0f;
}

// Whether offset (k, j) lies in the ellipse of radii rx, ry turned by the
// angle whose cosine and sine are ca, sa: ((k ca + j sa)/rx)^2 + ((j ca - k sa)/ry)^2 <= 1.
inline bool rotated_ellipse_contains(int k, int j, float ca, float sa, float rx, float ry) {
    const float u = ((float)k * ca + (float)j * sa) / rx;
    const float v = ((float)j * ca - (float)k * sa) / ry;
    return u * u + v * v <= 1.0f;
}

// Half-width of row dy of the ellipse of radii rx, ry: the largest dx with
// (dx, dy) inside, or -1 when the row holds no pixel.
int ellipse_row_half_width(float rx, float ry, int dy);
// Every pixel (cx + dx, cy + dy) inside the ellipse of radii rx, ry (either sign).
void fill_ellipse(World* world, int cx, int cy, float rx, float ry, uint32_t rgb);
// As fill_ellipse, only the rows cy + dy with dy_min <= dy <= dy_max.
void fill_ellipse_rows(World* world, int cx, int cy, float rx, float ry, int dy_min, int dy_max, uint32_t rgb);
// The ellipse of radii rx, ry turned by `angle` radians, scanned over the
// square |dx|, |dy| <= reach around (cx, cy); rows below last_row are skipped.
void fill_rotated_ellipse_in_square(World* world, int cx, int cy, float rx, float ry, int reach, float angle,
                                    uint32_t rgb, int last_row = INT32_MAX);
// The lake floor's ellipse: rows j from -(e + 1) to e + 1 with
// e = trunc(ceilf(max(rx, ry))), stopping at the first row cy + j >= clip_row;
// nothing when e < -1 or the radius is not finite or above 4096.
void fill_rotated_ellipse(World* world, int cx, int cy, float rx, float ry, float angle, uint32_t rgb,
                          int clip_row);
