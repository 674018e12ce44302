#include "art/land_vehicle_art.h"

const uint32_t vehicle_colours[VEHICLE_COLOUR_COUNT] = {
    0xE8442A,  // red
    0x4FA6F5,  // sky blue
    0xFFD23F,  // yellow
    0x2FC4B2,  // teal
    0xA77BF0,  // lilac
    0xFF7AA8,  // pink
    0x7DDB5C,  // green
    0xFF8A2A,  // orange
};

const uint32_t car_colours[CAR_COLOUR_COUNT] = {
    0xF4F6FA,  // white
    0xD83A3A,  // red
    0x3A6FD8,  // blue
    0x30343E,  // dark grey
    0xB8C0CC,  // silver
    0x2FB6A0,  // teal
};

// The cabin narrows from 22 columns at the belt line to 8 at the roof.
const int32_t car_cabin_starts[CAR_CABIN_ROWS] = {9, 11, 13, 15, 16};
const int32_t car_cabin_ends[CAR_CABIN_ROWS] = {30, 28, 26, 24, 23};

const uint32_t truck_cab_colours[TRUCK_CAB_COLOUR_COUNT] = {
    0xD83A3A,  // red
    0x3A6FD8,  // blue
    0x2FB05A,  // green
    0xFF8A2A,  // orange
    0xF4F6FA,  // white
    0x8A4BD0,  // purple
};

const uint32_t truck_trailer_colours[TRUCK_TRAILER_COLOUR_COUNT] = {
    0xF4F6FA,  // off-white
    0x3A8FE8,  // blue
    0xFFFFFF,  // white
    0x7DDB5C,  // green
    0xFFD23F,  // yellow (the emblem's own colour)
};

const uint32_t bus_passenger_colours[BUS_PASSENGER_COLOUR_COUNT] = {
    0x6CCB52,  // green
    0xFF8A2A,  // orange
    0xF0F0FF,  // pale
    0x9AA4B8,  // grey
};

const uint32_t buggy_colours[BUGGY_COLOUR_COUNT] = {
    0x4F9A4A,  // olive
    0xFF8A2A,  // orange
    0xE8442A,  // red
    0xFFD23F,  // yellow
    0x2FC4B2,  // teal
    0xA77BF0,  // lilac
};
