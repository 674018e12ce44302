// The sky: gradient, stars, shooting star, planets, sun and moon.
#include "render/sky.h"

#include <cmath>
#include <cstring>

#include "maths/colour.h"
#include "maths/smooth.h"
#include "maths/time_phase.h"
#include "paint/primitives.h"
#include "paint/view_cells.h"
#include "world/random.h"

static const uint32_t DEEP_SPACE = 0x04061A;
static const uint32_t STAR_SALT = 0x57A2;
static const uint32_t SHOOTING_STAR_SALT = 0x5007;
static const uint32_t PLANET_SALT = 0x5B0D;

uint32_t sample_sky_rgb(World* world, float h) {
    const BiomePalette& p = world->palette;
    const float g = (float)world->ground_row;
    if (h <= g) {
        float b = 1.0f - h / g;
        if (b < 0.0f) b = 0.0f;
        if (b < 0.5f) return mix_rgb(p.sky_top, p.sky_middle, 2.0f * b);
        return mix_rgb(p.sky_middle, p.sky_horizon, 2.0f * (b - 0.5f));
    }
    float t = (h - g) / (0.8f * (float)world->height);
    return mix_rgb(p.sky_top, DEEP_SPACE, smoothstep_clamped(t));
}

// Fills a row with a pattern repeating every 4 columns: the pattern is laid
// on the first columns, then the columns laid so far are copied on after
// themselves, doubling each time, so the row is written in a few wide copies.
static void fill_row_pattern(uint32_t* row, int32_t width, const uint32_t pattern[4]) {
    int32_t laid = width < 4 ? width : 4;
    memcpy(row, pattern, sizeof(uint32_t) * (size_t)laid);
    while (laid < width) {
        const int32_t n = laid < width - laid ? laid : width - laid;
        memcpy(row + laid, row, sizeof(uint32_t) * (size_t)n);
        laid += n;
    }
}

void draw_sky_gradient(World* world) {
    const int32_t g = world->ground_row;
    const int32_t offset = world->view_offset_y;
    const int32_t width = world->width;
    int32_t rows = g + offset;
    if (rows > world->height) rows = world->height;
    if (rows <= 0) return;
    int32_t band = (g + 13) / 14;
    if (band < 4) band = 4;

    // Bands are laid in world rows, so the sky scrolls with the view; the
    // colours are sampled once per band, not per row.
    int32_t cached_band = INT32_MIN;
    uint32_t c0 = 0, c1 = 0;
    uint32_t previous[4] = {0, 0, 0, 0};  // the pattern of row r - 1
    for (int32_t r = 0; r < rows; ++r) {
        const int32_t w = r - offset;
        const int32_t i = floor_div(w, band);
        const int32_t k = w - i * band;
        if (i != cached_band) {
            cached_band = i;
            c0 = sample_sky_rgb(world, (float)(g - (i * band + band / 2)));
            c1 = sample_sky_rgb(world, (float)(g - ((i + 1) * band + band / 2)));
        }
        uint32_t* row = world->pixels + (size_t)r * (size_t)width;
        uint32_t pattern[4] = {c0, c0, c0, c0};
        if (k >= band - 4 && c0 != c1) {
            // One of the last four rows of the band: ordered dither toward the next band.
            const float f = ((float)(k - (band - 4)) + 0.5f) * 0.25f;
            for (int j = 0; j < 4; ++j) pattern[j] = f > (float)bayer_4x4[r & 3][j] / 16.0f ? c1 : c0;
        }
        // A row like the one above it (most rows of a band) is a copy of it.
        if (r > 0 && pattern[0] == previous[0] && pattern[1] == previous[1] && pattern[2] == previous[2] &&
            pattern[3] == previous[3])
            memcpy(row, row - width, sizeof(uint32_t) * (size_t)width);
        else
            fill_row_pattern(row, width, pattern);
        memcpy(previous, pattern, sizeof pattern);
    }
}

static void draw_shooting_star(World* world) {
    const double time = world->total_time;
    const double slot_f = floor(time / 9.0);
    if (!(slot_f >= -2147483648.0 && slot_f <= 2147483647.0)) return;
    const int32_t slot = (int32_t)slot_f;
    const uint32_t key = hash_key(world->seed, SHOOTING_STAR_SALT);
    const uint32_t q = chain_hash(key, slot);
    const float u0 = cell_draw_hashed(q, 0), u1 = cell_draw_hashed(q, 1), u2 = cell_draw_hashed(q, 2);
    const double tau = (time - 9.0 * slot_f) - 2.0 - 4.0 * (double)u0;
    if (!(tau > 0.0 && tau < 0.7)) return;
    const float progress = (float)(tau / 0.7);
    const float width = (float)world->width;
    const float g = (float)world->ground_row;
    const float x0 = (0.35f + 0.6f * u1) * width - 0.28f * progress * width;
    const float y0 = (0.08f + 0.25f * u2) * g + 0.2f * progress * g - (float)world->view_offset_y;
    const float fade = 1.0f - 0.4f * progress;
    for (int k = 0; k < 9; ++k) {
        const int x = (int)(x0 + 1.6f * (float)k);
        const int row = (int)(y0 - 0.7f * (float)k);  // a row as if the view were level
        const int strength = (int)(255.0f * (1.0f - (float)k / 9.0f) * fade);
        blend_pixel(world, x, row, 0xFFFFFF, strength);
    }
}

void draw_stars(World* world) {
    const int32_t g = world->ground_row;
    const int32_t lowest = (7 * g) / 10;
    const int32_t offset = world->view_offset_y;
    const int64_t scroll = world_column_wide(world->camera_x * 0.02);
    const int64_t scroll_mod = ((scroll % 11) + 11) % 11;
    const int64_t first_column = (scroll >= 0 ? scroll / 11 : -((-scroll + 10) / 11)) - 1;
    int32_t bottom = world->height - offset;
    if (bottom > lowest) bottom = lowest;
    const int32_t first_row = floor_div(-offset, 11);
    const int32_t last_row = floor_div(bottom, 11);
    const uint32_t key = hash_key(world->seed, STAR_SALT);
    const double time = world->total_time;
    const float visibility = world->palette.star_visibility;
    const float space_rows = 0.8f * (float)world->height;

    // From world row 0 down, space has not begun (the smoothstep below is 0), so
    // a star's strength there is the sky's own visibility; under 0.02 those
    // rows of cells show nothing and their draws need not be taken.
    const bool faint_sky = !(visibility >= 0.02f) && space_rows > 0.0f;
    for (int32_t cy = first_row; cy <= last_row; ++cy) {
        if (faint_sky && cy >= 0) break;  // every star of the row lies at y >= 11 cy
        const uint32_t row_hash = lowbias32((uint32_t)cy + 0x7F4A8BB5u);
        for (int64_t cx = first_column; 11 * cx - scroll < (int64_t)world->width - scroll_mod; ++cx) {
            const uint32_t cell = lowbias32(((uint32_t)cx * HASH_KEY_MULTIPLIER) ^ row_hash);
            const uint32_t q = chain_hash(key, (int32_t)cell);
            // Draw k of the cell is cell_draw_hashed(q, k); each is taken only
            // once the cell is known to need it, as most cells hold no star.
            const int32_t y = 11 * cy + (int32_t)(10.0f * cell_draw_hashed(q, 2));
            if (y > lowest) continue;
            float v = smoothstep_clamped(-(float)y / space_rows);
            if (visibility > v) v = visibility;
            if (v < 0.02f || cell_draw_hashed(q, 0) > 0.3f * v) continue;
            const int x = (int)(11 * cx - scroll) + (int)(10.0f * cell_draw_hashed(q, 1));
            const uint32_t colour = cell_draw_hashed(q, 5) < 0.25f ? 0xFFE9A8 : 0xFFFFFF;
            const float twinkle = time_phase(time, 2.0f * cell_draw_hashed(q, 3) + 1.0f, TWO_PI);
            const float s = sinf(6.28f * cell_draw_hashed(q, 4) + twinkle);
            if (s > -0.5f) {
                plot_pixel(world, x, y, colour);
                if (cell_draw_hashed(q, 6) < 0.18f && s > 0.5f) {
                    const uint32_t glow = scale_rgb(colour, 0.6f);
                    plot_pixel(world, x - 1, y, glow);
                    plot_pixel(world, x + 1, y, glow);
                    plot_pixel(world, x, y - 1, glow);
                    plot_pixel(world, x, y + 1, glow);
                }
            } else if (cell_draw_hashed(q, 7) < 0.5f) {
                plot_pixel(world, x, y, scale_rgb(colour, 0.5f));
            }
        }
    }

    const float altitude = world->altitude_factor;
    if ((visibility > altitude ? visibility : altitude) > 0.6f) draw_shooting_star(world);
}

// Colours of a lit, shaded disc: lit rim, deep shade on even and odd cells,
// half shade on even and odd cells, and the body.
struct DiscShades {
    uint32_t lit, deep_even, deep_odd, half_even, half_odd, body;
};

// Light from the upper left: negative is lit, large positive in deep shade.
static inline float disc_light(int dx, int dy, int r) {
    return ((float)dx / (float)r) * 0.62f + ((float)dy / (float)r) * 0.48f;
}

static void draw_shaded_disc(World* world, int cx, int cy, int r, const DiscShades& s) {
    if (r <= 0) {
        if (r == 0) plot_pixel(world, cx, cy, s.body);
        return;
    }
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            if (!in_disc(dx, dy, r)) continue;
            const float l = disc_light(dx, dy, r);
            const bool odd = ((dx + dy) & 1) != 0;
            uint32_t c = s.body;
            if (l < -0.38f) c = s.lit;
            else if (l > 0.3f) c = odd ? s.deep_odd : s.deep_even;
            else if (l > 0.12f) c = odd ? s.half_odd : s.half_even;
            plot_pixel(world, cx + dx, cy + dy, c);
        }
    }
}

// The largest w >= 0 with w * w <= limit, for limit >= 0; the square root only
// gives a first guess, the integer steps make it exact.
static int widest_offset(int limit) {
    int w = (int)sqrtf((float)limit);
    while (w > 0 && (int64_t)w * w > limit) --w;
    while ((int64_t)(w + 1) * (w + 1) <= limit) ++w;
    return w;
}

// The disc of in_disc, a row at a time: row dy holds the offsets dx with
// dx * dx <= r * r + r / 2 - dy * dy.
static void fill_disc(World* world, int cx, int cy, int r, uint32_t rgb) {
    for (int dy = -r; dy <= r; ++dy) {
        const int half = widest_offset(r * r + r / 2 - dy * dy);
        fill_span(world, cx - half, cx + half, cy + dy, cy + dy, rgb);
    }
}

void draw_banded_planet(World* world, int cx, int cy, int r, uint32_t light, uint32_t base, uint32_t dark,
                        uint32_t band, int band_height) {
    if (r < 0) return;
    // A planet of radius 0 is a single pixel; the lighting would divide by zero.
    if (r == 0) {
        plot_pixel(world, cx, cy, base);
        return;
    }
    for (int dy = -r; dy <= r; ++dy) {
        // Bands count from the top of the bounding square, so they do not
        // depend on where the planet stands.
        const bool banded = band_height > 0 && (((4 * r + dy) / band_height) & 1) != 0;
        const uint32_t row_colour = banded ? band : base;
        for (int dx = -r; dx <= r; ++dx) {
            if (!in_disc(dx, dy, r)) continue;
            const float l = disc_light(dx, dy, r);
            const bool odd = ((dx + dy) & 1) != 0;
            uint32_t o = row_colour;
            if (l < -0.38f) o = mix_rgb(o, light, 0.55f);
            else if (l > 0.3f) o = odd ? dark : scale_rgb(o, 0.7f);
            else if (l > 0.12f && odd) o = scale_rgb(o, 0.82f);
            plot_pixel(world, cx + dx, cy + dy, o);
        }
    }
}

// Half of the ring around a ringed planet: the back half before the disc, the front after.
static void draw_planet_ring(World* world, int cx, int cy, int r, bool front) {
    const int a = (17 * r) / 10;
    const float b = (float)((5 * r) / 12);
    if (a <= 0) return;
    for (int dx = -a; dx <= a; ++dx) {
        const int h = (int)(sqrtf(1.0f - (float)(dx * dx) / (float)(a * a)) * b + 0.5f);
        if (front) {
            plot_pixel(world, cx + dx, cy + h, 0xE8D49A);
            plot_pixel(world, cx + dx, cy + h + 1, 0xB9A97B);
        } else if (dx * dx + h * h > r * r) {
            plot_pixel(world, cx + dx, cy - h, 0xE8D49A);
            plot_pixel(world, cx + dx, cy - h - 1, 0xB9A97B);
        }
    }
}

static const DiscShades RED_PLANET = {0xE47556, 0x89311D, 0x5A1C12, 0xC4472A, 0xA03A22, 0xC4472A};
static const DiscShades BLUE_PLANET = {0x79BEF1, 0x2C649C, 0x14306A, 0x3F8FE0, 0x3375B7, 0x3F8FE0};
static const DiscShades GREY_MOON = {0xD7D7DF, 0x7E7E86, 0x585868, 0xB4B4C0, 0x93939D, 0xB4B4C0};

static void draw_planet(World* world, int64_t cell, int64_t scroll) {
    const uint32_t q = chain_hash(hash_key(world->seed, PLANET_SALT), (int32_t)cell);
    const float u0 = cell_draw_hashed(q, 0), u1 = cell_draw_hashed(q, 1), u2 = cell_draw_hashed(q, 2);
    const float u3 = cell_draw_hashed(q, 3), u4 = cell_draw_hashed(q, 4);
    const int kind = (int)(6.0f * u0) % 6;
    const int64_t column = 520 * cell - scroll + 40 + (int64_t)(400.0f * u1);
    if (column < -200 || column > (int64_t)world->width + 200) return;
    const int cx = (int)column;
    const float g = (float)world->ground_row;
    const int cy = (int)(g - ((u2 + 0.28f) * (float)world->height + g));
    const int v = (int)(16.0f * u3);

    switch (kind) {
        case 0:
            draw_banded_planet(world, cx, cy, v + 15, 0xFFE0A0, 0xE89A4A, 0x7A3A18, 0xC46E30, (int)(3.0f * u4) + 3);
            break;
        case 1: {
            const int r = v + 12;
            draw_planet_ring(world, cx, cy, r, false);
            draw_banded_planet(world, cx, cy, r, 0xFFF3C8, 0xD9B96A, 0x6B5424, 0xC8A456, 4);
            draw_planet_ring(world, cx, cy, r, true);
            break;
        }
        case 2: {
            const int r = v + 9;
            draw_shaded_disc(world, cx, cy, r, RED_PLANET);
            fill_disc(world, cx - r / 4, cy - r + 2, r / 5 > 1 ? r / 5 : 1, 0xFFFFFF);
            break;
        }
        case 3: {
            draw_shaded_disc(world, cx, cy, v + 11, BLUE_PLANET);
            // Offset first, then stretched by 1.2: the other grouping rounds a few patches differently.
            const float reach = (float)(v + 9);
            for (uint32_t m = 0; m < 4; ++m) {
                const int dx = (int)((cell_draw_hashed(q, 10 + m) - 0.5f) * reach * 1.2f);
                const int dy = (int)((cell_draw_hashed(q, 20 + m) - 0.5f) * reach * 1.2f);
                if (dx * dx + dy * dy >= (v + 7) * (v + 7)) continue;
                fill_disc(world, cx - 2 + dx, cy - 2 + dy, (int)(3.0f * cell_draw_hashed(q, 30 + m)) + 2, 0x4FB84A);
            }
            break;
        }
        case 4: {
            draw_shaded_disc(world, cx, cy, v + 9, GREY_MOON);
            const float reach = (float)(v + 9);
            for (uint32_t m = 0; m < 4; ++m) {
                const int dx = (int)((cell_draw_hashed(q, 40 + m) - 0.5f) * reach);
                const int dy = (int)((cell_draw_hashed(q, 50 + m) - 0.5f) * reach);
                const int r = (int)(2.0f * cell_draw_hashed(q, 60 + m)) + 1;
                fill_disc(world, cx - 1 + dx, cy - 1 + dy, r, 0x8A8A98);
            }
            break;
        }
        default:
            draw_banded_planet(world, cx, cy, v + 7, 0xE0FFFF, 0x6AD0E0, 0x1F5A78, 0x8FE8F0, 5);
            break;
    }
}

void draw_planets(World* world) {
    const int64_t scroll = world_column_wide(world->camera_x * 0.12);
    const CellRange planets = cells_in_view(world, scroll, 90, 520);
    for (int64_t n = planets.first; n <= planets.last; ++n) draw_planet(world, n, scroll);
}

// Offsets dx0 to dx1 of row dy of the halo: a 50 % checker inside the inner
// circle, one pixel in four beyond it.
static void draw_halo_run(World* world, int cx, int cy, int dy, int dx0, int dx1, int inner, uint32_t colour) {
    const int y = cy + dy;
    for (int dx = dx0; dx <= dx1; ++dx) {
        const int d = dx * dx + dy * dy;
        const int x = cx + dx;
        if (((x + y) & 1) == 0 && d < inner) blend_pixel(world, x, y, colour, 46);
        else if ((x & 1) == 0 && (y & 1) == 0) blend_pixel(world, x, y, colour, 26);
    }
}

void draw_sun_or_moon(World* world) {
    if (world->altitude_factor > 0.97f) return;
    const uint32_t colour = world->celestial_colour;
    const int cx = (int)((float)world->width * 0.72f);
    const int cy = (int)((float)world->ground_row * world->celestial_height);
    int r = world->height / 22;
    if (r < 5) r = 5;

    // The halo: a 50 % checker inside, one pixel in four toward its rim.
    const int reach = 2 * r + 2;
    const int inner = (7 * reach * reach) / 10;
    // Row dy of the ring runs over r * r < dx * dx + dy * dy <= reach * reach:
    // out to the widest offset inside the reach, on both sides of the hole.
    for (int dy = -reach; dy <= reach; ++dy) {
        const int outer = widest_offset(reach * reach - dy * dy);
        if (r * r - dy * dy < 0) {
            draw_halo_run(world, cx, cy, dy, -outer, outer, inner, colour);
            continue;
        }
        const int hole = widest_offset(r * r - dy * dy);
        draw_halo_run(world, cx, cy, dy, -outer, -hole - 1, inner, colour);
        draw_halo_run(world, cx, cy, dy, hole + 1, outer, inner, colour);
    }
    fill_disc(world, cx, cy, r, colour);

    if (world->celestial_is_moon == 1) {
        const uint32_t spot = scale_rgb(colour, 0.86f);
        fill_disc(world, cx - r / 3, cy - r / 3, r / 4 > 1 ? r / 4 : 1, spot);
        fill_disc(world, cx + r / 3, cy + r / 4, r / 5 > 1 ? r / 5 : 1, spot);
        fill_disc(world, cx - r / 4, cy + r / 2, r / 6 > 1 ? r / 6 : 1, spot);
    } else {
        fill_disc(world, cx, cy, r - 2, mix_rgb(colour, 0xFFFFFF, 0.35f));
    }
}
