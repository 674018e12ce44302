// The World record: the whole state of one pixel world, and the world API the
// host and the tools call. Every module reads and writes the record directly.
#pragma once

#include <cstdint>

// --- enumerations shared across modules --------------------------------------

enum Activity : uint32_t {
    ACTIVITY_WALK = 0,
    ACTIVITY_WINGS = 1,
    ACTIVITY_FLYING_CAR = 2,
    ACTIVITY_ROCKET = 3,
    ACTIVITY_HOT_AIR_BALLOON = 4,
    ACTIVITY_MAGIC_CARPET = 5,
    ACTIVITY_JETPACK = 6,
    ACTIVITY_DRILL = 7,
    ACTIVITY_SUBMARINE = 8,
    ACTIVITY_BOAT = 9,
    ACTIVITY_ROAD_TRIP = 10,
    ACTIVITY_SWIM = 11,
    ACTIVITY_COUNT = 12
};

enum FlightPhase : uint32_t {
    FLIGHT_PHASE_TAKEOFF = 0,
    FLIGHT_PHASE_CRUISE = 1,
    FLIGHT_PHASE_LANDING = 2  // descent, and after the touchdown the stand (see `landed`)
};

enum RocketPhase : uint32_t {
    ROCKET_PHASE_IGNITION = 0,
    ROCKET_PHASE_CLIMB = 1,
    ROCKET_PHASE_TILT_OVER = 2,
    ROCKET_PHASE_CRUISE = 3,
    ROCKET_PHASE_TILT_BACK = 4,
    ROCKET_PHASE_DESCENT = 5,
    ROCKET_PHASE_STAND = 6
};

enum DrillPhase : uint32_t {
    DRILL_PHASE_RUN_UP = 0,
    DRILL_PHASE_DIG_DOWN = 1,
    DRILL_PHASE_TUNNEL = 2,
    DRILL_PHASE_DIG_UP = 3,
    DRILL_PHASE_STOP = 4
};

enum RoadTripPhase : uint32_t {
    ROAD_TRIP_PHASE_APPROACH = 0,
    ROAD_TRIP_PHASE_START = 1,
    ROAD_TRIP_PHASE_RIDE = 2,
    ROAD_TRIP_PHASE_BRAKE = 3,
    ROAD_TRIP_PHASE_PARK = 4
};

enum SubmarinePhase : uint32_t {
    SUBMARINE_PHASE_APPROACH = 0,
    SUBMARINE_PHASE_LAUNCH = 1,
    SUBMARINE_PHASE_DIVE = 2,
    SUBMARINE_PHASE_CRUISE = 3,
    SUBMARINE_PHASE_RISE = 4,
    SUBMARINE_PHASE_SURFACE_RUN = 5
};

enum BoatPhase : uint32_t {
    BOAT_PHASE_APPROACH = 0,
    BOAT_PHASE_BOARD = 1,
    BOAT_PHASE_CRUISE = 2,
    BOAT_PHASE_ARRIVE = 3,
    BOAT_PHASE_MOORED = 4
};

enum SwimPhase : uint32_t {
    SWIM_PHASE_APPROACH = 0,
    SWIM_PHASE_WADE = 1,
    SWIM_PHASE_DESCEND = 2,
    SWIM_PHASE_UNDERWATER = 3,
    SWIM_PHASE_ASCEND = 4,
    SWIM_PHASE_SURFACE = 5
};

enum Holiday : int32_t {
    HOLIDAY_NONE = 0,
    HOLIDAY_CHRISTMAS_EVE = 1,
    HOLIDAY_CHRISTMAS = 2,
    HOLIDAY_VALENTINES_DAY = 3,
    HOLIDAY_THANKSGIVING = 4,
    HOLIDAY_LUNAR_NEW_YEAR = 5,
    HOLIDAY_VETERANS_DAY = 6,
    HOLIDAY_NEW_YEAR = 7,
    HOLIDAY_HALLOWEEN = 8,
    HOLIDAY_NEW_YEARS_EVE = 9,
    HOLIDAY_COUNT = 10
};

enum Biome : int32_t {
    BIOME_MEADOW = 0,
    BIOME_DESERT = 1,
    BIOME_SAVANNA = 2,
    BIOME_DUSK = 3,
    BIOME_VOLCANIC = 4,
    BIOME_NIGHT = 5,
    BIOME_VIOLET_NIGHT = 6,
    BIOME_SNOW = 7,
    BIOME_BLOSSOM = 8,
    BIOME_COUNT = 9
};

enum Season : uint32_t {
    SEASON_SPRING = 0,
    SEASON_SUMMER = 1,
    SEASON_AUTUMN = 2,
    SEASON_WINTER = 3
};

enum CelestialKind : uint32_t { CELESTIAL_SUN = 0, CELESTIAL_MOON = 1 };

enum VehicleKind : uint32_t {
    VEHICLE_BICYCLE = 0,
    VEHICLE_MOPED = 1,
    VEHICLE_CONVERTIBLE = 2,
    VEHICLE_CAR = 3,
    VEHICLE_PICKUP = 4,
    VEHICLE_FORKLIFT = 5,
    VEHICLE_SEMI_TRUCK = 6,
    VEHICLE_SCHOOL_BUS = 7,
    VEHICLE_SKATEBOARD = 8,
    VEHICLE_UNICYCLE = 9,
    VEHICLE_BUGGY = 10,
    VEHICLE_KIND_COUNT = 11
};

enum BoatKind : uint32_t {
    BOAT_SAILBOAT = 0,
    BOAT_TUGBOAT = 1,
    BOAT_JET_SKI = 2,
    BOAT_SPEEDBOAT = 3,
    BOAT_DUCK_FLOAT = 4,
    BOAT_CRUISE_SHIP = 5,
    BOAT_KIND_COUNT = 6
};

enum LakeKind : uint32_t { LAKE_PLAIN = 0, LAKE_LAGOON = 1, LAKE_DEEP = 2 };

enum DiveVariant : uint32_t { DIVE_SNORKEL = 0, DIVE_DEEP = 1, DIVE_VARIANT_COUNT = 2 };

enum VisitorKind : uint32_t {
    VISITOR_NONE = 0,
    VISITOR_FOX = 1,
    VISITOR_SLIME = 2,
    VISITOR_ROBOT = 3,
    VISITOR_TWIN = 4,
    VISITOR_FLAME_SPIRIT = 5,
    VISITOR_DROP_SPIRIT = 6,
    VISITOR_SEED_SPIRIT = 7,
    VISITOR_CLOUD_SPIRIT = 8,
    VISITOR_GHOST = 9,
    VISITOR_BIRD_FLOCK = 10,
    VISITOR_MOON_WIZARD = 11,
    VISITOR_DRAGON = 12,
    VISITOR_FLYING_SAUCER = 13,
    VISITOR_HEDGEHOG = 14,
    VISITOR_EARTHWORM = 15,
    VISITOR_MOLE = 16,
    VISITOR_TORTOISE = 17,
    VISITOR_FISH_SCHOOL = 18,
    VISITOR_JELLYFISH = 19,
    VISITOR_SEA_TURTLE = 20,
    VISITOR_CRAB = 21,
    VISITOR_OCTOPUS = 22,
    VISITOR_WHALE = 23,
    VISITOR_DOLPHIN = 24,
    VISITOR_GOLDEN_DOG = 25,
    VISITOR_SPOTTED_DOG = 26,
    VISITOR_GREY_DOG = 27,
    VISITOR_KIND_COUNT = 28
};

enum ParticleKind : uint32_t {
    PARTICLE_PLAIN = 0,
    PARTICLE_DUST = 1,
    PARTICLE_SMOKE = 2,
    PARTICLE_FLAME = 3,
    PARTICLE_HEART = 4,
    PARTICLE_FLAKE = 5,
    PARTICLE_SPARKLE = 6,
    PARTICLE_RAINDROP = 7,
    PARTICLE_BUBBLE = 8,
    PARTICLE_SPLASH = 9,
    PARTICLE_DIRT = 10,
    PARTICLE_KIND_COUNT = 11
};

enum PlantKind : int32_t {
    PLANT_ROUND_TREE = 0,
    PLANT_CONIFER = 1,
    PLANT_CACTUS = 2,
    PLANT_BARE_TREE = 3,
    PLANT_TALL_FLOWERS = 4,
    PLANT_HUT = 5,
    PLANT_GLOW_MUSHROOM = 6,
    PLANT_ROCK = 7,
    PLANT_FLOWER_BUSH = 8,
    PLANT_EMBER_SPIRES = 9
};

enum GroundDecorKind : int32_t {
    GROUND_DECOR_FLOWERS = 0,
    GROUND_DECOR_MUSHROOMS = 1,
    GROUND_DECOR_PEBBLES = 2
};

enum AmbientKind : int32_t {
    AMBIENT_NONE = 0,
    AMBIENT_LEAVES = 1,
    AMBIENT_PETALS = 2,
    AMBIENT_EMBERS = 3,
    AMBIENT_SNOW = 4,
    AMBIENT_FIREFLIES = 5,
    AMBIENT_DUST = 6,
    AMBIENT_SPARKLES = 7
};

enum LandmarkKind : int32_t {
    LANDMARK_PISA = 0,
    LANDMARK_GIZA = 1,
    LANDMARK_LAS_VEGAS = 2,
    LANDMARK_SEATTLE = 3,
    LANDMARK_PARIS = 4,
    LANDMARK_NEW_YORK = 5,
    LANDMARK_LONDON = 6,
    LANDMARK_AGRA = 7,
    LANDMARK_WILTSHIRE = 8,
    LANDMARK_ST_LOUIS = 9,
    LANDMARK_COUNT = 10
};

enum Landscape : int32_t {
    LANDSCAPE_MOUNTAINS = 0,
    LANDSCAPE_FOREST = 1,
    LANDSCAPE_PINE_FOREST = 2,
    LANDSCAPE_CITY = 3,
    LANDSCAPE_VILLAGE = 4,
    LANDSCAPE_FARMLAND = 5,
    LANDSCAPE_MESA = 6,
    LANDSCAPE_COUNT = 7
};

enum CarrierKind : int32_t {
    CARRIER_SIGNPOST = 0,
    CARRIER_BLIMP = 1,
    CARRIER_BALLOON_PAIR = 2,
    CARRIER_DRONE = 3,
    CARRIER_BIRD_FLOCK = 4,
    CARRIER_SLEIGH = 5,
    CARRIER_KIND_COUNT = 6
};

enum DateFormat : int32_t {
    DATE_FORMAT_DAY_MONTH = 0,
    DATE_FORMAT_MONTH_YEAR = 1,
    DATE_FORMAT_LONG_DAY_MONTH = 2,
    DATE_FORMAT_LONG_MONTH_YEAR = 3,
    DATE_FORMAT_LONG_DAY_MONTH_YEAR = 4,
    DATE_FORMAT_COUNT = 5
};

// --- embedded records --------------------------------------------------------

// The colour record of one biome: 34 words of 32 bits, in this order.
struct BiomePalette {
    uint32_t sky_top;
    uint32_t sky_middle;  // its luma sets the scene darkness
    uint32_t sky_horizon;
    uint32_t celestial;
    int32_t celestial_is_moon;
    float celestial_height;  // disc centre row as a fraction of ground_row
    float star_visibility;
    uint32_t cloud;
    uint32_t cloud_shade;
    uint32_t far_hills;
    uint32_t middle_hills;
    uint32_t near_hills;
    uint32_t snow;
    float peak_sharpness;
    float snow_cover;  // above 0.5 puts snow on far mountains and conifers
    uint32_t grass_top;
    uint32_t grass;
    uint32_t grass_dark;
    uint32_t grass_alt;
    uint32_t grass_highlight;
    uint32_t soil;
    uint32_t soil_dark;
    uint32_t soil_light;
    uint32_t foliage;
    uint32_t foliage_shade;
    uint32_t trunk;
    uint32_t flower;
    uint32_t flower_centre;
    uint32_t water;
    uint32_t water_light;
    int32_t plant_kind_a;
    int32_t plant_kind_b;
    int32_t ground_decor_kind;
    int32_t ambient_kind;
};
static_assert(sizeof(BiomePalette) == 34 * 4, "BiomePalette is 34 words");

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
