/*
 * Defines the constant underground tables: five crystal colours, the footprints of ten fossil
 * kinds, three skull drawings and the egg layout of a nest. The skulls are plain row arrays with
 * fixed width constants, not RowSprites.
 */
#include "art/underground_art.h"

// For example, a draw of u = 0.63 gives int(3.15) = 3, the green entry, and u = 1.0 gives 5 mod 5
// = 0.
const uint32_t crystal_colours[CRYSTAL_COLOUR_COUNT] = {
    0x7DF9FF,  // cyan
    0xFF7AD9,  // pink
    0xB58CFF,  // violet
    0x6CFF8A,  // green
    0xFFD23F,  // gold
};

// Indexed by FossilKind: biped skeleton, large skull, ribcage, horned skull,
// scattered bones, egg nest, fish slab, trilobite slab, fern slab, medium skull.
const int32_t fossil_widths[FOSSIL_KIND_COUNT] = {36, 15, 28, 18, 28, 20, 18, 15, 16, 12};
const int32_t fossil_heights[FOSSIL_KIND_COUNT] = {27, 16, 17, 27, 16, 11, 17, 16, 16, 12};

const char* const sprite_fossil_skull_large[FOSSIL_SKULL_LARGE_ROWS] = {
    "..hhhhhhhhhhhhhhhh........",
    ".hbbbbbbbbbbbbbbbbhhh.....",
    "hbbbbbbbbbbbbbbbbbbbbbhh..",
    "bbbbbkkkbbbbbbkkbbbbbbbbh.",
    "bbbbkkkkkbbbkkkkbbbbbbbbbb",
    "bbbbbkkkbbbbkkkkbbbbbbbbbb",
    "sbbbbbbbbbbbbbbbbbbbbbbbbb",
    "ssbbbbbbbbbtbtbtbtbtbtbtbs",
    ".sskkkkkkkkkkkkkkkkkkkkkk.",
    "..sbbbbbbbbbtbtbtbtbtbtbb.",
    "...sbbbbbbbbbbbbbbbbbbbs..",
    "....ssbbbbbbbbbbbbbbsss...",
    ".....sssssssssssssss......",
};

const char* const sprite_fossil_skull_medium[FOSSIL_SKULL_MEDIUM_ROWS] = {
    "...hhhhhhhhhhh.......",
    "..hbbbbbbbbbbbhh.....",
    ".hbbbkkkbbbbbbbbbh...",
    "hbbbkkkkkbbbbbbbbbbh.",
    "bbbbbkkkbbbbbbbbbbbbk",
    "sbbbbbbbbbbbbbbbbbbbb",
    "ssbbbbbbbbbbbbtbbbtbt",
    ".sskkkkkkkkkkktkkkkkk",
    "..sbbbbbbbbbbbtbbbbb.",
    "...ssssssssssstssssss",
    ".............t.......",
};

const char* const sprite_fossil_skull_small[FOSSIL_SKULL_SMALL_ROWS] = {
    "..hhhhhhhhhh..",
    ".hbbbbbbbbbbhh",
    "hbbbkkbbkkbbbb",
    "bbbkkkbbkkkbbb",
    "sbbbbbbbbbbbbb",
    "ssbtbtbtbtbtbt",
    ".skkkkkkkkkkk.",
    "..sbtbtbtbtbb.",
    "...ssssssssss.",
};

// The two arrays are read as pairs, so egg i sits at (x[i], y[i]). For a nest centred on column 50
// and standing on row 100, the first egg is centred at (39, 97).
const int32_t fossil_egg_offsets_x[FOSSIL_EGG_COUNT] = {-11, -3, 6, 13, 1};
const int32_t fossil_egg_offsets_y[FOSSIL_EGG_COUNT] = {-3, -4, -3, -2, -11};
