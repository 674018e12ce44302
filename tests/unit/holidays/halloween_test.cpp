// Halloween's painters: ghosts solid and see-through, jack-o'-lanterns,
// gravestones, the figures and the choice of scene.
#include <gtest/gtest.h>

#include "holidays/holiday_canvas.h"
#include "holidays/holidays.h"
#include "maths/colour.h"
#include "paint/primitives.h"

using namespace holiday_canvas;

// Alpha 255 and above writes the colour outright, 300 included; 0 leaves the sentinel pixel as it
// was; anything in between must equal blend_rgb of the existing pixel with the colour at that
// strength.
TEST(GhostPixels, blend_or_write_writes_at_full_strength_and_keeps_at_zero) {
    Canvas canvas(4, 4);
    blend_or_write_pixel(canvas.get(), 0, 0, 0x102030, 255);
    blend_or_write_pixel(canvas.get(), 1, 0, 0x102030, 300);
    blend_or_write_pixel(canvas.get(), 2, 0, 0x102030, 0);
    blend_or_write_pixel(canvas.get(), 3, 0, 0x102030, 128);
    EXPECT_EQ(canvas.at(0, 0), 0x102030u);
    EXPECT_EQ(canvas.at(1, 0), 0x102030u);
    EXPECT_EQ(canvas.at(2, 0), SENTINEL);
    EXPECT_EQ(canvas.at(3, 0), blend_rgb(SENTINEL, 0x102030, 128));
}

TEST(Ghost, a_solid_small_ghost_has_its_body_hem_arms_and_glinting_eyes) {
    Canvas canvas(40, 40);
    draw_ghost(canvas.get(), 20, 25, 0, 255, 0);  // t = 0, phase 0
    // 105 body pixels on rows 14..24, 33 hem pixels from row 25 down, four arm pixels.
    EXPECT_EQ(canvas.count_changed(), 142);
    EXPECT_EQ(canvas.at(20, 14), 0xE2E4F2u) << "the one top pixel is a right edge too: lit shade";
    EXPECT_EQ(canvas.at(15, 20), 0xF9FAFFu) << "the lit left edge";
    EXPECT_EQ(canvas.at(25, 20), 0xC4C8E4u) << "the shaded right edge";
    EXPECT_EQ(canvas.at(13, 20), 0xF2F4FFu);  // left arm (x - 7, y - 5)
    EXPECT_EQ(canvas.at(14, 19), 0xF2F4FFu);  // left arm (x - 6, y - 6)
    EXPECT_EQ(canvas.at(27, 20), 0xC4C8E4u);  // right arm
    EXPECT_EQ(canvas.at(26, 19), 0xC4C8E4u);
    // Eyes 2 x 3 from (x - 3, y - 7) and (x + 1, y - 7), glints at their top-left pixels.
    EXPECT_EQ(canvas.at(17, 18), 0x6A6AAAu);
    EXPECT_EQ(canvas.at(21, 18), 0x6A6AAAu);
    EXPECT_EQ(canvas.at(18, 18), 0x20203Au);
    // Each eye spans rows y - 7..y - 5, i.e. 18..20, so (17, 20) is the eye's bottom row and the
    // next probe, one row lower, is body again.
    EXPECT_EQ(canvas.at(17, 20), 0x20203Au);
    EXPECT_EQ(canvas.at(17, 21), 0xF2F4FFu);
    // Mouth: 3 x 2 from (x - 1, y - 3).
    EXPECT_EQ(canvas.at(19, 22), 0x20203Au);
    EXPECT_EQ(canvas.at(21, 23), 0x20203Au);
    EXPECT_EQ(canvas.at(20, 24), 0xF2F4FFu);
}

// With alpha 120 the body is blended onto the sky, and face features are blended onto that body at
// 190, so each expected value is built from the same blend chain.
TEST(Ghost, a_see_through_ghost_is_blended_with_a_darker_face_and_no_glints) {
    const uint32_t sky = 0x203050;
    Canvas canvas(40, 40, 0, sky);
    draw_ghost(canvas.get(), 20, 25, 0, 120, 0);
    const uint32_t body = blend_rgb(sky, 0xF2F4FF, 120);
    EXPECT_EQ(canvas.at(17, 21), body);
    EXPECT_EQ(canvas.at(17, 18), blend_rgb(body, 0x20203A, 190)) << "eye, no glint";
    EXPECT_EQ(canvas.at(19, 22), blend_rgb(body, 0x20203A, 190)) << "mouth";
    // The nested blend_rgb expects two blends at strength 120 on the arm pixel, even though column
    // 13 lies outside the body.
    EXPECT_EQ(canvas.at(13, 20), blend_rgb(blend_rgb(sky, 0xF2F4FF, 120), 0xF2F4FF, 120)) << "arms blend twice";
    int glints = 0;
    for (uint32_t p : canvas.pixels) glints += p == 0x6A6AAAu;
    EXPECT_EQ(glints, 0);
}

// Radius 3 gets neither teeth nor glow; from radius 4 upward the count of yellow teeth pixels on
// row m + 2 is radius - 1.
TEST(JackOLantern, face_and_glow_follow_the_radius) {
    struct Case {
        int radius;
        int teeth;
        bool glow;
    } cases[] = {{3, 0, false}, {4, 3, true}, {5, 4, true}, {7, 6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        Canvas canvas(60, 60);
        draw_jack_o_lantern(canvas.get(), 30, 40, c.radius, 0);  // t = 0, phase 0: not bright
        const int m = 40 - c.radius;
        int teeth = 0;
        for (int x = 0; x < 60; ++x) teeth += canvas.at(x, m + 2) == 0xFFC21Fu;
        EXPECT_EQ(teeth, c.teeth);
        EXPECT_EQ(canvas.at(30, m + 1), 0xFFC21Fu) << "mouth";
        // The checkered glow tints the sky beside the pumpkin with strength 12.
        const int beside = c.radius % 2 == 0 ? c.radius + 4 : c.radius + 5;
        EXPECT_EQ(canvas.at(30 + beside, m), c.glow ? blend_rgb(SENTINEL, 0xFF9A20, 12) : SENTINEL);
        EXPECT_EQ(canvas.at(30, 40), 0xE8742Au) << "lowest pixel on the bottom row";
    }
    // At radius 3 row y - 4 shows yellow at x - 1 and x + 1 with pumpkin orange between.
    Canvas small(20, 20);
    draw_jack_o_lantern(small.get(), 10, 15, 3, 0);
    EXPECT_EQ(small.at(9, 11), 0xFFC21Fu);
    EXPECT_EQ(small.at(11, 11), 0xFFC21Fu);
    EXPECT_EQ(small.at(10, 11), 0xE8742Au);
}

// Kind 5 is none of the named kinds and must match the small stone pixel for pixel; lettering is
// detected by any pixel of colour 0x3A3C50.
TEST(Gravestone, unknown_kinds_draw_the_small_stone_and_only_the_large_one_is_lettered) {
    Canvas small(40, 40), odd(40, 40), large(40, 40), cross(40, 40);
    draw_gravestone(small.get(), 20, 30, GRAVESTONE_SMALL);
    draw_gravestone(odd.get(), 20, 30, 5);
    draw_gravestone(large.get(), 20, 30, GRAVESTONE_LARGE);
    draw_gravestone(cross.get(), 20, 30, GRAVESTONE_CROSS);
    EXPECT_EQ(small.pixels, odd.pixels);
    auto lettered = [](const Canvas& c) {
        for (uint32_t p : c.pixels)
            if (p == 0x3A3C50u) return true;
        return false;
    };
    EXPECT_TRUE(lettered(large));
    EXPECT_FALSE(lettered(small));
    EXPECT_FALSE(lettered(cross));
    EXPECT_EQ(small.at(20, 30), 0x5E6078u) << "the base reaches a row into the ground";
    EXPECT_EQ(cross.at(20, 12), 0x8A8CA0u);
}

// The zombie's head rows are counted from B = y - R = 38, so row 25 is B - 13 and row 24 the top
// row B - 14.
TEST(HalloweenFigures, the_zombie_walking_skeleton_and_trick_or_treaters) {
    Canvas zombie(40, 50);
    draw_zombie_rising(zombie.get(), 20, 40, 0);  // R = 2 at t = 0
    EXPECT_EQ(zombie.at(20, 40 - 2 - 13), 0x6AA85Au) << "head rows B - 14..B - 10";
    EXPECT_EQ(zombie.at(20, 40 - 2 - 14), 0x8ACB76u);
    EXPECT_EQ(zombie.at(20, 40), 0x3A2A1Eu) << "the mound reaches into the ground row";

    Canvas skeleton(40, 50);
    // Facing -1 draws the arms to the left: column 10 is filled on row 24, while the mirrored
    // column 25 stays empty.
    draw_walking_skeleton(skeleton.get(), 20, 40, -1, 0);  // st = 0 at t = 0
    EXPECT_EQ(skeleton.at(20, 35), SENTINEL) << "column x stays open between the legs";
    EXPECT_EQ(skeleton.at(17, 35), 0xE8DDB8u);
    EXPECT_EQ(skeleton.at(10, 24), 0xE8DDB8u) << "arms reach out to the left";
    EXPECT_EQ(skeleton.at(25, 24), SENTINEL);

    Canvas pair(60, 50);
    // Pick 0.85 selects the trick-or-treaters; columns 28..32 on row 34 must all be painted.
    PropSite site = make_site(30, 40, 0.85f);
    draw_halloween_prop(pair.get(), &site);
    for (int x = 28; x <= 32; ++x) EXPECT_NE(pair.at(x, 34), SENTINEL) << x;  // both pails on x - 2..x + 2
}

// The table gives size 1 for columns 7 and -3 and size 0 for 4 and -8, so negative columns are
// included; pick 0.1199 falls just below the ghost scene and must differ from a drawn ghost.
TEST(HalloweenProps, the_scene_follows_the_pick_and_the_ghost_size_the_column) {
    struct Case {
        float pick;
        int column;
        int ghost_size;  // -1: not a ghost
    } cases[] = {{0.12f, 4, 0}, {0.15f, 7, 1}, {0.15f, -3, 1}, {0.15f, -8, 0}, {0.1199f, 3, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        Canvas scene(60, 60), ghost(60, 60);
        PropSite site = make_site(30, 50, c.pick);
        site.column_index = c.column;
        draw_halloween_prop(scene.get(), &site);
        // The reference ghost stands 5 rows above the site's ground row, drawn solid with the
        // third argument 0.
        draw_ghost(ghost.get(), 30, 45, 0, 255, c.ghost_size < 0 ? 0 : c.ghost_size);
        EXPECT_EQ(scene.pixels == ghost.pixels, c.ghost_size >= 0);
    }
}

// The cat's nose lands at 40 + 11 * facing, column 51 facing right and 29 facing left.
TEST(HalloweenProps, mirrored_scenes_turn_about_their_own_column) {
    // Black cat: its jack-o'-lantern stands behind the tail, at x - 15 facing right, x + 15 facing left.
    for (int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        Canvas canvas(80, 60);
        PropSite site = make_site(40, 50, 0.40f, facing);
        draw_halloween_prop(canvas.get(), &site);
        EXPECT_EQ(canvas.at(40 - 15 * facing, 50), 0xE8742Au);
        EXPECT_EQ(canvas.at(40 + 15 * facing, 50), SENTINEL);
        EXPECT_EQ(canvas.at(40 - 4 * facing + 15 * facing, 41), 0xF08A9Au) << "nose";
    }
    // Witch: the nose shows on the face side of column a; the cauldron keeps its sheen at k - 2.
    for (int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        Canvas canvas(80, 60);
        PropSite site = make_site(40, 50, 0.25f, facing);
        draw_halloween_prop(canvas.get(), &site);
        // Facing left gives a = 46 and k = 28, so the nose is at 42, the strand at 43 and the
        // broomstick at 37, while the sheen stays at k - 2 = 26.
        const int a = 40 - 6 * facing, k = 40 + 12 * facing;
        EXPECT_EQ(canvas.at(a + 4 * facing, 28), 0x7ACB5Au) << "nose";
        EXPECT_EQ(canvas.at(a + 3 * facing, 28), 0xE8742Au) << "front strand";
        EXPECT_EQ(canvas.at(a + 9 * facing, 30), 0x6B3E1Fu) << "broomstick";
        EXPECT_EQ(canvas.at(k - 2, 39), blend_rgb(0x34344A, 0x6CFF3A, 12)) << "sheen under the green haze";
    }
}

// With the site at (30, 50), fingers sit at x + 7 on row y - 28 and x - 7 on row y - 16, and the
// legs end at x - 5 and x + 5 on row y - 1.
TEST(HalloweenProps, the_dancing_skeleton_starts_with_its_right_hand_up) {
    Canvas canvas(60, 60);
    PropSite site = make_site(30, 50, 0.30f);
    draw_halloween_prop(canvas.get(), &site);
    EXPECT_EQ(canvas.at(37, 50 - 28), 0xF0ECD8u) << "finger above the raised right hand";
    EXPECT_EQ(canvas.at(23, 50 - 16), 0xF0ECD8u) << "finger below the lowered left hand";
    EXPECT_EQ(canvas.at(25, 49), 0xF0ECD8u) << "left leg ends at x - 5";
    EXPECT_EQ(canvas.at(35, 49), 0xF0ECD8u);
}

// Nothing is compared here; the test passes only if every painter returns without a fault at these
// clock values.
TEST(HalloweenProps, every_scene_and_trim_survives_a_clock_at_the_top_of_the_float_range) {
    // Time terms such as 14 t overflow to infinity here and their sines turn
    // to NaN; no such value may reach a pixel position.
    const float picks[] = {0.05f, 0.15f, 0.25f, 0.33f, 0.40f, 0.50f, 0.60f, 0.70f, 0.78f, 0.85f, 0.95f};
    // Each Halloween pick is drawn in both facings, with the fifth make_site argument set to 5.
    for (double t : {3.0e38, 1.0e38, 4.0e37}) {
        for (float pick : picks) {
            for (int facing : {1, -1}) {
                Canvas canvas(80, 60);
                canvas.get()->total_time = t;
                PropSite site = make_site(40, 50, pick, facing, 5);
                draw_halloween_prop(canvas.get(), &site);
            }
        }
        // Every holiday from 1 to 9 draws its trim at the same three clock values.
        for (int32_t holiday = 1; holiday <= 9; ++holiday) {
            Canvas canvas(80, 60);
            canvas.get()->holiday_mode = holiday;
            canvas.get()->total_time = t;
            draw_holiday_trim(canvas.get(), 20, 20, 40, 20);
        }
        // A see-through ghost of size 1 with phase 3 is drawn as well.
        Canvas ghost(40, 40);
        ghost.get()->total_time = t;
        draw_ghost(ghost.get(), 20, 25, 3, 120, 1);
    }
}
