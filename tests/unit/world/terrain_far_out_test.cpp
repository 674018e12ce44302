// The ground after days, months and years of running: the world column grows
// to about 1.1e10 px in ten years, far past what single precision (2^24) or a
// 32-bit int (2^31) holds, and the ground must keep its shape there.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "world/terrain.h"
#include "world/world.h"
#include "support/world_ptr.h"

namespace {

enum GroundKind { PLAIN_GROUND, LAKE_BED, HILLS_SPAN };

// Columns measured from each start: 400 stretches of 32 px.
constexpr int64_t STRETCH = 32;
constexpr int64_t MEASURED = 400 * STRETCH;

// A world whose hero has travelled to `base`, with only the ground of `kind`
// around the measured columns.
WorldPtr far_world(int64_t base, GroundKind kind) {
    WorldPtr w(world_create(320, 180, 0x5EED0007u));
    w->hero_x = (double)base;
    w->camera_x = (double)base - w->hero_screen_x;
    w->lake_active = w->road_active = w->hills_active = 0;
    if (kind == LAKE_BED) {
        w->lake_active = 1;
        w->lake_start_x = (double)base - 200.5;
        w->lake_end_x = (double)(base + MEASURED) + 200.25;
        w->lake_depth = 40.0f;
        w->lake_seed = 0xDEADBEEFu;
        w->pier_length = 0;
    } else if (kind == HILLS_SPAN) {
        w->hills_active = 1;
        w->hills_start_x = (double)base - 100.5;
        w->hills_end_x = (double)(base + MEASURED) + 100.0;
        w->hills_amplitude = 22.0f;
        w->hills_wavelength = 160.0f;
        w->hills_phase = 1.1f;
        w->hills_seed = 99u;
    }
    return w;
}

struct FarCase {
    const char* when;
    int64_t base;
};

// From the first hours to ten years of travel at the hero's 33.5 px/s.
const FarCase far_cases[] = {
    {"first day", 400000},
    {"day 10", 29000000},
    {"day 35", 101000001},
    {"two years (past 2^31)", 2200000003},
    {"ten years", 11000000007},
};

}  // namespace

TEST(TerrainFarOut, height_changes_fall_on_most_places_of_each_32_px_stretch_however_far_out) {
    for (const FarCase& c : far_cases) {
        for (GroundKind kind : {PLAIN_GROUND, LAKE_BED, HILLS_SPAN}) {
            WorldPtr w = far_world(c.base, kind);
            TerrainWalk walk = start_terrain_walk(w.get());
            // A float column rounds to multiples of 2, 8, 256... far out, and the
            // height can then only change on those few places of a stretch.
            std::set<int64_t> places;
            int previous = walk_terrain_height(&walk, c.base - 1);
            for (int64_t x = c.base; x < c.base + MEASURED; ++x) {
                const int h = walk_terrain_height(&walk, x);
                if (h != previous) places.insert(x % STRETCH);
                previous = h;
            }
            EXPECT_GE(places.size(), 24u) << c.when << ", ground kind " << kind;
        }
    }
}

TEST(TerrainFarOut, plain_ground_climbs_a_pixel_at_a_time_however_far_out) {
    // The noise hills rise at most a third of a pixel per column: a step of
    // two or more pixels means neighbouring columns were taken as one.
    for (const FarCase& c : far_cases) {
        WorldPtr w = far_world(c.base, PLAIN_GROUND);
        int previous = sample_terrain_height(w.get(), c.base - 1);
        int largest_step = 0, changes = 0;
        for (int64_t x = c.base; x < c.base + MEASURED; ++x) {
            const int h = sample_terrain_height(w.get(), x);
            const int step = h > previous ? h - previous : previous - h;
            if (step > largest_step) largest_step = step;
            changes += step != 0;
            previous = h;
        }
        EXPECT_LE(largest_step, 1) << c.when;
        EXPECT_GT(changes, 20) << c.when;  // the stretch is not flat
    }
}

TEST(TerrainFarOut, a_walk_and_single_samples_agree_in_any_order_far_out) {
    // The walk keeps the lattice cells it last hashed; far out it finds them
    // in double, and a walk that jumps about must still give every sample.
    WorldPtr w = far_world(11000000007, LAKE_BED);
    TerrainWalk walk = start_terrain_walk(w.get());
    const int64_t base = 11000000007;
    for (int64_t k = 0; k < 3000; ++k) {
        const int64_t x = base + (k * 7919) % MEASURED;
        ASSERT_EQ(walk_terrain_height(&walk, x), sample_terrain_height(w.get(), x)) << x;
        ASSERT_EQ(walk_lake_depth(&walk, x), sample_lake_depth(w.get(), x)) << x;
    }
}
