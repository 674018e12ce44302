// The trims around panels and the small pixel heart.
#include <gtest/gtest.h>

#include "art/firework_colours.h"
#include "holidays/holidays.h"
#include "holidays/holiday_canvas.h"

using namespace holiday_canvas;

namespace {

// A panel 40 wide at column 20, rows 20..39 of a 100 x 70 canvas.
const int PX = 20, PY = 20, PW = 40, PH = 20;

// Each call builds a fresh 100 x 70 sentinel canvas, sets the holiday and clock on its world and
// trims the fixed panel, so no test sees another's pixels. The width can be overridden to try zero
// and negative panels while the height stays PH.
Canvas trimmed(int32_t holiday, double t, int width = PW) {
    Canvas canvas(100, 70);
    canvas.get()->holiday_mode = holiday;
    canvas.get()->total_time = t;
    draw_holiday_trim(canvas.get(), PX, PY, width, PH);
    return canvas;
}

}  // namespace

TEST(PixelHeart, big_and_small_hearts) {
    Canvas big(10, 10), small(10, 10);
    // The same origin and colour with size flag 1 and 0 give 18 and 6 pixels. Only the big heart
    // gets the lighter highlight in its left lobe and the gap at the notch.
    draw_pixel_heart(big.get(), 2, 2, 0xFF3B6B, 1);
    draw_pixel_heart(small.get(), 2, 2, 0xFF3B6B, 0);
    EXPECT_EQ(big.count_changed(), 18);
    EXPECT_EQ(small.count_changed(), 6);
    EXPECT_EQ(big.at(3, 2), 0xFF9DB5u) << "highlight in the left lobe";
    EXPECT_EQ(big.at(4, 2), SENTINEL) << "the notch";
    EXPECT_EQ(big.at(4, 6), 0xFF3B6Bu) << "the point";
    EXPECT_EQ(small.at(3, 2), SENTINEL);
    EXPECT_EQ(small.at(3, 4), 0xFF3B6Bu);
}

TEST(HolidayTrim, nothing_outside_the_holidays) {
    // Codes 0, 10 and -2 are not trimmed holidays, so not a single pixel of the canvas changes.
    for (int32_t holiday : {0, 10, -2}) EXPECT_EQ(trimmed(holiday, 0.0).count_changed(), 0) << holiday;
}

TEST(HolidayTrim, christmas_lights_step_along_the_top_edge) {
    // The first two lights share a colour; the knot drawn after the lights covers the first.
    const uint32_t* c = firework_colours;
    // 0.6 s later every light has moved on by one colour. For example, light 1 at column PX + 3
    // shows colour 0 at the start and colour 1 later.
    const Canvas start = trimmed(HOLIDAY_CHRISTMAS, 0.0), later = trimmed(HOLIDAY_CHRISTMAS, 0.6);
    EXPECT_EQ(start.at(PX - 2, PY - 3), 0x1E8A3Au);
    for (int i = 1; i < 9; ++i) {
        EXPECT_EQ(start.at(PX - 2 + 5 * i, PY - 3), c[(i - 1) % 5]) << i;
        EXPECT_EQ(later.at(PX - 2 + 5 * i, PY - 3), c[i % 5]) << i;
    }
    // The wire runs along row PY - 4 with a green pixel every 5 columns from PX.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(start.at(PX + 5 * i, PY - 4), 0x1E8A3Au) << i;
    // Lights sit 5 columns apart from PX - 2, so a 40-wide panel holds nine of them. A tenth would
    // fall at PX + 43.
    EXPECT_EQ(start.at(PX + 43, PY - 3), SENTINEL) << "no tenth light";
    EXPECT_EQ(start.at(PX - 2, PY - 4), 0xE8302Au) << "bow";
    EXPECT_EQ(start.at(PX + PW + 1, PY - 4), 0xE8302Au);
    EXPECT_EQ(start.at(PX + PW + 2, PY - 2), 0x1E8A3Au) << "knot";

    // A zero width leaves a single light and wire pixel, and both corner decorations still get
    // drawn.
    const Canvas bare = trimmed(HOLIDAY_CHRISTMAS_EVE, 0.0, 0);
    // One wire pixel, two knots of six (the first covering the one light) and two bows.
    EXPECT_EQ(bare.count_changed(), 1 + 12 + 2);
    EXPECT_EQ(bare.at(PX, PY - 4), 0x1E8A3Au);
    // A width below 0 still lets the first light and wire pixel in; here both
    // knots and both bows land on the same pixels.
    const Canvas narrow = trimmed(HOLIDAY_CHRISTMAS_EVE, 0.0, -3);
    // With width -3 the two knots and the two bows overlap, so the count is 1 + 6 + 1 rather than
    // 1 + 12 + 2.
    EXPECT_EQ(narrow.count_changed(), 1 + 6 + 1);
    EXPECT_EQ(narrow.at(PX, PY - 4), 0x1E8A3Au);
    EXPECT_EQ(narrow.at(PX - 2, PY - 4), 0xE8302Au);
}

TEST(HolidayTrim, veterans_day_pennants_and_new_year_sparkles) {
    const Canvas flags = trimmed(HOLIDAY_VETERANS_DAY, 0.0);
    const uint32_t order[3] = {0xD6283A, 0xFFFFFF, 0x23408E};
    for (int k = 0; k < 10; ++k) {
        // Pennants sit 4 columns apart and cycle red, white, blue by k % 3. For example, k = 3 at
        // PX + 12 is red again.
        EXPECT_EQ(flags.at(PX + 4 * k, PY - 4), order[k % 3]) << k;
        EXPECT_EQ(flags.at(PX + 4 * k + 1, PY - 2), order[k % 3]) << k;
    }
    // Ten pennants of 7 pixels each account for every changed pixel, so nothing else is drawn for
    // this holiday.
    EXPECT_EQ(flags.count_changed(), 10 * 7);

    EXPECT_EQ(trimmed(HOLIDAY_NEW_YEAR, 0.0).count_changed(), 0);
    const Canvas sparkles = trimmed(HOLIDAY_NEW_YEARS_EVE, 0.3);
    // At 0.3 s only the first four sparkle spots (offsets 0 to 18) are lit. Offsets 24, 30 and 36
    // stay bare.
    for (int off = 0; off < PW; off += 6) {
        const bool shown = off <= 18;
        EXPECT_EQ(sparkles.at(PX + off, PY - 3) == 0xFFD23Fu, shown) << off;
        EXPECT_EQ(sparkles.at(PX + off + 3, PY - 5) == 0xFFFFFFu, shown) << off;
    }
}

TEST(HolidayTrim, halloween_spider_hangs_below_the_middle) {
    Canvas canvas(100, 80);
    canvas.get()->holiday_mode = HOLIDAY_HALLOWEEN;
    draw_holiday_trim(canvas.get(), 30, 20, 40, 20);  // sin(30) < -0.98: n = 0
    const int mid = 50, bottom = 40;
    // The thread hangs from the middle column, 30 + 40 / 2 = 50, for five rows below the panel's
    // bottom edge.
    for (int r = bottom + 1; r <= bottom + 5; ++r) EXPECT_EQ(canvas.at(mid, r), 0xB8B0C8u) << r;
    EXPECT_EQ(canvas.at(mid, bottom + 6), 0xE02020u) << "eye";
    EXPECT_EQ(canvas.at(mid - 2, bottom + 7), 0x16101Eu);
    EXPECT_EQ(canvas.at(mid, bottom), SENTINEL);
    // Column 24 is six columns left of the panel's left edge at 30.
    EXPECT_EQ(canvas.at(24, bottom + 3), 0xE8742Au) << "jack-o'-lantern beside the lower left corner";
}

TEST(HolidayTrim, lanterns_and_pumpkins_hang_beside_the_panel) {
    const Canvas lanterns = trimmed(HOLIDAY_LUNAR_NEW_YEAR, 0.0);
    // For Lunar New Year the lanterns hang outside the panel. Their cords start above its top
    // corners.
    EXPECT_EQ(lanterns.at(PX - 7, PY - 7), 0xFFD23Fu) << "cord";
    EXPECT_EQ(lanterns.at(PX + PW + 8, PY + 2), 0xE74F47u) << "glowing centre";
    const Canvas pumpkins = trimmed(HOLIDAY_THANKSGIVING, 0.0);
    // The pumpkins sit six columns outside each side, three rows below the panel's bottom.
    EXPECT_EQ(pumpkins.at(PX - 6, PY + PH + 3), 0xE8742Au);
    EXPECT_EQ(pumpkins.at(PX + PW + 6, PY + PH + 3), 0xE8742Au);
}
