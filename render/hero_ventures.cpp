/*
 * Draws the hero below ground, in the lake and on the road. The drill and the submarine build the
 * hero from sprites and a face window, and shake or bob on phases of world->total_time. Boating
 * and the road trip pass straight on to the vehicle painters. Swimming is drawn in layers, each
 * over the last: the glow disc, then an optional lamp cone and air tank, the two fins, the figure,
 * and finally the mask and the snorkel or hose. tint_mask_glass reads the pixels already drawn, so
 * it must come after the figure.
 */
#include "render/hero_ventures.h"

#include <cmath>
#include <cstdint>

#include "art/hero_art.h"
#include "art/venture_art.h"
#include "maths/clamp.h"
#include "maths/time_phase.h"
#include "paint/hero_figure.h"
#include "paint/primitives.h"
#include "paint/sprite.h"
#include "vehicles/vehicles.h"

// Rounds to the nearest integer, with halves going up: 0.5 gives 1 and -0.5 gives 0.
static int round_half_up(float v) { return (int)truncate_wide(floorf(v + 0.5f)); }

// A dithered cone of lamp light widening to the right from (x, y).
static void draw_lamp_cone(World* world, int x, int y, int reach, float strength) {
    for (int k = -10; k <= 10; ++k) {
        // The row k = ±2 has a spread of 8, so it begins at j = 2. The cone widens by one row
        // every 4 columns, and the skip on odd k + j dithers it.
        const int spread = 4 * (k < 0 ? -k : k);
        for (int j = 0; j <= reach; ++j) {
            if (((k + j) & 1) || j + 6 < spread) continue;
            // Alpha falls linearly to 0 at j = reach. With reach 42 and strength 46, column 21
            // gets 23.
            const int a = (int)((1.0f - (float)j / (float)reach) * strength);
            if (a > 0) blend_pixel(world, x + j, y + k, 0xFFF59A, a);
        }
    }
}

void draw_hero_drilling(World* world, int x, int y, int blink) {
    (void)blink;  // the face in the dome keeps its eyes open
    const double time = world->total_time;
    // Indexes heading_cos and heading_sin. A dig_heading within ±0.5 keeps the machine level.
    unsigned heading = 0;
    if (world->dig_heading > 0.5f) heading = 7;        // nose 45 degrees up
    else if (world->dig_heading < -0.5f) heading = 1;  // nose 45 degrees down
    // The machine shakes under the ground.
    const int column = x + ((world->altitude < -2.0f && (truncate_wide(time_phase(time, 30.0f, 2.0)) & 1)) ? 1 : 0);
    const int row = y - 7;
    draw_sprite_rotated(world, &sprite_drill_machine, 0, 1, 40, 22, 13.0f, 11.0f, column, row, heading);
    const RowSprite* bit =
        (truncate_wide(time_phase(time, 16.0f, 2.0)) & 1) ? &sprite_drill_bit_a : &sprite_drill_bit_b;
    draw_sprite_rotated(world, bit, 26, 6, 40, 22, 13.0f, 11.0f, column, row, heading);
    // The face sits in the dome, turned with the machine.
    const float c = heading_cos[heading];
    const float s = heading_sin[heading];
    // Rotates the face's offset (-3, -5) by the machine's heading and then moves it by the
    // window's own corner (-4, -2), so the face follows the turned dome.
    const int face_x = column + round_half_up(-3.0f * c + 5.0f * s) - 4;
    const int face_y = row + round_half_up(-3.0f * s - 5.0f * c) - 2;
    draw_iridescent_sprite(world, hero_face_window, HERO_FACE_WINDOW_ROWS, HERO_FACE_WINDOW_WIDTH, face_x, face_y, 0);
}

void draw_hero_submarine(World* world, int x, int y, int blink) {
    const double time = world->total_time;
    const float altitude = world->altitude;
    // Below altitude -3 the bob slows from 2 to 1.1.
    const float rate = altitude > -3.0f ? 2.0f : 1.1f;
    const int bob = round_half_up(sinf(time_phase(time, rate, TWO_PI)));
    // Rides 3 rows higher at the surface, level with the line from 8 px down.
    const int rise = (int)(clamp_unit_nan_to_zero((8.0f + altitude) / 8.0f) * 3.0f + 0.5f);
    const int s = y + bob - rise;
    // The lamp shines only below altitude -12.
    if (altitude < -12.0f) draw_lamp_cone(world, x + 20, s - 1, 42, 46.0f);
    draw_sprite(world, &sprite_submarine, x - 20, s - 14, 0);
    draw_hero_face_in_window(world, x - 4, s - 8, blink);
    const int k = (int)(truncate_wide(time_phase(time, 18.0f, 2.0)) & 1);
    // A flickering strip: it is 6 rows from s - 3 when k is 0, and 4 rows from s - 2 when k is 1.
    fill_rect(world, x - 21, s - 3 + k, 1, 6 - 2 * k, 0x8FA3C0);
}

void draw_hero_boating(World* world, int x, int y, int blink) {
    // A kind past the table sails, as the crossing itself does, so no boat table is read with it.
    if (world->boat_kind != BOAT_SAILBOAT && world->boat_kind < BOAT_KIND_COUNT) {
        draw_hero_boat(world, x, y, blink);
    } else {
        draw_hero_sailboat(world, x, y, blink);
    }
}

void draw_hero_road_trip(World* world, int x, int y, int blink) { draw_hero_land_vehicle(world, x, y, blink); }

void draw_swim_fin(World* world, int x, int y, int slope) {
    for (int i = 0; i < 8; ++i) {
        // With slope 3, column 7 drops 21 / 4 = 5 rows. With slope -3, column 5 rises 3 rows.
        const int e = y + i * slope / 4;  // truncates toward zero
        plot_pixel(world, x - i, e, 0x1D3A78);
        plot_pixel(world, x - i, e + 1, i < 6 ? 0x2F5FA8 : 0x4FA6F5);
        // The bottom outline skips columns 0 and 7, which leaves the root and the tip open.
        if (i >= 1 && i <= 6) plot_pixel(world, x - i, e + 2, 0x1D3A78);
    }
}

// Dive-mask glass: every pixel behind it turns paler and bluer.
static void tint_mask_glass(World* world, int x, int y) {
    for (int row = y; row < y + 3; ++row) {
        // A negative row wraps to a huge unsigned value, so one compare rejects both edges. The
        // column test works the same way.
        const uint32_t buffer_row = (uint32_t)row + (uint32_t)world->view_offset_y;
        if (buffer_row >= (uint32_t)world->height) continue;
        for (int col = x; col < x + 8; ++col) {
            if ((uint32_t)col >= (uint32_t)world->width) continue;
            uint32_t* p = &world->pixels[(size_t)buffer_row * (size_t)world->width + (size_t)col];
            const int r = (int)((*p >> 16) & 0xFF);
            const int g = (int)((*p >> 8) & 0xFF);
            const int b = (int)(*p & 0xFF);
            *p = pack_rgb(r - (r >> 2) + 47, g - (g >> 2) + 59, b - (b >> 2) + 63);
        }
    }
}

// The yellow tank fills columns x - 12 to x - 7 and rows top + 3 to top + 13. It has a stepped
// neck, a light left edge, a dark right edge, two grey bands, and a valve up to row top - 2.
static void draw_air_tank(World* world, int x, int top) {
    fill_rect(world, x - 12, top + 3, 6, 11, 0xF2C230);
    fill_rect(world, x - 11, top + 2, 4, 1, 0xF2C230);
    fill_rect(world, x - 10, top + 1, 2, 1, 0xF2C230);
    fill_rect(world, x - 12, top + 3, 1, 11, 0xFFE88A);
    fill_rect(world, x - 7, top + 3, 1, 11, 0xB88A1A);
    fill_rect(world, x - 12, top + 6, 6, 1, 0x6A7088);
    fill_rect(world, x - 12, top + 10, 6, 1, 0x6A7088);
    fill_rect(world, x - 10, top - 1, 2, 2, 0x8FA3C0);
    plot_pixel(world, x - 9, top - 2, 0xC9D8EE);
}

void draw_hero_swimming(World* world, int x, int y, int blink) {
    const double time = world->total_time;
    const float altitude = world->altitude;
    const bool deep = world->dive_variant == DIVE_DEEP;
    const int bob = round_half_up(sinf(time_phase(time, altitude > -3.0f ? 2.0f : 1.1f, TWO_PI)));
    int base;
    float glow;
    if (deep) {
        // Altitude 0 gives y - 8, altitude -5 gives y - 10, and altitude -10 or lower gives y -
        // 12.
        base = y - 12 + (int)(0.5f + 4.0f * clamp_unit_nan_to_zero((altitude + 10.0f) / 10.0f));
        // The glow grows with depth and reaches 34 at altitude -20.
        glow = 34.0f * clamp_unit_nan_to_zero(-altitude / 20.0f);
    } else {
        base = y - 6;  // floats half under the water line
        glow = 8.5f;
    }
    const int top = base + bob;

    // A pale dithered disc around the swimmer.
    for (int i = -15; i <= 15; ++i) {
        for (int j = -15; j <= 15; ++j) {
            const int r2 = i * i + j * j;
            if (r2 > 225 || ((i + j) & 1)) continue;
            // Inside radius 15, alpha falls from glow at the centre to 0 at the rim.
            const int a = (int)((1.0f - (float)r2 / 225.0f) * glow);
            if (a > 0) blend_pixel(world, x + j, top + 6 + i, 0xBFEFFF, a);
        }
    }

    float fin_rate = 8.5f;
    if (deep) {
        if (altitude < -12.0f) draw_lamp_cone(world, x + 7, top + 5, 44, 44.0f);
        draw_air_tank(world, x, top);
        fin_rate = 6.0f;
    }
    const float kick = sinf(time_phase(time, fin_rate, TWO_PI));
    draw_swim_fin(world, x - 3, top + 12, round_half_up(3.0f * kick));
    // The right fin rounds -3 * kick with halves up, so the fins mirror each other. A kick of 0.5
    // gives slopes 2 and -1.
    draw_swim_fin(world, x + 3, top + 12, (int)truncate_wide(floorf(0.5f - 3.0f * kick)));

    // The figure goes down before the mask, so the mask lines overwrite it and the glass tints its
    // face.
    draw_hero_figure(world, x - 6, top, HERO_POSE_STAND, blink, 0);

    // Mask, glass, strap and mouthpiece.
    fill_rect(world, x - 5, top + 3, 10, 1, 0x1D3A78);
    fill_rect(world, x - 5, top + 3, 1, 5, 0x1D3A78);
    fill_rect(world, x + 4, top + 3, 1, 5, 0x1D3A78);
    fill_rect(world, x - 5, top + 7, 4, 1, 0x1D3A78);
    fill_rect(world, x + 1, top + 7, 4, 1, 0x1D3A78);
    fill_rect(world, x - 1, top + 6, 2, 1, 0x1D3A78);
    // The tint runs before the two highlight pixels, so they stay pure.
    tint_mask_glass(world, x - 4, top + 4);
    plot_pixel(world, x - 4, top + 4, 0xFFFFFF);
    plot_pixel(world, x - 3, top + 4, 0xDFF8FF);
    fill_rect(world, x - 8, top + 5, 3, 1, 0x1D3A78);
    fill_rect(world, x - 2, top + 7, 4, 1, 0x2A2F3E);

    if (deep) {
        // The hose from the mouthpiece over the shoulder to the tank's valve.
        fill_rect(world, x - 5, top + 8, 4, 1, 0x2A2F3E);
        fill_rect(world, x - 7, top + 8, 2, 1, 0x2A2F3E);
        fill_rect(world, x - 7, top + 1, 1, 7, 0x2A2F3E);
        plot_pixel(world, x - 8, top, 0x2A2F3E);
        plot_pixel(world, x - 9, top - 1, 0x2A2F3E);
        plot_pixel(world, x - 3, top + 8, 0x6A7088);
        plot_pixel(world, x - 6, top + 4, 0x6A7088);
    } else {
        // The snorkel, banded orange and yellow, with a white cap.
        fill_rect(world, x - 5, top + 8, 4, 1, 0xFF8A2A);
        // Bit 1 of k changes every two rows, which bands the tube in pairs: k = 0 and 1 are
        // orange, and k = 2 and 3 are yellow.
        for (int k = -7; k <= 7; ++k) fill_rect(world, x - 6, top + k, 2, 1, (k & 2) ? 0xFFD23F : 0xFF8A2A);
        fill_rect(world, x - 6, top - 8, 2, 1, 0xFFFFFF);
        plot_pixel(world, x - 4, top - 7, 0xFFFFFF);
    }
}
