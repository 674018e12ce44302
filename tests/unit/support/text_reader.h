// Reads text back out of a world's pixel buffer, the way a person reads it:
// glyphs of the 5x7 digit font or the 3x5 small font in given ink colours,
// found wherever they stand between two columns.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "art/panel_art.h"
#include "world/world.h"

// Digit-font text whose glyph tops lie on world row y, between screen columns
// x0 and x1 (exclusive), drawn in blocks of scale pixels in any of the ink
// colours. Besides 0-9, F, C and "-" it reads the clock colon as ":" and the
// degree ring as "°"; a gap wider than two blocks reads as one space. Marks
// that are no glyph are skipped.
std::string read_digit_text(const World* world, int x0, int x1, int y, int scale, std::initializer_list<uint32_t> ink);
// Small-font text (A-Z, 0-9) read the same way.
std::string read_small_text(const World* world, int x0, int x1, int y, int scale, std::initializer_list<uint32_t> ink);

// What a panel's content says, read from its top-left corner (x, y) at the
// panel scale in the colours of the scheme: "12:05 AM", "09:05" (" " for the
// colon between blinks), "25 WED/DEC" (day, upper line "/" lower line),
// "71°F". kind is the PanelKind the panel shows.
std::string read_panel_text(const World* world, int x, int y, int scale, int kind, const PanelColourScheme& scheme);
