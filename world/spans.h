// The stretches of special ground placed ahead of the hero (a lake, a road, or
// rolling hills for the buggy) and the choice of the vehicle or boat of a trip.
#pragma once

#include "world/world.h"

// Draws the next road trip's vehicle by weight (never the last one), honours a
// forced kind once, and stores it as the current and the last kind.
void choose_vehicle_kind(World* world);
// The same for the next crossing's boat.
void choose_boat_kind(World* world);
// Places the lake 28 px (36 with piers) beyond the screen's right edge, with its
// depth, kind, dive variant (swims) and seed; clears a road or hills span it overlaps.
void place_lake_span(World* world, float length, int32_t pier_length, uint32_t activity);
// Places the road (or for the buggy the hills) beyond the screen's right edge,
// sized to the trip; clears a lake it overlaps.
void place_road_span(World* world);
// The lake, road trip and water activities' own part of a start: duration,
// vehicle or boat, and span.
void start_span_activity(World* world, uint32_t activity);
