// The World record: the whole state of one pixel world, and the world API the
// host and the tools call. Every module reads and writes the record directly.
#pragma once

#include <cstdint>

#include "art/biome_palettes.h"
#include "art/kinds.h"

// --- embedded records --------------------------------------------------------

// One short-lived particle; the slot is free when life <= 0.
struct Particle {
    double x;       // world x, px
    float y;        // world row (down is +)
    float vx;       // px/s
    float vy;       // px/s, positive downward
    float life;     // seconds left
    float life_max; // lifetime given at emission; the renderer fades by life / life_max
    uint32_t kind;  // ParticleKind
    uint32_t colour;
};

// One visitor slot; free when kind is 0. Several fields mean different things
// per visitor group (see the visitor modules).
struct Visitor {
    uint32_t kind;  // VisitorKind
    int32_t state;
    int32_t direction;  // +1 or -1
    double x;
    float y;
    float vx;
    float bob_y;
    float age;
    float lifetime;
    float phase;
    float action_timer;
    float side;
    uint32_t random_bits;  // first stream value drawn at the spawn
};

enum {
    WORLD_MIN_SIDE = 64,
    WORLD_MAX_SIDE = 16384,
    TUNNEL_RING_SIZE = 2048,
    TUNNEL_SLOT_EMPTY = (int32_t)0x80000001,
    PARTICLE_POOL_SIZE = 192,
    VISITOR_SLOT_COUNT = 3
};

// --- the world record --------------------------------------------------------

struct World {
    // Size, buffer and view
    int32_t width;
    int32_t height;
    int32_t ground_row;
    int32_t view_offset_y;  // buffer row = world y + view_offset_y
    uint32_t* pixels;

    // Seeds and time
    uint32_t seed;
    uint32_t rng_state;
    double total_time;
    double biome_offset;

    // Hero and its activity
    double hero_x;
    float hero_y;
    float altitude;
    float altitude_velocity;
    float hero_ground_y;
    float hero_speed;
    uint32_t activity;
    int32_t last_activity;
    int32_t previous_activity;
    uint32_t flight_phase;
    uint32_t activity_phase;
    int32_t paused;
    int32_t landed;
    float activity_time;
    float phase_time;
    float activity_duration;
    float next_activity_timer;
    float pause_timer;
    float next_pause_timer;
    float walk_phase;
    float blink_timer;
    float next_blink_timer;
    float stand_timer;
    float tilt_degrees;
    float climb_speed;
    float bob_phase;
    float view_pan;
    float emit_timer;
    double camera_x;
    int32_t hero_screen_x;

    // Biome, sky and lake
    BiomePalette palette;
    int32_t biome;
    int32_t next_biome;
    float biome_blend;
    float celestial_height;
    uint32_t celestial_is_moon;
    uint32_t celestial_colour;
    float altitude_factor;
    int32_t lake_active;
    double lake_start_x;
    double lake_end_x;
    float lake_depth;
    uint32_t lake_seed;
    uint32_t lake_kind;
    uint32_t dive_variant;
    uint32_t forced_dive_variant;

    // Tunnel map, seasons and pools
    int64_t tunnel_columns[TUNNEL_RING_SIZE];
    int16_t tunnel_centre_y[TUNNEL_RING_SIZE];
    int16_t tunnel_half_height[TUNNEL_RING_SIZE];
    uint32_t plant_hash;
    float dig_slope;
    float season_weights[4];
    uint32_t season;
    uint32_t next_season;
    float season_blend;
    double season_origin;
    int32_t season_anchor_zone;
    uint32_t season_anchor;
    int32_t season_cursor_zone;
    uint32_t season_cursor;
    float dig_heading;
    Particle particles[PARTICLE_POOL_SIZE];
    Visitor visitors[VISITOR_SLOT_COUNT];
    float visitor_spawn_timer;

    // Panels, boats, vehicles and spans
    int32_t panel_scheme;
    int32_t forced_carrier;
    int32_t forced_balloon_shape;
    uint32_t boat_kind;
    int32_t last_boat_kind;
    uint32_t forced_boat_kind;
    int32_t pier_length;
    uint32_t forced_vehicle_kind;
    uint32_t vehicle_kind;
    int32_t last_vehicle_kind;
    int32_t hills_active;
    double hills_start_x;
    double hills_end_x;
    float hills_amplitude;
    float hills_wavelength;
    float hills_phase;
    uint32_t hills_seed;
    int32_t road_active;
    int32_t road_level;
    double road_start_x;
    double road_end_x;
    int32_t forced_landscape_type;

    // Options, weather, clock and calendar
    int32_t use_24_hour;
    int32_t use_fahrenheit;
    int32_t weather_valid;
    int32_t weather_code;
    int32_t weather_is_day;
    float temperature_c;
    int32_t clock_hour;
    int32_t clock_minute;
    int32_t clock_second;
    int32_t clock_weekday;
    int32_t clock_month;  // 0 to 11
    int32_t clock_day;
    int32_t clock_frozen;
    double clock_refresh_timer;
    int32_t clock_year;
    int32_t holiday_mode;
    int32_t forced_holiday;
    int32_t forced_landmark;
    int32_t panel_date_format;
    int32_t forced_date_format;
};

// --- the host-facing world API -----------------------------------------------

// Creates a world of at least 64x64 pixels; null when out of memory or when a
// side is above 16384.
World* world_create(int width, int height, uint32_t seed);
// Frees the pixel buffer, then the record; null does nothing.
void world_destroy(World* world);
// Advances the world by the elapsed seconds, clamped to 0..0.1 s.
void world_step(World* world, double seconds);
// Replaces the pixel buffer for a new size (keeps the old one when allocation fails).
void world_resize(World* world, int width, int height);
// The 0x00RRGGBB pixel buffer, width x height, row 0 at the top.
uint32_t* world_pixels(World* world);
int world_width(const World* world);
int world_height(const World* world);
// Stores each flag as 0 or 1; null does nothing.
void world_set_display_options(World* world, int use_24_hour, int use_fahrenheit);
// Stores the weather snapshot; a temperature that is not finite counts as no weather.
void world_set_weather(World* world, int valid, float temperature_c, int weather_code, int is_day);
// Whole-number scale from the monitor height: about 192 rows per world.
int choose_pixel_scale(int width, int height);

// --- control and query API ---------------------------------------------------
// Small operations that force a choice, start something at once, run time
// forward and read state back. A forced value is stored as value + 1 (0 = not forced).

// The longest run world_fast_forward accepts: one simulated year of 365 days
// (under a billion steps, minutes of work at most).
static const double FAST_FORWARD_MAX_SECONDS = 365.0 * 86400.0;
// Runs 1/30 s steps until the given time is used up; 0, less, not finite or
// more than FAST_FORWARD_MAX_SECONDS does nothing and returns at once.
void world_fast_forward(World* world, double seconds);
// Freezes the clock at the given time and date (month 0 to 11); the year is kept.
void world_set_fixed_clock(World* world, int hour, int minute, int second, int weekday, int month, int day);
// Sets the clock's year (replaced by the next reading unless the clock is frozen).
void world_set_year(World* world, int year);
// Forces the holiday of the day; negative clears.
void world_force_holiday(World* world, int holiday);
// The holiday of the day.
int world_get_holiday(const World* world);
// Forces the next landmark; negative clears.
void world_force_landmark(World* world, int landmark);
// Forces the panels' date format; negative clears.
void world_force_date_format(World* world, int format);
// Forces the panel carrier and the balloon shape; a negative value clears its field.
void world_force_carrier(World* world, int carrier, int balloon_shape);
// Forces the next road trip's vehicle; out of range clears.
void world_force_vehicle(World* world, unsigned kind);
// The current vehicle kind.
int world_get_vehicle(const World* world);
// Forces the next crossing's boat; out of range clears.
void world_force_boat(World* world, unsigned kind);
// The current boat kind.
int world_get_boat(const World* world);
// Forces the next swim's dive variant; out of range clears.
void world_force_dive_variant(World* world, unsigned variant);
// The current dive variant.
int world_get_dive_variant(const World* world);
// Forces the background landscape type; out of range clears.
void world_force_landscape_type(World* world, unsigned type);
// Starts an activity at once (1 to 11); 0 returns the hero to walking on the ground.
void world_start_activity(World* world, unsigned activity);
// The current activity.
int world_get_activity(const World* world);
// The current activity's phase (not the flight phase).
int world_get_activity_state(const World* world);
// Spawns a visitor of the given kind (1 to 27) when a slot is free.
void world_spawn_visitor(World* world, unsigned kind);
// Number of occupied visitor slots.
int world_count_visitors(const World* world);
// Moves the season zones so the hero stands 30 % into a zone of season AND 3.
void world_force_season(World* world, unsigned season);
// The season at the hero.
int world_get_season(const World* world);
// Whether a lake span has been laid out.
int world_has_lake(const World* world);
// The hero's altitude above the ground.
float world_get_altitude(const World* world);
// The terrain height under the hero.
int world_get_terrain_at_hero(const World* world);
// The hero's brightness factor at the world's time.
float world_get_hero_flicker(const World* world);
