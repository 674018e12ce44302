// Caves: a hollow with a domed vault and a flat floor, its back wall a dim
// copy of the soil with sparse mineral glints, a pool, dripstones, a falling
// drop and a cluster of glowing crystals.
#include <cmath>

#include "art/underground_art.h"
#include "maths/colour.h"
#include "maths/time_phase.h"
#include "paint/primitives.h"
#include "render/ground.h"
#include "scenery/underground.h"
#include "world/random.h"

// Column indices of the widest cave (half width 36): 2 x 36 + 1.
static const int CAVE_MAX_COLUMNS = 73;
// Rows of the back wall's shade table; a planned cave spans at most 22 rows
// (a vault of 13 + 1 and a floor of 7 + 1), and a taller one looks its shades up singly.
static const int CAVE_SHADE_ROWS = 32;

// The vault of one cave: depth of the top and the floor per column index.
struct CaveProfile {
    int32_t top[CAVE_MAX_COLUMNS];
    int32_t bot[CAVE_MAX_COLUMNS];
};

static void build_cave_profile(const CaveSite* cave, CaveProfile* profile) {
    const int hw = cave->half_width;
    const uint32_t jitter_key = hash_key(cave->raw, 0x77u);
    for (int ci = 0; ci <= 2 * hw; ++ci) {
        const float u = (float)(ci - hw) / (float)hw;
        const float s = sqrtf(fmaxf(0.0f, 1.0f - u * u));
        const int rise = (int)floorf(powf(s, 0.8f) * (float)cave->half_height + 0.5f);
        int jitter = 0;
        if (s > 0.3f) {
            // Pairs of neighbouring columns share a jitter (column >> 1).
            const int64_t xc = cave->x - hw + ci;
            const uint32_t j = spread_chain_hash(jitter_key, (int32_t)(xc >> 1));
            jitter = 1 - (int)(2.99f * hash_unit_salted(j, 0x01234567u));
        }
        const int32_t top = cave->depth - rise + jitter;
        const float sink = fminf(1.0f, 2.4f * s) * (float)cave->floor_depth;
        const int32_t bot = cave->depth + (int32_t)floorf(sink + 0.5f);
        profile->top[ci] = top;
        profile->bot[ci] = bot > top ? bot : top;
    }
}

// The hollow, column by column: the dark rim and risers, the dimmed soil of
// the back wall with its glints, the floor line and its light top pixel.
static void fill_cave_hollow(World* world, const CaveSite* cave, const CaveProfile* profile, int64_t cx) {
    const BiomePalette& p = world->palette;
    const int hw = cave->half_width;
    const uint32_t cave_dark = mix_rgb(p.soil_dark, 0x0C0706, 0.45f);
    const uint32_t floor_line = mix_rgb(p.soil_dark, 0x2A1E22, 0.35f);
    const uint32_t floor_light = mix_rgb(p.soil_light, 0x2A1E22, 0.55f);
    // The back wall of each soil shade, plain and with a glint.
    uint32_t wall[3], glint[3];
    const uint32_t soils[3] = {p.soil, p.soil_dark, p.soil_light};
    for (int k = 0; k < 3; ++k) {
        wall[k] = mix_rgb(mix_rgb(scale_rgb(soils[k], 0.4f), 0x1A1024, 0.3f), 0x0C0810, 0.25f);
        glint[k] = mix_rgb(wall[k], 0x6A5A7A, 0.35f);
    }
    const int32_t g = world->ground_row;
    // Depths inside the buffer: the column loop below writes pixels directly.
    const int64_t first_visible = -(int64_t)g - world->view_offset_y;
    const int64_t last_visible = first_visible + world->height - 1;
    // The soil's specks repeat every 16 columns, so the back wall's shade of
    // each visible row is worked out once per column residue.
    int32_t highest = profile->top[0], lowest = profile->bot[0];
    for (int ci = 1; ci <= 2 * hw; ++ci) {
        highest = profile->top[ci] < highest ? profile->top[ci] : highest;
        lowest = profile->bot[ci] > lowest ? profile->bot[ci] : lowest;
    }
    const int64_t shade_first = highest > first_visible ? highest : first_visible;
    const int64_t shade_last = lowest < last_visible ? lowest : last_visible;
    uint8_t shade_rows[16][CAVE_SHADE_ROWS];
    uint32_t residues_done = 0;  // bit q: shade_rows[q] is filled
    const bool shade_table = shade_last - shade_first < CAVE_SHADE_ROWS;
    for (int ci = 0; ci <= 2 * hw; ++ci) {
        const int64_t xc = cave->x - hw + ci;
        const int64_t screen = xc - cx;
        if ((uint64_t)screen >= (uint64_t)world->width) continue;
        const int32_t top = profile->top[ci], bot = profile->bot[ci];
        const int64_t r0 = top > first_visible ? top : first_visible;
        const int64_t r1 = bot < last_visible ? bot : last_visible;
        const bool edge = ci == 0 || ci == 2 * hw;
        // The riser: where the vault steps up from its left neighbour.
        const int32_t riser_end = ci > 0 ? profile->top[ci - 1] : top;
        const int32_t speck_column = (int32_t)(uint32_t)(uint64_t)(xc + 7);
        if (r0 <= r1) {
            uint32_t* const column_top =
                world->pixels + (size_t)(r0 - first_visible) * (size_t)world->width + (size_t)screen;
            // The rim: the whole of an edge column, else the vault's top row and
            // the riser rows above the left neighbour's top.
            const int64_t rim_last = edge ? r1 : (riser_end - (int64_t)1 > top ? riser_end - (int64_t)1 : top);
            const int64_t wall_first = rim_last + 1 > r0 ? rim_last + 1 : r0;
            uint32_t* pixel = column_top;
            for (int64_t r = r0; r <= r1 && r <= rim_last; ++r, pixel += world->width) *pixel = cave_dark;
            if (wall_first <= r1) {
                const int residue = speck_column & 15;
                if (shade_table && (residues_done >> residue & 1u) == 0) {
                    for (int64_t r = shade_first; r <= shade_last; ++r)
                        shade_rows[residue][r - shade_first] = (uint8_t)soil_shade(residue, (int)r + 3);
                    residues_done |= 1u << residue;
                }
                // A glint where 11 r + 5 xc is a multiple of 23, followed row by row.
                int64_t glint_residue = non_negative_mod(11 * wall_first + 5 * xc, 23);
                for (int64_t r = wall_first; r <= r1; ++r, pixel += world->width) {
                    // The soil's specks as they lie seven columns right and three rows down,
                    // so the back wall does not line up with the soil around the cave.
                    const int shade = shade_table ? shade_rows[residue][r - shade_first]
                                                  : soil_shade(speck_column, (int)r + 3);
                    *pixel = glint_residue == 0 ? glint[shade] : wall[shade];
                    glint_residue += 11;
                    if (glint_residue >= 23) glint_residue -= 23;
                }
            }
            // The floor line wins over the rim.
            if (!edge && r0 <= bot && bot <= r1) column_top[(size_t)(bot - r0) * (size_t)world->width] = floor_line;
        }
        if (bot - top > 1) plot_pixel(world, (int)screen, g + bot, floor_light);
    }
}

// A dripstone of length len hanging down from (or standing up on) `anchor`;
// step is +1 down the stalactite, -1 up the stalagmite.
static void draw_dripstone(World* world, int X, int32_t anchor, int step, int len, int w0, uint32_t light,
                           uint32_t stone, uint32_t dark, uint32_t tip) {
    for (int k = 0; k < len; ++k) {
        const int q = ((len - k) * w0) / len;
        const int32_t row = anchor + step * k;
        for (int dx = -q; dx <= q; ++dx) plot_pixel(world, X + dx, row, dx < 0 ? light : (dx == 0 ? stone : dark));
    }
    plot_pixel(world, X, anchor + step * (len - 1), tip);
}

void draw_cave(World* world, const CaveSite* cave, int64_t cx) {
    const int hw = cave->half_width;
    if (cave->x - cx + hw < -2 || cave->x - cx - hw > (int64_t)world->width + 2) return;
    // The vault rises at most half_height + 1 rows above the mid line and the
    // crystals' glow and glint stand at most 10 rows over the floor; the floor
    // sinks at most floor_depth rows (or 1) below it, the glow 4 rows further.
    {
        const int64_t mid = (int64_t)world->ground_row + cave->depth;
        const int64_t rise = cave->half_height > 0 ? cave->half_height : 0;
        const int64_t sink = cave->floor_depth > 1 ? cave->floor_depth : 1;
        if (underground_box_is_off_buffer(world, 0, 0, mid - rise - 12, mid + sink + 5)) return;
    }
    const BiomePalette& p = world->palette;
    const uint32_t h = cave->raw * HASH_KEY_MULTIPLIER;
    const int32_t g = world->ground_row;
    const double time = world->total_time;
    const uint32_t stone = mix_rgb(0xA89C8C, p.soil, 0.3f);
    const int64_t left_column = cave->x - hw - cx;  // screen column of ci = 0
    auto screen_x = [&](int ci) { return (int)(left_column + ci); };

    CaveProfile profile;
    build_cave_profile(cave, &profile);
    fill_cave_hollow(world, cave, &profile, cx);

    // The pool, with a glint on every eighth column drifting left.
    const bool pool = hash_unit_salted(h, 0x308198BFu) < 0.4f;
    const int pl = (int)((float)(hw / 2) * hash_unit_salted(h, 0xB66D632Au)) + (-6 * hw) / 10;
    const int pr = pl + (7 * hw) / 10;
    if (pool) {
        const uint32_t deep = mix_rgb(p.water, 0x0A1424, 0.15f), surface = mix_rgb(p.water, 0x0A1424, 0.45f);
        const uint32_t shine = mix_rgb(p.water_light, 0xFFFFFF, 0.4f);
        const int64_t drift = truncate_wide(time_phase(time, 4.0f, 8.0));
        for (int i = pl > -hw ? pl : -hw; i <= pr && i <= hw - 1; ++i) {
            const int ci = i + hw;
            const int32_t b = profile.bot[ci];
            const int64_t xc = cave->x + i;
            plot_pixel(world, screen_x(ci), g + b, deep);
            plot_pixel(world, screen_x(ci), g + b - 1, ((drift + xc) & 7) == 0 ? shine : surface);
        }
    }

    // Stalactites; one of them feeds the drip.
    int drip_column = -1;
    int32_t drip_start = 0;
    {
        const uint32_t key = hash_key(cave->raw, 0x57A1u);
        const uint32_t light = scale_rgb(stone, 1.18f), dark = scale_rgb(stone, 0.72f);
        const uint32_t tip = mix_rgb(stone, 0xDDEEFF, 0.4f);
        for (int j = 0, i = 6 - hw; i < hw - 5; ++j) {
            const uint32_t gj = chain_hash(key, j);
            const uint32_t hj = gj * HASH_KEY_MULTIPLIER;
            const int ci = i + hw;
            int len = 3 + (int)(8.0f * hash_unit_salted(hj, 0x870F0FD2u));
            const int room = profile.bot[ci] - profile.top[ci] - 5;
            if (len > room) len = room;
            if (len > 1) {
                const int w0 = ((int)(1.99f * hash_unit_salted(hj, 0x01234567u)) * 2 + 3) / 2;
                draw_dripstone(world, screen_x(ci), g + profile.top[ci], 1, len, w0, light, stone, dark, tip);
                if ((gj & 15u) == 3u || j == 2) {
                    drip_column = ci;
                    drip_start = profile.top[ci] + len;
                }
            }
            i += (int)(5.0f * hash_unit_salted(hj, 0x0CFADA3Du)) + 5;
        }
    }

    // Stalagmites and perhaps one pillar; none rise out of the pool.
    {
        const uint32_t key = hash_key(cave->raw, 0x57A2u);
        const int pillar = (int)(6.0f * hash_unit_salted(h, 0x4830C26Bu));
        const uint32_t light = scale_rgb(stone, 1.2f), dark = scale_rgb(stone, 0.7f);
        const uint32_t tip = scale_rgb(stone, 1.3f);
        for (int j = 0, i = 5 - hw; i < hw - 4; ++j) {
            if (pool && pl - 1 <= i && i <= pr + 1) {
                i += 5;
                continue;
            }
            const uint32_t hj = spread_chain_hash(key, j);
            const int ci = i + hw;
            const int32_t T = profile.top[ci], B = profile.bot[ci];
            const int X = screen_x(ci);
            if (j == pillar && B - T > 8) {
                for (int32_t r = T; r <= B; ++r) {
                    const bool end = r - T <= 2 || B - r <= 2;  // the flared foot and head
                    plot_pixel(world, X - 1, g + r, light);
                    plot_pixel(world, X, g + r, stone);
                    plot_pixel(world, X + 1, g + r, dark);
                    if (end) {
                        plot_pixel(world, X - 2, g + r, light);
                        plot_pixel(world, X + 2, g + r, dark);
                    }
                }
            } else {
                int len = 3 + (int)(8.0f * hash_unit_salted(hj, 0x870F0FD2u));
                if (len > B - T - 3) len = B - T - 3;
                if (len > 1) {
                    const int w0 = ((int)(1.99f * hash_unit_salted(hj, 0x01234567u)) * 2 + 3) / 2;
                    draw_dripstone(world, X, g + B, -1, len, w0, light, stone, dark, tip);
                }
            }
            i += 5 + (int)(6.0f * hash_unit_salted(hj, 0x0CFADA3Du));
        }
    }

    // The drop falls, accelerating, for 0.5 of every 2.2 phase units and
    // vanishes just above the floor.
    if (drip_column >= 0) {
        const float phase = fmodf(time_phase(time, 0.9f, 2.2f) + 5.0f * hash_unit_salted(h, 0xCE1C8CD6u), 2.2f);
        if (phase >= 0.0f && phase < 0.5f) {
            const int32_t d = drip_start + (int32_t)(60.0f * (phase * phase));
            if (d < profile.bot[drip_column] - 1) plot_pixel(world, screen_x(drip_column), g + d, 0xBFE6FF);
        }
    }

    // Three glowing crystals on the floor, the middle one two rows taller.
    if (hash_unit_salted(h, 0x3C592D95u) < 0.55f) {
        const uint32_t crystal =
            crystal_colours[(int)(5.0f * hash_unit_salted(h, 0xC244F800u)) % CRYSTAL_COLOUR_COUNT];
        int c = hw - hw / 3 + (int)((float)hw * hash_unit_salted(h, 0x54085741u) * 0.8f);
        if (c < 7) c = 6;
        if (c > 2 * hw - 7) c = 2 * hw - 7;
        const int X = screen_x(c);
        const int32_t base = profile.bot[c];
        draw_crystal_glow(world, X, g + base, 4, 10, 38, crystal);
        for (int n = 0; n < 3; ++n) {
            const int height = (int)(5.0f * hash_unit_salted(h, 0xD9F421ACu + (uint32_t)n * 0x85EBCA6Bu)) +
                               (n == 1 ? 2 : 0) + 4;
            draw_crystal_prism(world, X - 3 + 3 * n, g + base, height, crystal, 0);
        }
        if (sinf(time_phase(time, 2.4f, TWO_PI) + 0.1f * (float)cave->x) > 0.7f)
            plot_pixel(world, X, g + base - 10, 0xFFFFFF);
    }
}
