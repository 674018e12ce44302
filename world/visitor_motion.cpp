// Moving the visitors each step: every group by its own rules, the particles
// they drop, and when their slot is freed.
#include <cstdint>
#include <cmath>

#include "maths/clamp.h"
#include "world/particles.h"
#include "world/random.h"
#include "world/terrain.h"
#include "world/visitors.h"

static const uint32_t fly_by_spark_colours[3] = {0xFFD23F, 0xD2B8FF, 0xFFFFFF};

// Companions walk up to their place in line behind the hero, greet it with
// hearts, walk along with a sway and little hops, then stay behind or run off.
// Returns whether the slot stays.
static bool move_companion(World* world, Visitor* v, int slot, float dt, int32_t sx) {
    const double place = (double)(-19 - (int)(v->random_bits & 3u) - 13 * slot);  // px behind the hero
    const double d = v->x - world->hero_x;
    const double gap = place - d;
    switch (v->state) {
    case 0: {
        double pull = 1.6 * gap;
        pull = pull < -20.0 ? -20.0 : (pull > 42.0 ? 42.0 : pull);
        v->vx = (float)(pull + (double)world->hero_speed);
        if (fabs(gap) < 3.0 && world->activity == ACTIVITY_WALK) {
            v->state = 1;
            emit_hearts(world, v->x, world->hero_y - 4.0f, 4);
        }
        if (v->age > 14.0f) v->state = 3;  // never caught up: it gives up
        break;
    }
    case 1:
        v->vx = (float)(2.0 * (5.0 * sin(0.7 * (double)v->age) + place - d) + (double)world->hero_speed);
        v->lifetime -= dt;
        if (world->activity != ACTIVITY_WALK) v->state = 2;
        else if (v->lifetime <= 0.0f) v->state = 3;
        break;
    case 2: v->vx = 0.0f; break;  // the hero went off on an activity: it stays behind
    default: v->vx = world->hero_speed + 52.0f; break;  // runs off ahead
    }
    v->x += (double)(v->vx * dt);

    v->phase -= dt;
    if (v->phase <= 0.0f && v->state == 1) {
        v->action_timer = 0.45f;
        v->phase = 2.0f + 4.0f * rng_draw(world);
    }
    if (v->action_timer > 0.0f) v->action_timer -= dt;

    if (v->state == 0 || v->state == 1) return true;
    return sx >= -50 && sx <= world->width + 60;
}

// Sky spirits swoop in beside the hero, hover there dropping embers, rain or
// sparkles, and finally fly off up and to the right.
static bool move_sky_spirit(World* world, Visitor* v, float dt) {
    float xo = v->phase;
    float yo = v->action_timer;
    const float tx = (6.0f * sinf(0.8f * v->age) + 26.0f) * v->side;
    const float ty = 5.0f * sinf(1.3f * v->age) - 22.0f;
    if (v->state == 0) {
        xo += (tx - xo) * 1.5f * dt;
        yo += (ty - yo) * 1.5f * dt;
        if (fabsf(xo - tx) < 5.0f) {
            v->state = 1;
            emit_hearts(world, world->hero_x + (double)xo, world->hero_y + yo, 3);
        }
    } else if (v->state == 1) {
        xo += (tx - xo) * 3.0f * dt;
        yo += (ty - yo) * 3.0f * dt;
        v->lifetime -= dt;
        if (v->lifetime <= 0.0f) v->state = 2;
    } else {
        xo += 40.0f * dt + (xo - tx) * 0.2f * dt;
        yo -= 28.0f * dt;
        if (xo > (float)world->width || yo < -1.5f * (float)world->height) return false;
    }
    v->phase = xo;
    v->action_timer = yo;
    v->x = world->hero_x + (double)xo;
    v->y = world->hero_y - 8.0f + yo;

    v->bob_y -= dt;  // seconds to the next dropped particle
    if (v->bob_y <= 0.0f && (v->state == 0 || v->state == 1)) {
        v->bob_y = 0.09f;
        const float a = rng_draw(world);
        switch (v->kind) {
        case VISITOR_FLAME_SPIRIT: {
            const float b = rng_draw(world);
            add_particle(world, v->x + (double)(4.0f * (a - 0.5f)), v->y + 4.0f, 6.0f * (b - 0.5f), -10.0f, 0.5f,
                         PARTICLE_FLAME, 0xFFA030);
            break;
        }
        case VISITOR_DROP_SPIRIT:
            add_particle(world, v->x + (double)(4.0f * (a - 0.5f)), v->y + 5.0f, 0.0f, 10.0f, 0.7f, PARTICLE_RAINDROP,
                         0xA8D8FF);
            break;
        case VISITOR_SEED_SPIRIT: {
            const float b = rng_draw(world);
            add_particle(world, v->x + (double)(6.0f * (a - 0.5f)), v->y + 4.0f, 8.0f * (b - 0.5f), 8.0f, 0.8f,
                         PARTICLE_SPARKLE, 0xB4F08E);
            break;
        }
        default:
            add_particle(world, v->x - 3.0 + (double)(8.0f * (a - 0.5f)), v->y + 2.0f, -8.0f, 0.0f, 0.7f,
                         PARTICLE_SPARKLE, 0xFFFFFF);
            break;
        }
    }
    return true;
}

// Fly-bys cross the screen at their own speed with a bob; the wizard sheds
// sparks and the dragon breathes fire while it crosses the middle.
static bool move_fly_by(World* world, Visitor* v, float dt, int32_t sx) {
    v->x += (double)((world->hero_speed + v->vx) * dt);
    const float age = v->age;
    float bob = 0.0f;
    switch (v->kind) {
    case VISITOR_GHOST: bob = 7.0f * sinf(1.6f * age); break;
    case VISITOR_MOON_WIZARD: bob = 12.0f * sinf(1.2f * age); break;
    case VISITOR_DRAGON: bob = 9.0f * sinf(0.9f * age); break;
    case VISITOR_FLYING_SAUCER: bob = 8.0f * sinf(1.1f * age) + 2.0f * sinf(2.9f * age); break;
    default: break;  // the bird flock flies level
    }
    v->bob_y = v->y + bob;
    const int32_t w = world->width;
    const float dir = (float)v->direction;

    if (v->kind == VISITOR_MOON_WIZARD && sx >= -9 && sx < w + 10) {
        v->action_timer -= dt;
        if (v->action_timer <= 0.0f) {
            v->action_timer = 0.05f;
            const float a = rng_draw(world);
            const float b = rng_draw(world);
            add_particle(world, v->x - 10.0 * (double)dir, v->bob_y + 10.0f, -6.0f * dir, 6.0f + 6.0f * a, 0.8f,
                         PARTICLE_SPARKLE, fly_by_spark_colours[(int)(3.0f * b) % 3]);
        }
    }
    // The dragon is drawn centred on x with its snout at the leading edge, so
    // the fire starts just beyond the snout on either heading.
    if (v->kind == VISITOR_DRAGON && (35 * w) / 100 < sx && sx < (62 * w) / 100) {
        v->action_timer -= dt;
        if (v->action_timer <= 0.0f) {
            v->action_timer = 0.03f;
            const float a = rng_draw(world);
            const float b = rng_draw(world);
            add_particle(world, v->x + 17.0 * (double)dir, v->bob_y + 7.0f, dir * (40.0f + 20.0f * a),
                         14.0f * (b - 0.5f), 0.55f, PARTICLE_FLAME, 0xFFA030);
        }
    }
    if (v->age > 45.0f) return false;
    if (v->direction > 0 && sx > w + 80) return false;
    if (v->direction < 0 && sx < -120) return false;
    return true;
}

// Burrowers stay where they are while the drill passes, start when it comes
// close and drop off the left edge.
static bool move_burrower(World* world, Visitor* v, float dt, int32_t sx) {
    if (world->activity != ACTIVITY_DRILL) return false;
    if (v->state == 0 && fabs(world->hero_x - v->x) < 34.0) {
        v->state = 1;
        v->action_timer = 1.4f;
        emit_hearts(world, v->x, v->y - 6.0f, 4);
    }
    if (v->action_timer > 0.0f) v->action_timer -= dt;
    return sx >= -50;
}

// Lake creatures swim back and forth inside the lake, away from its shores,
// and keep to their depth band; the crab walks the bed, the octopus swims in
// pulses and the whale breathes out bubbles.
static bool move_lake_creature(World* world, Visitor* v, float dt, int32_t sx) {
    if (!world->lake_active || v->x < world->lake_start_x || v->x > world->lake_end_x) return false;
    v->x += (double)(v->vx * dt);
    const double east = world->lake_end_x - 60.0;
    const double west = world->lake_start_x + 60.0;
    if (v->x > east) {
        v->x = east;
        v->vx = -fabsf(v->vx);
    }
    if (v->x < west) {
        v->x = west;
        v->vx = fabsf(v->vx);
    }

    const float water_line = (float)world->ground_row;
    if (v->kind == VISITOR_CRAB) {
        v->action_timer -= dt;  // seconds to the next change of pace
        if (v->action_timer <= 0.0f) {
            const float a = rng_draw(world);
            const float b = rng_draw(world);
            const float c = rng_draw(world);
            v->action_timer = 1.2f + 1.8f * a;
            if (c < 0.3f) {
                v->vx = 0.0f;
            } else {
                const float speed = 5.0f + 5.0f * rng_draw(world);
                v->vx = b < 0.5f ? -speed : speed;
            }
        }
        v->direction = v->vx >= 0.0f ? 1 : -1;
        v->y = water_line + (float)sample_lake_depth(world, world_column_wide(v->x));
    } else {
        v->direction = v->vx >= 0.0f ? 1 : -1;
        const SwimmerDepth band = swimmer_depth(v->kind);
        const float v_depth = v->y - water_line;
        const float bed = (float)sample_lake_depth(world, world_column_wide(v->x)) + band.bed_offset;
        const float deepest = fmaxf(band.min_depth, bed);
        float target = v_depth < band.min_depth ? band.min_depth : v_depth;
        if (target > deepest) target = deepest;
        v->y = water_line + v_depth + (target - v_depth) * fminf(5.0f * dt, 1.0f);
    }

    // The octopus swims in pulses on top of its drift. The pulse comes after
    // the shore check and may carry it a pixel or two past the turning point;
    // the next step puts it back.
    if (v->kind == VISITOR_OCTOPUS) v->x += (double)(fmaxf(0.0f, sinf(2.6f * v->age)) * 2.0f * v->vx * dt);

    if (v->kind == VISITOR_WHALE && sx >= -79 && sx < world->width + 20) {
        v->side -= dt;  // seconds to the next bubble
        if (v->side <= 0.0f) {
            v->side = 0.5f;
            const float a = rng_draw(world);
            const float b = rng_draw(world);
            add_particle(world, v->x + 14.0 * (double)v->direction, v->y - 11.0f, 8.0f * (a - 0.5f),
                         -14.0f - 8.0f * b, 1.2f, PARTICLE_BUBBLE, 0xCFF3FF);
        }
    }
    return v->age <= v->lifetime && sx >= -100 && sx <= world->width + 140;
}

// The dolphin overtakes the boat in leaps of 30 rows, splashing each time it
// breaks the surface over deep enough water.
static bool move_dolphin(World* world, Visitor* v, float dt, int32_t sx) {
    if (!world->lake_active || v->x > world->lake_end_x) return false;
    v->x += (double)(v->vx * dt);
    const float r = 2.1f * v->age + v->phase;
    const int32_t leap = (int32_t)floorf(r / 3.14159f);
    if (leap != v->state) {
        v->state = leap;
        const bool clear_of_shore = v->x >= world->lake_start_x + 14.0 && v->x <= world->lake_end_x - 14.0;
        if (clear_of_shore && sample_lake_depth(world, world_column_wide(v->x)) > 9) {
            for (int n = 0; n < 7; ++n) {
                const float a = rng_draw(world);
                const float b = rng_draw(world);
                const float c = rng_draw(world);
                const float e = rng_draw(world);
                add_particle(world, v->x + (double)(8.0f * (a - 0.5f)), (float)world->ground_row, 36.0f * (b - 0.5f),
                             -18.0f - 22.0f * c, 0.5f + 0.3f * e, PARTICLE_SPLASH, 0xFFFFFF);
            }
        }
    }
    v->y = (float)world->ground_row + 5.0f - 30.0f * fabsf(sinf(r));
    return sx <= world->width + 70 && v->age <= v->lifetime;
}

void update_visitors(World* world, float dt, int64_t camera_column) {
    for (int slot = 0; slot < VISITOR_SLOT_COUNT; ++slot) {
        Visitor* v = &world->visitors[slot];
        const uint32_t kind = v->kind;
        if (kind == VISITOR_NONE) continue;
        v->age += dt;
        // Screen column before this step's move, against the previous camera.
        const int32_t sx = saturate_to_int32(world_column_wide(v->x) - camera_column);
        bool keep = true;
        if (is_companion_kind(kind)) keep = move_companion(world, v, slot, dt, sx);
        else if (is_sky_spirit_kind(kind)) keep = move_sky_spirit(world, v, dt);
        else if (is_fly_by_kind(kind)) keep = move_fly_by(world, v, dt, sx);
        else if (is_burrower_kind(kind)) keep = move_burrower(world, v, dt, sx);
        else if (is_lake_creature_kind(kind)) keep = move_lake_creature(world, v, dt, sx);
        else if (kind == VISITOR_DOLPHIN) keep = move_dolphin(world, v, dt, sx);
        else keep = false;  // no such kind
        if (!keep) free_visitor_slot(v);
    }
}
