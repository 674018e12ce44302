/*
 * Fills ellipses and rocks on small canvases and checks exactly which pixels change. The ellipse
 * cases compare the width of each filled row against fixed tables, covering rotation, negative,
 * NaN, infinite and oversized radii, the clip row and centres at the int limits. The rock test
 * rebuilds its three layers with `ellipse_contains` and checks both the pixel count per colour and
 * where the clip row cuts. `row_widths` reduces a canvas to a list of row widths, so only shape is
 * compared, not position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "paint/ellipse.h"
#include "render/lake_contents.h"
#include "support/primitive_canvas.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

// Pixels of one colour in each buffer row, top to bottom, leaving out empty rows.
std::vector<int> row_widths(const Canvas& canvas, uint32_t rgb) {
    // Only pixels of the asked colour count, and empty rows are dropped, so {1, 5, 7, 5, 1}
    // matches wherever on the canvas those five rows fall.
    std::vector<int> widths;
    for (int r = 0; r < canvas.world->height; ++r) {
        int n = 0;
        for (int c = 0; c < canvas.world->width; ++c) n += canvas.at(c, r) == rgb;
        if (n > 0) widths.push_back(n);
    }
    return widths;
}

const float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
const float INF = std::numeric_limits<float>::infinity();

struct EllipseCase {
    const char* what;
    float rx, ry, angle;
    std::vector<int> widths;
};

// A 3 by 2 ellipse at angle 0 gives 1 pixel on rows ±2, 5 on rows ±1 and 7 on the centre row.
// Turned a right angle, it spans 7 rows instead.
const EllipseCase ellipse_cases[] = {
    {"axis-aligned at angle 0", 3.0f, 2.0f, 0.0f, {1, 5, 7, 5, 1}},
    {"a right angle stands it on end", 3.0f, 2.0f, 1.5707964f, {1, 3, 3, 5, 3, 3, 1}},
    {"a negative radius is squared away", -3.0f, 2.0f, 0.0f, {1, 5, 7, 5, 1}},
    {"a negative smaller radius keeps the scan of the larger", 3.0f, -2.0f, 0.0f, {1, 5, 7, 5, 1}},
    {"both radii negative draw nothing", -3.0f, -2.0f, 0.0f, {}},
    {"a radius that is not a number draws nothing", NOT_A_NUMBER, 2.0f, 0.0f, {}},
    {"a second radius that is not a number draws nothing", 2.0f, NOT_A_NUMBER, 0.0f, {}},
    {"an infinite radius draws nothing", INF, 2.0f, 0.0f, {}},
    {"a radius past 4096 draws nothing", 5000.0f, 2.0f, 0.0f, {}},
};

}  // namespace

TEST(LakeEllipse, rows_follow_the_radii_the_angle_and_the_signs) {
    for (const EllipseCase& c : ellipse_cases) {
        Canvas canvas(24, 24);
        fill_rotated_ellipse(canvas.get(), 12, 12, c.rx, c.ry, c.angle, 0x112233, 1000);
        EXPECT_EQ(row_widths(canvas, 0x112233), c.widths) << c.what;
        // The changed-pixel total must equal the sum of the widths, so the fill touches nothing
        // beyond the pixels counted in its rows.
        EXPECT_EQ(canvas.count_changed(), [&] {
            int n = 0;
            for (int w : c.widths) n += w;
            return n;
        }()) << c.what;
    }
}

TEST(LakeEllipse, stops_at_the_clip_row) {
    // Radius 3 by 2 centred on row 12: rows 10 to 14 hold pixels.
    struct Case {
        int clip_row;
        std::vector<int> widths;
    } cases[] = {{13, {1, 5, 7}}, {11, {1}}, {10, {}}, {8, {}}, {15, {1, 5, 7, 5, 1}}};
    for (const Case& c : cases) {
        Canvas canvas(24, 24);
        fill_rotated_ellipse(canvas.get(), 12, 12, 3.0f, 2.0f, 0.0f, 0x112233, c.clip_row);
        EXPECT_EQ(row_widths(canvas, 0x112233), c.widths) << c.clip_row;
    }
}

TEST(LakeEllipse, clips_to_the_buffer_at_extreme_centres) {
    Canvas canvas(16, 16, 4);
    World* w = canvas.get();
    // With centres at the int limits nothing may land on the buffer. The next call shows that a
    // centre just off the edge still draws its visible part.
    fill_rotated_ellipse(w, INT32_MAX, INT32_MAX - 1, 40.0f, 30.0f, 0.3f, 0x112233, INT32_MAX);
    fill_rotated_ellipse(w, INT32_MIN, INT32_MIN, 40.0f, 30.0f, 0.3f, 0x112233, INT32_MAX);
    EXPECT_EQ(canvas.count_changed(), 0);
    fill_rotated_ellipse(w, -2, 2, 3.0f, 3.0f, 0.0f, 0x112233, INT32_MAX);  // partly on the buffer
    EXPECT_GT(canvas.count_changed(), 0);
}

TEST(LakeRock, layers_body_face_and_highlight_and_stops_at_the_clip_row) {
    const uint32_t body = 0x45485A, face = 0x6B6F7E, highlight = 0x8A8FA2;
    Canvas canvas(40, 40);
    draw_rock(canvas.get(), 20, 20, 9.0f, 6.0f, 1000);
    // The topmost layer holding a pixel gives its colour.
    int expected[3] = {0, 0, 0}, got[3] = {0, 0, 0};
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const int dx = x - 20, dy = y - 20;
            int layer = -1;
            if (ellipse_contains(dx, dy, 9.0f, 6.0f)) layer = 0;
            if (ellipse_contains(dx + 1, dy + 1, 7.5f, 4.5f)) layer = 1;
            if (ellipse_contains(dx + 3, dy + 2, 0.55f * 9.0f, 0.5f * 6.0f)) layer = 2;
            if (layer >= 0) ++expected[layer];
            const uint32_t p = canvas.at(x, y);
            if (p == body) ++got[0];
            if (p == face) ++got[1];
            if (p == highlight) ++got[2];
        }
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(got[i], 0) << i;
        EXPECT_EQ(got[i], expected[i]) << i;
    }
    // The face sits up and left of the body, so the body shows as a rim to the lower right.
    EXPECT_EQ(canvas.at(28, 20), body);
    // Column 17, row 18 is dx -3, dy -2: the highlight's own centre.
    EXPECT_EQ(canvas.at(17, 18), highlight);

    Canvas clipped(40, 40);
    // With clip row 22, rows 22 and below stay empty, and row 21 must equal the unclipped rock's.
    draw_rock(clipped.get(), 20, 20, 9.0f, 6.0f, 22);
    for (int y = 22; y < 40; ++y)
        for (int x = 0; x < 40; ++x) EXPECT_EQ(clipped.at(x, y), SENTINEL) << x << "," << y;
    for (int x = 0; x < 40; ++x) EXPECT_EQ(clipped.at(x, 21), canvas.at(x, 21)) << x;
}
