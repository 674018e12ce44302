// A bare world over a sentinel-filled buffer for the holiday painters, with
// helpers that find flat ground in the seed's terrain.
#pragma once

#include <cstdint>

#include "holidays/holiday_paint.h"
#include "support/primitive_canvas.h"
#include "world/terrain.h"

namespace holiday_canvas {

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

constexpr int GROUND_ROW = 136;

inline void set_up(World* w, uint32_t seed, int32_t holiday) {
    w->seed = seed;
    w->ground_row = GROUND_ROW;
    w->holiday_mode = holiday;
}

// The first world column at or after `from` where the ground is level and
// above the water over from..from+length (at height `only` when that is 0 or
// more); -1 when there is none nearby.
inline int find_level_stretch(const World* w, int from, int length, int only = -1) {
    for (int x = from; x < from + 200000; x += 8) {
        const int h = sample_terrain_height(w, x);
        if (h < 0 || (only >= 0 && h != only)) continue;
        bool level = true;
        for (int k = 0; k <= length && level; ++k) level = sample_terrain_height(w, x + k) == h;
        if (level) return x;
    }
    return -1;
}

// A site for a painter test: centre column x, ground row g, the given pick.
inline PropSite make_site(int x, int g, float pick, int facing = 1, int phase = 0) {
    PropSite s{};
    s.screen_x = x;
    s.prop_x = x;
    s.ground_y = g;
    s.pick = pick;
    s.facing = facing;
    s.facing_u = facing > 0 ? 0.25f : 0.75f;
    s.phase = phase;
    s.column_hash = 0x12345678u;
    s.column_seed = 0x9ABCDEF0u;
    return s;
}

}  // namespace holiday_canvas
