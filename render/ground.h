// The ground under the landscape: the cut-away cross-section with grass, soil
// and rock strata (sand in a lake bed), the road of a road trip with its street
// lamps, and the dirt track over a hills span.
#pragma once

#include <cstdint>

#include "maths/smooth.h"
#include "world/terrain.h"
#include "world/world.h"

// Every screen column from the terrain surface down to the bottom row.
void draw_ground_section(World* world);
// The road over the road span, with street lamps; nothing without a road.
void draw_road(World* world);
// The sandy track over the hills span; nothing without hills.
void draw_dirt_path(World* world);

// Colour of the ground s rows below the surface of world column wx, whose
// surface lies at world row top (so the row is top + s).
uint32_t sample_ground_rgb(const World* world, int64_t wx, int top, int s);
// The soil's speck at world column wx and depth rows below ground_row: 0 plain
// soil, 1 a dark speck, 2 a light one (9-row bands, repeating every 16 columns).
int soil_shade(int64_t wx, int depth);
// Fade 0..1 of a world column inside a span: 0 outside, rising over 48 px from each end.
inline float span_fade(int64_t wx, double start, double end) {
    const float inside = column_span_depth(wx, start, end);
    if (!(inside > 0.0f)) return 0.0f;
    const float u = inside / 48.0f;
    if (u >= 1.0f) return 1.0f;
    // smoothstep takes u squared first: the lamps' 0.98 test sits right on that rounding.
    return smoothstep_unclamped(u);
}
