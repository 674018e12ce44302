// Bringing visitors in: the spawn schedule of the world step and the placement
// of a new visitor by its group.
#include <cmath>
#include <cstring>

#include "world/random.h"
#include "world/terrain.h"
#include "world/visitors.h"

// Companions, by index of the second draw.
static const uint32_t companion_kinds[7] = {
    VISITOR_FOX, VISITOR_SLIME, VISITOR_ROBOT, VISITOR_TWIN, VISITOR_GOLDEN_DOG, VISITOR_SPOTTED_DOG, VISITOR_GREY_DOG,
};

// Burrowers wait beyond the right edge, above or below the tunnel, and never
// bunch up on top of one another.
static void place_burrower(World* world, Visitor* v, int64_t camera_column) {
    if (world->activity != ACTIVITY_DRILL || !(world->altitude < -20.0f)) {
        free_visitor_slot(v);
        return;
    }
    const float a = rng_draw(world);
    const float b = rng_draw(world);
    const float c = rng_draw(world);
    v->x = (double)camera_column + (double)world->width + 34.0 + (double)(40.0f * a);
    const float s = b < 0.5f ? -1.0f : 1.0f;
    v->y = world->hero_y - 8.0f + s * (31.0f + 7.0f * c);
    for (const Visitor& other : world->visitors) {
        if (&other == v || !is_burrower_kind(other.kind)) continue;
        if (fabs(other.x - v->x) < 52.0 && fabsf(other.y - v->y) < 24.0f) v->x = other.x + 54.0;
    }
}

// Lake creatures come in just beyond the right edge at about the hero's own
// depth, and only where the lake is wide and deep enough for their band.
static void place_lake_creature(World* world, Visitor* v, int64_t camera_column) {
    const uint32_t a_ = world->activity;
    const bool in_lake = a_ == ACTIVITY_SUBMARINE || a_ == ACTIVITY_BOAT || a_ == ACTIVITY_SWIM;
    const double x = (double)camera_column + (double)world->width + 24.0;
    if (!world->lake_active || !in_lake || x < world->lake_start_x + 60.0 || x > world->lake_end_x - 60.0) {
        free_visitor_slot(v);
        return;
    }
    const SwimmerDepth band = swimmer_depth(v->kind);
    const int d = sample_lake_depth(world, world_column_wide(x));
    const float low = (float)d + band.bed_offset;
    if (low < band.min_depth + 4.0f) {
        free_visitor_slot(v);
        return;
    }
    v->x = x;
    const float a = rng_draw(world);
    float depth = 64.0f * a - 30.0f + (world->hero_y - (float)world->ground_row);
    if (depth < band.min_depth) depth = band.min_depth;
    if (depth > low) depth = low;
    v->y = (float)world->ground_row + depth;
    v->direction = -1;
    switch (v->kind) {
    case VISITOR_FISH_SCHOOL: {
        const float b = rng_draw(world);
        v->vx = -(9.0f + 13.0f * b);
        const float c = rng_draw(world);
        if (c < 0.25f) {  // now and then a school swims the other way
            v->vx = 5.0f + 7.0f * rng_draw(world);
            v->direction = 1;
        }
        break;
    }
    case VISITOR_JELLYFISH: v->vx = -(1.0f + 5.0f * rng_draw(world)); break;
    case VISITOR_SEA_TURTLE: v->vx = -(7.0f + 6.0f * rng_draw(world)); break;
    case VISITOR_CRAB: {
        const float b = rng_draw(world);
        const float c = rng_draw(world);
        const float speed = 5.0f + 5.0f * c;
        v->vx = b < 0.5f ? -speed : speed;
        v->y = (float)world->ground_row + (float)d;  // crabs walk on the bed
        break;
    }
    case VISITOR_OCTOPUS: v->vx = -(6.0f + 8.0f * rng_draw(world)); break;
    case VISITOR_WHALE:
        v->vx = -(8.0f + 4.0f * rng_draw(world));
        v->lifetime = 50.0f;
        break;
    default: break;
    }
}

// Everything else enters from the side (companions, fly-bys) or swoops in
// beside the hero (sky spirits), at a height within the visible sky.
static void place_sky_or_ground_visitor(World* world, Visitor* v, int64_t camera_column) {
    float height_row;
    if (world->view_offset_y < 41) {
        height_row = (0.14f + 0.38f * rng_draw(world)) * (float)world->ground_row - (float)world->view_offset_y;
    } else {
        (void)rng_next(world);  // panned up: the sky band is measured from the whole buffer instead
        height_row = (0.12f + 0.63f * rng_draw(world)) * (float)world->height - (float)world->view_offset_y;
    }
    v->direction = rng_draw(world) < 0.5f ? 1 : -1;

    const uint32_t kind = v->kind;
    if (is_companion_kind(kind)) {
        v->x = (double)camera_column - 30.0;
        v->direction = 1;
        v->lifetime = 20.0f + 14.0f * rng_draw(world);
        v->phase = 1.5f + 2.5f * rng_draw(world);  // seconds to the first hop
    } else if (is_sky_spirit_kind(kind)) {
        v->phase = 0.6f * (float)world->width;  // x offset from the hero
        v->action_timer = -60.0f;               // y offset from the hero
        v->lifetime = 16.0f + 12.0f * rng_draw(world);
        v->side = rng_draw(world) < 0.5f ? -1.0f : 1.0f;
    } else {
        const bool rightward = v->direction > 0;
        v->x = rightward ? (double)camera_column - 60.0 : (double)camera_column + (double)world->width + 60.0;
        v->y = height_row;  // the drawn row follows from the first move
        const float a = rng_draw(world);
        float speed = 0.0f;
        switch (kind) {
        case VISITOR_GHOST: speed = 14.0f + 8.0f * a; break;
        case VISITOR_BIRD_FLOCK:
            speed = 36.0f + 14.0f * a;
            v->x += rightward ? -20.0 : 20.0;
            break;
        case VISITOR_MOON_WIZARD: speed = 55.0f + 17.0f * a; break;
        case VISITOR_DRAGON: speed = 24.0f + 8.0f * a; break;
        default: speed = 26.0f + 16.0f * a; break;  // flying saucer
        }
        v->vx = (float)v->direction * speed;
    }
}

void spawn_visitor(World* world, unsigned kind) {
    if (kind < VISITOR_FOX || kind >= VISITOR_KIND_COUNT) return;
    Visitor* v = nullptr;
    for (Visitor& slot : world->visitors) {
        if (slot.kind == VISITOR_NONE) {
            v = &slot;
            break;
        }
    }
    if (!v) return;
    memset(v, 0, sizeof *v);
    v->kind = kind;
    v->random_bits = rng_next(world);
    const int64_t camera_column = world_column_wide(world->camera_x);

    if (kind >= VISITOR_HEDGEHOG && kind <= VISITOR_DOLPHIN) {
        v->direction = rng_draw(world) < 0.5f ? 1 : -1;
        v->lifetime = 40.0f;
        v->phase = 6.28f * rng_draw(world);
        if (is_burrower_kind(kind)) {
            place_burrower(world, v, camera_column);
        } else if (is_lake_creature_kind(kind)) {
            place_lake_creature(world, v, camera_column);
        } else if (world->activity != ACTIVITY_BOAT) {
            free_visitor_slot(v);
        } else {
            // The dolphin comes up from behind the boat and overtakes it.
            v->x = (double)camera_column - 24.0;
            v->y = (float)world->ground_row;
            v->vx = 22.0f + 10.0f * rng_draw(world) + world->hero_speed;
            v->state = -1;  // differs from every leap index: the first leap splashes at once
            v->direction = 1;
            v->lifetime = 30.0f;
        }
        return;
    }
    place_sky_or_ground_visitor(world, v, camera_column);
}

// The kind the schedule brings in for the hero's activity, or 0 when the
// activity's phase allows none now. f is the first draw; g is drawn only where
// a kind is picked by index.
static uint32_t choose_visitor_kind(World* world, float f) {
    const uint32_t activity = world->activity;
    const uint32_t phase = world->activity_phase;
    switch (activity) {
    case ACTIVITY_ROCKET: {
        const bool mid_cruise = phase == ROCKET_PHASE_CRUISE && world->phase_time > 2.0f &&
                                world->activity_duration - world->phase_time > 5.0f;
        return mid_cruise ? VISITOR_FLYING_SAUCER : 0u;
    }
    case ACTIVITY_DRILL: {
        const bool tunnelling =
            phase == DRILL_PHASE_TUNNEL && world->activity_duration - world->phase_time >= 3.0f;
        if (!tunnelling) return 0u;
        return VISITOR_HEDGEHOG + (uint32_t)((int)(4.0f * rng_draw(world)) % 4);
    }
    case ACTIVITY_SUBMARINE:
        if (phase != SUBMARINE_PHASE_DIVE && phase != SUBMARINE_PHASE_CRUISE) return 0u;
        if (f < 0.3f) return VISITOR_FISH_SCHOOL;
        if (f < 0.56f) return VISITOR_JELLYFISH;
        if (f < 0.68f) return VISITOR_SEA_TURTLE;
        if (f < 0.78f) return VISITOR_CRAB;
        if (f < 0.9f) return VISITOR_OCTOPUS;
        return VISITOR_WHALE;
    case ACTIVITY_BOAT:
        if (phase != BOAT_PHASE_CRUISE) return 0u;
        return f < 0.72f ? VISITOR_DOLPHIN : VISITOR_BIRD_FLOCK;
    case ACTIVITY_SWIM:
        if (phase != SWIM_PHASE_DESCEND && phase != SWIM_PHASE_UNDERWATER) return 0u;
        if (world->dive_variant == DIVE_DEEP) {
            if (f < 0.28f) return VISITOR_FISH_SCHOOL;
            if (f < 0.46f) return VISITOR_JELLYFISH;
            if (f < 0.6f) return VISITOR_SEA_TURTLE;
            if (f < 0.7f) return VISITOR_CRAB;
            if (f < 0.84f) return VISITOR_OCTOPUS;
            return VISITOR_WHALE;
        }
        if (f < 0.5f) return VISITOR_FISH_SCHOOL;
        if (f < 0.76f) return VISITOR_SEA_TURTLE;
        if (f < 0.9f) return VISITOR_CRAB;
        return VISITOR_OCTOPUS;
    default: break;
    }
    // Walking, the flights and the road trip. Companions only join a hero who
    // walks on for a while yet.
    const bool strolling = activity == ACTIVITY_WALK && world->next_activity_timer > 9.0f && !world->paused;
    if (strolling) {
        if (f < 0.5f) return companion_kinds[(int)(7.0f * rng_draw(world)) % 7];
        if (f < 0.7f) return VISITOR_FLAME_SPIRIT + (uint32_t)((int)(4.0f * rng_draw(world)) % 4);
        return VISITOR_GHOST + (uint32_t)((int)(5.0f * rng_draw(world)) % 5);
    }
    if (f < 0.32f) return VISITOR_FLAME_SPIRIT + (uint32_t)((int)(4.0f * rng_draw(world)) % 4);
    return VISITOR_GHOST + (uint32_t)((int)(5.0f * rng_draw(world)) % 5);
}

void step_visitor_spawner(World* world, float dt) {
    world->visitor_spawn_timer -= dt;
    if (world->visitor_spawn_timer > 0.0f) return;
    int busy = 0;
    for (const Visitor& v : world->visitors) busy += v.kind != VISITOR_NONE;
    if (busy >= 2) {
        world->visitor_spawn_timer = 3.0f;  // the third slot is left for visitors asked for by hand
        return;
    }
    const float f = rng_draw(world);
    const uint32_t kind = choose_visitor_kind(world, f);
    if (kind == 0u) {
        world->visitor_spawn_timer = 2.5f;
        return;
    }
    spawn_visitor(world, kind);
    const float h = rng_draw(world);
    const uint32_t a = world->activity;
    const bool busy_venture = a == ACTIVITY_DRILL || a == ACTIVITY_SUBMARINE || a == ACTIVITY_BOAT || a == ACTIVITY_SWIM;
    world->visitor_spawn_timer = busy_venture ? 3.0f + 2.5f * h : 13.0f + 17.0f * h;
}
