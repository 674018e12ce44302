// The objects of the landscape band tiles: round-crowned trees, conifers,
// city blocks, villages with houses and bushes, and farms with barns,
// windmills and farmhouses. Each painter places its objects on its own grid of
// cells, keyed by the world seed, the band and a salt, and stands every object
// on the band outline at the object's own position.
#include <algorithm>
#include <cmath>

#include "maths/colour.h"
#include "maths/smooth.h"
#include "maths/time_phase.h"
#include "paint/primitives.h"
#include "paint/view_cells.h"
#include "scenery/landscape.h"
#include "world/random.h"

namespace {

// Sizes of the band objects, far band first.
struct LandscapeLayerSizes {
    int forest_spacing;         // 0: no round-crowned forest on this band
    int crown_radius;
    int conifer_spacing;
    int conifer_height_min;     // px before the height scale
    int conifer_height_max;
    float conifer_green;        // how far a conifer moves from the tint toward green
    int city_cell_width;
    int block_height_min;       // px before the height scale
    int block_height_max;
    float city_blend;           // how far a block moves from the tint toward blue-grey
    int window_pitch;
    int window_size;
    int village_spacing;
    int house_width_min;
    int house_width_max;
    int wall_height;            // px before the height scale
    int bush_radius;
    float bush_green;
    float farm_scale;
    int silo_width;
    float house_tint;           // how far house colours move toward the tint
    int house_window;           // 0: no windows or door
    float tint_strength;        // band colours of farm objects
};

constexpr LandscapeLayerSizes landscape_layer_sizes[3] = {
    {0, 0, 5, 9, 16, 0.42f, 8, 14, 40, 0.40f, 2, 1, 20, 8, 11, 5, 3, 0.42f, 0.55f, 4, 0.42f, 0, 0.40f},
    {30, 3, 7, 13, 24, 0.55f, 11, 20, 60, 0.58f, 3, 2, 32, 14, 20, 8, 4, 0.55f, 0.8f, 6, 0.30f, 2, 0.28f},
    {22, 4, 9, 17, 32, 0.62f, 14, 16, 38, 0.58f, 3, 2, 44, 20, 28, 11, 6, 0.55f, 1.0f, 6, 0.20f, 3, 0.16f},
};

// Farm cell spacing per band.
constexpr int farm_spacing[3] = {56, 72, 64};

// Warm lit windows of the city blocks.
constexpr uint32_t city_window_colours[3] = {0xFFE9A0, 0xFFD36A, 0xFFF6D6};

// House walls: cream, pale blue, yellow, white, salmon, pale green.
constexpr uint32_t house_wall_colours[6] = {0xF2E6C8, 0xBFD9EC, 0xF4D78A, 0xFFFFFF, 0xF0B39A, 0xC8E0B8};
// House roofs: brick, brown, slate, red, teal, plum.
constexpr uint32_t house_roof_colours[6] = {0xA0472E, 0x6B4A3A, 0x4A5A78, 0xB8452E, 0x3F6A66, 0x7A3A4A};

constexpr uint32_t AUTUMN_ORANGE = 0xE08A3A;  // (224, 138, 58)
constexpr uint32_t BLOCK_GREY = 0x8D9BBA;     // (141, 155, 186)
constexpr uint32_t WARNING_LIGHT = 0xFF5A4A;
constexpr uint32_t LIT_WINDOW = 0xFFD36A;
constexpr uint32_t DAY_WINDOW = 0x9CC6E8;     // (156, 198, 232)

// A shade limit no disc reaches: the disc has no shaded side.
constexpr int NO_SHADE = 1 << 20;

// Cells a painter visits: those under the tile and the view with its margin.
CellRange visible_cells(const World* world, const LandscapeBand& band, int spacing, int margin) {
    const int64_t lo = std::max<int64_t>((int64_t)band.offset - margin, band.tile_start);
    const int64_t hi = std::min<int64_t>(band.tile_end, (int64_t)band.offset + world->width + margin);
    // A tile outside the view draws nothing.
    if (lo > hi) return {1, 0};
    return {floor_div64(lo, spacing), floor_div64(hi, spacing)};
}

// Objects thin out toward a tile's ends: s(f) with f rising from 0 at the
// tile's edge to 1 at 16 % of its width inwards.
float edge_fade(const LandscapeBand& band, int64_t p) {
    const int64_t d = std::min(p - band.tile_start, (int64_t)band.tile_end - 1 - p);
    return smoothstep_clamped((float)d / (0.16f * (float)band.tile_width));
}

// The world row an object at band position x stands on.
int ground_under(World* world, const LandscapeBand& band, int64_t x) {
    return world->ground_row - sample_band_height(world, band, x);
}

// Leaf green for the night: the base green dimmed, then the tint moved toward it.
uint32_t band_green(const LandscapeBand& band, float amount) {
    return mix_rgb(band.tint, scale_rgb(LANDSCAPE_LEAF_GREEN, 1.0f - 0.7f * band.night), amount);
}

// An object colour: the base dimmed for the night, then moved toward the tint.
uint32_t band_colour(const LandscapeBand& band, uint32_t base, float strength) {
    return mix_rgb(scale_rgb(base, band.dim), band.tint, strength);
}

// Columns x0..x1 of one buffer row, clipped to the buffer's width.
void put_row_run(const World* world, uint32_t* line, int64_t x0, int64_t x1, uint32_t rgb) {
    const int64_t first = std::max<int64_t>(x0, 0), last = std::min<int64_t>(x1, (int64_t)world->width - 1);
    for (int64_t column = first; column <= last; ++column) line[column] = rgb;
}

}  // namespace

void fill_shaded_disc(World* world, int cx, int cy, int r, int light_limit, uint32_t light, int shade_limit,
                      uint32_t shade, uint32_t plain) {
    if (r < 0) return;
    int half = r;
    for (int dy = -r; dy <= r; ++dy) {
        // The half width shrinks toward the bottom and grows toward the middle.
        while (half > 0 && !in_disc(half, dy, r)) --half;
        while (in_disc(half + 1, dy, r)) ++half;
        // A row off the buffer shows none of its three runs.
        const int64_t buffer_row = (int64_t)(cy + dy) + world->view_offset_y;
        if (buffer_row < 0 || buffer_row >= world->height) continue;
        uint32_t* const line = world->pixels + (size_t)buffer_row * (size_t)world->width;
        const int light_end = std::min(half, light_limit - dy - 1);
        if (light_end >= -half) put_row_run(world, line, (int64_t)cx - half, (int64_t)cx + light_end, light);
        const int rest = std::max(-half, light_limit - dy);
        const int shade_start = std::max(rest, shade_limit + 1);
        put_row_run(world, line, (int64_t)cx + rest, (int64_t)cx + std::min(half, shade_limit), plain);
        put_row_run(world, line, (int64_t)cx + shade_start, (int64_t)cx + half, shade);
    }
}

void paint_forest_tile(World* world, const LandscapeBand& band) {
    if (band.layer > 2) return;
    const LandscapeLayerSizes& sizes = landscape_layer_sizes[band.layer];
    const int q = sizes.forest_spacing;
    if (q == 0) return;  // the far band shows forest only as green ground
    const uint32_t key = hash_key(world->seed, 17u * band.layer + 0x1111u);
    const uint32_t foliage = band_green(band, 0.7f);
    const CellRange cells = visible_cells(world, band, q, 30);
    for (int64_t c = cells.first; c <= cells.last; ++c) {
        const uint32_t y = chain_hash(key, (int32_t)c);
        const int64_t x = q * c + (int)(cell_draw_hashed(y, 1) * (float)q);
        if (cell_draw_hashed(y, 0) > 0.55f * edge_fade(band, x)) continue;
        const int b = ground_under(world, band, x);
        const int sx = (int)(x - band.offset);
        const uint32_t f = scale_rgb(foliage, 0.88f + 0.2f * cell_draw_hashed(y, 3));
        const int r = sizes.crown_radius + (int)(2.0f * cell_draw_hashed(y, 2));
        fill_shaded_disc(world, sx, b - r - 1, r, -(r / 2), lighten(f, 0.16f), r / 3, scale_rgb(f, 0.82f), f);
        fill_span(world, sx, sx, b - 2, b + 2, scale_rgb(f, 0.55f));
        if (cell_draw_hashed(y, 4) < 0.5f)
            fill_shaded_disc(world, sx + r + 1, b - r + 1, r - 1, (1 - r) / 2, lighten(f, 0.10f), NO_SHADE, f, f);
    }
}

void paint_pine_forest_tile(World* world, const LandscapeBand& band) {
    if (band.layer > 2) return;
    const LandscapeLayerSizes& sizes = landscape_layer_sizes[band.layer];
    const int q = sizes.conifer_spacing;
    const uint32_t key = hash_key(world->seed, 71u * band.layer + 0xF0E5u);
    const uint32_t base_green = band_green(band, sizes.conifer_green);
    const CellRange cells = visible_cells(world, band, q, 30);
    for (int64_t c = cells.first; c <= cells.last; ++c) {
        const uint32_t y = chain_hash(key, (int32_t)c);
        const int64_t x = q * c + (int)(cell_draw_hashed(y, 1) * (float)q);
        if (cell_draw_hashed(y, 0) > 0.97f * edge_fade(band, x)) continue;
        const int b = ground_under(world, band, x);
        const int sx = (int)(x - band.offset);
        const float tree_height =
            band.scale * ((float)sizes.conifer_height_min +
                          cell_draw_hashed(y, 2) * (float)(sizes.conifer_height_max - sizes.conifer_height_min));
        const int hi = (int)tree_height;
        uint32_t p = scale_rgb(base_green, 0.9f + 0.2f * cell_draw_hashed(y, 4));
        // Some trees turn by day; at night every tree is green.
        if (band.night < 0.5f && cell_draw_hashed(y, 5) < 0.18f) p = mix_rgb(p, AUTUMN_ORANGE, 0.35f);
        const uint32_t light = lighten(p, 0.14f), shade = scale_rgb(p, 0.84f), trunk = scale_rgb(p, 0.6f);
        if (cell_draw_hashed(y, 3) < 0.62f) {
            // Three tiers, each widening downward from one pixel, the lower ones wider.
            int tier_rows = hi / 3;
            if (tier_rows < 3) tier_rows = 2;
            const int widest = (int)(0.46f * tree_height) + 2;
            for (int k = 0; k < hi; ++k) {
                const int tier = std::min(2, 3 * k / hi);
                int tier_width = ((tier + 2) * widest) / 4;
                if (tier_width < 3) tier_width = 2;
                const int wk = std::min(tier_width, ((k - (hi * tier) / 3) * tier_width) / tier_rows + 1);
                const int row = b - hi + 2 + k;
                // A row off the buffer shows nothing of this tier row.
                const int64_t buffer_row = (int64_t)row + world->view_offset_y;
                if (buffer_row < 0 || buffer_row >= world->height) continue;
                uint32_t* const line = world->pixels + (size_t)buffer_row * (size_t)world->width;
                const int64_t left = sx - wk / 2, right = left + wk - 1;
                put_row_run(world, line, left, right, p);
                if (wk > 2) {
                    put_row_run(world, line, left, left, light);
                    put_row_run(world, line, right, right, shade);
                }
            }
            fill_span(world, sx, sx, b + 1, b + 4, trunk);
        } else {
            int r = (int)(0.34f * tree_height);
            if (r < 3) r = 2;
            fill_shaded_disc(world, sx, b - hi + 2 + r, r, -(r / 2), light, r / 3, shade, p);
            fill_span(world, sx, sx, b - hi + 1 + 2 * r, b + 2, trunk);
        }
    }
}

void paint_city_tile(World* world, const LandscapeBand& band) {
    if (band.layer > 2) return;
    const LandscapeLayerSizes& sizes = landscape_layer_sizes[band.layer];
    const int q = sizes.city_cell_width;
    const float s = band.scale, n = band.night;
    const uint32_t key = hash_key(world->seed, 131u * band.layer + 0xC170u);
    const uint32_t grey = mix_rgb(band.tint, scale_rgb(BLOCK_GREY, band.dim), sizes.city_blend);
    const bool far = band.layer == 0;
    const bool windows = !(far && n < 0.2f);
    const int pitch = sizes.window_pitch, size = sizes.window_size;
    const CellRange cells = visible_cells(world, band, q, 30);
    for (int64_t c = cells.first; c <= cells.last; ++c) {
        const uint32_t y = chain_hash(key, (int32_t)c);
        if (cell_draw_hashed(y, 0) > 0.92f * edge_fade(band, q * c + q / 2)) continue;
        const int bw = q - 1 - (int)(2.0f * cell_draw_hashed(y, 1));
        const int half = bw / 2;
        const int x0 = (int)(q * c - band.offset), x1 = x0 + bw;
        // Everything a block draws, roof and windows included, lies in its
        // columns [x0, x1): a block in the margin beside the view shows nothing.
        if (x1 <= 0 || x0 >= world->width) continue;
        const int hr = sample_band_height(world, band, q * c + half);
        const float u2 = cell_draw_hashed(y, 2);
        // The square first: (range x u) x u rounds differently now and then.
        float bh = ((float)(sizes.block_height_max - sizes.block_height_min) * (u2 * u2) +
                    (float)sizes.block_height_min) * s;
        if (cell_draw_hashed(y, 8) < 0.13f) bh *= 1.45f;
        const int t = world->ground_row - hr - (int)bh;
        uint32_t o = scale_rgb(grey, 0.93f + 0.14f * cell_draw_hashed(y, 4));
        if (far) o = mix_rgb(o, world->palette.sky_horizon, 0.10f);

        const float u5 = cell_draw_hashed(y, 5);
        switch ((int)(6.0f * cell_draw_hashed(y, 3))) {
            case 1: {  // spire
                const int tip = t - (int)(9.0f * u5 * s) - 5;
                fill_span(world, x0 + half, x0 + half, tip, t, o);
                // The warning lights blink together in time, each cell one phase on.
                if (n > 0.3f && (truncate_wide(time_phase(world->total_time, 1.4f, 2.0) + (float)c) & 1))
                    plot_pixel(world, x0 + half, tip - 1, WARNING_LIGHT);
                break;
            }
            case 2:  // stepped top
                fill_span(world, x0 + 2, x1 - 3, t - (int)(6.0f * u5 * s) - 4, t, o);
                break;
            case 3:  // water tank on two legs
                if (!far) {
                    fill_span(world, x0 + 1, x0 + 3, t - 4, t - 2, scale_rgb(o, 0.9f));
                    fill_span(world, x0 + 1, x0 + 1, t - 1, t, o);
                    fill_span(world, x0 + 3, x0 + 3, t - 1, t, o);
                }
                break;
            case 4:  // sloped top
                for (int i = 0; i < bw; ++i) fill_span(world, x0 + i, x0 + i, t - (5 * i) / bw, t, o);
                break;
            default:  // flat roof
                break;
        }
        const int foot = world->ground_row - hr + 5;
        // The body between its lit left and shaded right edge columns.
        fill_span(world, x0 + 1, x1 - 2, t, foot, o);
        fill_span(world, x0, x0, t, foot, lighten(o, 0.07f));
        fill_span(world, x1 - 1, x1 - 1, t, foot, scale_rgb(o, 0.88f));

        if (!windows || pitch >= bw) continue;
        const float lit_chance = n > 0.05f ? (0.4f + 0.9f * cell_draw_hashed(y, 6)) * (0.86f * n + 0.06f) : 0.0f;
        // Unlit panes go dark at night and mirror the sky by day.
        const uint32_t unlit = n > 0.25f ? scale_rgb(o, 0.82f) : mix_rgb(o, world->palette.sky_middle, 0.2f);
        const uint32_t window_key = spread_chain_hash(key, (int32_t)c);
        const int window_bottom = world->ground_row - hr - 2;
        for (int r = t + 3; r < window_bottom; r += pitch) {
            // The buffer rows of this row of windows; a row wholly off the
            // buffer shows nothing, and its windows' draws have no other effect.
            const int64_t row_begin = std::max<int64_t>((int64_t)r + world->view_offset_y, 0);
            const int64_t row_end = std::min<int64_t>((int64_t)r + size + world->view_offset_y, world->height);
            if (row_begin >= row_end) continue;
            uint32_t* const line = world->pixels + (size_t)row_begin * (size_t)world->width;
            for (int m = 1; m + size < bw; m += pitch) {
                const int64_t column_begin = std::max<int64_t>((int64_t)x0 + m, 0);
                const int64_t column_end = std::min<int64_t>((int64_t)x0 + m + size, world->width);
                if (column_begin >= column_end) continue;
                // A draw is never below zero, so with no chance of light the
                // pane is unlit without asking the hash.
                uint32_t pane;
                if (lit_chance <= 0.0f) {
                    if (far) continue;
                    pane = unlit;
                } else {
                    const uint32_t y2 = chain_hash(window_key, (int32_t)(31u * (uint32_t)r + (uint32_t)m));
                    if (lit_chance > cell_draw_hashed(y2, 0)) pane = city_window_colours[y2 % 3u];
                    else if (!far) pane = unlit;
                    else continue;
                }
                uint32_t* p = line;
                for (int64_t row = row_begin; row < row_end; ++row, p += world->width)
                    for (int64_t column = column_begin; column < column_end; ++column) p[column] = pane;
            }
        }
    }
}

void draw_house(World* world, int x, int base, int width, int wall_height, int roof_height, uint32_t hash,
                unsigned layer, uint32_t tint, float night) {
    if (layer > 2) return;
    const LandscapeLayerSizes& sizes = landscape_layer_sizes[layer];
    const float dim = 1.0f - 0.62f * night;
    const uint32_t wall = mix_rgb(scale_rgb(house_wall_colours[hash % 6u], dim), tint, sizes.house_tint);
    const uint32_t roof = mix_rgb(scale_rgb(house_roof_colours[(hash / 8u) % 6u], dim), tint, sizes.house_tint);
    const int top = base - wall_height;
    const int cx = x + width / 2;

    fill_span(world, x, x + width - 1, top, base + 5, wall);
    fill_span(world, x + width - 2, x + width - 1, top, base + 5, scale_rgb(wall, 0.86f));
    // The roof overhangs the wall by two pixels on each side at its foot.
    for (int j = 0; j < roof_height; ++j) {
        const int half = ((width / 2 + 2) * (roof_height - j)) / roof_height;
        fill_span(world, cx - half, cx + half, top - 1 - j, top - 1 - j, j == 0 ? scale_rgb(roof, 0.8f) : roof);
    }
    if (layer == 0) return;  // far houses are plain blocks under a roof
    if (cell_draw_hashed(hash, 9) < 0.6f) {
        const int chimney = x + (2 * width) / 3;
        fill_span(world, chimney, chimney + 1, top - roof_height - 2, top - roof_height + roof_height / 3,
                  scale_rgb(roof, 0.75f));
    }
    uint32_t window;
    if (night > 0.3f) window = cell_draw_hashed(hash, 10) < 0.25f ? scale_rgb(wall, 0.7f) : LIT_WINDOW;
    else window = mix_rgb(DAY_WINDOW, tint, 0.3f);
    const int z = sizes.house_window;
    const int right_end = x + width - 1 - (layer == 1 ? 2 : 3);
    fill_span(world, x + 2, x + 1 + z, top + 2, top + 1 + z, window);
    fill_span(world, right_end - z + 1, right_end, top + 2, top + 1 + z, window);
    fill_span(world, cx - 1, cx, base - (layer == 1 ? 4 : 5), base - 1, scale_rgb(roof, 0.9f));
}

void paint_village_tile(World* world, const LandscapeBand& band) {
    if (band.layer > 2) return;
    const LandscapeLayerSizes& sizes = landscape_layer_sizes[band.layer];
    const int q = sizes.village_spacing;
    const uint32_t key = hash_key(world->seed, 53u * band.layer + 0x5B0Bu);
    const uint32_t bush = band_green(band, sizes.bush_green);
    const uint32_t bush_light = lighten(bush, 0.14f), bush_shade = scale_rgb(bush, 0.84f),
                   stem = scale_rgb(bush, 0.55f);
    const CellRange cells = visible_cells(world, band, q, 40);
    for (int64_t c = cells.first; c <= cells.last; ++c) {
        const uint32_t y = chain_hash(key, (int32_t)c);
        const int64_t x = q * c + (int)(cell_draw_hashed(y, 1) * (float)(q / 4));
        const float g = edge_fade(band, x);
        if (cell_draw_hashed(y, 0) < 0.8f * g) {
            const int width = sizes.house_width_min +
                              (int)((float)(sizes.house_width_max - sizes.house_width_min) * cell_draw_hashed(y, 2));
            const int wall = (int)((float)(int)(3.0f * cell_draw_hashed(y, 3)) + band.scale * (float)sizes.wall_height);
            int roof = (2 * width) / 5;
            if (roof < 4) roof = 3;
            const int base = ground_under(world, band, x + width / 2);
            const uint32_t house_hash = lowbias32(spread_chain_hash(key, (int32_t)c) ^ 0xA632E2AEu);
            draw_house(world, (int)(x - band.offset), base, width, wall, roof, house_hash, band.layer, band.tint,
                       band.night);
        }
        // A bush stands whether or not the cell holds a house.
        if (cell_draw_hashed(y, 4) < 0.62f * g) {
            const int64_t bx = x + (int)(6.0f * cell_draw_hashed(y, 5)) + q / 2 + 4;
            const int base = ground_under(world, band, bx);
            const int r = sizes.bush_radius + (int)(2.0f * cell_draw_hashed(y, 6));
            const int sx = (int)(bx - band.offset);
            fill_shaded_disc(world, sx, base - r - 2, r, -(r / 2), bush_light, r / 3, bush_shade, bush);
            fill_span(world, sx, sx, base - 3, base + 2, stem);
        }
    }
}

namespace {

// Barn profile: how far each roof row steps in from the walls, bottom up.
constexpr int barn_roof_inset[6] = {0, 2, 4, 7, 8, 9};

void draw_barn_with_silo(World* world, const LandscapeBand& band, const LandscapeLayerSizes& sizes, int xs, int b) {
    const float v = sizes.farm_scale, s = band.scale, r = sizes.tint_strength;
    const int full = (int)(22.0f * v);
    const int bwid = full & ~1, half = full / 2, c1 = bwid / 3, c2 = bwid / 6;
    const int bh = (int)(12.0f * v * s), dh = (3 * bh) / 4;
    const uint32_t red = band_colour(band, 0xB8452E, r);     // (184, 69, 46)
    const uint32_t brown = band_colour(band, 0x5A3A34, r);   // (90, 58, 52)
    const uint32_t frame = band_colour(band, 0xF4EBDD, r);   // (244, 235, 221)
    const uint32_t silo = band_colour(band, 0xB9C2CC, r);    // (185, 194, 204)

    fill_span(world, xs, xs + bwid - 1, b - bh, b + 5, red);
    fill_span(world, xs + bwid - 2, xs + bwid - 1, b - bh, b + 5, scale_rgb(red, 0.84f));
    for (int k = 0; k < 6 && 2 * barn_roof_inset[k] < bwid; ++k) {
        const int inset = barn_roof_inset[k], row = b - bh - 1 - k;
        fill_span(world, xs - 1 + inset, xs + bwid - inset, row, row, k == 0 ? scale_rgb(brown, 0.9f) : brown);
    }
    if (band.layer >= 1) {
        const int door = xs + half - c2;
        fill_span(world, door, door + c1 - 1, b - dh, b - 1, frame);
        fill_span(world, door + 1, door + c1 - 2, b - dh + 1, b - 1, red);
        // A tall enough door has dh >= 3, so the brace's divisor is at least 1.
        if (bh > 3 && dh > 2) {
            const int rows = dh < 4 ? 1 : dh - 2;
            for (int j = 1; j <= rows; ++j) {
                const int d = (j * (c1 - 3)) / (dh - 2);
                plot_pixel(world, door + 1 + d, b - dh + j, frame);
                plot_pixel(world, xs + half + c2 - 2 - d, b - dh + j, frame);
            }
        }
    }
    const int sx = xs + bwid + 2, sw = sizes.silo_width, st = b - (int)(24.0f * v * s);
    fill_span(world, sx, sx + sw - 1, st, b + 5, silo);
    fill_span(world, sx + sw - 2, sx + sw - 1, st, b + 5, scale_rgb(silo, 0.82f));
    for (int k = 0; k <= sw / 2; ++k) {
        const int row = st - sw / 2 + k;
        fill_span(world, sx + k, sx + sw - 1 - k, row, row, scale_rgb(silo, 0.9f));
    }
}

void draw_windmill(World* world, const LandscapeBand& band, const LandscapeLayerSizes& sizes, int xs, int b,
                   int64_t cell) {
    const float v = sizes.farm_scale, r = sizes.tint_strength;
    const int th = (int)(26.0f * v * band.scale), sl = (int)(11.0f * v), qd = th / 3 + 1;
    const uint32_t stone = band_colour(band, 0xE8E0D0, r);         // (232, 224, 208)
    const uint32_t sail = band_colour(band, 0xF6F0E4, 0.6f * r);   // (246, 240, 228)
    for (int k = 0; k < th; ++k) {
        const int ws = (th - k) / qd, hw = (ws + 1) / 2;
        fill_span(world, xs - 1 - hw, xs + 1 + ws - hw, b - k, b - k, stone);
    }
    if (sl > 1) {
        // The sails turn at 0.9 rad/s, each cell one radian on from its neighbour.
        for (int k = 0; k < 4; ++k) {
            const double a = 0.9 * world->total_time + (double)cell + k * 1.5707963;
            const double ca = cos(a), sa = sin(a);
            for (int d = 2; d <= sl; ++d) {
                const int px = xs + (int)floor(ca * d + 0.5), py = b - th + (int)floor(sa * d + 0.5);
                plot_pixel(world, px, py, sail);
                if (d > sl / 2) {
                    if (sa > 0.3) plot_pixel(world, px + 1, py, sail);
                    if (ca <= 0.3) plot_pixel(world, px, py + 1, sail);
                }
            }
        }
    }
    fill_span(world, xs - 1, xs + 1, b - th - 1, b - th + 1, scale_rgb(stone, 0.8f));
}

// `spread` is the farm cell's spread chain hash, which keys the house.
void draw_farmhouse(World* world, const LandscapeBand& band, const LandscapeLayerSizes& sizes, int xs, int b,
                    uint32_t spread) {
    const float v = sizes.farm_scale;
    const int full = (int)(16.0f * v);
    const int width = full & ~1;
    int roof = (2 * width) / 5;
    if (roof < 4) roof = 3;
    draw_house(world, xs, b, width, (int)(8.0f * v * band.scale), roof,
               lowbias32(spread ^ 0xA863204Au), band.layer, band.tint, band.night);
    if (band.layer == 0) return;
    const uint32_t hay = band_colour(band, 0xE0B850, sizes.tint_strength);  // (224, 184, 80)
    const uint32_t hay_shade = scale_rgb(hay, 0.85f);
    for (int j = 0; j < 3; ++j) {
        const int x0 = xs + (full | 1) + 9 * j;
        fill_span(world, x0 + 1, x0 + 6, b + 2, b + 2, hay_shade);
        fill_span(world, x0, x0 + 6, b + 1, b + 1, hay);
        fill_span(world, x0 + 1, x0 + 6, b, b, hay);
        fill_span(world, x0 + 1, x0 + 5, b - 1, b - 1, hay);
    }
}

}  // namespace

void paint_farmland_tile(World* world, const LandscapeBand& band) {
    if (band.layer > 2) return;
    const LandscapeLayerSizes& sizes = landscape_layer_sizes[band.layer];
    const int q = farm_spacing[band.layer];
    const uint32_t key = hash_key(world->seed, 41u * band.layer + 0xFA2Au);
    const CellRange cells = visible_cells(world, band, q, 50);
    for (int64_t c = cells.first; c <= cells.last; ++c) {
        const uint32_t y = chain_hash(key, (int32_t)c);
        const int64_t x = q * c + (int)(cell_draw_hashed(y, 1) * (float)(q - 30)) + 8;
        if (cell_draw_hashed(y, 0) > 0.85f * edge_fade(band, x)) continue;
        const int b = ground_under(world, band, x);
        const int xs = (int)(x - band.offset);
        switch ((int)(4.0f * cell_draw_hashed(y, 2))) {
            case 1: draw_windmill(world, band, sizes, xs, b, c); break;
            case 2: draw_farmhouse(world, band, sizes, xs, b, spread_chain_hash(key, (int32_t)c)); break;
            default: draw_barn_with_silo(world, band, sizes, xs, b); break;
        }
    }
}
