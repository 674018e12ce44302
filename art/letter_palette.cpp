#include "art/letter_palette.h"

// Shared colours of letter art; several letters share a colour so one picture
// can be recoloured by letter. "K" is the dark outline ink of most art and the
// colour an outline darkens toward; "W" is white, "k" near-black.
const uint32_t letter_palette[LETTER_PALETTE_SIZE] = {
    0x2E8B6A,  // '0'
    0x4A2E1C,  // '1'
    0x7A4A2A,  // '2'
    0xE8C9A0,  // '3'
    0xC9A07A,  // '4'
    0xFF9EB5,  // '5'
    0x6A5A5E,  // '6'
    0x3A2A22,  // '7'
    0x000000,  // '8' (unused: black)
    0x000000,  // '9' (unused: black)
    0x000000,  // ':' (unused: black)
    0x000000,  // ';' (unused: black)
    0x000000,  // '<' (unused: black)
    0x000000,  // '=' (unused: black)
    0x000000,  // '>' (unused: black)
    0x000000,  // '?' (unused: black)
    0x000000,  // '@' (unused: black)
    0xA9A9B8,  // 'A'
    0x4FA6F5,  // 'B'
    0xFF9EB5,  // 'C'
    0xD44A22,  // 'D'
    0x6CCB52,  // 'E'
    0x3F9B3A,  // 'F'
    0xC9D8EE,  // 'G'
    0xFF9A6A,  // 'H'
    0xFFF3C2,  // 'I'
    0xC48A45,  // 'J'
    0x1D1020,  // 'K'
    0xFF9A6A,  // 'L'
    0xA7341A,  // 'M'
    0x2F5FA8,  // 'N'
    0xFF6A3A,  // 'O'
    0xFF4D6D,  // 'P'
    0x8A5A2B,  // 'Q'
    0xE8442A,  // 'R'
    0x8FA3C0,  // 'S'
    0x2FC4B2,  // 'T'
    0x1B8F85,  // 'U'
    0xA77BF0,  // 'V'
    0xFFFFFF,  // 'W'
    0x7449C4,  // 'X'
    0xFFD23F,  // 'Y'
    0x4A4A5A,  // 'Z'
    0x000000,  // '[' (unused: black)
    0x000000,  // backslash (unused: black)
    0x000000,  // ']' (unused: black)
    0x000000,  // '^' (unused: black)
    0x000000,  // '_' (unused: black)
    0x000000,  // '`' (unused: black)
    0x8FE8C0,  // 'a'
    0xA8D8FF,  // 'b'
    0x3FB6D8,  // 'c'
    0x000000,  // 'd' (unused: black)
    0xD6E8A0,  // 'e'
    0xFF5A2A,  // 'f'
    0xB4F08E,  // 'g'
    0x000000,  // 'h' (unused: black)
    0x000000,  // 'i' (unused: black)
    0x000000,  // 'j' (unused: black)
    0x101018,  // 'k'
    0x9FE8FF,  // 'l'
    0xE0508A,  // 'm'
    0x1D3A78,  // 'n'
    0xFFA030,  // 'o'
    0xFF8FB8,  // 'p'
    0xE0A02A,  // 'q'
    0xB02A1A,  // 'r'
    0x9FE8FF,  // 's'
    0xFFF59A,  // 't'
    0x000000,  // 'u' (unused: black)
    0xD2B8FF,  // 'v'
    0x000000,  // 'w' (unused: black)
    0x4FA05A,  // 'x'
    0xFFE45E,  // 'y'
};

// The companion wears blue: these replace "C" to "O"; only C D H L M O are read.
const uint32_t letter_palette_companion[LETTER_PALETTE_COMPANION_SIZE] = {
    0xFFB6E0,  // 'C'
    0x2F5FC8,  // 'D'
    0x000000,  // 'E' (not read)
    0x000000,  // 'F' (not read)
    0x000000,  // 'G' (not read)
    0x9AC4FF,  // 'H'
    0x000000,  // 'I' (not read)
    0x000000,  // 'J' (not read)
    0x000000,  // 'K' (not read)
    0x9AC4FF,  // 'L'
    0x1F3F90,  // 'M'
    0x000000,  // 'N' (not read)
    0x4F8FF5,  // 'O'
};
