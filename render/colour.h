// Colour arithmetic shared by the world and every painter. Colours are
// 0x00RRGGBB; every result is clamped per channel to 0..255.
#pragma once

#include <cstdint>

// Per channel a + trunc((b - a) * t + 0.5) in single precision; t is not clamped.
uint32_t mix_rgb(uint32_t a, uint32_t b, float t);
// Per channel trunc(c * factor) in single precision.
uint32_t scale_rgb(uint32_t rgb, float factor);
// Packs three channels after clamping each to 0..255.
inline uint32_t pack_rgb(int r, int g, int b) {
    r = r < 0 ? 0 : (r > 255 ? 255 : r);
    g = g < 0 ? 0 : (g > 255 ? 255 : g);
    b = b < 0 ? 0 : (b > 255 ? 255 : b);
    return ((uint32_t)r << 16) | ((uint32_t)g << 8) | (uint32_t)b;
}
