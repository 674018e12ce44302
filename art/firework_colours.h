// The colours of fireworks and of everything that sparkles like them.
#pragma once

#include <cstdint>

enum { FIREWORK_COLOUR_COUNT = 8 };

extern const uint32_t firework_colours[FIREWORK_COLOUR_COUNT];
