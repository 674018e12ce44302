#include "art/vehicle_specs.h"

// clang-format off
const VehicleSpec vehicle_specs[VEHICLE_KIND_COUNT] = {
    // speed  length  headlight x  headlight height
    {26.0f, 22, 21,  8},   // bicycle
    {58.0f, 26, 24,  9},   // moped
    {52.0f, 34, 33,  5},   // convertible
    {56.0f, 38, 37,  5},   // car
    {44.0f, 40, 39,  5},   // pickup
    {24.0f, 30, -1,  0},   // forklift
    {40.0f, 78, 77, 11},   // semi-truck
    {34.0f, 52, 51,  6},   // school bus
    {38.0f, 22, -1,  0},   // skateboard
    {42.0f, 24, 19, 20},   // unicycle
    {36.0f, 44, 43, 12},   // buggy
};

const BoatSpec boat_specs[BOAT_KIND_COUNT] = {
    // speed  duration       accel  length pier
    {32.0f, 11.0f, 15.0f, 1.2f, 36,  0},   // sailboat
    {21.0f, 11.0f, 14.0f, 1.0f, 46, 40},   // tugboat
    {80.0f,  5.5f,  7.5f, 2.2f, 24, 28},   // jet ski
    {64.0f,  6.5f,  8.5f, 1.8f, 42, 38},   // speedboat
    {14.0f, 11.0f, 14.0f, 1.0f, 30, 30},   // rubber-duck float
    {18.0f, 11.0f, 14.0f, 0.7f, 92, 70},   // cruise ship
};

// Each row is the default weights with the last kind's own weight set to 0.
const VehicleChoiceRow vehicle_choice_weights[VEHICLE_KIND_COUNT + 1] = {
    {13.2f, {0.0f, 1.0f, 1.2f, 1.2f, 1.0f, 0.8f, 1.0f, 0.8f, 1.1f, 1.1f, 4.0f}},
    {13.2f, {1.0f, 0.0f, 1.2f, 1.2f, 1.0f, 0.8f, 1.0f, 0.8f, 1.1f, 1.1f, 4.0f}},
    {13.0f, {1.0f, 1.0f, 0.0f, 1.2f, 1.0f, 0.8f, 1.0f, 0.8f, 1.1f, 1.1f, 4.0f}},
    {13.0f, {1.0f, 1.0f, 1.2f, 0.0f, 1.0f, 0.8f, 1.0f, 0.8f, 1.1f, 1.1f, 4.0f}},
    {13.2f, {1.0f, 1.0f, 1.2f, 1.2f, 0.0f, 0.8f, 1.0f, 0.8f, 1.1f, 1.1f, 4.0f}},
    {13.4f, {1.0f, 1.0f, 1.2f, 1.2f, 1.0f, 0.0f, 1.0f, 0.8f, 1.1f, 1.1f, 4.0f}},
    {13.2f, {1.0f, 1.0f, 1.2f, 1.2f, 1.0f, 0.8f, 0.0f, 0.8f, 1.1f, 1.1f, 4.0f}},
    {13.4f, {1.0f, 1.0f, 1.2f, 1.2f, 1.0f, 0.8f, 1.0f, 0.0f, 1.1f, 1.1f, 4.0f}},
    {13.1f, {1.0f, 1.0f, 1.2f, 1.2f, 1.0f, 0.8f, 1.0f, 0.8f, 0.0f, 1.1f, 4.0f}},
    {13.1f, {1.0f, 1.0f, 1.2f, 1.2f, 1.0f, 0.8f, 1.0f, 0.8f, 1.1f, 0.0f, 4.0f}},
    {10.2f, {1.0f, 1.0f, 1.2f, 1.2f, 1.0f, 0.8f, 1.0f, 0.8f, 1.1f, 1.1f, 0.0f}},
    {14.2f, {1.0f, 1.0f, 1.2f, 1.2f, 1.0f, 0.8f, 1.0f, 0.8f, 1.1f, 1.1f, 4.0f}},  // default
};

const BoatChoiceRow boat_choice_weights[BOAT_KIND_COUNT + 1] = {
    {4.7f, {0.0f, 1.0f, 1.0f, 1.0f, 0.8f, 0.9f}},
    {4.7f, {1.0f, 0.0f, 1.0f, 1.0f, 0.8f, 0.9f}},
    {4.7f, {1.0f, 1.0f, 0.0f, 1.0f, 0.8f, 0.9f}},
    {4.7f, {1.0f, 1.0f, 1.0f, 0.0f, 0.8f, 0.9f}},
    {4.9f, {1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.9f}},
    {4.8f, {1.0f, 1.0f, 1.0f, 1.0f, 0.8f, 0.0f}},
    {5.7f, {1.0f, 1.0f, 1.0f, 1.0f, 0.8f, 0.9f}},  // default
};
// clang-format on

const VehicleSpec* vehicle_spec_of(uint32_t kind) {
    return &vehicle_specs[kind < VEHICLE_KIND_COUNT ? kind : (uint32_t)VEHICLE_CONVERTIBLE];
}

const BoatSpec* boat_spec_of(uint32_t kind) {
    return &boat_specs[kind < BOAT_KIND_COUNT ? kind : (uint32_t)BOAT_SAILBOAT];
}
