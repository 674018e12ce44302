// The signpost: a wooden board on two posts standing on the ground at the
// slot's centre, with the panel set into the board.
#include "holidays/holidays.h"
#include "paint/primitives.h"
#include "panels/carriers.h"
#include "panels/panel.h"
#include "world/terrain.h"

static const uint32_t SIGNPOST_POST = 0x6B3E1F;
static const uint32_t SIGNPOST_POST_HIGHLIGHT = 0x8A5A2B;
static const uint32_t SIGNPOST_BOARD = 0x7A4A24;
static const uint32_t SIGNPOST_BOARD_TOP = 0xB27A43;
static const uint32_t SIGNPOST_BOARD_BOTTOM = 0x4F2F18;

// The panel's bottom edge stands this many rows above the ground.
static const int SIGNPOST_POST_HEIGHT = 20;

void draw_signpost(World* world, const PanelSlot* slot, int kind, int scale, int w, int h) {
    // Both posts stand on the ground row at the slot's centre, whatever the
    // ground does under them.
    const int ground_y = world->ground_row - sample_terrain_height(world, slot->centre_x);
    const int px = slot->screen_x - w / 2;
    const int py = ground_y - SIGNPOST_POST_HEIGHT - h;

    const int post_top = ground_y - SIGNPOST_POST_HEIGHT;
    const int left_post = px + w / 5;
    const int right_post = px + w - w / 5 - 3;
    fill_rect(world, left_post, post_top, 3, SIGNPOST_POST_HEIGHT, SIGNPOST_POST);
    fill_rect(world, right_post, post_top, 3, SIGNPOST_POST_HEIGHT, SIGNPOST_POST);
    fill_rect(world, left_post, post_top, 1, SIGNPOST_POST_HEIGHT, SIGNPOST_POST_HIGHLIGHT);
    fill_rect(world, right_post, post_top, 1, SIGNPOST_POST_HEIGHT, SIGNPOST_POST_HIGHLIGHT);

    // The board reaches 2 px beyond the panel on every side and covers the
    // posts' top two rows.
    fill_rect(world, px - 2, py - 2, w + 4, h + 4, SIGNPOST_BOARD);
    fill_rect(world, px - 2, py - 2, w + 4, 1, SIGNPOST_BOARD_TOP);
    fill_rect(world, px - 2, py + h + 1, w + 4, 1, SIGNPOST_BOARD_BOTTOM);

    draw_info_panel(world, px, py, kind, scale);
    draw_holiday_trim(world, px, py, w, h);
}
