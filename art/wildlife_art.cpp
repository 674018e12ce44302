/*
 * Defines the wildlife art: walking frames for the hedgehog, tortoise, sea turtle and crab, plus
 * the mole as a plain row array. Each pair of frames shares every row but the last, so alternating
 * them moves only the feet.
 */
#include "art/wildlife_art.h"

// The rows are ragged, which RowSprite allows because the width is the longest row; here that is
// 15 cells, from rows 3 and 4.
static const char* const hedgehog_a_rows[8] = {
    "....1.1.1.1",
    "..1.2121212.1",
    ".1212121212121",
    "121212121212134",
    "1212121212123k4",
    ".21212121212334",
    "..112121211233k",
    "...2..2...2.2",
};
const RowSprite sprite_hedgehog_a = {8, hedgehog_a_rows};

static const char* const hedgehog_b_rows[8] = {
    "....1.1.1.1",
    "..1.2121212.1",
    ".1212121212121",
    "121212121212134",
    "1212121212123k4",
    ".21212121212334",
    "..112121211233k",
    "....2..2.2..2",
};
const RowSprite sprite_hedgehog_b = {8, hedgehog_b_rows};

// Frame b shifts the feet one column to the right, and the widest row is 12 cells.
static const char* const tortoise_a_rows[5] = {
    "...0000",
    "..0a0000",
    ".0a000000.7",
    ".00000000.77",
    "..7.7.7.7",
};
const RowSprite sprite_tortoise_a = {5, tortoise_a_rows};

static const char* const tortoise_b_rows[5] = {
    "...0000",
    "..0a0000",
    ".0a000000.7",
    ".00000000.77",
    "...7.7.7.7",
};
const RowSprite sprite_tortoise_b = {5, tortoise_b_rows};

// This is a plain array, not a RowSprite, and its row count comes from MOLE_ROWS.
const char* const sprite_mole[MOLE_ROWS] = {
    "...66666",
    "..6666666",
    ".666k666k66",
    ".6666666666",
    ".66665556666",
    "..666555666",
    "4.66666666.4",
    "44.6666666.44",
    "4...6666...4",
};

static const char* const sea_turtle_a_rows[8] = {
    "......xxxxxx",
    "....xxFxxFxxxx",
    "...xxxxxxxxxxx",
    "..xFxxFxxxFxxx.22",
    "..xxxxxxxxxxxx.2k2",
    ".x2xxxxxxxxxxx2e22",
    ".22.2222222222.e2",
    "..2.2......2.2",
};
const RowSprite sprite_sea_turtle_a = {8, sea_turtle_a_rows};

static const char* const sea_turtle_b_rows[8] = {
    "......xxxxxx",
    "....xxFxxFxxxx",
    "...xxxxxxxxxxx",
    "..xFxxFxxxFxxx.22",
    "..xxxxxxxxxxxx.2k2",
    ".x2xxxxxxxxxxx2e22",
    ".22.2222222222.e2",
    "...2.2....2..2",
};
const RowSprite sprite_sea_turtle_b = {8, sea_turtle_b_rows};

// The crab rows run from 10 to 12 cells, so the width comes from the 12-cell rows.
static const char* const crab_a_rows[7] = {
    "f..........f",
    "ff........ff",
    ".f.ff..ff.f",
    "..ffffffff",
    ".ffkffffkff",
    ".ffffffffff",
    ".f.f.ff.f.f",
};
const RowSprite sprite_crab_a = {7, crab_a_rows};

static const char* const crab_b_rows[7] = {
    "f..........f",
    "ff........ff",
    ".f.ff..ff.f",
    "..ffffffff",
    ".ffkffffkff",
    ".ffffffffff",
    "f.f.f..f.f.f",
};
const RowSprite sprite_crab_b = {7, crab_b_rows};
