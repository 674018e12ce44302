#include "art/firework_colours.h"

// Red, gold, orange, white, cyan, pink, green, violet.
const uint32_t firework_colours[FIREWORK_COLOUR_COUNT] = {
    0xFF4D6D, 0xFFD23F, 0xFF8A2A, 0xFFFFFF, 0x7DF9FF, 0xFF7AD9, 0x6CFF8A, 0xB58CFF,
};
