// The holiday props and the painters the holidays share.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "holidays/holiday_canvas.h"
#include "holidays/holidays.h"
#include "maths/colour.h"
#include "paint/font.h"
#include "paint/primitives.h"
#include "world/random.h"

using namespace holiday_canvas;

TEST(GiftBox, ribbon_bow_and_knot_sit_on_the_middle_column) {
    struct Case {
        int width;
        int ribbon;  // first ribbon column from the left edge
    } cases[] = {{7, 3}, {8, 4}, {9, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Canvas canvas(40, 40);
        draw_gift_box(canvas.get(), 10, 30, c.width, 7, 0xD42A2A, 0xFFD23F);
        const int rx = 10 + c.ribbon;
        EXPECT_EQ(canvas.at(rx, 25), 0xFFD23Fu);
        EXPECT_EQ(canvas.at(rx + 1, 25), 0xFFD23Fu);
        EXPECT_EQ(canvas.at(rx - 1, 25), 0xD42A2Au);
        EXPECT_EQ(canvas.at(rx + 2, 25), 0xD42A2Au);
        EXPECT_EQ(canvas.at(10, 27), 0xFFD23Fu) << "horizontal ribbon on row b - h/2";
        EXPECT_EQ(canvas.at(10, 23), lighten(0xD42A2A, 0.3f)) << "lit top row";
        EXPECT_EQ(canvas.at(10, 29), scale_rgb(0xD42A2A, 0.7f)) << "dark bottom row";
        EXPECT_EQ(canvas.at(rx, 22), scale_rgb(0xFFD23F, 0.8f)) << "knot";
        EXPECT_EQ(canvas.at(rx - 2, 21), 0xFFD23Fu);
        EXPECT_EQ(canvas.at(rx + 3, 22), 0xFFD23Fu);
        EXPECT_EQ(canvas.at(rx, 21), SENTINEL);
        EXPECT_EQ(canvas.at(rx + 1, 22), SENTINEL);
        EXPECT_EQ(canvas.at(10 + c.width, 26), SENTINEL);
        EXPECT_EQ(canvas.at(10, 30), SENTINEL);
    }
}

TEST(ChristmasProps, the_gift_pile_stacks_the_blue_box_on_the_red_one) {
    Canvas canvas(60, 60);
    PropSite site = make_site(30, 50, 0.35f);
    draw_christmas_prop(canvas.get(), &site);
    EXPECT_EQ(canvas.at(22, 45), 0xD42A2Au);  // red box, x - 8 .. x, rows 43..49
    EXPECT_EQ(canvas.at(32, 45), 0x1E8A3Au);  // green box beside it
    EXPECT_EQ(canvas.at(27, 40), 0x3A6FD8u);  // blue box rows 38..42, standing on row 43
    EXPECT_EQ(canvas.at(26, 38), lighten(0x3A6FD8, 0.3f));
    EXPECT_EQ(canvas.at(26, 42), scale_rgb(0x3A6FD8, 0.7f));
    EXPECT_EQ(canvas.at(29, 41), 0xFFFFFFu);  // the blue box's white ribbon
    EXPECT_EQ(canvas.at(30, 50), SENTINEL);   // nothing on the ground row itself
}

TEST(ChristmasProps, santa_waves_and_reindeer_noses_follow_the_column) {
    // Santa's hanging arm: bob 0 at t = 0, 2 at t = pi/12, -1 at t = pi/4.
    struct Bob {
        double t;
        int bob;
    } bobs[] = {{0.0, 0}, {0.2617994, 2}, {0.7853982, -1}};
    for (const Bob& b : bobs) {
        SCOPED_TRACE(b.t);
        Canvas canvas(60, 60);
        canvas.get()->total_time = b.t;
        PropSite site = make_site(30, 50, 0.65f);
        draw_christmas_prop(canvas.get(), &site);
        EXPECT_EQ(canvas.at(24, 50 - 12 + b.bob), 0xD42A2Au);
        EXPECT_EQ(canvas.at(24, 50 - 8 + b.bob), 0xD42A2Au);
        EXPECT_EQ(canvas.at(24, 50 - 7 + b.bob), SENTINEL);
    }

    struct Nose {
        int column;
        uint32_t rgb;
    } noses[] = {{1004, 0xFF2A2A}, {-4, 0xFF2A2A}, {1010, 0x2A1A10}, {-1, 0x2A1A10}};
    for (const Nose& n : noses) {
        SCOPED_TRACE(n.column);
        Canvas canvas(60, 60);
        PropSite site = make_site(30, 50, 0.8f);
        site.column_index = n.column;
        draw_christmas_prop(canvas.get(), &site);
        EXPECT_EQ(canvas.at(44, 50 - 14), n.rgb);
    }
}

TEST(ChristmasProps, a_red_nose_glints_every_other_quarter_second) {
    Canvas canvas(60, 60);
    canvas.get()->total_time = 0.3;  // (int)(1.2) = 1 is odd; the head is not lowered: (0 + 3) & 1 = 1
    PropSite site = make_site(30, 50, 0.8f, 1, 3);
    site.column_index = 8;
    draw_christmas_prop(canvas.get(), &site);
    // p = ((int)(0.6) + 3) & 1 = 1, so the glint row is g - 14.
    EXPECT_EQ(canvas.at(43, 50 - 14), 0xFF3333u);
    EXPECT_EQ(canvas.at(44, 50 - 14), 0xFF2A2Au);
}

TEST(ValentineProps, the_big_heart_is_lit_on_the_left_and_shaded_on_the_right) {
    Canvas canvas(60, 60);
    draw_scaled_heart(canvas.get(), 30, 30, 9.0f, 0xE8203F);
    int lit = 0, shaded = 0;
    for (int r = 0; r < 60; ++r)
        for (int c = 0; c < 60; ++c) {
            const uint32_t p = canvas.at(c, r);
            if (p == 0xEF6379u) {
                ++lit;
                EXPECT_LE(c - 30, -7);
                EXPECT_LT(r, 30);
            } else if (p == 0xBE1A33u) {
                ++shaded;
                EXPECT_GE(c - 30, 7);
            } else if (p != SENTINEL) {
                EXPECT_EQ(p, 0xE8203Fu);
            }
        }
    EXPECT_GT(lit, 0);
    EXPECT_GT(shaded, 0);
    EXPECT_EQ(canvas.at(30, 30), 0xE8203Fu);
    EXPECT_EQ(canvas.at(30, 19), SENTINEL) << "the notch between the lobes";
}

TEST(ThanksgivingProps, pumpkin_of_radius_four) {
    Canvas canvas(40, 40);
    draw_pumpkin(canvas.get(), 20, 30, 4);
    EXPECT_EQ(canvas.at(14, 26), 0xE8742Au);  // widest row b - 4 spans x - 6..x + 6
    EXPECT_EQ(canvas.at(26, 26), 0xE8742Au);
    EXPECT_EQ(canvas.at(13, 26), SENTINEL);
    EXPECT_EQ(canvas.at(20, 30), 0xE8742Au);  // lowest pixel on row b
    EXPECT_EQ(canvas.at(20, 31), SENTINEL);
    for (int rib : {19, 22, 17}) EXPECT_EQ(canvas.at(rib, 28), 0xC4561Au) << rib;
    EXPECT_EQ(canvas.at(17, 25), 0xFFA060u);  // highlight (x - 3, b - 5)
    EXPECT_EQ(canvas.at(19, 21), 0x3F7A2Au);  // stem rows b - 9..b - 8
    EXPECT_EQ(canvas.at(20, 22), 0x3F7A2Au);
    EXPECT_EQ(canvas.at(20, 20), SENTINEL);
}

TEST(ThanksgivingProps, a_turkey_pecks_at_its_own_moment) {
    struct Case {
        int phase;
        bool pecking;
    } cases[] = {{3, true}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        Canvas canvas(60, 60);
        canvas.get()->total_time = 10.0;
        PropSite site = make_site(30, 50, 0.1f, 1, c.phase);
        draw_thanksgiving_prop(canvas.get(), &site);
        // The eye sits on row g - 14 upright and six rows lower while pecking.
        EXPECT_EQ(canvas.at(36, c.pecking ? 42 : 36), 0x101010u);
        EXPECT_EQ(canvas.at(38, c.pecking ? 43 : 37), 0xF0B02Au);
    }
}

TEST(LunarNewYearProps, a_lantern_moves_by_its_rounded_sway) {
    struct Case {
        float sway;
        int shift;
    } cases[] = {{1.6f, 2}, {-1.2f, -1}, {0.49f, 0}, {1e30f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sway);
        Canvas canvas(40, 50);
        draw_red_lantern(canvas.get(), 20, 10, c.sway);
        const int xs = 20 + c.shift;
        EXPECT_EQ(canvas.at(xs, 8), 0xFFD23Fu);   // cord
        EXPECT_EQ(canvas.at(xs, 16), 0xE74F47u);  // the glowing centre
        EXPECT_EQ(canvas.at(xs - 5, 15), 0xE0202Cu);
        EXPECT_EQ(canvas.at(xs + 5, 15), 0xB0141Eu);
        EXPECT_EQ(canvas.at(xs - 6, 15), SENTINEL);
        EXPECT_EQ(canvas.at(xs, 29), 0xFF4A4Au);  // tassel end
    }
}

TEST(VeteransDayProps, the_flag_has_a_starred_canton_and_a_shaded_far_half) {
    Canvas canvas(60, 70);
    draw_flag_on_pole(canvas.get(), 10, 60, 0, 40, 21);
    const int top = 20;
    // Flag column 0 never moves; its first row is canton blue, then blue without stars.
    EXPECT_EQ(canvas.at(12, top + 1), 0x23408Eu);
    EXPECT_EQ(canvas.at(12, top + 3), 0x23408Eu);
    EXPECT_EQ(canvas.at(12, top + 8), 0xFFFFFFu);   // below the canton: white on even k
    EXPECT_EQ(canvas.at(12, top + 9), 0xD6283Au);
    EXPECT_EQ(canvas.at(10, top), 0xFFD23Fu);       // finial on the pole
    EXPECT_EQ(canvas.at(10, top + 5), 0xFFFFFFu);   // the pole's light column
    EXPECT_EQ(canvas.at(11, top + 5), 0xE8E8F0u);
    // Column 11 onwards of the 21 is shaded: only shaded reds and whites there.
    int shaded = 0;
    for (int r = 0; r < 70; ++r) {
        const uint32_t p = canvas.at(10 + 2 + 15, r);
        if (p == SENTINEL) continue;
        EXPECT_TRUE(p == 0xC5293Eu || p == 0xEAEBF0u) << std::hex << p;
        ++shaded;
    }
    EXPECT_EQ(shaded, 13);
}

TEST(NewYearProps, the_year_sign_reads_next_year_on_the_eve) {
    struct Case {
        int32_t holiday;
        int32_t year;
        const char* text;
    } cases[] = {{HOLIDAY_NEW_YEARS_EVE, 2025, "2026"},
                 {HOLIDAY_NEW_YEAR, 2025, "2025"},
                 {HOLIDAY_NEW_YEARS_EVE, INT_MAX, "2147483"},  // 2147483648 cut to seven places
                 {HOLIDAY_NEW_YEAR, INT_MIN, "-214748"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Canvas canvas(120, 60), expected(120, 60);
        canvas.get()->holiday_mode = c.holiday;
        canvas.get()->clock_year = c.year;
        PropSite site = make_site(40, 50, 0.8f);
        draw_new_year_prop(canvas.get(), &site);
        // The board with the expected digits; past the board only the digits themselves.
        fill_span(expected.get(), 40 - 27, 40 + 26, 50 - 36, 50 - 22, 0x141E4D);
        draw_digit_text(expected.get(), 40 - 23, 50 - 34, c.text, 2, 0xFFD23F);
        int mismatches = 0;
        for (int r = 50 - 36; r <= 50 - 22; ++r)
            for (int x = 40 - 27; x < 120; ++x)
                if (x <= 40 + 26 || expected.at(x, r) == 0xFFD23Fu) mismatches += canvas.at(x, r) != expected.at(x, r);
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(NewYearProps, the_street_clock_shows_a_quarter_to_midnight) {
    Canvas canvas(60, 60);
    World* w = canvas.get();
    w->holiday_mode = HOLIDAY_NEW_YEARS_EVE;
    w->clock_hour = 23;
    w->clock_minute = 45;
    w->clock_second = 30;
    PropSite site = make_site(30, 50, 0.95f);
    draw_new_year_prop(w, &site);
    const int cy = 22;
    EXPECT_EQ(canvas.at(29, cy - 5), 0x141E4Du);  // hour hand's end
    EXPECT_EQ(canvas.at(22, cy), 0x141E4Du);      // minute hand's end
    EXPECT_EQ(canvas.at(30, cy), 0xFF4D7Au);      // hub
    EXPECT_EQ(canvas.at(30, cy - 9), 0x2A3166u);  // the twelve o'clock mark, 2 x 2
    EXPECT_EQ(canvas.at(31, cy - 8), 0x2A3166u);
}

TEST(NewYearProps, balloons_sway_and_one_twinkles_at_the_start) {
    Canvas canvas(60, 60);
    PropSite site = make_site(30, 50, 0.1f);
    draw_new_year_prop(canvas.get(), &site);
    // Balloon 1 (silver): centre (x - 5 + 1, g - 32); balloon 2 (gold): (x + 1, g - 26).
    EXPECT_EQ(canvas.at(26, 18), 0xC8D0E0u);
    EXPECT_EQ(canvas.at(25, 16), 0xFFFFFFu);   // highlight
    EXPECT_EQ(canvas.at(28, 15), 0xFFFFFFu);   // the twinkle of balloon 1
    EXPECT_NE(canvas.at(33, 21), 0xFFFFFFu);   // balloon 2 has no twinkle at (cx + 2, cy - 3)
}

TEST(ValentineProps, heart_balloons_sway_and_bob_on_their_strings) {
    // At t = 10 balloon 0 has sway 0 and bob -1, balloon 1 sway -2 and bob 0.
    Canvas canvas(60, 60);
    canvas.get()->total_time = 10.0;
    PropSite site = make_site(30, 50, 0.6f);
    draw_valentine_prop(canvas.get(), &site);
    EXPECT_EQ(canvas.at(30 - 7, 50 - 27), 0xE8203Fu);  // centre of balloon 0
    EXPECT_EQ(canvas.at(30 + 5, 50 - 31), 0xFF4D7Au);  // centre of balloon 1
    EXPECT_EQ(canvas.at(30 - 7, 50 - 21), 0x7A5A6Au);  // the first string's end
    EXPECT_EQ(canvas.at(30 - 7, 50 - 20), SENTINEL);
    EXPECT_EQ(canvas.at(30, 50 - 8), 0x7A5A6Au);       // strings start on the stick's top
}

TEST(LunarNewYearProps, the_two_lanterns_swing_out_of_step) {
    // t = 10, phase 0: 1.4 sin 13 = 0.59 and 1.4 sin 14 = 1.39 both round to +1.
    Canvas canvas(60, 70);
    canvas.get()->total_time = 10.0;
    PropSite site = make_site(30, 60, 0.1f);
    draw_lunar_new_year_prop(canvas.get(), &site);
    EXPECT_EQ(canvas.at(30 - 9, 60 - 37), 0xFFD23Fu);  // left cord, one column right of x - 10
    EXPECT_EQ(canvas.at(30 - 10, 60 - 37), SENTINEL);
    EXPECT_EQ(canvas.at(30 + 13, 60 - 39), 0xFFD23Fu);  // right cord over the finial's column
    EXPECT_EQ(canvas.at(30 + 13, 60 - 30), 0xE74F47u);  // its glowing centre
}

TEST(ChristmasProps, tree_star_and_light_blinking_follow_the_column_hash_and_time) {
    // e comes from the column hash: the star's white centre is at g - 28 for e = 0, g - 29 for e = 1.
    for (int e = 0; e <= 1; ++e) {
        SCOPED_TRACE(e);
        uint32_t hash = 1;
        while ((int)(2.0f * hash_unit_salted(hash, 0x9EBE397Eu)) != e) ++hash;
        const int g = 60, x = 30, base = g - e - 3;
        struct Moment {
            double t;
            int dim_from;  // the dim lights are dim_from, dim_from + 3, ...
        } moments[] = {{0.0, 0}, {0.5, 2}};
        for (const Moment& m : moments) {
            SCOPED_TRACE(m.t);
            Canvas canvas(60, 80);
            canvas.get()->total_time = m.t;
            PropSite site = make_site(x, g, 0.1f);
            site.column_hash = hash;
            draw_christmas_prop(canvas.get(), &site);
            EXPECT_EQ(canvas.at(x, g - 28 - e), 0xFFFFFFu);
            EXPECT_EQ(canvas.at(x, g - 31 - e), 0xFFE9A0u);
            EXPECT_EQ(canvas.at(x, g - 1), 0x6B3E1Fu);
            EXPECT_EQ(canvas.at(x + 2, base - 1), 0x1E8A3Au) << "bottom tier's first odd row";
            // Lights 15 (drawn last) and 12: their own hash under the tree's column hash.
            for (int i : {12, 15}) {
                const uint32_t hl = lowbias32(lowbias32((uint32_t)i + 0x7F4A7C65u) ^ hash) * 0x9E3779B1u;
                const float u = hash_unit_salted(hl, 0x01234567u);
                const float f = (float)(i + 1) / 17.0f;
                const int half = (int)((1.0f - f) * 8.0f);
                const int ly = base - (int)(f * 28.0f);
                const int lx = (int)((float)(2 * half + 4) * u) + x - half - 2;
                const uint32_t c = i == 12 ? 0xFF3B3Bu : 0xFF7AD9u;
                const bool dim = i % 3 == m.dim_from % 3;
                EXPECT_EQ(canvas.at(lx, ly), dim ? scale_rgb(c, 0.45f) : c) << i;
            }
        }
    }
    EXPECT_EQ(scale_rgb(0xFF3B3B, 0.45f), 0x721A1Au);
}

TEST(ChristmasProps, a_reindeer_nods_at_its_own_moment) {
    // Phase 3: the head covers rows g - 17..g - 13 at t = 0 and g - 18..g - 14 at t = 0.5.
    struct Case {
        double t;
        int top;
    } cases[] = {{0.0, 17}, {0.5, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        Canvas canvas(60, 60);
        canvas.get()->total_time = c.t;
        PropSite site = make_site(30, 50, 0.8f, 1, 3);
        draw_christmas_prop(canvas.get(), &site);
        EXPECT_EQ(canvas.at(41, 50 - c.top), 0x9A6A3Au);
        EXPECT_EQ(canvas.at(41, 50 - c.top + 4), 0x9A6A3Au);
        EXPECT_EQ(canvas.at(41, 50 - c.top - 1), SENTINEL);
        EXPECT_EQ(canvas.at(41, 50 - c.top + 5), SENTINEL);
    }
}

TEST(ThanksgivingProps, corn_stalks_and_a_small_pumpkin) {
    Canvas canvas(60, 60);
    PropSite site = make_site(30, 50, 0.5f);
    draw_thanksgiving_prop(canvas.get(), &site);
    // The middle stalk is 3 px shorter and its leaves sit one row lower.
    EXPECT_EQ(canvas.at(30 - 1, 50 - 9), 0x7AAA3Au);
    EXPECT_EQ(canvas.at(30 + 3, 50 - 12), 0x7AAA3Au);
    EXPECT_EQ(canvas.at(26 - 1, 50 - 10), 0x7AAA3Au);
    EXPECT_EQ(canvas.at(26 - 3, 50 - 10), 0x7AAA3Au);
    EXPECT_EQ(canvas.at(34 + 3, 50 - 13), 0x7AAA3Au);  // its inner end lies under the cob
    EXPECT_EQ(canvas.at(30, 50 - 19), 0xC8A060u);  // tassel tops: middle and outer
    EXPECT_EQ(canvas.at(26, 50 - 22), 0xC8A060u);

    Canvas small(40, 40);
    draw_pumpkin(small.get(), 20, 30, 3);
    EXPECT_EQ(small.at(21, 29), 0xC4561Au);
    EXPECT_EQ(small.at(18, 29), 0xC4561Au);
    EXPECT_EQ(small.at(19, 29), 0xC4561Au);
    EXPECT_EQ(small.at(20, 29), 0xE8742Au);
}

TEST(VeteransDayProps, the_bunting_cord_sags_in_the_middle) {
    Canvas canvas(60, 60);
    PropSite site = make_site(30, 50, 0.9f);
    draw_veterans_day_prop(canvas.get(), &site);
    // k = 0 and 19 hang on row -19; k = 10 (column x + 1) sags 3 rows with a white pennant.
    EXPECT_EQ(canvas.at(30 - 19, 50 - 19), 0x4A3A2Au);
    EXPECT_EQ(canvas.at(30 + 19, 50 - 19), 0x4A3A2Au);
    EXPECT_EQ(canvas.at(30 + 1, 50 - 16), 0x4A3A2Au);
    EXPECT_EQ(canvas.at(30 + 1, 50 - 15), 0xFFFFFFu);
    EXPECT_EQ(canvas.at(30 + 1, 50 - 13), 0xFFFFFFu);
    EXPECT_EQ(canvas.at(30 - 19 + 4, 50 - 18 + 1), 0x23408Eu);  // k = 2: blue, sag (int)(4 sin 0.33) = 1
}

TEST(NewYearProps, the_cork_pops_at_the_bottles_own_moment_and_the_sign_lights_step) {
    // p = fmod(0.8 t + (column_seed AND 7), 2): the cork shows while p < 0.7.
    struct Cork {
        uint32_t seed_low;
        double t;
        int cork_row;   // rows above g; 0 when nothing flies
        int spray_row;  // the spray's lower row, above g
    } corks[] = {{6, 0.0, 21, 22}, {6, 1.1, 0, 0}, {1, 0.0, 0, 0}, {1, 1.5, 25, 24}};
    for (const Cork& c : corks) {
        SCOPED_TRACE(c.seed_low);
        SCOPED_TRACE(c.t);
        Canvas canvas(60, 60);
        canvas.get()->total_time = c.t;
        PropSite site = make_site(30, 50, 0.3f);
        site.column_seed = 0x12345670u | c.seed_low;
        draw_new_year_prop(canvas.get(), &site);
        int above = 0;
        for (int r = 0; r < 50 - 19; ++r)
            for (int x = 0; x < 60; ++x) above += canvas.at(x, r) != SENTINEL;
        EXPECT_EQ(above, c.cork_row ? 6 : 0);
        if (c.cork_row) {
            const int ys = 50 - c.spray_row;
            EXPECT_EQ(canvas.at(30, 50 - c.cork_row), 0xFFD23Fu);
            EXPECT_EQ(canvas.at(28, ys), 0xFFFFFFu);
            EXPECT_EQ(canvas.at(31, ys - 1), 0xFFFFFFu);
        }
    }

    struct Lights {
        double t;
        uint32_t first, second;
    } lights[] = {{0.0, 0xFF4D7A, 0xFFFFFF}, {0.4, 0xFFFFFF, 0xFF4D7A}};
    for (const Lights& l : lights) {
        SCOPED_TRACE(l.t);
        Canvas canvas(80, 60);
        canvas.get()->total_time = l.t;
        canvas.get()->holiday_mode = HOLIDAY_NEW_YEAR;
        PropSite site = make_site(40, 50, 0.95f);
        draw_new_year_prop(canvas.get(), &site);
        EXPECT_EQ(canvas.at(40 - 29, 50 - 38), l.first);
        EXPECT_EQ(canvas.at(40 - 25, 50 - 38), l.second);
        EXPECT_EQ(canvas.at(40 - 27, 50 - 38), 0xFFD23Fu);
    }
}
