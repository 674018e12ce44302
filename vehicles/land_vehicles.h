// The hero's land vehicles: the shared wheels and headlight beam, the frame
// every vehicle painter draws from, and the painters of the eleven kinds.
// Parts are placed relative to the vehicle's rear end column `left` and a
// base row, y counting negative above the ground; every pixel obeys the
// plot rule, so a vehicle partly off the buffer is clipped silently.
#pragma once

#include <cmath>
#include <cstdint>

#include "maths/periodic.h"
#include "maths/time_phase.h"
#include "paint/line.h"
#include "paint/primitives.h"
#include "world/random.h"
#include "world/world.h"

// --- shared painters ----------------------------------------------------------

// The angle, radians, that a wheel or a pedal has turned: `angle` is the
// hero's travel over the wheel's radius (or times its rate), in double. For
// the first days of running it becomes single precision as it always has;
// past them it is reduced to one turn first, as a float angle of 10^9
// radians keeps no fraction and the wheel would stop turning smoothly.
inline float rolled_angle(const World* world, double angle) {
    if (is_single_precision_position(world->hero_x)) return (float)angle;
    return (float)reduce_to_period(angle, TWO_PI);
}

// The dithered cone of light ahead of a lamp: starts two columns right of x,
// centred about row y; nothing while darkness is below 0.25 (or NaN).
void draw_headlight_beam(World* world, int x, int y, float darkness);
// An 11 x 11 car wheel with a turning tread and bolts, left column x, lowest row ground_y - 1.
void draw_car_wheel(World* world, int x, int ground_y);
// An 8 x 8 spoked bicycle wheel, left column x, lowest row ground_y - 1.
void draw_bicycle_wheel(World* world, int x, int ground_y);
// A diameter x diameter wheel with the given rim and two turning dots; nothing when diameter <= 0.
void draw_wheel(World* world, int x, int ground_y, int diameter, uint32_t rim);

// --- the frame ----------------------------------------------------------------

// What every vehicle painter draws from, derived afresh on each call.
struct LandVehicleFrame {
    uint32_t kind;       // VehicleKind; a kind past the table draws the convertible
    int32_t left;        // rear end column
    int32_t ground_y;    // world row of the ground under the wheels
    int32_t body_y;      // ground row of the body: one row higher in a jolt
    uint32_t trip_hash;  // picks the trip's colours, fixed for the whole trip
    float darkness;      // 0..1 and at least the altitude factor
    int32_t blink;       // the hero's eyes are shut
};

// The frame of a vehicle whose centre column is x, standing on ground_y.
LandVehicleFrame land_vehicle_frame(const World* world, int x, int ground_y, int blink);
// Shadow, headlight beam and the painter of the frame's kind; the buggy
// follows the hills from screen column x instead.
void draw_land_vehicle(World* world, int x, const LandVehicleFrame* frame);

// --- the painters ---------------------------------------------------------------

void draw_bicycle(World* world, const LandVehicleFrame* frame);
void draw_moped(World* world, const LandVehicleFrame* frame);
void draw_skateboard(World* world, const LandVehicleFrame* frame);
void draw_unicycle(World* world, const LandVehicleFrame* frame);
void draw_convertible(World* world, const LandVehicleFrame* frame);
void draw_car(World* world, const LandVehicleFrame* frame);
void draw_pickup(World* world, const LandVehicleFrame* frame);
void draw_forklift(World* world, const LandVehicleFrame* frame);
void draw_semi_truck(World* world, const LandVehicleFrame* frame);
void draw_school_bus(World* world, const LandVehicleFrame* frame);

// The buggy's key colour: a scratch pixel still holding it is not drawn.
constexpr uint32_t BUGGY_TRANSPARENT = 0x01020304u;
enum { BUGGY_SCRATCH_WIDTH = 60, BUGGY_SCRATCH_HEIGHT = 44 };

// The off-road buggy over the hills, centred on screen column x.
void draw_buggy(World* world, int x, const LandVehicleFrame* frame);
// The buggy's layers, drawn upright into a 60 x 44 world whose row 40 is the
// ground and whose wheels are centred on columns 18 and 41. The back layer
// holds the seat, roll cage, light bar and pennant, whose flapping follows the
// running time `time` (s); the front layer the body.
void draw_buggy_back_layer(World* world, float darkness, double time);
void draw_buggy_front_layer(World* world, uint32_t trip_hash);
// Cuts both wheel arches out of a layer, leaving a dark rim on their upper part.
void cut_buggy_arches(World* world);

// --- placing parts --------------------------------------------------------------

// The solid part x a..b, y c..d (inclusive) of a vehicle with rear end `left` on row `base`.
inline void fill_part(World* world, int left, int base, int a, int b, int c, int d, uint32_t rgb) {
    fill_span(world, left + a, left + b, base + c, base + d, rgb);
}
// The single pixel (a, c) of a vehicle.
inline void plot_part(World* world, int left, int base, int a, int c, uint32_t rgb) {
    plot_pixel(world, left + a, base + c, rgb);
}
// A one-pixel line of a vehicle from (a0, c0) to (a1, c1), at most 64 points.
inline void line_part(World* world, int left, int base, int a0, int c0, int a1, int c1, uint32_t rgb) {
    draw_line(world, left + a0, base + c0, left + a1, base + c1, rgb, 64);
}
// Whether an anchor column and row lie where every part offset stays in the
// int range; a vehicle anchored farther out could not reach any buffer anyway.
inline bool vehicle_anchor_in_range(int x, int y) {
    constexpr int reach = 1 << 28;
    return x > -reach && x < reach && y > -reach && y < reach;
}
// floorf(v + 0.5) as an int; a NaN or an infinity gives 0 instead of a bad conversion.
inline int round_to_cell(float v) { return (int)truncate_wide(floorf(v + 0.5f)); }
