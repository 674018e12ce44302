// The hero riding a land vehicle on the road trip: the values every vehicle
// derives once per frame, the ground shadow and headlight beam of the road
// vehicles, and the hand-over to the painter of the trip's vehicle.
#include <cmath>

#include "art/vehicle_specs.h"
#include "maths/time_phase.h"
#include "vehicles/land_vehicles.h"
#include "vehicles/vehicles.h"
#include "world/random.h"

LandVehicleFrame land_vehicle_frame(const World* world, int x, int ground_y, int blink) {
    LandVehicleFrame f;
    f.kind = world->vehicle_kind < VEHICLE_KIND_COUNT ? world->vehicle_kind : (uint32_t)VEHICLE_CONVERTIBLE;
    const VehicleSpec* spec = vehicle_spec_of(f.kind);
    // Narrowed in 64 bits: a caller's far-off column must not overflow.
    f.left = (int32_t)((int64_t)x - spec->length / 2);
    // The road's start is fixed for the whole trip, so are the colours keyed by it.
    const uint32_t road_start = (uint32_t)truncate_wide(world->road_start_x);
    f.trip_hash = chain_hash(hash_key(world->seed, 0x70AD), (int32_t)road_start);
    f.darkness = scene_darkness_at_altitude(world);
    // The body rides a row higher in short jolts while moving.
    const int bounce = (world->hero_speed > 8.0f && sinf(time_phase(world->total_time, 8.0f, TWO_PI)) > 0.7f) ? 1 : 0;
    f.ground_y = ground_y;
    f.body_y = (int32_t)((int64_t)ground_y - bounce);
    f.blink = blink;
    return f;
}

void draw_land_vehicle(World* world, int x, const LandVehicleFrame* f) {
    if (!vehicle_anchor_in_range(x, f->ground_y)) return;
    if (f->kind == VEHICLE_BUGGY) {
        draw_buggy(world, x, f);
        return;
    }
    const VehicleSpec* spec = vehicle_spec_of(f->kind);
    const int last = f->left + (spec->length < 5 ? 2 : spec->length - 2);
    for (int column = f->left + 2; column <= last; ++column) blend_pixel(world, column, f->ground_y, 0x000000, 70);
    // Drawn before the body, which covers the beam's first columns.
    if (spec->headlight_x >= 0)
        draw_headlight_beam(world, f->left + spec->headlight_x, f->ground_y - spec->headlight_height - 1, f->darkness);
    switch (f->kind) {
    case VEHICLE_BICYCLE: draw_bicycle(world, f); break;
    case VEHICLE_MOPED: draw_moped(world, f); break;
    case VEHICLE_CAR: draw_car(world, f); break;
    case VEHICLE_PICKUP: draw_pickup(world, f); break;
    case VEHICLE_FORKLIFT: draw_forklift(world, f); break;
    case VEHICLE_SEMI_TRUCK: draw_semi_truck(world, f); break;
    case VEHICLE_SCHOOL_BUS: draw_school_bus(world, f); break;
    case VEHICLE_SKATEBOARD: draw_skateboard(world, f); break;
    case VEHICLE_UNICYCLE: draw_unicycle(world, f); break;
    default: draw_convertible(world, f); break;
    }
}

void draw_hero_land_vehicle(World* world, int x, int ground_y, int blink) {
    const LandVehicleFrame frame = land_vehicle_frame(world, x, ground_y, blink);
    draw_land_vehicle(world, x, &frame);
}
