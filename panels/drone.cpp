// Drones with the panel hanging below.
#include "panels/carriers.h"

void draw_drone(World*, const PanelSlot*, int, int, int, int) {}
