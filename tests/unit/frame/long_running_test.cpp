// Scenes after weeks and a year of running. A lobby display may run the saver
// for weeks without a restart; its animations must stay as smooth then as on
// the first day. A year cannot be stepped here, so each scene is built on the
// first day and then given the running time it would have had, the rest of
// the record left as it is: only the time changes from frame to frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <set>
#include <vector>

#include "frame/render.h"
#include "maths/time_phase.h"
#include "panels/carriers.h"
#include "support/world_ptr.h"
#include "world/world.h"

namespace {

const double DAY = 86400.0;
const double FRAME = 1.0 / 30.0;

enum SceneKind {
    WALK_BY_DAY,
    WALK_AT_NIGHT,
    SLEIGH_ON_CHRISTMAS_EVE,
    NEW_YEARS_EVE_FIREWORKS,
    SWIM_IN_A_LAKE,
    HALLOWEEN,
    FLOWER_BALLOONS,
};

struct Scene {
    const char* name;
    SceneKind kind;
};

const Scene scenes[] = {
    {"hero walking by day", WALK_BY_DAY},
    {"hero walking under the stars", WALK_AT_NIGHT},
    {"the sleigh on Christmas Eve", SLEIGH_ON_CHRISTMAS_EVE},
    {"New Year's Eve fireworks", NEW_YEARS_EVE_FIREWORKS},
    {"swimming in a lake", SWIM_IN_A_LAKE},
    {"Halloween night", HALLOWEEN},
    {"balloon pairs of turning flowers", FLOWER_BALLOONS},
};

WorldPtr build_scene(SceneKind kind) {
    WorldPtr world(world_create(320, 180, 0x5EED1234u));
    World* w = world.get();
    world_set_display_options(w, 1, 0);
    world_set_weather(w, 1, 18.0f, 2, 1);
    world_set_year(w, 2024);
    world_set_fixed_clock(w, 12, 0, 0, 6, 5, 15);  // Saturday 15 June, noon
    world_force_holiday(w, HOLIDAY_NONE);
    world_step(w, FRAME);
    switch (kind) {
        case WALK_BY_DAY:
            world_fast_forward(w, 2.0);
            break;
        case WALK_AT_NIGHT:
            // The sky follows the biomes: walk on until the stars are out.
            for (int i = 0; i < 600 && w->palette.star_visibility < 0.6f; ++i) world_fast_forward(w, 1.0);
            break;
        case SLEIGH_ON_CHRISTMAS_EVE:
            world_set_fixed_clock(w, 21, 0, 0, 2, 11, 24);
            world_force_holiday(w, HOLIDAY_CHRISTMAS_EVE);
            world_force_carrier(w, CARRIER_SLEIGH, -1);
            world_fast_forward(w, 2.0);
            break;
        case NEW_YEARS_EVE_FIREWORKS:
            world_set_fixed_clock(w, 23, 30, 0, 2, 11, 31);
            world_force_holiday(w, HOLIDAY_NEW_YEARS_EVE);
            world_fast_forward(w, 3.0);
            break;
        case SWIM_IN_A_LAKE:
            world_start_activity(w, ACTIVITY_SWIM);
            for (int i = 0; i < 240 && w->activity_phase != SWIM_PHASE_UNDERWATER; ++i) world_fast_forward(w, 0.5);
            world_fast_forward(w, 2.0);
            break;
        case HALLOWEEN:
            world_set_fixed_clock(w, 22, 0, 0, 6, 9, 31);
            world_force_holiday(w, HOLIDAY_HALLOWEEN);
            world_fast_forward(w, 12.0);
            break;
        case FLOWER_BALLOONS:
            world_force_carrier(w, CARRIER_BALLOON_PAIR, BALLOON_SHAPE_FLOWER);
            world_fast_forward(w, 2.0);
            break;
    }
    return world;
}

uint64_t frame_hash(const World* w) {
    uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < w->width * w->height; ++i) h = (h ^ w->pixels[i]) * 1099511628211ull;
    return h;
}

// A second of frames from `start` on, only the running time moving: how many
// of them look different, and how many pixels each frame changes from the last.
struct Second {
    size_t looks;
    int typical_step;  // the median of the 29 steps
    int largest_step;
    int whole_change;  // the 29 steps summed
};

Second watch_a_second(World* w, double start) {
    std::set<uint64_t> looks;
    std::vector<uint32_t> last;
    std::vector<int> steps;
    for (int k = 0; k < 30; ++k) {
        w->total_time = start + k * FRAME;
        world_render(w);
        looks.insert(frame_hash(w));
        const std::vector<uint32_t> now(w->pixels, w->pixels + w->width * w->height);
        if (!last.empty()) {
            int changed = 0;
            for (size_t i = 0; i < now.size(); ++i) changed += now[i] != last[i];
            steps.push_back(changed);
        }
        last = now;
    }
    const int whole = std::accumulate(steps.begin(), steps.end(), 0);
    std::sort(steps.begin(), steps.end());
    return {looks.size(), steps[steps.size() / 2], steps.back(), whole};
}

// The checks a second of a scene after long running must pass against the
// same scene's second on the first day. A frame that repeats its predecessor
// shows as fewer looks; animations that stand still between rare leaps leave
// only what moves anyway (the clouds, say) to the typical step; and a leap
// carries a large share of the second's whole change in one step, where a
// smooth second spreads it (a pixel-row bob of a big carrier, the largest
// natural step, is well under a fifth).
void expect_as_smooth_as_the_first_day(const Second& later, const Second& first_day) {
    EXPECT_GE(later.looks + 2, first_day.looks);
    EXPECT_GE(2 * later.typical_step, first_day.typical_step);
    EXPECT_LE(3 * later.largest_step, later.whole_change);
}

}  // namespace

TEST(LongRunning, scenes_stay_as_smooth_as_on_the_first_day_after_a_month_and_a_year) {
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        WorldPtr world = build_scene(scene.kind);
        World* w = world.get();
        const double built = w->total_time;
        // The first day is the yardstick: nearly every frame of it is new.
        const Second first_day = watch_a_second(w, built + DAY);
        ASSERT_GE(first_day.looks, 27u);
        ASSERT_LE(3 * first_day.largest_step, first_day.whole_change);
        for (double days : {30.0, 365.0}) {
            SCOPED_TRACE(::testing::Message() << days << " days");
            expect_as_smooth_as_the_first_day(watch_a_second(w, built + days * DAY), first_day);
        }
    }
}

TEST(LongRunning, scenes_cross_into_the_double_precision_phases_without_a_jump) {
    // The second around the running time where the phases leave single
    // precision moves as smoothly as any second of the first day.
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        WorldPtr world = build_scene(scene.kind);
        World* w = world.get();
        const Second first_day = watch_a_second(w, w->total_time + DAY);
        expect_as_smooth_as_the_first_day(watch_a_second(w, SINGLE_PRECISION_TIME_LIMIT - 0.5), first_day);
    }
}
