#include <gtest/gtest.h>

#include <cmath>

#include "maths/colour.h"
#include "paint/sprite.h"
#include "support/primitive_canvas.h"
#include "support/world_fixtures.h"
#include "vehicles/vehicles.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

Visitor make_visitor(uint32_t kind, double x, float y) {
    Visitor v = {};
    v.kind = kind;
    v.direction = 1;
    v.x = x;
    v.y = y;
    return v;
}

// A lake wider than any canvas, its surface on row 20.
void set_lake_across_canvas(World* w, float depth) {
    w->ground_row = 20;
    set_lake(w, -1000.0, 1000.0, depth, 3);
}

}  // namespace

TEST(Wildlife, draws_nothing_for_other_kinds) {
    for (uint32_t kind : {0u, 1u, 13u, 25u, 1000u}) {
        Canvas c(80, 60);
        Visitor v = make_visitor(kind, 40.0, 30.0f);
        draw_wildlife(c.get(), &v, 0);
        EXPECT_EQ(c.count_changed(), 0) << kind;
    }
}

TEST(Wildlife, hedgehog_faces_the_way_it_walks) {
    // At a = pi/2 it stands rightmost, facing right; just past it, mirrored.
    struct Case {
        float phase;
        bool facing_right;
    };
    for (const Case& c : {Case{1.5f, true}, Case{1.7f, false}}) {
        Canvas canvas(80, 60);
        canvas.get()->palette.soil_dark = 0x5A3A22;
        canvas.get()->palette.soil_light = 0x9A7A52;
        Visitor v = make_visitor(VISITOR_HEDGEHOG, 40.0, 30.0f);
        v.phase = c.phase;
        draw_wildlife(canvas.get(), &v, 0);
        // The nose letter 'k' (row 4) sits at the sprite's right end unmirrored.
        const int dx = (int)floorf(5.0f * sinf(c.phase) + 0.5f);
        const int left = 40 + dx - 7;
        const uint32_t nose = canvas.at(c.facing_right ? left + 13 : left + 1, 33);
        EXPECT_EQ(nose, lookup_letter_rgb('k', 0)) << c.phase;
    }
}

TEST(Wildlife, mole_rises_out_of_its_mound_and_a_startled_one_stands_whole) {
    struct Case {
        float age;
        float startled;
        int rows;
    };
    const Case cases[] = {{0.0f, 0.0f, 0}, {0.5f, 0.0f, 4}, {2.0f, 0.0f, 9}, {4.0f, 0.0f, 4}, {4.7f, 0.0f, 0},
                          {4.7f, 1.0f, 9}};
    for (const Case& c : cases) {
        Canvas canvas(80, 60);
        canvas.get()->palette.soil_dark = 0x5A3A22;
        canvas.get()->palette.soil_light = 0x9A7A52;
        Visitor v = make_visitor(VISITOR_MOLE, 40.0, 30.0f);
        v.age = c.age;
        v.action_timer = c.startled;
        draw_wildlife(canvas.get(), &v, 0);
        // The mound's top row is row 34; the mole stands on it, its rows above.
        EXPECT_EQ(canvas.at(40, 34), mix_rgb(0x9A7A52, 0x0C0706, 0.1f));
        const uint32_t fur = lookup_letter_rgb('6', 0);
        int rows = 0;
        for (int y = 20; y < 34; ++y) {
            bool any = false;
            for (int x = 30; x <= 50; ++x) any |= canvas.at(x, y) == fur;
            rows += any;
        }
        // The mole's lowest sprite row has fur too; the top three rows of the
        // sprite show fur from its first row.
        EXPECT_EQ(rows, c.rows) << c.age;
    }
}

TEST(Wildlife, jellyfish_blends_into_the_water_behind_it) {
    Canvas canvas(80, 80, 0, 0x204070);
    Visitor v = make_visitor(VISITOR_JELLYFISH, 40.0, 30.0f);
    v.random_bits = 0;  // pink
    v.phase = 0.0f;
    v.age = 0.0f;
    draw_wildlife(canvas.get(), &v, 0);
    // At t = 0 the jellyfish sits on its row; the pixel just above its centre is blended once by 225.
    EXPECT_EQ(canvas.at(40, 29), 0xE369B6u);
}

TEST(Wildlife, whale_grooves_follow_its_heading) {
    for (int d : {1, -1}) {
        Canvas canvas(120, 60, 0, 0x204070);
        Visitor v = make_visitor(VISITOR_WHALE, 60.0, 30.0f);
        v.direction = d;
        v.phase = -0.0f;
        v.age = 0.0f;
        draw_wildlife(canvas.get(), &v, 0);
        int first = 1000, last = -1000;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 120; ++x)
                if (canvas.at(x, y) == 0xA4B1C3u) {
                first = std::min(first, x - 60);
                last = std::max(last, x - 60);
            }
        if (d > 0) {
            EXPECT_EQ(first, 5);
            EXPECT_EQ(last, 15);
        } else {
            EXPECT_EQ(first, -17);
            EXPECT_EQ(last, -7);
        }
    }
}

TEST(Wildlife, lake_animals_that_need_the_lake_keep_to_it) {
    // Fish need an active lake and room under them; the dolphin only leaps
    // from deep water at or above the surface.
    struct Case {
        uint32_t kind;
        int lake_active;
        float y;
        bool drawn;
    };
    const Case cases[] = {
        {VISITOR_FISH_SCHOOL, 0, 40.0f, false}, {VISITOR_FISH_SCHOOL, 1, 40.0f, true},
        {VISITOR_DOLPHIN, 0, 15.0f, false},     {VISITOR_DOLPHIN, 1, 15.0f, true},
        {VISITOR_DOLPHIN, 1, 22.0f, false},     {VISITOR_DOLPHIN, 1, 21.0f, true},
    };
    for (const Case& c : cases) {
        Canvas canvas(120, 80, 0, 0x204070);
        set_lake_across_canvas(canvas.get(), 50.0f);
        canvas.get()->lake_active = c.lake_active;
        Visitor v = make_visitor(c.kind, 60.0, c.y);
        v.vx = 30.0f;
        draw_wildlife(canvas.get(), &v, 0);
        int changed = 0;
        for (uint32_t p : canvas.pixels) changed += p != 0x204070u;
        EXPECT_EQ(changed > 0, c.drawn) << c.kind << " " << c.lake_active << " " << c.y;
        if (c.kind == VISITOR_DOLPHIN && c.drawn) {
            // Nothing of the body below the water line but, at most, its eye.
            int below = 0;
            for (int y = 21; y < 80; ++y)
                for (int x = 0; x < 120; ++x) below += canvas.at(x, y) != 0x204070u && canvas.at(x, y) != 0x101018u;
            EXPECT_EQ(below, 0);
        }
    }
}

TEST(Wildlife, survives_far_and_odd_positions) {
    const double xs[] = {0.0, -1e300, 1e300, NAN, 2147483647.0};
    const float ys[] = {0.0f, NAN, -1e30f, 1e30f};
    for (uint32_t kind = 14; kind <= 24; ++kind)
        for (double x : xs)
            for (float y : ys) {
                Canvas canvas(64, 64);
                set_lake_across_canvas(canvas.get(), 50.0f);
                Visitor v = make_visitor(kind, x, y);
                v.age = 1e9f;
                v.phase = NAN;
                v.vx = NAN;
                v.random_bits = 0xFFFFFFFFu;
                draw_wildlife(canvas.get(), &v, INT32_MIN);
                draw_wildlife(canvas.get(), &v, INT32_MAX);
            }
}
