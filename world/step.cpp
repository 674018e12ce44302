#include <cmath>

#include "maths/smooth.h"
#include "world/clock.h"
#include "world/environment.h"
#include "world/hero.h"
#include "world/particles.h"
#include "world/random.h"
#include "world/step.h"
#include "world/visitors.h"
#include "world/world.h"

// How often the wall clock is read, in seconds of world time.
static const double CLOCK_REFRESH_SECONDS = 0.25;

static void refresh_clock(World* world, double dt) {
    world->clock_refresh_timer -= dt;
    if (world->clock_refresh_timer > 0.0) return;
    if (!world->clock_frozen) read_wall_clock(world);
    // Set rather than added, so a long stall never causes a burst of readings.
    world->clock_refresh_timer = CLOCK_REFRESH_SECONDS;
}

// The view sinks with a hero underground or under water (twice as fast for the
// first stretch) and rises at once with a hero high in the sky.
void update_view_pan(World* world, float dt) {
    const float h = (float)world->height;
    const float e = world->hero_y - (float)world->ground_row - 4.0f;
    float camera_target_pan;
    if (e > 0.0f) {
        camera_target_pan = -(fminf(e, 0.22f * h) + e);
    } else {
        camera_target_pan = 0.46f * h - world->hero_y;
        if (camera_target_pan < 0.0f) camera_target_pan = 0.0f;
        if (camera_target_pan > 100000.0f) camera_target_pan = 100000.0f;
    }
    if (camera_target_pan < 0.0f || world->view_pan < 0.0f) {
        const float s = world->view_pan + fminf(1.5f * dt, 1.0f) * (camera_target_pan - world->view_pan);
        // Back within half a row of the surface the pan snaps home.
        world->view_pan = (camera_target_pan >= 0.0f && s > -0.5f) ? camera_target_pan : s;
    } else {
        world->view_pan = camera_target_pan;
    }
    world->view_offset_y = (int32_t)floorf(world->view_pan);
    world->altitude_factor = smoothstep_clamped((world->view_pan - 0.5f * h) / (0.8f * h));
}

void world_step(World* world, double seconds) {
    double dt = seconds;
    if (!(dt > 0.0)) dt = 0.0;  // also catches NaN
    if (dt > 0.1) dt = 0.1;
    const float dtf = (float)dt;
    world->total_time += dt;

    refresh_clock(world, dt);
    update_holiday(world);

    step_hero_activity(world, dtf);

    // Visitors test themselves against the screen as it stood before this step's camera move.
    const int64_t previous_camera_column = world_column_wide(world->camera_x);
    step_visitor_spawner(world, dtf);
    update_visitors(world, dtf, previous_camera_column);

    world->camera_x = floor(world->hero_x) - (double)world->hero_screen_x;
    update_view_pan(world, dtf);

    update_environment(world);
    move_particles(world, dtf);
}
