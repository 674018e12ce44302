// The pyramid landmarks: the stepped pyramid painter, the pyramids of Giza
// with their sphinx, and the desert strip with its dark glass pyramid.
#include <algorithm>

#include "maths/colour.h"
#include "maths/time_phase.h"
#include "paint/ellipse.h"
#include "paint/font.h"
#include "paint/primitives.h"
#include "scenery/landmarks.h"

void draw_shaded_pyramid(World* world, int center_x, int base_y, unsigned base_width, unsigned height, uint32_t lit,
                         uint32_t shadow) {
    if (height == 0) return;
    // Only the rows i whose world row base_y - i lands in the buffer are worked out.
    const int64_t base_row = (int64_t)base_y + world->view_offset_y;
    const int64_t i_begin = std::max<int64_t>(0, base_row - (world->height - 1));
    const int64_t i_end = std::min<int64_t>((int64_t)height - 1, base_row);
    const uint64_t twice_height = 2u * (uint64_t)height;
    const uint32_t lit_step = scale_rgb(lit, 0.9f);
    const uint32_t shadow_step = scale_rgb(shadow, 0.9f);
    for (int64_t i = i_begin; i <= i_end; ++i) {
        const int64_t half = (int64_t)((uint64_t)base_width * (uint64_t)((int64_t)height - i) / twice_height);
        const bool step_line = i % 4 == 3;
        const uint32_t left_colour = step_line ? lit_step : lit;
        const uint32_t right_colour = step_line ? shadow_step : shadow;
        const int64_t shade_from = half / 4;  // the first shaded column lies right of this offset
        const int y = (int)(base_y - i);
        const int64_t d_begin = std::max<int64_t>(-half, -(int64_t)center_x);
        const int64_t d_end = std::min<int64_t>(half, (int64_t)world->width - 1 - center_x);
        for (int64_t d = d_begin; d <= d_end; ++d)
            plot_pixel(world, (int)(center_x + d), y, d > shade_from ? right_colour : left_colour);
        // The bright edge: the row's leftmost pixel, which always lies on the lit face.
        plot_pixel(world, (int)std::clamp<int64_t>(center_x - half, -1, world->width), y, lighten(left_colour, 0.25f));
    }
}

// Colours of the sand and the sphinx.
static const uint32_t BACK_DUNE = 0xE6CC8Au;
static const uint32_t FRONT_DUNE = 0xEBD394u;
static const uint32_t SPHINX_STONE = 0xD8B070u;
static const uint32_t SPHINX_LIGHT = 0xF0CE90u;
static const uint32_t SPHINX_SHADE = 0xA88444u;

void draw_giza_pyramids(World* world, int x, int b, int f) {
    const int sc = x - 22 * f;  // the sphinx's body
    const int hc = x - 7 * f;   // its head
    const int m = f == -1 ? 1 : 0;

    fill_ellipse_rows(world, x - 10 * f, b, 70.0f, 10.0f, -11, 1, BACK_DUNE);
    draw_shaded_pyramid(world, x + 38 * f, b, 100, 64, 0xE8CC84u, 0xBF9C56u);
    draw_shaded_pyramid(world, x + 84 * f, b, 64, 40, 0xEAD08Cu, 0xC8A45Eu);
    draw_shaded_pyramid(world, x - 18 * f, b, 34, 22, 0xEED496u, 0xCCA864u);
    fill_ellipse_rows(world, x + 6 * f, b, 60.0f, 6.0f, -7, 1, FRONT_DUNE);

    // Body, haunch and tail.
    fill_rect(world, sc - 25, b - 16, 50, 16, SPHINX_STONE);
    fill_rect(world, sc - 25, b - 16, 50, 1, SPHINX_LIGHT);
    fill_rect(world, sc - 25, b - 1, 50, 1, SPHINX_SHADE);
    fill_ellipse(world, sc - 17 * f, b - 12, 9.0f, 8.0f, SPHINX_STONE);
    fill_rect(world, x - 52 * f - 2, b - 6, 5, 6, SPHINX_SHADE);

    // Forepaws, stretched out ahead of the body.
    const int p = f == 1 ? sc + 20 : sc - 41;
    fill_rect(world, p, b - 5, 21, 5, SPHINX_STONE);
    fill_rect(world, p, b - 5, 21, 1, SPHINX_LIGHT);
    fill_rect(world, p, b - 1, 21, 1, SPHINX_SHADE);
    fill_rect(world, p + 10, b - 5, 1, 5, SPHINX_SHADE);

    // Head and striped headdress.
    fill_rect(world, hc - 7, b - 37, 14, 22, SPHINX_STONE);
    fill_rect(world, hc - 7, b - 37, 14, 1, SPHINX_LIGHT);
    fill_rect(world, hc - 10, b - 34, 4, 19, SPHINX_SHADE);
    fill_rect(world, hc + 7, b - 34, 4, 19, SPHINX_SHADE);
    for (int j = 0; j <= 4; ++j) fill_rect(world, hc - 7, b - 36 + 4 * j, 14, 1, SPHINX_SHADE);

    // Face.
    fill_rect(world, hc - 4, b - 32, 9, 11, SPHINX_LIGHT);
    plot_pixel(world, hc - 2 - m, b - 29, 0x4A3418u);
    plot_pixel(world, hc + 3 - m, b - 29, 0x4A3418u);
    plot_pixel(world, hc, b - 26, SPHINX_SHADE);
    fill_rect(world, hc - 2, b - 23, 5, 1, 0x8A5A30u);
}

// Colours of the desert strip's lights.
static const uint32_t STRIP_GOLD = 0xFFE27Au;
static const uint32_t STRIP_PINK = 0xFF4FA3u;
static const uint32_t BEAM_COLOUR = 0xFFF0A0u;

void draw_desert_strip(World* world, int x, int b) {
    const double time = world->total_time;

    // The glass pyramid with its lit panes, fewer toward the top.
    draw_shaded_pyramid(world, x - 6, b, 64, 36, 0x2A3050u, 0x181C34u);
    for (int i = 4; i <= 29; i += 5) {
        const int hw = (30 - 6 * i / 7) / 2;
        for (int d = -hw; d < hw; d += 5) plot_pixel(world, x - 6 + d, b - i, 0x5A6CB0u);
    }

    // The beam: a dotted pale line over whatever sky lies behind, fading with height.
    fill_rect(world, x - 7, b - 41, 2, 5, BEAM_COLOUR);
    for (int g = 0; g <= 58; g += 2) {
        const int s = 30 - g / 3;
        blend_pixel(world, x - 7, b - 42 - g, BEAM_COLOUR, s);
        blend_pixel(world, x - 6, b - 42 - g, BEAM_COLOUR, s / 2);
    }

    // Gold hotel tower, its floors alternating blue and warm windows.
    fill_rect(world, x - 79, b - 58, 18, 58, 0xC8A040u);
    fill_rect(world, x - 79, b - 58, 18, 2, STRIP_GOLD);
    fill_rect(world, x - 65, b - 58, 4, 58, 0x9A7A28u);
    for (int n = 1; n <= 13; ++n) {
        const uint32_t window = n % 2 == 1 ? 0x6A8CC8u : 0xFFF0B0u;
        for (int c = 0; c < 3; ++c) fill_rect(world, x - 77 + 4 * c, b - 4 * n, 2, 2, window);
    }

    // Slim tower with its pod and blinking tip.
    fill_rect(world, x + 51, b - 88, 3, 88, 0xD8D8E4u);
    fill_rect(world, x + 51, b - 88, 1, 88, 0xFFFFFFu);
    fill_rect(world, x + 44, b - 62, 17, 5, 0xB8B8C8u);
    fill_rect(world, x + 46, b - 66, 13, 4, 0x9AA0B8u);
    fill_rect(world, x + 44, b - 62, 17, 1, 0xFFFFFFu);
    fill_rect(world, x + 51, b - 94, 1, 6, 0xD8D8E4u);
    if (is_odd(truncate_wide(time_phase(time, 2.0f, 2.0)))) plot_pixel(world, x + 51, b - 95, 0xFF3030u);

    // Low purple building whose windows swap three times a second.
    const int64_t flash = truncate_wide(time_phase(time, 3.0f, 2.0));
    fill_rect(world, x + 18, b - 20, 26, 20, 0x7A3A8Au);
    fill_rect(world, x + 18, b - 20, 26, 1, 0xC08AD0u);
    for (int i = 0; i <= 5; ++i)
        fill_rect(world, x + 20 + 4 * i, b - 16, 2, 4, is_odd(flash + i) ? STRIP_GOLD : 0x4A2A5Au);

    // The sign.
    fill_rect(world, x - 52, b - 24, 2, 28, 0x6A6A74u);
    fill_rect(world, x - 13, b - 24, 2, 28, 0x6A6A74u);
    fill_rect(world, x - 54, b - 36, 45, 13, 0x141026u);
    fill_rect(world, x - 54, b - 36, 45, 1, STRIP_PINK);
    fill_rect(world, x - 54, b - 24, 45, 1, STRIP_PINK);
    draw_small_text(world, x - 50, b - 33, "LAS VEGAS", 1, is_odd(flash) ? STRIP_GOLD : 0xFFFFFFu);

    // Chaser bulbs stepping along the top edge four times a second.
    const int64_t chase = truncate_wide(time_phase(time, 4.0f, 2.0));
    for (int j = 0; j <= 14; ++j) plot_pixel(world, x - 54 + 3 * j, b - 37, is_odd(chase + j) ? STRIP_GOLD : STRIP_PINK);

    // Gold diamond above the sign.
    for (int d = -5; d <= 5; ++d) {
        const int ad = d < 0 ? -d : d;
        fill_rect(world, x - 37 + ad, b - 48 + d, 11 - 2 * ad, 1, STRIP_GOLD);
    }
}
