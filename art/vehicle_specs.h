// The records of the land vehicles and boats the hero rides, and the weights
// of the choice of the next one. Rows of the choice tables are indexed by the
// kind chosen last; a kind never follows itself.
#pragma once

#include <cstdint>

#include "art/kinds.h"

// One land vehicle: cruising speed, length and where its headlight sits.
struct VehicleSpec {
    float speed;               // cruising speed, px/s
    int32_t length;            // px
    int32_t headlight_x;       // x of the headlight from the rear, -1 = none
    int32_t headlight_height;  // px above the ground
};

// One boat: cruising speed, range of the crossing, how quickly it speeds up,
// its length and the pier it needs at each shore.
struct BoatSpec {
    float speed;         // cruising speed, px/s
    float duration_min;  // range of the crossing, s
    float duration_max;
    float acceleration;  // rate at which the speed eases to the cruising speed
    int32_t length;      // px
    int32_t pier_length; // px of pier at each shore, 0 = launched from the shore
};

// The weights of the next kind after a given last kind, with their sum.
struct VehicleChoiceRow {
    float sum;
    float weights[VEHICLE_KIND_COUNT];
};
struct BoatChoiceRow {
    float sum;
    float weights[BOAT_KIND_COUNT];
};

// Vehicle records indexed by VehicleKind.
extern const VehicleSpec vehicle_specs[VEHICLE_KIND_COUNT];
// Boat records indexed by BoatKind.
extern const BoatSpec boat_specs[BOAT_KIND_COUNT];
// Rows 0..10 follow that last kind; row 11 holds the default weights.
extern const VehicleChoiceRow vehicle_choice_weights[VEHICLE_KIND_COUNT + 1];
// Rows 0..5 follow that last kind; row 6 holds the default weights.
extern const BoatChoiceRow boat_choice_weights[BOAT_KIND_COUNT + 1];

// The vehicle record of a kind; an out-of-range kind reads the convertible's.
const VehicleSpec* vehicle_spec_of(uint32_t kind);
// The boat record of a kind; an out-of-range kind reads the sailboat's.
const BoatSpec* boat_spec_of(uint32_t kind);
