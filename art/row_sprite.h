// The form every piece of sprite art takes: rows of letters, one per pixel,
// each letter naming a colour of the letter palette.
#pragma once

#include <cstdint>

// A constant sprite: row_count zero-terminated rows, top row first. Rows may be
// ragged; the width is the longest row. "." and " " are transparent.
struct RowSprite {
    int32_t row_count;
    const char* const* rows;
};
