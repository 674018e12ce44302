// Stones, minerals and bones scattered through the soil.
#include "scenery/underground.h"

BuriedItemKind choose_buried_item_kind(float k, int32_t y) {
    (void)k;
    (void)y;
    return BURIED_ITEM_STONE;
}

void draw_buried_item(World*, int64_t, int32_t, uint32_t, int64_t) {}
