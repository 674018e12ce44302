// Biomes, seasons and holiday tints: the blended palette of the moment.
#pragma once

#include "world/world.h"

// Works out the biome and season at the hero and writes the blended, shifted
// and tinted palette with the sun or moon of the moment into the world.
void update_environment(World* world);

// The season of a season zone, walking the world's seeded chain from its
// cursor, forward or back, or from the anchor when that is nearer; moves the
// cursor to the zone. Asking for z and then z + 1 on every step costs a link
// or two however far the hero has walked.
uint32_t season_of_zone(World* world, int32_t zone);

// The season zone of a world x: floor((season_origin + x) / 3200).
int32_t season_zone_at(const World* world, double x);
