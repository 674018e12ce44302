/*
 * Builds, resizes and frees the World record, and stores the host's display options and weather.
 * world_create zeroes the record, allocates the pixel buffer, then derives seeds, the hero's start
 * and the timers from the seed and the record's own random stream, and reads the wall clock.
 * Because of this, the order of the rng_draw calls fixes every starting timer for a given seed.
 * world_resize swaps the buffer only once a new one exists, then recomputes the geometry, the
 * hero's row and the camera, and clears the visitors.
 */
#include "world/world.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "world/clock.h"
#include "world/environment.h"
#include "world/local_time.h"
#include "world/random.h"
#include "world/terrain.h"

// Any side up to 64, negatives included, becomes 64; there is no upper clamp here, because
// allocate_pixels refuses sides above 16384.
static int clamp_side(int side) { return side <= WORLD_MIN_SIDE ? WORLD_MIN_SIDE : side; }

static uint32_t* allocate_pixels(int width, int height) {
    if (width > WORLD_MAX_SIDE || height > WORLD_MAX_SIDE) return nullptr;
    // Widening both sides before multiplying keeps the count exact; the largest is 16384 × 16384 =
    // 268,435,456 pixels, and calloc starts them all at 0 (black).
    const uint64_t count = (uint64_t)(uint32_t)width * (uint64_t)(uint32_t)height;
    return static_cast<uint32_t*>(calloc((size_t)count, sizeof(uint32_t)));
}

static void set_screen_geometry(World* world) {
    // For example, 256×192 gives ground_row 145 (145.92 truncated) and hero_screen_x 76 (76.8
    // truncated).
    world->ground_row = (int32_t)((float)world->height * 0.76f);
    world->hero_screen_x = (int32_t)((float)world->width * 0.3f);
}

void read_wall_clock(World* world) {
    const LocalTime t = read_local_time();
    world->clock_hour = t.hour;
    world->clock_minute = t.minute;
    world->clock_second = t.second;
    world->clock_weekday = t.weekday;
    world->clock_month = t.month;
    world->clock_day = t.day;
    world->clock_year = t.year;
}

World* world_create(int width, int height, uint32_t seed) {
    World* world = static_cast<World*>(calloc(1, sizeof(World)));
    if (!world) return nullptr;
    world->width = clamp_side(width);
    world->height = clamp_side(height);
    world->pixels = allocate_pixels(world->width, world->height);
    if (!world->pixels) {
        free(world);
        return nullptr;
    }

    // Setting the low bit keeps the seed and the stream state odd, so neither is ever zero.
    world->seed = lowbias32(seed ^ 0xC0FFEEu) | 1u;
    world->rng_state = lowbias32(seed * HASH_KEY_MULTIPLIER + 77u) | 1u;
    set_screen_geometry(world);

    const uint32_t key = world->seed * HASH_KEY_MULTIPLIER;
    world->biome_offset = (double)hash_unit(lowbias32(key + 0x870F0FD2u)) * 1800.0 * 9.0;
    // The hero starts at a column from 40000 to 439999.
    world->hero_x = 40000.0 + (double)(lowbias32(world->seed + 5u) % 400000u);
    world->last_activity = -1;
    world->previous_activity = -1;
    world->last_boat_kind = -1;
    world->last_vehicle_kind = -1;

    // The three draws here and at the spawn timer come from one stream, so reordering them changes
    // every seeded start.
    world->next_activity_timer = 7.0f + 4.0f * rng_draw(world);
    world->next_pause_timer = 5.0f + 5.0f * rng_draw(world);
    world->next_blink_timer = 2.0f;
    world->hero_speed = 30.0f;

    // This needs ground_row from set_screen_geometry; taller terrain gives a smaller row, higher
    // on screen.
    world->hero_ground_y =
        (float)world->ground_row - (float)sample_terrain_height(world, world_column_wide(world->hero_x));
    world->hero_y = world->hero_ground_y;

    world->visitor_spawn_timer = 5.0f + 4.0f * rng_draw(world);
    world->use_fahrenheit = 1;
    world->camera_x = world->hero_x - world->hero_screen_x;
    for (int64_t& slot : world->tunnel_columns) slot = TUNNEL_SLOT_EMPTY;

    world->season_origin = (double)hash_unit(lowbias32(key + 0xB66D632Au)) * 3200.0 * 16.0;
    world->season_anchor_zone = season_zone_at(world, world->hero_x);
    world->season_cursor_zone = world->season_anchor_zone;
    world->season_anchor = lowbias32(key ^ 0x566A90EBu) & 3u;
    world->season_cursor = world->season_anchor;

    if (!world->clock_frozen) read_wall_clock(world);
    update_environment(world);
    return world;
}

void world_destroy(World* world) {
    if (!world) return;
    free(world->pixels);
    free(world);
}

void world_resize(World* world, int width, int height) {
    width = clamp_side(width);
    height = clamp_side(height);
    // An unchanged size returns early, so the buffer and visitors stay as they are.
    if (width == world->width && height == world->height) return;
    uint32_t* pixels = allocate_pixels(width, height);
    // On a failed allocation the world keeps its old size and buffer.
    if (!pixels) return;
    free(world->pixels);
    world->pixels = pixels;
    world->width = width;
    world->height = height;
    set_screen_geometry(world);
    world->hero_ground_y =
        (float)world->ground_row - (float)sample_terrain_height(world, world_column_wide(world->hero_x));
    // Subtracting altitude keeps a flying hero at the same height above the new ground row.
    world->hero_y = world->hero_ground_y - world->altitude;
    world->camera_x = floor(world->hero_x) - world->hero_screen_x;
    // The visitors were placed against the old width and ground row; zeroing sets every kind to 0,
    // which frees every slot.
    memset(world->visitors, 0, sizeof world->visitors);
}

uint32_t* world_pixels(World* world) { return world->pixels; }

int world_width(const World* world) { return world->width; }

int world_height(const World* world) { return world->height; }

void world_set_display_options(World* world, int use_24_hour, int use_fahrenheit) {
    if (!world) return;
    world->use_24_hour = use_24_hour != 0;
    world->use_fahrenheit = use_fahrenheit != 0;
}

void world_set_weather(World* world, int valid, float temperature_c, int weather_code, int is_day) {
    if (!world) return;
    // A temperature that is not a number never reaches the panels.
    world->weather_valid = (valid != 0 && std::isfinite(temperature_c)) ? 1 : 0;
    world->weather_is_day = is_day != 0;
    world->temperature_c = std::isfinite(temperature_c) ? temperature_c : 0.0f;
    world->weather_code = weather_code;
}

int choose_pixel_scale(int width, int height) {
    (void)width;
    // Rounds height / 192 to the nearest whole number: 1080 rows gives 5.625 + 0.5, floored to 6,
    // and any height under 288 gives 1.
    const int scale = (int)floor((double)height / 192.0 + 0.5);
    return scale > 1 ? scale : 1;
}
