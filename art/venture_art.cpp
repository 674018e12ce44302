/*
 * Defines the drilling machine, its two drill-bit frames and the submarine as RowSprites. Each one
 * is built from a file-local row array sized by its ROWS constant in the header. Alternating the
 * two bit frames makes the cone's spiral appear to turn.
 */
#include "art/venture_art.h"

// clang-format off
static const char* const drill_machine_rows[DRILL_MACHINE_ROWS] = {
    "........kkkk...............",
    "......kkbbbbkk.............",
    ".....kbbWWbbbbk............",
    ".....kbWbbbbbbk.......kkkk.",
    "....kBbbbbbbbbBk.....kWWWSk",
    "..kkkBbbbbbbbbBk.....kSSSSk",
    ".kSASBbbbbbbbbBk.....kSSASk",
    ".kSSSBbbbbbbbbBkkkkkkkSSSSk",
    "kEEEEEEEEEEEEEEEEEEEEESSSSk",
    "kEEyEEEEyEEEEyEEEEyEEESSASk",
    "kgggggggggggggggggggggSSSSk",
    "kEEEEEEEEEEEEEEEEEEEEESSSSk",
    "kFFyFFFFyFFFFyFFFFyFFFSSASk",
    "kFFFFFFFFFFFFFFFFFFFFFSSSSk",
    "kZkZkZkZkZkZkZkZkZkZkZkSSSk",
    "kZZWAZZZWAZZZWAZZZWAZZZkkk.",
    "kZZAAZZZAAZZZAAZZZAAZZZk...",
    "kkZkZkZkZkZkZkZkZkZkZkZk...",
    ".kkkkkkkkkkkkkkkkkkkkkk....",
};
// The row count comes from the same constant that sizes the array, so the two cannot drift apart.
// A row array with fewer initialisers would leave null row pointers at its end.
const RowSprite sprite_drill_machine = {DRILL_MACHINE_ROWS, drill_machine_rows};

static const char* const drill_bit_a_rows[DRILL_BIT_ROWS] = {
    "kWqkk.......",
    "kqqSWkk.....",
    "kqSWqqSkk...",
    "kSWqqSWqqkk.",
    "kWqqSWqqSWqk",
    "kqqSqqqSqqqk",
    "kqSqqqSqqqSk",
    "kSqqqSqqqkk.",
    "kqqqSqqkk...",
    "kqqSqkk.....",
    "kqSkk.......",
};
const RowSprite sprite_drill_bit_a = {DRILL_BIT_ROWS, drill_bit_a_rows};

// Every row has the same 'k' outline as frame a, and only the interior stripes move, so swapping
// frames changes no edge of the cone.
static const char* const drill_bit_b_rows[DRILL_BIT_ROWS] = {
    "kqSkk.......",
    "kSWqqkk.....",
    "kWqqSWqkk...",
    "kqqSWqqSWkk.",
    "kqSWqqSWqqSk",
    "kSqqqSqqqSqk",
    "kqqqSqqqSqqk",
    "kqqSqqqSqkk.",
    "kqSqqqSkk...",
    "kSqqqkk.....",
    "kqqkk.......",
};
const RowSprite sprite_drill_bit_b = {DRILL_BIT_ROWS, drill_bit_b_rows};

// The first row is 40 cells, matching SUBMARINE_WIDTH, because the width is taken from the longest
// row.
static const char* const submarine_rows[SUBMARINE_ROWS] = {
    "......................kkkk..............",
    ".....................kSSSSq.............",
    ".....................kSkkk..............",
    "..............kkkkkkkkSkk...............",
    ".............kYYYYYYYYYYYk..............",
    ".............kYNNNNNNNNNYk..............",
    "...k.........kYNnnnnnnnNYk..............",
    "..kYk........kYNnnnnnnnNYk..............",
    "..kYYk.......kYNnnnnnnnNYk..............",
    "..kYYYk......kYNnnnnnnnNYk..............",
    "..kYYYYkkkkkkkYNNNNNNNNNYkkkkkkkkkk.....",
    "...kYYYYYYYkkYYYYYYYYYYYYYYkkYYYkkYkk...",
    "....kYYYYYkWlkYYYYYYYYYYYYkWlkYkWlkYYk..",
    "...kYYYYYYkllkYYYYYYYYYYYYkllkYkllkYYYk.",
    "SSkYYYYYYYYkkYYYYYYYYYYYYYYkkYYYkkYYYYYk",
    "SSkTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTk",
    "..kttttttttttttttttttttttttttttttttttttk",
    "...kooooooooooooooooooooooooooooooooook.",
    "...koooooooooooooooooooooooooooooooook..",
    "..kooookoooooooooooooooooooooooooookk...",
    "..kooookkkoooooooooooooooooooooookk.....",
    "...kkkk...kkkkkkkkkkkkkkkkkkkkkkk.......",
};
const RowSprite sprite_submarine = {SUBMARINE_ROWS, submarine_rows};
// clang-format on
