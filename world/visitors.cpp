#include "world/visitors.h"

// Jellyfish, sea turtle, crab, octopus and whale, in kind order. The whale and
// the jellyfish keep well off the bed; the fish school has its own band.
static const float swimmer_min_depths[5] = {26.0f, 10.0f, 12.0f, 12.0f, 22.0f};
static const float swimmer_bed_offsets[5] = {-30.0f, -14.0f, -14.0f, -20.0f, -24.0f};
static const SwimmerDepth fish_school_depth = {12.0f, -14.0f};

SwimmerDepth swimmer_depth(uint32_t kind) {
    if (kind >= VISITOR_JELLYFISH && kind <= VISITOR_WHALE) {
        const uint32_t i = kind - VISITOR_JELLYFISH;
        return SwimmerDepth{swimmer_min_depths[i], swimmer_bed_offsets[i]};
    }
    return fish_school_depth;
}
