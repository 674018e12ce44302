// The frame renderer: every pass in back-to-front order, each under its gate.
// Nothing is cleared first: the sky and the ground between them cover every
// pixel, and everything else is drawn over them.
#include "frame/render.h"

#include "art/biome_palettes.h"
#include "frame/passes.h"
#include "holidays/holidays.h"
#include "paint/draw_scopes.h"
#include "panels/panels.h"
#include "render/ambient.h"
#include "render/clouds.h"
#include "render/flowers.h"
#include "render/ground.h"
#include "render/hero.h"
#include "render/lake.h"
#include "render/particles.h"
#include "render/plants.h"
#include "render/sky.h"
#include "render/sky_effects.h"
#include "render/tunnel.h"
#include "render/visitors.h"
#include "scenery/scenery.h"

float ambient_particle_strength(const World* world) {
    const float v = world->view_pan / (-0.3f * (float)world->height);
    const float level = v < 0.0f ? 1.0f : 1.0f - (v < 1.0f ? v : 1.0f);
    return level * (1.0f - world->altitude_factor);
}

RenderPasses choose_render_passes(const World* world) {
    const int32_t holiday = world->holiday_mode;
    const float altitude = world->altitude_factor;
    const bool below_space = altitude < 0.9f;
    const bool lake = world->lake_active != 0;
    const int32_t sky_rows = world->ground_row + world->view_offset_y;

    RenderPasses p{};
    p.sky_gradient = (world->height < sky_rows ? world->height : sky_rows) > 0;
    const float stars = world->palette.star_visibility;
    p.shooting_star = (stars > altitude ? stars : altitude) > 0.6f;
    p.planets = world->view_offset_y >= 30;
    p.sun_or_moon = altitude <= 0.97f;
    p.clouds = altitude < 0.92f;
    p.fireworks = below_space && (holiday == HOLIDAY_LUNAR_NEW_YEAR || holiday == HOLIDAY_NEW_YEAR ||
                                  holiday == HOLIDAY_NEW_YEARS_EVE);
    p.new_year_tower = below_space && (holiday == HOLIDAY_NEW_YEARS_EVE || holiday == HOLIDAY_NEW_YEAR);
    p.lake_water = lake;
    p.road = world->road_active != 0;
    p.dirt_path = world->hills_active != 0;
    p.lake_piers = lake && world->pier_length > 0;
    p.lake_contents = lake;
    p.tunnel_beam = world->activity == ACTIVITY_DRILL && world->altitude <= -6.0f;
    p.chamber_panels = world->activity == ACTIVITY_DRILL;
    p.underwater_panels = lake;
    p.hero = world->activity <= ACTIVITY_SWIM;
    p.lake_surface = lake;
    p.holiday_sky_effects = holiday != HOLIDAY_NONE && below_space;
    p.ambient_particles = ambient_particle_strength(world) > 0.02f;
    return p;
}

// The ambient kind a biome's own table row names (not the blended copy).
static unsigned ambient_kind_of_biome(int32_t biome) {
    if (biome < 0 || biome >= BIOME_COUNT) return AMBIENT_NONE;
    return (unsigned)biome_palettes[biome].ambient_kind;
}

// The biome's ambient particles, split across a biome blend, then the seasons'.
static void draw_ambient_weather(World* world, float strength) {
    const unsigned kind_a = ambient_kind_of_biome(world->biome);
    const unsigned kind_b = ambient_kind_of_biome(world->next_biome);
    if (kind_a == kind_b) {
        draw_ambient_particles(world, kind_b, strength);
    } else {
        draw_ambient_particles(world, kind_a, (1.0f - world->biome_blend) * strength);
        draw_ambient_particles(world, kind_b, world->biome_blend * strength);
    }
    const float* seasons = world->season_weights;
    if (seasons[SEASON_SPRING] > 0.05f)
        draw_ambient_particles(world, AMBIENT_PETALS, seasons[SEASON_SPRING] * strength * 0.85f);
    if (seasons[SEASON_AUTUMN] > 0.05f)
        draw_ambient_particles(world, AMBIENT_LEAVES, seasons[SEASON_AUTUMN] * strength * 0.85f);
    if (seasons[SEASON_WINTER] > 0.05f)
        draw_ambient_particles(world, AMBIENT_SNOW, seasons[SEASON_WINTER] * strength * 0.85f);
}

void world_render(World* world) {
    if (!world || !world->pixels) return;
    const RenderPasses pass = choose_render_passes(world);
    const float band_scale = (float)world->height / 180.0f;
    const BiomePalette& palette = world->palette;

    // Sky, from deep space down to the horizon.
    if (pass.sky_gradient) draw_sky_gradient(world);
    draw_stars(world);
    if (pass.planets) draw_planets(world);
    if (pass.sun_or_moon) draw_sun_or_moon(world);
    if (pass.clouds) {
        draw_cloud_layer(world, 0, 0.03, 1.2, 150, 0.06f, 0.26f, 18, 36);
        draw_cloud_layer(world, 1, 0.06, 2.0, 190, 0.20f, 0.42f, 28, 54);
    }
    if (pass.fireworks) draw_holiday_fireworks(world);

    // Background bands, the nearest cloud row between the far band and the others.
    draw_landscape_layer(world, 0.10, 0, (int)(26.0f * band_scale), (int)(72.0f * band_scale), palette.far_hills, 1);
    if (pass.clouds) draw_cloud_layer(world, 2, 0.14, 3.0, 230, 0.38f, 0.58f, 34, 70);
    draw_landscape_layer(world, 0.26, 1, (int)(16.0f * band_scale), (int)(46.0f * band_scale), palette.middle_hills, 0);
    draw_landscape_layer(world, 0.46, 2, (int)(8.0f * band_scale), (int)(26.0f * band_scale), palette.near_hills, 0);
    if (pass.new_year_tower) draw_new_year_tower(world);
    draw_landmarks(world, 0);
    draw_midground_plants(world);

    // The ground and what lies in and under it.
    if (pass.lake_water) draw_lake_water(world);
    draw_ground_section(world);
    if (pass.road) draw_road(world);
    if (pass.dirt_path) draw_dirt_path(world);
    if (pass.lake_piers) draw_lake_piers(world);
    draw_underground(world);
    if (pass.lake_contents) draw_lake_contents(world);
    draw_tunnel(world);
    draw_ground_flowers(world);
    draw_seasonal_props(world);
    draw_holiday_decorations(world);
    draw_landmarks(world, 1);

    // Panels, creatures and the hero, then what flies in front of them.
    draw_info_carriers(world);
    draw_burrowing_visitors(world);
    if (pass.chamber_panels) draw_chamber_panels(world);
    if (pass.underwater_panels) draw_underwater_panels(world);
    draw_visitors(world);
    if (pass.hero) draw_hero(world);
    draw_particles(world);
    if (pass.lake_surface) draw_lake_surface(world);

    // Screen-space passes: their rows are buffer rows whatever the view (the
    // sky effects set and restore that themselves).
    if (pass.holiday_sky_effects) draw_holiday_sky_effects(world);
    const ScopedBufferRows buffer_rows(world);
    if (pass.ambient_particles) draw_ambient_weather(world, ambient_particle_strength(world));
}
