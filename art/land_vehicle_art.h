// The paint tables of the land vehicles. Each trip picks its colours from
// these with the trip's hash, so a vehicle keeps its look for the whole trip.
#pragma once

#include <cstdint>

enum {
    VEHICLE_COLOUR_COUNT = 8,
    CAR_COLOUR_COUNT = 6,
    CAR_CABIN_ROWS = 5,
    TRUCK_CAB_COLOUR_COUNT = 6,
    TRUCK_TRAILER_COLOUR_COUNT = 5,
    BUS_PASSENGER_COLOUR_COUNT = 4,
    BUGGY_COLOUR_COUNT = 6
};

// Paint of the bicycle, moped, convertible, pickup, unicycle and skateboard.
extern const uint32_t vehicle_colours[VEHICLE_COLOUR_COUNT];
// Paint of the closed car.
extern const uint32_t car_colours[CAR_COLOUR_COUNT];
// First and last column of each row of the car's glass cabin, lowest row first.
extern const int32_t car_cabin_starts[CAR_CABIN_ROWS];
extern const int32_t car_cabin_ends[CAR_CABIN_ROWS];
// The semi-trailer truck's cab (also its trailer stripe) and trailer paints.
extern const uint32_t truck_cab_colours[TRUCK_CAB_COLOUR_COUNT];
extern const uint32_t truck_trailer_colours[TRUCK_TRAILER_COLOUR_COUNT];
// Faces of the school bus's passengers.
extern const uint32_t bus_passenger_colours[BUS_PASSENGER_COLOUR_COUNT];
// Body paint of the off-road buggy.
extern const uint32_t buggy_colours[BUGGY_COLOUR_COUNT];
