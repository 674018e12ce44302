/*
 * Checks the visitor painter on a fresh 320 by 180 world that is cleared of visitors and filled
 * with one sky colour, so any pixel differing from that colour was painted by the single visitor a
 * test places. Tests set a kind, place, age and facing in one slot, call draw_visitors, then count
 * changed pixels in a row range or compare whole buffers. The last test measures sprite sizes
 * straight from their row strings.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "art/visitor_sprites.h"
#include "render/visitors.h"
#include "world/world.h"
#include "support/world_fixtures.h"

namespace {

const uint32_t SKY = 0x8EC8F0;

WorldPtr make_sky_world_without_visitors() {
    WorldPtr w = make_fresh_world(320, 180, 11);
    // Clearing every visitor slot leaves the one a test places as the only painter.
    memset(w->visitors, 0, sizeof w->visitors);
    w->camera_x = 500.0;
    w->view_offset_y = 0;
    for (int i = 0; i < 320 * 180; ++i) w->pixels[i] = SKY;
    return w;
}

// Counts pixels that differ from SKY in rows y_from up to, but not including, y_to.
int changed(const World* w, int y_from = 0, int y_to = 180) {
    int n = 0;
    for (int y = y_from; y < y_to; ++y)
        for (int x = 0; x < w->width; ++x) n += w->pixels[y * w->width + x] != SKY;
    return n;
}

Visitor& saucer(World* w, float age) {
    Visitor& v = w->visitors[0];
    v.kind = VISITOR_FLYING_SAUCER;
    // x 660 under camera 500 is screen column 160.
    v.x = 660.0;
    v.y = 40.0f;
    v.bob_y = 40.0f;
    v.age = age;
    v.direction = 1;
    return v;
}

}  // namespace

TEST(VisitorDrawing, the_saucer_beam_shows_only_in_its_window_and_a_level_view) {
    const struct {
        const char* name;
        float age;
        int view_offset_y;
        float row;
        bool beam;
    } cases[] = {
        {"beam time", 3.0f, 0, 40.0f, true},
        {"before the beam", 2.0f, 0, 40.0f, false},
        {"after the beam", 4.8f, 0, 40.0f, false},
        {"view panned up", 3.0f, 10, 40.0f, false},
        {"view panned up a little", 3.0f, 9, 40.0f, true},
        {"flying too low", 3.0f, 0, (float)(136 - 10), false},
    };
    for (const auto& c : cases) {
        WorldPtr w = make_sky_world_without_visitors();
        ASSERT_EQ(w->ground_row, 136);
        w->view_offset_y = c.view_offset_y;
        saucer(w.get(), c.age).bob_y = c.row;
        draw_visitors(w.get());
        // Below the saucer's feet (and its outline) only the beam can paint.
        const int below = (int)c.row + 9 + c.view_offset_y;
        EXPECT_EQ(changed(w.get(), below, 180) > 0, c.beam) << c.name;
    }
}

TEST(VisitorDrawing, a_dark_sky_gets_pale_birds_and_an_edge_bird_is_dark) {
    WorldPtr w = make_sky_world_without_visitors();
    for (int i = 0; i < 320 * 180; ++i) w->pixels[i] = 0x101830;
    Visitor& v = w->visitors[0];
    v.kind = VISITOR_BIRD_FLOCK;
    v.direction = 1;
    // The leader sits 2 px right of the camera's left edge.
    v.x = 500.0 + 2.0;  // the followers sit off the left edge
    v.bob_y = 60.0f;
    v.age = 0.0f;
    draw_visitors(w.get());
    // Counts the pale bird colour and a second, darker colour; this dark sky must show some pale
    // pixels and none of the dark ones.
    int pale = 0;
    int dark = 0;
    for (int i = 0; i < 320 * 180; ++i) {
        pale += w->pixels[i] == 0xE6E2F4;
        dark += w->pixels[i] == 0x2A2040;
    }
    EXPECT_GT(pale, 0);
    EXPECT_EQ(dark, 0);
}

TEST(VisitorDrawing, companions_are_never_mirrored_and_stand_on_frame_b_when_still) {
    WorldPtr left = make_sky_world_without_visitors();
    WorldPtr right = make_sky_world_without_visitors();
    // Both foxes stand still at x 600 with equal ages; only the left one faces -1, while the other
    // keeps the cleared direction of 0.
    for (World* w : {left.get(), right.get()}) {
        Visitor& v = w->visitors[0];
        v.kind = VISITOR_FOX;
        v.x = 600.0;
        v.vx = 0.0f;
        v.age = 1.0f / 7.0f + 0.01f;  // an odd frame count, but standing still
    }
    left->visitors[0].direction = -1;
    draw_visitors(left.get());
    draw_visitors(right.get());
    // The buffers must be byte-equal, and more than 60 changed pixels show that the fox was
    // actually drawn.
    EXPECT_EQ(memcmp(left->pixels, right->pixels, sizeof(uint32_t) * 320 * 180), 0);
    EXPECT_GT(changed(left.get()), 60);
}

TEST(VisitorDrawing, every_drawn_kind_paints_something_near_its_place) {
    for (uint32_t kind = 1; kind < VISITOR_KIND_COUNT; ++kind) {
        if (kind >= VISITOR_HEDGEHOG && kind <= VISITOR_DOLPHIN) continue;  // the wildlife painter's
        WorldPtr w = make_sky_world_without_visitors();
        // Slot 1 is used rather than slot 0, with direction alternating by kind parity.
        Visitor& v = w->visitors[1];
        v.kind = kind;
        v.x = 660.0;
        v.y = 50.0f;
        v.bob_y = 50.0f;
        v.direction = kind % 2 ? 1 : -1;
        v.age = 1.3f;
        draw_visitors(w.get());
        EXPECT_GT(changed(w.get()), 10) << kind;
    }
}

TEST(VisitorDrawing, every_visitor_sprite_has_its_drawn_size) {
    struct Case {
        const RowSprite* sprite;
        int width;
        int rows;
    };
    const Case cases[] = {
        {&sprite_fox_a, 14, 9},         {&sprite_fox_b, 14, 9},          {&sprite_slime_a, 12, 8},
        {&sprite_slime_b, 12, 8},       {&sprite_robot_a, 12, 12},       {&sprite_robot_b, 12, 12},
        {&sprite_golden_dog_a, 14, 9},  {&sprite_golden_dog_b, 14, 9},   {&sprite_spotted_dog_a, 14, 9},
        {&sprite_spotted_dog_b, 14, 9}, {&sprite_grey_dog_a, 14, 9},     {&sprite_grey_dog_b, 14, 9},
        {&sprite_flame_face, 9, 10},    {&sprite_drop_face, 9, 10},      {&sprite_seed_face, 9, 10},
        {&sprite_cloud_face, 9, 8},     {&sprite_moon_wizard, 25, 15},   {&sprite_dragon_wings_down, 32, 16},
        {&sprite_dragon_wings_up, 32, 12}, {&sprite_flying_saucer, 22, 8}, {&sprite_heart_particle, 5, 4},
    };
    for (const Case& c : cases) {
        int width = 0;
        // A sprite's width is its longest row string, because rows may differ in length.
        for (int r = 0; r < c.sprite->row_count; ++r) {
            const int n = (int)strlen(c.sprite->rows[r]);
            width = n > width ? n : width;
        }
        EXPECT_EQ(width, c.width) << c.sprite->rows[0];
        EXPECT_EQ(c.sprite->row_count, c.rows) << c.sprite->rows[0];
    }
    int ghost_width = 0;
    // sprite_ghost is walked as a fixed array of row strings.
    for (const char* row : sprite_ghost) ghost_width = (int)strlen(row) > ghost_width ? (int)strlen(row) : ghost_width;
    EXPECT_EQ(ghost_width, 11);
    // Both bird frames hold BIRD_GLYPH_ROWS rows of exactly five characters.
    for (int r = 0; r < BIRD_GLYPH_ROWS; ++r) {
        EXPECT_EQ(strlen(sprite_bird_wings_up[r]), 5u);
        EXPECT_EQ(strlen(sprite_bird_wings_down[r]), 5u);
    }
}
