#include <gtest/gtest.h>

#include "render/lake_contents.h"
#include "support/primitive_canvas.h"

using primitive_canvas::Canvas;

namespace {

// The whole wreck, with room to spare on every side, in one large buffer.
const int WIDTH = 360, HEIGHT = 260;
const int X = 150, F = 170;

// Draws the wreck into a window of the large buffer (columns from left, rows
// from top) and checks that every pixel matches the large buffer's.
void expect_window_matches(const Canvas& whole, int left, int top, int width, int height, int burial, uint32_t hash,
                           float t) {
    Canvas window(width, height, -top);
    draw_shipwreck(window.get(), X - left, F, burial, hash, t);
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            const int x = left + c, y = top + r;
            const bool inside = x >= 0 && x < WIDTH && y >= 0 && y < HEIGHT;
            const uint32_t expected = inside ? whole.at(x, y) : primitive_canvas::SENTINEL;
            ASSERT_EQ(window.at(c, r), expected)
                << "window at " << left << "," << top << " pixel " << x << "," << y << " burial " << burial;
        }
    }
}

}  // namespace

// However little of the wreck a buffer shows (one column, one row, a corner),
// it shows exactly those pixels of the whole wreck and nothing else.
TEST(Shipwreck, any_window_of_the_buffer_shows_exactly_its_part_of_the_whole_wreck) {
    const struct {
        int burial;
        uint32_t hash;
        float t;
    } cases[] = {{3, 0x2468ACEu, 0.0f}, {24, 0x13579BDu, 1.3f}, {60, 0xFEEDu, 7.7f}, {-30, 0xC0FFEEu, 2.2f}};
    for (const auto& c : cases) {
        Canvas whole(WIDTH, HEIGHT);
        draw_shipwreck(whole.get(), X, F, c.burial, c.hash, c.t);
        ASSERT_GT(whole.count_changed(), 100);
        for (int left = -3; left < WIDTH + 3; ++left) expect_window_matches(whole, left, 0, 1, HEIGHT, c.burial, c.hash, c.t);
        for (int top = -3; top < HEIGHT + 3; ++top) expect_window_matches(whole, 0, top, WIDTH, 1, c.burial, c.hash, c.t);
        for (int left = -20; left < WIDTH; left += 13)
            for (int top = -20; top < HEIGHT; top += 11)
                expect_window_matches(whole, left, top, 23, 19, c.burial, c.hash, c.t);
    }
}
