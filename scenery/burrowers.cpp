// Earthworms and moles in their burrows.
#include "scenery/underground.h"

void draw_burrower(World*, int64_t, int32_t, uint32_t, int64_t) {}
