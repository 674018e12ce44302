#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "frame/render.h"
#include "panels/carriers.h"
#include "panels/panel.h"
#include "panels/panels.h"
#include "support/world_fixtures.h"
#include "world/world.h"

namespace {

const uint32_t BACKGROUND = 0x123456;

WorldPtr make_sky_world(int width = 320, int height = 192) {
    WorldPtr w(world_create(width, height, 42));
    std::fill(w->pixels, w->pixels + (size_t)w->width * w->height, BACKGROUND);
    w->lake_active = 0;
    w->road_active = 0;
    w->holiday_mode = HOLIDAY_NONE;
    w->view_offset_y = 0;
    w->use_24_hour = 1;
    w->clock_hour = 9;
    w->clock_minute = 5;
    w->total_time = 0.0;
    w->altitude_factor = 0.0f;
    w->palette.sky_middle = 0x80C0FF;  // daylight: darkness 0
    return w;
}

uint32_t pixel(const World* w, int x, int y) { return w->pixels[(size_t)y * (size_t)w->width + (size_t)x]; }

}  // namespace

TEST(Rotor, draws_hub_mast_blade_disc_marks_and_tips) {
    WorldPtr w = make_sky_world();
    draw_rotor(w.get(), 50, 40, 6, 0);
    for (int x = 49; x <= 51; ++x) {
        EXPECT_EQ(pixel(w.get(), x, 41), 0x2A2E3Au);
        EXPECT_EQ(pixel(w.get(), x, 42), 0x2A2E3Au);
    }
    EXPECT_EQ(pixel(w.get(), 50, 40), 0x8A90A0u);
    // Phase 0 marks the hub column and 5 to either side; the tips are marked too.
    for (int k : {-6, -5, 0, 5, 6}) EXPECT_EQ(pixel(w.get(), 50 + k, 39), 0x1D2030u) << k;
    // Elsewhere the blade blends toward its pale colour, stronger near the hub.
    const uint32_t near = pixel(w.get(), 51, 39), far = pixel(w.get(), 54, 39);
    EXPECT_EQ(near, 0x4B6684u);  // strength 78 - 40 / 7 = 73
    EXPECT_EQ(far, 0x3E5A79u);   // strength 78 - 160 / 7 = 56
    EXPECT_EQ(pixel(w.get(), 57, 39), BACKGROUND);
    EXPECT_EQ(pixel(w.get(), 50, 38), BACKGROUND);
}

TEST(Rotor, marks_step_with_the_phase_and_negative_radius_draws_nothing) {
    WorldPtr w = make_sky_world();
    draw_rotor(w.get(), 50, 40, 6, 2);
    EXPECT_EQ(pixel(w.get(), 53, 39), 0x1D2030u);  // |3| + 2 = 5
    EXPECT_EQ(pixel(w.get(), 47, 39), 0x1D2030u);
    EXPECT_NE(pixel(w.get(), 50, 39), 0x1D2030u);

    WorldPtr v = make_sky_world();
    draw_rotor(v.get(), 50, 40, -1, 0);
    draw_rotor(v.get(), 50, 40, -7, 0);
    EXPECT_EQ(count_colour(v.get(), BACKGROUND), v->width * v->height);
}

TEST(NavLights, blink_twice_a_second_and_glow_only_in_the_dark) {
    struct Case {
        float glow, time;
        uint32_t left, right;
        bool halo;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0x802020, 0x208040, false},  // off
        {0.0f, 0.5f, 0xFF4040, 0x40FF70, false},  // on by day
        {0.3f, 0.5f, 0xFF4040, 0x40FF70, false},  // exactly 0.3 is still day
        {1.0f, 0.2f, 0x802020, 0x208040, false},  // dark but off
        {1.0f, 1.5f, 0xFF4040, 0x40FF70, true},   // dark and on
        {NAN, 0.5f, 0xFF4040, 0x40FF70, false},
        {2.0f, 1.5f, 0xFF4040, 0x40FF70, true},   // m = trunc(220) / 2 = 110
        {1e30f, 1.5f, 0xFF4040, 0x40FF70, true},  // overshoots and clamps per channel
    };
    for (const Case& c : cases) {
        WorldPtr w = make_sky_world();
        draw_nav_lights(w.get(), 40, 80, 50, c.glow, c.time);
        const uint32_t left = pixel(w.get(), 40, 50), right = pixel(w.get(), 80, 50);
        const uint32_t beside = pixel(w.get(), 42, 52);  // 2^2 + 2^2 = 8: inside the halo
        const uint32_t outside = pixel(w.get(), 43, 50);
        SCOPED_TRACE(::testing::Message() << "glow " << c.glow << " time " << c.time);
        EXPECT_EQ(outside, BACKGROUND);
        if (c.halo) {
            // m = trunc(glow x 110) / 2 blends the light itself and its halo.
            const uint32_t expected = c.glow == 1.0f ? 0x443651u : (c.glow == 2.0f ? 0x77394Cu : 0xFFFF00u);
            EXPECT_EQ(beside, expected);
        } else {
            EXPECT_EQ(beside, BACKGROUND);
        }
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
}

TEST(Drone, quad_drone_spans_the_panel_with_its_bar_rotors_body_and_rails) {
    WorldPtr w = make_sky_world();
    w->ground_row = 145;
    PanelSlot slot = {};
    slot.screen_x = 160;
    // Bit 3 set: the quad drone; (h >> 6) % 6 = 2: red body. Its phases put the
    // bob and the drift at the values worked out below.
    slot.slot_hash = 8u | (2u << 6);
    int height = 0;
    const int W = draw_panel_content(w.get(), PANEL_CLOCK, 3, 0, 0, 0, &height) + 14;
    const int H = height + 14;
    draw_drone(w.get(), &slot, PANEL_CLOCK, 3, W, H);

    const float phase_h = (float)fmod((double)(float)slot.slot_hash, 6.283185307179586);
    const float phase_d = (float)fmod((double)((float)slot.slot_hash * 2.3f), 6.283185307179586);
    const int bob = (int)floorf(2.0f * sinf(phase_h) + 0.5f);
    const int drift = (int)(9.0f * sinf(phase_d));
    const int y0 = (int)(0.34f * 145.0f) + bob;
    const int xc = 160 + drift, L = xc - W / 2, R = xc + W / 2;
    const int by = y0 + (int)floorf(sinf(1.0f) + 0.5f) - 24;

    EXPECT_EQ(pixel(w.get(), L, y0 - 2), 0x7A8090u);      // hanger bar top
    EXPECT_EQ(pixel(w.get(), L + W - 2, y0 - 1), 0x4A4F5Cu);
    EXPECT_EQ(pixel(w.get(), L - 1, y0 + 5), 0x2A2E3Au);  // left rail
    EXPECT_EQ(pixel(w.get(), R, y0 + H), 0x2A2E3Au);      // right rail's foot
    EXPECT_EQ(pixel(w.get(), L - 5, by + 3), 0x4A4F5Cu);  // frame bar's ends
    EXPECT_EQ(pixel(w.get(), L + W + 4, by + 3), 0x4A4F5Cu);
    EXPECT_EQ(pixel(w.get(), xc - 10, by), 0xE8442Au);    // body
    EXPECT_EQ(pixel(w.get(), xc + 10, by - 1), 0xF18F7Fu);  // lit top row
    EXPECT_EQ(pixel(w.get(), xc, by + 5), 0x8B2819u);     // shaded bottom row
    EXPECT_EQ(pixel(w.get(), xc, by + 2), 0x7FF0FFu);     // light strip
    EXPECT_EQ(pixel(w.get(), xc, by + 7), 0xFFE070u);     // lens
    EXPECT_EQ(pixel(w.get(), L - 3, by - 2), 0x8A90A0u);  // outer rotor masts
    EXPECT_EQ(pixel(w.get(), R + 3, by - 2), 0x8A90A0u);
    EXPECT_EQ(pixel(w.get(), L + W / 3, by - 2), 0x8A90A0u);
    EXPECT_EQ(pixel(w.get(), L - 5, by + 2), 0x802020u);  // lights off at t = 0
    EXPECT_EQ(pixel(w.get(), R + 5, by + 2), 0x208040u);
    EXPECT_EQ(pixel(w.get(), L + W / 3, y0 - 3), 0x2A2E3Au);  // a straight tether
}

TEST(Drone, twin_drones_hold_the_top_corners) {
    WorldPtr w = make_sky_world();
    w->ground_row = 145;
    PanelSlot slot = {};
    slot.screen_x = 160;
    slot.slot_hash = (1u << 6) | (4u << 9);  // bit 3 clear; blue left ((h >> 6) % 6 = 3), yellow right
    int height = 0;
    const int W = draw_panel_content(w.get(), PANEL_CLOCK, 3, 0, 0, 0, &height) + 14;
    const int H = height + 14;
    draw_drone(w.get(), &slot, PANEL_CLOCK, 3, W, H);
    // Above the hanger bar: two bodies of 12 x 5, whose rows 1 and 3 and the
    // ends of the light strip's row keep the body colour, less the pixel where
    // the left arm starts on the body's edge.
    const int y0 = (int)(0.34f * 145.0f) + (int)floorf(2.0f * sinf((float)fmod((double)(float)slot.slot_hash,
                                                                                 6.283185307179586)) + 0.5f);
    int blue = 0, yellow = 0, lenses = 0, masts = 0;
    for (int y = 0; y < y0 - 2; ++y)
        for (int x = 0; x < w->width; ++x) {
            const uint32_t p = pixel(w.get(), x, y);
            blue += p == 0x3A9CFFu;
            yellow += p == 0xFFD23Fu;
            lenses += p == 0xFFE070u;
            masts += p == 0x8A90A0u;
        }
    EXPECT_EQ(blue, 27);
    EXPECT_EQ(yellow, 27);
    EXPECT_EQ(lenses, 2);
    EXPECT_EQ(masts, 4);
}

TEST(BirdFlock, flies_four_birds_up_to_ninety_columns_and_five_beyond) {
    for (int W : {90, 91}) {
        WorldPtr w = make_sky_world();
        w->ground_row = 145;
        PanelSlot slot = {};
        slot.screen_x = 160;
        slot.slot_hash = 77;
        draw_bird_flock(w.get(), &slot, PANEL_CLOCK, 3, W, 35);
        // Every bird has one eye, whatever its plumage.
        EXPECT_EQ(count_colour(w.get(), 0x1D1020), W > 90 ? 5 : 4) << W;
        EXPECT_GT(count_colour(w.get(), 0x9A7040), W - 12);  // the perch bar's top row, strings aside
    }
}

TEST(Satellites, need_a_view_raised_past_twenty_rows) {
    WorldPtr w = make_sky_world();
    w->ground_row = 145;
    w->camera_x = 0.0;
    w->view_offset_y = 20;
    draw_satellites(w.get());
    EXPECT_EQ(count_colour(w.get(), BACKGROUND), w->width * w->height);

    // Raised far enough that the satellites' rows reach the buffer.
    w->view_offset_y = 300;
    draw_satellites(w.get());
    const int frames = count_colour(w.get(), 0xE6EEF8);
    const int dishes = count_colour(w.get(), 0x8FA3C0);
    EXPECT_GT(frames, 0);
    EXPECT_GT(dishes, 0);
    // Each satellite has two wings of 34 x 14 at scale 3 with grid columns
    // at 0, 5, ..., 30: the dark wing colour fills the rest of the middle rows.
    EXPECT_EQ(count_colour(w.get(), 0x0F2150) % 34, 0);
}

TEST(ChamberPanels, hollow_out_chambers_only_while_drilling) {
    WorldPtr w = make_sky_world();
    w->ground_row = 145;
    w->palette.soil_dark = 0x5A3A22;
    w->activity = ACTIVITY_WALK;
    draw_chamber_panels(w.get());
    EXPECT_EQ(count_colour(w.get(), BACKGROUND), w->width * w->height);

    w->activity = ACTIVITY_DRILL;
    w->view_offset_y = -110;  // look down to the chambers
    draw_chamber_panels(w.get());
    // Rim: 0x5A3A22 toward (12, 7, 6) by 0.3; fill from 0.55 of it toward the same by 0.55.
    EXPECT_GT(count_colour(w.get(), 0x442C1B), 0);
    EXPECT_GT(count_colour(w.get(), 0x1E130C), 0);
}

TEST(UnderwaterPanels, stand_on_deep_lake_floors_only) {
    struct Case {
        int lake_active;
        float depth;
        bool drawn;
    };
    for (const Case& c : {Case{0, 100.0f, false}, Case{1, 30.0f, false}, Case{1, 100.0f, true}}) {
        WorldPtr w = make_sky_world();
        w->ground_row = 100;
        w->camera_x = 800.0;
        w->lake_active = c.lake_active;
        w->lake_start_x = 0.0;
        w->lake_end_x = 2000.0;
        w->lake_depth = c.depth;
        w->lake_seed = 101;  // its floor in view is level enough for a whole board
        w->view_offset_y = -60;
        draw_underwater_panels(w.get());
        EXPECT_EQ(count_colour(w.get(), 0x5A6A48) > 0, c.drawn) << c.lake_active << " " << c.depth;
    }
}

TEST(Carriers, every_forced_carrier_survives_extreme_cameras_and_views) {
    const double cameras[] = {2147483000.0, -2147483000.0, 1e300, -1e300, NAN};
    for (double camera : cameras)
        for (int carrier = 0; carrier <= 7; ++carrier)
            for (int view : {0, 60, 200}) {
                WorldPtr w = make_sky_world(200, 120);
                w->camera_x = camera;
                w->forced_carrier = carrier;
                w->view_offset_y = view;
                w->activity = ACTIVITY_DRILL;
                w->lake_active = 1;
                w->lake_start_x = camera - 1000.0;
                w->lake_end_x = camera + 1000.0;
                w->lake_depth = 90.0f;
                w->total_time = 1.0e7;
                draw_info_carriers(w.get());
                draw_chamber_panels(w.get());
                draw_underwater_panels(w.get());
                w->view_offset_y = -view;
                draw_chamber_panels(w.get());
                draw_underwater_panels(w.get());
            }
}
