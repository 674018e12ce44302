// Colour arithmetic shared by the world and every painter. Colours are
// 0x00RRGGBB; every result is clamped per channel to 0..255.
#pragma once

#include <cmath>
#include <cstdint>

// Packs three channels after clamping each to 0..255.
inline uint32_t pack_rgb(int r, int g, int b) {
    r = r < 0 ? 0 : (r > 255 ? 255 : r);
    g = g < 0 ? 0 : (g > 255 ? 255 : g);
    b = b < 0 ? 0 : (b > 255 ? 255 : b);
    return ((uint32_t)r << 16) | ((uint32_t)g << 8) | (uint32_t)b;
}

// One channel of mix_rgb: a + trunc((b - a) * t + 0.5).
inline int mix_channel(int a, int b, float t) {
    const float v = (float)(b - a) * t + 0.5f;
    // Any step past +-512 clamps the same way; bounding it first keeps an
    // extreme t from converting out of the int range.
    if (!(v > -512.0f)) return -512;
    if (v > 512.0f) return 512;
    return a + (int)v;  // the cast truncates toward zero
}

// Per channel a + trunc((b - a) * t + 0.5) in single precision; t is not clamped.
// Inline: the painters call it per pixel.
inline uint32_t mix_rgb(uint32_t a, uint32_t b, float t) {
    const int r = mix_channel((int)((a >> 16) & 0xFF), (int)((b >> 16) & 0xFF), t);
    const int g = mix_channel((int)((a >> 8) & 0xFF), (int)((b >> 8) & 0xFF), t);
    const int bl = mix_channel((int)(a & 0xFF), (int)(b & 0xFF), t);
    return pack_rgb(r, g, bl);
}

// One channel of scale_rgb: trunc(c * factor), within 0..255.
inline int scale_channel(int c, float factor) {
    const float v = (float)c * factor;
    // Clamp before the conversion so a huge factor never converts out of range.
    if (!(v > 0.0f)) return 0;
    if (v >= 255.0f) return 255;
    return (int)v;
}

// Per channel trunc(c * factor) in single precision.
inline uint32_t scale_rgb(uint32_t rgb, float factor) {
    return pack_rgb(scale_channel((int)((rgb >> 16) & 0xFF), factor),
                    scale_channel((int)((rgb >> 8) & 0xFF), factor),
                    scale_channel((int)(rgb & 0xFF), factor));
}

// A colour lightened by fraction f: per channel c + trunc((255 - c) f + 0.5), clamped.
inline uint32_t lighten(uint32_t rgb, float f) { return mix_rgb(rgb, 0xFFFFFF, f); }

// HSV to 0x00RRGGBB by the six-sector rule: the hue wraps into [0, 1) (a hue
// that is not finite counts as 0), and each channel becomes
// trunc(channel * 255 + 0.5).
inline uint32_t hsv_colour(float h, float s, float v) {
    const float wrapped = std::isfinite(h) ? h - floorf(h) : 0.0f;
    const float h6 = wrapped * 6.0f;
    const int whole = (int)h6;
    const float f = h6 - (float)whole;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float r = v * (1.0f - s * (1.0f - f));
    float red, green, blue;
    switch (whole % 6) {
    case 0: red = v; green = r; blue = p; break;
    case 1: red = q; green = v; blue = p; break;
    case 2: red = p; green = v; blue = r; break;
    case 3: red = p; green = q; blue = v; break;
    case 4: red = r; green = p; blue = v; break;
    default: red = v; green = p; blue = q; break;
    }
    return pack_rgb((int)(red * 255.0f + 0.5f), (int)(green * 255.0f + 0.5f), (int)(blue * 255.0f + 0.5f));
}
