#include <gtest/gtest.h>

#include <cstdint>

#include "paint/view_cells.h"
#include "support/primitive_canvas.h"

using primitive_canvas::Canvas;

namespace {

// The first cell holds the widened view's left column and the last its right
// column, rounding down left of zero too, however far the view has gone.
TEST(ViewCells, cells_in_view_hold_both_ends_of_the_widened_view) {
    const struct {
        const char* what;
        int64_t left;
        int64_t margin;
        int64_t cell_width;
        int64_t first;
        int64_t last;
    } cases[] = {
        {"at the start", 0, 30, 24, -2, 14},                   // columns -30 .. 350
        {"left of zero", -100, 10, 50, -3, 4},                 // columns -110 .. 230
        {"ends on cell edges", 48, 0, 16, 3, 23},              // columns 48 .. 368 = 16 x 23
        {"a margin wider than a cell", 1000, 90, 24, 37, 58},  // columns 910 .. 1410
        {"years out", INT64_C(1) << 45, 24, 13, INT64_C(2706490160677), INT64_C(2706490160705)},
    };
    for (const auto& c : cases) {
        Canvas canvas(320, 4);
        const CellRange cells = cells_in_view(canvas.get(), c.left, c.margin, c.cell_width);
        EXPECT_EQ(cells.first, c.first) << c.what;
        EXPECT_EQ(cells.last, c.last) << c.what;
        // Whatever the numbers: the ends fall inside the first and last cells.
        const int64_t lo = c.left - c.margin, hi = c.left + 320 + c.margin;
        EXPECT_LE(cells.first * c.cell_width, lo) << c.what;
        EXPECT_GT((cells.first + 1) * c.cell_width, lo) << c.what;
        EXPECT_LE(cells.last * c.cell_width, hi) << c.what;
        EXPECT_GT((cells.last + 1) * c.cell_width, hi) << c.what;
    }
}

}  // namespace
