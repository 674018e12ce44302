// Random numbers and place-bound hashes. Dynamic choices draw from the world's
// xorshift32 stream; anything bound to a place hashes its position with a key
// made from a seed and a salt, so the world at a given x always looks the same.
// All hash arithmetic wraps as uint32_t.
#pragma once

#include <cmath>
#include <cstdint>

#include "maths/clamp.h"
#include "maths/smooth.h"
#include "world/world.h"

// The golden-ratio multiplier that turns a seed (or seed XOR salt) into a key.
constexpr uint32_t HASH_KEY_MULTIPLIER = 0x9E3779B1u;

// Integer finaliser: a well-mixed 32-bit value from any 32-bit value.
inline uint32_t lowbias32(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

// Unit fraction of a hash: its low 24 bits over 2^24, in [0, 1).
inline float hash_unit(uint32_t h) {
    return (float)(h & 0xFFFFFFu) * (1.0f / 16777216.0f);
}

// Unit fraction of a hash under a per-use salt: hash_unit(lowbias32(h + salt)).
inline float hash_unit_salted(uint32_t h, uint32_t salt) {
    return hash_unit(lowbias32(h + salt));
}

// Advances the world's xorshift32 stream (shifts 13, 17, 5) and returns the new state.
inline uint32_t rng_next(World* world) {
    uint32_t x = world->rng_state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    world->rng_state = x;
    return x;
}

// Unit fraction of a stream value: its high 24 bits over 2^24, in [0, 1).
inline float rng_unit(uint32_t x) {
    return (float)(x >> 8) * (1.0f / 16777216.0f);
}

// One draw from the world's stream: rng_unit(rng_next(world)).
inline float rng_draw(World* world) {
    return rng_unit(rng_next(world));
}

// Key of a place-bound hash: (seed XOR salt) x 0x9E3779B1.
inline uint32_t hash_key(uint32_t seed, uint32_t salt) {
    return (seed ^ salt) * HASH_KEY_MULTIPLIER;
}

// Hash of position i under key K before the final spread.
inline uint32_t chain_hash(uint32_t key, int32_t i) {
    return lowbias32(lowbias32((uint32_t)i + 0x7F4A7C15u) ^ key);
}

// Place-bound hash of position i under key K.
inline uint32_t place_hash(uint32_t key, int32_t i) {
    return lowbias32(chain_hash(key, i) * HASH_KEY_MULTIPLIER + 0x01234567u);
}

// Draw k from a cell's chain hash y: any number of independent values per cell.
inline float cell_draw_hashed(uint32_t y, uint32_t k) {
    return hash_unit(lowbias32(y * HASH_KEY_MULTIPLIER + 0x01234567u + k * 0x85EBCA6Bu));
}

// Draw k of grid cell c under key K; draw 0 equals hash_unit(place_hash(K, c)).
inline float cell_draw(uint32_t key, int32_t cell, uint32_t k) {
    return cell_draw_hashed(chain_hash(key, cell), k);
}

// Lattice value noise in [0, 1): smooth between hashed values at multiples of `cell`.
inline float value_noise(uint32_t key, float x, float cell) {
    const float q = x / cell;
    const int32_t i = (int32_t)floorf(q);
    const float t = q - (float)i;
    const float a = hash_unit(place_hash(key, i));
    const float b = hash_unit(place_hash(key, (int32_t)((uint32_t)i + 1u)));
    return a + (b - a) * smoothstep_unclamped(t);
}

// value_noise for a caller that walks x in order: the two lattice values are
// hashed again only when x enters a new cell, and the result is exactly
// value_noise(key, x, cell). Zero-initialise, then keep key and cell fixed.
struct ValueNoiseSweep {
    uint32_t key;
    float cell;
    int32_t index;
    float a;
    float b;
    bool primed;
};

// Hashes the lattice values of cell i; kept out of line so the common case,
// x still in the same cell, stays small enough to inline.
#if defined(__GNUC__)
__attribute__((noinline))
#endif
inline void enter_value_noise_cell(ValueNoiseSweep* s, int32_t i) {
    s->index = i;
    s->a = hash_unit(place_hash(s->key, i));
    s->b = hash_unit(place_hash(s->key, (int32_t)((uint32_t)i + 1u)));
    s->primed = true;
}

inline float sweep_value_noise(ValueNoiseSweep* s, float x) {
    const float q = x / s->cell;
    // floorf(q) without the library call: truncate, then step down below zero.
    int32_t i = (int32_t)q;
    if ((float)i > q) --i;
    if (!s->primed || i != s->index) enter_value_noise_cell(s, i);
    const float t = q - (float)i;
    return s->a + (s->b - s->a) * smoothstep_unclamped(t);
}

// The lattice cell of a world x taken in double, for x past the reach of
// single precision, and the fraction of the way across it. The cell number
// wraps to 32 bits for its hash: a seam once every 2^32 cells, which at the
// hero's pace even the finest lattice (9 px) reaches only after some 36 years.
struct LatticePoint {
    int32_t index;
    float fraction;
};
inline LatticePoint locate_lattice_point(double x, float cell) {
    double q = x / (double)cell;
    if (!(fabs(q) < 9.0e18)) q = 0.0;  // NaN, or past the int64 range
    // floor(q) without the library call: truncate, then step down below zero.
    int64_t i = (int64_t)q;
    if ((double)i > q) --i;
    return {(int32_t)(uint32_t)i, (float)(q - (double)i)};
}

// value_noise of a world x in double: the same lattice, with the cell and the
// fraction worked out without rounding x to single precision first.
inline float value_noise_wide(uint32_t key, double x, float cell) {
    const LatticePoint p = locate_lattice_point(x, cell);
    const float t = p.fraction;
    const float a = hash_unit(place_hash(key, p.index));
    const float b = hash_unit(place_hash(key, (int32_t)((uint32_t)p.index + 1u)));
    return a + (b - a) * smoothstep_unclamped(t);
}

// value_noise_wide along a sweep: exactly value_noise_wide(key, x, cell).
inline float sweep_value_noise_wide(ValueNoiseSweep* s, double x) {
    const LatticePoint p = locate_lattice_point(x, s->cell);
    if (!s->primed || p.index != s->index) enter_value_noise_cell(s, p.index);
    const float t = p.fraction;
    return s->a + (s->b - s->a) * smoothstep_unclamped(t);
}

// Floor division for grid cells that also works left of zero.
inline int32_t floor_div(int32_t a, int32_t b) {
    int32_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) q -= 1;
    return q;
}

// Floor division for 64-bit cell ranges (cells left of zero included).
inline int64_t floor_div64(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) q -= 1;
    return q;
}

// Remainder of v by a positive m in 0..m-1, also for negative v.
inline int64_t non_negative_mod(int64_t v, int64_t m) {
    int64_t r = v % m;
    if (r < 0) r += m;
    return r;
}

// The scenery painters' cell hash: the chain hash of position i under key K,
// spread by the golden-ratio multiplier once more (no further finaliser, so
// it differs from place_hash). Salted draws come from hash_unit_salted.
inline uint32_t spread_chain_hash(uint32_t key, int32_t i) {
    return chain_hash(key, i) * HASH_KEY_MULTIPLIER;
}

// A world x (which grows without bound) narrowed to an int column through
// int64, so a huge value saturates instead of overflowing the conversion.
inline int32_t world_column(double x) { return saturate_to_int32(floor(x)); }

// world_column in 64 bits, for columns that pass 2^31 (about two years of
// running at the hero's pace): floor(x), saturating at +-2^50 px (a million
// years of running; NaN at the low end, as in world_column), so that sums,
// differences and small multiples of columns, as the painters' patterns take
// them, never overflow. saturate_to_int32 of it is world_column.
constexpr int64_t WIDE_COLUMN_LIMIT = INT64_C(1125899906842624);
inline int64_t world_column_wide(double x) {
    const double f = floor(x);
    if (!(f >= -(double)WIDE_COLUMN_LIMIT)) return -WIDE_COLUMN_LIMIT;
    if (f > (double)WIDE_COLUMN_LIMIT) return WIDE_COLUMN_LIMIT;
    return (int64_t)f;
}

// Within 2^24 px of the origin every world column is exact in single
// precision, and there the world takes columns and positions as floats, as it
// always has, so the first days of running draw as they always did. Beyond,
// single precision rounds neighbouring columns together (2 px at day six, 256
// px at two years), so there positions go in double or 64-bit instead.
constexpr int64_t SINGLE_PRECISION_COLUMN_LIMIT = 16777216;
inline bool is_single_precision_column(int64_t column) {
    return column > -SINGLE_PRECISION_COLUMN_LIMIT && column < SINGLE_PRECISION_COLUMN_LIMIT;
}
// The same for a world x in double; NaN keeps to the single-precision path.
inline bool is_single_precision_position(double x) {
    return !(fabs(x) >= (double)SINGLE_PRECISION_COLUMN_LIMIT);
}
