// The panel frame is drawn as rings and a lattice of two worked-out colours;
// these tests hold it to the plain rule it stands for: four overlapping
// rectangles, then a blend toward the lattice colour on every other pixel of
// every other row, then the content.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "paint/primitives.h"
#include "panels/panel.h"
#include "support/world_ptr.h"
#include "world/world.h"

namespace {

WorldPtr make_frame_world(int width, int height) {
    WorldPtr w(world_create(width, height, 7));
    w->panel_scheme = 5;
    w->panel_date_format = 0;
    w->forced_date_format = 0;
    w->clock_hour = 14;
    w->clock_minute = 37;
    w->clock_second = 0;
    w->clock_weekday = 2;
    w->clock_month = 3;
    w->clock_day = 19;
    w->clock_year = 2025;
    w->use_24_hour = 0;
    w->use_fahrenheit = 0;
    w->weather_valid = 1;
    w->weather_code = 61;
    w->weather_is_day = 1;
    w->temperature_c = -12.0f;
    return w;
}

// A buffer of distinct colours, so a pixel written or blended where the rule
// leaves it alone shows.
void fill_sentinel(World* w) {
    const size_t n = (size_t)w->width * (size_t)w->height;
    for (size_t i = 0; i < n; ++i) w->pixels[i] = (uint32_t)(i * 2654435761u) & 0xFFFFFFu;
}

// The panel by the plain rule, pixel by pixel.
void draw_plain_panel(World* world, int x, int y, int kind, int scale) {
    int content_height = 0;
    const int content_width = draw_panel_content(world, kind, scale, 0, 0, 0, &content_height);
    const int w = content_width + 4 * scale + 2;
    const int h = content_height + 4 * scale + 2;
    fill_rect(world, x, y, w, h, 0x0A0F1E);
    fill_rect(world, x + 1, y + 1, w - 2, h - 2, 0x4A5C8C);
    fill_rect(world, x + 2, y + 2, w - 4, h - 4, 0x141C33);
    fill_rect(world, x + 2, y + h - 4, w - 4, 2, 0x10162A);
    for (int m = y + 3; m < y + h - 3; m += 2)
        for (int col = x + 3 + ((m >> 1) & 1); col < x + w - 3; col += 2) blend_pixel(world, col, m, 0x2B3A66, 70);
    draw_panel_content(world, kind, scale, x + 2 * scale + 1, y + 2 * scale + 1, 1, nullptr);
}

}  // namespace

TEST(PanelFrame, matches_the_overlapping_rectangles_and_blended_lattice_wherever_it_is_clipped) {
    struct Size {
        int width, height;
    };
    const Size sizes[] = {{320, 180}, {97, 64}};
    // Panel corners on the buffer, across every edge, at odd and even
    // columns and rows (the lattice's phase follows both), and wholly off.
    const int xs[] = {-300, -41, -40, -7, -6, -3, 0, 1, 10, 53, 60, 250, 311, 319, 330};
    const int ys[] = {-200, -31, -30, -5, -4, 0, 3, 40, 120, 150, 171, 179, 190};
    const int offsets[] = {0, -13, 22};
    for (const Size& size : sizes) {
        WorldPtr fast = make_frame_world(size.width, size.height);
        WorldPtr plain = make_frame_world(size.width, size.height);
        const size_t n = (size_t)size.width * (size_t)size.height;
        for (int kind = PANEL_CLOCK; kind <= PANEL_WEATHER; ++kind) {
            for (int scale = 1; scale <= 3; ++scale) {
                for (int offset : offsets) {
                    fast->view_offset_y = plain->view_offset_y = offset;
                    for (int x : xs) {
                        for (int y : ys) {
                            fill_sentinel(fast.get());
                            fill_sentinel(plain.get());
                            const int returned = draw_info_panel(fast.get(), x, y, kind, scale);
                            draw_plain_panel(plain.get(), x, y, kind, scale);
                            EXPECT_EQ(returned, draw_panel_content(plain.get(), kind, scale, 0, 0, 0, nullptr));
                            ASSERT_EQ(0, memcmp(fast->pixels, plain->pixels, n * sizeof(uint32_t)))
                                << "world " << size.width << "x" << size.height << " kind " << kind << " scale "
                                << scale << " offset " << offset << " at " << x << "," << y;
                        }
                    }
                }
            }
        }
    }
}
