// A band drawn across a wide view must show, column for column, what a view
// one column wide shows at the same place, whatever rows either view cuts:
// the ground fill shares rows between neighbouring columns and caches colours
// along the way, and the objects clip their rows and columns once; none of it
// may change a pixel.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenery/landscape.h"
#include "scenery/scenery.h"
#include "support/primitive_canvas.h"

using primitive_canvas::Canvas;

namespace {

constexpr int tile_widths[3] = {150, 390, 690};
constexpr int min_heights[3] = {26, 16, 8};
constexpr int max_heights[3] = {72, 46, 26};
constexpr double parallaxes[3] = {0.10, 0.26, 0.46};

// A 180-row view with the band's position `offset` at its first column.
Canvas fill_canvas(int width, int view_offset_y, uint32_t sky, int forced_type, unsigned layer, int offset) {
    Canvas c(width, 180, view_offset_y);
    World* w = c.get();
    w->seed = 2718;
    w->ground_row = 136;
    w->palette.sky_middle = sky;
    w->palette.sky_horizon = 0xC0D0E0;
    w->palette.snow = 0xFAFAFF;
    w->palette.snow_cover = 1.0f;
    w->palette.peak_sharpness = 0.6f;
    w->forced_landscape_type = forced_type;
    w->camera_x = (offset + 0.5) / parallaxes[layer];
    return c;
}

void draw(Canvas& c, unsigned layer) {
    draw_landscape_layer(c.get(), parallaxes[layer], layer, min_heights[layer], max_heights[layer], 0x607080, 1);
}

}  // namespace

TEST(LandscapeFill, a_wide_view_shows_each_column_as_a_view_one_column_wide_does) {
    // Every type forced, and the unforced band placed so a border between two
    // tiles lies mid-view; views cut at the top, whole, and cut at the ground;
    // by day (no window lit) and at dusk (some lit, the warning lights on).
    const int widths[] = {97, 130};
    const int view_offsets[] = {-100, -85, -70, 0, 30, 60};
    const uint32_t skies[] = {0x80C0FF, 0x606A70};
    for (uint32_t sky : skies) {
        for (unsigned layer = 0; layer < 3; ++layer) {
            for (int forced = 0; forced <= LANDSCAPE_COUNT; ++forced) {
                const int offset = 7 * tile_widths[layer] - 50;
                for (int width : widths) {
                    for (int view_offset_y : view_offsets) {
                        Canvas wide = fill_canvas(width, view_offset_y, sky, forced, layer, offset);
                        draw(wide, layer);
                        for (int s = 0; s < width; ++s) {
                            // The same view, and the view moved 23 rows down and 60 up,
                            // whose edges cut the band elsewhere.
                            for (int shift : {0, 23, -60}) {
                                Canvas narrow =
                                    fill_canvas(1, view_offset_y + shift, sky, forced, layer, offset + s);
                                draw(narrow, layer);
                                for (int r = std::max(0, -shift); r < std::min(180, 180 - shift); ++r)
                                    ASSERT_EQ(wide.at(s, r), narrow.at(0, r + shift))
                                        << "sky " << sky << " layer " << layer << " forced " << forced
                                        << " width " << width << " view " << view_offset_y << " shift " << shift
                                        << " column " << s << " row " << r;
                            }
                        }
                    }
                }
            }
        }
    }
}

TEST(LandscapeFill, objects_across_several_tiles_stand_where_a_view_one_column_wide_puts_them) {
    // The object painters share outline samples along the band; a view wide
    // enough for three tiles must still stand every object of every tile on
    // its own tile's outline.
    for (unsigned layer = 0; layer < 3; ++layer) {
        const int width = 3 * tile_widths[layer];
        const int offset = 5 * tile_widths[layer] - tile_widths[layer] / 2;
        Canvas wide = fill_canvas(width, 0, 0x80C0FF, 0, layer, offset);
        draw(wide, layer);
        for (int s = 0; s < width; ++s) {
            Canvas narrow = fill_canvas(1, 0, 0x80C0FF, 0, layer, offset + s);
            draw(narrow, layer);
            for (int r = 0; r < 180; ++r)
                ASSERT_EQ(wide.at(s, r), narrow.at(0, r)) << "layer " << layer << " column " << s << " row " << r;
        }
    }
}
