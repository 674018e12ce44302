// Drawing somewhere other than the world's view for the length of a scope.
// Painters that draw elsewhere change World fields that every later pass
// reads, so each change is undone by a destructor: on every way out of the
// scope, early returns included.
#pragma once

#include <cstdint>

#include "world/world.h"

// Rows are buffer rows whatever the view: view_offset_y is 0 until the scope
// ends. For the passes drawn in screen space, such as the sky effects.
struct ScopedBufferRows {
    World* world;
    int32_t view_offset_y;

    explicit ScopedBufferRows(World* w) : world(w), view_offset_y(w->view_offset_y) { w->view_offset_y = 0; }
    ~ScopedBufferRows() { world->view_offset_y = view_offset_y; }
    ScopedBufferRows(const ScopedBufferRows&) = delete;
    ScopedBufferRows& operator=(const ScopedBufferRows&) = delete;
};

// Every painter draws into another buffer of width x height pixels, seen
// without a vertical offset, until the scope ends; then the world's own
// buffer, size and view come back.
struct ScopedDrawTarget {
    World* world;
    uint32_t* pixels;
    int32_t width, height, view_offset_y;

    ScopedDrawTarget(World* w, uint32_t* target, int32_t target_width, int32_t target_height)
        : world(w), pixels(w->pixels), width(w->width), height(w->height), view_offset_y(w->view_offset_y) {
        w->pixels = target;
        w->width = target_width;
        w->height = target_height;
        w->view_offset_y = 0;
    }
    ~ScopedDrawTarget() {
        world->pixels = pixels;
        world->width = width;
        world->height = height;
        world->view_offset_y = view_offset_y;
    }
    ScopedDrawTarget(const ScopedDrawTarget&) = delete;
    ScopedDrawTarget& operator=(const ScopedDrawTarget&) = delete;
};
