/*
 * Tests the deterministic hashing and random helpers: the lowbias32 mixer, the xorshift stream
 * held in World::rng_state, 24-bit unit fractions, position hashes keyed per world, float and
 * double value noise, and the floor and column conversions. Most tests rebuild a result from the
 * same formula and constants and compare exactly. Any change to the order of mixing, an added
 * constant or the bits read therefore fails here rather than silently shifting generated values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "maths/clamp.h"
#include "world/random.h"
#include "world/world.h"

TEST(Random, lowbias32_fixes_zero_and_mixes) {
    // Zero is a fixed point of the mixer, so a zero input comes back as zero.
    EXPECT_EQ(lowbias32(0u), 0u);
    EXPECT_NE(lowbias32(1u), 1u);
    EXPECT_NE(lowbias32(1u), lowbias32(2u));
}

TEST(Random, xorshift_stream_from_one_gives_270369) {
    World w{};
    w.rng_state = 1;
    // One step from state 1 returns 270369 and also stores it as the new state, so the value
    // returned and the state are the same word.
    EXPECT_EQ(rng_next(&w), 270369u);
    EXPECT_EQ(w.rng_state, 270369u);
}

TEST(Random, unit_fractions_never_reach_one_and_use_their_own_bits) {
    // All ones gives the largest 24-bit fraction, (2^24 − 1) / 2^24, which is still below 1.
    EXPECT_LT(hash_unit(0xFFFFFFFFu), 1.0f);
    EXPECT_LT(rng_unit(0xFFFFFFFFu), 1.0f);
    // hash_unit reads the low 24 bits, rng_unit the high 24 bits.
    EXPECT_EQ(hash_unit(0xFF000000u), 0.0f);
    EXPECT_EQ(rng_unit(0x000000FFu), 0.0f);
    // 0x00800000 is 2^23, so the low 24 bits are divided by 2^24 to give 0.5. rng_unit does the
    // same with the top 24 bits: 0x80000000 shifted down 8 bits is 0x00800000.
    EXPECT_EQ(hash_unit(0x00800000u), 0.5f);
    EXPECT_EQ(rng_unit(0x80000000u), 0.5f);
}

TEST(Random, cell_draw_zero_is_the_place_hash_and_addends_follow_the_series) {
    const uint32_t key = hash_key(12345u, 0xABCDu);
    for (int32_t c : {-70000, -1, 0, 1, 99, 2000000000}) {
        // Draw 0 of a cell is exactly the unit fraction of place_hash. The cells include negatives
        // and values near INT32_MAX, so the result must not depend on the sign or size of the
        // cell.
        EXPECT_EQ(cell_draw(key, c, 0), hash_unit(place_hash(key, c))) << c;
        const uint32_t y = chain_hash(key, c);
        // Draws 9 and 1 multiply the chain hash by 0x9E3779B1 and add the listed per-index
        // constants. Changing either addend breaks these lines.
        EXPECT_EQ(cell_draw(key, c, 9), hash_unit(lowbias32(y * 0x9E3779B1u + 0xB66D632Au))) << c;
        EXPECT_EQ(cell_draw(key, c, 1), hash_unit(lowbias32(y * 0x9E3779B1u + 0x870F0FD2u))) << c;
    }
}

TEST(Random, place_hash_wraps_for_large_and_negative_positions) {
    // i + 0x7F4A7C15 overflows a signed int for large i; it must wrap as uint32.
    const uint32_t key = 0x1234567u;
    // chain_hash is lowbias32(lowbias32(i + 0x7F4A7C15) ^ key), with the addition done in uint32.
    // 0x7FFFFFFF + 0x7F4A7C15 wraps past 2^32.
    EXPECT_EQ(chain_hash(key, INT32_MAX), lowbias32(lowbias32(0x7FFFFFFFu + 0x7F4A7C15u) ^ key));
    // −1 read as uint32 is 0xFFFFFFFF, and adding 0x7F4A7C15 wraps to 0x7F4A7C14.
    EXPECT_EQ(chain_hash(key, -1), lowbias32(lowbias32(0x7F4A7C14u) ^ key));
    // place_hash mixes the chain hash once more, its multiply and add wrapping as well.
    for (int32_t i : {INT32_MIN, -1, 5, INT32_MAX}) {
        EXPECT_EQ(place_hash(key, i), lowbias32(chain_hash(key, i) * 0x9E3779B1u + 0x01234567u)) << i;
        EXPECT_EQ(hash_unit(place_hash(key, i)), cell_draw(key, i, 0)) << i;
    }
}

TEST(Random, salted_unit_adds_the_salt_before_mixing) {
    EXPECT_EQ(hash_unit_salted(100u, 0x01234567u), hash_unit(lowbias32(100u + 0x01234567u)));
    // The salt is added in uint32 before mixing, so 0xFFFFFFFF + 2 wraps to 1.
    EXPECT_EQ(hash_unit_salted(0xFFFFFFFFu, 2u), hash_unit(lowbias32(1u)));
}

TEST(ValueNoise, exact_at_lattice_points_including_negative_cells) {
    const uint32_t key = hash_key(777u, 0x6E0Du);
    for (int i : {-3, -1, 0, 1, 7}) {
        const float x = 210.0f * (float)i;
        // At an exact multiple of the cell size, the noise returns cell i's lattice value
        // unchanged, with no blending error, for negative cells as well.
        EXPECT_EQ(value_noise(key, x, 210.0f), hash_unit(place_hash(key, i))) << i;
    }
}

TEST(ValueNoise, continuous_across_cell_borders_with_flat_slope) {
    const uint32_t key = hash_key(31337u, 0x77u);
    for (float border : {-142.0f, 0.0f, 71.0f, 710.0f}) {
        const float at = value_noise(key, border, 71.0f);
        const float before = value_noise(key, border - 0.01f, 71.0f);
        const float after = value_noise(key, border + 0.01f, 71.0f);
        // A linear blend across a 71 px cell could move up to 0.01 / 71 ≈ 1.4e-4 in 0.01 px, which
        // is above the 1e-4 tolerance. These checks therefore need the slope to flatten at each
        // lattice point.
        EXPECT_NEAR(before, at, 1e-4f) << border;
        EXPECT_NEAR(after, at, 1e-4f) << border;
    }
    for (int k = 0; k < 500; ++k) {
        const float v = value_noise(key, -900.0f + 3.7f * (float)k, 71.0f);
        // The sampled values span about 1850 px and must all stay in [0, 1).
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 1.0f);
    }
}

TEST(Random, floor_div_and_world_column_round_down_and_saturate) {
    // floor_div rounds toward negative infinity: −1/24 gives −1, −24/24 gives −1, −25/24 gives −2,
    // and 23/24 gives 0.
    EXPECT_EQ(floor_div(-1, 24), -1);
    EXPECT_EQ(floor_div(-24, 24), -1);
    EXPECT_EQ(floor_div(-25, 24), -2);
    EXPECT_EQ(floor_div(23, 24), 0);
    EXPECT_EQ(world_column(-0.5), -1);
    EXPECT_EQ(world_column(41234.9), 41234);
    // Out-of-range values saturate to the int32 limits, and NaN maps to the lower limit.
    EXPECT_EQ(world_column(1e12), INT32_MAX);
    EXPECT_EQ(world_column(-1e12), INT32_MIN);
    EXPECT_EQ(world_column(NAN), INT32_MIN);
}

TEST(Random, world_column_wide_rounds_down_past_2_31_and_narrows_to_world_column) {
    const struct {
        double x;
        int64_t column;
    } cases[] = {{-0.5, -1},
                 {41234.9, 41234},
                 {2147483647.5, 2147483647},
                 {2147483648.0, INT64_C(2147483648)},
                 {11000000123.75, INT64_C(11000000123)},
                 {-11000000123.25, INT64_C(-11000000124)},
                 {1e300, WIDE_COLUMN_LIMIT},
                 {-1e300, -WIDE_COLUMN_LIMIT},
                 {NAN, -WIDE_COLUMN_LIMIT}};
    for (const auto& c : cases) {
        EXPECT_EQ(world_column_wide(c.x), c.column) << c.x;
        // world_column_wide floors in int64 and clamps to ±WIDE_COLUMN_LIMIT, with NaN going to
        // the lower limit. Saturating that result to int32 always reproduces world_column, so the
        // two stay consistent.
        EXPECT_EQ(saturate_to_int32(world_column_wide(c.x)), world_column(c.x)) << c.x;
    }
}

TEST(Random, wide_value_noise_follows_the_lattice_far_past_single_precision) {
    // At ten years of travel a float x is a multiple of 1024; the double one
    // still finds each lattice value at its cell's start and moves between them.
    const uint32_t key = 0x2468ACE1u;
    const double far = 11000000000.0;
    // far / 9 is about 1.22e9 cells, so every i here is still below INT32_MAX and the (int32_t)
    // cast of the cell index is exact.
    const int64_t first_cell = (int64_t)(far / 9.0) + 1;
    for (int64_t i = first_cell; i < first_cell + 50; ++i) {
        EXPECT_EQ(value_noise_wide(key, 9.0 * (double)i, 9.0f), hash_unit(place_hash(key, (int32_t)i))) << i;
        const float a = value_noise_wide(key, 9.0 * (double)i, 9.0f);
        const float b = value_noise_wide(key, 9.0 * (double)(i + 1), 9.0f);
        const float middle = value_noise_wide(key, 9.0 * (double)i + 4.5, 9.0f);
        // At a cell's midpoint the blend gives the mean of the two lattice values at its ends.
        EXPECT_NEAR(middle, 0.5f * (a + b), 1e-5f) << i;
    }
    // Near the origin it gives what value_noise gives, to rounding.
    for (int k = -300; k < 300; ++k) {
        const float x = 3.7f * (float)k;
        // Near the origin, where float x is still exact, the double version matches the float one
        // within 1e-5.
        EXPECT_NEAR(value_noise_wide(key, (double)x, 71.0f), value_noise(key, x, 71.0f), 1e-5f) << x;
    }
}
