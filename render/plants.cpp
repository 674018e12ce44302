// The mid-ground plants. Nothing is kept between frames: every visible plant
// comes anew from the seed and its cell, and all stand on the ground row
// itself, so the ground drawn afterwards hides their feet on raised terrain.
#include "render/plants.h"

#include <cmath>

#include "art/biome_palettes.h"
#include "paint/primitives.h"
#include "paint/view_cells.h"
#include "world/random.h"

// Widths of the round tree's crown bands, bottom band first; size 2 has five.
static const int32_t tree_crown_widths[3][7] = {
    {10, 14, 16, 16, 14, 10, 6},
    {12, 16, 18, 18, 16, 12, 8},
    {8, 12, 12, 10, 6, 0, 0},
};
// Bands drawn for each size; the loop stops before the zero widths of size 2.
static const int32_t tree_crown_bands[3] = {7, 7, 5};
// Column offsets of the three spikes of the tall flowers.
static const int32_t flower_stem_offsets[3] = {-6, 0, 6};
// Column offsets of the three ember spires.
static const int32_t spire_offsets[3] = {-5, 0, 5};

static const int32_t PLANT_CELL = 30;   // px of the scrolled plant grid
static const int32_t PLANT_REACH = 24;  // px past either edge still visited
// The plant grid scrolls at this share of the camera's motion; choose_plant_biome divides by it to
// undo that scaling.
static const double PLANT_PARALLAX = 0.7;
// One biome spans this much of the position that choose_plant_biome computes before dividing.
static const double BIOME_ZONE = 1800.0;
static const uint32_t PLANT_SALT = 0xDEC0;

static const uint32_t SNOW_RGB = 0xF4FAFF;
static const uint32_t BLOSSOM_PINK = 0xFFB6D5;
static const uint32_t BLOSSOM_WHITE = 0xFFFFFF;
static const uint32_t FRUIT_ORANGE = 0xFF8A2A;
static const uint32_t FRUIT_GOLD = 0xFFC84A;

// Turns q back into a position: its screen offset from the middle, divided by the parallax, is
// added to the hero column and biome_offset, then measured in zones. For b = 3.9, fb is 3 and f is
// 0.9, so t = 0.714 and the smoothstep gives 0.80, which moves i on to 4 (mod BIOME_COUNT). For f
// = 0.7 the smoothstep gives only 0.055, so i stays. The switch falls at t = 0.5, which is f =
// 0.825.
int32_t choose_plant_biome(const World* world, int64_t q) {
    const double b = ((double)world->hero_screen_x + ((double)q - 0.5 * (double)world->width) / PLANT_PARALLAX +
                      world->biome_offset) /
                     BIOME_ZONE;
    const double fb = floor(b);
    int32_t i = (int32_t)non_negative_mod(truncate_wide(fb), BIOME_COUNT);
    const double f = b - fb;
    if (f > 0.65) {
        const double t = (f - 0.65) / 0.35;
        // The threshold is the smallest double that rounds to one half in
        // single precision, so the plants switch where the blended palette does.
        if (t * t * (3.0 - 2.0 * t) >= 0.4999999850988388) i = (i + 1) % BIOME_COUNT;
    }
    return i;
}

// Snow, blossoms and fruit on one crown band, whose top row is t and left column l.
static void dress_crown_band(World* world, int32_t j, int x, int t, int w) {
    // Each test is separate, so spring and autumn can both pass. In that case fruit overwrites the
    // first two blossoms.
    const float* weights = world->season_weights;
    if (weights[SEASON_WINTER] > 0.4f) fill_span(world, x - w / 2 + 1, x - w / 2 + w - 2, t, t, SNOW_RGB);
    const bool spring = weights[SEASON_SPRING] > 0.4f, autumn = weights[SEASON_AUTUMN] > 0.4f;
    if (!spring && !autumn) return;
    // Seeded from the plant_hash that draw_midground_plants set for this cell, plus the band
    // index, so each band's dots stay in place from frame to frame.
    const uint32_t y = chain_hash(world->plant_hash * HASH_KEY_MULTIPLIER, j);
    float e[7];
    for (uint32_t k = 0; k < 7; ++k) e[k] = cell_draw_hashed(y, k);
    const int l = x + 1 - w / 2;
    int dx[3], dy[3];
    for (int k = 0; k < 3; ++k) {
        // A draw of 0.5 on a band 14 wide gives dx = 6 from the left column l. The matching draw
        // of 0.5 gives dy = 1, the row under the top.
        dx[k] = (int)(e[k] * (float)(w - 2));
        dy[k] = (int)(2.0f * e[k + 4]);
    }
    if (spring) {
        plot_pixel(world, l + dx[0], t + dy[0], BLOSSOM_PINK);
        plot_pixel(world, l + dx[1], t + dy[1], BLOSSOM_WHITE);
        plot_pixel(world, l + dx[2], t + dy[2], BLOSSOM_PINK);
    }
    if (autumn) {
        plot_pixel(world, l + dx[0], t + dy[0], FRUIT_ORANGE);
        plot_pixel(world, l + dx[1], t + dy[1], FRUIT_GOLD);
    }
}

// The trunk runs up from the ground to row g - 7 - v. Bands two rows tall stack upward from there,
// and the lowest one meets the trunk's top row. The two lowest bands are all shade; higher bands
// are foliage with a shaded three-column right edge.
static void draw_round_tree(World* world, int x, int g, int v) {
    const BiomePalette& p = world->palette;
    fill_span(world, x - 1, x + 1, g - 7 - v, g - 1, p.trunk);
    for (int32_t j = 0; j < tree_crown_bands[v]; ++j) {
        const int w = tree_crown_widths[v][j];
        const int t = g - v - 8 - 2 * j;
        // A span of w columns about x, with the extra column on the left for even w: w = 10 gives
        // x - 5 to x + 4.
        const int left = x - w / 2, right = x - w / 2 + w - 1;
        if (j < 2) {
            fill_span(world, left, right, t, t + 1, p.foliage_shade);
        } else {
            fill_span(world, left, right, t, t + 1, p.foliage);
            fill_span(world, x + w / 2 - 3, x + w / 2 - 1, t, t + 1, p.foliage_shade);
        }
        if (w > 3) dress_crown_band(world, j, x, t, w);
    }
}

// n tiers, each three rows tall, stack upward from g - 7 and shrink in equal steps from base,
// rounded down to even. For v = 0 (n = 4, base = 14) the widths are 14, 10, 6 and then 2, because
// 3 & ~1 is 2.
static void draw_conifer(World* world, int x, int g, int v) {
    const BiomePalette& p = world->palette;
    const int n = v + 4, base = 2 * v + 14;
    fill_span(world, x - 1, x + 1, g - 4, g - 1, p.trunk);
    for (int j = 0; j < n; ++j) {
        const int t = g - 7 - 3 * j;
        int w = ((n - j) * base / n) & ~1;
        if (w < 3) w = 2;
        fill_span(world, x - w / 2, x - w / 2 + w - 1, t, t + 2, p.foliage);
        // The shaded right strip is a third of the tier's width, and never less than one column.
        const int s = w / 3 > 1 ? w / 3 : 1;
        fill_span(world, x + w / 2 - s, x + w / 2 - 1, t, t + 2, p.foliage_shade);
        if (p.snow_cover > 0.5f) fill_span(world, x - w / 2, x - w / 2 + w - 1, t, t, p.snow);
    }
}

// h is the height of the trunk, and m is its middle row. For v = 1, h = 17 and m = g - 8. Only
// sizes 0 and 2 get the right arm.
static void draw_cactus(World* world, int x, int g, int v) {
    const BiomePalette& p = world->palette;
    const int h = 3 * v + 14, m = g - h / 2;
    fill_span(world, x - 2, x - 1, g - h, g - 1, p.foliage);
    fill_span(world, x, x + 1, g - h, g - 1, p.foliage_shade);
    fill_span(world, x - 6, x - 3, m, m + 1, p.foliage);
    fill_span(world, x - 6, x - 5, m - 5, m + 1, p.foliage);
    if (v != 1) {
        fill_span(world, x + 2, x + 5, m - 3, m - 2, p.foliage);
        fill_span(world, x + 4, x + 5, m - 7, m - 2, p.foliage_shade);
    }
    fill_span(world, x - 1, x, g - h - 1, g - h - 1, p.flower);
}

// The left branch hangs from row m - 2; the right branch sits six rows under the top. Each branch
// tip carries a flower pixel.
static void draw_bare_tree(World* world, int x, int g, int v) {
    const BiomePalette& p = world->palette;
    const int h = 4 * v + 16, m = g - h / 2;
    fill_span(world, x - 1, x + 1, g - h, g - 1, p.trunk);
    fill_span(world, x - 5, x - 1, m - 2, m - 2, p.trunk);
    fill_span(world, x - 5, x - 5, m - 5, m - 2, p.trunk);
    fill_span(world, x + 2, x + 6, g - h + 6, g - h + 6, p.trunk);
    fill_span(world, x + 6, x + 6, g - h + 3, g - h + 6, p.trunk);
    plot_pixel(world, x - 5, m - 6, p.flower);
    plot_pixel(world, x + 6, g - h + 2, p.flower);
}

// For the middle spike at v = 0, h is 16 and lower is g - 10. Rows g - 10 to g - 1 are six wide,
// rows g - 16 to g - 11 are four wide, and the centre dot sits at g - 17.
static void draw_tall_flowers(World* world, int x, int g, int v) {
    const BiomePalette& p = world->palette;
    const int heights[3] = {2 * v + 9, 2 * v + 16, 2 * v + 11};
    const uint32_t pale = mix_rgb(p.flower, 0xFFFFFF, 0.5f);
    for (int i = 0; i < 3; ++i) {
        const int c = x + flower_stem_offsets[i], h = heights[i];
        // The middle spike is six wide and the outer spikes four. Each is set about c with the
        // extra column on the left, and its leftmost column is drawn pale.
        const int w = i == 1 ? 6 : 4, l = i == 1 ? c - 3 : c - 2;
        const int lower = g - 2 * h / 3;
        fill_span(world, l, l + w - 1, lower, g - 1, p.flower);
        fill_span(world, l + 1, l + w - 2, g - h, lower - 1, p.flower);
        fill_span(world, l, l, lower, g - 1, pale);
        plot_pixel(world, c, g - h - 1, p.flower_centre);
        blend_pixel(world, c, g - h - 2, p.flower_centre, 120);
    }
}

static void draw_hut(World* world, int x, int g) {
    const BiomePalette& p = world->palette;
    // The wall colour is pulled a quarter of the way toward near_hills so the hut takes on the
    // biome's tint.
    const uint32_t wall = mix_rgb(0xC9A06A, p.near_hills, 0.25f), dark = scale_rgb(wall, 0.8f);
    fill_span(world, x - 7, x + 6, g - 9, g - 1, wall);
    fill_span(world, x - 7, x + 6, g - 2, g - 1, dark);
    // Roof rows climb from g - 10 to g - 15, each one column narrower on both sides: 18 columns at
    // the eaves, down to 8.
    for (int i = 0; i < 6; ++i) fill_span(world, x - 9 + i, x + 8 - i, g - 10 - i, g - 10 - i, p.flower_centre);
    fill_span(world, x + 3, x + 5, g - 17, g - 13, dark);
    fill_span(world, x - 5, x - 3, g - 6, g - 1, 0x3A2418);
    fill_span(world, x + 1, x + 4, g - 7, g - 5, p.flower);
    // A checker of faint light around the lit window.
    for (int r = 0; r <= 6; ++r)
        for (int c = -3; c <= 7; ++c)
            if (((r + c) & 1) == 0) blend_pixel(world, x + c, g - 8 + r, p.flower, 28);
}

// t is 0 or 1. A size-1 mushroom lifts its cap two rows on a longer stem and widens it by one
// column on each side.
static void draw_glow_mushroom(World* world, int x, int g, int t) {
    const BiomePalette& p = world->palette;
    const int b = g - 2 * t;
    fill_span(world, x - 1, x + 1, b - 5, g - 1, 0xEFE6D2);
    fill_span(world, x - t - 4, x + t + 3, b - 9, b - 8, p.flower);
    fill_span(world, x - t - 5, x + t + 4, b - 7, b - 6, p.flower);
    plot_pixel(world, x - 2, b - 8, 0xFFFFFF);
    plot_pixel(world, x + 2, b - 7, 0xFFFFFF);
    // The glow shows by day as well as by night.
    for (int dy = -7; dy <= 3; ++dy)
        for (int dx = -9; dx <= 9; ++dx)
            if (dx * dx + dy * dy <= 69 && ((dx + dy) & 1) == 0) blend_pixel(world, x + dx, g - 6 + dy, p.flower, 30);
}

// t is 0 or 1; t = 1 widens the base by a column on each side and raises the top by one row.
static void draw_midground_rock(World* world, int x, int g, int t) {
    const uint32_t rock = mix_rgb(0x8A8A96, world->palette.near_hills, 0.35f);
    fill_span(world, x - 5 - t, x + 4 + t, g - 3, g - 1, rock);
    fill_span(world, x - 3, x + 2, g - 5 - t, g - 4, rock);
    fill_span(world, x - 3, x - 1, g - 5 - t, g - 5 - t, scale_rgb(rock, 1.25f));
    fill_span(world, x + 1, x + 4, g - 3, g - 1, scale_rgb(rock, 0.82f));
}

static void draw_flower_bush(World* world, int x, int g, int t) {
    const BiomePalette& p = world->palette;
    fill_span(world, x - t - 4, x + t + 3, g - 4, g - 1, p.foliage);
    fill_span(world, x - t - 3, x + t + 2, g - 6, g - 5, p.foliage);
    fill_span(world, x + 1, x + t + 4, g - 3, g - 1, p.foliage_shade);
    plot_pixel(world, x - 2, g - 4, p.flower);
    plot_pixel(world, x + 2, g - 5, p.flower);
    plot_pixel(world, x, g - 2, p.flower_centre);
}

static void draw_ember_spires(World* world, int x, int g, int t) {
    const BiomePalette& p = world->palette;
    const uint32_t ember = mix_rgb(0x2A0F10, p.near_hills, 0.3f);
    const int heights[3] = {t + 10, t + 18, t + 14};
    for (int i = 0; i < 3; ++i) {
        const int c = x + spire_offsets[i], h = heights[i];
        for (int r = 0; r < h; ++r) {
            // For h = 10: at r = 0, w is 4 and the span runs c - 2 to c + 2. At r = 5, w is 2 and
            // the span runs c - 1 to c + 1. At r = 9, w is 0 and the span is the single column c.
            const int w = (int)(((uint32_t)(h - r) * 4u) / (uint32_t)h);  // 4 at the foot, 0 at the top
            const int l = c - ((w + 1) >> 1);
            fill_span(world, l, l + w, g - 1 - r, g - 1 - r, ember);
        }
        plot_pixel(world, c, g - h, p.flower);
        plot_pixel(world, c, g - h + 1, p.flower_centre);
    }
}

// Sizes outside 0..2 draw nothing for every kind. The hut ignores size.
void draw_plant(World* world, int x, int32_t kind, int size) {
    if (size < 0 || size > 2) return;
    const int g = world->ground_row;
    switch (kind) {
        case PLANT_ROUND_TREE: draw_round_tree(world, x, g, size); break;
        case PLANT_CONIFER: draw_conifer(world, x, g, size); break;
        case PLANT_CACTUS: draw_cactus(world, x, g, size); break;
        case PLANT_BARE_TREE: draw_bare_tree(world, x, g, size); break;
        case PLANT_TALL_FLOWERS: draw_tall_flowers(world, x, g, size); break;
        case PLANT_HUT: draw_hut(world, x, g); break;
        // The small kinds have only two forms; the larger comes in a third of the cells.
        case PLANT_GLOW_MUSHROOM: draw_glow_mushroom(world, x, g, size & 1); break;
        case PLANT_ROCK: draw_midground_rock(world, x, g, size & 1); break;
        case PLANT_FLOWER_BUSH: draw_flower_bush(world, x, g, size & 1); break;
        // t is 0 or 2 here, so the spires are 10, 18 and 14 rows tall, or two rows more.
        case PLANT_EMBER_SPIRES: draw_ember_spires(world, x, g, 2 * (size & 1)); break;
        default: break;
    }
}

// p0 is the camera column scaled by the parallax. For each grid cell in view, widened by
// PLANT_REACH, the cell's hash decides whether a plant stands there and where, which biome it
// takes, its kind and its size. Nothing carries over from earlier frames except plant_hash, which
// is set again for every drawn cell.
void draw_midground_plants(World* world) {
    const uint32_t key = hash_key(world->seed, PLANT_SALT);
    const int64_t p0 = world_column_wide(PLANT_PARALLAX * world->camera_x);
    const CellRange cells = cells_in_view(world, p0, PLANT_REACH, PLANT_CELL);
    for (int64_t c = cells.first; c <= cells.last; ++c) {
        const uint32_t y = chain_hash(key, (int32_t)c);
        // Only cells whose first draw is at most 0.48 hold a plant.
        if (cell_draw_hashed(y, 0) > 0.48f) continue;
        // For cell 5 with a draw of 0.5, q = 150 + 15 = 165.
        const int64_t q = PLANT_CELL * c + (int64_t)(30.0f * cell_draw_hashed(y, 1));
        const int32_t order = choose_plant_biome(world, q);
        const int32_t biome = biome_order[order];
        // Ids from biome_order are checked before they index biome_palettes. The unsigned cast
        // also turns away negative ids.
        if ((uint32_t)biome >= (uint32_t)BIOME_COUNT) continue;
        const BiomePalette& record = biome_palettes[biome];
        // A second draw below 0.6 picks the biome's first kind; any other value picks the second.
        const int32_t kind = cell_draw_hashed(y, 2) < 0.6f ? record.plant_kind_a : record.plant_kind_b;
        // Written before the kind is looked at, so an empty kind still moves it on.
        world->plant_hash = lowbias32((y * HASH_KEY_MULTIPLIER) ^ 0xD7F4B5CDu);
        // With q = 165 and p0 = 150 the plant stands at screen column 15. Size is (int)(3 × draw),
        // which is 0, 1 or 2.
        draw_plant(world, (int)(q - p0), kind, (int)(3.0f * cell_draw_hashed(y, 3)));
    }
}
