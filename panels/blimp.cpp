// Blimps with the panel set into the envelope: a pale airship drifting in the
// upper sky, red tail fins and a flickering propeller at its left end and a
// small gondola with four windows below. The envelope grows with the panel.
#include <cmath>
#include <cstdint>

#include "maths/time_phase.h"
#include "paint/primitives.h"
#include "panels/carriers.h"
#include "panels/panel.h"

static const uint32_t BLIMP_OUTLINE = 0x7A869E;
static const uint32_t BLIMP_TOP = 0xFFFFFF;
static const uint32_t BLIMP_MIDDLE = 0xE4EAF4;
static const uint32_t BLIMP_UNDERSIDE = 0xB9C4D8;
static const uint32_t BLIMP_UPPER_FIN = 0xC0392B;
static const uint32_t BLIMP_LOWER_FIN = 0xA52E22;
static const uint32_t GONDOLA = 0x6B7A99;
static const uint32_t GONDOLA_TOP = 0xA9B6D0;
static const uint32_t GONDOLA_WINDOW = 0x9FE8FF;
static const uint32_t BLIMP_STRUT = 0x7A869E;
static const uint32_t PROPELLER = 0x4A4A5A;

// sin(x), or 0 when x is not finite, so a broken clock never reaches an integer.
static float finite_sine(float x) {
    const float s = sinf(x);
    return (s >= -1.0f && s <= 1.0f) ? s : 0.0f;
}

// Half the width of the envelope's row dy, for an envelope of half-height
// `half_height` and half-width `half_width`.
static int blimp_envelope_half_width(int dy, int half_height, int half_width) {
    const float e = (float)dy / (float)half_height;
    return (int)(sqrtf(fmaxf(0.0f, 1.0f - e * e)) * (float)half_width);
}

void draw_blimp(World* world, const PanelSlot* slot, int kind, int scale, int w, int h) {
    const double time = world->total_time;
    const int rx = (int)((float)w * 0.5f * 1.3f);
    const int ry = (int)((float)h * 0.5f * 1.55f);
    // Each slot drifts and bobs with its own phases, reduced before the time
    // term is added so the blimp keeps moving however long the world runs.
    const float bob_phase = choose_slot_phase(slot->slot_hash, 1.0f);
    const float drift_phase = choose_slot_phase(slot->slot_hash, 1.7f);
    const int cx = slot->screen_x + (int)(12.0f * finite_sine(time_phase(time, 0.11f, TWO_PI) + drift_phase));
    const float bob = finite_sine(time_phase(time, 0.7f, TWO_PI) + bob_phase);
    const int cy = (int)(2.5f * bob + 0.22f * (float)world->ground_row + (float)ry + 8.0f);
    const int L = cx - (rx + 10);
    const int q = (ry + 8) / 2;

    // The outline is the fill's ellipse grown by a pixel, so it shows as a rim.
    // On the fill's rows the fill covers the middle of the outline's span, so
    // only the two ends beyond it are painted.
    for (int dy = -(ry + 9); dy <= ry + 9; ++dy) {
        const int half = blimp_envelope_half_width(dy, ry + 9, rx + 11);
        if (dy < -(ry + 8) || dy > ry + 8) {
            fill_span(world, cx - half, cx + half, cy + dy, cy + dy, BLIMP_OUTLINE);
            continue;
        }
        const int inner = blimp_envelope_half_width(dy, ry + 8, rx + 10);
        fill_span(world, cx - half, cx - inner - 1, cy + dy, cy + dy, BLIMP_OUTLINE);
        fill_span(world, cx + inner + 1, cx + half, cy + dy, cy + dy, BLIMP_OUTLINE);
    }
    // A white crown, a pale middle and a shaded belly.
    for (int dy = -(ry + 8); dy <= ry + 8; ++dy) {
        const float e = (float)dy / (float)(ry + 8);
        const int half = blimp_envelope_half_width(dy, ry + 8, rx + 10);
        const uint32_t colour = e < -0.55f ? BLIMP_TOP : (e > 0.45f ? BLIMP_UNDERSIDE : BLIMP_MIDDLE);
        fill_span(world, cx - half, cx + half, cy + dy, cy + dy, colour);
    }

    fill_span(world, L - 1, L + 3, cy - q - 3, cy - q + 5, BLIMP_UPPER_FIN);
    fill_span(world, L - 4, L - 1, cy - q - 6, cy - q - 1, BLIMP_UPPER_FIN);
    fill_span(world, L - 1, L + 3, cy + q - 4, cy + q + 4, BLIMP_LOWER_FIN);
    fill_span(world, L - 4, L - 1, cy + q + 2, cy + q + 7, BLIMP_LOWER_FIN);

    // The gondola hangs just under the fill's bottom row.
    const int g = cy + ry + 8;
    fill_span(world, cx - 8, cx + 9, g + 1, g + 6, GONDOLA);
    fill_span(world, cx - 8, cx + 9, g + 1, g + 1, GONDOLA_TOP);
    for (int j = 0; j < 4; ++j) fill_span(world, cx - 6 + 4 * j, cx - 5 + 4 * j, g + 3, g + 4, GONDOLA_WINDOW);
    fill_span(world, cx - 5, cx - 5, g - 1, g + 1, BLIMP_STRUT);
    fill_span(world, cx + 5, cx + 5, g - 1, g + 1, BLIMP_STRUT);

    // The blade shows seven pixels long and five in turn, 14 times a second.
    const int p = (int)(truncate_wide(time_phase(time, 14.0f, 2.0)) & 1);
    fill_span(world, L - 6, L - 6, cy - 3 + p, cy + 3 - p, PROPELLER);

    draw_info_panel(world, cx - w / 2, cy - h / 2, kind, scale);
}
