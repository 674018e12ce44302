/*
 * Tests that each underground painter draws what its rules promise. Covered: the buried-item kind
 * chosen from a draw and a depth, the exact bone sprite, gravel shading by depth, mirroring of
 * moles, worms and skulls, the egg nest, the horned skull's frill and the geode core colour. Each
 * test paints on a fresh Canvas, usually over test soil, and reads pixels back; SENTINEL marks a
 * pixel nothing painted. find_hash picks a cell hash whose salted draws give the wanted item.
 * expect_mirrored compares two canvases column against reflected column.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "art/underground_art.h"
#include "maths/colour.h"
#include "scenery/underground.h"
#include "support/primitive_canvas.h"
#include "underground_soil.h"
#include "world/random.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

// The first cell hash whose draws satisfy `wanted`.
uint32_t find_hash(const std::function<bool(uint32_t)>& wanted) {
    // Searches upward from 1, so the result is the smallest qualifying hash above zero and is the
    // same on every run.
    uint32_t h = 1;
    while (!wanted(h)) ++h;
    return h;
}

// The salted draw these tests treat as the item's kind draw, checked against the same thresholds
// that the first BuriedItems test feeds to choose_buried_item_kind.
float kind_draw(uint32_t h) { return hash_unit_salted(h, 0x92E6A4A8u); }

// Whether canvas b is canvas a mirrored so that column c lands on axis_sum - c.
void expect_mirrored(const Canvas& a, const Canvas& b, int axis_sum, const std::string& label) {
    int differences = 0, painted = 0;
    const int width = a.world->width, height = a.world->height;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            // Column c of a is compared with column axis_sum - c of b; with axis_sum 100, column
            // 30 pairs with 70, and columns whose partner falls off the canvas are skipped.
            const int m = axis_sum - c;
            if (m < 0 || m >= width) continue;
            painted += a.at(c, r) != SENTINEL;
            differences += a.at(c, r) != b.at(m, r);
        }
    // Requiring over 20 painted pixels keeps two empty canvases from passing as mirrors.
    EXPECT_GT(painted, 20) << label;
    EXPECT_EQ(differences, 0) << label;
}

}  // namespace

TEST(BuriedItems, the_kind_follows_the_draw_and_the_depth) {
    struct Case {
        float k;
        int32_t y;
        BuriedItemKind kind;
    };
    // Each pair straddles a threshold. A draw of 0.5 is stone at depth 30 but gold at 31, 0.64 is
    // crystals at 18 but a fossil slab at 19, and 0.97 is gravel at 12 but bone at 13.
    const Case cases[] = {
        {0.0f, 50, BURIED_ITEM_STONE},        {0.199f, 50, BURIED_ITEM_STONE},
        {0.2f, 50, BURIED_ITEM_PEBBLES},      {0.3f, 50, BURIED_ITEM_BLOCK},
        {0.38f, 50, BURIED_ITEM_COAL},        {0.44f, 50, BURIED_ITEM_ORE},
        {0.5f, 30, BURIED_ITEM_STONE},        {0.5f, 31, BURIED_ITEM_GOLD},
        {0.569f, 31, BURIED_ITEM_GOLD},       {0.57f, 5, BURIED_ITEM_GEODE},
        {0.64f, 18, BURIED_ITEM_CRYSTALS},    {0.64f, 19, BURIED_ITEM_FOSSIL_SLAB},
        {0.779f, 19, BURIED_ITEM_FOSSIL_SLAB}, {0.78f, 50, BURIED_ITEM_CRYSTALS},
        {0.919f, 50, BURIED_ITEM_CRYSTALS},   {0.92f, 50, BURIED_ITEM_GRAVEL},
        {0.968f, 50, BURIED_ITEM_GRAVEL},     {0.97f, 12, BURIED_ITEM_GRAVEL},
        {0.97f, 13, BURIED_ITEM_BONE},
    };
    for (const Case& c : cases) EXPECT_EQ(choose_buried_item_kind(c.k, c.y), c.kind) << c.k << " at " << c.y;
}

TEST(BuriedItems, a_bone_is_a_shaft_with_two_knobbed_ends) {
    // A draw above 0.968 at depth 20 (at least 13) selects a bone.
    const uint32_t h = find_hash([](uint32_t v) { return kind_draw(v) > 0.968f; });
    Canvas canvas(40, 24);
    World* w = canvas.get();
    set_test_soil(w);
    // Depth 20 below ground row -10 puts the item on row 10, and world column 1020 with camera
    // 1000 gives column 20.
    w->ground_row = -10;
    draw_buried_item(w, 1020, 20, h, 1000);  // column 20, row 10
    std::vector<std::string> picture;
    for (int r = 8; r <= 13; ++r) {
        std::string row;
        for (int c = 11; c <= 28; ++c) {
            const uint32_t p = canvas.at(c, r);
            // B is the bone colour, S its shade and W its highlight; any other painted colour
            // shows as '?', which fails the comparison.
            row += p == SENTINEL ? '.' : p == 0xEFE6D2 ? 'B' : p == 0xCFC4A8 ? 'S' : p == 0xFFFFFF ? 'W' : '?';
        }
        picture.push_back(row);
    }
    const std::vector<std::string> expected = {
        "..................",
        ".BWB..........BBB.",
        ".BBBBBBBBBBBBBBBB.",
        ".BBSSSSSSSSSSSSBB.",
        ".SBB..........BBS.",
        "..................",
    };
    EXPECT_EQ(picture, expected);
}

TEST(BuriedItems, stone_darkens_down_to_depth_110_and_no_further) {
    // A draw from 0.92 to 0.968 selects gravel at any depth.
    const uint32_t h = find_hash([](uint32_t v) { return kind_draw(v) >= 0.92f && kind_draw(v) <= 0.968f; });
    auto gravel_at = [&](int32_t depth) {
        Canvas canvas(30, 20);
        set_test_soil(canvas.get());
        // For depth 120 this is -112, so the item still sits on row 8 and only the depth-driven
        // shade changes.
        canvas.world->ground_row = 8 - depth;  // always drawn around row 8
        draw_buried_item(canvas.get(), 15, depth, h, 0);
        return canvas.pixels;
    };
    // Equal pictures at 120 and 400 show the shade stops changing past 110; -5 against 0 shows
    // depths above the surface shade like the surface.
    EXPECT_EQ(gravel_at(120), gravel_at(400));
    EXPECT_EQ(gravel_at(-5), gravel_at(0));
    EXPECT_NE(gravel_at(20), gravel_at(60));
    EXPECT_NE(gravel_at(60), gravel_at(110));
}

TEST(Burrowers, a_mole_facing_left_is_the_exact_mirror_of_one_facing_right) {
    for (float t : {0.0f, 0.21f, 1.3f, 7.77f}) {
        Canvas right(100, 40), left(100, 40);
        set_test_soil(right.get());
        set_test_soil(left.get());
        draw_mole(right.get(), 50, 20, 1, 2.5f, t);
        draw_mole(left.get(), 50, 20, -1, 2.5f, t);
        // An axis sum of 100 reflects about column 50, the mole's x.
        expect_mirrored(right, left, 100, "mole at t=" + std::to_string(t));
    }
}

TEST(Burrowers, a_lying_worm_mirrors_with_its_facing_and_slides_while_an_upright_one_stays) {
    for (float t : {0.0f, 2.0f, 4.5f, 9.0f}) {
        Canvas right(100, 40), left(100, 40);
        set_test_soil(right.get());
        set_test_soil(left.get());
        draw_earthworm(right.get(), 50, 20, 1, 1.0f, 15, 0, t);
        draw_earthworm(left.get(), 50, 20, -1, 1.0f, 15, 0, t);
        expect_mirrored(right, left, 100, "worm at t=" + std::to_string(t));
        // The body lies on the facing side of the head.
        EXPECT_FALSE(right.at(62, 20) == SENTINEL && right.at(62, 21) == SENTINEL);
    }
    int lying_min = 100, lying_max = -1;
    for (float t = 0.0f; t < 18.0f; t += 0.5f) {
        Canvas lying(100, 60), upright(100, 60);
        set_test_soil(lying.get());
        set_test_soil(upright.get());
        // The two worms differ only in the last-but-one argument; 0 is the lying worm and 1 the
        // upright one, going by the checks below.
        draw_earthworm(lying.get(), 50, 20, 1, 0.0f, 11, 0, t);
        draw_earthworm(upright.get(), 50, 20, 1, 0.0f, 11, 1, t);
        for (int r = 0; r < 60; ++r)
            for (int c = 0; c < 100; ++c) {
                if (upright.at(c, r) != SENTINEL) {
                    EXPECT_TRUE(c >= 48 && c <= 53) << c << " at t=" << t;
                }
                if (lying.at(c, r) != SENTINEL) {
                    lying_min = std::min(lying_min, c);
                    lying_max = std::max(lying_max, c);
                }
            }
    }
    // The burrow reaches 9 columns beside its centre and slides 3 either way.
    EXPECT_EQ(lying_min, 50 + 5 - 9 - 3);
    EXPECT_EQ(lying_max, 50 + 5 + 9 + 3);
}

TEST(Fossils, skulls_mirror_about_their_column_and_the_large_one_about_half_a_column_left) {
    struct Case {
        int kind;
        int axis_sum;  // 2 X, less one for the large skull
    };
    // The medium skull reflects about column 50 (sum 100); the large one about 49.5 (sum 99).
    const Case cases[] = {{FOSSIL_MEDIUM_SKULL, 100}, {FOSSIL_LARGE_SKULL, 99}};
    for (const Case& c : cases) {
        Canvas right(100, 50), left(100, 50);
        set_test_soil(right.get());
        set_test_soil(left.get());
        FossilSite site = {};
        site.kind = c.kind;
        site.left = 1050 - fossil_widths[c.kind] - 2;
        site.right = 1050 + fossil_widths[c.kind] + 2;
        site.bottom = 40;
        site.top = 40 - fossil_heights[c.kind] - 2;
        site.facing = 1;
        draw_fossil(right.get(), &site, 1000);
        site.facing = -1;
        draw_fossil(left.get(), &site, 1000);
        expect_mirrored(right, left, c.axis_sum, "kind " + std::to_string(c.kind));
        // The teeth face the way the fossil looks: right of the column when facing right.
        int teeth_right = 0, teeth_left = 0;
        for (int r = 0; r < 50; ++r)
            for (int col = 0; col < 100; ++col) {
                // Teeth on column 50 itself are counted on neither side.
                teeth_right += right.at(col, r) == 0xFFF8E0 && col > 50;
                teeth_left += right.at(col, r) == 0xFFF8E0 && col < 50;
            }
        EXPECT_GT(teeth_right, teeth_left) << c.kind;
    }
}

TEST(Fossils, the_nest_holds_five_eggs_and_the_fourth_is_cracked) {
    Canvas canvas(80, 50);
    World* w = canvas.get();
    set_test_soil(w);
    FossilSite site = {};
    site.kind = FOSSIL_EGG_NEST;
    site.left = 40 - 22;
    site.right = 40 + 22;
    site.bottom = 40;
    site.top = 27;
    site.facing = 1;
    draw_fossil(w, &site, 0);
    // Each egg's centre is the site centre (40, 40) moved by its offset.
    for (int n = 0; n < FOSSIL_EGG_COUNT; ++n) {
        const int ex = 40 + fossil_egg_offsets_x[n], ey = 40 + fossil_egg_offsets_y[n];
        EXPECT_EQ(canvas.at(ex - 2, ey - 3), 0xFBF5DCu) << n;  // the highlight
        // Only the fourth egg (n == 3) has both crack pixels in the dark colour.
        EXPECT_EQ(canvas.at(ex, ey - 3) == 0x1B100Cu && canvas.at(ex + 2, ey - 4) == 0x1B100Cu, n == 3) << n;
        EXPECT_EQ(canvas.at(ex, ey + 2), 0x8C7A4Eu) << n;
    }
}

TEST(Fossils, the_horned_skulls_frill_lies_on_a_different_arc_for_each_facing) {
    // The frill is turned with the skull and flipped once more by the facing:
    // facing right it starts high on the skull's left and runs down its
    // right rim; facing left it starts low on the right and runs over the
    // top. These blocks (top-left corners) are left uncovered by the jaw and
    // horns drawn after them.
    struct Case {
        int facing;
        int dx, dy;  // from (X, B)
    };
    // Offsets are from column 60, which is X 1060 less the camera 1000, and row 55, the site
    // bottom; the facing-left cases check two blocks on its different arc.
    const Case cases[] = {{1, -4, -26}, {-1, 9, -8}, {-1, -8, -24}};
    const uint32_t highlight = 0xF4EACB;
    for (const Case& c : cases) {
        Canvas canvas(120, 70);
        set_test_soil(canvas.get());
        FossilSite site = {};
        site.kind = FOSSIL_HORNED_SKULL;
        site.left = 1060 - fossil_widths[FOSSIL_HORNED_SKULL] - 2;
        site.right = 1060 + fossil_widths[FOSSIL_HORNED_SKULL] + 2;
        site.bottom = 55;
        site.top = 55 - fossil_heights[FOSSIL_HORNED_SKULL] - 2;
        site.facing = c.facing;
        draw_fossil(canvas.get(), &site, 1000);
        for (int r = 0; r < 2; ++r)
            for (int col = 0; col < 2; ++col)
                EXPECT_EQ(canvas.at(60 + c.dx + col, 55 + c.dy + r), highlight)
                    << "facing " << c.facing << " block " << c.dx << "," << c.dy;
    }
}

TEST(BuriedItems, a_geode_is_violet_down_to_depth_23_and_takes_its_drawn_crystal_colour_below) {
    // A geode whose drawn crystal colour is not the violet it shows near the top.
    const uint32_t h = find_hash([](uint32_t v) {
        return kind_draw(v) >= 0.57f && kind_draw(v) < 0.64f &&
               crystal_colours[(int)(5.0f * hash_unit_salted(v, 0x24AA03E9u)) % 5] != 0xB58CFFu;
    });
    // Index is the truncated 5 x draw, taken mod 5; a draw of 0.63 gives 3.
    const uint32_t drawn = crystal_colours[(int)(5.0f * hash_unit_salted(h, 0x24AA03E9u)) % 5];
    struct Case {
        int32_t depth;
        uint32_t core;
    };
    // Depth 23 is the deepest still violet; from 24 the drawn colour shows.
    const Case cases[] = {{12, 0xB58CFFu}, {23, 0xB58CFFu}, {24, drawn}, {90, drawn}};
    for (const Case& c : cases) {
        Canvas canvas(40, 30);
        set_test_soil(canvas.get());
        // For depth 90 this is -78, keeping the geode centre on row 12.
        canvas.world->ground_row = 12 - c.depth;  // the geode's centre on row 12
        draw_buried_item(canvas.get(), 1020, c.depth, h, 1000);
        // The core is the innermost ellipse, one row below the centre.
        EXPECT_EQ(canvas.at(20, 13), c.core) << c.depth;
        EXPECT_EQ(canvas.at(21, 14), c.core) << c.depth;
    }
}
