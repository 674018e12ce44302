/*
 * Tests draw_hero_boat and draw_hero_sailboat by drawing into a primitive_canvas Canvas and
 * checking single pixels, colour counts and count_changed, with any pixel still equal to SENTINEL
 * taken as undrawn. Each check builds a fresh BoatScene, overrides only the field under test
 * (kind, sky colour, altitude factor, phase or phase time), draws once and inspects the result.
 * Expected positions are offsets from the boat's left edge, found from its length and the fixed
 * centre column, and from the water row.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "paint/primitives.h"
#include "support/primitive_canvas.h"
#include "vehicles/vehicles.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

// A 160 x 80 canvas with a bright sky, the water line on row 60 and the boat's
// centre on column 80, at time 0 so no boat bobs.
struct BoatScene {
    Canvas canvas{160, 80};
    // Sets the fields the boat drawing reads: activity BOAT in the CRUISE phase, which the
    // sailboat test shows has the sail fully up, and a bright sky at altitude 0, which the lights
    // test treats as day. Tests then change one field at a time.
    BoatScene(uint32_t boat_kind) {
        World* w = canvas.get();
        w->seed = 1;
        w->lake_seed = 5;
        w->boat_kind = boat_kind;
        w->activity = ACTIVITY_BOAT;
        w->activity_phase = BOAT_PHASE_CRUISE;
        w->total_time = 0.0;
        w->palette.sky_middle = 0x80C0FF;
        w->altitude_factor = 0.0f;
        w->hero_speed = 0.0f;
    }
    World* get() { return canvas.get(); }
    uint32_t at(int x, int y) const { return canvas.at(x, y); }
};

const int WATER = 60;
const int CENTRE = 80;

// Integer division rounds half the length down, so the 46-pixel tugboat starts at 80 - 23 = 57 and
// the 92-pixel cruise ship at 80 - 46 = 34.
int left_edge(int length) { return CENTRE - length / 2; }

}  // namespace

TEST(Boats, take_their_colour_from_the_crossing_hash) {
    // Seed 1 and lake seed 5 give a trip hash with h & 3 = 2 and h mod 5 = 0.
    struct Case {
        uint32_t kind;
        int length;
        int dx, dy;  // a pixel of the boat's own colour, from its left edge and water line
        uint32_t colour;
    };
    // Each case names one pixel that must hold the boat's own body colour, as an offset from the
    // left edge and the water line. For the tugboat that is (57 + 2, 60 - 2) = (59, 58); the
    // cruise ship's probe sits on the water row itself.
    const Case cases[] = {
        {BOAT_TUGBOAT, 46, 2, -2, 0x2FB05A},
        {BOAT_JET_SKI, 24, 20, -2, 0xFF4FA0},
        {BOAT_SPEEDBOAT, 42, 30, -2, 0xE8442A},
        {BOAT_DUCK_FLOAT, 30, 10, -2, 0x6FD0FF},
        {BOAT_CRUISE_SHIP, 92, 40, 0, 0x1FA89A},
    };
    for (const Case& c : cases) {
        BoatScene s(c.kind);
        draw_hero_boat(s.get(), CENTRE, WATER, 0);
        EXPECT_EQ(s.at(left_edge(c.length) + c.dx, WATER + c.dy), c.colour) << c.kind;
    }
}

TEST(Boats, kinds_outside_the_motor_boats_draw_nothing) {
    // The first two values lie on either side of the motor-boat kinds drawn above, and the last
    // two are far out of range; count_changed of 0 requires that not one pixel is touched.
    for (uint32_t kind : {0u, 6u, 99u, 0xFFFFFFFFu}) {
        BoatScene s(kind);
        draw_hero_boat(s.get(), CENTRE, WATER, 0);
        EXPECT_EQ(s.canvas.count_changed(), 0) << kind;
    }
}

TEST(Boats, lights_follow_the_darkness) {
    struct Case {
        uint32_t sky;
        float altitude;
        bool side_lights;
        uint32_t tug_masthead;
        bool cruise_masthead;
    };
    // Each case sets sky and altitude together. The second case pins the boundary: altitude
    // exactly 0.3 under the day sky already turns the side lights on while the tug's masthead
    // stays 0xE6E6F0. The grey sky switches that masthead to 0xFFE070, and only the night sky
    // lights the cruise ship's masthead.
    const Case cases[] = {
        {0x80C0FF, 0.0f, false, 0xE6E6F0, false},  // day
        {0x80C0FF, 0.3f, true, 0xE6E6F0, false},   // exactly 0.3: lights on, masthead still white
        {0x787878, 0.0f, true, 0xFFE070, false},   // 0.33
        {0x101020, 0.0f, true, 0xFFE070, true},    // night
    };
    for (const Case& c : cases) {
        BoatScene tug(BOAT_TUGBOAT);
        tug.get()->palette.sky_middle = c.sky;
        tug.get()->altitude_factor = c.altitude;
        draw_hero_boat(tug.get(), CENTRE, WATER, 0);
        const int X = left_edge(46);
        // The checks below do not name their case, so this labels every failure in the loop with
        // the sky, in hex, and the altitude.
        SCOPED_TRACE(::testing::Message() << std::hex << c.sky << " " << c.altitude);
        EXPECT_EQ(tug.at(X + 40, WATER - 16), c.tug_masthead);
        // Comparing with == lets one bool require the light colour when side lights are on and
        // forbid it when they are off.
        EXPECT_EQ(tug.at(X + 44, WATER - 5) == 0xFF4040u, c.side_lights);
        EXPECT_EQ(tug.at(X + 44, WATER - 6) == 0x40FF70u, c.side_lights);

        BoatScene ship(BOAT_CRUISE_SHIP);
        ship.get()->palette.sky_middle = c.sky;
        ship.get()->altitude_factor = c.altitude;
        draw_hero_boat(ship.get(), CENTRE, WATER, 0);
        const int S = left_edge(92);
        EXPECT_EQ(ship.at(S + 90, WATER - 9) == 0xFF4040u, c.side_lights);
        EXPECT_EQ(ship.at(S + 75, WATER - 25) == 0xFFE070u, c.cruise_masthead);
    }
}

TEST(Boats, cruise_ship_windows_are_lit_by_night_and_glint_by_day) {
    auto count_windows = [](uint32_t sky, uint32_t rgb) {
        BoatScene s(BOAT_CRUISE_SHIP);
        s.get()->palette.sky_middle = sky;
        draw_hero_boat(s.get(), CENTRE, WATER, 0);
        int n = 0;
        for (uint32_t p : s.canvas.pixels) n += p == rgb;
        return n;
    };
    // 51 windows of four pixels across the three tiers.
    const int lit = count_windows(0x101020, 0xFFD36B), dark_at_night = count_windows(0x101020, 0x2A4C86);
    // At night every window pixel is either lit 0xFFD36B or dark 0x2A4C86, 51 x 4 = 204 in all,
    // with the lit ones in the majority. By day some of those 204 take the glint colour 0x6F9CE0.
    EXPECT_EQ(lit + dark_at_night, 51 * 4);
    EXPECT_GT(lit, dark_at_night);
    EXPECT_EQ(count_windows(0x787878, 0xFFD36B), 0);  // 0.33 is not yet dark enough
    const int glints = count_windows(0x80C0FF, 0x6F9CE0);
    EXPECT_EQ(count_windows(0x80C0FF, 0x2A4C86) + glints, 51 * 4);
    EXPECT_GT(glints, 0);
}

TEST(Boats, cruise_ship_bow_rakes_up_to_its_highest_rail) {
    BoatScene s(BOAT_CRUISE_SHIP);
    draw_hero_boat(s.get(), CENTRE, WATER, 0);
    // X is the cruise ship's last column, 34 + 91 = 125. Rows 50 and 52 are drawn there but row 53
    // is not, and the loop keeps the hull colour 0x1FA89A out of x 118 to 125 at every row.
    const int X = left_edge(92) + 91;
    EXPECT_EQ(s.at(X, WATER - 10), 0xC8CCD8u);
    EXPECT_EQ(s.at(X, WATER - 8), 0xF4F4F8u);
    EXPECT_EQ(s.at(X, WATER - 7), SENTINEL);
    for (int c = 84; c <= 91; ++c)
        for (int y = 0; y < 80; ++y) EXPECT_NE(s.at(left_edge(92) + c, y), 0x1FA89Au) << c;
}

TEST(Sailboat, hoists_its_sail_while_the_hero_boards) {
    // Rows of the sail above the hero's head (and its halo): the sail's rows 0..16.
    auto sail_pixels = [](int first_row, int last_row, uint32_t phase, float phase_time) {
        BoatScene s(BOAT_SAILBOAT);
        s.get()->activity_phase = phase;
        s.get()->phase_time = phase_time;
        draw_hero_sailboat(s.get(), CENTRE, WATER, 0);
        int n = 0;
        for (int y = WATER - 38 + first_row; y <= WATER - 38 + last_row; ++y)
            for (int x = 0; x < 160; ++x) n += s.at(x, y) != SENTINEL;
        return n;
    };
    // At phase_time 0.7 rows 0 to 14 are still empty while row 15 is drawn, so the sail rises from
    // its bottom. By 1.2 and in the cruise and arrive phases its top row is drawn, and a NaN
    // phase_time must draw no sail.
    EXPECT_EQ(sail_pixels(0, 16, BOAT_PHASE_BOARD, 0.2f), 0);
    EXPECT_EQ(sail_pixels(0, 14, BOAT_PHASE_BOARD, 0.7f), 0);  // half hoisted
    EXPECT_GT(sail_pixels(15, 15, BOAT_PHASE_BOARD, 0.7f), 0);
    EXPECT_GT(sail_pixels(0, 0, BOAT_PHASE_BOARD, 1.2f), 0);
    EXPECT_GT(sail_pixels(0, 0, BOAT_PHASE_CRUISE, 0.0f), 0);
    EXPECT_GT(sail_pixels(0, 0, BOAT_PHASE_ARRIVE, 0.0f), 0);
    EXPECT_EQ(sail_pixels(0, 16, BOAT_PHASE_BOARD, NAN), 0);
}

TEST(Boats, clip_at_every_edge_without_wrapping) {
    // No expectations here: it passes if every draw returns, with the boat far past each edge as
    // well as on the first and last column and row. Kind 0 goes to draw_hero_sailboat and kinds 1
    // to 5 go to draw_hero_boat.
    for (uint32_t kind = 0; kind <= 5; ++kind)
        for (int x : {-200, -40, 0, 159, 200})
            for (int y : {-100, 0, 79, 120}) {
                BoatScene s(kind);
                if (kind == 0) draw_hero_sailboat(s.get(), x, y, 1);
                else draw_hero_boat(s.get(), x, y, 1);
            }
}
