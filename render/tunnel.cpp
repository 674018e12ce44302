// The drilled tunnel.
#include "render/tunnel.h"

void draw_tunnel(World*) {}
