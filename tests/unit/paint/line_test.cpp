#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "paint/line.h"
#include "support/primitive_canvas.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

constexpr uint32_t INK = 0x00FF00;

// Every pixel the line wrote, in buffer order (row by row).
std::vector<std::pair<int, int>> written(const Canvas& canvas) {
    std::vector<std::pair<int, int>> out;
    for (int r = 0; r < canvas.world->height; ++r)
        for (int c = 0; c < canvas.world->width; ++c)
            if (canvas.at(c, r) != SENTINEL) out.push_back({c, r});
    return out;
}

}  // namespace

TEST(LineWalk, steps_follow_the_strict_error_tests) {
    struct Case {
        const char* what;
        int x0, y0, x1, y1;
        std::vector<std::pair<int, int>> pixels;  // sorted by row, then column
    };
    const Case cases[] = {
        {"shallow", 0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        // 2 err equals dx on the second step: the strict test keeps the row.
        {"tie on the row test", 0, 0, 2, 1, {{0, 0}, {1, 0}, {2, 1}}},
        // 2 err equals -dy on the first step: the strict test keeps the column.
        {"tie on the column test", 0, 0, 1, 2, {{0, 0}, {0, 1}, {1, 2}}},
        {"diagonal", 3, 3, 0, 0, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"reversed shallow", 5, 2, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        {"single point", 4, 4, 4, 4, {{4, 4}}},
        {"vertical", 2, 5, 2, 1, {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}},
    };
    for (const Case& c : cases) {
        Canvas canvas(8, 8);
        draw_line(canvas.get(), c.x0, c.y0, c.x1, c.y1, INK, 160);
        EXPECT_EQ(written(canvas), c.pixels) << c.what;
    }
}

TEST(LineWalk, stops_after_the_point_limit_counting_points_off_the_buffer) {
    Canvas canvas(200, 4);
    draw_line(canvas.get(), 0, 1, 199, 1, INK, 160);
    EXPECT_EQ(canvas.count_changed(), 160);
    EXPECT_EQ(canvas.at(0, 1), INK);  // the start pixel comes first
    EXPECT_EQ(canvas.at(159, 1), INK);
    EXPECT_EQ(canvas.at(160, 1), SENTINEL);

    Canvas none(8, 8);
    draw_line(none.get(), 0, 0, 7, 7, INK, 0);
    EXPECT_EQ(none.count_changed(), 0);

    // Ten points spent left of the buffer leave only the rest to show.
    Canvas clipped(20, 3);
    draw_line(clipped.get(), -10, 1, 19, 1, INK, 15);
    EXPECT_EQ(written(clipped), (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}));
}

TEST(LineWalk, off_buffer_points_write_nothing_and_far_ends_do_not_overflow) {
    Canvas canvas(8, 8, 3);
    World* w = canvas.get();
    draw_line(w, -1, -3, -1, 4, INK, 160);    // column -1
    draw_line(w, 0, -4, 7, -4, INK, 160);     // buffer row -1
    draw_line(w, -2147483647, 0, 2147483647, 1, INK, 100);
    blend_line(w, -1, 0, -1, 4, 0x000000, 255, 160);
    EXPECT_EQ(canvas.count_changed(), 0);
}

TEST(LineWalk, blended_line_walks_the_same_pixels) {
    Canvas drawn(10, 10);
    draw_line(drawn.get(), 1, 8, 8, 2, INK, 160);
    Canvas blended(10, 10, 0, 0xFFFFFF);
    blend_line(blended.get(), 1, 8, 8, 2, 0x000000, 128, 160);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            EXPECT_EQ(blended.at(c, r), drawn.at(c, r) == INK ? 0x7F7F7Fu : 0xFFFFFFu) << c << "," << r;
}
