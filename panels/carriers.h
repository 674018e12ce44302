// The panel slots along the world and the carriers that bring their panels:
// signposts, blimps, balloon pairs, drones, bird flocks, the sleigh and, high
// in the sky, satellites. Shared by the carrier files of this folder and the tests.
#pragma once

#include <cstdint>

#include "world/world.h"

enum { PANEL_SLOT_WIDTH = 250 };

// Everything about one slot, derived afresh every frame from place-bound hashes.
struct PanelSlot {
    int32_t slot;        // covers world x from 250 x slot to 250 x slot + 249 (wrapped to 32 bits for its hashes)
    int32_t panel_kind;  // PanelKind
    uint32_t slot_hash;  // main hash, also the phase of the carrier's motion
    float pick;          // carrier draw in [0, 1), 0.90 after a failed ground test
    int32_t jitter;      // sideways offset of the centre, -20..19
    int64_t centre_x;    // world x of the slot's centre
    int32_t screen_x;    // buffer column of the centre
    int32_t carrier;     // CarrierKind
};

// Content of a slot: clock, date, clock, weather in turn from a seed-fixed
// start; the weather turns into the clock while there is none to show.
int choose_slot_panel_kind(const World* world, int32_t slot);
// Colour scheme 0..23 of a slot: a per-world stride of 5, 7, 11 or 13 plus a wobble of 0..2.
int choose_slot_scheme(const World* world, int32_t slot);
// Date format of a slot, shares 28, 18, 22, 18 and 14 in 100.
int choose_slot_date_format(const World* world, int32_t slot);
// Carrier for a slot's pick (after the ground test): forced carrier, holiday rules, then the ordinary shares.
int choose_slot_carrier(const World* world, float pick);
// Fills every value of a slot for a camera column (without touching the world's fields).
void compute_panel_slot(World* world, int64_t slot, int64_t camera_column, PanelSlot* out);

// The rules every grid of panels shares (the carrier slots, the satellites, the
// chambers and the lake floor), each grid with its own key seed and salts.
struct PanelGridSalts {
    uint32_t scheme;  // salt of the world-wide scheme stride and base
    uint32_t wobble;  // salt of the per-cell scheme wobble
    uint32_t date;    // salt of the date format
};
// Content of cell n: clock, date, clock, weather from the start (shifted seed);
// the weather turns into the clock while there is none to show.
int choose_cycle_panel_kind(const World* world, uint32_t shifted_seed, int32_t cell);
// Colour scheme 0..23 of cell n under a key seed (the world's or a lake's).
int choose_grid_scheme(uint32_t key_seed, const PanelGridSalts* salts, int32_t cell);
// Date format of cell n under a key seed, shares 28, 18, 22, 18 and 14 in 100.
int choose_grid_date_format(uint32_t key_seed, const PanelGridSalts* salts, int32_t cell);
// A cell's own phase of motion: (float)hash times factor in single precision,
// reduced modulo 2 pi in double so each cell keeps its phase as time runs on.
float choose_slot_phase(uint32_t hash, float factor);
// Sideways jitter of a cell from its spread hash g: trunc((unit - 0.5) x span).
int32_t choose_grid_jitter(uint32_t g, float span);

// The carriers; each places its panel around the W x H panel size of the slot's content.
void draw_signpost(World* world, const PanelSlot* slot, int kind, int scale, int w, int h);
void draw_sleigh(World* world, const PanelSlot* slot, int kind, int scale, int w, int h);
void draw_blimp(World* world, const PanelSlot* slot, int kind, int scale, int w, int h);
void draw_balloon_pair(World* world, const PanelSlot* slot, int kind, int scale, int w, int h);
void draw_drone(World* world, const PanelSlot* slot, int kind, int scale, int w, int h);
void draw_bird_flock(World* world, const PanelSlot* slot, int kind, int scale, int w, int h);
// One rotor seen edge-on centred on column x: hub below row y, blade disc on row y - 1.
void draw_rotor(World* world, int x, int y, int radius, int phase);
// A red light at (left_x, y) and a green one at (right_x, y), blinking twice a
// second, with a halo when glow (the darkness) is above 0.3.
void draw_nav_lights(World* world, int left_x, int right_x, int y, float glow, double time);
// The shapes of the balloons a balloon pair holds its panel with.
enum BalloonShape : int32_t {
    BALLOON_SHAPE_STRIPED_ENVELOPE = 0,
    BALLOON_SHAPE_PLAIN_BALL = 1,
    BALLOON_SHAPE_POLKA_DOT = 2,
    BALLOON_SHAPE_HEART = 3,
    BALLOON_SHAPE_STAR = 4,
    BALLOON_SHAPE_SMILEY = 5,
    BALLOON_SHAPE_BEAR = 6,
    BALLOON_SHAPE_CHEVRON_ENVELOPE = 7,
    BALLOON_SHAPE_BANDED = 8,
    BALLOON_SHAPE_CLUSTER = 9,
    BALLOON_SHAPE_CROWNED_FACE = 10,
    BALLOON_SHAPE_CAT = 11,
    BALLOON_SHAPE_MIRROR_BALL = 12,
    BALLOON_SHAPE_CRESCENT = 13,
    BALLOON_SHAPE_FLOWER = 14,
    BALLOON_SHAPE_ROCKET = 15,
    BALLOON_SHAPE_LANTERN = 16,
    BALLOON_SHAPE_PUMPKIN = 17,
    BALLOON_SHAPE_FLAG = 18,
    BALLOON_SHAPE_GHOST = 19,
    BALLOON_SHAPE_JACK_O_LANTERN = 20,
    BALLOON_SHAPE_COUNT = 21
};

// Whether (u, v) lies inside a balloon shape on the square from -1 to 1 (v
// grows downward); time in seconds turns the flower and waves the ghost's
// hem. Shapes above 20 are round; a NaN point lies outside every shape.
int is_inside_balloon_shape(unsigned shape, float u, float v, float time);
// The same test for a whole row v of a balloon drawn at columns lo..hi, the
// point of column c being u = c x inv_a; the answer for column c goes to
// out[c - lo].
void balloon_inside_row(unsigned shape, float v, float inv_a, float time, int lo, int hi, uint8_t* out);
// The left and right shapes of a pair: forced, hashed from the slot, or the holiday's.
void choose_balloon_shapes(const World* world, uint32_t slot_hash, unsigned* left, unsigned* right);
// The colour indices 0..11 of the left and right balloons; the two always differ.
void choose_balloon_colour_indices(uint32_t slot_hash, unsigned* left, unsigned* right);

// Satellites in their own slots of 380 px, for a view risen high into the sky.
void draw_satellites(World* world);
