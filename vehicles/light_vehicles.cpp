// The light vehicles of the road trip: the bicycle with pedalling legs, the
// moped, the skateboard with its ollie hops and the self-balancing unicycle.
#include <cmath>

#include "art/hero_art.h"
#include "art/land_vehicle_art.h"
#include "maths/time_phase.h"
#include "paint/hero_figure.h"
#include "vehicles/land_vehicles.h"

static uint32_t trip_paint(const LandVehicleFrame* f) { return vehicle_colours[f->trip_hash & 7u]; }

void draw_bicycle(World* world, const LandVehicleFrame* f) {
    const int l = f->left;
    const int g = f->ground_y;  // the bicycle ignores the jolt
    const uint32_t paint = trip_paint(f);
    draw_bicycle_wheel(world, l, g);
    draw_bicycle_wheel(world, l + 14, g);
    fill_part(world, l, g, 3, 10, -4, -4, paint);       // chain stay
    line_part(world, l, g, 3, -4, 7, -11, paint);       // seat stay
    line_part(world, l, g, 10, -4, 7, -11, paint);      // seat tube
    line_part(world, l, g, 10, -4, 15, -11, scale_rgb(paint, 0.85f));  // down tube
    fill_part(world, l, g, 7, 15, -11, -11, paint);     // top tube
    line_part(world, l, g, 15, -11, 17, -4, 0x8A90A0);  // fork
    fill_part(world, l, g, 15, 15, -13, -12, 0x4A4F5C); // stem
    fill_part(world, l, g, 14, 17, -14, -14, 0x2A2A38); // handlebar
    fill_part(world, l, g, 4, 8, -12, -12, 0x2A2040);   // saddle
    plot_part(world, l, g, 0, -5, 0xFF3030);            // rear reflector
    // Two legs, pedals half a turn apart, turning one radian every 3.03 px.
    for (int j = 0; j < 2; ++j) {
        const float theta = (float)j * 3.14159f + rolled_angle(world, world->hero_x * 0.33);
        const int cx = round_to_cell(cosf(theta) * 3.0f);
        const int cy = round_to_cell(sinf(theta) * 3.0f);
        line_part(world, l, g, 8, -12, 10 + cx, -4 - cy, 0x3A2A52);
        line_part(world, l, g, 8, -13, 10 + cx, -5 - cy, 0x3A2A52);
        plot_part(world, l, g, 11 + cx, -4 - cy, 0xFFFFFF);  // foot
    }
    draw_hero_figure(world, l + 1, g - 21, HERO_POSE_SEATED, f->blink, 0);
}

void draw_moped(World* world, const LandVehicleFrame* f) {
    const int l = f->left;
    const int b = f->body_y;
    const uint32_t paint = trip_paint(f);
    draw_wheel(world, l, f->ground_y, 8, 0xB8BCC8);
    draw_wheel(world, l + 18, f->ground_y, 8, 0xB8BCC8);
    fill_part(world, l, b, 0, 7, -4, -3, 0xB8C0CC);  // exhaust
    fill_part(world, l, b, 7, 14, -8, -3, 0x6B7080); // engine
    for (int fin = 8; fin <= 14; fin += 2) fill_part(world, l, b, fin, fin, -7, -4, 0x8E94A6);
    fill_part(world, l, b, 7, 14, -3, -3, 0x3A3F4C);  // engine foot
    fill_part(world, l, b, 9, 16, -11, -9, paint);    // body
    fill_part(world, l, b, 9, 16, -11, -11, lighten(paint, 0.3f));
    fill_part(world, l, b, 3, 9, -10, -9, 0x2A2040);  // seat
    fill_part(world, l, b, 1, 3, -10, -8, paint);     // rear fender
    line_part(world, l, b, 20, -13, 21, -4, 0x8A90A0);  // fork
    line_part(world, l, b, 19, -13, 20, -4, 0x6A7084);
    fill_part(world, l, b, 17, 20, -13, -13, 0x2A2A38);  // handlebar
    fill_part(world, l, b, 20, 22, -12, -10, 0xFFF2A0);  // headlamp, lit by day too
    fill_part(world, l, b, 19, 24, -9, -9, paint);       // front fender
    // The resting leg: the feet stay on the footboard.
    line_part(world, l, b, 8, -11, 11, -5, 0x3A2A52);
    line_part(world, l, b, 8, -12, 11, -6, 0x3A2A52);
    plot_part(world, l, b, 12, -5, 0xFFFFFF);
    draw_hero_figure(world, l + 1, b - 20, HERO_POSE_SEATED, f->blink, 0);
}

void draw_skateboard(World* world, const LandVehicleFrame* f) {
    const int l = f->left;
    const double time = world->total_time;
    const float speed = world->hero_speed;
    // An ollie every 3.6 s while riding at 10 px/s or more: 0.6 s in the air,
    // up to 7 rows at the top of the arc.
    const float p = fmodf(time_phase(time, 1.0f, 3.6f) + 1.3f, 3.6f);
    int hop = 0;
    if (p <= 0.6f && speed >= 10.0f) hop = (int)truncate_wide(sinf(p * 3.14159f / 0.6f) * 7.0f + 0.5f);
    // The rider dips a row pushing off, the first half second of every two.
    const int crouch = (hop == 0 && speed > 10.0f && (truncate_wide(time_phase(time, 2.0f, 4.0)) & 3) == 0) ? 1 : 0;
    const int d = f->ground_y - hop;
    const uint32_t paint = trip_paint(f);
    const uint32_t stripe = vehicle_colours[(f->trip_hash >> 5) & 7u];
    fill_part(world, l, d, 2, 19, -5, -4, paint);           // deck
    fill_part(world, l, d, 2, 19, -6, -6, 0x23232E);        // grip tape
    fill_part(world, l, d, 2, 19, -4, -4, scale_rgb(paint, 0.65f));  // underside
    fill_part(world, l, d, 8, 10, -5, -4, stripe);
    fill_part(world, l, d, 13, 13, -5, -4, stripe);
    // Nose-up through the whole hop: first the nose lifts, then the tail drops.
    const int tail_drop = (hop > 0 && p >= 0.3f) ? 1 : 0;
    const int nose_lift = (hop > 0 && p < 0.3f) ? 1 : 0;
    fill_part(world, l, d, 0, 1, -7 + tail_drop, -6 + tail_drop, paint);
    fill_part(world, l, d, 20, 21, -7 - nose_lift, -6 - nose_lift, paint);
    const int n = (int)(truncate_wide(world->hero_x * 0.9) & 3);
    for (int wheel = 4; wheel <= 15; wheel += 11) {
        fill_part(world, l, d, wheel, wheel + 3, -3, -1, 0xF4F4F8);
        fill_part(world, l, d, wheel + 1, wheel + 2, -2, -2, 0xC8CCD8);  // hub
        plot_part(world, l, d, wheel + n, -2, 0x8A90A0);                 // turning dot
    }
    draw_hero_figure(world, l + 5, d - 17 + crouch, HERO_POSE_STAND, f->blink, 0);
}

void draw_unicycle(World* world, const LandVehicleFrame* f) {
    const int l = f->left;
    const int b = f->body_y;
    const int lean = world->hero_speed > 12.0f ? 1 : 0;  // the handle leans forward at speed
    const uint32_t paint = trip_paint(f);
    draw_wheel(world, l + 6, f->ground_y, 11, 0xB8BCC8);
    fill_part(world, l, b, 2, 16, -9, -8, paint);  // shell
    fill_part(world, l, b, 2, 16, -9, -9, lighten(paint, 0.3f));
    fill_part(world, l, b, 2, 16, -8, -8, scale_rgb(paint, 0.6f));
    fill_part(world, l, b, 3, 7, -12, -11, paint);  // block
    fill_part(world, l, b, 3, 7, -12, -12, scale_rgb(paint, 0.75f));
    fill_part(world, l, b, 3, 16, -10, -10, 0x23232E);  // deck
    for (int k = 0; k <= 13; ++k) {
        const int c = 15 + lean + (k >= 9 ? 1 : 0);  // the pole bends forward near the top
        plot_part(world, l, b, c, -9 - k, 0x4A4F5C);
        plot_part(world, l, b, c + 1, -9 - k, 0x6A7084);
    }
    fill_part(world, l, b, 15 + lean, 19 + lean, -23, -23, 0x23232E);  // grip bar
    fill_part(world, l, b, 17 + lean, 19 + lean, -24, -24, paint);     // handle top
    fill_part(world, l, b, 18 + lean, 18 + lean, -21, -20, 0xFFF2A0);  // lamp
    plot_part(world, l, b, 1, -9, 0xFF3030);                           // tail light
    draw_hero_figure(world, l + 4, b - 22, HERO_POSE_STAND, f->blink, 0);
    // The arms reach over the hero to the grip.
    line_part(world, l, b, 12, -16, 16 + lean, -23, 0x3A2A52);
    line_part(world, l, b, 12, -15, 16 + lean, -22, 0x3A2A52);
}
