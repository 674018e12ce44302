// The three parallax landscape bands: tile types, outlines and the ground fill.
// The objects standing on the bands are drawn in landscape_tiles.cpp.
#include "scenery/landscape.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "maths/colour.h"
#include "maths/smooth.h"
#include "paint/primitives.h"
#include "paint/view_cells.h"
#include "scenery/scenery.h"
#include "world/random.h"

namespace {

// Neighbouring tiles step through this order by 3 or 4 places, so a type
// rarely repeats: mountains, city, pine forest, village, forest, mesa, farmland.
constexpr uint8_t landscape_type_order[LANDSCAPE_COUNT] = {0, 3, 2, 4, 1, 6, 5};

// Height scale of each type's outline, by Landscape value.
constexpr float landscape_type_scale[LANDSCAPE_COUNT] = {1.0f, 1.0f, 0.52f, 0.3f, 0.36f, 0.5f, 0.82f};

// Field strips of the middle and near bands: wheat, green, ploughed, young crop.
constexpr uint32_t crop_colours[4] = {0xD8C060, 0x6FB050, 0x9A7A4A, 0xA8D060};

// Per band, far to near.
constexpr float ground_green_strength[3] = {0.75f, 1.0f, 1.0f};
constexpr float ground_rock_strength[3] = {0.5f, 0.62f, 0.62f};

constexpr uint32_t MESA_ROCK = 0xC8683A;    // (200, 104, 58)
constexpr uint32_t MESA_STRATUM = 0x8A3A22; // (138, 58, 34)

// Field strips are 34 band pixels wide; their stripes stop 22 rows down.
constexpr int CROP_STRIP_WIDTH = 34;
constexpr int CROP_STRIPE_DEPTH = 21;

// Columns of the ground fill that share their lower rows.
constexpr int FILL_RUN = 32;

// Keys of the outline noise octaves: one family per band.
uint32_t profile_key(uint32_t seed, unsigned layer, uint32_t salt) {
    return (seed + 1000u * layer + salt) * HASH_KEY_MULTIPLIER;
}

// An outline value made a whole, even number of pixels (outlines step by two rows).
int even_height(float g) {
    if (!(g > -1.0e8f && g < 1.0e8f)) return 0;
    return (int)g & ~1;
}

// Weight of a tile's own type at offset h into a tile of width I: one half at
// a border, rising to one from 14 % of the tile width inwards.
float own_type_weight(int h, int tile_width) {
    const int d = std::min(h, tile_width - 1 - h);
    const float a = (float)d / (0.14f * (float)tile_width);
    return smoothstep_clamped(a) * 0.5f + 0.5f;
}

// The neighbour whose outline a column blends toward: the nearer side's tile.
int32_t neighbour_tile(int32_t tile, int h, int tile_width) {
    return (int32_t)((uint32_t)tile + (h >= tile_width / 2 ? 1u : 0xFFFFFFFFu));
}

bool is_green_type(Landscape t) {
    return t == LANDSCAPE_FOREST || t == LANDSCAPE_PINE_FOREST || t == LANDSCAPE_VILLAGE || t == LANDSCAPE_FARMLAND;
}

// How strongly a green type's ground turns green.
float ground_green_amount(Landscape t) {
    switch (t) {
        case LANDSCAPE_FOREST: return 0.5f;
        case LANDSCAPE_PINE_FOREST: return 0.42f;
        case LANDSCAPE_VILLAGE: return 0.22f;
        case LANDSCAPE_FARMLAND: return 0.34f;
        default: return 0.0f;
    }
}

// The ground colour of a column moves toward its type's green or rock with the type's weight.
uint32_t colour_ground(uint32_t t, Landscape type, float weight, unsigned layer, uint32_t green, uint32_t rock) {
    if (is_green_type(type)) return mix_rgb(t, green, weight * ground_green_amount(type) * ground_green_strength[layer]);
    if (type == LANDSCAPE_MESA) return mix_rgb(t, rock, weight * ground_rock_strength[layer]);
    return t;
}

// The band offset: floor(camera_x x parallax), in 64 bits, since the near band
// passes the int range after four or five years of running.
int64_t band_offset(const World* world, double parallax) { return world_column_wide(world->camera_x * parallax); }


// Octave slots of the outline noise: three for mountains, two for each other family.
enum ProfileOctave {
    OCTAVE_MOUNTAIN_BROAD, OCTAVE_MOUNTAIN_MIDDLE, OCTAVE_MOUNTAIN_FINE,
    OCTAVE_ROLLING_BROAD, OCTAVE_ROLLING_FINE,
    OCTAVE_FLAT_BROAD, OCTAVE_FLAT_FINE,
    OCTAVE_MESA_TERRACE, OCTAVE_MESA_FINE,
    OCTAVE_COUNT
};

// Each octave's key salt and lattice spacing, cell + cell_per_layer x layer px.
struct OctaveSpec {
    uint32_t salt;
    int cell;
    int cell_per_layer;
};

constexpr OctaveSpec octave_specs[OCTAVE_COUNT] = {
    {0, 60, 20}, {7, 23, 0}, {13, 9, 0},   // mountains
    {0x5100, 84, 30}, {0x5109, 31, 10},    // forest, pine forest, farmland
    {0x5100, 120, 40}, {0x5109, 41, 0},    // city, village
    {0x511F, 46, 16}, {0x5105, 30, 0},     // mesa
};

float octave_cell(ProfileOctave slot, unsigned layer) {
    return (float)(octave_specs[slot].cell + octave_specs[slot].cell_per_layer * (int64_t)layer);
}

// The three peaks nearest a peak cell: where each stands (its cell's start and
// its place in the cell) and how high.
struct PeakCells {
    int64_t cell_start[3];
    float place[3];
    float position[3];  // cell start + place in single precision, for band positions near the start
    float height[3];
};

PeakCells find_peak_cells(uint32_t key, int64_t c, int64_t e, float lo, float range) {
    PeakCells p;
    for (int k = 0; k < 3; ++k) {
        const int64_t j = c - 1 + k;
        const uint32_t y = chain_hash(key, (int32_t)(uint32_t)j);
        p.cell_start[k] = j * e;
        p.place[k] = (float)e * cell_draw_hashed(y, 0);
        p.position[k] = (float)p.cell_start[k] + p.place[k];
        p.height[k] = lo + range * (0.35f + 0.65f * cell_draw_hashed(y, 1));
    }
    return p;
}

// How far band position x lies from peak k, in the precision x is taken in.
float peak_distance(float x, const PeakCells& cells, int k) { return fabsf(x - cells.position[k]); }
float peak_distance(double x, const PeakCells& cells, int k) {
    return fabsf((float)(x - ((double)cells.cell_start[k] + (double)cells.place[k])));
}

// Noise asked afresh at every call: for single samples at any x.
struct DirectNoise {
    uint32_t seed;
    unsigned layer;

    float octave(ProfileOctave slot, float x) const {
        return value_noise(profile_key(seed, layer, octave_specs[slot].salt), x, octave_cell(slot, layer));
    }
    float octave(ProfileOctave slot, double x) const {
        return value_noise_wide(profile_key(seed, layer, octave_specs[slot].salt), x, octave_cell(slot, layer));
    }
    PeakCells peaks(uint32_t key, int64_t c, int64_t e, float lo, float range) const {
        return find_peak_cells(key, c, e, lo, range);
    }
};

// Noise for a sweep across the band in x order: lattice values and peak cells
// are hashed once per cell instead of once per column. Same values as DirectNoise.
struct SweptNoise {
    ValueNoiseSweep sweeps[OCTAVE_COUNT] = {};
    bool peaks_ready = false;
    int64_t peak_cell = 0;
    PeakCells peak_cells{};

    SweptNoise(uint32_t seed, unsigned layer) {
        for (int k = 0; k < OCTAVE_COUNT; ++k) {
            sweeps[k].key = profile_key(seed, layer, octave_specs[k].salt);
            sweeps[k].cell = octave_cell((ProfileOctave)k, layer);
        }
    }
    float octave(ProfileOctave slot, float x) { return sweep_value_noise(&sweeps[slot], x); }
    float octave(ProfileOctave slot, double x) { return sweep_value_noise_wide(&sweeps[slot], x); }
    PeakCells peaks(uint32_t key, int64_t c, int64_t e, float lo, float range) {
        if (!peaks_ready || c != peak_cell) {
            peak_cells = find_peak_cells(key, c, e, lo, range);
            peak_cell = c;
            peaks_ready = true;
        }
        return peak_cells;
    }
};

// The mountains' outline at x: three octaves, jagged peaks mixed in by the
// palette's peak sharpness. Real is the precision x is taken in.
template <class Real, class Noise>
int mountain_profile(World* world, int64_t x, unsigned layer, float lo, float range, Noise& noise) {
    const Real fx = (Real)x;
    float g = (0.55f * noise.octave(OCTAVE_MOUNTAIN_BROAD, fx) + 0.30f * noise.octave(OCTAVE_MOUNTAIN_MIDDLE, fx) +
               0.15f * noise.octave(OCTAVE_MOUNTAIN_FINE, fx)) *
                  range +
              lo;
    const float p = world->palette.peak_sharpness;
    if (p > 0.01f) {
        // Jagged peaks: a tent of slope 0.85 on each of the three nearest peak cells.
        const int64_t e = 10 * (int64_t)layer + 56;
        const PeakCells cells = noise.peaks(profile_key(world->seed, layer, 99), floor_div64(x, e), e, lo, range);
        float peaks = 0.0f;
        for (int k = 0; k < 3; ++k) peaks = std::max(peaks, cells.height[k] - 0.85f * peak_distance(fx, cells, k));
        g = g * (1.0f - p) + std::max(0.35f * lo, peaks) * p;
    }
    return even_height(g);
}

// One type's outline at x, its octaves drawn from `noise`. Inlined: the fill
// asks it for every column, and a call costs as much as its arithmetic.
template <class Real, class Noise>
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline int profile_at(World* world, int64_t x, unsigned layer, int min_height, int max_height, Landscape type, Noise& noise) {
    if ((unsigned)type >= (unsigned)LANDSCAPE_COUNT) return 0;
    const float lo = (float)min_height;
    if (type == LANDSCAPE_MOUNTAINS)
        return mountain_profile<Real>(world, x, layer, lo, (float)((int64_t)max_height - min_height), noise);
    const Real fx = (Real)x;
    const float scale = landscape_type_scale[type];
    const float lo2 = lo * scale;
    const float hi2 = (float)max_height * scale;
    float m;
    if (type == LANDSCAPE_CITY || type == LANDSCAPE_VILLAGE) {
        m = 0.80f * noise.octave(OCTAVE_FLAT_BROAD, fx) + 0.20f * noise.octave(OCTAVE_FLAT_FINE, fx);
    } else if (type == LANDSCAPE_MESA) {
        // The first octave falls into four terraces: 0, 1/3, 2/3 and 1.
        const float terrace = (float)(int)(3.99f * noise.octave(OCTAVE_MESA_TERRACE, fx));
        m = 0.80f * terrace / 3.0f + 0.20f * noise.octave(OCTAVE_MESA_FINE, fx);
    } else {
        m = 0.68f * noise.octave(OCTAVE_ROLLING_BROAD, fx) + 0.32f * noise.octave(OCTAVE_ROLLING_FINE, fx);
    }
    return even_height(lo2 + (hi2 - lo2) * m);
}

// The blended outline at x, for a column already placed in its tile. Inlined
// for the same reason as profile_at.
template <class Real, class Noise>
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline int blend_height_in(World* world, int64_t x, unsigned layer, int lo, int hi, float own_weight, Landscape own,
                 Landscape neighbour, Noise& noise) {
    const int m = profile_at<Real>(world, x, layer, lo, hi, own, noise);
    // From 14 % of the tile width inwards the neighbour weighs nothing, and
    // m x 1 + 0 x other is m again: its profile is not asked for.
    if (neighbour == own || own_weight == 1.0f) return m & ~1;
    const int other = profile_at<Real>(world, x, layer, lo, hi, neighbour, noise);
    return even_height((float)m * own_weight + (1.0f - own_weight) * (float)other);
}

// blend_height_in with x in single precision where every band position is
// exact in it, and in double beyond.
template <class Noise>
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline int blend_height(World* world, int64_t x, unsigned layer, int lo, int hi, float own_weight, Landscape own,
                 Landscape neighbour, Noise& noise) {
    if (is_single_precision_column(x))
        return blend_height_in<float>(world, x, layer, lo, hi, own_weight, own, neighbour, noise);
    return blend_height_in<double>(world, x, layer, lo, hi, own_weight, own, neighbour, noise);
}


// Field stripes down one column, from stripe row e to end_e: pairs of rows,
// crop light first. The column's pixels lie `stride` apart; returns the pixel
// below the last stripe.
uint32_t* paint_crop_stripes(uint32_t* p, ptrdiff_t stride, int64_t e, int64_t end_e, uint32_t light, uint32_t dark) {
    const uint32_t stripe[2] = {light, dark};
    // A first row at an odd e ends its pair; then whole pairs; then a last
    // row that starts a pair.
    if (e < end_e && (e & 1)) {
        *p = stripe[(e >> 1) & 1];
        ++e, p += stride;
    }
    // Whole runs of four rows hold a pair of each colour, in the order of the first.
    const uint32_t upper = stripe[(e >> 1) & 1], lower = stripe[((e >> 1) + 1) & 1];
    for (; e + 4 <= end_e; e += 4, p += 4 * stride) {
        p[0] = upper;
        p[stride] = upper;
        p[2 * stride] = lower;
        p[3 * stride] = lower;
    }
    for (; e + 2 <= end_e; e += 2, p += 2 * stride) {
        const uint32_t colour = stripe[(e >> 1) & 1];
        p[0] = colour;
        p[stride] = colour;
    }
    if (e < end_e) {
        *p = stripe[(e >> 1) & 1];
        p += stride;
    }
    return p;
}

// Whether any row of the band can reach the buffer. The outline never rises
// more than the larger height bound above the ground row (or sinks as far
// below it); objects reach less than 100 s + 20 rows above the outline (a tall
// block with its spire) and 6 rows below it. High up in the sky the bands lie
// below the view, and skipping them there saves every column's outline.
bool band_can_show(const World* world, int min_height, int max_height) {
    const int64_t reach = std::max(std::llabs((int64_t)min_height), std::llabs((int64_t)max_height)) + 2;
    const int64_t above = reach + (int64_t)(100.0f * ((float)world->height / 180.0f)) + 20;
    const int64_t ground = (int64_t)world->ground_row + world->view_offset_y;
    return ground + reach + 6 >= 0 && ground - above < world->height;
}

}  // namespace

// The object painters sample the outline at scattered x, mostly rising: the
// noise lattice of the last cells and the types around the last tile serve
// the next sample when it falls in the same cells and tile.
struct LandscapeOutlineCache {
    SweptNoise noise;
    bool tile_ready;
    int64_t tile;
    Landscape before, own, after;
};

Landscape pick_landscape_type(World* world, int tile) {
    const int32_t forced = world->forced_landscape_type;
    if (forced >= 1 && forced <= LANDSCAPE_COUNT) return (Landscape)(forced - 1);
    const uint32_t spread = world->seed * HASH_KEY_MULTIPLIER;
    const uint32_t stride = 3u + (lowbias32(spread ^ 0x87E64F84u) & 1u);
    const uint32_t offset = lowbias32(spread ^ 0xBE72D505u) % 7u;
    const uint32_t jitter = chain_hash(hash_key(world->seed, 0xB603u), tile) & 1u;
    // Wrapping arithmetic for tiles far out, then a remainder that stays in 0..6.
    const int32_t j = (int32_t)(stride * (uint32_t)tile + offset + jitter);
    return (Landscape)landscape_type_order[non_negative_mod(j, 7)];
}

int sample_landscape_profile(World* world, int64_t x, unsigned layer, int min_height, int max_height, Landscape type) {
    DirectNoise noise{world->seed, layer};
    if (is_single_precision_column(x)) return profile_at<float>(world, x, layer, min_height, max_height, type, noise);
    return profile_at<double>(world, x, layer, min_height, max_height, type, noise);
}

int sample_landscape_height(World* world, int64_t x, unsigned layer, int min_height, int max_height, int tile_width) {
    if (tile_width <= 0) return 0;
    const int64_t tile = floor_div64(x, tile_width);
    const int h = (int)(x - tile * tile_width);
    const Landscape own = pick_landscape_type(world, (int32_t)tile);
    const Landscape neighbour = pick_landscape_type(world, neighbour_tile((int32_t)tile, h, tile_width));
    DirectNoise noise{world->seed, layer};
    return blend_height(world, x, layer, min_height, max_height, own_type_weight(h, tile_width), own, neighbour,
                        noise);
}

int sample_band_height(World* world, const LandscapeBand& band, int64_t x) {
    LandscapeOutlineCache* cache = band.outline;
    if (!cache || band.tile_width <= 0)
        return sample_landscape_height(world, x, band.layer, band.min_height, band.max_height, band.tile_width);
    const int64_t tile = floor_div64(x, band.tile_width);
    const int h = (int)(x - tile * band.tile_width);
    if (!cache->tile_ready || tile != cache->tile) {
        cache->tile_ready = true;
        cache->tile = tile;
        cache->before = pick_landscape_type(world, (int32_t)((uint32_t)tile - 1u));
        cache->own = pick_landscape_type(world, (int32_t)tile);
        cache->after = pick_landscape_type(world, (int32_t)((uint32_t)tile + 1u));
    }
    const Landscape neighbour = h >= band.tile_width / 2 ? cache->after : cache->before;
    return blend_height(world, x, band.layer, band.min_height, band.max_height,
                        own_type_weight(h, band.tile_width), cache->own, neighbour, cache->noise);
}

void draw_landscape_layer(World* world, double parallax, unsigned layer, int min_height, int max_height,
                          uint32_t tint, int snow_caps) {
    if (!world || !world->pixels || layer > 2) return;
    if (!band_can_show(world, min_height, max_height)) return;
    const int64_t wide_tile = truncate_wide(1500.0 * parallax);
    const int tile_width = (int)std::clamp<int64_t>(wide_tile, 60, 1 << 20);
    const int64_t w = band_offset(world, parallax);
    const float night = scene_darkness_at_altitude(world);

    LandscapeBand band{};
    band.layer = layer;
    band.offset = w;
    band.min_height = min_height;
    band.max_height = max_height;
    band.tile_width = tile_width;
    band.tint = tint;
    band.night = night;
    band.dim = 1.0f - 0.62f * night;
    band.scale = (float)world->height / 180.0f;
    LandscapeOutlineCache outline{SweptNoise(world->seed, layer), false, 0, LANDSCAPE_MOUNTAINS, LANDSCAPE_MOUNTAINS,
                                  LANDSCAPE_MOUNTAINS};
    band.outline = &outline;

    // Objects first; the ground fill then covers their feet.
    const CellRange tiles = cells_in_view(world, w, 70, tile_width);
    for (int64_t t = tiles.first; t <= tiles.last; ++t) {
        band.tile_start = t * tile_width;
        band.tile_end = band.tile_start + tile_width;
        switch (pick_landscape_type(world, (int)t)) {
            case LANDSCAPE_FOREST: paint_forest_tile(world, band); break;
            case LANDSCAPE_PINE_FOREST: paint_pine_forest_tile(world, band); break;
            case LANDSCAPE_CITY: paint_city_tile(world, band); break;
            case LANDSCAPE_VILLAGE: paint_village_tile(world, band); break;
            case LANDSCAPE_FARMLAND: paint_farmland_tile(world, band); break;
            default: break;
        }
    }

    // Ground fill, column by column. Colours that depend only on the band come first.
    const BiomePalette& palette = world->palette;
    const uint32_t green = mix_rgb(tint, scale_rgb(LANDSCAPE_LEAF_GREEN, 1.0f - 0.7f * night), 1.0f);
    const uint32_t rock = scale_rgb(MESA_ROCK, 1.0f - 0.65f * night);
    uint32_t crop_targets[4];
    for (int i = 0; i < 4; ++i) crop_targets[i] = scale_rgb(crop_colours[i], 1.0f - 0.6f * night);
    const bool snow_possible = snow_caps && palette.snow_cover > 0.5f;
    const float snow_line = (float)min_height + 0.55f * (float)((int64_t)max_height - min_height);
    const uint32_t crop_key = hash_key(world->seed, 0xF1E1u);
    const int width = world->width, height = world->height;
    const int64_t row_shift = world->view_offset_y;

    // The columns walk through the tiles; each tile's type is asked once.
    SweptNoise noise(world->seed, layer);
    bool look_ready = false, snowy = false, crop = false, strata = false, crop_strip_ready = false;
    Landscape look_own = LANDSCAPE_MOUNTAINS, look_neighbour = LANDSCAPE_MOUNTAINS;
    float look_weight = 0.0f;
    int64_t crop_strip = 0;
    uint32_t t = tint, stratum = 0, crop_dark = 0, crop_light = 0;
    int64_t tile = floor_div64(w, tile_width);
    int h = (int)(w - tile * tile_width);
    Landscape before = pick_landscape_type(world, (int32_t)((uint32_t)tile - 1u));
    Landscape own = pick_landscape_type(world, (int32_t)tile);
    Landscape after = pick_landscape_type(world, (int32_t)((uint32_t)tile + 1u));
    // The columns go in runs of FILL_RUN. Each column is drawn from its top
    // down to where its plain ground colour begins; below the lowest such row
    // of the run, every column holds its plain colour to the ground line, and
    // those rows are copied whole from the run's colours.
    const int64_t end = std::min<int64_t>((int64_t)world->ground_row + row_shift, (int64_t)height);
    for (int run = 0; run < width; run += FILL_RUN) {
        const int run_end = std::min(width, run + FILL_RUN);
        uint32_t plain[FILL_RUN];
        int64_t plain_from[FILL_RUN];
        int64_t shared_from = 0;
        for (int s = run; s < run_end; ++s, ++h) {
            // A column without pixels on the buffer, or striped to the ground,
            // keeps the run from sharing rows.
            plain_from[s - run] = end;
            if (h == tile_width) {
                h = 0;
                tile += 1;
                before = own;
                own = after;
                after = pick_landscape_type(world, (int32_t)((uint32_t)tile + 1u));
            }
            const int64_t x = w + s;
            const Landscape neighbour = h >= tile_width / 2 ? after : before;
            const float wa = own_type_weight(h, tile_width);
            const float wb = 1.0f - wa;
            const int z = blend_height(world, x, layer, min_height, max_height, wa, own, neighbour, noise);

            // Inside a tile the weights hold still, so the colours are worked out
            // again only where the weights, the types or the field strip change.
            if (!look_ready || own != look_own || neighbour != look_neighbour || wa != look_weight) {
                look_ready = true;
                look_own = own;
                look_neighbour = neighbour;
                look_weight = wa;
                t = colour_ground(colour_ground(tint, own, wa, layer, green, rock), neighbour, wb, layer, green, rock);
                const float mountain = (own == LANDSCAPE_MOUNTAINS ? wa : 0.0f) + (neighbour == LANDSCAPE_MOUNTAINS ? wb : 0.0f);
                snowy = snow_possible && mountain > 0.5f;
                crop = strata = false;
                if (layer >= 1) {
                    const auto is_field = [](Landscape k) { return k == LANDSCAPE_FOREST || k == LANDSCAPE_FARMLAND; };
                    const float field = (is_field(own) ? wa : 0.0f) + (is_field(neighbour) ? wb : 0.0f);
                    const float mesa = (own == LANDSCAPE_MESA ? wa : 0.0f) + (neighbour == LANDSCAPE_MESA ? wb : 0.0f);
                    crop = field > 0.5f;
                    strata = !crop && mesa > 0.5f;
                    if (strata) stratum = mix_rgb(t, MESA_STRATUM, 0.22f);
                }
                crop_strip_ready = false;
            }
            if (crop) {
                const int64_t strip = floor_div64(x, CROP_STRIP_WIDTH);
                if (!crop_strip_ready || strip != crop_strip) {
                    crop_strip_ready = true;
                    crop_strip = strip;
                    const uint32_t index = chain_hash(crop_key, (int32_t)(91u * layer + (uint32_t)strip)) & 3u;
                    crop_dark = mix_rgb(t, crop_targets[index], 0.3f);
                    crop_light = lighten(crop_dark, 0.06f);
                }
            }
            const int snow_depth =
                snowy && (float)z > snow_line ? (int)(((float)z - snow_line) / 5.0f) + 2 : 0;

            // Rows from the band's top edge down to the row above the ground line,
            // clipped; e counts rows from the top edge.
            const int64_t top = (int64_t)world->ground_row - z + row_shift;
            const int64_t first = std::max<int64_t>(top, 0);
            if (first >= end) {
                shared_from = end;
                continue;
            }
            uint32_t* p = world->pixels + (size_t)first * (size_t)width + (size_t)s;
            int64_t e = first - top;
            const int64_t rows = end - first;
            int64_t k = 0;
            for (; k < rows && e < snow_depth; ++k, ++e, p += width) *p = palette.snow;
            if (crop && e <= CROP_STRIPE_DEPTH) {
                // Pairs of rows, crop light first, down to the stripe depth.
                const int64_t stripe_rows = std::min(rows, k + CROP_STRIPE_DEPTH + 1 - e) - k;
                p = paint_crop_stripes(p, width, e, e + stripe_rows, crop_light, crop_dark);
                k += stripe_rows;
                e += stripe_rows;
            } else if (strata) {
                // Two dark rows in every seven, counted from the top edge.
                for (int64_t phase = e % 7; k < rows; ++k, p += width) {
                    *p = phase <= 1 ? stratum : t;
                    if (++phase == 7) phase = 0;
                }
            }
            plain[s - run] = t;
            plain_from[s - run] = first + k;
            shared_from = std::max(shared_from, first + k);
        }
        // Each column's plain colour down to the shared rows, then the shared rows whole.
        for (int s = run; s < run_end; ++s) {
            const int64_t from = plain_from[s - run];
            if (from >= shared_from) continue;
            uint32_t* p = world->pixels + (size_t)from * (size_t)width + (size_t)s;
            for (int64_t row = from; row < shared_from; ++row, p += width) *p = plain[s - run];
        }
        for (int64_t row = shared_from; row < end; ++row)
            std::copy(plain, plain + (run_end - run), world->pixels + (size_t)row * (size_t)width + (size_t)run);
    }
}
