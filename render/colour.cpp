#include "render/colour.h"

static int mix_channel(int a, int b, float t) {
    const float v = (float)(b - a) * t + 0.5f;
    // Any step past +-512 clamps the same way; bounding it first keeps an
    // extreme t from converting out of the int range.
    if (!(v > -512.0f)) return -512;
    if (v > 512.0f) return 512;
    return a + (int)v;  // the cast truncates toward zero
}

uint32_t mix_rgb(uint32_t a, uint32_t b, float t) {
    const int r = mix_channel((int)((a >> 16) & 0xFF), (int)((b >> 16) & 0xFF), t);
    const int g = mix_channel((int)((a >> 8) & 0xFF), (int)((b >> 8) & 0xFF), t);
    const int bl = mix_channel((int)(a & 0xFF), (int)(b & 0xFF), t);
    return pack_rgb(r, g, bl);
}

static int scale_channel(int c, float factor) {
    const float v = (float)c * factor;
    // Clamp before the conversion so a huge factor never converts out of range.
    if (!(v > 0.0f)) return 0;
    if (v >= 255.0f) return 255;
    return (int)v;
}

uint32_t scale_rgb(uint32_t rgb, float factor) {
    return pack_rgb(scale_channel((int)((rgb >> 16) & 0xFF), factor),
                    scale_channel((int)((rgb >> 8) & 0xFF), factor),
                    scale_channel((int)(rgb & 0xFF), factor));
}
