// The hero's 12 x 12 figure and its shimmering look: rainbow colours that
// drift with time, a flickering brightness, scanlines, short glitches and a halo.
#pragma once

#include <cstdint>

#include "world/world.h"

// Leg pose of the figure; any other value stands.
enum HeroPose : unsigned {
    HERO_POSE_STAND = 0,       // both feet down
    HERO_POSE_STEP_RIGHT = 1,  // bottom row keeps only the left foot
    HERO_POSE_STEP_LEFT = 2,   // bottom row keeps only the right foot
    HERO_POSE_STRIDE = 3,      // feet spread one column further out (in the air)
    HERO_POSE_SEATED = 4       // no feet: sitting in something
};

// Draws the figure with its top-left cell at screen column x, world row y.
// blink closes the eyes; companion draws the twin's blue look over a dark
// outline, otherwise the hero's own shimmering look with its halo.
void draw_hero_figure(World* world, int x, int y, unsigned pose, int blink, int companion);

// Draws row_count letter rows of width cells in the hero's shimmering look,
// top-left cell at (x, y). A row ends at width or at its NUL; "." is empty.
// halo adds the dark rim and coloured ring around the letters.
void draw_iridescent_sprite(World* world, const char* const* rows, int row_count, int width, int x, int y,
                            int halo);
// The hero seen only through a vehicle's or a boat's window: the small face,
// no halo, top-left cell at (x, y); blink closes the eyes.
void draw_hero_face_in_window(World* world, int x, int y, int blink);

