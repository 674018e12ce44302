// Holiday sky effects: twinkles, rising hearts, sky lanterns, confetti with
// the New Year's Eve countdown, and Halloween's wisps, ghosts, bats and mist.
// Every item's place comes from the seed and its motion from the clock alone;
// every time term made an integer goes through truncate_wide, so a clock near
// the top of the float range, whose products overflow and whose sines and
// remainders turn to NaN, never reaches a plain conversion.
#include "render/sky_effects.h"

#include <cmath>
#include <cstdio>

#include "holidays/holidays.h"
#include "maths/clamp.h"
#include "maths/time_phase.h"
#include "paint/draw_scopes.h"
#include "paint/font.h"
#include "paint/primitives.h"
#include "render/clouds.h"
#include "world/random.h"

static const uint32_t valentine_heart_colours[4] = {0xFF3B6B, 0xFF7AA8, 0xFFB0CC, 0xE8203F};
static const uint32_t confetti_colours[6] = {0xFFD23F, 0xFF4D6D, 0x7DF9FF, 0xFFFFFF, 0xB58CFF, 0x6CFF8A};
static const int bat_wing_cycle[4] = {0, 1, 2, 1};

// The draws of one sky item: u(k) is draw k of item i under the effect's salt.
struct SkyItem {
    uint32_t chain;
    float u(uint32_t k) const { return cell_draw_hashed(chain, k); }
};

static SkyItem sky_item(const World* world, uint32_t salt, int i) {
    return SkyItem{chain_hash(hash_key(world->seed, salt), i)};
}

// The rows and columns on the buffer are found first, under blend_pixel's
// rule, and each dot is blended in place.
void blend_dotted_disc(World* world, int x, int y, int reach, int limit, uint32_t rgb, int strength) {
    const int64_t left = -(int64_t)x > -reach ? -(int64_t)x : -reach;
    const int64_t right = (int64_t)world->width - 1 - x < reach ? (int64_t)world->width - 1 - x : reach;
    if (left > right) return;
    for (int dy = -reach; dy <= reach; ++dy) {
        const uint32_t row = (uint32_t)(y + dy) + (uint32_t)world->view_offset_y;
        if (row >= (uint32_t)world->height) continue;
        uint32_t* line = world->pixels + (size_t)row * (size_t)world->width;
        for (int dx = (int)left + (((int)left + dy) & 1); dx <= (int)right; dx += 2)
            if (dx * dx + dy * dy <= limit) line[x + dx] = blend_rgb(line[x + dx], rgb, strength);
    }
}

static void draw_twinkles(World* world, double time, float W, float g) {
    const float twinkle = time_phase(time, 2.0f, TWO_PI);
    for (int i = 0; i < 10; ++i) {
        if (!(sinf(1.9f * (float)i + twinkle) > 0.55f)) continue;
        const SkyItem item = sky_item(world, 0x57A7, i);
        const int x = (int)(item.u(0) * W), y = (int)(g * item.u(1) * 0.5f);
        plot_pixel(world, x, y, 0xFFFFFF);
        plot_pixel(world, x - 1, y, 0xCFD8FF);
        plot_pixel(world, x + 1, y, 0xCFD8FF);
        plot_pixel(world, x, y - 1, 0xCFD8FF);
        plot_pixel(world, x, y + 1, 0xCFD8FF);
    }
}

static void draw_rising_hearts(World* world, double time, float W, float H, float g) {
    const float loop = 1.2f * H;
    const float sway = time_phase(time, 0.8f, TWO_PI);
    for (int i = 0; i < 26; ++i) {
        const SkyItem item = sky_item(world, 0x4EA7, i);
        const float d = fmodf(time_phase(time, 9.0f + 11.0f * item.u(1), loop) + loop * item.u(2), loop);
        const float y = H - d;
        if (!(y <= g + 6.0f)) continue;
        const float x = sinf((float)i + sway) * 6.0f + item.u(0) * W;
        draw_pixel_heart(world, trunc_to_int(x), (int)y, valentine_heart_colours[i & 3], i % 3 == 0);
    }
}

static void draw_sky_lanterns(World* world, double time, float W, float H, float g) {
    const float loop = 1.3f * H;
    const float sway = time_phase(time, 0.5f, TWO_PI), flicker = time_phase(time, 9.0f, TWO_PI);
    for (int i = 0; i < 12; ++i) {
        const SkyItem item = sky_item(world, 0x1A27, i);
        const float d = fmodf(time_phase(time, 4.0f + 3.0f * item.u(1), loop) + loop * item.u(2), loop);
        if (!(H - d <= g - 10.0f)) continue;
        const int y = (int)(H - d);
        const int x = trunc_to_int(item.u(0) * W + 5.0f * sinf(sway + (float)i));
        const float f = 0.75f + 0.25f * sinf(2.0f * (float)i + flicker);
        const int glow = trunc_to_int(30.0f * f);
        blend_dotted_disc(world, x, y, 6, 39, 0xFFB040, glow);
        const uint32_t body = pack_rgb(255, 122 + trunc_to_int(86.0f * f + 0.5f), 26 + trunc_to_int(70.0f * f + 0.5f));
        fill_span(world, x - 2, x + 2, y - 3, y + 2, body);
        fill_span(world, x - 2, x + 2, y - 3, y - 3, 0xFFE9A0);
        plot_pixel(world, x, y, 0xFFF6D0);
    }
}

// The pieces fall through the sky only: they wrap over the rows above the
// ground row g, and a piece standing on end loses its pixel on row g.
static void draw_confetti(World* world, int count, double time, float W, int g) {
    const float G = (float)g;
    const float flutter = time_phase(time, 1.3f, TWO_PI), turn = time_phase(time, 6.0f, 2.0);
    for (int i = 0; i < count; ++i) {
        const SkyItem item = sky_item(world, 0xC0FE, i);
        const int y = (int)truncate_wide(fmodf(time_phase(time, 12.0f + 14.0f * item.u(1), G) + item.u(2) * G, G));
        const int x = trunc_to_int(7.0f * sinf(1.7f * (float)i + flutter) + item.u(0) * W);
        // The sum is taken in single precision, where i + 6 t may round to the next whole number.
        if (truncate_wide((float)i + turn) & 1) fill_span(world, x, x + 1, y, y, confetti_colours[i % 6]);
        else fill_span(world, x, x, y, y + 1 < g ? y + 1 : g - 1, confetti_colours[(i + 2) % 6]);
    }
}

// Blends every pixel of the rectangle with inclusive corners toward rgb by
// strength / 256, as blend_pixel does one by one. A channel's result depends
// only on its own old value, so each channel's 256 answers are worked out once
// and every pixel looks its three up; the rectangle is clipped to the buffer first.
static void blend_box(World* world, int left, int top, int right, int bottom, uint32_t rgb, int strength) {
    const int x0 = left < 0 ? 0 : left;
    const int x1 = right < world->width - 1 ? right : world->width - 1;
    if (x1 < x0 || bottom < top) return;
    uint32_t red[256], green[256], blue[256];
    for (int v = 0; v < 256; ++v) {
        red[v] = (uint32_t)blend_channel(v, (int)((rgb >> 16) & 0xFF), strength) << 16;
        green[v] = (uint32_t)blend_channel(v, (int)((rgb >> 8) & 0xFF), strength) << 8;
        blue[v] = (uint32_t)blend_channel(v, (int)(rgb & 0xFF), strength);
    }
    for (int64_t y = top; y <= bottom; ++y) {
        const uint32_t row = (uint32_t)y + (uint32_t)world->view_offset_y;
        if (row >= (uint32_t)world->height) continue;
        uint32_t* p = &world->pixels[(size_t)row * (size_t)world->width];
        for (int x = x0; x <= x1; ++x) p[x] = red[(p[x] >> 16) & 0xFF] | green[(p[x] >> 8) & 0xFF] | blue[p[x] & 0xFF];
    }
}

static void draw_countdown(World* world, int seconds, double time) {
    char text[16];
    snprintf(text, sizeof text, "%d", seconds);
    int n = 0;
    while (text[n]) ++n;
    const int W = world->width, H = world->height;
    int k = H / 36;
    if (k > 8) k = 8;
    if (k < 3) k = 2;
    const int tw = 6 * k * n - k;
    const int x0 = W / 2 - tw / 2;
    const int y0 = (int)(0.2f * (float)world->ground_row);
    const int top = y0 - 8, bottom = y0 + 7 * k + 7, left = x0 - 10, right = x0 + tw + 9;
    // The frame below covers the box's outer ring, so only the inside is dimmed.
    blend_box(world, left + 1, top + 1, right - 1, bottom - 1, 0x0A0E2A, 150);
    fill_span(world, left, right, top, top, 0xFFD23F);
    fill_span(world, left, right, bottom, bottom, 0xFFD23F);
    fill_span(world, left, left, top, bottom, 0xFFD23F);
    fill_span(world, right, right, top, bottom, 0xFFD23F);
    const uint32_t ink = (truncate_wide(time_phase(time, 6.0f, 2.0)) & 1) ? 0xFFFFFF : 0xFFD23F;
    int pen = x0;
    for (int c = 0; c < n; ++c, pen += 6 * k) {
        const int glyph = find_digit_glyph(text[c]);
        draw_digit_glyph(world, pen + 1, y0 + 1, glyph, k, 0x3A2A08);
        draw_digit_glyph(world, pen, y0, glyph, k, ink);
    }
}

static void draw_wisps(World* world, double time, float W, int g) {
    const float drift = time_phase(time, 0.4f, TWO_PI), bob = time_phase(time, 0.9f, TWO_PI);
    const float glow = time_phase(time, 3.0f, TWO_PI);
    for (int i = 0; i < 5; ++i) {
        const SkyItem item = sky_item(world, 0x7155, i);
        const int x = trunc_to_int(item.u(0) * W + 14.0f * sinf(2.0f * (float)i + drift));
        const int y = g - 6 + trunc_to_int(5.0f * sinf(bob + (float)i)) - (int)(26.0f * item.u(1));
        const int q = trunc_to_int((0.5f * sinf(1.3f * (float)i + glow) + 0.5f) * 14.0f) + 4;
        blend_dotted_disc(world, x, y, 5, 25, 0x7CFF5A, q);
        plot_pixel(world, x, y, 0xD8FFC0);
        plot_pixel(world, x + 1, y, 0x9CFF6A);
    }
}

static void draw_sky_ghosts(World* world, double time, float W, float g) {
    const float loop = W + 60.0f;
    const float bob = time_phase(time, 0.9f, TWO_PI);
    for (int i = 0; i < 4; ++i) {
        const SkyItem item = sky_item(world, 0x6057, i);
        const float phi = fmodf(time_phase(time, 3.0f + 2.0f * item.u(1), loop) + item.u(0) * loop, loop);
        const int x = (int)truncate_wide((i & 1) ? phi : loop - phi) - 30;
        const int y = trunc_to_int(6.0f * sinf(1.7f * (float)i + bob)) + (int)(g * item.u(2) * 0.38f) + 22;
        draw_ghost(world, x, y, 3 * i, 120, i & 1);
    }
}

static void draw_bats(World* world, double time, float W, float g) {
    const uint32_t black = 0x07040C;
    const float loop = W + 40.0f;
    const int64_t flap = truncate_wide(time_phase(time, 9.0f, 4.0));  // the wings come round every 4 beats
    const float bob = time_phase(time, 1.9f, TWO_PI);
    for (int i = 0; i < 11; ++i) {
        const SkyItem item = sky_item(world, 0xBA75, i);
        const float phi = fmodf(time_phase(time, 18.0f + 16.0f * item.u(1), loop) + item.u(0) * loop, loop);
        const int x = (int)truncate_wide(((i & 1) ? phi : loop - phi) - 20.0f);
        const int y = (int)(g * item.u(2) * 0.5f) + trunc_to_int(7.0f * sinf(2.3f * (float)i + bob));
        const int pose = bat_wing_cycle[(flap + i) & 3];
        plot_pixel(world, x, y + 8, black);
        plot_pixel(world, x, y + 9, black);
        plot_pixel(world, x - 1, y + 7, black);
        plot_pixel(world, x + 1, y + 7, black);
        if (pose == 1) {
            fill_span(world, x - 5, x + 5, y + 8, y + 8, black);
            for (int d = 2; d <= 6; d += 2) {
                plot_pixel(world, x - d, y + 9, black);
                plot_pixel(world, x + d, y + 9, black);
            }
        } else {
            const int dir = pose == 2 ? 1 : -1;  // down-stroke or up-stroke
            for (int v = 0; v <= 3; ++v)
                for (int side = -1; side <= 1; side += 2) {
                    plot_pixel(world, x + side * (1 + v), y + 8 + dir * v, black);
                    plot_pixel(world, x + side * (2 + v), pose == 2 ? y + 9 + v : y + 7 - v, black);
                }
        }
        plot_pixel(world, x - 1, y + 8, 0xFF3030);
        plot_pixel(world, x + 1, y + 8, 0xFF3030);
    }
}

void draw_ground_mist(World* world, double time, float W, int g) {
    const float loop = W + 120.0f;
    // Each bank is the ellipse e = dx^2 / 2116 + dy^2 / 30 < 1, dotted where
    // dx + dy is even; its column terms are the same for every bank and row.
    float across[47];
    for (int d = 0; d <= 46; ++d) across[d] = (float)(d * d) / 2116.0f;
    for (int i = 0; i < 5; ++i) {
        const SkyItem item = sky_item(world, 0xF06, i);
        const float drift = time_phase(time, 2.0f + 2.0f * item.u(1), loop);
        const int c = (int)truncate_wide(fmodf(drift + item.u(0) * loop, loop)) - 60;
        // Only the rows and columns on the buffer, under blend_pixel's rule, are visited.
        const int64_t left = -(int64_t)c > -46 ? -(int64_t)c : -46;
        const int64_t right = (int64_t)world->width - 1 - c < 46 ? (int64_t)world->width - 1 - c : 46;
        for (int dy = -5; dy <= 2; ++dy) {
            const uint32_t row = (uint32_t)(g + 1 + dy) + (uint32_t)world->view_offset_y;
            if (row >= (uint32_t)world->height) continue;
            uint32_t* line = world->pixels + (size_t)row * (size_t)world->width;
            const float down = (float)(dy * dy) / 30.0f;
            for (int dx = (int)left + (((int)left + dy) & 1); dx <= (int)right; dx += 2) {
                const float e = across[dx < 0 ? -dx : dx] + down;
                if (e < 1.0f) line[c + dx] = blend_rgb(line[c + dx], 0xC8B8E8, (int)((1.0f - e) * 12.0f));
            }
        }
    }
}

void draw_holiday_sky_effects(World* world) {
    const int32_t holiday = world->holiday_mode;
    if (holiday < 1 || holiday > 9 || !(world->altitude_factor < 0.9f)) return;
    const ScopedBufferRows buffer_rows(world);

    // A clock that is not a number or has run to infinity shows the effects at rest.
    const double time = std::isfinite(world->total_time) ? world->total_time : 0.0;
    const float W = (float)world->width, H = (float)world->height;
    const int g = world->ground_row;
    switch (holiday) {
        case HOLIDAY_CHRISTMAS_EVE:
            // Christmas Eve is a night sky; Christmas Day's sky keeps no twinkles.
            draw_twinkles(world, time, W, (float)g);
            break;
        case HOLIDAY_VALENTINES_DAY:
            draw_rising_hearts(world, time, W, H, (float)g);
            break;
        case HOLIDAY_LUNAR_NEW_YEAR:
            draw_sky_lanterns(world, time, W, H, (float)g);
            break;
        case HOLIDAY_NEW_YEAR:
            draw_confetti(world, 60, time, W, g);
            break;
        case HOLIDAY_NEW_YEARS_EVE: {
            const int s = seconds_to_midnight(world);
            float thick = 1.0f - (float)s / 21600.0f;
            thick = clamp_unit(thick);
            draw_confetti(world, 14 + (int)(46.0f * thick), time, W, g);
            if (s <= 10) draw_countdown(world, s, time);
            break;
        }
        case HOLIDAY_HALLOWEEN:
            draw_wisps(world, time, W, g);
            draw_sky_ghosts(world, time, W, (float)g);
            draw_bats(world, time, W, (float)g);
            draw_ground_mist(world, time, W, g);
            break;
        default:  // Christmas Day, Thanksgiving and Veterans Day
            break;
    }
}
