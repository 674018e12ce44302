// Rules of place: what lies at a world column, asked by the world and by every
// painter that puts something there. Each rule is written once, here; where
// two placers really test different things, each rule says what it tests.
#pragma once

#include <cstdint>

#include "world/terrain.h"
#include "world/world.h"

// --- piers ---------------------------------------------------------------------

// Whether world x lies on one of the two piers of an active lake with piers,
// a pier reaching `pier_length` px into the lake and 12 px onto the shore.
bool is_on_pier(const World* world, double x);
// Whether world x, or a point 7 px to either side of it, lies on a pier: too
// near one to stand something there.
bool is_near_pier(const World* world, double x);

// --- the road --------------------------------------------------------------------

// Whether the road levels the ground at world column x: x lies strictly
// inside an active road span, the span measured as the terrain measures it
// (in single precision near the start of the world, exactly far out).
bool is_road_column(const World* world, int64_t x);
// Whether world x lies strictly inside an active road span, compared exactly.
// It differs from is_road_column only where rounding a span end to single
// precision carries it across x.
bool is_inside_road_span(const World* world, double x);

// --- flat, free ground -----------------------------------------------------------

// 1 when a holiday prop or banner of half-width `half_width` may stand on
// world column x: the ground is dry and equally high at x and at x +- half_width,
// clear of the road 2 px beyond either side, and away from the piers; else 0.
int is_flat_spot(const World* world, int64_t x, int half_width);
// is_flat_spot along a terrain walk the caller keeps, so probes a few columns
// apart share the noise cells they fall in.
int is_flat_spot_on_walk(TerrainWalk* walk, int64_t x, int half_width);
// Height of the ground at world column x when a flower or a seasonal prop with
// road margin `margin` may stand there: level over x - 2..x + 2, dry, no road
// column at x +- margin, and away from the piers; -1 otherwise.
int find_level_spot(TerrainWalk* walk, int64_t x, int margin);
// Whether a landmark may stand centred on world column x: the ground at most
// 4 px high at x and at most 5 px high (and dry) 28 px to either side, no road
// column 40 px to either side, and away from the piers.
bool is_landmark_site(const World* world, int64_t x);
// Whether world column x lies in a lake bed, on the road or near a pier: no
// place for a signpost.
bool is_lake_road_or_pier(const World* world, int64_t x);
