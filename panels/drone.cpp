// Drones carrying a panel: one quad-rotor whose frame bar spans the panel, or
// a pair of twin-rotor drones over its top corners, hanging it from a bar.
#include <cmath>

#include "art/carrier_art.h"
#include "maths/colour.h"
#include "maths/time_phase.h"
#include "paint/line.h"
#include "paint/primitives.h"
#include "panels/carriers.h"
#include "panels/panel.h"
#include "world/random.h"

// Draws drones that carry a panel below them. draw_drone sets the panel's bob and drift from
// phases taken from the slot hash, then fills a DroneFrame with the panel's columns, top row,
// rotor phase, darkness glow and time. Bit 3 of the slot hash picks one quad drone or two twin
// drones. Each drone paints its body, its rotors through draw_rotor and its lights through
// draw_nav_lights, then runs tethers down to the row above the panel. draw_drone then paints the
// hanging bar, the side rails and the panel itself, so these cover the tethers' lower ends.
static const uint32_t FRAME_BAR = 0x4A4F5C;
static const uint32_t FRAME_BAR_TOP = 0x7A8090;
static const uint32_t DARK_METAL = 0x2A2E3A;  // legs, hub, rails, tethers
static const uint32_t ROTOR_MAST = 0x8A90A0;
static const uint32_t ROTOR_BLADE = 0xDCE6F8;
static const uint32_t ROTOR_MARK = 0x1D2030;
static const uint32_t LIGHT_STRIP = 0x7FF0FF;
static const uint32_t CAMERA = 0x1D2030;
static const uint32_t CAMERA_LENS = 0xFFE070;
static const uint32_t NAV_RED_ON = 0xFF4040, NAV_RED_OFF = 0x802020;
static const uint32_t NAV_GREEN_ON = 0x40FF70, NAV_GREEN_OFF = 0x208040;

static const int TETHER_MAX_POINTS = 160;

// Draws the blade disc as a translucent row whose strength falls from 78 at the hub to, for radius
// 6, 78 - 240 / 7 = 44 at the tips. Every fifth pixel by distance gets a dark mark, and raising
// the phase by one moves the marks one pixel inward, so stepping the phase makes the blade seem to
// turn.
void draw_rotor(World* world, int x, int y, int radius, int phase) {
    // A negative radius draws nothing at all, not even the hub.
    if (radius < 0) return;
    fill_span(world, x - 1, x + 1, y + 1, y + 2, DARK_METAL);
    plot_pixel(world, x, y, ROTOR_MAST);
    for (int k = -radius; k <= radius; ++k) {
        const int reach = k < 0 ? -k : k;
        // Most opaque at the hub, fading toward the tips.
        blend_pixel(world, x + k, y - 1, ROTOR_BLADE, 78 - (reach * 40) / (radius + 1));
        if (non_negative_mod((int64_t)reach + phase, 5) == 0) plot_pixel(world, x + k, y - 1, ROTOR_MARK);
    }
    plot_pixel(world, x - radius, y - 1, ROTOR_MARK);
    plot_pixel(world, x + radius, y - 1, ROTOR_MARK);
}

// Every offset with i or j equal to ±3 has a square sum of at least 9, so the halo covers exactly
// the 5 x 5 square around the light.
static void blend_halo(World* world, int x, int y, uint32_t rgb, int strength) {
    for (int j = -3; j <= 3; ++j)
        for (int i = -3; i <= 3; ++i)
            if (i * i + j * j <= 8) blend_pixel(world, x + i, y + j, rgb, strength);
}

void draw_nav_lights(World* world, int left_x, int right_x, int y, float glow, double time) {
    // The lights are on while the truncated phase is odd and off while it is even.
    const bool on = (truncate_wide(time_phase(time, 2.0f, 2.0)) & 1) != 0;
    plot_pixel(world, left_x, y, on ? NAV_RED_ON : NAV_RED_OFF);
    plot_pixel(world, right_x, y, on ? NAV_GREEN_ON : NAV_GREEN_OFF);
    if (!on || !(glow > 0.3f)) return;
    // Past 65536 every channel that differs from the light's already jumps to
    // 0 or 255, so the bound only keeps a huge glow from overflowing the blend.
    const float scaled = glow * 110.0f;
    // For example, glow 1.0 gives 110, so the strength is 55; glow 0.5 gives 27.
    const int strength = scaled >= 131072.0f ? 65536 : (int)(truncate_wide(scaled) / 2);
    blend_halo(world, left_x, y, NAV_RED_ON, strength);
    blend_halo(world, right_x, y, NAV_GREEN_ON, strength);
}

// Everything the drones share with the panel they carry.
struct DroneFrame {
    int left;     // panel's left column L
    int right;    // right reference R = xc + W / 2
    int centre;   // xc
    int width;    // W
    int top;      // panel's top row y0
    int rotor_phase;
    float glow;
    double time;  // the world's running time, s
};

static void draw_quad_drone(World* world, const DroneFrame* d, uint32_t body) {
    const int L = d->left, R = d->right, W = d->width, xc = d->centre;
    // The sine is rounded, so the bar only moves by -1, 0 or 1 rows.
    const int wobble = (int)floorf(sinf(time_phase(d->time, 0.9f, TWO_PI) + 1.0f) + 0.5f);
    const int by = d->top + wobble - 24;
    fill_span(world, L - 5, L + W + 4, by + 2, by + 3, FRAME_BAR);
    fill_span(world, L - 5, L + W + 4, by + 2, by + 2, FRAME_BAR_TOP);
    // The outer rotors sit two pixels inside the bar's ends, and the inner ones sit a third of the
    // panel width in from each side.
    const int rotor_columns[4] = {L - 3, L + W / 3, R - W / 3, R + 3};
    for (int i = 0; i < 4; ++i) draw_rotor(world, rotor_columns[i], by - 2, 6, d->rotor_phase + i);
    fill_span(world, xc - 10, xc + 10, by - 1, by + 5, body);
    fill_span(world, xc - 10, xc + 10, by - 1, by - 1, lighten(body, 0.4f));
    fill_span(world, xc - 10, xc + 10, by + 5, by + 5, scale_rgb(body, 0.6f));
    fill_span(world, xc - 7, xc + 7, by + 2, by + 2, LIGHT_STRIP);
    fill_span(world, xc - 2, xc + 2, by + 6, by + 8, CAMERA);
    plot_pixel(world, xc, by + 7, CAMERA_LENS);
    draw_nav_lights(world, L - 5, R + 5, by + 2, d->glow, d->time);
    // Tethers stop on row top - 1, which the hanging bar drawn later in draw_drone covers.
    const int bottom = d->top - 1;
    draw_line(world, L - 3, by + 4, L + 1, bottom, DARK_METAL, TETHER_MAX_POINTS);
    draw_line(world, R + 3, by + 4, R - 1, bottom, DARK_METAL, TETHER_MAX_POINTS);
    draw_line(world, L + W / 3, by + 4, L + W / 3, bottom, DARK_METAL, TETHER_MAX_POINTS);
    draw_line(world, R - W / 3, by + 4, R - W / 3, bottom, DARK_METAL, TETHER_MAX_POINTS);
}

static void draw_twin_drone(World* world, const DroneFrame* d, int k, uint32_t body, float phase) {
    // k = 0 is the left drone and k = 1 the right one. The 2.1 * k term keeps the two drones from
    // bobbing in step.
    const int x = k == 0 ? d->left + 4 : d->right - 4;
    const int y =
        d->top - 22 + (int)floorf(2.0f * sinf(time_phase(d->time, 1.3f, TWO_PI) + 2.1f * (float)k + phase) + 0.5f);
    fill_span(world, x - 6, x + 5, y, y + 4, body);
    fill_span(world, x - 6, x + 5, y, y, lighten(body, 0.35f));
    fill_span(world, x - 6, x + 5, y + 4, y + 4, scale_rgb(body, 0.6f));
    fill_span(world, x - 4, x + 3, y + 2, y + 2, LIGHT_STRIP);
    fill_span(world, x - 2, x + 2, y + 5, y + 7, CAMERA);
    plot_pixel(world, x, y + 6, CAMERA_LENS);
    fill_span(world, x - 12, x - 6, y + 1, y + 1, FRAME_BAR);
    fill_span(world, x + 6, x + 12, y + 1, y + 1, FRAME_BAR);
    draw_rotor(world, x - 11, y - 2, 5, d->rotor_phase + k);
    // The right rotor is two phase steps ahead of the left, so their marks do not line up.
    draw_rotor(world, x + 11, y - 2, 5, d->rotor_phase + k + 2);
    fill_span(world, x - 7, x - 7, y + 5, y + 8, DARK_METAL);
    fill_span(world, x + 6, x + 6, y + 5, y + 8, DARK_METAL);
    draw_nav_lights(world, x - 12, x + 12, y + 3, d->glow, d->time);
    const int corner = k == 0 ? d->left + 1 : d->right - 1;
    draw_line(world, x - 2, y + 9, corner, d->top - 1, DARK_METAL, TETHER_MAX_POINTS);
    draw_line(world, x + 2, y + 9, corner, d->top - 1, DARK_METAL, TETHER_MAX_POINTS);
}

void draw_drone(World* world, const PanelSlot* slot, int kind, int scale, int w, int h) {
    const uint32_t hash = slot->slot_hash;
    const double time = world->total_time;
    const float bob_phase = choose_slot_phase(hash, 1.0f);
    const float drift_phase = choose_slot_phase(hash, 2.3f);
    const int bob = (int)floorf(2.0f * sinf(time_phase(time, 1.1f, TWO_PI) + bob_phase) + 0.5f);
    const int drift = (int)(9.0f * sinf(time_phase(time, 0.13f, TWO_PI) + drift_phase));

    DroneFrame d;
    d.top = (int)(0.34f * (float)world->ground_row) + bob;
    d.centre = (int)((int64_t)slot->screen_x + drift);
    d.left = d.centre - w / 2;
    d.right = d.centre + w / 2;
    d.width = w;
    // Cycles through 0..3, four steps per period of the time phase.
    d.rotor_phase = (int)(truncate_wide(time_phase(time, 20.0f, 4.0)) & 3);
    d.glow = scene_darkness_at_altitude(world);
    d.time = time;

    if (hash & 8u) {
        draw_quad_drone(world, &d, drone_body_colours[(hash >> 6) % 6u]);
    } else {
        // The left twin takes its colour from hash bits 6 and up, the right one from bits 9 and
        // up, so the two often differ but can match.
        draw_twin_drone(world, &d, 0, drone_body_colours[(hash >> 6) % 6u], bob_phase);
        draw_twin_drone(world, &d, 1, drone_body_colours[(hash >> 9) % 6u], bob_phase);
    }

    // Drawn after the drones, so the bar covers the ends of the tethers.
    fill_span(world, d.left, d.left + w - 1, d.top - 2, d.top - 1, FRAME_BAR);
    fill_span(world, d.left, d.left + w - 1, d.top - 2, d.top - 2, FRAME_BAR_TOP);
    fill_span(world, d.left - 1, d.left - 1, d.top - 1, d.top + h, DARK_METAL);
    fill_span(world, d.right, d.right, d.top - 1, d.top + h, DARK_METAL);
    // Drawn last, so the panel lies over the side rails' inner edges.
    draw_info_panel(world, d.left, d.top, kind, scale);
}
