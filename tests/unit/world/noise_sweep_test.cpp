// The swept value noise gives the very values of value_noise, whichever way x moves.
#include <gtest/gtest.h>

#include "world/random.h"

namespace {

TEST(ValueNoiseSweep, matches_value_noise_forward_backward_and_across_zero) {
    for (float cell : {9.0f, 23.0f, 62.0f, 154.0f}) {
        ValueNoiseSweep sweep{};
        sweep.key = 0x1234567u;
        sweep.cell = cell;
        for (int x = -500; x <= 500; ++x)
            ASSERT_EQ(sweep_value_noise(&sweep, (float)x), value_noise(0x1234567u, (float)x, cell)) << x;
        // Jumps back and forth, and far out where a float step spans cells.
        for (float x : {400.0f, -37.5f, -0.25f, 0.0f, 1.0e7f, -3.0e8f, 12.0f, 12.0f})
            ASSERT_EQ(sweep_value_noise(&sweep, x), value_noise(0x1234567u, x, cell)) << x;
    }
}

TEST(ValueNoiseSweep, the_wide_sweep_matches_wide_value_noise_however_far_out) {
    for (float cell : {9.0f, 23.0f, 62.0f, 154.0f}) {
        ValueNoiseSweep sweep{};
        sweep.key = 0x1234567u;
        sweep.cell = cell;
        for (double base : {-500.0, 16777216.0, 2147483000.0, 11000000000.0})
            for (int k = 0; k <= 600; ++k) {
                const double x = base + 0.75 * k;
                ASSERT_EQ(sweep_value_noise_wide(&sweep, x), value_noise_wide(0x1234567u, x, cell)) << x;
            }
        // Jumps back and forth, across the 32-bit wrap of the cell number.
        for (double x : {400.0, 1.0e12, -37.5, (double)cell * 4294967296.0 - 0.5, (double)cell * 4294967296.0, 12.0})
            ASSERT_EQ(sweep_value_noise_wide(&sweep, x), value_noise_wide(0x1234567u, x, cell)) << x;
    }
}

}  // namespace
