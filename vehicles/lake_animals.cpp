// The lake animals: fish schools, jellyfish, sea turtles, crabs, octopuses,
// whales and leaping dolphins. All but the outlined turtle and crab are built
// from ellipses and single pixels; the jellyfish blends into the water behind it.
#include <cmath>

#include "art/wildlife_art.h"
#include "maths/clamp.h"
#include "maths/colour.h"
#include "paint/ellipse.h"
#include "paint/primitives.h"
#include "paint/sprite.h"
#include "vehicles/vehicles.h"
#include "world/random.h"
#include "world/terrain.h"

// Body and accent colours share the index bits % 5, so each body colour always comes with the same
// accent.
static const uint32_t fish_body_colours[5] = {0xFF8A2A, 0x4FA6F5, 0xFFD23F, 0xFF7AA8, 0x9AE86A};
static const uint32_t fish_accent_colours[5] = {0xFFFFFF, 0xFFD23F, 0x1D1020, 0xFFFFFF, 0x4FA6F5};
// Picked by the low two bits of the visitor's random bits.
static const uint32_t jellyfish_colours[4] = {0xFF6FC0, 0x6FF2FF, 0xC08CFF, 0xFFA05A};
static const uint32_t octopus_colours[3] = {0xE0508A, 0xA77BF0, 0xFF8A4A};

// The outline strength handed to draw_sprite_outlined for the turtle and the crab.
static const int OUTLINE_STRENGTH = 70;

// Everything a lake animal's picture starts from.
struct LakeAnimal {
    // The source of random_bits, phase, x and vx for the drawing functions.
    const Visitor* v;
    int V;      // screen column of its centre
    int W;      // world row of its centre
    float t;    // its age, the animation clock
    int d;      // +1 facing right, -1 facing left
};

// False whenever no lake is active; the margin pulls in both shores, so with a lake from 100 to
// 400 and a margin of 24 only columns 124 to 376 pass.
static bool is_lake_column_inside(const World* world, double x, double margin) {
    return world->lake_active && world->lake_start_x + margin <= x && x <= world->lake_end_x - margin;
}

static void draw_fish_school(World* world, const LakeAnimal* a) {
    const uint32_t bits = a->v->random_bits;
    // Two bits give 0 to 3, so a school has 4 to 7 fish.
    const int count = (int)((bits >> 5) & 3u) + 4;
    const uint32_t body = fish_body_colours[bits % 5u];
    const uint32_t accent = fish_accent_colours[bits % 5u];
    // 0 draws a belly line, 1 a stripe and 2 a dorsal fin.
    const uint32_t marking = (bits >> 9) % 3u;
    // Each fish index is hashed from this key, and two different salts then give that fish
    // independent column and row offsets.
    const uint32_t key = bits * HASH_KEY_MULTIPLIER;
    const int d = a->d;
    for (int i = 0; i < count; ++i) {
        const uint32_t place = spread_chain_hash(key, i);
        // Centred on the school: a hash value of 0.75 gives (0.25 * 28), a dx of 7 columns.
        const int dx = trunc_to_int((hash_unit_salted(place, 0x01234567u) - 0.5f) * 28.0f);
        const float bob = 1.6f * sinf(1.7f * a->t + (float)i);
        int y = a->W + trunc_to_int((hash_unit_salted(place, 0x870F0FD2u) - 0.5f) * 16.0f + bob);
        const double fish_x = a->v->x + dx;
        if (!is_lake_column_inside(world, fish_x, 24.0)) continue;
        const int bed = world->ground_row + sample_lake_depth(world, world_column_wide(fish_x));
        // Clamped at least 6 rows above the lake bed before the surface test, so in water too
        // shallow for both margins the fish is skipped rather than drawn into the bed.
        if (y > bed - 6) y = bed - 6;
        if (y < world->ground_row + 6) continue;  // too near the surface

        const int o = a->V + dx;
        // Flips between 0 and 1 six times a second, offset by the index so neighbouring fish beat
        // their tails out of step.
        const int f = (int)(truncate_wide((float)i + 6.0f * a->t) & 1);
        fill_ellipse(world, o, y, 3.8f, 2.2f, body);
        // The tail sits behind the body, opposite the facing d, and its two outer pixels swap rows
        // as f flips.
        plot_pixel(world, o - 5 * d, y + f - 1, body);
        plot_pixel(world, o - 5 * d, y + f, body);
        plot_pixel(world, o - 4 * d, y, body);
        plot_pixel(world, o - 5 * d, y + 1 - f, scale_rgb(body, 0.85f));
        if (marking == 2) fill_span(world, o - 2, o + 1, y - 2, y - 2, accent);       // dorsal fin
        else if (marking == 1) fill_span(world, o - 1, o - 1, y - 2, y + 2, accent);  // stripe
        else fill_span(world, o - 2, o + 1, y + 1, y + 1, accent);                    // belly line
        // The eye and its highlight sit toward the facing side.
        plot_pixel(world, o + 2 * d, y - 1, 0x101018);
        plot_pixel(world, o + d, y - 2, scale_rgb(body, 1.2f));
    }
}

static void draw_jellyfish(World* world, const LakeAnimal* a) {
    const uint32_t bits = a->v->random_bits;
    const uint32_t jelly = jellyfish_colours[bits & 3u];
    const float t = a->t, phase = a->v->phase;
    const float pulse = sinf(2.0f * t + phase);
    // The bell drifts up and down by up to 8 rows, slowly, with the visitor's phase keeping
    // jellyfish out of step.
    const int cy = a->W + floor_to_int(8.0f * sinf(0.5f * t + phase));
    const int V = a->V;
    // A faint dotted halo ring.
    for (int r = -15; r <= 15; ++r)
        for (int c = -15; c <= 15; ++c) {
            // Squared distances from 61 to 224 give a ring of radius about 7.8 to 15, and the
            // parity test keeps every other pixel.
            const int q = c * c + r * r;
            if (q >= 61 && q <= 224 && ((c + r) & 1) == 0) blend_pixel(world, V + c, cy + r, jelly, 24);
        }
    // As the pulse rises the bell widens by w and flattens by k: at a pulse of 1, truncating 1.9
    // and 2.1 gives w 1 and k 2, so H is 11 and h is 5.
    const int w = trunc_to_int(1.4f * pulse + 0.5f);
    const int k = trunc_to_int(1.6f * pulse + 0.5f);
    const int H = 10 + w;
    const int h = 7 - k;
    // Rows from -h to 0 fill only the upper half of the ellipse, the dome.
    for (int r = k - 7; r <= 0; ++r)
        for (int c = -H; c <= H; ++c)
            if (ellipse_contains(c, r, (float)H, (float)h)) blend_pixel(world, V + c, cy + r, jelly, 225);
    // The shine keeps to the bell's upper left.
    for (int r = k - 6; r <= -1; ++r)
        for (int c = -(H / 2); c <= H / 2; ++c)
            if (r >= c && ellipse_contains(c, r, 0.5f * (float)H, (float)(6 - k)))
                blend_pixel(world, V + c, cy + r, 0xFFFFFF, 90);
    // The rim lies one row below the centre line, just under the dome.
    const uint32_t rim = mix_rgb(jelly, 0xFFFFFF, 0.35f);
    for (int c = -H; c <= H; ++c) blend_pixel(world, V + c, cy + 1, rim, 240);
    // Six tentacles fading toward their tips, the wave running downward.
    for (int i = 0; i < 6; ++i) {
        // Three bits, from overlapping windows of the random bits, give each tentacle a length of
        // 9 to 16.
        const int length = (int)((bits >> (i + 3)) & 7u) + 9;
        // Spreads the six bases evenly: tentacle 0 starts at V - H + 1 and tentacle 5 at V + H -
        // 1.
        const int base = V - H + 1 + ((2 * H - 2) * i) / 5;
        for (int p = 0; p < length; ++p) {
            // The phase falls with p, so the wave travels down the tentacle and swings wider
            // toward the tip; the alpha drops by 7 per pixel, down to 100 at p = 15.
            const float wave = sinf(0.9f * (float)i + 2.4f * t - 0.45f * (float)p) * (1.0f + 0.18f * (float)p);
            blend_pixel(world, base + floor_to_int(wave + 0.5f), cy + 2 + p, jelly, 205 - 7 * p);
        }
    }
}

static void draw_octopus(World* world, const LakeAnimal* a) {
    const uint32_t body = octopus_colours[a->v->random_bits % 3u];
    const float t = a->t;
    const int V = a->V, d = a->d;
    // The head bobs by up to 2 rows.
    const int G = a->W + floor_to_int(2.0f * sinf(2.6f * t) + 0.5f);
    fill_ellipse(world, V, G, 6.0f, 5.0f, body);
    fill_ellipse(world, V - 1, G - 1, 3.0f, 2.2f, mix_rgb(body, 0xFFFFFF, 0.3f));
    fill_span(world, V - 4, V - 2, G, G + 2, 0xFFFFFF);
    fill_span(world, V + 1, V + 3, G, G + 2, 0xFFFFFF);
    // The pupils look the way it swims.
    const int p = d > 0 ? V + 1 : V;
    fill_span(world, p - 3, p - 3, G + 1, G + 2, 0x1D1020);
    fill_span(world, p + 2, p + 2, G + 1, G + 2, 0x1D1020);
    const uint32_t tip = scale_rgb(body, 0.8f);
    const uint32_t sucker = mix_rgb(body, 0xFFFFFF, 0.35f);
    // Eight arms spread from V - 6 (j = 0) to V + 6 (j = 7); each trails one column behind the
    // swim direction every third pixel down.
    for (int j = 0; j < 8; ++j)
        for (int z = 0; z <= 8; ++z) {
            const float wave = sinf(0.8f * (float)j + 3.0f * t - 0.55f * (float)z) * (0.8f + 0.3f * (float)z);
            const int x = V - 6 + (12 * j) / 7 + floor_to_int(wave + 0.5f) - d * (z / 3);
            uint32_t rgb = z < 7 ? body : tip;
            // Suckers at 1, 4 and 7 replace the plain colour, so of the darker tip only pixel 8
            // shows.
            if (z == 1 || z == 4 || z == 7) rgb = sucker;
            plot_pixel(world, x, G + 4 + z, rgb);
        }
}

static void draw_whale(World* world, const LakeAnimal* a) {
    const float t = a->t;
    const int V = a->V, d = a->d;
    // The whale bobs by up to 3 rows on its own phase.
    const int Z = a->W + floor_to_int(3.0f * sinf(0.5f * t + a->v->phase) + 0.5f);
    const float swing = 0.5f * sinf(1.3f * t);
    const float fd = (float)d;
    fill_ellipse(world, V, Z, 26.0f, 10.0f, 0x5878A8);
    // The tail stock 28 columns behind the centre and the fluke 38 behind turn with swing, and the
    // fluke also rises and falls by up to 4 rows.
    fill_rotated_ellipse_in_square(world, V - 28 * d, Z - 1, 9.0f, 4.0f, 10, -0.4f * fd * swing, 0x5878A8);
    fill_rotated_ellipse_in_square(world, V - 38 * d, Z - 1 + trunc_to_int(8.0f * swing), 4.0f, 9.0f, 10,
                                   0.6f * fd * swing, 0x4A668E);
    fill_ellipse(world, V, Z + 6, 22.0f, 4.0f, 0xC9D8EE);
    // Six throat grooves, one every 2 columns from 6 to 16 columns ahead of the centre.
    for (int k = 0; k <= 5; ++k) {
        const int x = V - 1 + (6 + 2 * k) * d;
        fill_span(world, x, x, Z + 4, Z + 8, 0xA4B1C3);
    }
    fill_rotated_ellipse_in_square(world, V + 4 * d, Z + 7, 7.0f, 2.2f, 8, 0.5f * fd, 0x4F6C97);
    const int eye = V + 17 * d;
    fill_span(world, eye - 1, eye + 1, Z, Z + 2, 0xFFFFFF);
    // The pupil sits in the eye's front half.
    plot_pixel(world, d > 0 ? eye + 1 : eye, Z + 1, 0x101018);
    fill_span(world, V - 12, V - 5, Z - 8, Z - 8, 0x6990C9);
}

static void draw_dolphin(World* world, const LakeAnimal* a) {
    const Visitor* v = a->v;
    const int V = a->V, W = a->W;
    const int water = world->ground_row;
    // Drawn only while the centre is above the water line or at most one row below it.
    if (!((int64_t)W < (int64_t)water + 2)) return;
    if (!is_lake_column_inside(world, v->x, 28.0)) return;
    const int64_t columns[3] = {world_column_wide(v->x - 14.0), world_column_wide(v->x), world_column_wide(v->x + 14.0)};
    // All three sampled columns, 14 apart, must be more than 9 deep, or no dolphin is drawn.
    for (int64_t column : columns)
        if (sample_lake_depth(world, column) <= 9) return;

    // Pointing along its leap: rising, level at the top, diving at the end.
    const float q = 2.1f * a->t + v->phase;
    // The time derivative of a bounce of -3|sin q| rows: the sign flips where sin q crosses zero,
    // so each arc rises, levels and dives.
    const float rate = sinf(q) >= 0.0f ? -6.3f * cosf(q) : 6.3f * cosf(q);
    // Against half the horizontal speed, so a negative vx turns theta toward pi and the dolphin
    // faces left.
    const float theta = atan2f(rate, 0.5f * v->vx);
    const float P = cosf(theta), Q = sinf(theta);
    // Offsets along the heading (P, Q) and across it.
    const int stock_x = V - trunc_to_int(12.0f * P), stock_y = W - trunc_to_int(12.0f * Q);
    const int fluke_x = V - trunc_to_int(15.0f * P), fluke_y = W - trunc_to_int(15.0f * Q);
    const int beak_x = V + trunc_to_int(12.0f * P), beak_y = W + trunc_to_int(12.0f * Q);
    // The belly lies 3 along the heading and one across it downward, the fin 4 across it upward.
    const int belly_x = V + trunc_to_int(3.0f * P) - trunc_to_int(Q);
    const int belly_y = W + trunc_to_int(3.0f * Q) + 1;
    const int fin_x = V + trunc_to_int(4.0f * Q) - trunc_to_int(P);
    const int fin_y = W - trunc_to_int(Q) - trunc_to_int(4.0f * P);
    // Everything below the water line is cut off.
    const uint32_t OUTLINE = 0x27457A, BODY = 0x4F7FC0, BELLY = 0xE4EEFA, FINS = 0x3C69A8;
    // Outline shapes first, then slightly smaller body shapes over them, all clipped at the water
    // row.
    fill_rotated_ellipse_in_square(world, V, W, 12.0f, 4.4f, 13, theta, OUTLINE, water);
    fill_rotated_ellipse_in_square(world, stock_x, stock_y, 3.2f, 3.2f, 5, theta + 0.8f, OUTLINE, water);
    fill_rotated_ellipse_in_square(world, fluke_x, fluke_y, 1.9f, 4.6f, 6, theta, OUTLINE, water);
    fill_rotated_ellipse_in_square(world, V + trunc_to_int(12.5f * P), W + trunc_to_int(12.5f * Q), 3.8f, 1.9f, 5,
                                   theta, OUTLINE, water);
    fill_rotated_ellipse_in_square(world, V, W, 11.0f, 3.5f, 12, theta, BODY, water);
    fill_rotated_ellipse_in_square(world, belly_x, belly_y, 7.5f, 1.7f, 9, theta, BELLY, water);
    fill_rotated_ellipse_in_square(world, beak_x, beak_y, 3.0f, 1.2f, 4, theta, BODY, water);
    fill_rotated_ellipse_in_square(world, stock_x, stock_y, 2.4f, 2.4f, 4, theta + 0.8f, FINS, water);
    fill_rotated_ellipse_in_square(world, fluke_x, fluke_y, 1.2f, 3.8f, 5, theta, FINS, water);
    fill_rotated_ellipse_in_square(world, fin_x, fin_y, 2.0f, 1.2f, 3, theta - 0.6f, FINS, water);
    // The eye is not cut at the water line.
    plot_pixel(world, V + trunc_to_int(7.0f * P), W + trunc_to_int(7.0f * Q) - 1, 0x101018);
}

// Turns the visitor into screen coordinates, skips far-away animals and picks the drawing by kind;
// unknown kinds draw nothing.
void draw_lake_animal(World* world, const Visitor* visitor, int64_t camera_column) {
    LakeAnimal a;
    a.v = visitor;
    // Saturated so a visitor far from the camera still gives a valid int column.
    a.V = saturate_to_int32(world_column_wide(visitor->x) - camera_column);
    a.W = world_column((double)visitor->y);
    a.t = visitor->age;
    a.d = visitor->direction < 0 ? -1 : 1;
    if (is_wildlife_far_away(a.V, a.W)) return;
    switch (visitor->kind) {
    case VISITOR_FISH_SCHOOL: draw_fish_school(world, &a); break;
    case VISITOR_JELLYFISH: draw_jellyfish(world, &a); break;
    case VISITOR_SEA_TURTLE: {
        // The turtle swaps frames 2.5 times a second and is mirrored when facing left.
        const RowSprite* frame = (truncate_wide(2.5f * a.t) & 1) ? &sprite_sea_turtle_a : &sprite_sea_turtle_b;
        const int bob = floor_to_int(2.0f * sinf(1.1f * a.t + visitor->phase) + 0.5f);
        draw_sprite_outlined(world, frame, a.V - 9, a.W + bob, a.d < 0 ? 1 : 0, OUTLINE_STRENGTH);
        break;
    }
    case VISITOR_CRAB: {
        // A crab standing still keeps its legs in one pose.
        const bool walking = fabsf(visitor->vx) > 1.0f;
        const RowSprite* frame =
            (walking && (truncate_wide(4.0f * a.t) & 1)) ? &sprite_crab_a : &sprite_crab_b;
        draw_sprite_outlined(world, frame, a.V - 6, a.W - 7, 0, OUTLINE_STRENGTH);
        break;
    }
    case VISITOR_OCTOPUS: draw_octopus(world, &a); break;
    case VISITOR_WHALE: draw_whale(world, &a); break;
    case VISITOR_DOLPHIN: draw_dolphin(world, &a); break;
    default: break;
    }
}
