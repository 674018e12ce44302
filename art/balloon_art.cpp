#include "art/balloon_art.h"

const uint8_t balloon_shape_picks[BALLOON_SHAPE_PICK_COUNT] = {
    0, 1, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
};

const BalloonColourPair balloon_colour_pairs[BALLOON_COLOUR_PAIR_COUNT] = {
    {0xE8442A, 0xFFF3C2},  // red with cream
    {0x4FA6F5, 0xFFFFFF},  // blue with white
    {0xA77BF0, 0xFFD23F},  // violet with gold
    {0x2FC4B2, 0xFFF3C2},  // teal with cream
    {0xFF7AB8, 0xFFFFFF},  // pink with white
    {0xFFD23F, 0xE8442A},  // gold with red
    {0x7DDB5C, 0xFFFFFF},  // green with white
    {0xFF8A2A, 0xFFF3C2},  // orange with cream
    {0xE0508A, 0xFFD6E8},  // raspberry with blush
    {0x3A6FD8, 0xFFD23F},  // royal blue with gold
    {0x9AE8FF, 0xFFFFFF},  // ice with white
    {0x7449C4, 0xFF9EC8},  // purple with rose
};

const uint32_t heart_balloon_colours[HEART_BALLOON_COLOUR_COUNT] = {0xE8304A, 0xFF5C9A, 0xFF7AB8};

const uint32_t flower_balloon_colours[FLOWER_BALLOON_COLOUR_COUNT] = {
    0xFF7AB8, 0xFFFFFF, 0xA77BF0, 0xFF8A2A, 0x4FA6F5,
};

const uint32_t rocket_balloon_colours[ROCKET_BALLOON_COLOUR_COUNT] = {0xE8442A, 0x4FA6F5, 0xA77BF0, 0x2FC4B2};

// Left, right and one above between them.
const BalloonClusterOffsets balloon_cluster_offsets = {{-8, 8, 0}, {3, 5, -9}};

const uint32_t mirror_ball_colours[MIRROR_BALL_COLOUR_COUNT] = {
    0xE8ECF8, 0xB4BCD4, 0x9CD2EE, 0xEEC4E6, 0xCFD6E8,
};
