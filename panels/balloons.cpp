// Pairs of shaped balloons holding a panel between them.
#include "panels/carriers.h"

void draw_balloon_pair(World*, const PanelSlot*, int, int, int, int) {}
