// Data of the shaped balloons: which shapes an ordinary pair picks from, their
// colours, the layout of the three-balloon cluster and the mirror ball's tiles.
#pragma once

#include <cstdint>

enum {
    BALLOON_SHAPE_PICK_COUNT = 17,
    BALLOON_COLOUR_PAIR_COUNT = 12,
    HEART_BALLOON_COLOUR_COUNT = 3,
    FLOWER_BALLOON_COLOUR_COUNT = 5,
    ROCKET_BALLOON_COLOUR_COUNT = 4,
    BALLOON_CLUSTER_SIZE = 3,
    MIRROR_BALL_COLOUR_COUNT = 5
};

// A balloon's body colour and the trim its decoration uses.
struct BalloonColourPair {
    uint32_t body;
    uint32_t trim;
};

// Offsets of the three small balloons of a cluster from the knot's column and row.
struct BalloonClusterOffsets {
    int8_t x[BALLOON_CLUSTER_SIZE];
    int8_t y[BALLOON_CLUSTER_SIZE];
};

// Shapes an ordinary day picks from; the heart comes up twice as often, and
// the holiday shapes (lantern, pumpkin, flag, ghost, jack-o'-lantern) never.
extern const uint8_t balloon_shape_picks[BALLOON_SHAPE_PICK_COUNT];
extern const BalloonColourPair balloon_colour_pairs[BALLOON_COLOUR_PAIR_COUNT];
extern const uint32_t heart_balloon_colours[HEART_BALLOON_COLOUR_COUNT];
extern const uint32_t flower_balloon_colours[FLOWER_BALLOON_COLOUR_COUNT];
extern const uint32_t rocket_balloon_colours[ROCKET_BALLOON_COLOUR_COUNT];
extern const BalloonClusterOffsets balloon_cluster_offsets;
extern const uint32_t mirror_ball_colours[MIRROR_BALL_COLOUR_COUNT];
