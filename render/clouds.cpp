// Clouds, fireworks and the New Year tower.
#include "render/clouds.h"

#include <cmath>
#include <cstdio>

#include "art/firework_colours.h"
#include "maths/colour.h"
#include "maths/smooth.h"
#include "maths/time_phase.h"
#include "paint/draw_scopes.h"
#include "paint/font.h"
#include "paint/primitives.h"
#include "world/random.h"

// Mixed with the world seed, so each world gets its own launch places, colours and burst types.
static const uint32_t FIREWORK_SALT = 0xF1AE;

// Cuts the scrolled layer into cells of spacing pixels. Each cell holds at most one cloud, shaped
// by hashing the layer key with the cell index, so a cloud keeps its look as it passes. The range
// starts width_max left of the scroll so that a cloud from an earlier cell that still reaches into
// view gets drawn. For example, spacing 100, width_max 80, scroll 1050 and width 384 give cells 9
// to 14.
void draw_cloud_layer(World* world, unsigned layer, double parallax, double drift, int spacing, float y_min,
                      float y_max, int width_min, int width_max) {
    // A zero or negative spacing gives no cells to divide the layer into, so nothing is drawn.
    if (spacing <= 0) return;
    const int64_t scroll = world_column_wide(parallax * world->camera_x + drift * world->total_time);
    const int64_t first = floor_div64(scroll - width_max, spacing);
    const int64_t last = floor_div64(scroll + world->width, spacing);
    const uint32_t key = hash_key(world->seed, layer * 977u + 0xC10Du);
    const float g = (float)world->ground_row;
    const uint32_t cloud = world->palette.cloud;
    const uint32_t shade = world->palette.cloud_shade;

    for (int64_t i = first; i <= last; ++i) {
        const uint32_t q = chain_hash(key, (int32_t)i);
        // About 28% of cells stay empty.
        if (cell_draw_hashed(q, 0) > 0.72f) continue;
        const int w = width_min + (int)(cell_draw_hashed(q, 1) * (float)(width_max - width_min));
        // The sum stays in 64 bits until the scroll is subtracted, since spacing times a far cell
        // index can pass 32 bits.
        const int left = (int)((int64_t)spacing * i + (int64_t)(cell_draw_hashed(q, 2) * (float)spacing) - scroll);
        int top = (int)(g * (y_min + cell_draw_hashed(q, 3) * (y_max - y_min)));
        top -= top % 2;  // clouds sit on even rows, toward zero
        fill_rect(world, left, top, w, 3, cloud);
        fill_rect(world, left, top + 3, w, 1, shade);
        // Two narrower steps on top of the slab.
        const int w1 = (62 * w) / 100;
        // r1 ranges over w minus w1, so the middle step never overhangs the slab. For w 50, w1 is
        // 31 and r1 runs 0 to 19; the top step of 17 then shifts up to 14 inside it.
        const int r1 = (int)(cell_draw_hashed(q, 10) * (float)(w - w1));
        fill_rect(world, left + r1, top - 2, w1, 2, cloud);
        const int w2 = (34 * w) / 100;
        const int r2 = (int)(cell_draw_hashed(q, 11) * (float)(w1 - w2));
        fill_rect(world, left + r1 + r2, top - 4, w2, 2, cloud);
    }
}

// One burst of a launch: flash, then sparks with fading trails.
static void draw_firework_burst(World* world, uint32_t launch_hash, int x, int y, float a, int type, uint32_t main,
                                uint32_t second, float spread, float size) {
    // fade runs from 1 at the burst down to 0 at 1.9 s, the end of the burst window that
    // draw_fireworks allows.
    const float fade = 1.0f - a / 1.9f;
    if (a < 0.1f) {
        // For the first 0.1 s a white disc flashes, its radius shrinking from 7 × size + 1 down to
        // 1.
        const int r = (int)((1.0f - a / 0.1f) * 7.0f * size) + 1;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (dx * dx + dy * dy <= r * r) blend_pixel(world, x + dx, y + dy, 0xFFFFFF, 150);
    }
    // Type 2 is a willow: fewer gold sparks with longer, more drooping trails. Type 1 sends every
    // spark at the same speed for an even ring, and type 3 turns the odd sparks to the second
    // colour.
    const bool willow = type == 2;
    const int sparks = willow ? 20 : 30;
    const int trail = willow ? 6 : 3;
    const float step = willow ? 0.07f : 0.045f;
    const float droop = willow ? 34.0f : 15.0f;
    const uint32_t spark_key = launch_hash * HASH_KEY_MULTIPLIER;
    // Changes 20 times a second, so which of the dim sparks show alternates between odd and even
    // ones.
    const int flicker = (int)(20.0f * a);
    for (int j = 0; j < sparks; ++j) {
        const uint32_t q = chain_hash(spark_key, j + 40);
        const float v0 = cell_draw_hashed(q, 0), v1 = cell_draw_hashed(q, 1), v2 = cell_draw_hashed(q, 2);
        const float angle = 6.2831855f * (float)j / (float)sparks + 0.25f * (v0 - 0.5f);
        const float speed = type == 1 ? 1.0f : 0.55f + 0.55f * v1;
        uint32_t colour = main;
        if (willow) colour = mix_rgb(0xFFD23F, 0xCDA030, v2);
        else if (type == 3 && (j & 1)) colour = second;
        const uint32_t head = mix_rgb(colour, 0xFFFFFF, 0.5f);
        const float ca = cosf(angle), sa = sinf(angle);
        for (int k = 0; k < trail; ++k) {
            // Trail point k shows where the spark was k steps earlier; points that would fall
            // before the burst are cut off.
            const float age = a - (float)k * step;
            if (age < 0.0f) break;
            const float bright = (1.0f - 0.3f * (float)k) * fade;
            if (bright <= 0.05f) continue;
            if (!willow && bright <= 0.35f && ((j + flicker) & 1) == 0) continue;  // dim sparks flicker
            // Reach eases out toward speed × spread, while the droop term pulls the spark down
            // with the square of its age.
            const float reach = speed * spread * (1.0f - expf(-2.6f * age));
            const float lit = 1.15f * bright < 1.0f ? 1.15f * bright : 1.0f;
            // While fade stays above 0.6 (the first 0.76 s) the leading point is half white; the
            // other points go from dark blue toward the spark's colour.
            const uint32_t c = (fade > 0.6f && k == 0) ? head : mix_rgb(0x0A0A22, colour, lit);
            plot_pixel(world, x + (int)(ca * reach), y + (int)(sa * reach + droop * age * age), c);
        }
    }
}

void draw_fireworks(World* world, int count, int palette_size, float size) {
    // Only the colours that exist can be asked for.
    if (palette_size < 1) palette_size = 1;
    // Clamped so that both indexes into firework_colours stay within the table.
    if (palette_size > FIREWORK_COLOUR_COUNT) palette_size = FIREWORK_COLOUR_COUNT;
    const ScopedBufferRows buffer_rows(world);

    const int g = world->ground_row;
    const uint32_t key = hash_key(world->seed, FIREWORK_SALT);
    for (int i = 0; i < count; ++i) {
        // Launcher i fires every period, 0.83 s after the one before it.
        const float period = 2.7f + 0.37f * (float)(i % 3);
        // Periods are 2.7, 3.07 and 3.44 s by launcher. Each is longer than the 0.55 s rise plus
        // the 1.9 s burst, so a burst ends before that launcher's next rocket.
        const TimeCycles clock = time_cycles(world->total_time, -(0.83f * (float)i), period);
        const float c = clock.into;
        const float launch_f = floorf(c / period);
        // Skips a launcher whose launch count is not finite or is too large for the step to an
        // integer.
        if (!(launch_f >= -1.0e8f && launch_f <= 1.0e8f)) continue;
        const int64_t launch = clock.periods + (int64_t)launch_f;
        const float tau = c - launch_f * period;
        // The launch number and launcher index form the hash key, so every launch of each launcher
        // gets its own place, colours, type and spread.
        const uint32_t q = chain_hash(key, (int32_t)((uint32_t)launch * 16u + (uint32_t)i));
        float u[6];
        for (uint32_t k = 0; k < 6; ++k) u[k] = cell_draw_hashed(q, k);
        // x lies in the middle 80% of the width, and y lies between 10% and 44% of the ground row
        // from the top.
        const int x = (int)((float)world->width * (0.1f + 0.8f * u[0]));
        const int y = (int)((float)g * (0.1f + 0.34f * u[1]));
        const uint32_t main = firework_colours[(int)((float)palette_size * u[2]) % palette_size];
        const uint32_t second = firework_colours[(int)((float)palette_size * u[3]) % palette_size];
        const int type = (int)(4.0f * u[4]);
        const float spread = 24.0f * size * (0.85f + 0.3f * u[5]);

        // The first 0.55 s of each period is the rocket's rise.
        if (tau < 0.55f) {
            // The rocket rises with an ease-out, trailing six fading sparks.
            const float e = 1.0f - (1.0f - tau / 0.55f) * (1.0f - tau / 0.55f);
            // For example, tau 0.275 gives e 0.75, three quarters of the way up. Each trail spark
            // sits 0.035 lower in the rise and one row further down, alternating columns.
            for (int j = 0; j < 6; ++j) {
                float rise = e - 0.035f * (float)j;
                if (rise < 0.0f) rise = 0.0f;
                const uint32_t colour = mix_rgb(0xFFE9A0, 0x6A3A18, (float)j / 6.0f);
                plot_pixel(world, x + (j & 1), g - (int)((float)(g - y) * rise) + j, colour);
            }
            plot_pixel(world, x, g - (int)(e * (float)(g - y)), 0xFFFFFF);
        }
        // The burst begins as the rocket peaks and runs for 1.9 s.
        const float a = tau - 0.55f;
        if (a >= 0.0f && a <= 1.9f) draw_firework_burst(world, q, x, y, a, type, main, second, spread, size);
    }
}

int seconds_to_midnight(const World* world) {
    // In 64 bits: the clock fields can be set to anything through the API.
    const int64_t s = 86400 - 3600 * (int64_t)world->clock_hour - 60 * (int64_t)world->clock_minute -
                      (int64_t)world->clock_second;
    // Clamped to 1..86400, so midnight itself counts as 86400 and out-of-range clocks cannot give
    // zero or less. For example, 23:59:30 gives 30.
    if (s < 1) return 1;
    return s > 86400 ? 86400 : (int)s;
}

// Fills show and returns true only for the three new-year holidays; any other mode leaves show
// untouched and returns false.
bool choose_firework_show(const World* world, FireworkShow* show) {
    switch (world->holiday_mode) {
        case HOLIDAY_LUNAR_NEW_YEAR:
            *show = {4, 3, 1.0f};
            return true;
        case HOLIDAY_NEW_YEAR:
            *show = {6, 8, 1.15f};
            return true;
        case HOLIDAY_NEW_YEARS_EVE: {
            // One launch slot until 18:00, then one more every 72 minutes. Counted
            // in whole seconds so each slot joins exactly on its minute (a float
            // fraction rounds 19:12:00 and 20:24:00 down a slot).
            const int s = seconds_to_midnight(world);
            // before counts the seconds since 18:00, which is 21,600 s before midnight. For
            // example, 20:24 gives 8640, so 5 × 8640 / 21600 = 2 and three launchers fire. Since s
            // never drops below 1, the count tops out at 5.
            const int before = s < 21600 ? 21600 - s : 0;
            *show = {1 + (5 * before) / 21600, 8, 1.15f};
            return true;
        }
        default:
            return false;
    }
}

void draw_holiday_fireworks(World* world) {
    FireworkShow show;
    if (choose_firework_show(world, &show)) draw_fireworks(world, show.count, show.palette_size, show.size);
}

// How far through its drop the ball is on New Year's Eve or Day, and the
// strength of its burst (negative when none).
static void place_ball(const World* world, float* drop, float* burst) {
    *burst = -1.0f;
    // On the eve the ball drops over the last minute by the clock, so 30 s left gives drop 0.5.
    // The burst runs from 0 at three seconds left up to 2/3 at one second left.
    if (world->holiday_mode == HOLIDAY_NEW_YEARS_EVE) {
        const int s = seconds_to_midnight(world);
        *drop = s > 59 ? 0.0f : 1.0f - (float)s / 60.0f;
        if (s <= 3) *burst = (float)(3 - s) / 3.0f;
        return;
    }
    // Otherwise the ball loops every 40 s. It waits 30 s, falls over 8 s with a smoothstep, then
    // sits at the bottom for 2 s while the burst grows from 0 to 1.
    const float phase = fmodf(time_phase(world->total_time, 1.0f, 40.0), 40.0f);
    if (phase < 30.0f) *drop = 0.0f;
    else if (phase < 38.0f) *drop = smoothstep_clamped((phase - 30.0f) * 0.125f);
    else *drop = 1.0f;
    if (phase >= 38.0f) *burst = (phase - 38.0f) * 0.5f;
}

// The tower top stands 46% of the ground row above the ground.
static int tower_top(const World* world) {
    const int g = world->ground_row;
    return g - (int)(0.46f * (float)g);
}

// Must use the same rows and drop as draw_new_year_tower, so the returned row matches where the
// ball is drawn: from 19 rows above the tower top down to 4 rows above it.
int new_year_ball_row(const World* world) {
    const int top = tower_top(world);
    const int b0 = top - 19, b1 = top - 4;
    float drop, burst;
    place_ball(world, &drop, &burst);
    return (int)((float)b0 + (float)(b1 - b0) * drop);
}

void draw_new_year_tower(World* world) {
    const int x = (int)(0.9f * (float)world->width);
    const int g = world->ground_row;
    const int top = tower_top(world);
    const double time = world->total_time;

    // A 21-px-wide body centred at 90% of the width, with a lit top edge, a lighter left edge and
    // a darker right edge.
    fill_rect(world, x - 10, top, 21, g - top, 0x1B2252);
    fill_rect(world, x - 10, top, 21, 1, 0x4A5A9A);
    fill_rect(world, x - 10, top, 1, g - top, 0x33407E);
    fill_rect(world, x + 10, top, 1, g - top, 0x10163A);

    // Lit windows from the screen layout alone, so the pattern stays fixed.
    static const int window_columns[4] = {-7, -3, 1, 5};
    for (int r = top + 14; r < g - 4; r += 5) {
        for (int wc : window_columns) {
            const int c = x + wc;
            // Each window is hashed from its screen column and row. Five in eight are lit, a
            // quarter of those warm yellow and the rest cool blue.
            const uint32_t w = lowbias32(((uint32_t)(13 * c + r) * HASH_KEY_MULTIPLIER) ^ 0x40E242F8u);
            if ((w & 7u) <= 4u) fill_rect(world, c, r, 2, 3, (w & 0x30u) == 0 ? 0xFFE9A0 : 0xBFD0FF);
        }
    }

    // The year sign: the year about to begin on the eve, the new one on the day.
    fill_rect(world, x - 13, top + 2, 27, 11, 0x0A0F1E);
    fill_rect(world, x - 12, top + 3, 25, 9, 0x2A3166);
    const int64_t year = (int64_t)world->clock_year + (world->holiday_mode == HOLIDAY_NEW_YEARS_EVE ? 1 : 0);
    // 24 characters hold any 64-bit year with its sign.
    char text[24];
    snprintf(text, sizeof text, "%lld", (long long)year);
    // The sign's colour alternates between two golds as the truncated phase flips parity.
    const bool bright = truncate_wide(time_phase(time, 2.0f, 2.0)) & 1;
    draw_digit_text(world, x - 11, top + 4, text, 1, bright ? 0xFFD23F : 0xFFF3C2);

    // Mast with its cap and red light.
    fill_rect(world, x, top - 24, 1, 24, 0xC8D0E0);
    fill_rect(world, x - 1, top - 24, 3, 1, 0xFFFFFF);
    plot_pixel(world, x, top - 25, 0xFF4D6D);

    float drop, burst;
    place_ball(world, &drop, &burst);
    // At its highest centre, 19 rows above the top, the ball's top pixel sits level with the mast
    // cap.
    const int b0 = top - 19, b1 = top - 4;
    const int yb = (int)((float)b0 + (float)(b1 - b0) * drop);

    // A pulsing dotted halo ring.
    const int glow = (int)((0.5f * sinf(time_phase(time, 5.0f, TWO_PI)) + 0.5f) * 30.0f + 34.0f);
    for (int dy = -9; dy <= 9; ++dy)
        for (int dx = -9; dx <= 9; ++dx) {
            const int d = dx * dx + dy * dy;
            // Only every other pixel is lit on the ring between squared radius 26 and 80, about 5
            // to 9 pixels out, giving the dotted look.
            if (d >= 26 && d <= 80 && ((dx + dy) & 1) == 0) blend_pixel(world, x + dx, yb + dy, 0xFFE9A0, glow);
        }

    // The mirror ball; its glitter changes six times a second.
    const uint32_t glitter = lowbias32((uint32_t)time_steps(time, 6.0f) + 0x7F4A7C15u);
    for (int dy = -5; dy <= 5; ++dy)
        for (int dx = -5; dx <= 5; ++dx) {
            const int d = dx * dx + dy * dy;
            if (d > 28) continue;
            // e gives each pixel a fixed value, so the glitter hash differs across the ball but
            // holds steady within one time step.
            const uint32_t e = 0xD5336898u + (uint32_t)(dy + 5) * 0x9E3779B1u + (uint32_t)(dx + 5) * 0x538453D7u;
            const uint32_t h = lowbias32(glitter ^ e) & 15u;
            const bool facet = dx == -5 || dx == -2 || dx == 1 || dx == 4 || dy == -5 || dy == -2 || dy == 1 || dy == 4;
            uint32_t c;
            // Of 16 hash values, 3 give white, one pink and one cyan. The rest show slate facet
            // lines on every third row and column, and the pale body elsewhere.
            if (h < 3) c = 0xFFFFFF;
            else if (h == 3) c = 0xFFB0E8;
            else if (h == 4) c = 0xA8F0FF;
            else c = facet ? 0x8890B8 : 0xE8ECF8;
            // Shading runs from 1.08 at the centre down to about 0.87 at the rim.
            plot_pixel(world, x + dx, yb + dy, scale_rgb(c, 1.08f - 0.0075f * (float)d));
        }

    // At midnight a ring of sparks bursts from the ball, white turning gold.
    if (burst >= 0.0f && burst < 0.9f) {
        // The radius grows from 6 to about 29 before the ring vanishes at burst 0.9. Its 18
        // sparks, 0.349 rad apart, close the circle and are flattened to 0.8 vertically.
        const float radius = 26.0f * burst + 6.0f;
        // Green and blue fall as burst grows, so at 0.5 the colour is 255, 233, 160.
        const uint32_t colour = pack_rgb(255, 255 + (int)(0.5f - 45.0f * burst), 255 + (int)(0.5f - 192.0f * burst));
        for (int i = 0; i < 18; ++i) {
            const float angle = 0.349f * (float)i;
            plot_pixel(world, x + (int)(cosf(angle) * radius), yb + (int)(sinf(angle) * radius * 0.8f), colour);
        }
    }
}
