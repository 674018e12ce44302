#include <climits>
#include <cmath>

#include "world/environment.h"
#include "world/hero.h"
#include "world/random.h"
#include "world/terrain.h"
#include "world/visitors.h"
#include "world/world.h"

// Length of a season zone in world pixels.
static const double SEASON_ZONE_LENGTH = 3200.0;

// A signed forced value is stored as value + 1; negative values, and the one
// value whose + 1 would overflow, clear the field.
static int32_t forced_signed(int value) {
    if (value < 0 || value == INT_MAX) return 0;
    return value + 1;
}

// An unsigned forced value is stored as value + 1 when in range, else cleared.
static uint32_t forced_unsigned(unsigned value, unsigned count) { return value < count ? value + 1u : 0u; }

void world_fast_forward(World* world, double seconds) {
    // Beyond the bound the run would take hours, and far beyond it the
    // thirtieths no longer change the remaining time at all.
    if (!(seconds <= FAST_FORWARD_MAX_SECONDS)) return;
    const double step = 1.0 / 30.0;
    double remaining = seconds;
    while (remaining > 0.0) {
        world_step(world, step);
        remaining -= step;
    }
}

void world_set_fixed_clock(World* world, int hour, int minute, int second, int weekday, int month, int day) {
    world->clock_hour = hour;
    world->clock_minute = minute;
    world->clock_second = second;
    world->clock_weekday = weekday;
    world->clock_month = month;
    world->clock_day = day;
    world->clock_frozen = 1;
}

void world_set_year(World* world, int year) { world->clock_year = year; }

void world_force_holiday(World* world, int holiday) { world->forced_holiday = forced_signed(holiday); }

int world_get_holiday(const World* world) { return world->holiday_mode; }

void world_force_landmark(World* world, int landmark) { world->forced_landmark = forced_signed(landmark); }

void world_force_date_format(World* world, int format) { world->forced_date_format = forced_signed(format); }

void world_force_carrier(World* world, int carrier, int balloon_shape) {
    world->forced_carrier = forced_signed(carrier);
    world->forced_balloon_shape = forced_signed(balloon_shape);
}

void world_force_vehicle(World* world, unsigned kind) {
    world->forced_vehicle_kind = forced_unsigned(kind, VEHICLE_KIND_COUNT);
}

int world_get_vehicle(const World* world) { return (int)world->vehicle_kind; }

void world_force_boat(World* world, unsigned kind) { world->forced_boat_kind = forced_unsigned(kind, BOAT_KIND_COUNT); }

int world_get_boat(const World* world) { return (int)world->boat_kind; }

void world_force_dive_variant(World* world, unsigned variant) {
    world->forced_dive_variant = forced_unsigned(variant, DIVE_VARIANT_COUNT);
}

int world_get_dive_variant(const World* world) { return (int)world->dive_variant; }

void world_force_landscape_type(World* world, unsigned type) {
    world->forced_landscape_type = (int32_t)forced_unsigned(type, LANDSCAPE_COUNT);
}

void world_start_activity(World* world, unsigned activity) {
    if (activity > ACTIVITY_SWIM) return;
    if (activity != ACTIVITY_WALK) {
        start_activity(world, activity);
        return;
    }
    // Straight back to walking on the ground; the next choice comes soon.
    world->activity = ACTIVITY_WALK;
    world->altitude = 0.0f;
    world->tilt_degrees = 0.0f;
    world->next_activity_timer = 5.0f;
}

int world_get_activity(const World* world) { return (int)world->activity; }

int world_get_activity_state(const World* world) { return (int)world->activity_phase; }

void world_spawn_visitor(World* world, unsigned kind) {
    if (kind >= 1 && kind < VISITOR_KIND_COUNT) spawn_visitor(world, kind);
}

int world_count_visitors(const World* world) {
    int count = 0;
    for (const Visitor& v : world->visitors) count += v.kind != VISITOR_NONE;
    return count;
}

void world_force_season(World* world, unsigned season) {
    const uint32_t s = season & 3u;
    const int32_t zone = season_zone_at(world, world->hero_x);
    // The hero now stands 30 % into its zone, which starts the season chain afresh.
    world->season_origin = ((double)zone + 0.3) * SEASON_ZONE_LENGTH - world->hero_x;
    world->season_anchor_zone = zone;
    world->season_cursor_zone = zone;
    world->season_anchor = s;
    world->season_cursor = s;
    update_environment(world);
}

int world_get_season(const World* world) { return (int)world->season; }

int world_has_lake(const World* world) { return world->lake_active; }

float world_get_altitude(const World* world) { return world->altitude; }

int world_get_terrain_at_hero(const World* world) {
    return sample_terrain_height(world, world_column_wide(world->hero_x));
}

float world_get_hero_flicker(const World* world) { return hero_flicker(world->total_time); }
