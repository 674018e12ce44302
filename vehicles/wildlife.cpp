// Wildlife: the dispatch over the wildlife kinds, and the burrow animals, each
// in its own oval cut-away chamber in the soil.
#include <cmath>

#include "art/wildlife_art.h"
#include "maths/clamp.h"
#include "maths/colour.h"
#include "paint/ellipse.h"
#include "paint/primitives.h"
#include "paint/sprite.h"
#include "vehicles/vehicles.h"
#include "world/random.h"

// Indexed by the startled flag: 3 rad/s for a calm worm, 7 rad/s for a startled one, as k in its
// travelling wave.
static const float earthworm_wiggle_rates[2] = {3.0f, 7.0f};  // rad/s calm, startled

// The near-black the chamber's colours are darkened toward.
static const uint32_t CHAMBER_SHADE = 0x0C0706;

// The screen column and world row of a visitor's centre.
struct WildlifeSpot {
    int V;
    int W;
};

// The column difference is taken in 64 bits and then saturated into an int, so a visitor far from
// the camera becomes an extreme V that is_wildlife_far_away rejects, instead of a wrapped value.
static WildlifeSpot locate_wildlife(const Visitor* visitor, int64_t camera_column) {
    WildlifeSpot s;
    s.V = saturate_to_int32(world_column_wide(visitor->x) - camera_column);
    s.W = world_column((double)visitor->y);
    return s;
}

// Two nested ellipses: the 19 x 13 one leaves a one-pixel rim around the darker 18 x 12 hollow.
// The floor band covers rows W+7 and W+8 across columns V-14 to V+13, and its upper row is
// repainted lighter.
static void draw_burrow_chamber(World* world, int V, int W) {
    const uint32_t soil_dark = world->palette.soil_dark;
    const uint32_t soil_light = world->palette.soil_light;
    fill_ellipse(world, V, W, 19.0f, 13.0f, mix_rgb(soil_dark, CHAMBER_SHADE, 0.3f));
    fill_ellipse(world, V, W, 18.0f, 12.0f, mix_rgb(scale_rgb(soil_dark, 0.55f), CHAMBER_SHADE, 0.55f));
    fill_span(world, V - 14, V + 13, W + 7, W + 8, mix_rgb(soil_light, CHAMBER_SHADE, 0.45f));
    fill_span(world, V - 14, V + 13, W + 7, W + 7, mix_rgb(soil_light, CHAMBER_SHADE, 0.25f));
    // A faint warm dither of light inside the hollow.
    for (int r = -12; r <= 12; ++r)
        for (int c = -18; c <= 18; ++c) {
            // Skipping the pixels where c + r is odd gives a checkerboard, so only half the cells
            // take the glow.
            if ((c + r) & 1) continue;
            const float u = (float)c / 18.0f, v = (float)r / 12.0f;
            // Only pixels well inside the hollow are lit. For example, c = 16, r = 0 gives u² ≈
            // 0.79, which is lit, while the rim near u = 1 stays dark.
            if (u * u + v * v < 0.8f) blend_pixel(world, V + c, W + r, 0xFFC860, 14);
        }
}

// The hedgehog paces ±5 px about V, one sweep about every 10.5 s. It faces the way it moves,
// because the sprite is mirrored while cos(a), the sign of its velocity, is negative. Its walking
// frame swaps every 0.25 s.
static void draw_hedgehog(World* world, int V, int W, float t, float phase, int jump) {
    const float a = 0.6f * t + phase;
    const int dx = floor_to_int(5.0f * sinf(a) + 0.5f);
    const RowSprite* frame = (truncate_wide(4.0f * t) & 1) ? &sprite_hedgehog_a : &sprite_hedgehog_b;
    draw_sprite(world, frame, V + dx - 7, W - 1 - jump, cosf(a) < 0.0f ? 1 : 0);
}

// The tortoise paces ±6 px at 0.5 rad/s, and its frame swaps every 0.2 s.
static void draw_tortoise(World* world, int V, int W, float t, float phase, int jump) {
    const float a = 0.5f * t + phase;
    const int dx = floor_to_int(6.0f * sinf(a) + 0.5f);
    const RowSprite* frame = (truncate_wide(5.0f * t) & 1) ? &sprite_tortoise_a : &sprite_tortoise_b;
    draw_sprite(world, frame, V + dx - 5, W + 2 - jump, cosf(a) < 0.0f ? 1 : 0);
}

static void draw_burrow_earthworm(World* world, int V, int W, float t, bool startled) {
    fill_span(world, V - 4, V + 4, W + 6, W + 7, scale_rgb(world->palette.soil_dark, 0.6f));
    const float k = earthworm_wiggle_rates[startled ? 1 : 0];
    int head = V;
    // Tail (lowest) to head; the swing grows toward the head and the wave runs up.
    for (int L = 0; L <= 9; ++L) {
        // The amplitude grows from 0.5 px at the tail (L = 0) to 3.02 px at the head (L = 9). The
        // -0.7 L lag sends the wave upward.
        const float swing = sinf(k * t - 0.7f * (float)L) * (0.28f * (float)L + 0.5f);
        const int m = V + floor_to_int(swing + 0.5f);
        const int row = W + 5 - L;
        fill_span(world, m - 2, m + 1, row, row, L % 3 == 0 ? 0xC8607A : 0xE89AA8);
        if (L % 3 == 1) plot_pixel(world, m - 1, row, 0xF6C6CF);
        head = m;
    }
    // Segment 9 ends on row W-4, so the eyes sit on the head's last row and two pink pixels cap it
    // at W-5.
    plot_pixel(world, head - 1, W - 4, 0x1D1020);
    plot_pixel(world, head + 1, W - 4, 0x1D1020);
    plot_pixel(world, head - 1, W - 5, 0xC8607A);
    plot_pixel(world, head, W - 5, 0xC8607A);
}

// Rows of the mole above its mound on its 5-second cycle: rising, out, sinking, gone.
static int choose_mole_rows(float t, float phase, bool startled) {
    if (startled) return MOLE_ROWS;
    const float p = fmodf(t + phase, 5.0f);
    // fmodf keeps the sign of t + phase, so a negative or NaN phase shows no mole at all.
    if (!(p >= 0.0f)) return 0;
    // For example, p = 0.5 gives 4 rows rising, and p = 4.0 gives 4 rows sinking.
    if (p < 1.0f) return (int)(9.0f * p);
    if (p < 3.5f) return 9;
    if (p < 4.5f) return (int)(9.0f * (4.5f - p));
    return 0;
}

static void draw_burrow_mole(World* world, int V, int W, float t, float phase, bool startled) {
    const uint32_t soil_light = world->palette.soil_light;
    fill_span(world, V - 8, V + 8, W + 5, W + 6, mix_rgb(soil_light, CHAMBER_SHADE, 0.2f));
    fill_span(world, V - 6, V + 6, W + 4, W + 4, mix_rgb(soil_light, CHAMBER_SHADE, 0.1f));
    const int e = choose_mole_rows(t, phase, startled);
    // The first e sprite rows are drawn ending on row W+3, just above the mound at W+4. As e
    // grows, the top of the sprite climbs out of the ground.
    for (int q = 0; q < e; ++q)
        for (int c = 0; sprite_mole[q][c] != '\0'; ++c) {
            const char letter = sprite_mole[q][c];
            if (letter == '.' || letter == ' ') continue;
            plot_pixel(world, V - 6 + c, W + 4 - e + q, lookup_letter_rgb(letter, 0));
        }
}

void draw_wildlife(World* world, const Visitor* visitor, int64_t camera_column) {
    const uint32_t kind = visitor->kind;
    // Lake kinds are handed off before the burrow range check and draw no chamber.
    if (kind >= VISITOR_FISH_SCHOOL && kind <= VISITOR_DOLPHIN) {
        draw_lake_animal(world, visitor, camera_column);
        return;
    }
    // Any kind outside both ranges draws nothing.
    if (kind < VISITOR_HEDGEHOG || kind > VISITOR_TORTOISE) return;
    const WildlifeSpot spot = locate_wildlife(visitor, camera_column);
    if (is_wildlife_far_away(spot.V, spot.W)) return;
    const float t = visitor->age;
    const bool startled = visitor->action_timer > 0.0f;
    draw_burrow_chamber(world, spot.V, spot.W);
    // A startled animal bounces up to three pixels, about three times a second.
    const int jump = startled ? trunc_to_int(fabsf(sinf(9.0f * t)) * 3.0f + 0.5f) : 0;
    switch (kind) {
    case VISITOR_HEDGEHOG: draw_hedgehog(world, spot.V, spot.W, t, visitor->phase, jump); break;
    case VISITOR_TORTOISE: draw_tortoise(world, spot.V, spot.W, t, visitor->phase, jump); break;
    case VISITOR_EARTHWORM: draw_burrow_earthworm(world, spot.V, spot.W, t, startled); break;
    // The default covers the mole and any other kind inside the burrow range.
    default: draw_burrow_mole(world, spot.V, spot.W, t, visitor->phase, startled); break;
    }
}
