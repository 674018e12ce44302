// Shapes the underground painters share: its own line walk, bones, skinned
// letter art, stone slabs with imprints, crystals and their glow.
#include <cstdlib>

#include "maths/colour.h"
#include "paint/ellipse.h"
#include "paint/primitives.h"
#include "scenery/underground.h"

// Every line of the underground stops after this many points, so a bone
// whose ends lie far apart still costs little.
static const int UNDERGROUND_LINE_POINTS = 400;

// Walks the line, calling visit(x, y) at each point. This walk steps x when
// 2 err >= -dy and y when 2 err <= dx (both tests inclusive), which gives
// other diagonals than the renderer's strict walk, so it stays here.
template <typename Visit>
static void walk_underground_line(int x0, int y0, int x1, int y1, Visit visit) {
    int64_t x = x0, y = y0;
    const int64_t dx = std::llabs((int64_t)x1 - x0), dy = std::llabs((int64_t)y1 - y0);
    const int64_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int64_t err = dx - dy;
    for (int n = 0; n < UNDERGROUND_LINE_POINTS; ++n) {
        visit((int)x, (int)y);
        if (x == x1 && y == y1) return;
        const int64_t e2 = 2 * err;
        if (e2 >= -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void draw_underground_line(World* world, int x0, int y0, int x1, int y1, uint32_t rgb) {
    walk_underground_line(x0, y0, x1, y1, [&](int x, int y) { plot_pixel(world, x, y, rgb); });
}

void draw_thick_line(World* world, int x0, int y0, int x1, int y1, int thickness, const SkinColours* skin,
                     int knobs) {
    const int t = thickness;
    // The walk never leaves the box of its two ends; the outline squares reach
    // one pixel up and left of it and t + 1 down and right, and so do the knobs.
    if (t >= 0 && underground_box_is_off_buffer(world, (int64_t)(x0 < x1 ? x0 : x1) - 1,
                                                (int64_t)(x0 < x1 ? x1 : x0) + t + 1,
                                                (int64_t)(y0 < y1 ? y0 : y1) - 1, (int64_t)(y0 < y1 ? y1 : y0) + t + 1))
        return;
    walk_underground_line(x0 - 1, y0 - 1, x1 - 1, y1 - 1,
                          [&](int x, int y) { fill_rect(world, x, y, t + 2, t + 2, skin->outline); });
    walk_underground_line(x0, y0, x1, y1, [&](int x, int y) { fill_rect(world, x, y, t, t, skin->body); });
    if (t > 1) {
        draw_underground_line(world, x0, y0, x1, y1, skin->highlight);
        draw_underground_line(world, x0, y0 + t - 1, x1, y1 + t - 1, skin->shade);
    }
    if (knobs == 1) {
        const int ends[2][2] = {{x0, y0}, {x1, y1}};
        for (const auto& end : ends) {
            const int px = end[0] - 1, py = end[1] - 1;
            fill_rect(world, px, py, t + 2, t + 2, skin->outline);
            fill_rect(world, px, py, t + 1, t + 1, skin->body);
            plot_pixel(world, px, py, skin->highlight);
        }
    }
}

static uint32_t skin_letter_rgb(char letter, const SkinColours* skin) {
    switch (letter) {
        case 'b': return skin->body;
        case 'h': return skin->highlight;
        case 's': return skin->shade;
        case 'x': return skin->outline;
        case 'k': return 0x1B100C;  // sockets, nostrils, the dark mouth line
        case 't': return 0xFFF8E0;  // teeth
        default: return 0x000000;
    }
}

static bool skin_cell_opaque(char letter) { return letter != '.' && letter != ' '; }

// The two passes of skin-letter art, each pixel handed to put(px, py, rgb).
// Two passes so the ring of outline never covers a neighbouring letter.
template <typename Put>
static void skin_sprite_passes(const World* world, const char* const* rows, unsigned row_count, int width, int x,
                               int y, int mirror, const SkinColours* skin, Put put) {
    for (int pass = 0; pass < 2; ++pass) {
        for (unsigned i = 0; i < row_count; ++i) {
            const char* row = rows[i];
            const int py = y + (int)i;
            // A row paints its own buffer row, and the outline pass the rows either side.
            if (!underground_row_in_buffer(world, py) &&
                (pass == 1 || (!underground_row_in_buffer(world, py - 1) && !underground_row_in_buffer(world, py + 1))))
                continue;
            for (int j = 0; j < width && row[j] != '\0'; ++j) {
                if (!skin_cell_opaque(row[j])) continue;
                const int px = mirror == 1 ? x + width - 1 - j : x + j;
                if (pass == 0) {
                    put(px - 1, py, skin->outline);
                    put(px + 1, py, skin->outline);
                    put(px, py - 1, skin->outline);
                    put(px, py + 1, skin->outline);
                } else {
                    put(px, py, skin_letter_rgb(row[j], skin));
                }
            }
        }
    }
}

void draw_skinned_sprite(World* world, const char* const* rows, unsigned row_count, int width, int x, int y,
                         int mirror, const SkinColours* skin) {
    // Every pixel lies within one cell of the art's box.
    const int64_t left = (int64_t)x - 1, right = (int64_t)x + width;
    const int64_t top = (int64_t)y - 1, bottom = (int64_t)y + row_count;
    if (underground_box_is_off_buffer(world, left, right, top, bottom)) return;
    const int64_t offset = world->view_offset_y;
    if (left >= 0 && right < world->width && top + offset >= 0 && bottom + offset < world->height) {
        // All of it on the buffer: every pixel is written without the plot rule's clipping.
        uint32_t* const pixels = world->pixels;
        const size_t stride = (size_t)world->width;
        skin_sprite_passes(world, rows, row_count, width, x, y, mirror, skin, [&](int px, int py, uint32_t rgb) {
            pixels[(size_t)(py + offset) * stride + (size_t)px] = rgb;
        });
    } else {
        skin_sprite_passes(world, rows, row_count, width, x, y, mirror, skin,
                           [&](int px, int py, uint32_t rgb) { plot_pixel(world, px, py, rgb); });
    }
}

void draw_fossil_slab(World* world, int center_x, int center_y, int width, int height, uint32_t rgb) {
    const int top = center_y - height / 2, left = center_x - width / 2;
    const int right = left + width - 1, bottom = top + height - 1;
    const uint32_t rim = scale_rgb(rgb, 0.5f);
    // Two overlapping rim rectangles leave the four corner pixels unpainted.
    fill_span(world, left - 1, right + 1, top, bottom, rim);
    fill_span(world, left, right, top - 1, bottom + 1, rim);
    fill_span(world, left, right, top, bottom, rgb);
    fill_span(world, left, right, top, top, scale_rgb(rgb, 1.25f));
    // For an odd height this is the row above the bottom one.
    const int dark_row = center_y + height / 2 - 1;
    fill_span(world, left, right, dark_row, dark_row, scale_rgb(rgb, 0.8f));
    plot_pixel(world, left, top, rim);
    plot_pixel(world, center_x + width / 2 - 1, top, rim);
}

void draw_fish_fossil(World* world, int x, int y, int facing) {
    const uint32_t pale = 0xE9DFBF, dark = 0xB8A87E, eye = 0x3A2A1C;
    const int f = facing;
    for (int k = -9; k <= 5; ++k) plot_pixel(world, x + k * f, y, pale);
    static const int rib_offsets[6] = {-7, -5, -3, -1, 1, 3};
    for (int k : rib_offsets) {
        // The ribs nearest the tail are one row shorter below and sit lower above.
        const int q = std::abs(k) / 5;
        const int column = x + k * f;
        for (int r = y + q - 3; r <= y + q - 1; ++r) plot_pixel(world, column, r, pale);
        for (int r = y + 1; r <= y + 3 - q; ++r) plot_pixel(world, column, r, dark);
    }
    fill_ellipse(world, x + 8 * f, y, 3.8f, 3.0f, pale);
    plot_pixel(world, x + 9 * f, y - 1, eye);
    for (int r = y - 1; r <= y + 1; ++r) plot_pixel(world, x + 5 * f, r, dark);
    plot_pixel(world, x + 11 * f, y + 1, dark);
    draw_underground_line(world, x - 9 * f, y, x - 13 * f, y - 3, pale);
    draw_underground_line(world, x - 9 * f, y, x - 13 * f, y + 3, pale);
    plot_pixel(world, x - 12 * f, y - 1, dark);
    plot_pixel(world, x - 12 * f, y + 1, dark);
}

void draw_trilobite_fossil(World* world, int x, int y) {
    const uint32_t rim = 0xA29270, shell = 0xE4D8B4, eye = 0x3A2A1C, groove = 0x4A3E30;
    fill_ellipse(world, x, y, 7.0f, 4.4f, rim);
    fill_ellipse(world, x, y - 1, 6.6f, 3.6f, shell);
    fill_ellipse(world, x - 5, y, 3.4f, 4.0f, shell);
    plot_pixel(world, x - 6, y - 1, eye);
    plot_pixel(world, x - 4, y - 1, eye);
    for (int c = x - 2; c <= x + 6; c += 2)
        for (int r = y - 3; r <= y + 2; ++r) plot_pixel(world, c, r, groove);
    for (int c = x - 2; c <= x + 6; ++c) plot_pixel(world, c, y, rim);
    for (int c = x - 1; c <= x + 7; c += 2) {
        plot_pixel(world, c, y + 4, rim);
        plot_pixel(world, c, y - 4, rim);
    }
}

void draw_fern_fossil(World* world, int x, int y) {
    const uint32_t frond = 0xCFC09A;
    draw_underground_line(world, x - 9, y + 3, x + 9, y - 3, frond);
    for (int j = -7; j <= 7; j += 2) {
        // j / 3 truncates toward zero, so the two middle nodes sit on row y.
        const int node_row = y - j / 3;
        const int length = 4 - std::abs(j) / 3;
        draw_underground_line(world, x + j, node_row, x + j - 1, node_row - length, frond);
        draw_underground_line(world, x + j, node_row, x + j - 1, node_row + length, frond);
    }
}

void draw_crystal_prism(World* world, int centre, int base, int height, uint32_t colour, int dark_to_base) {
    const int top = base - height + 1;
    fill_span(world, centre - 1, centre + 1, top, base, colour);
    fill_span(world, centre - 1, centre - 1, top, base, mix_rgb(colour, 0xFFFFFF, 0.45f));
    const int shade_top = base - height / 2 + (dark_to_base == 1 ? 1 : 0);
    const int shade_bottom = dark_to_base == 1 ? base : base - 1;
    fill_span(world, centre + 1, centre + 1, shade_top, shade_bottom, scale_rgb(colour, 0.7f));
    plot_pixel(world, centre, base - height, mix_rgb(colour, 0xFFFFFF, 0.6f));
}

void draw_crystal_glow(World* world, int cx, int cy, int dy_max, int inner, int strength, uint32_t colour) {
    for (int dy = -9; dy <= dy_max; ++dy) {
        if (!underground_row_in_buffer(world, cy + dy)) continue;
        uint32_t* const row =
            world->pixels + (size_t)((uint32_t)(cy + dy) + (uint32_t)world->view_offset_y) * (size_t)world->width;
        // Every other pixel only: the halo is dithered, so dx keeps the parity of dy.
        for (int dx = (dy & 1) == 0 ? -8 : -9; dx <= 9; dx += 2) {
            const int d2 = dx * dx + dy * dy;
            const int x = cx + dx;
            if (d2 > inner && d2 <= 80 && (uint32_t)x < (uint32_t)world->width)
                row[x] = blend_rgb(row[x], colour, strength);
        }
    }
}
