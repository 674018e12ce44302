#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "art/hero_art.h"
#include "maths/colour.h"
#include "paint/hero_figure.h"
#include "paint/sprite.h"
#include "render/hero.h"
#include "support/primitive_canvas.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

// A hero standing at screen column 40, feet on row 70 of an 80 x 90 buffer.
void place_hero(World* w, uint32_t activity) {
    w->activity = activity;
    w->hero_x = 1040.5;
    w->camera_x = 1000.25;
    w->hero_y = 70.5f;
    w->total_time = 0.0;
}
constexpr int X = 40;
constexpr int Y = 70;

// Lowest buffer row holding a colour, or -1.
int lowest_row_of(const Canvas& c, uint32_t rgb) {
    for (int r = c.world->height - 1; r >= 0; --r)
        for (int x = 0; x < c.world->width; ++x)
            if (c.at(x, r) == rgb) return r;
    return -1;
}

}  // namespace

TEST(HeroPass, walking_stands_at_low_speed_and_steps_by_walk_phase_above_it) {
    struct Case {
        uint32_t activity;
        uint32_t phase;
        float speed;
        float walk_phase;
        unsigned pose;
    } cases[] = {
        {ACTIVITY_WALK, 0, 4.0f, 0.1f, HERO_POSE_STAND},
        {ACTIVITY_WALK, 0, 4.5f, 0.1f, HERO_POSE_STEP_RIGHT},
        {ACTIVITY_WALK, 0, 30.0f, 0.25f, HERO_POSE_STEP_LEFT},
        {ACTIVITY_SWIM, 0, 0.0f, 0.1f, HERO_POSE_STEP_RIGHT},  // on the way to the lake it always steps
        {ACTIVITY_ROAD_TRIP, 0, 0.0f, 0.3f, HERO_POSE_STEP_LEFT},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "activity " << k.activity << " speed " << k.speed);
        Canvas drawn(80, 90), wanted(80, 90);
        place_hero(drawn.get(), k.activity);
        drawn.get()->activity_phase = k.phase;
        drawn.get()->hero_speed = k.speed;
        drawn.get()->walk_phase = k.walk_phase;
        drawn.get()->blink_timer = 0.05f;
        draw_hero(drawn.get());
        draw_hero_figure(wanted.get(), X - 6, Y - 12, k.pose, 1, 0);
        EXPECT_EQ(drawn.pixels, wanted.pixels);
    }
}

TEST(HeroPass, the_hero_stands_at_its_screen_column_however_far_it_has_travelled) {
    // Years of running take the world column past 2^31 (about two years at
    // the hero's pace) and toward 1.1e10 (ten years); the hero keeps its place.
    const double travelled[] = {0.0, 16777216.0, 2147483600.0, 2147483648.0 + 7.0, 11000000000.0, 40000000000.0};
    for (double far : travelled) {
        Canvas drawn(80, 90), wanted(80, 90);
        place_hero(drawn.get(), ACTIVITY_WALK);
        drawn.get()->hero_x += far;
        drawn.get()->camera_x += far;
        drawn.get()->hero_speed = 0.0f;
        drawn.get()->blink_timer = 0.0f;
        draw_hero(drawn.get());
        draw_hero_figure(wanted.get(), X - 6, Y - 12, HERO_POSE_STAND, 0, 0);
        EXPECT_EQ(drawn.pixels, wanted.pixels) << far;
    }
}

TEST(HeroPass, an_activity_past_the_last_draws_nothing) {
    Canvas canvas(80, 90);
    place_hero(canvas.get(), 12);
    draw_hero(canvas.get());
    EXPECT_EQ(canvas.count_changed(), 0);
}

TEST(HeroPass, wings_grow_from_the_root_column_as_they_unfold) {
    // Take-off on the ground: u = activity_time / 1.5, n = ceil(11 u) columns.
    auto draw = [](float activity_time, Canvas& c) {
        place_hero(c.get(), ACTIVITY_WINGS);
        c.get()->flight_phase = FLIGHT_PHASE_TAKEOFF;
        c.get()->activity_time = activity_time;
        draw_hero(c.get());
    };
    Canvas figure_only(80, 90);
    draw_hero_figure(figure_only.get(), X - 6, Y - 12, HERO_POSE_STAND, 0, 0);

    Canvas folded(80, 90);
    draw(0.0f, folded);
    EXPECT_EQ(folded.pixels, figure_only.pixels);

    Canvas root(80, 90);
    draw(0.1f, root);  // n = 1
    std::vector<int> columns;
    for (int r = 0; r < 90; ++r)
        for (int c = 0; c < 80; ++c)
            if (root.at(c, r) != figure_only.at(c, r)) columns.push_back(c);
    ASSERT_FALSE(columns.empty());
    for (int c : columns) EXPECT_TRUE(c == X - 5 || c == X + 4) << c;

    Canvas open(80, 90);
    draw(1.5f, open);
    EXPECT_NE(open.at(X - 15, Y - 12), SENTINEL);  // a raised tip far out on the left (frame 0 at t = 0)
    EXPECT_NE(open.at(X + 14, Y - 12), SENTINEL);  // and its mirror on the right
}

TEST(HeroPass, folding_wings_after_the_touchdown_close_with_the_stand) {
    Canvas figure_only(80, 90), landed(80, 90);
    draw_hero_figure(figure_only.get(), X - 6, Y - 12, HERO_POSE_STAND, 0, 0);
    place_hero(landed.get(), ACTIVITY_WINGS);
    landed.get()->flight_phase = FLIGHT_PHASE_LANDING;
    landed.get()->landed = 1;
    landed.get()->stand_timer = 0.9f;
    draw_hero(landed.get());
    EXPECT_EQ(landed.pixels, figure_only.pixels);
}

TEST(HeroPass, flying_car_rolls_on_wheels_up_to_altitude_two_and_flies_on_jets_above) {
    const uint32_t hub = 0xA9A9B8, flame = 0xFFE45E, nozzle = 0x8FA3C0;
    for (float altitude : {0.0f, 2.0f, 2.01f, 30.0f}) {
        SCOPED_TRACE(altitude);
        Canvas canvas(80, 90);
        place_hero(canvas.get(), ACTIVITY_FLYING_CAR);
        canvas.get()->altitude = altitude;
        canvas.get()->walk_phase = 5.0f / 12.0f;  // turn 5: the dot sits as at turn 1
        draw_hero(canvas.get());
        const bool air = altitude > 2.0f;
        // At t = 0 the bob is floor(sin 0 + 0.5) = 0, so the car sits on row Y either way.
        EXPECT_EQ(canvas.at(X - 8, Y - 4) == hub, !air);
        EXPECT_EQ(canvas.at(X + 7, Y - 4) == hub, !air);
        if (!air) {
            EXPECT_EQ(canvas.at(X - 10 + 4, Y - 6 + 2), 0xFFFFFFu);  // wheel dot at (4, 2)
        }
        EXPECT_EQ(canvas.at(X - 10, Y - 3) == nozzle, air);
        EXPECT_EQ(count_colour(canvas, flame, Y) > 0, air);  // the headlight above shares the flame's yellow
        if (air) {
            EXPECT_EQ(canvas.at(X - 8, Y), flame);
            EXPECT_EQ(canvas.at(X - 7, Y + 2), 0xFFA030u);  // the core hangs a row lower
        }
    }
}

TEST(HeroPass, small_wheel_is_a_cut_disc_with_a_hub_and_a_dot_that_circles_clockwise) {
    const int dots[4][2] = {{2, 1}, {4, 2}, {3, 4}, {1, 3}};
    for (unsigned turn = 0; turn < 9; ++turn) {
        Canvas canvas(8, 8);
        draw_small_wheel(canvas.get(), 1, 1, turn);
        const int dx = dots[turn & 3][0], dy = dots[turn & 3][1];
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c) {
                const bool corner = (r == 0 || r == 5) && (c == 0 || c == 5);
                uint32_t want = corner ? SENTINEL : 0x1D1020;
                if (r >= 2 && r <= 3 && c >= 2 && c <= 3) want = 0xA9A9B8;
                if (c == dx && r == dy) want = 0xFFFFFF;
                EXPECT_EQ(canvas.at(1 + c, 1 + r), want) << "turn " << turn << " cell " << c << "," << r;
            }
        EXPECT_EQ(canvas.count_changed(), 32);
    }
}

TEST(HeroPass, rocket_flame_follows_the_phase_and_lights_only_after_the_ignition_delay) {
    // Flame rows start at frame row 30, that is buffer row Y - 10 + 11 for an upright rocket.
    struct Case {
        uint32_t phase;
        float phase_time;
        double t;
        int lowest;  // lowest flame row, -1 for none
    } cases[] = {
        // Times start at 1 s, clear of the glitch window, with 18 t a multiple of 3.
        {ROCKET_PHASE_IGNITION, 1.3f, 1.0, -1},
        {ROCKET_PHASE_IGNITION, 1.31f, 1.0, Y + 1 + 2},
        {ROCKET_PHASE_CLIMB, 0.0f, 1.0, Y + 1 + 4},                       // (int)(18 t) % 3 = 0: medium
        {ROCKET_PHASE_DESCENT, 0.0f, 1.0 + 1.0 / 18.0 + 0.01, Y + 1 + 6},  // = 1: long
        {ROCKET_PHASE_CRUISE, 0.0f, 1.0 + 2.0 / 18.0 + 0.01, Y + 1 + 4},   // = 2: medium
        {ROCKET_PHASE_STAND, 0.0f, 1.0 + 1.0 / 18.0 + 0.01, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << k.phase << " phase_time " << k.phase_time);
        Canvas canvas(80, 90);
        place_hero(canvas.get(), ACTIVITY_ROCKET);
        canvas.get()->activity_phase = k.phase;
        canvas.get()->phase_time = k.phase_time;
        canvas.get()->total_time = k.t;
        draw_hero(canvas.get());
        const int lowest = std::max(lowest_row_of(canvas, 0xFFA030), lowest_row_of(canvas, 0xFFE45E));
        EXPECT_EQ(std::max(lowest, lowest_row_of(canvas, 0xFF5A2A)), k.lowest);
        EXPECT_NE(canvas.at(X, Y - 29), SENTINEL);  // the nose
        // An eye in the porthole; once lit on the pad the rocket shakes a column right (sin 70 > 0).
        const int shake = k.phase == ROCKET_PHASE_IGNITION && k.phase_time > 1.3f ? 1 : 0;
        EXPECT_LT((canvas.at(X - 2 + shake, Y - 15) >> 16) & 0xFF, 0x60u);
        EXPECT_EQ(canvas.at(X + 1, Y - 29) != SENTINEL, shake == 1);
    }
}

TEST(HeroPass, rocket_turns_level_and_keeps_the_face_in_the_porthole) {
    Canvas canvas(80, 90);
    place_hero(canvas.get(), ACTIVITY_ROCKET);
    canvas.get()->activity_phase = ROCKET_PHASE_CRUISE;
    canvas.get()->tilt_degrees = 90.0f;
    canvas.get()->total_time = 1.0;
    draw_hero(canvas.get());
    // Level, nose to the right: the nose cells end 18 columns right of the pivot.
    EXPECT_EQ(canvas.at(X + 18, Y - 10), 0xE8442Au);
    EXPECT_EQ(canvas.at(X + 19, Y - 10), SENTINEL);
    EXPECT_EQ(canvas.at(X, Y - 29), SENTINEL);
    // The face's left eye (face cell 2, 1 and 2, 2) sits 5.5 cells along the axis: column X + 6 - 4 + 2.
    const uint32_t eye = canvas.at(X + 4, Y - 11);
    EXPECT_LT((eye >> 16) & 0xFF, 0x60u);
    EXPECT_LT(eye & 0xFF, 0x60u);
}

TEST(HeroPass, balloon_envelope_is_round_on_top_widest_at_row_23_and_tapers_to_the_mouth) {
    EXPECT_EQ(balloon_half_width(0), 2);
    EXPECT_EQ(balloon_half_width(23), 15);
    EXPECT_EQ(balloon_half_width(33), 7);
    for (int e = 1; e <= 23; ++e) EXPECT_GE(balloon_half_width(e), balloon_half_width(e - 1)) << e;
    for (int e = 24; e <= 33; ++e) EXPECT_LE(balloon_half_width(e), balloon_half_width(e - 1)) << e;

    Canvas canvas(80, 90);
    place_hero(canvas.get(), ACTIVITY_HOT_AIR_BALLOON);
    canvas.get()->seed = 6;  // pair 2: lilac with gold stripes
    draw_hero(canvas.get());
    const int top = Y - 51;
    for (int d = -3; d <= 3; ++d) EXPECT_EQ(canvas.at(X + d, top) != SENTINEL, d >= -2 && d <= 2) << d;
    // Top row is the outline: lilac (d = -2, -1) and gold (d = 0) at 0.7.
    EXPECT_EQ(canvas.at(X, top), scale_rgb(0xFFD23F, 0.7f));
    // Row 23, d = -15: lit left side then outlined.
    const uint32_t lilac = 0xA77BF0;
    const uint32_t lit = pack_rgb(0xA7 + (int)((255 - 0xA7) * 0.22f + 0.5f), 0x7B + (int)((255 - 0x7B) * 0.22f + 0.5f),
                                  0xF0 + (int)((255 - 0xF0) * 0.22f + 0.5f));
    EXPECT_EQ(canvas.at(X - 15, top + 23), scale_rgb(lit, 0.7f));
    EXPECT_EQ(canvas.at(X + 10, top + 23), scale_rgb(lilac, 0.82f));  // floor(110 / 4) % 3 = 0: main, shaded
    // On the ground without take-off the burner is out.
    canvas.get()->flight_phase = FLIGHT_PHASE_CRUISE;
    Canvas idle(80, 90);
    place_hero(idle.get(), ACTIVITY_HOT_AIR_BALLOON);
    idle.get()->flight_phase = FLIGHT_PHASE_LANDING;
    idle.get()->landed = 1;
    draw_hero(idle.get());
    EXPECT_EQ(count_colour(idle, 0xFFE45E), 0);
    EXPECT_EQ(idle.at(X - 8, Y - 8), 0xB27A43u);  // basket rim
}

TEST(HeroPass, carpet_lies_flat_up_to_altitude_two) {
    Canvas canvas(80, 90);
    place_hero(canvas.get(), ACTIVITY_MAGIC_CARPET);
    canvas.get()->altitude = 2.0f;
    canvas.get()->total_time = 1.7;
    draw_hero(canvas.get());
    for (int c = 0; c < 30; ++c) {
        EXPECT_EQ(canvas.at(X - 15 + c, Y - 4), 0xFFD23Fu) << c;
        EXPECT_EQ(canvas.at(X - 15 + c, Y - 1), 0xFFD23Fu) << c;
    }
    EXPECT_EQ(canvas.at(X - 15 + 2, Y - 3), 0xE0508Au);
    EXPECT_EQ(canvas.at(X - 16, Y - 2), 0xFFD23Fu);  // tassels
    EXPECT_EQ(canvas.at(X + 15, Y - 2), 0xFFD23Fu);
}

TEST(HeroPass, jetpack_exhaust_burns_in_the_air_and_during_take_off_only) {
    struct Case {
        uint32_t phase;
        float altitude;
        bool burns;
    } cases[] = {
        {FLIGHT_PHASE_TAKEOFF, 0.0f, true},
        {FLIGHT_PHASE_CRUISE, 30.0f, true},
        {FLIGHT_PHASE_LANDING, 0.0f, false},
    };
    for (const Case& k : cases) {
        Canvas canvas(80, 90);
        place_hero(canvas.get(), ACTIVITY_JETPACK);
        canvas.get()->flight_phase = k.phase;
        canvas.get()->altitude = k.altitude;
        canvas.get()->hero_y = 70.5f - k.altitude;
        draw_hero(canvas.get());
        const int feet = (int)floorf(70.5f - k.altitude);
        EXPECT_EQ(canvas.at(X - 8, feet - 12 + 14) == 0xFF5A2Au, k.burns) << k.phase;
    }
}

// The hero pass places every piece by fixed offsets, so a redrawn sprite must
// keep its size and its anchor cells.
TEST(HeroArt, sprites_keep_the_sizes_and_anchors_the_hero_pass_places_them_by) {
    struct SizeCase {
        const RowSprite* sprite;
        int width;
        int rows;
    };
    const SizeCase cases[] = {
        {&sprite_wing_a, 11, 10},          {&sprite_wing_b, 11, 10},
        {&sprite_wing_c, 11, 10},          {&sprite_flying_car, 29, 8},
        {&sprite_rocket, 16, 30},          {&sprite_rocket_flame_short, 16, 3},
        {&sprite_rocket_flame_medium, 16, 5}, {&sprite_rocket_flame_long, 16, 7},
        {&sprite_jetpack, 5, 7},
    };
    for (const SizeCase& c : cases) {
        EXPECT_EQ(c.sprite->row_count, c.rows);
        EXPECT_EQ(measure_sprite_width(c.sprite), c.width);
    }
    // Each wing's yellow root sits in column 10, against the hero's back.
    for (const RowSprite* wing : {&sprite_wing_a, &sprite_wing_b, &sprite_wing_c}) {
        bool root = false;
        for (int r = 0; r < wing->row_count; ++r) root |= wing->rows[r][10] == 'Y';
        EXPECT_TRUE(root);
    }
    // The porthole's navy rim spans rows 10 to 17 and nothing else.
    for (int r = 0; r < sprite_rocket.row_count; ++r)
        EXPECT_EQ(strchr(sprite_rocket.rows[r], 'N') != nullptr, r >= 10 && r <= 17) << "row " << r;
}

TEST(HeroArt, flying_car_leaves_the_seated_heros_eyes_and_mouth_showing) {
    // The car's rows 0 to 2 lie over the figure's rows 5 to 7 (eyes, cheeks,
    // mouth), the figure's columns 0 to 11 over the car's columns 8 to 19.
    for (int fr = 5; fr <= 7; ++fr)
        for (int fc : {3, 5, 6, 8})
            EXPECT_EQ(sprite_flying_car.rows[fr - 5][fc + 8], '.') << "figure cell " << fr << "," << fc;
}
