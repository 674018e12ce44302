// Letter art of the visitors drawn by the renderer: the companions (two frames
// each), the faces of the sky spirits, and the fly-bys; plus the heart speck.
// Ground companions face right; the fly-bys face right and are mirrored to fly left.
#pragma once

#include "art/row_sprite.h"

enum {
    GHOST_ROWS = 12,
    GHOST_WIDTH = 11,
    BIRD_GLYPH_ROWS = 3,
    SKY_SPIRIT_FACE_COUNT = 3
};

// Companions: frame A and frame B (the standing frame), 14 x 9 unless noted.
extern const RowSprite sprite_fox_a;
extern const RowSprite sprite_fox_b;
extern const RowSprite sprite_slime_a;  // 12 x 8, stretched up
extern const RowSprite sprite_slime_b;  // 12 x 8, squashed
extern const RowSprite sprite_robot_a;  // 12 x 12
extern const RowSprite sprite_robot_b;
extern const RowSprite sprite_golden_dog_a;
extern const RowSprite sprite_golden_dog_b;
extern const RowSprite sprite_spotted_dog_a;
extern const RowSprite sprite_spotted_dog_b;
extern const RowSprite sprite_grey_dog_a;
extern const RowSprite sprite_grey_dog_b;

// Sky spirit faces, 9 x 10 (the cloud 9 x 8).
extern const RowSprite sprite_flame_face;
extern const RowSprite sprite_drop_face;
extern const RowSprite sprite_seed_face;
extern const RowSprite sprite_cloud_face;
// Glow colours of the flame, drop and seed spirits; the cloud spirit glows pale blue.
extern const uint32_t sky_visitor_colours[SKY_SPIRIT_FACE_COUNT];
extern const uint32_t cloud_spirit_glow_colour;
// Faces of the flame, drop and seed spirits, in kind order.
extern const RowSprite* const sky_visitor_sprites[SKY_SPIRIT_FACE_COUNT];

// The sheet ghost, 11 x 12, drawn half see-through by letter.
extern const char* const sprite_ghost[GHOST_ROWS];
// One bird of the flock, 5 x 3: "X" cells are the bird.
extern const char* const sprite_bird_wings_up[BIRD_GLYPH_ROWS];
extern const char* const sprite_bird_wings_down[BIRD_GLYPH_ROWS];
// The wizard on his crescent moon, 25 x 15.
extern const RowSprite sprite_moon_wizard;
// The dragon, snout at the right edge: 32 x 16 wings down, 32 x 12 wings up.
extern const RowSprite sprite_dragon_wings_down;
extern const RowSprite sprite_dragon_wings_up;
// The flying saucer, 22 x 8, its lights along row 4.
extern const RowSprite sprite_flying_saucer;

// A 5 x 4 pink heart.
extern const RowSprite sprite_heart_particle;
