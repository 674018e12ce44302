#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "scenery/landmarks.h"
#include "scenery/scenery.h"
#include "support/primitive_canvas.h"
#include "support/text_reader.h"
#include "support/world_ptr.h"
#include "world/random.h"
#include "world/terrain.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

// ---------------------------------------------------------------- pyramid

TEST(ShadedPyramid, rows_at_the_base_near_the_base_and_the_apex) {
    const uint32_t lit = 0xE8CC84, shadow = 0xBF9C56;
    Canvas canvas(120, 70);
    const int cx = 60, base = 66;
    draw_shaded_pyramid(canvas.get(), cx, base, 100, 64, lit, shadow);

    // The base row: 101 pixels, shadow from a quarter of the half-width right
    // of the centre, the leftmost pixel lightened by a quarter.
    EXPECT_EQ(canvas.at(cx - 51, base), SENTINEL);
    EXPECT_EQ(canvas.at(cx - 50, base), 0xEED9A3u);
    EXPECT_EQ(canvas.at(cx - 49, base), lit);
    EXPECT_EQ(canvas.at(cx + 12, base), lit);
    EXPECT_EQ(canvas.at(cx + 13, base), shadow);
    EXPECT_EQ(canvas.at(cx + 50, base), shadow);
    EXPECT_EQ(canvas.at(cx + 51, base), SENTINEL);

    // Every fourth row is a darker step line: 0.9 of each colour.
    const int step = base - 3;
    EXPECT_EQ(canvas.at(cx, step), 0xD0B776u);
    EXPECT_EQ(canvas.at(cx - 47, step), 0xDCC998u);  // half = 100 * 61 / 128 = 47
    EXPECT_EQ(canvas.at(cx + 47, step), 0xAB8C4Du);
    EXPECT_EQ(canvas.at(cx - 48, step), SENTINEL);

    // The apex (i = 63) is a single lit, stepped and lightened pixel.
    const int apex = base - 63;
    EXPECT_EQ(canvas.at(cx, apex), 0xDCC998u);
    EXPECT_EQ(canvas.at(cx - 1, apex), SENTINEL);
    EXPECT_EQ(canvas.at(cx + 1, apex), SENTINEL);
    for (int c = 0; c < 120; ++c) EXPECT_EQ(canvas.at(c, apex - 1), SENTINEL) << c;
}

TEST(ShadedPyramid, degenerate_and_huge_sizes_stay_inside_the_buffer) {
    struct Case {
        int center_x, base_y;
        unsigned base_width, height;
        bool draws;
    };
    const Case cases[] = {
        {32, 40, 60, 0, false},                     // no rows at all
        {32, 40, 60, 0x80000000u, true},            // 2 x height wraps to 0 in 32 bits
        {32, 40, 0xFFFFFFFFu, 0xFFFFFFFFu, true},   // rows and columns far past the buffer
        {-2000000000, 40, 0xFFFFFFFFu, 64, true},   // centre far left, the left face still reaches in
        {32, 2000000000, 0xFFFFFFFFu, 0xFFFFFFFFu, true},
        {32, -5, 60, 20, false},                    // standing above the buffer
    };
    for (const Case& c : cases) {
        Canvas canvas(64, 48);
        draw_shaded_pyramid(canvas.get(), c.center_x, c.base_y, c.base_width, c.height, 0x112233, 0x445566);
        EXPECT_EQ(canvas.count_changed() > 0, c.draws) << c.center_x << " " << c.base_y << " " << c.height;
    }
    // A pyramid whose half-width is huge has its shadow start far right of the
    // centre, compared as signed numbers: the whole visible row is lit.
    Canvas wide(64, 48);
    draw_shaded_pyramid(wide.get(), 0, 40, 0xFFFFFFFFu, 8, 0x112233, 0x445566);
    for (int c = 1; c < 64; ++c) EXPECT_EQ(wide.at(c, 40), 0x112233u) << c;
}

// ---------------------------------------------------------------- captions

TEST(LandmarkCaption, board_posts_and_text_of_one_kind) {
    Canvas canvas(64, 40);
    // "NEW YORK": w = 31, so the board's left edge L = 30 - 37 / 2 = 12.
    draw_landmark_caption(canvas.get(), LANDMARK_NEW_YORK, 30, 30);
    const uint32_t post = 0x6B3E1F, frame = 0x3A2412, rim = 0x7A4A24, panel = 0x2A1A10, ink = 0xFFF3C2;

    // Frame 39 wide over rows 15..25, rim one pixel in, panel one more.
    EXPECT_EQ(canvas.at(10, 20), SENTINEL);
    EXPECT_EQ(canvas.at(11, 15), frame);
    EXPECT_EQ(canvas.at(49, 25), frame);
    EXPECT_EQ(canvas.at(50, 20), SENTINEL);
    EXPECT_EQ(canvas.at(30, 14), SENTINEL);
    EXPECT_EQ(canvas.at(12, 16), rim);
    EXPECT_EQ(canvas.at(48, 24), rim);
    EXPECT_EQ(canvas.at(13, 17), panel);
    EXPECT_EQ(canvas.at(47, 23), panel);
    EXPECT_EQ(canvas.at(14, 18), panel);  // two panel columns before the text

    // Two posts, two wide, five rows showing below the frame down to the base row.
    for (int row = 26; row <= 30; ++row) {
        EXPECT_EQ(canvas.at(14, row), post) << row;
        EXPECT_EQ(canvas.at(15, row), post) << row;
        EXPECT_EQ(canvas.at(45, row), post) << row;
        EXPECT_EQ(canvas.at(46, row), post) << row;
        EXPECT_EQ(canvas.at(16, row), SENTINEL) << row;
        EXPECT_EQ(canvas.at(44, row), SENTINEL) << row;
    }
    for (int c = 0; c < 64; ++c) EXPECT_EQ(canvas.at(c, 31), SENTINEL) << c;

    EXPECT_EQ(read_small_text(canvas.get(), 13, 48, 18, 1, {ink}), "NEW YORK");
}

TEST(LandmarkCaption, every_kind_reads_its_name_on_a_board_sized_to_it) {
    for (int kind = 0; kind < LANDMARK_COUNT; ++kind) {
        Canvas canvas(120, 30);
        draw_landmark_caption(canvas.get(), kind, 60, 25);
        const int n = (int)strlen(landmark_names[kind]);
        int first = -1, last = -1;
        for (int c = 0; c < 120; ++c)
            if (canvas.at(c, 10) == 0x3A2412u) {
                if (first < 0) first = c;
                last = c;
            }
        EXPECT_EQ(last - first + 1, 4 * n - 1 + 8) << landmark_names[kind];
        EXPECT_EQ(read_small_text(canvas.get(), first, last + 1, 13, 1, {0xFFF3C2}), landmark_names[kind]);
    }
    // Widths stated for two captions.
    EXPECT_STREQ(landmark_names[LANDMARK_NEW_YORK], "NEW YORK");
    EXPECT_STREQ(landmark_names[LANDMARK_SEATTLE], "SEATTLE WASHINGTON");
}

TEST(LandmarkCaption, kinds_outside_the_table_draw_nothing) {
    for (int kind : {-1, 10, 11, INT_MIN, INT_MAX}) {
        Canvas canvas(64, 40);
        draw_landmark_caption(canvas.get(), kind, 30, 30);
        EXPECT_EQ(canvas.count_changed(), 0) << kind;
    }
}

// ---------------------------------------------------------------- pictures

// A landmark drawn on its own, centred at (x, b) on a canvas wide enough for every picture.
struct Picture {
    Canvas canvas;
    int x, b;
    Picture(unsigned kind, int facing, double t = 0.0, int hour = 0, int minute = 0, uint32_t fill = SENTINEL)
        : canvas(300, 130, 0, fill), x(150), b(115) {
        canvas.world->total_time = t;
        canvas.world->clock_hour = hour;
        canvas.world->clock_minute = minute;
        draw_landmark(canvas.get(), kind, x, b, facing);
    }
    uint32_t at(int dx, int dy) const { return canvas.at(x + dx, b + dy); }
};

TEST(LandmarkPictures, kinds_above_nine_draw_the_standing_stones) {
    const Picture stones(LANDMARK_WILTSHIRE, 1);
    EXPECT_GT(stones.canvas.count_changed(), 0);
    for (unsigned kind : {10u, 12u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        const Picture other(kind, -1);
        EXPECT_EQ(other.canvas.pixels, stones.canvas.pixels) << kind;
    }
}

TEST(LandmarkPictures, standing_stones_carry_the_same_weathering_spots) {
    // Spots (column, row) relative to each stone's foot, below the lintels;
    // the altar stone lies over the middle stone's spot at row -4.
    const std::set<std::pair<int, int>> spots[5] = {
        {{2, -16}, {1, -11}, {0, -9}, {-2, -10}},
        {{0, -19}, {-2, -20}, {1, -18}, {0, -9}},
        {{-1, -3}, {0, -16}},
        {{2, -19}, {2, -20}, {0, -19}, {2, -10}},
        {{0, -8}, {-1, -5}, {2, -9}, {-1, -3}},
    };
    const int offsets[5] = {-34, -17, 0, 17, 34};
    const Picture p(LANDMARK_WILTSHIRE, 1);
    for (int s = 0; s < 5; ++s) {
        std::set<std::pair<int, int>> found;
        for (int dy = -22; dy <= 0; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (p.at(offsets[s] + dx, dy) == 0x625E5Au) found.insert({dx, dy});
        EXPECT_EQ(found, spots[s]) << "stone " << s;
    }
}

// The pixels of one colour as offsets from the clock's centre.
std::set<std::pair<int, int>> pixels_of(const Picture& p, uint32_t rgb, int cy) {
    std::set<std::pair<int, int>> out;
    for (int dy = -8; dy <= 8; ++dy)
        for (int dx = -8; dx <= 8; ++dx)
            if (p.at(dx, cy + dy) == rgb) out.insert({dx, dy});
    return out;
}

TEST(LandmarkPictures, clock_tower_hands_show_the_worlds_clock) {
    struct Case {
        int hour, minute;
        std::set<std::pair<int, int>> hands;
    };
    const Case cases[] = {
        // Minute hand to two, hour hand just past ten.
        {10, 10, {{0, 0}, {1, 0}, {2, -1}, {3, -1}, {3, -2}, {4, -2}, {0, -1}, {-1, -1}, {-1, -2}}},
        // Both straight up, the minute hand longer.
        {12, 0, {{0, 0}, {0, -1}, {0, -2}, {0, -3}, {0, -4}, {0, -5}}},
        {0, 0, {{0, 0}, {0, -1}, {0, -2}, {0, -3}, {0, -4}, {0, -5}}},
    };
    for (const Case& c : cases) {
        for (int facing : {1, -1}) {
            const Picture p(LANDMARK_LONDON, facing, 0.0, c.hour, c.minute);
            EXPECT_EQ(pixels_of(p, 0x1A1208, -60), c.hands) << c.hour << ":" << c.minute;
        }
    }
    // The afternoon shows on the same twelve-hour dial.
    const Picture three(LANDMARK_LONDON, 1, 0.0, 3, 0);
    const Picture fifteen(LANDMARK_LONDON, 1, 0.0, 15, 0);
    EXPECT_EQ(three.canvas.pixels, fifteen.canvas.pixels);
    const Picture nine(LANDMARK_LONDON, 1, 0.0, 9, 0);
    EXPECT_NE(three.canvas.pixels, nine.canvas.pixels);
}

TEST(LandmarkPictures, mirrored_parts_stand_on_the_facings_side) {
    struct Probe {
        unsigned kind;
        int facing;
        int dx, dy;
        uint32_t rgb;
    };
    const Probe probes[] = {
        // The leaning tower's top row is centred 7 columns toward the lean.
        {LANDMARK_PISA, 1, 2, -61, 0xEDE3C8},
        {LANDMARK_PISA, 1, 1, -61, SENTINEL},
        {LANDMARK_PISA, -1, -12, -61, 0xEDE3C8},
        {LANDMARK_PISA, -1, -2, -61, 0xC7BEA8},  // the shaded edge stays on the right
        {LANDMARK_PISA, -1, -1, -61, SENTINEL},
        {LANDMARK_PISA, -1, -13, -61, SENTINEL},
        // Its cathedral on the other side, shaded at its right end either way.
        {LANDMARK_PISA, 1, -15, -1, 0xCFC3A4},
        {LANDMARK_PISA, 1, -14, -1, SENTINEL},
        {LANDMARK_PISA, -1, 45, -1, 0xCFC3A4},
        {LANDMARK_PISA, -1, 46, -1, SENTINEL},
        // The sphinx: the split between its forepaws and its eyes mirror exactly.
        {LANDMARK_GIZA, 1, 8, -3, 0xA88444},
        {LANDMARK_GIZA, -1, 8, -3, 0xD8B070},
        {LANDMARK_GIZA, -1, -9, -3, 0xA88444},
        {LANDMARK_GIZA, 1, -9, -29, 0x4A3418},
        {LANDMARK_GIZA, 1, -4, -29, 0x4A3418},
        {LANDMARK_GIZA, -1, 9, -29, 0x4A3418},
        {LANDMARK_GIZA, -1, 4, -29, 0x4A3418},
        // The clock tower's hall: x + 8 .. x + 59 for facing -1, shaded end on its right.
        {LANDMARK_LONDON, -1, 8, -1, 0xD6B884},
        {LANDMARK_LONDON, -1, 52, -1, 0xA88C58},
        {LANDMARK_LONDON, -1, 59, -1, 0xA88C58},
        {LANDMARK_LONDON, -1, 60, -1, SENTINEL},
        {LANDMARK_LONDON, 1, -60, -1, 0xD6B884},
        {LANDMARK_LONDON, 1, -61, -1, SENTINEL},
        // The courthouse beside the arch: x - 77 .. x - 47 for facing -1.
        {LANDMARK_ST_LOUIS, -1, -77, -1, 0xE8DCC0},
        {LANDMARK_ST_LOUIS, -1, -78, -1, SENTINEL},
        {LANDMARK_ST_LOUIS, -1, -47, -1, 0xC8BC9E},
        {LANDMARK_ST_LOUIS, 1, 77, -1, 0xC8BC9E},
        {LANDMARK_ST_LOUIS, 1, 78, -1, SENTINEL},
        // The statue's tablet on the side away from the torch.
        {LANDMARK_NEW_YORK, -1, 9, -45, 0xB8E8D4},
        {LANDMARK_NEW_YORK, -1, 13, -45, 0xB8E8D4},
        {LANDMARK_NEW_YORK, 1, -11, -45, 0xB8E8D4},
        {LANDMARK_NEW_YORK, 1, -12, -45, SENTINEL},
        {LANDMARK_NEW_YORK, -1, -5, -52, 0x6FBFA0},  // the raised arm's lowest row
        {LANDMARK_NEW_YORK, -1, -5, -69, 0x6FBFA0},  // and its highest
    };
    for (const Probe& p : probes) {
        const Picture picture(p.kind, p.facing);
        EXPECT_EQ(picture.at(p.dx, p.dy), p.rgb)
            << "kind " << p.kind << " facing " << p.facing << " at " << p.dx << "," << p.dy;
    }
}

TEST(LandmarkPictures, curved_profiles_follow_their_formulas) {
    struct Probe {
        unsigned kind;
        int dx, dy;
        uint32_t rgb;
    };
    const Probe probes[] = {
        // Needle tower: feet splayed to 17, a cross-bar at g = 4 from -14 to 14,
        // the waist pinched to 5.
        {LANDMARK_SEATTLE, -17, 0, 0xF2F2F2},
        {LANDMARK_SEATTLE, -18, 0, SENTINEL},
        {LANDMARK_SEATTLE, 17, 0, 0xC8CCD8},
        {LANDMARK_SEATTLE, -14, -4, 0xC8CCD8},
        {LANDMARK_SEATTLE, -15, -4, SENTINEL},
        {LANDMARK_SEATTLE, 14, -4, 0xC8CCD8},
        {LANDMARK_SEATTLE, 15, -4, SENTINEL},
        {LANDMARK_SEATTLE, -5, -35, 0xF2F2F2},
        {LANDMARK_SEATTLE, -6, -35, SENTINEL},
        {LANDMARK_SEATTLE, -3, -35, SENTINEL},
        // Lattice tower: legs three wide at the ground, the outer pixel highlighted.
        {LANDMARK_PARIS, -24, 0, 0xA88C70},
        {LANDMARK_PARIS, -23, 0, 0x7A6450},
        {LANDMARK_PARIS, -22, 0, 0x7A6450},
        {LANDMARK_PARIS, -21, 0, SENTINEL},
        {LANDMARK_PARIS, 22, 0, 0x4A3A2C},
        {LANDMARK_PARIS, 24, 0, 0x4A3A2C},
        {LANDMARK_PARIS, 25, 0, SENTINEL},
        // Its arch peaks at b - 20 and meets the legs 13 rows up.
        {LANDMARK_PARIS, 0, -20, 0x7A6450},
        {LANDMARK_PARIS, -17, -13, 0x7A6450},
        {LANDMARK_PARIS, 17, -13, 0x7A6450},
        // Mausoleum: the crescent of shade on the dome's right (the finial's
        // base covers its first column on the top row).
        {LANDMARK_AGRA, 4, -52, 0xD8D0C4},
        {LANDMARK_AGRA, 6, -52, 0xD8D0C4},
        {LANDMARK_AGRA, 7, -52, 0xF6F2EA},
        {LANDMARK_AGRA, 5, -43, 0xF6F2EA},
        {LANDMARK_AGRA, 6, -43, 0xD8D0C4},
        {LANDMARK_AGRA, 12, -43, 0xD8D0C4},
        {LANDMARK_AGRA, 13, -43, 0xF6F2EA},
    };
    for (const Probe& p : probes) {
        const Picture picture(p.kind, 1);
        EXPECT_EQ(picture.at(p.dx, p.dy), p.rgb) << "kind " << p.kind << " at " << p.dx << "," << p.dy;
    }
}

TEST(LandmarkPictures, lights_follow_the_time) {
    struct Probe {
        unsigned kind;
        double t;
        int dx, dy;
        uint32_t rgb;
    };
    const Probe probes[] = {
        {LANDMARK_SEATTLE, 0.6, 0, -99, SENTINEL},  // 1.6 t = 0.96
        {LANDMARK_SEATTLE, 0.7, 0, -99, 0xFF3030},
        {LANDMARK_LAS_VEGAS, 0.4, 51, -95, SENTINEL},
        {LANDMARK_LAS_VEGAS, 0.6, 51, -95, 0xFF3030},
        {LANDMARK_PARIS, 0.4, 0, -98, SENTINEL},
        {LANDMARK_PARIS, 0.6, 0, -98, 0xFFE27A},
        {LANDMARK_ST_LOUIS, 0.0, -9, -58, 0xFFFFFF},
        {LANDMARK_ST_LOUIS, 0.0, 25, -30, 0xFFFFFF},
        {LANDMARK_ST_LOUIS, 1.2, -20, -41, 0xFFFFFF},
        {LANDMARK_ST_LOUIS, 1.2, 14, -63, 0xFFFFFF},
        {LANDMARK_ST_LOUIS, 1.2, 25, -30, 0x7D8BA7},  // back to the arch's own colour
        // The flame's body reaches up to b - 79 at t = 0, to b - 78 when sin(9 t) = -1.
        {LANDMARK_NEW_YORK, 0.0, 5, -79, 0xFFB020},
        {LANDMARK_NEW_YORK, 0.5235988, 5, -79, SENTINEL},
    };
    for (const Probe& p : probes) {
        const Picture picture(p.kind, 1, p.t);
        EXPECT_EQ(picture.at(p.dx, p.dy), p.rgb) << "kind " << p.kind << " t " << p.t;
    }
    // Long-running clocks (and a clock gone wrong) still draw.
    for (double t : {1.0e12, -3.5, 1.0e300}) {
        for (unsigned kind = 0; kind < (unsigned)LANDMARK_COUNT; ++kind) {
            const Picture picture(kind, 1, t);
            EXPECT_GT(picture.canvas.count_changed(), 0) << kind << " " << t;
        }
    }
}

TEST(LandmarkPictures, steel_arch_shades_from_light_to_dark_with_seams) {
    const Picture p(LANDMARK_ST_LOUIS, 1);
    // The centre column: plain (170, 182, 203), its underside in shade, its
    // outer edge highlighted, a seam at height 71.
    EXPECT_EQ(p.at(0, -67), SENTINEL);
    EXPECT_EQ(p.at(0, -68), 0x7D8696u);
    EXPECT_EQ(p.at(0, -70), 0xAAB6CBu);
    EXPECT_EQ(p.at(0, -71), 0x9CA7BAu);
    EXPECT_EQ(p.at(0, -74), 0xDDE2EAu);
    EXPECT_EQ(p.at(0, -75), SENTINEL);
    // The end columns are single highlight pixels on the base row.
    EXPECT_EQ(p.at(-36, 0), 0xEFF3F8u);
    EXPECT_EQ(p.at(-36, -1), 0xB8A888u);  // the arch's foot
    EXPECT_EQ(p.at(36, 0), 0xCBD1DCu);
}

TEST(LandmarkPictures, beam_blends_over_what_is_already_there) {
    const Picture over_black(LANDMARK_LAS_VEGAS, 1, 0.0, 0, 0, 0x000000);
    EXPECT_EQ(over_black.at(-7, -42), 0x1D1C12u);  // (29, 28, 18)
    EXPECT_EQ(over_black.at(-7, -43), 0x000000u);  // the beam is dotted
    EXPECT_EQ(over_black.at(-6, -42), 0x0E0E09u);  // half the strength beside it
}

TEST(LandmarkPictures, pictures_near_and_past_the_edges_clip) {
    for (unsigned kind = 0; kind < (unsigned)LANDMARK_COUNT; ++kind) {
        for (int x : {-130, -1, 0, 63, 193, INT_MIN / 2}) {
            for (int b : {-40, 0, 30, 300}) {
                Canvas canvas(64, 40, 5);
                draw_landmark(canvas.get(), kind, x, b, 1);
                draw_landmark(canvas.get(), kind, x, b, -1);
                draw_landmark_caption(canvas.get(), (int)kind, x, b);
            }
        }
    }
}

// ---------------------------------------------------------------- placement

// The slot layout written out plainly: a seed-keyed chain hash per 1300-px
// slot and five salted draws from it.
uint32_t model_slot_hash(uint32_t seed, int32_t s) {
    const uint32_t key = (seed ^ 0x1A4D3u) * 0x9E3779B1u;
    return lowbias32(lowbias32((uint32_t)s + 0x7F4A7C15u) ^ key) * 0x9E3779B1u;
}
float model_unit(uint32_t h, uint32_t salt) { return (float)(lowbias32(h + salt) & 0xFFFFFFu) / 16777216.0f; }
bool model_present(uint32_t h) { return model_unit(h, 0x01234567u) <= 0.55f; }
int model_pick(uint32_t h) { return (int)(model_unit(h, 0x0CFADA3Du) * 10.0f) % 10; }

struct ModelSlot {
    bool present;
    bool rerolled;
    int kind, facing;
    int64_t centre;
};

ModelSlot model_slot(uint32_t seed, int32_t s) {
    const uint32_t a = model_slot_hash(seed, s);
    ModelSlot m{};
    m.present = model_present(a);
    m.kind = model_pick(a);
    const uint32_t prev = model_slot_hash(seed, s - 1);
    if (model_present(prev) && model_pick(prev) == m.kind) {
        m.kind = (m.kind + 1 + (int)(model_unit(a, 0x9EBE397Eu) * 7.0f)) % 10;
        m.rerolled = true;
    }
    m.centre = 1300 * (int64_t)s + 160 + (int)(model_unit(a, 0x870F0FD2u) * 980.0f);
    m.facing = model_unit(a, 0x92E6A4A8u) < 0.5f ? 1 : -1;
    return m;
}

bool model_site_clear(const World* w, int64_t c) {
    const int h0 = sample_terrain_height(w, (int)c);
    const int hl = sample_terrain_height(w, (int)c - 28);
    const int hr = sample_terrain_height(w, (int)c + 28);
    if (h0 < 0 || h0 > 4 || hl < 0 || hl > 5 || hr < 0 || hr > 5) return false;
    if (w->road_active) {
        for (int64_t t : {c - 40, c + 40})
            if ((float)t > (float)w->road_start_x && (float)t < (float)w->road_end_x) return false;
    }
    return true;
}

void clear(World* w) { memset(w->pixels, 0, (size_t)w->width * (size_t)w->height * sizeof(uint32_t)); }
std::vector<uint32_t> snapshot(const World* w) {
    return std::vector<uint32_t>(w->pixels, w->pixels + (size_t)w->width * (size_t)w->height);
}

TEST(LandmarkPlacement, slots_match_direct_draws_for_two_seeds) {
    int drawn = 0, refused = 0, rerolled = 0, empty = 0;
    for (uint32_t seed : {0x5EED1234u, 0x00000007u}) {
        WorldPtr world(world_create(320, 180, seed));
        ASSERT_TRUE(world);
        World* w = world.get();
        ASSERT_EQ(w->forced_landmark, 0);
        w->road_active = 0;
        w->lake_active = 0;
        w->hills_active = 0;
        for (int32_t s = -100; s < 200; ++s) {
            const ModelSlot m = model_slot(w->seed, s);
            // The view is centred on the slot's centre; no neighbouring slot
            // can reach it, as centres lie at least 321 px apart.
            w->camera_x = (double)(m.centre - 160) + 0.75;
            const bool stands = m.present && model_site_clear(w, m.centre);
            for (int pass : {0, 1}) {
                clear(w);
                if (stands) {
                    const int ground = w->ground_row - sample_terrain_height(w, (int)m.centre);
                    if (pass == 0)
                        draw_landmark(w, (unsigned)m.kind, 160, ground + 3, m.facing);
                    else
                        draw_landmark_caption(w, m.kind, 164, ground + 8);
                }
                const std::vector<uint32_t> expected = snapshot(w);
                clear(w);
                draw_landmarks(w, pass);
                ASSERT_EQ(snapshot(w), expected) << "seed " << seed << " slot " << s << " pass " << pass;
            }
            if (!m.present) ++empty;
            else if (!stands) ++refused;
            else {
                ++drawn;
                rerolled += m.rerolled;
            }
        }
    }
    // The sweep has seen every branch of the placement.
    EXPECT_GT(drawn, 20);
    EXPECT_GT(refused, 20);
    EXPECT_GT(empty, 20);
    EXPECT_GT(rerolled, 0);
}

TEST(LandmarkPlacement, a_road_within_forty_pixels_clears_the_slot) {
    WorldPtr world(world_create(320, 180, 0x5EED1234u));
    World* w = world.get();
    w->road_active = 0;
    w->lake_active = 0;
    w->hills_active = 0;
    // The first slot right of zero that holds a landmark on open ground.
    int32_t s = 0;
    ModelSlot m{};
    for (;; ++s) {
        m = model_slot(w->seed, s);
        if (m.present && model_site_clear(w, m.centre)) break;
    }
    w->camera_x = (double)(m.centre - 160);
    const double c = (double)m.centre;
    struct Case {
        double start, end;
        bool drawn;
    };
    const Case cases[] = {
        {c + 40.0, c + 400.0, true},   // begins exactly at c + 40: not strictly inside
        {c + 39.0, c + 400.0, false},
        {c - 400.0, c - 40.0, true},
        {c - 400.0, c - 39.0, false},
        {c - 400.0, c + 400.0, false},
        {c - 20.0, c + 20.0, true},    // a short road between the test points
    };
    for (const Case& k : cases) {
        w->road_active = 1;
        w->road_start_x = k.start;
        w->road_end_x = k.end;
        clear(w);
        draw_landmarks(w, 0);
        bool any = false;
        for (uint32_t p : snapshot(w)) any = any || p != 0;
        EXPECT_EQ(any, k.drawn) << k.start - c << " .. " << k.end - c;
        clear(w);
        draw_landmarks(w, 1);
        any = false;
        for (uint32_t p : snapshot(w)) any = any || p != 0;
        EXPECT_EQ(any, k.drawn) << "caption, " << k.start - c << " .. " << k.end - c;
    }
}

TEST(LandmarkPlacement, forced_landmark_stands_on_the_ground_line_whatever_its_value) {
    struct Case {
        int32_t forced;
        unsigned kind;
    };
    const Case cases[] = {
        {1, LANDMARK_PISA},
        {13, LANDMARK_LAS_VEGAS},
        {10, LANDMARK_ST_LOUIS},
        {-5, 0},                  // (2^32 - 6) mod 10, never a negative remainder
        {INT_MIN, 7},             // 2^31 - 1 mod 10
        {INT_MAX, 6},
    };
    WorldPtr world(world_create(320, 180, 0x00000007u));
    World* w = world.get();
    w->camera_x = 123456.5;
    w->total_time = 2.25;
    for (const Case& c : cases) {
        w->forced_landmark = c.forced;
        const int sx = (int)(320 * 0.6f);
        clear(w);
        draw_landmark(w, c.kind, sx, w->ground_row + 3, 1);
        std::vector<uint32_t> expected = snapshot(w);
        clear(w);
        draw_landmarks(w, 0);
        EXPECT_EQ(snapshot(w), expected) << c.forced;

        clear(w);
        draw_landmark_caption(w, (int)c.kind, sx + 4, w->ground_row + 8);
        expected = snapshot(w);
        clear(w);
        draw_landmarks(w, 1);
        EXPECT_EQ(snapshot(w), expected) << c.forced;
    }
}

TEST(LandmarkPlacement, far_away_cameras_draw_without_overflow) {
    WorldPtr world(world_create(320, 180, 0x00000007u));
    World* w = world.get();
    w->forced_landmark = 0;
    for (double camera : {-1.0e15, -2147483648.0, 2147483000.0, 2147483647.0, 1.0e15, 1.0e300}) {
        w->camera_x = camera;
        draw_landmarks(w, 0);
        draw_landmarks(w, 1);
    }
}

}  // namespace
