// Visitors: the guests that come and go around the hero, at most three at a
// time. Companions walk along, sky spirits hover beside the hero, fly-bys cross
// the sky, burrowers wait by the drilled tunnel and lake creatures swim under
// the boat or the diver; the dolphin leaps beside the boat.
#pragma once

#include <cstdint>

#include "world/world.h"

// Depth band of a swimmer below the water line: it keeps within
// [min_depth, lake bed depth + bed_offset].
struct SwimmerDepth {
    float min_depth;
    float bed_offset;
};

// Frees a visitor slot: a slot is free as soon as its kind is 0, and the rest
// of it is cleared when it is taken again.
inline void free_visitor_slot(Visitor* v) { v->kind = VISITOR_NONE; }
// Fills the first free visitor slot with a visitor of the given kind (1 to 27),
// or frees it again when the kind cannot appear here; nothing when all are busy.
void spawn_visitor(World* world, unsigned kind);
// Counts down the spawn timer and, when it runs out, may bring in a visitor.
void step_visitor_spawner(World* world, float dt);
// Moves, animates and frees the occupied slots; camera_column is floor(camera_x)
// of the previous step, against which visitors test the screen.
void update_visitors(World* world, float dt, int64_t camera_column);

// The depth band of a lake creature (kinds 18 to 23); other kinds get the fish school's.
SwimmerDepth swimmer_depth(uint32_t kind);
// Whether a kind walks along with the hero on the ground (1 to 4, 25 to 27).
inline bool is_companion_kind(uint32_t kind) {
    return (kind >= VISITOR_FOX && kind <= VISITOR_TWIN) || (kind >= VISITOR_GOLDEN_DOG && kind <= VISITOR_GREY_DOG);
}
// Whether a kind hovers beside the hero (5 to 8).
inline bool is_sky_spirit_kind(uint32_t kind) { return kind >= VISITOR_FLAME_SPIRIT && kind <= VISITOR_CLOUD_SPIRIT; }
// Whether a kind crosses the sky (9 to 13).
inline bool is_fly_by_kind(uint32_t kind) { return kind >= VISITOR_GHOST && kind <= VISITOR_FLYING_SAUCER; }
// Whether a kind waits in the earth beside the tunnel (14 to 17).
inline bool is_burrower_kind(uint32_t kind) { return kind >= VISITOR_HEDGEHOG && kind <= VISITOR_TORTOISE; }
// Whether a kind swims in the lake (18 to 23; not the dolphin).
inline bool is_lake_creature_kind(uint32_t kind) { return kind >= VISITOR_FISH_SCHOOL && kind <= VISITOR_WHALE; }
