// Which passes of a frame run: the gates of the renderer as one pure function,
// so that the order of the frame and the conditions of each pass can be
// checked without drawing.
#pragma once

#include "world/world.h"

// One flag per gated pass of a frame; passes that always run have no flag.
struct RenderPasses {
    bool sky_gradient;       // the sky has rows in the buffer
    bool shooting_star;      // stars bright enough for a shooting star
    bool planets;            // the view is panned up into space
    bool sun_or_moon;        // not yet too high above the sky
    bool clouds;             // the three cloud layers
    bool fireworks;          // a fireworks holiday below space
    bool new_year_tower;     // New Year's Eve or Day below space
    bool lake_water;
    bool road;
    bool dirt_path;
    bool lake_piers;
    bool lake_contents;
    bool tunnel_beam;        // the drill's headlamp under the ground
    bool chamber_panels;
    bool underwater_panels;
    bool hero;
    bool lake_surface;
    bool holiday_sky_effects;
    bool ambient_particles;
};

// The gates of every pass for the world as it stands.
RenderPasses choose_render_passes(const World* world);
// Strength 0..1 of the ambient weather particles: full while the view is level
// or raised, fading as it pans down into the ground, gone in space.
float ambient_particle_strength(const World* world);
