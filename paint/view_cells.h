// The cells of a painter's grid that the view shows. Painters that place
// things on a grid of fixed-width cells keyed by the cell's number (plants,
// flowers, props, signs, panel slots, landmark slots) visit only these.
#pragma once

#include <cstdint>

#include "world/random.h"
#include "world/world.h"

// A run of cell numbers, first to last inclusive; empty when first > last.
struct CellRange {
    int64_t first;
    int64_t last;
};

// The cells of cell_width columns that meet the view's columns left to
// left + width, widened by margin on either side for the things that reach
// past their own cell. Columns are 64-bit so a far-off view never overflows.
inline CellRange cells_in_view(const World* world, int64_t left, int64_t margin, int64_t cell_width) {
    return {floor_div64(left - margin, cell_width), floor_div64(left + world->width + margin, cell_width)};
}
