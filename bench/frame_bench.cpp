// The cost of one frame, world_step of 1/30 s plus world_render, per scene at
// the two usual world sizes (320x180 for a 1080p monitor, 350x197 for 4K).
// Scenes are built with the control API; no time is asserted.
#include <benchmark/benchmark.h>

#include "frame/render.h"
#include "panels/carriers.h"
#include "world/world.h"

namespace {

enum Scene {
    SCENE_WALK_BY_DAY,
    SCENE_WALK_AT_NIGHT,
    SCENE_HIGH_FLIGHT,
    SCENE_FIREWORKS,
    SCENE_BOAT_CROSSING,
    SCENE_SWIM,
    SCENE_SUBMARINE,
    SCENE_DRILL_TUNNEL,
    SCENE_ROAD_TRIP,
    SCENE_LANDMARK,
    SCENE_BALLOON_PAIRS,
    SCENE_LUNAR_NEW_YEAR,
    SCENE_HALLOWEEN,
    SCENE_CITY_BANDS_AT_NIGHT,
    SCENE_WALK_30_DAYS_OUT,
};

// Starts an activity and runs on until it reaches the given phase (or gives up
// after two simulated minutes), then a little further so it is under way.
void run_into_phase(World* world, unsigned activity, unsigned phase) {
    world_start_activity(world, activity);
    for (int i = 0; i < 240; ++i) {
        if (world->activity == activity && world->activity_phase == phase) break;
        world_fast_forward(world, 0.5);
    }
    world_fast_forward(world, 2.0);
}

// Builds a scene: a fixed clock, a forced holiday or activity, then a few
// seconds run forward so everything is under way.
World* build_scene(Scene scene, int width, int height) {
    World* world = world_create(width, height, 0x5EED1234u);
    if (!world) return nullptr;
    world_set_display_options(world, 1, 0);
    world_set_weather(world, 1, 18.0f, 2, 1);
    world_set_year(world, 2024);
    world_set_fixed_clock(world, 12, 0, 0, 6, 5, 15);  // Saturday 15 June, noon
    world_force_holiday(world, HOLIDAY_NONE);
    world_step(world, 1.0 / 30.0);
    switch (scene) {
        case SCENE_WALK_BY_DAY:
            world_fast_forward(world, 2.0);
            break;
        case SCENE_WALK_AT_NIGHT:
            // The sky follows the biomes: walk on until the scene is dark.
            for (int i = 0; i < 600 && world->palette.star_visibility < 0.6f; ++i) world_fast_forward(world, 1.0);
            break;
        case SCENE_HIGH_FLIGHT:
            world_start_activity(world, ACTIVITY_ROCKET);
            world_fast_forward(world, 12.0);
            break;
        case SCENE_FIREWORKS:
            world_set_fixed_clock(world, 23, 59, 50, 2, 11, 31);  // New Year's Eve, ten seconds to go
            world_force_holiday(world, HOLIDAY_NEW_YEARS_EVE);
            world_fast_forward(world, 3.0);
            break;
        case SCENE_BOAT_CROSSING:
            run_into_phase(world, ACTIVITY_BOAT, BOAT_PHASE_CRUISE);
            break;
        case SCENE_SWIM:
            run_into_phase(world, ACTIVITY_SWIM, SWIM_PHASE_UNDERWATER);
            break;
        case SCENE_SUBMARINE:
            run_into_phase(world, ACTIVITY_SUBMARINE, SUBMARINE_PHASE_CRUISE);
            break;
        case SCENE_DRILL_TUNNEL:
            run_into_phase(world, ACTIVITY_DRILL, DRILL_PHASE_TUNNEL);
            break;
        case SCENE_ROAD_TRIP:
            run_into_phase(world, ACTIVITY_ROAD_TRIP, ROAD_TRIP_PHASE_RIDE);
            break;
        case SCENE_LANDMARK:
            // The pyramids: the landmark with the most pixels, and its board.
            world_force_landmark(world, LANDMARK_GIZA);
            world_fast_forward(world, 2.0);
            break;
        case SCENE_BALLOON_PAIRS:
            // Every slot a balloon pair led by the turning flower, the
            // dearest shape to test per pixel.
            world_force_carrier(world, CARRIER_BALLOON_PAIR, BALLOON_SHAPE_FLOWER);
            world_fast_forward(world, 2.0);
            break;
        case SCENE_LUNAR_NEW_YEAR:
            // Props, banners, fireworks and the dragon dancing mid-view.
            world_force_holiday(world, HOLIDAY_LUNAR_NEW_YEAR);
            world_fast_forward(world, 12.0);
            break;
        case SCENE_HALLOWEEN:
            // Props, ghosts, bats, wisps and the ground mist.
            world_force_holiday(world, HOLIDAY_HALLOWEEN);
            world_fast_forward(world, 12.0);
            break;
        case SCENE_CITY_BANDS_AT_NIGHT:
            // All three bands a city, walked on until dark so the windows are lit.
            world_force_landscape_type(world, LANDSCAPE_CITY);
            for (int i = 0; i < 600 && world->palette.star_visibility < 0.6f; ++i) world_fast_forward(world, 1.0);
            break;
        case SCENE_WALK_30_DAYS_OUT:
            // Where 30 days of walking at about 25 px/s would have brought the
            // hero: a step must cost no more there than on the first day.
            world->hero_x += 30.0 * 86400.0 * 25.0;
            world->total_time += 30.0 * 86400.0;
            world_fast_forward(world, 2.0);
            break;
    }
    return world;
}

void frame(benchmark::State& state, Scene scene) {
    World* world = build_scene(scene, (int)state.range(0), (int)state.range(1));
    if (!world) {
        state.SkipWithError("world_create failed");
        return;
    }
    for (auto _ : state) {
        world_step(world, 1.0 / 30.0);
        world_render(world);
        benchmark::DoNotOptimize(world->pixels[0]);
    }
    world_destroy(world);
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Args({320, 180})->Args({350, 197})->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK_CAPTURE(frame, walk_by_day, SCENE_WALK_BY_DAY)->Apply(sizes);
BENCHMARK_CAPTURE(frame, walk_at_night, SCENE_WALK_AT_NIGHT)->Apply(sizes);
BENCHMARK_CAPTURE(frame, high_flight, SCENE_HIGH_FLIGHT)->Apply(sizes);
BENCHMARK_CAPTURE(frame, new_years_eve_fireworks, SCENE_FIREWORKS)->Apply(sizes);
BENCHMARK_CAPTURE(frame, boat_crossing, SCENE_BOAT_CROSSING)->Apply(sizes);
BENCHMARK_CAPTURE(frame, swim_under_water, SCENE_SWIM)->Apply(sizes);
BENCHMARK_CAPTURE(frame, submarine_dive, SCENE_SUBMARINE)->Apply(sizes);
BENCHMARK_CAPTURE(frame, drill_in_its_tunnel, SCENE_DRILL_TUNNEL)->Apply(sizes);
BENCHMARK_CAPTURE(frame, road_trip, SCENE_ROAD_TRIP)->Apply(sizes);
BENCHMARK_CAPTURE(frame, landmark_in_view, SCENE_LANDMARK)->Apply(sizes);
BENCHMARK_CAPTURE(frame, balloon_pairs, SCENE_BALLOON_PAIRS)->Apply(sizes);
BENCHMARK_CAPTURE(frame, lunar_new_year_dragon, SCENE_LUNAR_NEW_YEAR)->Apply(sizes);
BENCHMARK_CAPTURE(frame, halloween, SCENE_HALLOWEEN)->Apply(sizes);
BENCHMARK_CAPTURE(frame, city_bands_at_night, SCENE_CITY_BANDS_AT_NIGHT)->Apply(sizes);
BENCHMARK_CAPTURE(frame, walk_30_days_out, SCENE_WALK_30_DAYS_OUT)->Apply(sizes);

BENCHMARK_MAIN();
