// The holiday trims around panels, and the small pixel heart.
#include <cmath>

#include "art/firework_colours.h"
#include "holidays/holiday_paint.h"
#include "holidays/holidays.h"
#include "maths/colour.h"
#include "paint/primitives.h"
#include "world/random.h"

// Pennants take these colours in turn by their index off/4.
static const uint32_t PENNANT_COLOURS[3] = {0xD6283A, 0xFFFFFF, 0x23408E};

void draw_pixel_heart(World* world, int x, int y, uint32_t rgb, int big) {
    // The big heart has two 2 x 2 lobes on rows y..y+1, a full row pair y+1..y+2, a 3-wide row at
    // y+3 and a tip at (x+2, y+4). It ends with a half-lightened highlight on its left lobe. The
    // small heart is the same shape at 3 x 3.
    if (big) {
        fill_span(world, x, x + 1, y, y + 1, rgb);
        fill_span(world, x + 3, x + 4, y, y + 1, rgb);
        fill_span(world, x, x + 4, y + 1, y + 2, rgb);
        fill_span(world, x + 1, x + 3, y + 3, y + 3, rgb);
        plot_pixel(world, x + 2, y + 4, rgb);
        plot_pixel(world, x + 1, y, lighten(rgb, 0.5f));
    } else {
        plot_pixel(world, x, y, rgb);
        plot_pixel(world, x + 2, y, rgb);
        fill_span(world, x, x + 2, y + 1, y + 1, rgb);
        plot_pixel(world, x + 1, y + 2, rgb);
    }
}

// A string of lights over the top edge, knotted and bowed at both ends.
static void draw_christmas_trim(World* world, int x, int y, int w, int right, double time) {
    const int64_t step = truncate_wide(time_phase(time, 2.0f, 5.0));  // five colours in turn
    // Bulbs sit every 5 columns at x+off-2 on row y-3, with a green wire knot at x+off on row y-4.
    // The loop runs while off < w + 4, so w = 12 gives four bulbs, at off 0, 5, 10 and 15.
    for (int off = 0; off - 4 < w; off += 5) {
        plot_pixel(world, x + off - 2, y - 3, firework_colours[non_negative_mod(step + (off - 2) / 5, 5)]);
        plot_pixel(world, x + off, y - 4, 0x1E8A3A);
    }
    // A green 3 x 2 bow with a red knot closes each end: one just left of x, the other from column
    // right.
    fill_span(world, x - 3, x - 1, y - 3, y - 2, 0x1E8A3A);
    fill_span(world, right, right + 2, y - 3, y - 2, 0x1E8A3A);
    plot_pixel(world, x - 2, y - 4, 0xE8302A);
    plot_pixel(world, right + 1, y - 4, 0xE8302A);
}

static void draw_halloween_trim(World* world, int x, int w, int bottom, double time) {
    draw_jack_o_lantern(world, x - 6, bottom + 3, 3, x & 7);
    draw_jack_o_lantern(world, (int)((int64_t)x + w + 6), bottom + 3, 3, 3);
    // The spider's bob includes the panel's column, so it also moves as the panel drifts.
    const int n = floor_to_int(2.0f * sinf(time_phase(time, 1.4f, TWO_PI) + (float)x) + 2.0f);
    // The middle column is taken in 64 bits and then narrowed. The caller's bounds keep it within
    // int.
    const int mid = (int)((int64_t)x + w / 2);
    fill_span(world, mid, mid, bottom + 1, bottom + n + 5, 0xB8B0C8);
    fill_span(world, mid - 1, mid + 1, bottom + n + 6, bottom + n + 7, 0x16101E);
    plot_pixel(world, mid - 2, bottom + n + 7, 0x16101E);
    plot_pixel(world, mid + 2, bottom + n + 7, 0x16101E);
    plot_pixel(world, mid - 2, bottom + n + 5, 0x16101E);
    plot_pixel(world, mid + 2, bottom + n + 5, 0x16101E);
    plot_pixel(world, mid, bottom + n + 6, 0xE02020);
}

void draw_holiday_trim(World* world, int x, int y, int width, int height) {
    const int32_t holiday = world->holiday_mode;
    // Any holiday_mode outside 1..9 draws no trim.
    if (holiday < 1 || holiday > 9) return;
    // Panels are small; a rectangle past the buffer's reach is not a panel, and
    // the bound keeps right and bottom within int.
    if (width < -(1 << 16) || height < -(1 << 16) || width > 1 << 16 || height > 1 << 16) return;
    // With x and y within ±2^20 and sizes within ±2^16, right and bottom stay near ±1.1 million,
    // far inside int.
    if (x < -(1 << 20) || x > (1 << 20) || y < -(1 << 20) || y > (1 << 20)) return;
    const double time = holiday_time(world);
    const int right = x + width, bottom = y + height;
    switch (holiday) {
        case HOLIDAY_CHRISTMAS_EVE:
        case HOLIDAY_CHRISTMAS:
            draw_christmas_trim(world, x, y, width, right, time);
            break;
        case HOLIDAY_VALENTINES_DAY:
            // Both hearts are 5 x 5 at the top corners: the left one covers x-5..x-1, and the
            // right one starts at right+1.
            draw_pixel_heart(world, x - 5, y - 5, 0xFF3B6B, 1);
            draw_pixel_heart(world, right + 1, y - 5, 0xFF7AA8, 1);
            break;
        case HOLIDAY_THANKSGIVING:
            draw_pumpkin(world, x - 6, bottom + 3, 3);
            draw_pumpkin(world, right + 6, bottom + 3, 3);
            break;
        case HOLIDAY_LUNAR_NEW_YEAR:
            // A sway of zero hangs both trim lanterns still.
            draw_red_lantern(world, x - 7, y - 4, 0.0f);
            draw_red_lantern(world, right + 8, y - 4, 0.0f);
            break;
        case HOLIDAY_VETERANS_DAY:
            // Each pennant is 3 wide and 2 tall, with a point pixel below, spaced 4 columns apart.
            // A width of zero or less draws none.
            for (int off = 0; off < width; off += 4) {
                const uint32_t c = PENNANT_COLOURS[(off / 4) % 3];
                fill_span(world, x + off, x + off + 2, y - 4, y - 3, c);
                plot_pixel(world, x + off + 1, y - 2, c);
            }
            break;
        case HOLIDAY_HALLOWEEN:
            draw_halloween_trim(world, x, width, bottom, time);
            break;
        default: {  // New Year's Day and New Year's Eve
            const float sparkle = time_phase(time, 4.0f, TWO_PI);
            for (int off = 0; off < width; off += 6) {
                // Points every 6 columns sparkle while their sine is above 0.2. Because off jumps
                // 6 radians between points, neighbours sparkle at different moments. The negated
                // test also skips a point whose sine is not a number.
                if (!(sinf((float)off + sparkle) > 0.2f)) continue;
                plot_pixel(world, x + off, y - 3, 0xFFD23F);
                plot_pixel(world, x + off + 3, y - 5, 0xFFFFFF);
            }
            break;
        }
    }
}
