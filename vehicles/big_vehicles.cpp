// The working vehicles of the road trip: the forklift lifting a boxed load
// under a blinking beacon, the semi-trailer truck with its smiling emblem,
// and the yellow school bus with bobbing passengers. Everything but the
// wheels and their wells rides on the body row.
#include <cmath>

#include "art/land_vehicle_art.h"
#include "maths/time_phase.h"
#include "paint/hero_figure.h"
#include "vehicles/land_vehicles.h"
#include "world/random.h"

void draw_forklift(World* world, const LandVehicleFrame* f) {
    const int l = f->left;
    const int b = f->body_y;
    const double time = world->total_time;
    // The forks rise and fall once every 7.4 s; 7 only at the very peak.
    const int lift = (int)truncate_wide((sinf(time_phase(time, 0.85f, TWO_PI)) * 0.5f + 0.5f) * 7.0f);
    const bool beacon_on = (truncate_wide(time_phase(time, 3.0f, 2.0)) & 1) != 0;
    fill_part(world, l, b, 8, 13, -11, -10, 0x2A2430);  // seat
    draw_hero_figure(world, l + 5, b - 21, HERO_POSE_SEATED, f->blink, 0);
    fill_part(world, l, b, 0, 18, -9, -4, 0xFFC21F);  // body
    fill_part(world, l, b, 0, 18, -9, -9, 0xFFD462);
    fill_part(world, l, b, 0, 18, -4, -4, 0x2A2430);
    fill_part(world, l, b, 0, 6, -12, -6, 0x3A3F4C);  // counterweight
    fill_part(world, l, b, 0, 6, -12, -12, 0x555B6B);
    for (int slot = 1; slot <= 7; slot += 2) fill_part(world, l, b, slot, slot, -10, -7, 0xFFC21F);
    fill_part(world, l, b, 2, 2, -23, -12, 0x2A2430);  // overhead guard posts
    fill_part(world, l, b, 17, 17, -23, -12, 0x2A2430);
    fill_part(world, l, b, 1, 18, -23, -23, 0x2A2430);  // roof
    for (int stud = 4; stud <= 16; stud += 4) fill_part(world, l, b, stud, stud + 1, -23, -23, 0x555B6B);
    if (beacon_on) fill_part(world, l, b, 9, 10, -24, -24, 0xFF8A1F);
    fill_part(world, l, b, 19, 20, -23, -4, 0x7A8090);  // mast
    fill_part(world, l, b, 22, 22, -22, -4, 0x555B6B);
    const int r = b - lift;  // the carriage, forks, pallet and box move together
    fill_part(world, l, r, 20, 21, -7, -3, 0x555B6B);   // carriage
    fill_part(world, l, r, 21, 29, -4, -4, 0xC8CED8);   // forks
    fill_part(world, l, r, 21, 29, -5, -5, 0x8E94A6);
    fill_part(world, l, r, 22, 29, -7, -6, 0xB07A3A);   // pallet
    fill_part(world, l, r, 24, 24, -7, -6, 0x8A5A2A);
    fill_part(world, l, r, 27, 27, -7, -6, 0x8A5A2A);
    fill_part(world, l, r, 23, 28, -13, -8, 0xC8A060);  // box
    fill_part(world, l, r, 25, 25, -13, -8, 0xE8DCC0);  // tape
    fill_part(world, l, r, 23, 28, -13, -13, 0xDDB878); // lid
    draw_wheel(world, l + 1, f->ground_y, 6, 0xA0A8B8);
    draw_wheel(world, l + 10, f->ground_y, 8, 0xA0A8B8);
}

void draw_semi_truck(World* world, const LandVehicleFrame* f) {
    const int l = f->left;
    const int b = f->body_y;
    const int g = f->ground_y;
    const uint32_t h = f->trip_hash;
    const uint32_t cab = truck_cab_colours[h % TRUCK_CAB_COLOUR_COUNT];
    const uint32_t trailer = truck_trailer_colours[(h >> 3) % TRUCK_TRAILER_COLOUR_COUNT];
    // The stripe may match the cab: both come from the cab table, by other bits.
    const uint32_t stripe = truck_cab_colours[(h >> 6) % TRUCK_CAB_COLOUR_COUNT];
    fill_part(world, l, b, 1, 50, -24, -6, trailer);
    fill_part(world, l, b, 1, 50, -24, -24, lighten(trailer, 0.4f));
    fill_part(world, l, b, 1, 50, -6, -6, scale_rgb(trailer, 0.6f));
    for (int rib = 11; rib <= 41; rib += 10) fill_part(world, l, b, rib, rib, -23, -7, scale_rgb(trailer, 0.86f));
    fill_part(world, l, b, 1, 50, -11, -10, stripe);
    fill_part(world, l, b, 1, 50, -13, -13, scale_rgb(stripe, 1.2f));
    // The emblem: a yellow disc of radius 4 with a smiling face.
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx)
            if (dx * dx + dy * dy <= 16) plot_part(world, l, b, 24 + dx, -18 + dy, 0xFFD23F);
    static const int face[7][2] = {{22, -19}, {26, -19}, {22, -17}, {23, -16}, {24, -16}, {25, -16}, {26, -17}};
    for (const auto& p : face) plot_part(world, l, b, p[0], p[1], 0x1D1020);
    fill_part(world, l, b, 2, 49, -5, -4, 0x2A2A34);  // trailer chassis
    fill_part(world, l, b, 0, 2, -5, -4, 0xB8C0CC);   // rear bumper
    fill_part(world, l, b, 1, 1, -8, -7, 0xFF3030);   // tail light
    fill_part(world, l, b, 0, 0, -24, -7, 0x9A9AA6);  // rear door edge
    fill_part(world, l, b, 49, 56, -5, -5, 0x2A2A34); // coupling
    fill_part(world, l, b, 52, 63, -20, -5, cab);     // sleeper
    fill_part(world, l, b, 52, 63, -20, -20, lighten(cab, 0.3f));
    fill_part(world, l, b, 64, 76, -17, -5, cab);     // front
    fill_part(world, l, b, 64, 76, -17, -17, lighten(cab, 0.3f));
    fill_part(world, l, b, 52, 76, -6, -5, scale_rgb(cab, 0.6f));  // sill
    fill_part(world, l, b, 52, 57, -15, -12, 0x2A3A50);  // sleeper window
    fill_part(world, l, b, 69, 76, -16, -12, 0x2A3A50);  // cab window
    draw_hero_face_in_window(world, l + 70, b - 16, f->blink);
    fill_part(world, l, b, 64, 67, -12, -9, 0xBFE8FF);  // door window
    fill_part(world, l, b, 64, 64, -12, -5, scale_rgb(cab, 0.7f));  // door seam
    plot_part(world, l, b, 66, -8, 0xE6E6F0);           // handle
    fill_part(world, l, b, 76, 77, -15, -4, 0xC8CED8);  // grille
    fill_part(world, l, b, 76, 77, -13, -12, 0xFFF2A0); // headlamp
    fill_part(world, l, b, 75, 77, -4, -3, 0x4A4F5C);   // front bumper
    fill_part(world, l, b, 77, 77, -18, -16, 0x2A2A34); // mirror
    fill_part(world, l, b, 60, 60, -28, -21, 0xDCE2EA); // exhaust stacks
    fill_part(world, l, b, 62, 62, -27, -21, 0xDCE2EA);
    fill_part(world, l, b, 56, 61, -13, -13, 0x555B6B); // cab trim
    fill_part(world, l, g, 4, 21, -8, -4, 0x15101A);    // trailer wheels
    draw_wheel(world, l + 5, g, 7, 0xC8CCD8);
    draw_wheel(world, l + 13, g, 7, 0xC8CCD8);
    fill_part(world, l, g, 53, 69, -9, -4, 0x15101A);   // cab wheels
    draw_wheel(world, l + 54, g, 7, 0xC8CCD8);
    draw_wheel(world, l + 62, g, 7, 0xC8CCD8);
    draw_wheel(world, l + 69, g, 7, 0xC8CCD8);
}

// The passenger of bus seat w (1..4): 0 when the seat is empty, else the face colour.
static uint32_t bus_passenger(uint32_t trip_hash, uint32_t w) {
    // Salted apart from the place hash on purpose: the seats keep their own stream.
    const uint32_t pw = lowbias32(lowbias32(w + 0x7F4A7C6Fu) ^ (trip_hash * HASH_KEY_MULTIPLIER));
    if ((pw & 3u) == 0) return 0;
    return bus_passenger_colours[(pw >> 4) & 3u];
}

void draw_school_bus(World* world, const LandVehicleFrame* f) {
    const int l = f->left;
    const int b = f->body_y;
    const int g = f->ground_y;
    fill_part(world, l, b, 1, 50, -20, -4, 0xFFC21F);
    fill_part(world, l, b, 1, 50, -20, -20, 0xFFD76D);
    fill_part(world, l, b, 1, 50, -4, -4, 0x7F610F);
    fill_part(world, l, b, 1, 50, -10, -10, 0x2A2430);  // black lines
    fill_part(world, l, b, 1, 50, -18, -18, 0x2A2430);
    fill_part(world, l, b, 1, 50, -5, -5, 0xCC9B18);    // rub rail
    for (int w = 0; w < 6; ++w) {
        const int x0 = 4 + 7 * w;
        fill_part(world, l, b, x0, x0 + 4, -16, -12, 0xBFE8FF);
        plot_part(world, l, b, x0, -16, 0xFFFFFF);
        // Only the four middle seats are taken, each fixed for the whole trip.
        if (w < 1 || w > 4) continue;
        const uint32_t face = bus_passenger(f->trip_hash, (uint32_t)w);
        if (face == 0) continue;
        // Each pops up a row for a quarter of every 1.8 s, out of step with the others.
        const int up = (truncate_wide(world->total_time * 2.2 + w) & 3) == 0 ? 1 : 0;
        fill_part(world, l, b, x0 + 1, x0 + 3, -14 - up, -12 - up, face);
        plot_part(world, l, b, x0 + 1, -13 - up, 0x1D1020);
        plot_part(world, l, b, x0 + 3, -13 - up, 0x1D1020);
    }
    fill_part(world, l, b, 44, 50, -17, -12, 0x2A3A50);  // driver's window
    draw_hero_face_in_window(world, l + 44, b - 16, f->blink);
    fill_part(world, l, b, 40, 42, -15, -4, 0x3A4A66);  // door, over the last side window
    fill_part(world, l, b, 41, 41, -14, -5, 0xBFE8FF);
    fill_part(world, l, b, 36, 38, -21, -21, 0xFF4A3A);  // roof marker lights
    fill_part(world, l, b, 12, 14, -21, -21, 0xFF4A3A);
    fill_part(world, l, b, 50, 51, -7, -6, 0xFFF2A0);    // headlamp
    fill_part(world, l, b, 50, 51, -5, -4, 0x2A2430);    // bumper
    fill_part(world, l, b, 0, 0, -10, -9, 0xFF3030);     // tail light
    fill_part(world, l, b, 0, 0, -18, -5, 0xB8861A);     // rear edge
    fill_part(world, l, g, 5, 14, -8, -4, 0x15101A);     // wheel wells
    fill_part(world, l, g, 35, 44, -8, -4, 0x15101A);
    draw_wheel(world, l + 6, g, 8, 0xC8CCD8);
    draw_wheel(world, l + 36, g, 8, 0xC8CCD8);
}
