// The colours of letter art: one 0x00RRGGBB colour per character '0'..'y'.
#pragma once

#include <cstdint>

enum { LETTER_PALETTE_SIZE = 74, LETTER_PALETTE_COMPANION_SIZE = 13 };

// Indexed by character - '0'; unused letters hold 0 (black).
extern const uint32_t letter_palette[LETTER_PALETTE_SIZE];
// The companion's blue look, indexed by character - 'C'; only C D H L M O are read.
extern const uint32_t letter_palette_companion[LETTER_PALETTE_COMPANION_SIZE];
