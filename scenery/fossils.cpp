// Fossil skeletons, skulls, bones, eggs and imprints in slabs.
#include "scenery/underground.h"

void draw_fossil(World*, const FossilSite*, int64_t) {}
