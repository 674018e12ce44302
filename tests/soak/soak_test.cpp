// Long runs of whole worlds with everything forced in turn through the
// control API, at three world sizes, with odd step times mixed in and frames
// rendered throughout. Built as its own binary so it runs once under the
// sanitizers (which report any overflow or out-of-bounds pixel) and so its
// allocation counter sees nothing but the worlds. Every painter runs here as
// soon as it lands: the forcing goes through the API, never into a painter.
//
// It checks that, after creation, a world never allocates; that every activity
// ends by itself within a few minutes of world time; that every pixel is
// opaque, i.e. 0x00RRGGBB with the top byte 0. Some runs start in a world that
// has already run for a month, a year or ten years, far past the reach of
// single precision and (at ten years) of 32-bit columns.
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "frame/render.h"
#include "world/world.h"

// ---- allocation counter -------------------------------------------------------
// Under AddressSanitizer the sanitizer's own allocator reports every malloc,
// calloc, realloc and operator new through its hooks; elsewhere the C
// allocator is replaced by a counting wrapper around glibc's (operator new
// calls malloc, so it is counted too).

static std::atomic<long> allocation_count{0};

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's hook interface (its header does not ship with every compiler).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
static void count_allocation(const volatile void*, size_t) { allocation_count.fetch_add(1, std::memory_order_relaxed); }
static void ignore_free(const volatile void*) {}
static bool install_allocation_counter() {
    return __sanitizer_install_malloc_and_free_hooks(count_allocation, ignore_free) != 0;
}
#elif defined(__GLIBC__)
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* malloc(size_t size) {
    allocation_count.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    allocation_count.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, size_t size) {
    allocation_count.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}
}
static bool install_allocation_counter() { return true; }
#else
static bool install_allocation_counter() { return false; }
#endif

// Installs the counter once: every installed sanitizer hook would count again.
static bool allocation_counter_ready() {
    static const bool ready = install_allocation_counter();
    return ready;
}

namespace {

// ---- what is forced, in turn ------------------------------------------------
// Each table runs past its range: the setters store any value, so every
// reader must bound a forced value before it indexes a table.

const int holidays[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1000, INT_MAX, -1};
const unsigned seasons[] = {0, 1, 2, 3, 4, 7, UINT_MAX};
const unsigned landscapes[] = {0, 1, 2, 3, 4, 5, 6, 7, 1000, UINT_MAX};
const int landmarks[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 500, INT_MAX, -1};
const int carriers[] = {0, 1, 2, 3, 4, 5, 6, 99, INT_MAX, -1};
const int balloon_shapes[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,      11, 12,
                              13, 14, 15, 16, 17, 18, 19, 20, 21, INT_MAX, -1};
const unsigned vehicles[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, UINT_MAX};
const unsigned boats[] = {0, 1, 2, 3, 4, 5, 6, UINT_MAX};
const unsigned dive_variants[] = {0, 1, 2, UINT_MAX};
const int date_formats[] = {0, 1, 2, 3, 4, 5, 99, INT_MAX, -1};
const int weather_codes[] = {0, 1, 2, 3, 45, 48, 51, 53, 55, 56, 61, 63, 65, 66, 71,
                             73, 75, 77, 80, 82, 85, 86, 95, 96, 99, -1, 1000, INT_MIN};
const float temperatures[] = {21.5f, -40.0f, 0.0f, 48.0f, -1e30f, 1e30f,
                              std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::infinity()};
// Activities 1 to 11 each end by themselves; the values past them start nothing.
const unsigned activities[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 12, UINT_MAX};
// Step times a host can pass besides the usual 0 to 0.25 s.
const double odd_steps[] = {0.0, -0.5, -1e300, 1e300, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), 1e-300, 0.1, 0.25};

template <typename T, size_t N>
constexpr size_t count_of(const T (&)[N]) { return N; }

template <typename T, size_t N>
T pick(const T (&table)[N], size_t index) { return table[index % N]; }

// A small generator for the step times, so the run repeats exactly.
struct StepTimes {
    uint32_t state;
    int calls = 0;
    double next() {
        state = state * 1664525u + 1013904223u;
        if (++calls % 97 == 0) return pick(odd_steps, state >> 8);
        return (double)(state >> 8) / 16777216.0 * 0.25;
    }
};

struct SoakResult {
    long allocations = 0;
    int renders = 0;
    int steps = 0;
    double world_seconds = 0.0;
    int first_translucent_episode = -1;  // -1: every pixel opaque
    uint32_t translucent_pixel = 0;
    int stuck_episode = -1;  // -1: every activity ended by itself
    unsigned stuck_activity = 0;
};

const double ACTIVITY_LIMIT_SECONDS = 300.0;  // an activity is over within five minutes
const double WALK_AFTER_SECONDS = 90.0;       // then the hero walks a while

// Runs one world for all episodes. Nothing in here may allocate or use an
// assertion macro while counting; the findings go into the result.
void soak_world(World* world, double render_every, SoakResult* result) {
    const size_t episodes = count_of(balloon_shapes) + count_of(weather_codes);
    StepTimes times{world_width(world) * 2654435761u + (uint32_t)world_height(world)};
    double since_render = 0.0;
    const size_t pixel_count = (size_t)world_width(world) * (size_t)world_height(world);

    auto check_frame = [&](size_t episode) {
        world_render(world);
        ++result->renders;
        const uint32_t* pixels = world_pixels(world);
        uint32_t any_top = 0;
        for (size_t i = 0; i < pixel_count; ++i) any_top |= pixels[i];
        if ((any_top & 0xFF000000u) != 0 && result->first_translucent_episode < 0) {
            result->first_translucent_episode = (int)episode;
            for (size_t i = 0; i < pixel_count; ++i) {
                if (pixels[i] & 0xFF000000u) {
                    result->translucent_pixel = pixels[i];
                    break;
                }
            }
        }
    };
    auto run_for = [&](size_t episode, double seconds, bool until_walking, bool* ended) {
        double used = 0.0;
        while (used < seconds) {
            const double dt = times.next();
            world_step(world, dt);
            ++result->steps;
            const double step = std::isfinite(dt) && dt > 0.0 ? std::fmin(dt, 0.1) : 0.0;
            used += step > 0.0 ? step : 0.001;  // zero and odd steps still count towards the end
            result->world_seconds += step;
            since_render += step;
            if (since_render >= render_every) {
                since_render = 0.0;
                check_frame(episode);
            }
            if (until_walking && world_get_activity(world) == ACTIVITY_WALK) {
                *ended = true;
                return;
            }
        }
    };

    const long allocations_before = allocation_count.load();
    for (size_t e = 0; e < episodes; ++e) {
        // The clock runs through the day, so night, dusk and day all appear.
        world_set_fixed_clock(world, (int)(e * 7 % 24), (int)(e * 13 % 60), (int)(e % 60), (int)(e % 7),
                              (int)(e % 12), 1 + (int)(e * 5 % 28));
        world_force_holiday(world, pick(holidays, e));
        world_force_season(world, pick(seasons, e));
        world_force_landscape_type(world, pick(landscapes, e));
        world_force_landmark(world, pick(landmarks, e));
        world_force_carrier(world, pick(carriers, e), pick(balloon_shapes, e));
        world_force_vehicle(world, pick(vehicles, e));
        world_force_boat(world, pick(boats, e));
        world_force_dive_variant(world, pick(dive_variants, e));
        world_force_date_format(world, pick(date_formats, e));
        world_set_display_options(world, (int)(e & 1), (int)((e >> 1) & 1));
        world_set_weather(world, e % 5 != 4, pick(temperatures, e), pick(weather_codes, e), (int)(e % 3 != 0));
        world_spawn_visitor(world, (unsigned)(e % 30));
        world_spawn_visitor(world, (unsigned)((e * 11) % 29));
        check_frame(e);

        const unsigned activity = pick(activities, e);
        world_start_activity(world, activity);
        if (world_get_activity(world) != ACTIVITY_WALK) {
            const unsigned started = (unsigned)world_get_activity(world);
            bool ended = false;
            run_for(e, ACTIVITY_LIMIT_SECONDS, true, &ended);
            if (!ended && result->stuck_episode < 0) {
                result->stuck_episode = (int)e;
                result->stuck_activity = started;
            }
        }
        bool unused = false;
        run_for(e, WALK_AFTER_SECONDS, false, &unused);
    }
    result->allocations = allocation_count.load() - allocations_before;
}

// The hero walks about 33.5 px a second.
const double HERO_PACE = 33.5;

// Moves a fresh world on by `days` of running, as such a world would stand:
// its clock, the hero and the camera. A year cannot be stepped in a test.
void age_world(World* world, double days) {
    const double seconds = days * 86400.0;
    world->total_time += seconds;
    world->hero_x += seconds * HERO_PACE;
    world->camera_x = floor(world->hero_x) - (double)world->hero_screen_x;
}

void run_soak(int width, int height, double render_every, double days_run = 0.0) {
    ASSERT_TRUE(allocation_counter_ready()) << "no allocation counter on this platform";
    World* world = world_create(width, height, 0x50A4u + (uint32_t)width);
    ASSERT_NE(world, nullptr);
    world_set_year(world, 2024);
    age_world(world, days_run);
    SoakResult result;
    soak_world(world, render_every, &result);
    const int final_width = world_width(world);
    const int final_height = world_height(world);
    world_destroy(world);

    std::printf("%dx%d from day %.0f: %d steps, %.0f s of world time, %d frames\n", final_width, final_height,
                days_run, result.steps, result.world_seconds, result.renders);
    EXPECT_EQ(result.allocations, 0) << "heap allocations after world_create";
    EXPECT_EQ(result.first_translucent_episode, -1)
        << "a pixel with its top byte set: 0x" << std::hex << result.translucent_pixel;
    EXPECT_EQ(result.stuck_episode, -1) << "activity " << result.stuck_activity << " still running after "
                                        << ACTIVITY_LIMIT_SECONDS << " s";
    EXPECT_GT(result.world_seconds, 3600.0);  // hours of world time, not a few frames
}

}  // namespace

TEST(Soak, the_allocation_counter_sees_malloc_and_new) {
    ASSERT_TRUE(allocation_counter_ready());
    void* (*volatile allocate)(size_t) = std::malloc;
    const long before = allocation_count.load();
    void* block = allocate(64);
    int* number = new int(7);
    EXPECT_GE(allocation_count.load() - before, 2);
    delete number;
    std::free(block);
}

TEST(Soak, a_tiny_world_raised_to_the_smallest_size_runs_everything) { run_soak(64, 36, 0.25); }

TEST(Soak, a_world_for_a_1080p_display_runs_everything) { run_soak(320, 180, 0.5); }

TEST(Soak, a_large_world_runs_everything) { run_soak(1000, 563, 3.0); }

TEST(Soak, a_world_that_has_run_for_a_month_runs_everything) { run_soak(320, 180, 0.5, 30.0); }

TEST(Soak, a_world_that_has_run_for_a_year_runs_everything) { run_soak(320, 180, 0.5, 365.0); }

TEST(Soak, a_world_that_has_run_for_ten_years_runs_everything) { run_soak(256, 144, 0.5, 3652.5); }
