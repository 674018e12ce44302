// The decoration layer as a whole: when it draws, where props may stand,
// the banner signs and the dragon dance.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "art/firework_colours.h"
#include "holidays/holiday_canvas.h"
#include "holidays/holiday_paint.h"
#include "world/places.h"
#include "maths/colour.h"
#include "world/random.h"
#include "world/terrain.h"

using namespace holiday_canvas;

namespace {

const uint32_t SEED = 0x2468ACE1u;

// Puts the camera so that world column `level_x` (start of a level stretch) is at screen column `screen`.
void aim_camera(World* w, int level_x, int screen) { w->camera_x = (double)(level_x - screen); }

}  // namespace

TEST(HolidayLayer, draws_nothing_unless_the_day_is_a_holiday) {
    const int32_t holidays[] = {HOLIDAY_NONE, 10, -1, INT32_MAX, INT32_MIN};
    for (int32_t holiday : holidays) {
        SCOPED_TRACE(holiday);
        Canvas canvas(320, 180);
        set_up(canvas.get(), SEED, holiday);
        canvas.get()->camera_x = 100000.0;
        draw_holiday_decorations(canvas.get());
        draw_holiday_props(canvas.get());
        draw_banner_signs(canvas.get());
        EXPECT_EQ(canvas.count_changed(), 0);
    }
}

TEST(HolidayLayer, every_holiday_dresses_a_long_stretch_of_ground) {
    for (int32_t holiday = 1; holiday <= 9; ++holiday) {
        SCOPED_TRACE(holiday);
        Canvas canvas(640, 180);
        set_up(canvas.get(), SEED, holiday);
        canvas.get()->camera_x = 100000.0;
        draw_holiday_decorations(canvas.get());
        EXPECT_GT(canvas.count_changed(), 200);
    }
}

TEST(HolidayLayer, a_road_under_the_whole_view_keeps_props_and_banners_away) {
    Canvas canvas(320, 180);
    World* w = canvas.get();
    set_up(w, SEED, HOLIDAY_CHRISTMAS);
    w->camera_x = 100000.0;
    w->road_active = 1;
    w->road_start_x = 99000.0;
    w->road_end_x = 101500.0;
    draw_holiday_decorations(w);
    EXPECT_EQ(canvas.count_changed(), 0);
}

TEST(HolidayLayer, the_same_ground_holds_different_props_on_the_two_new_year_days) {
    Canvas day(640, 180), eve(640, 180);
    set_up(day.get(), SEED, HOLIDAY_NEW_YEAR);
    set_up(eve.get(), SEED, HOLIDAY_NEW_YEARS_EVE);
    day.get()->camera_x = eve.get()->camera_x = 52000.0;
    draw_holiday_props(day.get());
    draw_holiday_props(eve.get());
    EXPECT_NE(day.pixels, eve.pixels);
}

TEST(FlatSpot, level_ground_away_from_road_and_piers_is_free) {
    Canvas canvas(320, 180);
    World* w = canvas.get();
    set_up(w, SEED, HOLIDAY_CHRISTMAS);
    // Bare ground at height 0, so a lake's flattening beside its piers leaves it level.
    const int x0 = find_level_stretch(w, 50000, 40, 0);
    ASSERT_GE(x0, 0);
    const int x = x0 + 20;
    EXPECT_EQ(is_flat_spot(w, x, 6), 1);

    // The probes lie 8 px to each side; only a point strictly inside the road refuses the place.
    struct RoadCase {
        const char* name;
        double start, end;
        int free;
    } roads[] = {
        {"road ends on the right probe", (double)x + 8, (double)x + 500, 1},
        {"road begins a pixel before the right probe", (double)x + 7, (double)x + 500, 0},
        {"road ends on the left probe", (double)x - 500, (double)x - 8, 1},
        {"road ends a pixel past the left probe", (double)x - 500, (double)x - 7, 0},
    };
    for (const RoadCase& c : roads) {
        SCOPED_TRACE(c.name);
        w->road_active = 1;
        w->road_start_x = c.start;
        w->road_end_x = c.end;
        EXPECT_EQ(is_flat_spot(w, x, 6), c.free);
    }
    w->road_active = 0;

    w->lake_active = 1;
    w->pier_length = 20;
    w->lake_start_x = (double)x + 7 + 12;  // the pier zone begins 12 px before the lake
    w->lake_end_x = (double)x + 2000;
    EXPECT_EQ(is_flat_spot(w, x, 6), 0);
    w->lake_start_x = (double)x + 8 + 12;
    EXPECT_EQ(is_flat_spot(w, x, 6), 1);
}

TEST(FlatSpot, a_one_pixel_slope_at_the_probe_refuses_the_place) {
    Canvas canvas(320, 180);
    World* w = canvas.get();
    set_up(w, SEED, HOLIDAY_CHRISTMAS);
    int found = 0;
    for (int x = 40000; x < 60000 && !found; ++x) {
        const int h = sample_terrain_height(w, x);
        if (h < 0 || sample_terrain_height(w, x - 6) != h) continue;
        if (sample_terrain_height(w, x + 6) != h + 1) continue;
        EXPECT_EQ(is_flat_spot(w, x, 6), 0);
        found = 1;
    }
    EXPECT_EQ(found, 1);
}

namespace {

// Finds a banner cell with a sign and puts it at screen column 160.
int aim_at_banner(World* w, int* gy) {
    const uint32_t key = hash_key(w->seed, 0xBA22);
    for (int m = 100; m < 400; ++m) {
        const int x = m * 520 + 70 + (int)(hash_unit_salted(spread_chain_hash(key, m), 0x870F0FD2u) * 240.0f);
        if (!is_flat_spot(w, x, 30)) continue;
        aim_camera(w, x, 160);
        *gy = w->ground_row - sample_terrain_height(w, x);
        return x;
    }
    return -1;
}

}  // namespace

TEST(BannerSigns, christmas_day_board_posts_words_and_chasing_lights) {
    Canvas canvas(320, 180);
    World* w = canvas.get();
    set_up(w, SEED, HOLIDAY_CHRISTMAS);
    int gy = 0;
    ASSERT_GE(aim_at_banner(w, &gy), 0);
    draw_banner_signs(w);

    // "CHRISTMAS" is the wider line: 9 x 8 - 2 = 70, so the board is 82 wide.
    const int left = 160 - 41, right = left + 82;
    EXPECT_EQ(canvas.at(left - 1, gy - 45), 0x8A5A2Bu);  // post highlight above the frame
    EXPECT_EQ(canvas.at(left + 1, gy - 1), 0x6B3E1Fu);   // post down to the ground
    EXPECT_EQ(canvas.at(right - 2, gy - 30 + 0), 0x1E8A3Au) << "frame covers the right post";
    EXPECT_EQ(canvas.at(right, gy - 5), 0x6B3E1Fu);
    EXPECT_EQ(canvas.at(left + 2, gy - 41), 0xD35861u);  // the board's lit top row
    EXPECT_EQ(canvas.at(left + 2, gy - 40), 0xC4202Cu);
    EXPECT_EQ(canvas.at(left, gy - 42), 0x1E8A3Au);
    EXPECT_EQ(canvas.at(left - 1, gy), SENTINEL);
    // Chase lights above the frame, stepping twice a second.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(canvas.at(left + 4 * k, gy - 44), firework_colours[k % 5]) << k;
    EXPECT_EQ(canvas.at(left + 2, gy - 44), SENTINEL);

    Canvas later(320, 180);
    set_up(later.get(), SEED, HOLIDAY_CHRISTMAS);
    later.get()->camera_x = w->camera_x;
    later.get()->total_time = 0.5;
    draw_banner_signs(later.get());
    for (int k = 0; k < 6; ++k) EXPECT_EQ(later.at(left + 4 * k, gy - 44), firework_colours[(k + 1) % 5]) << k;
}

TEST(BannerSigns, quiet_holidays_have_no_lights_and_every_sign_has_a_fringe) {
    struct Case {
        int32_t holiday;
        int board_width;
        bool lights;
    } cases[] = {{HOLIDAY_CHRISTMAS_EVE, 114, true}, {HOLIDAY_VALENTINES_DAY, 122, false},
                 {HOLIDAY_THANKSGIVING, 106, false}, {HOLIDAY_VETERANS_DAY, 82, false},
                 {HOLIDAY_LUNAR_NEW_YEAR, 66, true}, {HOLIDAY_NEW_YEAR, 74, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holiday);
        Canvas canvas(320, 180);
        World* w = canvas.get();
        set_up(w, SEED, c.holiday);
        int gy = 0;
        ASSERT_GE(aim_at_banner(w, &gy), 0);
        draw_banner_signs(w);
        const int left = 160 - (c.board_width >> 1);
        EXPECT_EQ(canvas.at(left + 4, gy - 44) != SENTINEL, c.lights);
        // At t = 0 the first fringe dot hangs on row gy - 11 (0.6 sin 2 + 0.6 >= 1).
        EXPECT_NE(canvas.at(left + 2, gy - 11), SENTINEL);
        EXPECT_NE(canvas.at(left + c.board_width - 1, gy - 43), SENTINEL) << "frame's last column";
        EXPECT_EQ(canvas.at(left + c.board_width + 1, gy - 30), SENTINEL) << "nothing right of the post";
    }
}

TEST(DragonDance, head_body_and_tail_on_level_ground) {
    Canvas canvas(320, 180);
    World* w = canvas.get();
    set_up(w, SEED, HOLIDAY_LUNAR_NEW_YEAR);
    const int x0 = find_level_stretch(w, 60000, 170);
    ASSERT_GE(x0, 0);
    aim_camera(w, x0, 75);  // screen columns 75..245 stand on level ground
    const int gy = GROUND_ROW - sample_terrain_height(w, x0);
    w->total_time = 15.0;   // head at column 205, segment 13 at 101, the tail at 93
    draw_dragon_dance(w);

    EXPECT_EQ(canvas.count_changed(), 1832);
    // Head: bob (int)(3 sin 75) = -1, so its top row is gy - 21; eye and pupil.
    EXPECT_EQ(canvas.at(205, gy - 21), 0xFF6A5Au);
    EXPECT_EQ(canvas.at(207, gy - 18), 0xFFFFFFu);
    EXPECT_EQ(canvas.at(209, gy - 17), 0x101010u);
    EXPECT_EQ(canvas.at(219, gy - 14), 0xFFFFFFu);  // teeth
    // Odd segments red, even gold.
    EXPECT_EQ(canvas.at(197, gy - 10), 0xE0202Cu);
    EXPECT_EQ(canvas.at(189, gy - 8), 0xFFC21Fu);
    // Tail tuft: bob (int)(3 sin 64) = 2, rows gy - 18..gy - 13, and its two tip pixels.
    EXPECT_EQ(canvas.at(93, gy - 18), 0xFFC21Fu);
    EXPECT_EQ(canvas.at(93, gy - 19), SENTINEL);
    EXPECT_EQ(canvas.at(90, gy - 17), 0xE0202Cu);
    EXPECT_EQ(canvas.at(89, gy - 18), 0xE0202Cu);
}

TEST(DragonDance, a_segment_on_the_road_is_left_out_and_its_neighbours_stay) {
    Canvas canvas(320, 180);
    World* w = canvas.get();
    set_up(w, SEED, HOLIDAY_LUNAR_NEW_YEAR);
    const int x0 = find_level_stretch(w, 60000, 170);
    ASSERT_GE(x0, 0);
    aim_camera(w, x0, 75);
    const int gy = GROUND_ROW - sample_terrain_height(w, x0);
    w->total_time = 15.0;
    // Segment 5 stands at screen column 165; the road covers only that column.
    const double column = w->camera_x + 165.0;
    w->road_active = 1;
    w->road_start_x = column - 0.5;
    w->road_end_x = column + 0.5;
    draw_dragon_dance(w);
    EXPECT_EQ(canvas.at(165, gy - 8), SENTINEL);
    EXPECT_NE(canvas.at(173, gy - 8), SENTINEL);
    EXPECT_NE(canvas.at(157, gy - 8), SENTINEL);
}

TEST(DragonDance, legs_swap_six_times_a_second) {
    // At t = 10 (step 60) the head stands with its legs apart (columns -1..0 and
    // 3..4); at t = 10.2 (step 61) together (0..1 and 2..3).
    struct Case {
        double t;
        bool apart;
    } cases[] = {{10.0, true}, {10.2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        Canvas canvas(320, 180);
        World* w = canvas.get();
        set_up(w, SEED, HOLIDAY_LUNAR_NEW_YEAR);
        const int x0 = find_level_stretch(w, 60000, 320);
        ASSERT_GE(x0, 0);
        aim_camera(w, x0, 0);
        const int gy = GROUND_ROW - sample_terrain_height(w, x0);
        w->total_time = c.t;
        draw_dragon_dance(w);
        const int head = (int)(17.0f * (float)c.t - 50.0f);
        EXPECT_EQ(canvas.at(head - 1, gy - 3) == 0x2A1A14u, c.apart);
        EXPECT_EQ(canvas.at(head + 1, gy - 3) == 0x2A1A14u, !c.apart);
        EXPECT_EQ(canvas.at(head + 4, gy - 3) == 0x2A1A14u, c.apart);
    }
}

TEST(HolidayLayer, the_column_pass_places_props_from_the_salted_column_hash) {
    // Builds every site from the column's hash under its five salts and
    // paints it directly; the column pass must give the same picture,
    // columns left of zero included.
    struct Case {
        int32_t holiday;
        double camera_x;
    } cases[] = {{HOLIDAY_CHRISTMAS, -5.0}, {HOLIDAY_VETERANS_DAY, 73000.5}, {HOLIDAY_NEW_YEARS_EVE, -48000.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holiday);
        Canvas actual(320, 180), expected(320, 180);
        set_up(actual.get(), SEED, c.holiday);
        set_up(expected.get(), SEED, c.holiday);
        actual.get()->camera_x = expected.get()->camera_x = c.camera_x;
        draw_holiday_props(actual.get());

        World* w = expected.get();
        const int camx = (int)floor(c.camera_x);
        const uint32_t key = holiday_key(SEED, c.holiday) * 0x9E3779B1u;
        int drawn = 0;
        for (int col = floor_div(camx - 30, 24); col <= floor_div(camx + 320 + 30, 24); ++col) {
            PropSite s{};
            s.column_index = col;
            s.column_seed = lowbias32(lowbias32((uint32_t)col + 0x7F4A7C15u) ^ key);
            s.column_hash = s.column_seed * 0x9E3779B1u;
            if (hash_unit_salted(s.column_hash, 0x01234567u) > 0.58f) continue;
            s.prop_x = 24 * col + 4 + (int)(hash_unit_salted(s.column_hash, 0x870F0FD2u) * 16.0f);
            if (!is_flat_spot(w, s.prop_x, 6)) continue;
            s.screen_x = s.prop_x - camx;
            s.ground_y = w->ground_row - sample_terrain_height(w, s.prop_x);
            s.pick = hash_unit_salted(s.column_hash, 0x0CFADA3Du);
            s.facing_u = hash_unit_salted(s.column_hash, 0x92E6A4A8u);
            s.facing = s.facing_u < 0.5f ? 1 : -1;
            s.phase = (int)(hash_unit_salted(s.column_hash, 0x18D26F13u) * 8.0f);
            if (c.holiday == HOLIDAY_CHRISTMAS) draw_christmas_prop(w, &s);
            else if (c.holiday == HOLIDAY_VETERANS_DAY) draw_veterans_day_prop(w, &s);
            else draw_new_year_prop(w, &s);
            ++drawn;
        }
        EXPECT_GT(drawn, 2);
        EXPECT_EQ(actual.pixels, expected.pixels);
    }
}

TEST(BannerSigns, the_fringe_runs_to_the_last_dot_before_the_right_post) {
    // Christmas Eve: board 114 wide, fringe dots at off = 0, 3, ..., 108.
    Canvas canvas(320, 180);
    World* w = canvas.get();
    set_up(w, SEED, HOLIDAY_CHRISTMAS_EVE);
    int gy = 0;
    ASSERT_GE(aim_at_banner(w, &gy), 0);
    draw_banner_signs(w);
    const int left = 160 - 57;
    for (int off = 0; off <= 111; ++off) {
        const bool dot = off % 3 == 0 && off <= 108;
        const bool seen = canvas.at(left + 2 + off, gy - 12) == 0x1E8A3Au || canvas.at(left + 2 + off, gy - 11) == 0x1E8A3Au;
        EXPECT_EQ(seen, dot) << off;
    }
}

TEST(BannerSigns, a_sign_half_outside_the_view_is_clipped_not_moved) {
    // The same stretch seen through a wide view and through a narrow one
    // 150 columns further right, where the sign's left half lies off the buffer.
    Canvas wide(400, 180), narrow(200, 180);
    set_up(wide.get(), SEED, HOLIDAY_CHRISTMAS);
    set_up(narrow.get(), SEED, HOLIDAY_CHRISTMAS);
    int gy = 0;
    ASSERT_GE(aim_at_banner(wide.get(), &gy), 0);
    narrow.get()->camera_x = wide.get()->camera_x + 150.0;
    draw_banner_signs(wide.get());
    draw_banner_signs(narrow.get());
    EXPECT_NE(narrow.at(0, gy - 30), SENTINEL);
    int differences = 0;
    for (int r = 0; r < 180; ++r)
        for (int c = 0; c < 200; ++c) differences += narrow.at(c, r) != wide.at(150 + c, r);
    EXPECT_EQ(differences, 0);
}

TEST(HolidayLayer, streamers_and_fringes_keep_waving_however_late_the_clock) {
    // The waves are reduced by their period before they meet single precision,
    // so even where 2.5 t and 3 t overflow a float, or 3 t a double, the
    // streamers and the banner's fringe are drawn beside the pole and the board.
    for (double t : {1.0e30, 3.0e38, 1.0e308}) {
        SCOPED_TRACE(t);
        Canvas pole(320, 180);
        set_up(pole.get(), SEED, HOLIDAY_NEW_YEAR);
        pole.get()->total_time = t;
        const PropSite site = make_site(160, 150, 0.5f);
        draw_new_year_prop(pole.get(), &site);
        int streamers = 0;
        for (uint32_t p : pole.pixels) streamers += p == 0xFF4D7Au || p == 0x7DF9FFu;
        EXPECT_GT(streamers, 0);
        EXPECT_EQ(pole.at(160, 140), 0xC8D0E0u);

        Canvas sign(320, 180);
        World* w = sign.get();
        set_up(w, SEED, HOLIDAY_NEW_YEAR);
        int gy = 0;
        ASSERT_GE(aim_at_banner(w, &gy), 0);
        w->total_time = t;
        draw_banner_signs(w);
        // "NEW YEAR" is the wider line: the board is 74 wide.
        const int left = 160 - 37;
        int fringe = 0;
        for (int c = left + 2; c < left + 72; ++c) fringe += sign.at(c, gy - 12) != SENTINEL || sign.at(c, gy - 11) != SENTINEL;
        EXPECT_GT(fringe, 0);
        EXPECT_EQ(sign.at(left + 2, gy - 40), 0x141E4Du) << "the board";
    }
}
