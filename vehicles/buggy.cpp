// The off-road buggy. Its body is drawn upright into a small scratch buffer,
// one layer at a time, and each column of that buffer is then shifted onto
// the slope between the two wheels: the buggy tilts with the hills while its
// wheels, drawn straight into the world, stay round and upright.
#include <cmath>
#include <initializer_list>
#include <cstddef>

#include "art/land_vehicle_art.h"
#include "maths/time_phase.h"
#include "paint/draw_scopes.h"
#include "paint/hero_figure.h"
#include "vehicles/land_vehicles.h"
#include "world/random.h"
#include "world/terrain.h"

namespace {

constexpr int GROUND_ROW = 40;         // the scratch buffer's ground line
constexpr int REAR_WHEEL_COLUMN = 18;  // wheel centres in the scratch buffer
constexpr int FRONT_WHEEL_COLUMN = 41;

// Shared by every world: worlds are drawn one after another on one thread,
// and nothing in it survives a call.
uint32_t vehicle_scratch_pixels[BUGGY_SCRATCH_WIDTH * BUGGY_SCRATCH_HEIGHT];

}  // namespace

void draw_buggy_back_layer(World* world, float darkness, double time) {
    const uint32_t lamp = darkness > 0.3f ? 0xFFF59A : 0xE8E8F0;
    fill_span(world, 17, 20, 18, 27, 0x3A2A3A);  // seat
    fill_span(world, 17, 20, 19, 19, 0x56405A);
    fill_span(world, 16, 17, 10, 27, 0x3A3F4C);  // roll cage: rear post
    fill_span(world, 16, 16, 10, 27, 0x555B6B);
    fill_span(world, 16, 35, 9, 10, 0x3A3F4C);   // top bar
    fill_span(world, 16, 35, 9, 9, 0x555B6B);
    draw_line(world, 34, 10, 33, 15, 0x3A3F4C, 64);  // front brace
    for (int lamp_x = 21; lamp_x <= 30; lamp_x += 3) fill_span(world, lamp_x, lamp_x + 1, 7, 8, lamp);
    draw_line(world, 13, 26, 12, 6, 0x8A90A0, 64);  // whip antenna
    // The pennant flaps right over the antenna for a third of every 0.7 s.
    const int wave = round_to_cell(sinf(time_phase(time, 9.0f, TWO_PI)));
    const int e = (wave + 3) / 3;
    fill_span(world, 10 - e, 12 - e, 7, 8, 0xFF8A2A);
    fill_span(world, 9 - e, 10 - e, 7, 7, 0xFFB060);
}

void draw_buggy_front_layer(World* world, uint32_t trip_hash) {
    const uint32_t body = buggy_colours[trip_hash % BUGGY_COLOUR_COUNT];
    fill_span(world, 11, 48, 27, 33, body);
    fill_span(world, 11, 48, 27, 27, lighten(body, 0.3f));
    fill_span(world, 11, 48, 33, 33, scale_rgb(body, 0.55f));
    fill_span(world, 11, 48, 32, 32, scale_rgb(body, 0.8f));
    fill_span(world, 37, 48, 24, 26, body);  // hood
    fill_span(world, 37, 48, 24, 24, lighten(body, 0.35f));
    fill_span(world, 39, 43, 24, 24, scale_rgb(body, 0.7f));  // hood scoop
    plot_pixel(world, 39, 25, scale_rgb(body, 0.7f));
    fill_span(world, 24, 24, 28, 32, scale_rgb(body, 0.65f));  // door seams
    fill_span(world, 32, 32, 28, 32, scale_rgb(body, 0.65f));
    plot_pixel(world, 26, 29, 0xE6E6F0);  // door handle
    fill_span(world, 48, 51, 24, 33, 0x23232E);  // grille
    for (int slat = 26; slat <= 32; slat += 2) fill_span(world, 49, 50, slat, slat, 0xB8C0CC);
    fill_span(world, 48, 50, 24, 25, 0xFFF2A0);  // headlamp, the same by day and night
    plot_pixel(world, 49, 24, 0xFFFFFF);
    fill_span(world, 49, 52, 34, 36, 0xB8C0CC);  // front bumper
    fill_span(world, 49, 52, 36, 36, 0x6A7084);
    fill_span(world, 50, 51, 34, 35, 0x2A2F3E);
    fill_span(world, 8, 10, 34, 36, 0xB8C0CC);   // rear bumper
    fill_span(world, 11, 11, 29, 30, 0xFF3030);  // tail light
    fill_span(world, 6, 9, 23, 31, 0x15101A);    // spare wheel on the tail
    fill_span(world, 6, 6, 23, 31, 0x4A4F5C);
    fill_span(world, 7, 8, 26, 28, 0x8A90A0);
    fill_span(world, 11, 15, 22, 26, 0x4F8A3A);  // fuel can
    fill_span(world, 11, 15, 22, 22, 0x7DDB5C);
    plot_pixel(world, 14, 21, 0x23232E);
    fill_span(world, 12, 14, 25, 25, 0x3A6A2A);
    draw_line(world, 32, 26, 35, 14, 0x2A2F3E, 64);  // windscreen frame
    draw_line(world, 33, 26, 36, 14, 0x2A2F3E, 64);
    static const int glass[5][2] = {{34, 22}, {34, 21}, {34, 20}, {35, 19}, {35, 18}};
    for (const auto& p : glass) plot_pixel(world, p[0], p[1], 0xBFE8FF);
    plot_pixel(world, 34, 20, 0xFFFFFF);
    plot_pixel(world, 28, 32, 0x6A4A2C);  // mud spot
}

void cut_buggy_arches(World* world) {
    for (int m : {REAR_WHEEL_COLUMN, FRONT_WHEEL_COLUMN}) {
        for (int k = 0; k <= 13; ++k) {
            const int row = GROUND_ROW - 1 - k;
            const float dy = (float)k - 5.5f;
            for (int column = m - 8; column <= m + 8; ++column) {
                if ((uint32_t)column >= (uint32_t)world->width || (uint32_t)row >= (uint32_t)world->height) continue;
                uint32_t* p = &world->pixels[(size_t)row * (size_t)world->width + (size_t)column];
                const float dx = (float)(column - m);
                const float d = sqrtf(dx * dx + dy * dy);
                if (d <= 6.9f) {
                    *p = BUGGY_TRANSPARENT;
                } else if (d <= 7.9f && k >= 5 && *p != BUGGY_TRANSPARENT) {
                    *p = 0x15101A;  // the arch's dark rim, on its upper part only
                }
            }
        }
    }
}

// Points the world's drawing at the scratch buffer, cleared to the key
// colour, until the returned scope ends.
static ScopedDrawTarget begin_scratch(World* world) {
    for (uint32_t& p : vehicle_scratch_pixels) p = BUGGY_TRANSPARENT;
    return ScopedDrawTarget(world, vehicle_scratch_pixels, BUGGY_SCRATCH_WIDTH, BUGGY_SCRATCH_HEIGHT);
}

// Each scratch column shifted on its own so its ground row lies on the line
// through the two wheels' ground rows.
static void shear_scratch_onto_world(World* world, int x, int back, float slope) {
    for (int k = 0; k < BUGGY_SCRATCH_WIDTH; ++k) {
        const int shift = round_to_cell((float)(k - REAR_WHEEL_COLUMN) * slope + (float)back);
        for (int r = 0; r < BUGGY_SCRATCH_HEIGHT; ++r) {
            const uint32_t p = vehicle_scratch_pixels[r * BUGGY_SCRATCH_WIDTH + k];
            if (p != BUGGY_TRANSPARENT) plot_pixel(world, x - 30 + k, r - GROUND_ROW + shift, p);
        }
    }
}

void draw_buggy(World* world, int x, const LandVehicleFrame* f) {
    // The ground under each wheel: the buggy alone follows the hills.
    const int64_t camera_column = world_column_wide(world->camera_x);
    const int back = world->ground_row - sample_terrain_height(world, camera_column + x - 12);
    const int front = world->ground_row - sample_terrain_height(world, camera_column + x + 11);
    if (!vehicle_anchor_in_range(x, back) || !vehicle_anchor_in_range(x, front)) return;
    const float slope = (float)(front - back) / 23.0f;  // rows per column
    if (f->darkness > 0.25f)
        draw_headlight_beam(world, x + 21, round_to_cell(33.0f * slope + (float)back) - 12, f->darkness);
    draw_car_wheel(world, x - 17, back);
    draw_car_wheel(world, x + 6, front);

    {
        const ScopedDrawTarget scratch = begin_scratch(world);
        draw_buggy_back_layer(world, f->darkness, world->total_time);
        cut_buggy_arches(world);
    }
    shear_scratch_onto_world(world, x, back, slope);

    {
        const ScopedDrawTarget scratch = begin_scratch(world);
        draw_buggy_front_layer(world, f->trip_hash);
        cut_buggy_arches(world);
    }
    // Between the layers: in front of the seat and cage, behind the body.
    draw_hero_figure(world, x - 11, round_to_cell(7.0f * slope + (float)back) - 21, HERO_POSE_SEATED, f->blink, 0);
    shear_scratch_onto_world(world, x, back, slope);
}
