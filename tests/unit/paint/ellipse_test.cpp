/*
 * Checks the ellipse fill against a brute-force reference. For every pairing of radii, centre and
 * row limit, the fast row-span fill and a per-pixel plot of each offset the containment test
 * accepts must leave identical pixels. Radii that are not finite or are very large must leave the
 * canvas untouched.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "paint/ellipse.h"
#include "paint/primitives.h"
#include "support/primitive_canvas.h"

using primitive_canvas::Canvas;

// The row-span fill must write exactly the pixels the plain per-pixel test
// accepts, for fractional, negative and degenerate radii, clipped rows and
// centres near every edge.
TEST(Ellipse, row_spans_match_the_per_pixel_test) {
    const float radii[] = {0.0f, 0.4f, 1.0f, 1.9f, 2.2f, 3.8f, 4.6f, 6.5f, 7.0f, 10.5f, 18.0f, 26.0f, -3.5f};
    const int centres[][2] = {{20, 15}, {0, 0}, {39, 29}, {-3, 12}, {44, 33}};
    for (float rx : radii)
        for (float ry : radii)
            for (const auto& c : centres)
                for (int limit : {100, 1, -2}) {
                    Canvas fast(40, 30), plain(40, 30);
                    fill_ellipse_rows(fast.get(), c[0], c[1], rx, ry, -100, limit, 0x123456);
                    // The reference scans the box rounded up from the absolute radii, so a radius
                    // of 2.2 scans offsets -3..3 and a negative radius scans the same box as its
                    // magnitude.
                    const int ex = (int)ceilf(fabsf(rx)), ey = (int)ceilf(fabsf(ry));
                    // Rows past limit are left out here, matching the -100..limit row range handed
                    // to the fast fill; with limit -2, rows below the centre's second-upper row
                    // stay empty.
                    for (int dy = -ey; dy <= ey && dy <= limit; ++dy)
                        for (int dx = -ex; dx <= ex; ++dx)
                            if (ellipse_contains(dx, dy, rx, ry)) plot_pixel(plain.get(), c[0] + dx, c[1] + dy, 0x123456);
                    ASSERT_EQ(fast.pixels, plain.pixels) << rx << " " << ry << " at " << c[0] << "," << c[1] << " rows to "
                                                         << limit;
                }
}

TEST(Ellipse, unusable_radii_draw_nothing) {
    for (float r : {NAN, INFINITY, -INFINITY, 5000.0f}) {
        Canvas canvas(40, 30);
        fill_ellipse(canvas.get(), 20, 15, r, 5.0f, 0x123456);
        fill_ellipse(canvas.get(), 20, 15, 5.0f, r, 0x123456);
        EXPECT_EQ(canvas.count_changed(), 0) << r;
    }
}
