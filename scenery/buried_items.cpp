// Stones, minerals and bones scattered through the soil, one kind per item
// cell, chosen by a kind draw and the depth.
#include <cmath>

#include "art/underground_art.h"
#include "maths/colour.h"
#include "maths/time_phase.h"
#include "paint/ellipse.h"
#include "paint/primitives.h"
#include "scenery/underground.h"
#include "world/random.h"

// Salts of the item draws.
static const uint32_t DRAW_WIDTH = 0x18D26F13u;
// Each property of an item reads its own salt against the same item hash h, so one hash yields a
// separate value per property.
static const uint32_t DRAW_HEIGHT = 0x9EBE397Eu;
static const uint32_t DRAW_KIND = 0x92E6A4A8u;
static const uint32_t DRAW_WARMTH = 0x4830C26Bu;
static const uint32_t DRAW_F = 0x24AA03E9u;
static const uint32_t DRAW_G = 0xAA95CE54u;
static const uint32_t DRAW_H = 0x308198BFu;
static const uint32_t DRAW_I = 0xC244F800u;
static const uint32_t DRAW_J = 0xB66D632Au;
// Consecutive parts of one item (pebbles, lumps, crystals) step their salt by this.
static const uint32_t PART_STEP = 0x85EBCA6Bu;

// k is tested against rising thresholds, and depth y can redirect a band. Examples: k = 0.7 gives
// crystals at y = 10 and a fossil slab at y = 20. k = 0.95 gives gravel. k = 0.97 gives gravel at
// y = 5 and bone at y = 20.
BuriedItemKind choose_buried_item_kind(float k, int32_t y) {
    if (k < 0.2f) return BURIED_ITEM_STONE;
    if (k < 0.3f) return BURIED_ITEM_PEBBLES;
    if (k < 0.38f) return BURIED_ITEM_BLOCK;
    if (k < 0.44f) return BURIED_ITEM_COAL;
    if (k < 0.5f) return BURIED_ITEM_ORE;
    if (k < 0.57f) return y > 30 ? BURIED_ITEM_GOLD : BURIED_ITEM_STONE;  // no gold near the surface
    if (k < 0.64f) return BURIED_ITEM_GEODE;
    if (k < 0.78f && y > 18) return BURIED_ITEM_FOSSIL_SLAB;
    if (k < 0.92f) return BURIED_ITEM_CRYSTALS;
    if (k > 0.968f && y > 12) return BURIED_ITEM_BONE;
    return BURIED_ITEM_GRAVEL;
}

// Stone darkens linearly to three quarters of its brightness at depth 110.
static float depth_shade(int32_t y) {
    // Negative depths keep full brightness. For example, y = 55 gives 1 - 0.25 × 0.5 = 0.875.
    if (y < 0) return 1.0f;
    if (y > 110) return 0.75f;
    return 1.0f - 0.25f * (float)y / 110.0f;
}

// A buried thing's place: screen column X, world row g + depth.
struct ItemPlace {
    int X;
    int32_t g;  // ground_row
    int32_t y;  // depth
    // Worked example: with g = 100 and y = 40, row(-3) is 137.
    int row(int32_t dy) const { return g + y + dy; }
};

static void draw_buried_stone(World* world, const ItemPlace& at, int w, int ht, uint32_t S, uint32_t h) {
    const float half_w = (float)w / 2.0f, half_h = (float)ht / 2.0f;
    // A darker ellipse one row lower and half a pixel larger is drawn first. The body then covers
    // all of it except a shadowed rim at the bottom.
    fill_ellipse(world, at.X, at.row(1), half_w + 0.5f, half_h + 0.5f, scale_rgb(S, 0.55f));
    fill_ellipse(world, at.X, at.row(0), half_w, half_h, S);
    // The highlight lies on the second row from the top, starting a third of the width left of
    // centre and at least 2 pixels long. For w = 15 it covers X - 5 to X - 1.
    const int third = w / 3;
    const int lit = third > 2 ? third : 2;
    fill_span(world, at.X - third, at.X - third + lit - 1, at.row(-ht / 2 + 1), at.row(-ht / 2 + 1),
              scale_rgb(S, 1.35f));
    // The shaded run lies on the second row from the bottom and is at least 3 pixels long.
    const int shade_run = w / 2 < 4 ? 3 : w / 2;
    fill_span(world, at.X - w / 4, at.X - w / 4 + shade_run - 1, at.row(ht / 2 - 1), at.row(ht / 2 - 1),
              scale_rgb(S, 0.78f));
    // Only stones whose draw is under 0.6 get the four-pixel crack.
    if (hash_unit_salted(h, DRAW_F) < 0.6f) {
        const uint32_t crack = scale_rgb(S, 0.5f);
        plot_pixel(world, at.X + 1, at.row(-ht / 2 + 1), crack);
        plot_pixel(world, at.X + 2, at.row(-1), crack);
        plot_pixel(world, at.X + 2, at.row(0), crack);
        plot_pixel(world, at.X + 3, at.row(1), crack);
    }
}

static void draw_buried_pebbles(World* world, const ItemPlace& at, int w, uint32_t S, uint32_t h) {
    for (int i = 0; i < 3; ++i) {
        // Each pebble's radius is 3 to 5, from a salt stepped by PART_STEP per pebble.
        const int r = 3 + (int)(3.0f * hash_unit_salted(h, DRAW_G + (uint32_t)i * PART_STEP));
        // Pebbles brighten from left to right: 0.85, 1.0 and 1.15.
        const uint32_t Si = scale_rgb(S, 0.85f + 0.15f * (float)i);
        // Centres are w / 2 + 1 apart. For w = 12 they fall at X - 7, X and X + 7.
        const int cx = at.X + (i - 1) * (w / 2 + 1);
        const int cy = i == 1 ? at.row(-2) : at.row(1);  // the middle one sits higher
        const float rx = (float)r, ry = 0.7f * (float)r;
        fill_ellipse(world, cx, cy + 1, rx + 0.5f, ry + 0.5f, scale_rgb(Si, 0.55f));
        fill_ellipse(world, cx, cy, rx, ry, Si);
        const int lit = r / 2 > 1 ? r / 2 : 1;
        fill_span(world, cx - r / 2, cx - r / 2 + lit - 1, cy - r / 2, cy - r / 2, scale_rgb(Si, 1.35f));
    }
}

static void draw_block(World* world, const ItemPlace& at, uint32_t S, uint32_t h) {
    // The block's own size is 14 to 23 columns by 7 to 10 rows; it ignores the shared w and ht.
    const int bw = 14 + (int)(10.0f * hash_unit_salted(h, DRAW_G));
    const int bh = 7 + (int)(4.0f * hash_unit_salted(h, DRAW_H));
    const int left = at.X - bw / 2, top = at.row(-bh / 2);
    const uint32_t dark = scale_rgb(S, 0.5f);
    // A dark backing, one column wider on each side, shows as a frame at the block's left and
    // right.
    fill_span(world, left - 1, left + bw, top + 1, top + bh - 2, dark);
    fill_span(world, left, left + bw - 1, top, top + bh - 1, S);
    // Odd rows are restriped: rows 1, 5, 9 are lighter (1.12) and rows 3, 7 darker (0.82).
    for (int j = 1; j < bh; j += 2)
        fill_span(world, left, left + bw - 1, top + j, top + j, scale_rgb(S, (j & 2) == 0 ? 1.12f : 0.82f));
    fill_span(world, left, left + bw - 1, top, top, scale_rgb(S, 1.3f));
    plot_pixel(world, left, top, dark);
    // For an odd width this corner sits one column inside the right edge.
    plot_pixel(world, at.X + bw / 2 - 1, top, dark);
}

static void draw_coal(World* world, const ItemPlace& at, int w, uint32_t h) {
    for (int i = 0; i < 4; ++i) {
        // Lumps alternate radius 2 and 3. Their colour is fixed and does not follow the soil.
        const int rx = (i & 1) == 0 ? 2 : 3;
        const uint32_t step = (uint32_t)i * PART_STEP;
        // Each lump is scattered over the item's w columns and over rows -2 to +2.
        const int cx = at.X - w / 2 + (int)((float)w * hash_unit_salted(h, DRAW_G + step));
        const int cy = at.row(-2 + (int)(5.0f * hash_unit_salted(h, DRAW_I + step)));
        fill_ellipse(world, cx, cy, (float)rx, 0.8f * (float)rx, 0x23232B);
        plot_pixel(world, cx - 1, cy - 1, 0x5C6070);
    }
}

// Ore and gold: a stone with flecks, each fleck hashed from the item hash.
static void draw_flecked_stone(World* world, const ItemPlace& at, int w, int ht, uint32_t S, uint32_t h, int flecks,
                               const uint32_t colours[2]) {
    const float half_w = (float)w / 2.0f, half_h = (float)ht / 2.0f;
    // The shadow has the same size as the body but sits one row lower.
    fill_ellipse(world, at.X, at.row(1), half_w, half_h, scale_rgb(S, 0.6f));
    fill_ellipse(world, at.X, at.row(0), half_w, half_h, S);
    // Worked example: for w = 12 and ht = 8, flecks fall in columns X - 4 to X + 3 and rows -2 to
    // +1.
    const int spread_x = 2 * w / 3, spread_y = ht / 2 + 1;
    for (int j = 0; j < flecks; ++j) {
        // Each fleck has its own chained hash. Colours alternate by fleck index, so the two copper
        // shades interleave.
        const uint32_t hj = spread_chain_hash(h, j + 40);
        const int fx = at.X - w / 3 + (int)(hash_unit_salted(hj, 0x01234567u) * (float)spread_x);
        const int fy = at.row((int)(hash_unit_salted(hj, 0x870F0FD2u) * (float)spread_y) - ht / 4);
        plot_pixel(world, fx, fy, colours[j & 1]);
    }
}

static void draw_geode(World* world, const ItemPlace& at, int64_t x, uint32_t S, uint32_t h, double time) {
    // Geodes deeper than 23 pick a crystal colour; shallower ones always use the same fixed
    // colour.
    const uint32_t G = at.y > 23 ? crystal_colours[(int)(5.0f * hash_unit_salted(h, DRAW_F)) % CRYSTAL_COLOUR_COUNT]
                                 : 0xB58CFFu;
    // d is 0 or 1, giving a shell radius of 6 or 7.
    const int d = (int)(2.0f * hash_unit_salted(h, DRAW_G));
    const float R = (float)(6 + d), Ry = 0.85f * R;
    fill_ellipse(world, at.X, at.row(1), R + 1.0f, Ry + 1.0f, scale_rgb(S, 0.5f));
    fill_ellipse(world, at.X, at.row(0), R, Ry, S);
    // The layers are the shadow, the stone shell, a darker lining 2 pixels in, and a crystal core
    // 3 pixels in and one row lower.
    fill_ellipse(world, at.X, at.row(0), R - 2.0f, Ry - 2.0f, scale_rgb(G, 0.55f));
    fill_ellipse(world, at.X, at.row(1), R - 3.0f, Ry - 3.0f, G);
    // Six angles 60 degrees apart, in radians, are turned by a random offset a0 and placed at
    // radius d + 3, squashed vertically by 0.85.
    static const float point_angles[6] = {0.0f, 1.047f, 2.094f, 3.141f, 4.188f, 5.235f};
    const float a0 = 6.0f * hash_unit_salted(h, DRAW_H);
    const float c = (float)(d + 3);
    const uint32_t point = mix_rgb(G, 0xFFFFFF, 0.55f);
    for (float angle : point_angles) {
        const float a = a0 + angle;
        plot_pixel(world, at.X + (int)(cosf(a) * c), at.row((int)(sinf(a) * c * 0.85f)), point);
    }
    // The 0.2 × x term shifts the phase by column, so neighbouring geodes sparkle at different
    // moments.
    if (sinf(time_phase(time, 2.0f, TWO_PI) + 0.2f * (float)x) > 0.75f) plot_pixel(world, at.X, at.row(-1), 0xFFFFFF);
}

static void draw_slab_item(World* world, const ItemPlace& at, uint32_t h) {
    const uint32_t slab = mix_rgb(0x8A8478, world->palette.soil, 0.3f);
    const int row = at.row(0);
    // A draw of 0 gives a fish slab 28 wide facing a random way, 1 a trilobite slab 22 wide, and 2
    // a fern slab 24 wide.
    switch ((int)(3.0f * hash_unit_salted(h, DRAW_F))) {
        case 1:
            draw_fossil_slab(world, at.X, row, 22, 14, slab);
            draw_trilobite_fossil(world, at.X, row);
            break;
        case 2:
            draw_fossil_slab(world, at.X, row, 24, 14, slab);
            draw_fern_fossil(world, at.X, row);
            break;
        default:
            draw_fossil_slab(world, at.X, row, 28, 14, slab);
            draw_fish_fossil(world, at.X, row, hash_unit_salted(h, DRAW_G) < 0.5f ? 1 : -1);
            break;
    }
}

static void draw_crystal_pocket(World* world, const ItemPlace& at, int64_t x, uint32_t S, uint32_t h, double time) {
    const uint32_t Q = crystal_colours[(int)(5.0f * hash_unit_salted(h, DRAW_F)) % CRYSTAL_COLOUR_COUNT];
    // The pocket holds 3 to 5 crystals.
    const int n = 3 + (int)(3.0f * hash_unit_salted(h, DRAW_J));
    draw_crystal_glow(world, at.X, at.row(0), 9, 14, 30, Q);
    for (int i = 0; i < n; ++i) {
        // Only three salts are used (i % 3), so crystals i and i + 3 share a base height.
        int height = (int)(7.0f * hash_unit_salted(h, DRAW_G + (uint32_t)(i % 3) * PART_STEP)) + 2;
        if (i == n / 2) height += 3;          // the middle crystal stands tallest
        if (i != 0 && i != n - 1) height += 2;  // the outer two stay short
        // Short crystals are lifted by 3 rows; an outer crystal of height 2 becomes 5.
        if (height < 4) height += 3;
        // Prisms stand 3 columns apart around X. For n = 5 they sit from X - 6 to X + 6.
        draw_crystal_prism(world, at.X + 3 * (i - n / 2), at.row(-1), height, Q, 1);
    }
    // A two-row ledge 3n + 2 wide is drawn over the crystals' feet.
    fill_rect(world, at.X - 1 - (3 * n) / 2, at.row(0), 3 * n + 2, 2, scale_rgb(S, 0.8f));
    if (sinf(time_phase(time, 2.6f, TWO_PI) + 0.3f * (float)x) > 0.72f) {
        const uint32_t glint = mix_rgb(Q, 0xFFFFFF, 0.5f);
        plot_pixel(world, at.X, at.row(-12), 0xFFFFFF);
        plot_pixel(world, at.X - 1, at.row(-12), glint);
        plot_pixel(world, at.X + 1, at.row(-12), glint);
    }
}

static void draw_bone(World* world, const ItemPlace& at) {
    // Bones have a fixed shape and colours; no hash value changes them.
    const uint32_t bone = 0xEFE6D2, shade = 0xCFC4A8;
    fill_rect(world, at.X - 6, at.row(0), 12, 2, bone);
    fill_rect(world, at.X - 8, at.row(-1), 3, 4, bone);
    fill_rect(world, at.X + 5, at.row(-1), 3, 4, bone);
    fill_rect(world, at.X - 6, at.row(1), 12, 1, shade);
    plot_pixel(world, at.X - 8, at.row(2), shade);
    plot_pixel(world, at.X + 7, at.row(2), shade);
    plot_pixel(world, at.X - 7, at.row(-1), 0xFFFFFF);
}

static void draw_gravel(World* world, const ItemPlace& at, uint32_t S) {
    // Gravel has a fixed layout and is only tinted from the item's stone colour.
    fill_rect(world, at.X - 4, at.row(0), 3, 2, scale_rgb(S, 0.9f));
    fill_rect(world, at.X + 1, at.row(1), 2, 1, scale_rgb(S, 1.1f));
    plot_pixel(world, at.X + 3, at.row(0), scale_rgb(S, 0.8f));
    fill_rect(world, at.X - 1, at.row(2), 2, 1, scale_rgb(S, 0.75f));
    plot_pixel(world, at.X - 4, at.row(0), scale_rgb(S, 1.2f));
}

// Every kind stays within 20 columns and 20 rows of its place: the widest,
// a fish slab, reaches 15 columns; the tallest, a crystal pocket, 14 rows up.
static const int64_t BURIED_ITEM_REACH = 20;

bool buried_item_is_off_buffer(const World* world, int64_t x, int32_t y, int64_t cx) {
    // The shared test is given this file's reach of 20 around the item's place.
    return underground_site_is_off_buffer(world, x, y, cx, BURIED_ITEM_REACH);
}

void draw_buried_item(World* world, int64_t x, int32_t y, uint32_t h, int64_t cx) {
    // Items judged off the buffer return here, before the place or any hash draws are worked out.
    if (buried_item_is_off_buffer(world, x, y, cx)) return;
    const ItemPlace at = {(int)(x - cx), world->ground_row, y};
    // The shared width (10 to 21) and height (6 to 12) are used only by the kinds that take them.
    const int w = 10 + (int)(12.0f * hash_unit_salted(h, DRAW_WIDTH));
    const int ht = 6 + (int)(7.0f * hash_unit_salted(h, DRAW_HEIGHT));
    // About 35% of items start from the warmer grey. The base is then mixed 28% toward the soil
    // and darkened by depth.
    const uint32_t base = hash_unit_salted(h, DRAW_WARMTH) < 0.35f ? 0xA89A86u : 0x9A9AA8u;
    const uint32_t S = scale_rgb(mix_rgb(base, world->palette.soil, 0.28f), depth_shade(y));
    const double time = world->total_time;
    switch (choose_buried_item_kind(hash_unit_salted(h, DRAW_KIND), y)) {
        case BURIED_ITEM_STONE: draw_buried_stone(world, at, w, ht, S, h); break;
        case BURIED_ITEM_PEBBLES: draw_buried_pebbles(world, at, w, S, h); break;
        case BURIED_ITEM_BLOCK: draw_block(world, at, S, h); break;
        case BURIED_ITEM_COAL: draw_coal(world, at, w, h); break;
        case BURIED_ITEM_ORE: {
            const uint32_t copper[2] = {0x8E3A20, 0xC4552A};
            draw_flecked_stone(world, at, w, ht, S, h, 6, copper);
            break;
        }
        case BURIED_ITEM_GOLD: {
            const uint32_t gold[2] = {0xFFD23F, 0xFFD23F};
            draw_flecked_stone(world, at, w, ht, S, h, 5, gold);
            // Gold's sparkle phase moves a full radian per column, unlike the geode's 0.2 and the
            // crystals' 0.3.
            if (sinf(time_phase(time, 2.2f, TWO_PI) + (float)x) > 0.85f) plot_pixel(world, at.X, at.row(-1), 0xFFFFFF);
            break;
        }
        case BURIED_ITEM_GEODE: draw_geode(world, at, x, S, h, time); break;
        case BURIED_ITEM_FOSSIL_SLAB: draw_slab_item(world, at, h); break;
        case BURIED_ITEM_CRYSTALS: draw_crystal_pocket(world, at, x, S, h, time); break;
        case BURIED_ITEM_BONE: draw_bone(world, at); break;
        case BURIED_ITEM_GRAVEL: draw_gravel(world, at, S); break;
    }
}
