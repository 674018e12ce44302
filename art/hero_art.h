// The hero's own letter art: the figure, its faces, and everything it flies
// with (wings, flying car, rocket and flames, jetpack), plus the small tables
// the hero pass draws from.
#pragma once

#include <cstdint>

#include "art/row_sprite.h"

enum {
    HERO_FIGURE_SIZE = 12,        // the figure is 12 x 12 cells
    HERO_FACE_WINDOW_WIDTH = 8,   // face in a porthole or cockpit
    HERO_FACE_WINDOW_ROWS = 5,
    HERO_FACE_SMALL_WIDTH = 7,    // face in vehicle and boat windows
    HERO_FACE_SMALL_ROWS = 4,
    HERO_BALLOON_COLOUR_COUNT = 4
};

// The standing figure, eyes open: crown, jewel, body, eyes, cheeks, mouth, feet.
extern const char* const hero_figure_rows[HERO_FIGURE_SIZE];
// Replacement feet rows (rows 10 and 11) for the stepping and striding poses.
extern const char hero_feet_step_right[HERO_FIGURE_SIZE + 1];
extern const char hero_feet_step_left[HERO_FIGURE_SIZE + 1];
extern const char hero_feet_stride[HERO_FIGURE_SIZE + 1];

// The face in a porthole or cockpit window (body, eyes, mouth).
extern const char* const hero_face_window[HERO_FACE_WINDOW_ROWS];
// The small face in vehicle and boat windows, eyes open, with a chin row.
extern const char* const hero_face_small[HERO_FACE_SMALL_ROWS];
// The same small face blinking: the eyes are two short lines.
extern const char* const hero_face_small_blink[HERO_FACE_SMALL_ROWS];

// A left wing, 11 x 10, its root in column 10: raised, lowered and level.
extern const RowSprite sprite_wing_a;
extern const RowSprite sprite_wing_b;
extern const RowSprite sprite_wing_c;
// The roofless flying car, 29 x 8, nose to the right.
extern const RowSprite sprite_flying_car;
// The rocket, 16 x 30, nose up, porthole in rows 10 to 17.
extern const RowSprite sprite_rocket;
// Exhaust flames under the rocket's nozzle, 16 wide: 3, 5 and 7 rows.
extern const RowSprite sprite_rocket_flame_short;
extern const RowSprite sprite_rocket_flame_medium;
extern const RowSprite sprite_rocket_flame_long;
// The jetpack, 5 x 7, nozzle in its bottom row.
extern const RowSprite sprite_jetpack;

// Envelope colours of the hero's balloon, {main, stripe}; a world uses pair seed & 3.
struct BalloonColours {
    uint32_t main;
    uint32_t stripe;
};
extern const BalloonColours hero_balloon_colours[HERO_BALLOON_COLOUR_COUNT];

// Offsets (column, row) of the small wheel's white dot, clockwise.
struct WheelDot {
    int8_t dx;
    int8_t dy;
};
extern const WheelDot wheel_dot_cycle[4];
