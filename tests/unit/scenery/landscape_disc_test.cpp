// The shaded discs of band trees and bushes are drawn as clipped runs per row;
// this holds them to the rule pixel by pixel.
#include <gtest/gtest.h>

#include "paint/primitives.h"
#include "scenery/landscape.h"
#include "support/primitive_canvas.h"

using primitive_canvas::Canvas;

namespace {

constexpr uint32_t LIGHT = 0x11AA11, SHADE = 0x116611, PLAIN = 0x118811;

// Every offset inside the disc, coloured by which side of the two limits it lies.
void plain_shaded_disc(World* world, int cx, int cy, int r, int light_limit, int shade_limit) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r - 1; dx <= r + 1; ++dx) {
            if (!in_disc(dx, dy, r)) continue;
            const uint32_t colour = dx + dy < light_limit ? LIGHT : (dx > shade_limit ? SHADE : PLAIN);
            plot_pixel(world, cx + dx, cy + dy, colour);
        }
}

}  // namespace

TEST(LandscapeDisc, runs_match_the_disc_rule_pixel_by_pixel_wherever_the_disc_is_clipped) {
    // Limits as the tree and bush painters give them, one with no shaded side,
    // and one that leaves no lit side at all.
    struct Limits {
        int light, shade;
    };
    const int offsets[] = {0, -9, 14};
    for (int r = 0; r <= 7; ++r) {
        const Limits limits[] = {{-(r / 2), r / 3}, {(1 - r) / 2, 1 << 20}, {-3 * r - 2, 0}, {2 * r + 2, -r - 1}};
        for (const Limits& k : limits) {
            for (int offset : offsets) {
                for (int cx = -9; cx <= 30; cx += 3) {
                    for (int cy = -9; cy <= 30; cy += 3) {
                        Canvas fast(24, 20, offset), plain(24, 20, offset);
                        fill_shaded_disc(fast.get(), cx, cy, r, k.light, LIGHT, k.shade, SHADE, PLAIN);
                        plain_shaded_disc(plain.get(), cx, cy, r, k.light, k.shade);
                        ASSERT_EQ(fast.pixels, plain.pixels) << "r " << r << " limits " << k.light << "," << k.shade
                                                             << " view " << offset << " centre " << cx << "," << cy;
                    }
                }
            }
        }
    }
    // A negative radius draws nothing.
    Canvas none(24, 20);
    fill_shaded_disc(none.get(), 10, 10, -1, 0, LIGHT, 0, SHADE, PLAIN);
    EXPECT_EQ(none.count_changed(), 0);
}
