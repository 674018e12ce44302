// Thin roots hanging into the soil from five rows below the surface.
#include <cmath>

#include "maths/colour.h"
#include "paint/primitives.h"
#include "scenery/underground.h"
#include "world/random.h"

void draw_root(World* world, int64_t x, int t, uint32_t h, int64_t cx) {
    const int n = (int)(26.0f * hash_unit_salted(h, 0x0CFADA3Du));
    const float phase = 6.0f * hash_unit_salted(h, 0x92E6A4A8u);
    const uint32_t root = mix_rgb(world->palette.trunk, world->palette.soil_light, 0.35f);
    const uint32_t tip = scale_rgb(root, 0.8f);
    const int X = (int)(x - cx);
    const int32_t first_row = world->ground_row + 5 - t;
    for (int k = 0; k <= n + 11; ++k) {
        // A slow wave up to two columns either side.
        const int dk = (int)floorf(2.0f * sinf(0.33f * (float)k + phase) + 0.5f);
        const int32_t row = first_row + k;
        plot_pixel(world, X + dk, row, k <= n + 8 ? root : tip);
        // Rootlets point right only; the mirrored rule would have no width.
        if (k % 16 == 13) fill_span(world, X + dk + 1, X + dk + 3, row, row, root);
    }
}
