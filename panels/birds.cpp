// Flocks of birds carrying a panel on a perch.
#include "panels/carriers.h"

void draw_bird_flock(World*, const PanelSlot*, int, int, int, int) {}
