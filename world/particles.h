// Particles: one fixed pool of short-lived specks (dust, smoke, flames, hearts,
// flakes, sparkles, rain, bubbles, splashes, dirt). A slot is free while its
// life is 0 or less; a new particle takes the first free slot or is dropped.
// Emitters make every random draw before they look for a slot, so a full pool
// leaves the random stream exactly where a pool with room would.
#pragma once

#include "world/world.h"

// Puts a particle into the first free slot (life and life_max = life); drops it when the pool is full.
void add_particle(World* world, double x, float y, float vx, float vy, float life, uint32_t kind,
                  uint32_t colour);
// Ages and moves every live particle by one step, with its kind's gravity.
void move_particles(World* world, float dt);
// Dust thrown left and right in turn where something touches down.
void emit_landing_dust(World* world, double x, float y, int count);
// A ring of white smoke and a burst of confetti: the mark of an activity's start or end.
void emit_poof(World* world, double x, float y);
// Soil clods thrown up by digging.
void emit_dirt(World* world, double x, float y, int count, float up_speed);
// White drops at the water line.
void emit_splash(World* world, double x, int count);
// Bubbles rising toward the water line.
void emit_bubbles(World* world, double x, float y, int count);
// Pink hearts that sway and drift up.
void emit_hearts(World* world, double x, float y, int count);
