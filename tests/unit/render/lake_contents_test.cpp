#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <algorithm>
#include <vector>

#include "lake_reference.h"
#include "paint/primitives.h"
#include "render/lake.h"
#include "render/lake_contents.h"
#include "support/primitive_canvas.h"
#include "support/world_fixtures.h"
#include "world/random.h"
#include "world/terrain.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

const int GROUND = 40;

// A lake of a kind from world x 1000 to `end`, seen from camera 960.
void set_lake_of_kind(World* w, uint32_t kind, double end, float depth, uint32_t seed = 0x5EEDu) {
    w->ground_row = GROUND;
    w->camera_x = 960.0;
    w->total_time = 7.25;
    set_lake(w, 1000.0, end, depth, seed);
    w->lake_kind = kind;
    w->palette.soil = 0x6B4A2E;
}

// Screen column and floor row of each pixel the pass changed, checked against a rule.
template <typename Rule>
void for_each_changed(const Canvas& canvas, Rule rule) {
    for (int y = 0; y < canvas.world->height; ++y)
        for (int x = 0; x < canvas.world->width; ++x)
            if (canvas.at(x, y) != SENTINEL) rule(x, y);
}

}  // namespace

TEST(LakeContents, a_plain_lake_shows_only_its_floor_props) {
    const uint32_t kinds[] = {LAKE_PLAIN, LAKE_LAGOON, LAKE_DEEP};
    for (uint32_t kind : kinds) {
        Canvas all(700, 160), props(700, 160);
        set_lake_of_kind(all.get(), kind, 1600.0, 60.0f);
        set_lake_of_kind(props.get(), kind, 1600.0, 60.0f);
        draw_lake_contents(all.get());
        draw_lake_floor_props(props.get());
        EXPECT_GT(props.count_changed(), 0) << kind;
        if (kind == LAKE_PLAIN) EXPECT_EQ(all.pixels, props.pixels);
        else EXPECT_GT(all.count_changed(), props.count_changed() + 500) << kind;
    }
    Canvas inactive(700, 160);
    set_lake_of_kind(inactive.get(), LAKE_DEEP, 1600.0, 60.0f);
    inactive.world->lake_active = 0;
    draw_lake_contents(inactive.get());
    EXPECT_EQ(inactive.count_changed(), 0);
}

TEST(LakeFloorProps, keep_off_the_shores_and_shallow_water) {
    struct Case {
        const char* what;
        double end;
        float depth;
        bool any;
    } cases[] = {
        {"a wide deep lake has props", 1600.0, 40.0f, true},
        {"a lake shallower than 12 px everywhere has none", 1600.0, 8.0f, false},
        {"a lake of 28 px leaves no room between its 14-px margins", 1028.0, 40.0f, false},
    };
    for (const Case& c : cases) {
        Canvas canvas(700, 160);
        set_lake_of_kind(canvas.get(), LAKE_PLAIN, c.end, c.depth);
        draw_lake_floor_props(canvas.get());
        EXPECT_EQ(canvas.count_changed() > 0, c.any) << c.what;
    }
}

TEST(LakeFloorProps, and_caustics_look_the_same_from_any_camera) {
    // Props whose cells straddle the left edge must show in part: the view
    // shifted 30 px to the right shows exactly the same pixels where they overlap.
    for (int pass = 0; pass < 2; ++pass) {
        Canvas a(400, 160), b(400, 160);
        set_lake_of_kind(a.get(), LAKE_DEEP, 1600.0, 60.0f);
        set_lake_of_kind(b.get(), LAKE_DEEP, 1600.0, 60.0f);
        a.world->camera_x = 1100.0;
        b.world->camera_x = 1130.0;
        if (pass == 0) {
            draw_lake_floor_props(a.get());
            draw_lake_floor_props(b.get());
        } else {
            draw_lake_caustics(a.get());
            draw_lake_caustics(b.get());
        }
        EXPECT_GT(b.count_changed(), 0);
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 370; ++x) ASSERT_EQ(b.at(x, y), a.at(x + 30, y)) << pass << ": " << x << "," << y;
    }
}

TEST(LakeCaustics, light_only_the_upper_water_above_the_floor) {
    const struct {
        uint32_t kind;
        int rows;
    } cases[] = {{LAKE_LAGOON, 34}, {LAKE_DEEP, 92}};
    for (const auto& c : cases) {
        Canvas canvas(700, 200);
        World* w = canvas.get();
        set_lake_of_kind(w, c.kind, 1600.0, 120.0f);
        draw_lake_caustics(w);
        int deepest = 0;
        for_each_changed(canvas, [&](int x, int y) {
            const int bed = GROUND - sample_terrain_height(w, 960 + x);
            EXPECT_GE(y, GROUND + 3) << x;
            EXPECT_LT(y, bed) << x;
            EXPECT_EQ((x + y - GROUND) % 2, 0) << x << "," << y;
            if (y - GROUND > deepest) deepest = y - GROUND;
        });
        EXPECT_LT(deepest, c.rows);
        EXPECT_GT(deepest, c.rows - 20);  // the light reaches well down
    }
}

TEST(LakeFish, stay_off_the_ends_the_water_line_and_the_floor) {
    for (double time : {0.0, 13.5, 61.0, 400.25}) {
        Canvas canvas(700, 160);
        World* w = canvas.get();
        set_lake_of_kind(w, LAKE_LAGOON, 1600.0, 50.0f);
        w->total_time = time;
        draw_fish_schools(w);
        EXPECT_GT(canvas.count_changed(), 3 * 14 * 4) << time;
        for_each_changed(canvas, [&](int x, int y) {
            // A fish spans its column X - 2 to X + 2 and rows fy - 1 to fy + 1.
            const int wx = 960 + x;
            EXPECT_GE(wx, 1000 + 40 - 2) << time;
            EXPECT_LE(wx, 1600 - 40 + 2) << time;
            EXPECT_GE(y, GROUND + 4) << time;
            int deepest = 0;
            for (int d = -2; d <= 2; ++d) deepest = std::max(deepest, sample_lake_depth(w, wx + d));
            EXPECT_LE(y, GROUND + deepest - 5) << time;
        });
    }
}

TEST(LakeFish, circle_and_wobble_each_join_the_centre_in_double) {
    // After two hours the centre carries few fraction bits to spare: at this
    // frame, rounding circle + wobble in single precision before adding it to
    // the centre moves fish 3 of school 0 one column left.
    Canvas canvas(700, 160);
    World* w = canvas.get();
    set_lake_of_kind(w, LAKE_DEEP, 1600.0, 60.0f, 0x5EF1u);
    w->total_time = 4361.75;
    draw_fish_schools(w);
    const uint32_t eye = 0x101018;
    EXPECT_EQ(canvas.at(344, 59), eye);
    EXPECT_NE(canvas.at(343, 59), eye);
}

TEST(LakeSquids, a_deep_lake_holds_the_giant_and_a_lagoon_never_does) {
    const uint32_t giant = 0xB02A3A, second = 0xE0607A, third = 0xFF8A6A;
    int seen[2][3] = {};
    for (double time : {0.0, 9.0, 23.0, 47.0, 95.0}) {
        for (int deep = 0; deep < 2; ++deep) {
            Canvas canvas(700, 160);
            World* w = canvas.get();
            set_lake_of_kind(w, deep ? LAKE_DEEP : LAKE_LAGOON, 1600.0, 60.0f);
            w->total_time = time;
            draw_squids(w);
            seen[deep][0] += count_colour(canvas, giant) > 0;
            seen[deep][1] += count_colour(canvas, second) > 0;
            seen[deep][2] += count_colour(canvas, third) > 0;
        }
    }
    EXPECT_EQ(seen[0][0], 0);
    EXPECT_EQ(seen[0][1], 0);
    EXPECT_GT(seen[0][2], 0);
    EXPECT_GT(seen[1][0], 0);
    EXPECT_GT(seen[1][1], 0);
    EXPECT_GT(seen[1][2], 0);
}

TEST(LakeSquids, skip_water_shallower_than_24_px) {
    Canvas canvas(700, 160);
    set_lake_of_kind(canvas.get(), LAKE_DEEP, 1600.0, 18.0f);  // at most 22 px deep
    draw_squids(canvas.get());
    EXPECT_EQ(canvas.count_changed(), 0);
}

TEST(LakeContents, short_lakes_and_broken_clocks_draw_safely) {
    // A lagoon of 100 px has no room for a swim track between its 70-px
    // margins; the track keeps a length of 120 px instead.
    const double ends[] = {1100.0, 1001.0, 1600.0};
    const double times[] = {0.0, 1.0e7, 1.0e15, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(), -50.0};
    for (uint32_t kind : {LAKE_LAGOON, LAKE_DEEP}) {
        for (double end : ends) {
            for (double time : times) {
                Canvas canvas(400, 160, 3);
                World* w = canvas.get();
                set_lake_of_kind(w, kind, end, 60.0f);
                w->total_time = time;
                draw_lake_contents(w);
                EXPECT_LE(canvas.count_changed(), 400 * 160);
            }
        }
    }
    Canvas far(200, 160);
    set_lake_of_kind(far.get(), LAKE_DEEP, 3.0e9, 60.0f);
    far.world->lake_start_x = -3.0e9;
    far.world->camera_x = 2147483000.0;
    draw_lake_contents(far.get());
}

namespace {

// The features of one deep lake, cell by cell, as placed along it.
struct Feature {
    int sx;
    int bed;
    unsigned kind;
};

std::vector<Feature> features_in_view(const World* w) {
    std::vector<Feature> found;
    const uint32_t key = hash_key(w->lake_seed, 0xD1FE);
    const int c0 = (int)floor(w->camera_x);
    for (int n = (c0 - 110) / 200 - 1; n <= (c0 + w->width + 110) / 200; ++n) {
        const uint32_t cell = chain_hash(key, n);
        const int x = 200 * n + 70 + (int)(70.0f * cell_draw_hashed(cell, 1));
        if (x < w->lake_start_x + 100 || x > w->lake_end_x - 100) continue;
        const int depth = sample_lake_depth(w, x);
        if (depth < 26) continue;
        found.push_back({x - c0, GROUND + depth, ((w->lake_seed >> 9) + (unsigned)n) % 5u});
    }
    return found;
}

}  // namespace

TEST(LakeFeatures, ships_clams_and_dens_take_their_places_in_the_cycle) {
    Canvas canvas(2400, 200);
    World* w = canvas.get();
    set_lake_of_kind(w, LAKE_DEEP, 3200.0, 60.0f, 0xC0FFEEu);
    draw_lake_features(w);
    const std::vector<Feature> features = features_in_view(w);
    int ships = 0, clams = 0, dens = 0;
    for (const Feature& f : features) {
        switch (f.kind) {
            case 0:
            case 4:
                // The mast above the yard, in a deep lake over a keel three rows down.
                EXPECT_EQ(canvas.at(f.sx - 8, f.bed + 3 - 56), 0x9A7040u) << f.sx;
                ++ships;
                break;
            case 1:
            case 3: {
                bool shell = false;
                for (int y = f.bed - 15; y <= f.bed; ++y) {
                    const uint32_t p = canvas.at(f.sx, y);
                    shell = shell || p == 0xE6D8B4u || p == 0xB8A57Cu || p == 0xFFF3D2u;
                }
                EXPECT_TRUE(shell) << f.sx;
                ++clams;
                break;
            }
            default:
                // The two shells lying on the floor either side of the den.
                EXPECT_EQ(canvas.at(f.sx - 18, f.bed - 1), 0xF4E8D0u) << f.sx;
                EXPECT_EQ(canvas.at(f.sx + 19, f.bed - 1), 0xFFB0C0u) << f.sx;
                EXPECT_EQ(canvas.at(f.sx + 18, f.bed - 2), 0xE890A0u) << f.sx;
                ++dens;
        }
        // Nothing of a feature lies below its floor row.
        for (int x = std::max(0, f.sx - 60); x <= std::min(2399, f.sx + 60); ++x)
            for (int y = f.bed + 1; y < 200; ++y) ASSERT_EQ(canvas.at(x, y), SENTINEL) << x << "," << y;
    }
    EXPECT_GT(ships, 0);
    EXPECT_GT(clams, 0);
    EXPECT_GT(dens, 0);
    // The first feature stands at world x 1100 or later and reaches at most 60 px left.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 1100 - 60 - 960; ++x) ASSERT_EQ(canvas.at(x, y), SENTINEL) << x << "," << y;
}

TEST(LakeFeatures, a_lagoon_buries_its_ships_by_the_depth) {
    // In a lagoon the same wreck sinks 18 or 24 rows: its mast top moves down with it.
    for (float depth : {28.0f, 40.0f}) {
        Canvas canvas(2400, 200);
        World* w = canvas.get();
        set_lake_of_kind(w, LAKE_LAGOON, 3200.0, depth, 0xC0FFEEu);
        draw_lake_features(w);
        int ships = 0;
        for (const Feature& f : features_in_view(w)) {
            if (f.kind != 0 && f.kind != 4) continue;
            const int burial = f.bed - GROUND >= 31 ? 24 : 18;
            EXPECT_EQ(canvas.at(f.sx - 7, f.bed + burial - 61), 0x3A2616u) << f.sx;   // splintered top
            EXPECT_EQ(canvas.at(f.sx - 7, f.bed + burial - 62), SENTINEL) << f.sx;
            ++ships;
        }
        EXPECT_GT(ships, 0) << depth;
    }
}

TEST(LakeCaustics, match_the_plain_formula_pixel_for_pixel) {
    // The pass caches its sines and skips the dark squares of the checkerboard;
    // the light it leaves must be exactly the plain per-pixel formula's.
    for (uint32_t kind : {(uint32_t)LAKE_LAGOON, (uint32_t)LAKE_DEEP})
        for (double time : {0.0, 7.25, 333.5}) {
            Canvas fast(700, 160), plain(700, 160);
            set_lake_of_kind(fast.get(), kind, 1600.0, 120.0f);
            set_lake_of_kind(plain.get(), kind, 1600.0, 120.0f);
            fast.world->total_time = plain.world->total_time = time;
            draw_lake_caustics(fast.get());
            plain_lake_caustics(plain.get());
            ASSERT_EQ(fast.pixels, plain.pixels) << kind << " at " << time;
        }
}

TEST(LakeFloorProps, what_grows_from_the_bed_stays_in_the_water) {
    // Seaweed and corals rise from beds at least 12 px deep; near a shore
    // the bed beside them rises, and nothing of them may show above the
    // water line or below the bed of its own column, the top of the ground
    // there. The colours below are the grown props' own (the chest's gold,
    // shared with a coral, is left out).
    std::vector<uint32_t> grown = {0x2FA85A, 0x1F8A48, 0x44C070, 0x1A7A3E};
    for (uint32_t coral : {0xFF6FA3u, 0xFF8A4Au, 0xB58CFFu, 0xFFD23Fu, 0x4FE0C8u}) {
        if (coral != 0xFFD23Fu) grown.push_back(coral);
        for (uint32_t shade : {lighten(coral, 0.5f), scale_rgb(coral, 0.75f), scale_rgb(coral, 0.8f),
                               scale_rgb(coral, 0.7f), scale_rgb(coral, 0.65f)})
            grown.push_back(shade);
    }
    int seen = 0, near_shore = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        for (double camera : {960.0, 1300.0}) {  // the near shore, then the far one
            Canvas canvas(400, 160);
            set_lake_of_kind(canvas.get(), LAKE_PLAIN, 1600.0, 40.0f, seed);
            World* w = canvas.get();
            w->camera_x = camera;
            draw_lake_floor_props(w);
            for_each_changed(canvas, [&](int x, int y) {
                if (std::find(grown.begin(), grown.end(), canvas.at(x, y)) == grown.end()) return;
                ++seen;
                const int bed = GROUND - sample_terrain_height(w, (int)camera + x);
                if (bed < GROUND + 30) ++near_shore;
                ASSERT_TRUE(y > GROUND && y <= bed) << "seed " << seed << " column " << x << " row " << y << " bed " << bed;
            });
        }
    }
    EXPECT_GT(seen, 1000);
    EXPECT_GT(near_shore, 50);
}
