// Particles on screen: each kind its own small look, fading with the share of
// its life that is left.
#include "render/particles.h"

#include <cmath>

#include "art/visitor_sprites.h"
#include "maths/colour.h"
#include "paint/primitives.h"
#include "paint/sprite.h"
#include "world/random.h"

// Fills a side-by-side block whose top-left pixel is (x, y); a side of zero or less draws nothing.
// Dust and flame call it with 1 or 2.
static void draw_square(World* world, int x, int y, int side, uint32_t rgb) {
    for (int dy = 0; dy < side; ++dy)
        for (int dx = 0; dx < side; ++dx) plot_pixel(world, x + dx, y + dy, rgb);
}

// f is the share of life left, life over life_max as passed by draw_particles. A kind with no case
// below draws nothing.
static void draw_one_particle(World* world, const Particle& p, int px, int py, float f) {
    const uint32_t colour = p.colour;
    switch (p.kind) {
    case PARTICLE_PLAIN:
    case PARTICLE_FLAKE: {
        // At f of 0.25 or less the pixel shows only while (int)(40 f) is odd: f = 0.2 gives 8 and
        // is skipped, while f = 0.18 gives 7 and is drawn.
        if (!(f > 0.25f) && ((int)(40.0f * f) & 1) == 0) return;  // twinkles out
        const uint32_t shade = scale_rgb(colour, 0.7f);
        plot_pixel(world, px, py, colour);
        plot_pixel(world, px - 1, py, shade);
        plot_pixel(world, px + 1, py, shade);
        plot_pixel(world, px, py - 1, shade);
        plot_pixel(world, px, py + 1, shade);
        break;
    }
    case PARTICLE_DUST: draw_square(world, px, py, f > 0.5f ? 2 : 1, colour); break;
    case PARTICLE_SMOKE: {
        // A small puff that swells into a rounded blob as it thins.
        const int g = (int)((1.0f - f) * 3.0f);
        // At f = 1, g is 0, r is 1 and strength is 150. At f = 0.5, g is 1 (1.5 truncated), r is 2
        // and strength is 75. The + 1 in the test rounds the disc, so r = 1 fills the whole 3 by 3
        // square.
        const int r = g + 1;
        const int strength = (int)(150.0f * f);
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (dx * dx + dy * dy <= r * r + 1) blend_pixel(world, px + dx, py + dy, colour, strength);
        break;
    }
    case PARTICLE_FLAME: {
        const uint32_t hot = f > 0.6f ? 0xFFE45E : (f > 0.3f ? 0xFFA030 : 0xFF5A2A);
        draw_square(world, px, py, f > 0.4f ? 2 : 1, hot);
        break;
    }
    case PARTICLE_HEART:
        if (!(f > 0.25f) && ((int)(30.0f * f) & 1) == 0) return;
        draw_sprite(world, &sprite_heart_particle, px - 2, py - 2, 0);
        break;
    case PARTICLE_SPARKLE:
        plot_pixel(world, px, py, colour);
        if (f > 0.4f) blend_pixel(world, px, py + 1, colour, 110);
        break;
    case PARTICLE_RAINDROP:
        plot_pixel(world, px, py, colour);
        plot_pixel(world, px, py + 1, colour);
        break;
    case PARTICLE_BUBBLE:
        plot_pixel(world, px, py, 0xCFF3FF);
        plot_pixel(world, px + 1, py + 1, 0x8FD0F0);
        if (f > 0.4f) plot_pixel(world, px + 1, py, 0xFFFFFF);
        break;
    case PARTICLE_SPLASH:
        plot_pixel(world, px, py, colour);
        plot_pixel(world, px + 1, py, colour);
        if (f > 0.5f) plot_pixel(world, px, py - 1, colour);
        break;
    case PARTICLE_DIRT:
        plot_pixel(world, px, py, colour);
        plot_pixel(world, px + 1, py, colour);
        plot_pixel(world, px, py + 1, scale_rgb(colour, 0.7f));
        break;
    default: break;
    }
}

void draw_particles(World* world) {
    const int64_t camera_column = world_column_wide(world->camera_x);
    for (const Particle& p : world->particles) {
        // Written as !(life > 0) so that a NaN life is skipped too, and a kind at or past
        // PARTICLE_KIND_COUNT is never looked up.
        if (!(p.life > 0.0f) || p.kind >= PARTICLE_KIND_COUNT) continue;
        if (!(p.life_max > 0.0f)) continue;  // never given a lifetime: nothing to fade by
        int64_t column = world_column_wide(p.x) - camera_column;
        if (column < -64 || column > (int64_t)world->width + 64) continue;  // far off screen
        const float yf = floorf(p.y);
        // Turns away NaN and values far outside the int range before the cast below.
        if (!(yf > -1.0e6f && yf < 1.0e6f)) continue;
        // For example, a life of 0.3 out of a life_max of 1.2 gives f = 0.25, which is already in
        // the flicker range of flakes and hearts.
        draw_one_particle(world, p, (int)column, (int)yf, p.life / p.life_max);
    }
}
