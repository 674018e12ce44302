/*
 * Places the special ground ahead of the hero and picks the vehicle or boat for a trip.
 * start_span_activity draws a duration, picks a kind where the activity needs one, sizes the span
 * from that duration, and hands it to place_lake_span or place_road_span. The placed span wins: a
 * road or hills span it overlaps is switched off, and the other way round. Each forced kind or
 * dive variant is applied after its draw is made, so forcing leaves the random stream as it was.
 */
#include "world/spans.h"

#include <cmath>

#include "art/vehicle_specs.h"
#include "world/random.h"

// Spans begin this far beyond the screen's right edge; boats with piers need more room.
static const double SPAN_LEAD = 28.0;
static const double SPAN_LEAD_WITH_PIERS = 36.0;

void choose_vehicle_kind(World* world) {
    const int32_t last = world->last_vehicle_kind;
    // The row depends on the previous kind; a last kind outside 0..COUNT-1, such as a negative
    // one, selects the extra row at index COUNT.
    const VehicleChoiceRow& row =
        vehicle_choice_weights[(last >= 0 && last < (int32_t)VEHICLE_KIND_COUNT) ? last : (int32_t)VEHICLE_KIND_COUNT];
    // Walks the weights, subtracting each until one exceeds what is left. With weights 2, 1, 1
    // (sum 4) and a draw of 0.6, x = 2.4: 2 is not above it, x becomes 0.4, and 1 is, so kind 1 is
    // picked.
    float x = rng_draw(world) * row.sum;
    uint32_t kind = VEHICLE_CONVERTIBLE;  // when rounding carries x past the last weight
    for (uint32_t k = 0; k < VEHICLE_KIND_COUNT; ++k) {
        if (row.weights[k] > x) {
            kind = k;
            break;
        }
        x -= row.weights[k];
    }
    // The draw above is made all the same, so forcing leaves the stream unchanged.
    if (world->forced_vehicle_kind != 0) {
        // A forced value is the kind plus one, with 0 meaning none; a value past the count is
        // ignored but still cleared, so a force lasts one choice.
        if (world->forced_vehicle_kind <= VEHICLE_KIND_COUNT) kind = world->forced_vehicle_kind - 1;
        world->forced_vehicle_kind = 0;
    }
    world->vehicle_kind = kind;
    world->last_vehicle_kind = (int32_t)kind;
}

// The same weighted walk and one-shot force as the vehicle choice, over the boat table.
void choose_boat_kind(World* world) {
    const int32_t last = world->last_boat_kind;
    const BoatChoiceRow& row =
        boat_choice_weights[(last >= 0 && last < (int32_t)BOAT_KIND_COUNT) ? last : (int32_t)BOAT_KIND_COUNT];
    float x = rng_draw(world) * row.sum;
    uint32_t kind = BOAT_SAILBOAT;
    for (uint32_t k = 0; k < BOAT_KIND_COUNT; ++k) {
        if (row.weights[k] > x) {
            kind = k;
            break;
        }
        x -= row.weights[k];
    }
    if (world->forced_boat_kind != 0) {
        if (world->forced_boat_kind <= BOAT_KIND_COUNT) kind = world->forced_boat_kind - 1;
        world->forced_boat_kind = 0;
    }
    world->boat_kind = kind;
    world->last_boat_kind = (int32_t)kind;
}

static bool spans_overlap(double a_start, double a_end, double b_start, double b_end) {
    return a_end > b_start && b_end > a_start;  // spans that only touch do not overlap
}

void place_lake_span(World* world, float length, int32_t pier_length, uint32_t activity) {
    world->pier_length = pier_length;
    world->lake_active = 1;
    // With width 320, hero_x 1000 and no piers, the lake starts at 224 + 1000 + 28 = 1252.
    world->lake_start_x =
        (double)world->width * 0.7 + world->hero_x + (pier_length == 0 ? SPAN_LEAD : SPAN_LEAD_WITH_PIERS);
    world->lake_end_x = world->lake_start_x + (double)length;

    if (world->road_active &&
        spans_overlap(world->lake_start_x, world->lake_end_x, world->road_start_x, world->road_end_x))
        world->road_active = 0;
    if (world->hills_active &&
        spans_overlap(world->lake_start_x, world->lake_end_x, world->hills_start_x, world->hills_end_x))
        world->hills_active = 0;

    const float h = (float)world->height;
    const float u = rng_draw(world);
    world->lake_kind = LAKE_PLAIN;
    if (activity == ACTIVITY_SUBMARINE) {
        // With h = 200 and u = 0.5, the depth is 0.595 × 200 = 119, which is above the 108 px
        // floor.
        world->lake_depth = fmaxf((0.56f + 0.07f * u) * h, 108.0f);
    } else {
        world->lake_depth = fmaxf((0.38f + 0.12f * u) * h, 64.0f);
    }

    if (activity == ACTIVITY_SWIM) {
        uint32_t variant = rng_draw(world) >= 0.36f ? DIVE_DEEP : DIVE_SNORKEL;
        if (world->forced_dive_variant != 0) {
            if (world->forced_dive_variant <= DIVE_VARIANT_COUNT) variant = world->forced_dive_variant - 1;
            world->forced_dive_variant = 0;
        }
        world->dive_variant = variant;
        // Drawn for both variants, so the number of draws does not depend on the variant.
        const float v = rng_draw(world);
        if (variant == DIVE_DEEP) {
            world->lake_kind = LAKE_DEEP;
            world->lake_depth = fmaxf((0.68f + 0.06f * v) * h, 124.0f);
        } else {
            world->lake_kind = LAKE_LAGOON;
            world->lake_depth = fmaxf((0.21f + 0.02f * v) * h, 38.0f);
        }
    }
    // The seed is taken after every depth draw, so it follows the same draws for a given activity.
    world->lake_seed = rng_next(world);
}

void place_road_span(World* world) {
    const VehicleSpec* spec = vehicle_spec_of(world->vehicle_kind);
    world->road_active = 1;
    world->road_start_x = (double)world->width * 0.7 + world->hero_x + SPAN_LEAD;
    // The span covers the vehicle's length, the distance it covers in the trip, and 334 px more.
    // For example, length 40, speed 30 and 12 s give 40 + 360 + 334 = 734 px.
    const float run = (float)spec->length + (world->activity_duration * spec->speed + 144.0f + 190.0f);
    world->road_end_x = world->road_start_x + (double)run;

    if (world->lake_active &&
        spans_overlap(world->road_start_x, world->road_end_x, world->lake_start_x, world->lake_end_x))
        world->lake_active = 0;

    world->road_level = (int32_t)(5.0f * rng_draw(world)) + 2;
    // Clearing the hills here removes an older hills span even when the new vehicle is not the
    // buggy.
    world->hills_active = 0;

    // The hills take exactly the stretch the road was given.
    if (world->vehicle_kind == VEHICLE_BUGGY) {
        // The buggy goes off-road: rolling hills over the stretch a road would have had.
        world->road_active = 0;
        world->hills_active = 1;
        world->hills_start_x = world->road_start_x;
        world->hills_end_x = world->road_end_x;
        const float u1 = rng_draw(world);
        const float u2 = rng_draw(world);
        world->hills_amplitude = 22.0f + 5.0f * u1;
        world->hills_wavelength = 170.0f + 60.0f * u2;
        world->hills_phase = 6.28f * rng_draw(world);
        world->hills_seed = rng_next(world);
    }
}

void start_span_activity(World* world, uint32_t activity) {
    switch (activity) {
    case ACTIVITY_SUBMARINE:
        world->activity_duration = 10.0f + 4.0f * rng_draw(world);
        place_lake_span(world, 26.0f * world->activity_duration + 300.0f, 0, activity);
        break;
    case ACTIVITY_SWIM:
        world->activity_duration = 12.0f + 5.0f * rng_draw(world);
        place_lake_span(world, 22.0f * world->activity_duration + 300.0f, 0, activity);
        break;
    case ACTIVITY_BOAT: {
        world->activity_duration = 11.0f + 4.0f * rng_draw(world);
        choose_boat_kind(world);
        const BoatSpec* spec = boat_spec_of(world->boat_kind);
        float length;
        // The sailboat keeps the duration drawn above. Other boats redraw it from their spec's
        // range, and their lake also fits a pier at each end.
        if (world->boat_kind != BOAT_SAILBOAT) {
            world->activity_duration =
                spec->duration_min + rng_draw(world) * (spec->duration_max - spec->duration_min);
            length = 2.0f * (float)spec->pier_length +
                     (world->activity_duration * spec->speed + (float)spec->length) + 150.0f;
        } else {
            length = 32.0f * world->activity_duration + 200.0f;
        }
        place_lake_span(world, length, spec->pier_length, activity);
        break;
    }
    case ACTIVITY_ROAD_TRIP:
        world->activity_duration = 10.0f + 4.0f * rng_draw(world);
        choose_vehicle_kind(world);
        place_road_span(world);
        break;
    default:
        break;
    }
}
