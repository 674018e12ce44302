// Visitors on screen: the ground companions, the sky spirits and the fly-bys;
// the wildlife in burrows and in the lake is painted by the wildlife painter.
#include "render/visitors.h"

#include <cmath>

#include "art/visitor_sprites.h"
#include "paint/hero_figure.h"
#include "paint/primitives.h"
#include "paint/sprite.h"
#include "vehicles/vehicles.h"
#include "world/random.h"
#include "world/terrain.h"
#include "world/visitors.h"

// Screen column of a world x against the frame's left edge, saturated so a
// visitor far away never overflows the subtraction.
static int screen_column(double x, int64_t camera_column) {
    // Worked example: if the 64-bit column difference is 5,000,000,000, it is clamped to 1,000,000
    // before the cast to int. The result stays far outside the frame, but it can no longer wrap to
    // a value that lands on screen.
    int64_t column = world_column_wide(x) - camera_column;
    if (column < -1000000) column = -1000000;
    if (column > 1000000) column = 1000000;
    return (int)column;
}

// Frames A and B of each companion that is drawn from letter art.
static void companion_frames(uint32_t kind, const RowSprite** a, const RowSprite** b) {
    // Any kind not listed here gets the grey dog's frames, so frame_a and frame_b are always set
    // before use.
    switch (kind) {
    case VISITOR_FOX: *a = &sprite_fox_a, *b = &sprite_fox_b; break;
    case VISITOR_SLIME: *a = &sprite_slime_a, *b = &sprite_slime_b; break;
    case VISITOR_ROBOT: *a = &sprite_robot_a, *b = &sprite_robot_b; break;
    case VISITOR_GOLDEN_DOG: *a = &sprite_golden_dog_a, *b = &sprite_golden_dog_b; break;
    case VISITOR_SPOTTED_DOG: *a = &sprite_spotted_dog_a, *b = &sprite_spotted_dog_b; break;
    default: *a = &sprite_grey_dog_a, *b = &sprite_grey_dog_b; break;
    }
}

// Companions stand on the terrain under them and hop now and then.
static void draw_companion(World* world, const Visitor* v, int sx) {
    // Row numbers grow downward, so taller terrain under the visitor gives a smaller row. The
    // companion's feet rest on that row.
    const int ground = world->ground_row - sample_terrain_height(world, world_column_wide(v->x));
    // The hop is a half sine over the timer's 0.45 span. At a timer of 0.45 the hop is 0. At 0.225
    // the argument is about pi/2 and the hop is 5 rows. Once the timer reaches 0 the companion
    // stays on the ground.
    const int hop = v->action_timer > 0.0f
                        ? (int)(sinf((1.0f - v->action_timer / 0.45f) * 3.14159f) * 5.0f + 0.5f)
                        : 0;
    // Below 5 units of horizontal speed the companion counts as standing and keeps a single frame.
    const bool moving = fabsf(v->vx) > 5.0f;
    if (v->kind == VISITOR_TWIN) {
        // While moving, poses 1 and 2 alternate five times per unit of age.
        const unsigned pose = moving ? (unsigned)(((int)(5.0f * v->age) & 1) + 1) : HERO_POSE_STAND;
        // The twin blinks only in the first 0.15 of each 1.1 of age, and only when the integer
        // part of 0.9 × age is a multiple of 4.
        const int blink = (((int)(0.9f * v->age) & 3) == 0) && fmodf(v->age, 1.1f) < 0.15f;
        draw_hero_figure(world, sx - 6, ground - hop - 12, pose, blink, 1);
        return;
    }
    const RowSprite* frame_a = nullptr;
    const RowSprite* frame_b = nullptr;
    companion_frames(v->kind, &frame_a, &frame_b);
    const int rate = v->kind == VISITOR_SLIME ? (int)(4.0f * v->age) : (int)(7.0f * v->age);
    // A standing companion always shows frame B. Frame A appears only on odd animation steps while
    // moving.
    const RowSprite* sprite = (moving && (rate & 1)) ? frame_a : frame_b;
    const int w = measure_sprite_width(sprite);
    // The sprite is centred on sx by its measured width. Its bottom row sits on the ground row,
    // lifted by the hop.
    draw_sprite_outlined(world, sprite, sx - w / 2, ground - hop - sprite->row_count, 0, 70);
}

// A dithered ring of glow around the face, its middle left clear.
static void draw_sky_spirit(World* world, const Visitor* v, int sx) {
    const int vy = (int)floorf(v->y);
    // Sky spirit kinds other than the cloud spirit index the colour and sprite tables by their
    // offset from VISITOR_FLAME_SPIRIT.
    const uint32_t glow =
        v->kind == VISITOR_CLOUD_SPIRIT ? cloud_spirit_glow_colour : sky_visitor_colours[v->kind - VISITOR_FLAME_SPIRIT];
    for (int dy = -8; dy <= 8; ++dy) {
        for (int dx = -8; dx <= 8; ++dx) {
            const int r2 = dx * dx + dy * dy;
            // Only pixels whose squared distance lies from 17 to 63 (about 4.1 to 7.9 pixels) are
            // kept. Of those, only every other pixel in a checkerboard is blended. The ring is
            // centred 6 rows below vy.
            if (r2 < 17 || r2 > 63 || ((dx + dy) & 1)) continue;
            blend_pixel(world, sx + dx, vy + 6 + dy, glow, 34);
        }
    }
    const RowSprite* face = v->kind == VISITOR_CLOUD_SPIRIT ? &sprite_cloud_face
                                                            : sky_visitor_sprites[v->kind - VISITOR_FLAME_SPIRIT];
    // floor(sin + 0.5) takes the values -1, 0 or 1, so the face bobs by one row either way.
    draw_sprite_outlined(world, face, sx - 4, vy + (int)floorf(sinf(3.0f * v->age) + 0.5f), 0, 60);
}

static void draw_fly_by_ghost(World* world, const Visitor* v, int sx, int vy) {
    for (int r = 0; r < GHOST_ROWS; ++r) {
        const char* row = sprite_ghost[r];
        for (int c = 0; row[c] != '\0'; ++c) {
            if (row[c] == '.' || row[c] == ' ') continue;
            // Facing left mirrors the art: column c is drawn at GHOST_WIDTH - 1 - c.
            const int column = v->direction < 0 ? GHOST_WIDTH - 1 - c : c;
            // '.' and spaces are see-through. Every other letter is looked up as a colour and
            // blended at strength 205.
            blend_pixel(world, sx - 5 + column, vy + r, lookup_letter_rgb(row[c], 0), 205);
        }
    }
}

// Six birds in a V behind the leader, each pale against a dark sky and dark
// against a light one.
static void draw_fly_by_bird_flock(World* world, const Visitor* v, int sx, int vy) {
    for (int d = 0; d < 6; ++d) {
        // n runs 0, 1, 1, 2, 2, 3, so bird 0 flies at the leader's place and the others pair off
        // rank by rank. Odd birds sit below the line and even birds above it.
        const int n = (d + 1) / 2;
        // Each rank sits 7 columns further back, against the flight direction.
        const int bx = sx - 7 * n * v->direction;
        const int by = ((d & 1) ? vy + 4 * n : vy - 4 * n) + (int)floorf(sinf(2.0f * v->age + (float)d) + 0.5f);
        uint32_t colour = 0x2A2040;
        // The pixel already painted under the bird is sampled, with its row shifted into the
        // buffer by view_offset_y. The unsigned casts make negative rows and columns fail the
        // bounds test.
        const uint32_t row = (uint32_t)(by + 1) + (uint32_t)world->view_offset_y;
        const uint32_t column = (uint32_t)(bx + 2);
        if (column < (uint32_t)world->width && row < (uint32_t)world->height) {
            const uint32_t under = world->pixels[(size_t)row * (size_t)world->width + column];
            const int r = (int)((under >> 16) & 0xFF), g = (int)((under >> 8) & 0xFF), b = (int)(under & 0xFF);
            // b + 6g + 3r is a weighted brightness. Black scores 0 and gets the pale colour; white
            // scores 2550 and keeps the dark one.
            if (b + 6 * g + 3 * r < 1100) colour = 0xE6E2F4;
        }
        // Each bird flaps at 7 steps per unit of age, offset by its index so the birds flap out of
        // step.
        const char* const* glyph = (((int)(7.0f * v->age + (float)d)) & 1) ? sprite_bird_wings_down : sprite_bird_wings_up;
        for (int r = 0; r < BIRD_GLYPH_ROWS; ++r)
            for (int c = 0; glyph[r][c] != '\0'; ++c)
                if (glyph[r][c] == 'X') plot_pixel(world, bx + c, by + r, colour);
    }
}

static void draw_flying_saucer(World* world, const Visitor* v, int sx, int vy) {
    const float cycle = fmodf(v->age, 7.0f);
    const int y0 = vy + 8;
    const int y1 = world->ground_row - 2;
    // Now and then a dithered beam widens down to the ground.
    if (cycle > 2.5f && cycle < 4.6f && world->view_offset_y <= 9 && y0 < y1) {
        for (int y = y0; y < y1; ++y) {
            // The half width grows linearly from 0 at y0 toward 12 at the ground, so the beam
            // widens from 9 columns to about 33.
            const int half = (int)((float)(y - y0) / (float)(y1 - y0) * 12.0f);
            for (int x = sx - 4 - half; x <= sx + 4 + half; ++x)
                if ((((x - sx) + y) & 1) == 0) blend_pixel(world, x, y, 0xFFF59A, 54);
        }
    }
    draw_sprite_outlined(world, &sprite_flying_saucer, sx - 11, vy, 0, 80);
    // The light steps through sx - 8, sx and sx + 8, five steps per unit of age.
    plot_pixel(world, sx - 8 + 8 * ((int)(5.0f * v->age) % 3), vy + 4, 0xFFE45E);  // the running light
}

static void draw_fly_by(World* world, const Visitor* v, int sx) {
    // Fly-bys are placed by bob_y, not by y as the sky spirits are.
    const int vy = (int)floorf(v->bob_y);
    const int flip = v->direction < 0;
    switch (v->kind) {
    case VISITOR_GHOST: draw_fly_by_ghost(world, v, sx, vy); break;
    case VISITOR_BIRD_FLOCK: draw_fly_by_bird_flock(world, v, sx, vy); break;
    case VISITOR_MOON_WIZARD: draw_sprite_outlined(world, &sprite_moon_wizard, sx - 12, vy, flip, 70); break;
    case VISITOR_DRAGON: {
        const RowSprite* sprite =
            (((int)(4.0f * v->age)) & 1) ? &sprite_dragon_wings_down : &sprite_dragon_wings_up;
        draw_sprite_outlined(world, sprite, sx - 16, vy, flip, 70);
        break;
    }
    // The saucer is also the fallback for any fly-by kind not listed above.
    default: draw_flying_saucer(world, v, sx, vy); break;
    }
}

void draw_burrowing_visitors(World* world) {
    const int64_t camera_column = world_column_wide(world->camera_x);
    for (int i = 0; i < VISITOR_SLOT_COUNT; ++i) {
        const Visitor* visitor = &world->visitors[i];
        if (is_burrower_kind(visitor->kind)) draw_wildlife(world, visitor, camera_column);
    }
}

void draw_visitors(World* world) {
    const int64_t camera_column = world_column_wide(world->camera_x);
    for (int i = 0; i < VISITOR_SLOT_COUNT; ++i) {
        const Visitor* v = &world->visitors[i];
        const uint32_t kind = v->kind;
        // Kinds at or above VISITOR_KIND_COUNT are skipped before they can reach the spirit
        // tables, which are indexed by kind.
        if (kind == VISITOR_NONE || is_burrower_kind(kind) || kind >= VISITOR_KIND_COUNT) continue;
        // Lake creatures and the dolphin are passed the camera column rather than a screen column,
        // like the burrowers.
        if (is_lake_creature_kind(kind) || kind == VISITOR_DOLPHIN) {
            draw_wildlife(world, v, camera_column);
            continue;
        }
        const int sx = screen_column(v->x, camera_column);
        // Kind groups are tested in order: companions, then sky spirits; anything left is a
        // fly-by.
        if (is_companion_kind(kind)) draw_companion(world, v, sx);
        else if (is_sky_spirit_kind(kind)) draw_sky_spirit(world, v, sx);
        else draw_fly_by(world, v, sx);
    }
}
