// Blimps with the panel set into the envelope.
#include "panels/carriers.h"

void draw_blimp(World*, const PanelSlot*, int, int, int, int) {}
