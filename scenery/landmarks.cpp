// Landmarks and their caption boards.
#include "scenery/scenery.h"

void draw_landmarks(World*, int) {}
