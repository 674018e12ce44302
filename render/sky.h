// The sky: the dithered gradient, the stars and the shooting star, the planets
// seen when the view pans up into space, and the sun or the moon.
#pragma once

#include <cstdint>

#include "world/world.h"

// Sky colour at a height in px above the ground line; above the top colour it
// eases into deep space.
uint32_t sample_sky_rgb(World* world, float height);
// A disc lit from the upper left with checkered shade, banded when band_height > 0.
void draw_banded_planet(World* world, int cx, int cy, int radius, uint32_t light, uint32_t base, uint32_t dark,
                        uint32_t band, int band_height);

// Every sky row of the buffer in bands, the last four rows of a band dithered.
void draw_sky_gradient(World* world);
// Stars of the 11-px grid, then now and then a shooting star.
void draw_stars(World* world);
// Planets of the 520-px grid, high above the ground.
void draw_planets(World* world);
// The sun or the moon with its checkered halo.
void draw_sun_or_moon(World* world);
