// The road cars of the road trip: the roofless convertible with the whole
// hero in it, the closed sports car with the face behind its glass, and the
// pickup with a load in its bed. Every part but the wheel wells and the
// wheels rides on the body row, so the body jolts while the wells stay down.
#include "art/land_vehicle_art.h"
#include "paint/hero_figure.h"
#include "vehicles/land_vehicles.h"

void draw_convertible(World* world, const LandVehicleFrame* f) {
    const int l = f->left;
    const int b = f->body_y;
    const int g = f->ground_y;
    const uint32_t paint = vehicle_colours[f->trip_hash & 7u];
    fill_part(world, l, b, 9, 11, -11, -9, 0x3A2A3A);  // seat back
    // The body drawn next hides the seated hero's lower rows.
    draw_hero_figure(world, l + 8, b - 16, HERO_POSE_SEATED, f->blink, 0);
    fill_part(world, l, b, 1, 32, -8, -3, paint);
    fill_part(world, l, b, 1, 32, -3, -3, scale_rgb(paint, 0.55f));
    fill_part(world, l, b, 1, 32, -4, -4, scale_rgb(paint, 0.82f));
    fill_part(world, l, b, 22, 32, -9, -9, lighten(paint, 0.2f));  // hood
    fill_part(world, l, b, 1, 9, -9, -9, lighten(paint, 0.2f));    // rear deck
    fill_part(world, l, b, 10, 21, -8, -8, lighten(paint, 0.35f)); // belt line
    fill_part(world, l, b, 15, 15, -7, -4, scale_rgb(paint, 0.7f)); // door seam
    plot_part(world, l, b, 17, -6, 0xE6E6F0);                       // door handle
    plot_part(world, l, b, 1, -8, 0x000000);                        // rounded corners
    plot_part(world, l, b, 32, -8, 0x000000);
    fill_part(world, l, b, 20, 21, -13, -9, 0xBFE8FF);  // windscreen
    plot_part(world, l, b, 20, -13, 0xFFFFFF);
    fill_part(world, l, b, 17, 19, -10, -10, 0x2A2A38);  // steering wheel
    fill_part(world, l, b, 32, 33, -7, -5, 0xFFF2A0);    // headlamp
    fill_part(world, l, b, 0, 0, -7, -5, 0xFF3030);      // tail light
    fill_part(world, l, b, 31, 33, -3, -3, 0xB8C0CC);    // bumper
    fill_part(world, l, g, 3, 11, -7, -4, 0x15101A);     // wheel wells
    fill_part(world, l, g, 23, 31, -7, -4, 0x15101A);
    draw_wheel(world, l + 4, g, 7, 0xC8CCD8);
    draw_wheel(world, l + 24, g, 7, 0xC8CCD8);
}

void draw_car(World* world, const LandVehicleFrame* f) {
    const int l = f->left;
    const int b = f->body_y;
    const int g = f->ground_y;
    const uint32_t paint = car_colours[f->trip_hash % CAR_COLOUR_COUNT];
    const uint32_t glass = mix_rgb(0x7FB4D8, paint, 0.12f);  // tinted by the paint
    const uint32_t pillar = scale_rgb(paint, 0.85f);
    fill_part(world, l, b, 1, 36, -7, -3, paint);
    fill_part(world, l, b, 1, 36, -3, -3, scale_rgb(paint, 0.5f));
    fill_part(world, l, b, 1, 36, -4, -4, scale_rgb(paint, 0.8f));
    fill_part(world, l, b, 28, 34, -8, -8, paint);  // hood
    plot_part(world, l, b, 1, -7, 0x000000);        // rounded corners
    plot_part(world, l, b, 36, -3, 0x000000);
    plot_part(world, l, b, 36, -7, 0x000000);
    for (int i = 0; i < CAR_CABIN_ROWS; ++i) {
        const int row = -8 - i;
        const int start = car_cabin_starts[i], end = car_cabin_ends[i];
        fill_part(world, l, b, start, end, row, row, i == CAR_CABIN_ROWS - 1 ? lighten(paint, 0.25f) : glass);
        plot_part(world, l, b, start, row, pillar);
        plot_part(world, l, b, end, row, pillar);
    }
    fill_part(world, l, b, 13, 13, -11, -8, pillar);  // centre pillar
    const uint32_t glint = lighten(glass, 0.5f);
    plot_part(world, l, b, 21, -9, glint);
    plot_part(world, l, b, 22, -10, glint);
    plot_part(world, l, b, 23, -10, glint);
    plot_part(world, l, b, 24, -11, glint);
    draw_hero_face_in_window(world, l + 16, b - 11, f->blink);  // fills the rear window
    fill_part(world, l, b, 19, 19, -7, -4, scale_rgb(paint, 0.65f));  // door seam
    plot_part(world, l, b, 20, -6, 0xE6E6F0);                          // door handle
    static const int side_marks[5][2] = {{13, -7}, {12, -6}, {13, -6}, {12, -5}, {11, -4}};
    for (const auto& m : side_marks) plot_part(world, l, b, m[0], m[1], 0x7FF0FF);
    fill_part(world, l, b, 34, 36, -6, -6, 0xFFFFFF);  // headlight
    plot_part(world, l, b, 36, -5, 0xFFF2A0);
    fill_part(world, l, b, 0, 0, -7, -5, 0xFF2A2A);  // tail light
    fill_part(world, l, g, 4, 12, -7, -4, 0x15101A);  // wheel wells
    fill_part(world, l, g, 26, 34, -7, -4, 0x15101A);
    draw_wheel(world, l + 5, g, 7, 0xE4E8F0);
    draw_wheel(world, l + 27, g, 7, 0xE4E8F0);
}

// The pickup's load in its bed: bales, crates or drums.
static void draw_pickup_load(World* world, int l, int b, uint32_t cargo) {
    if (cargo == 0) {
        fill_part(world, l, b, 3, 9, -15, -10, 0xC8A060);
        fill_part(world, l, b, 6, 6, -15, -10, 0xE8DCC0);  // tie
        fill_part(world, l, b, 11, 16, -13, -10, 0xB08850);
        fill_part(world, l, b, 13, 13, -13, -10, 0xE8DCC0);
        fill_part(world, l, b, 4, 8, -18, -16, 0xC8A060);  // a small bale on top
    } else if (cargo == 1) {
        static const int crates[3][4] = {{3, -14, 5, 1}, {11, -14, 13, 1}, {7, -19, 0, 0}};  // x, top, slat, has slat
        for (const auto& c : crates) {
            fill_part(world, l, b, c[0], c[0] + 6, c[1], c[1] + 4, 0xE0B850);
            fill_part(world, l, b, c[0], c[0] + 6, c[1] + 2, c[1] + 2, 0xB88A30);  // band
            if (c[3]) fill_part(world, l, b, c[2], c[2], c[1], c[1] + 4, 0xB88A30);
        }
    } else {
        static const uint32_t drums[3] = {0x4FA6F5, 0xE8442A, 0x4FA6F5};
        for (int i = 0; i < 3; ++i) {
            const int x0 = 3 + 6 * i;
            fill_part(world, l, b, x0, x0 + 4, -16, -10, drums[i]);
            fill_part(world, l, b, x0, x0 + 4, -13, -13, scale_rgb(drums[i], 0.7f));  // band
            fill_part(world, l, b, x0 + 1, x0 + 3, -16, -16, lighten(drums[i], 0.4f));  // lid
        }
    }
}

void draw_pickup(World* world, const LandVehicleFrame* f) {
    const int l = f->left;
    const int b = f->body_y;
    const int g = f->ground_y;
    const uint32_t paint = vehicle_colours[f->trip_hash & 7u];
    fill_part(world, l, b, 1, 38, -7, -3, paint);
    fill_part(world, l, b, 1, 38, -3, -3, scale_rgb(paint, 0.5f));
    fill_part(world, l, b, 1, 38, -4, -4, scale_rgb(paint, 0.8f));
    fill_part(world, l, b, 30, 38, -8, -8, lighten(paint, 0.2f));  // hood
    fill_part(world, l, b, 1, 20, -9, -8, paint);                  // bed side
    fill_part(world, l, b, 1, 20, -8, -8, lighten(paint, 0.25f));
    fill_part(world, l, b, 2, 19, -7, -7, 0x2A2430);  // bed floor line
    draw_pickup_load(world, l, b, (f->trip_hash >> 4) % 3u);
    fill_part(world, l, b, 21, 31, -14, -8, paint);                // cab
    fill_part(world, l, b, 22, 30, -15, -15, lighten(paint, 0.3f)); // roof
    fill_part(world, l, b, 22, 30, -13, -9, 0x2A3A50);             // cab window
    draw_hero_face_in_window(world, l + 23, b - 13, f->blink);
    fill_part(world, l, b, 29, 30, -13, -9, 0xBFE8FF);  // windscreen
    fill_part(world, l, b, 27, 27, -7, -4, scale_rgb(paint, 0.65f));  // door seam
    plot_part(world, l, b, 25, -7, 0xE6E6F0);                          // door handle
    fill_part(world, l, b, 37, 38, -7, -6, 0xFFF2A0);  // headlamp, its front pixel under the grille
    fill_part(world, l, b, 38, 38, -6, -4, 0x30343E);  // grille
    fill_part(world, l, b, 36, 39, -3, -3, 0xB8C0CC);  // bumper
    fill_part(world, l, b, 0, 0, -7, -5, 0xFF3030);    // tail light
    fill_part(world, l, g, 3, 12, -8, -4, 0x15101A);   // wheel wells
    fill_part(world, l, g, 27, 36, -8, -4, 0x15101A);
    draw_wheel(world, l + 4, g, 8, 0xC8CCD8);
    draw_wheel(world, l + 28, g, 8, 0xC8CCD8);
}
