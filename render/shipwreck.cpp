// The sunken pirate ship on a lake floor: a listing hull with its breach, gun
// ports, bowsprit, snapped masts, a torn sail and a black flag that wave in the
// current, and beside it gold, a chest, an anchor and seaweed. The ship is laid
// out from its keel line, floor + burial, and nothing below the floor row is
// drawn, so a deeper burial sinks more of the hull into the sand.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "maths/colour.h"
#include "maths/time_phase.h"
#include "paint/ellipse.h"
#include "paint/primitives.h"
#include "render/lake_contents.h"
#include "world/random.h"

static const uint32_t WOOD_LIGHT = 0x9A7040;
static const uint32_t WOOD = 0x7A5632;
static const uint32_t WOOD_DARK = 0x654428;
static const uint32_t WOOD_EDGE = 0x3A2616;
static const uint32_t HOLD = 0x1A1410;
static const uint32_t HULL_STRIPE = 0x8E3A20;
static const uint32_t MOSS = 0x3F7A52;
static const uint32_t BARNACLE = 0xCFC9B8;
static const uint32_t STERN_WINDOW = 0xC8A850;
static const uint32_t IRON = 0x4A4F5C;
static const uint32_t SAIL_UPPER = 0xE6DDC4;
static const uint32_t SAIL_LOWER = 0xB8AE96;
static const uint32_t FLAG = 0x15151C;
static const uint32_t SKULL = 0xF4F4F4;
static const uint32_t GOLD_DARK = 0xE0A02A;
static const uint32_t GOLD = 0xFFD23F;
static const uint32_t GOLD_PALE = 0xFFF59A;
static const uint32_t CHEST = 0x8A5A2B;
static const uint32_t CHEST_LID = 0xA06C35;

// Past this distance from the origin nothing can be on screen; the bound also
// keeps every row and column sum of the ship inside the int range.
static const int FAR_AWAY = 1 << 24;

// Screen column, keel line and floor row of one wreck.
struct Wreck {
    World* world;
    int x;
    int keel;
    int floor;
};

// A pixel under the plot rule, unless it lies below the floor row.
static void plot(const Wreck& w, int x, int y, uint32_t rgb) {
    if (y <= w.floor) plot_pixel(w.world, x, y, rgb);
}

static void plot_rows(const Wreck& w, int x, int y0, int y1, uint32_t rgb) {
    for (int y = y0; y <= y1; ++y) plot(w, x, y, rgb);
}

static void plot_block(const Wreck& w, int x0, int x1, int y0, int y1, uint32_t rgb) {
    for (int x = x0; x <= x1; ++x) plot_rows(w, x, y0, y1, rgb);
}

// Unit fraction of a wreck hash value.
static float wreck_unit(uint32_t v) { return hash_unit(lowbias32(v)); }

// floor(v + 0.5) for a sway of a pixel or two.
static int sway_offset(float v) { return (int)truncate_wide(floorf(v + 0.5f)); }

// Height and top row of hull column i (-46..46).
struct HullColumn {
    int height;
    int top;
};

static HullColumn hull_column(int i, int keel) {
    const float h = (float)i / 46.0f;
    float w = 13.0f + 9.0f * (1.0f - h * h);
    if (h < -0.5f) w += 26.0f * (-0.5f - h);  // the high stern
    const int height = h > 0.6f ? (int)(w + 16.0f * (h - 0.6f)) : (int)w;  // the raised bow
    const float ah = fabsf(h);
    const int lift = (int)(0.13f * (float)(i + 46)) + (int)(9.0f * ah * ah * ah);
    return {height, keel + 2 - lift - height};
}

static void draw_hull(const Wreck& w, uint32_t key, int breach) {
    // Only the rows inside the buffer and at or above the floor are worked out.
    const int64_t first_row = -(int64_t)w.world->view_offset_y;
    const int64_t last_row = first_row + w.world->height - 1;
    for (int i = -46; i <= 46; ++i) {
        const int x = w.x + i;
        if (x < 0 || x >= w.world->width) continue;  // the whole column is off the buffer
        const HullColumn col = hull_column(i, w.keel);
        const int a = col.height, top = col.top;
        const int bottom = top + a - 1;
        const int64_t from = std::max<int64_t>(top, first_row);
        const int64_t to = std::min<int64_t>({(int64_t)bottom, (int64_t)w.floor, last_row});
        for (int64_t r = from; r <= to; ++r) {
            const int row = (int)r;  // between top and bottom
            const int o = row - top;
            uint32_t base;
            if (o >= a - 2) base = WOOD_EDGE;
            else if (o == 11 && i >= -43 && i <= 43) base = HULL_STRIPE;
            else if (o == 0) base = WOOD_LIGHT;
            else if (o == 1) base = WOOD;
            else if ((i + 60) % 9 == 0) base = WOOD_EDGE;  // seams
            else base = ((o / 3) & 1) ? WOOD : WOOD_DARK;  // planks three rows high

            uint32_t rgb = base;
            if (i >= breach - 16 && i <= breach - 3 && o >= 5 && row <= bottom - 3) {
                if (i == breach - 16 || i == breach - 3) rgb = WOOD_EDGE;
                else if ((i - breach) % 4 == 0) rgb = WOOD_DARK;  // ribs
                else rgb = HOLD;
            } else {
                const uint32_t v = chain_hash(key, (int32_t)(7u * (uint32_t)row + 31u * (uint32_t)i));
                if (o <= 2 && (v & 3u) != 0) rgb = mix_rgb(base, MOSS, 0.55f);
                else if (o >= 4 && v % 53u == 0) rgb = mix_rgb(base, MOSS, 0.5f);
                else if (o >= 7 && v % 41u == 0) rgb = BARNACLE;
            }
            plot(w, x, row, rgb);
        }
        if (i % 6 == 0 && i >= -24 && i <= 36 && (chain_hash(key, i + 300) & 3u) != 0)
            plot_rows(w, x, top - 3, top - 1, WOOD_EDGE);  // a broken rail post
        if ((i >= -42 && i <= -40) || (i >= -37 && i <= -35)) plot_rows(w, x, top + 6, top + 9, STERN_WINDOW);
    }
}

static void draw_gun_ports(const Wreck& w) {
    static const int ports[4] = {-16, -2, 12, 26};
    for (int i : ports) {
        const int top = hull_column(i, w.keel).top;
        const int x = w.x + i;
        plot_block(w, x, x + 3, top + 6, top + 8, HOLD);
        plot_block(w, x, x + 3, top + 6, top + 6, WOOD_EDGE);
        if (i == -2 || i == 26) plot_block(w, x + 3, x + 5, top + 7, top + 8, IRON);  // a cannon
    }
}

static void draw_masts_and_sail(const Wreck& w, uint32_t key, double time) {
    const int x = w.x, e = w.keel;
    for (int n = 0; n <= 13; ++n) plot(w, x + 46 + n, e - 37 - n / 2, (n & 1) ? WOOD_EDGE : WOOD);  // bowsprit
    static const int stay[9][2] = {{50, 34}, {51, 34}, {52, 35}, {53, 35}, {54, 36},
                                   {55, 36}, {56, 37}, {57, 37}, {58, 38}};
    for (const auto& p : stay) plot(w, x + p[0], e - p[1], SAIL_LOWER);

    // The mast, snapped off and splintered at the top.
    plot_block(w, x - 8, x - 6, e - 59, e - 23, WOOD);
    plot_rows(w, x - 8, e - 59, e - 23, WOOD_LIGHT);
    plot_rows(w, x - 6, e - 59, e - 23, WOOD_EDGE);
    plot(w, x - 9, e - 59, WOOD_EDGE);
    plot(w, x - 5, e - 60, WOOD_DARK);
    plot(w, x - 7, e - 61, WOOD_EDGE);

    plot_block(w, x - 12, x - 2, e - 51, e - 50, WOOD_LIGHT);  // the yard
    plot_rows(w, x - 12, e - 54, e - 52, WOOD_EDGE);
    plot_rows(w, x - 2, e - 54, e - 52, WOOD_EDGE);

    for (int n = -15; n <= 16; ++n) plot(w, x + n - 7, e - 44 + n / 9, n % 7 == 0 ? WOOD_EDGE : WOOD);  // lower spar

    // The torn sail blends into whatever hangs behind it, so the mast shows through.
    const float billow = time_phase(time, 1.4f, TWO_PI);
    for (int n = -13; n <= 14; ++n) {
        const int c = (int)(chain_hash(key, n + 99) & 3u) + 5 * (n < 0 ? -n : n) / 12;
        const int m = 12 - c;
        if (m <= 0) continue;
        const int col = x - 7 + n + sway_offset(1.4f * sinf(0.35f * (float)n + billow));
        for (int j = 0; j < m; ++j) {
            if ((7 * n + 3 * j) % 11 == 0) continue;  // a hole
            const int row = e - 43 + n / 9 + j;
            if (row > w.floor) continue;
            blend_pixel(w.world, col, row, j > 9 - c ? SAIL_LOWER : SAIL_UPPER, 225);
        }
    }

    // The stump of the second mast.
    plot_block(w, x + 21, x + 23, e - 36, e - 25, WOOD);
    plot_rows(w, x + 21, e - 36, e - 25, WOOD_LIGHT);
    plot(w, x + 22, e - 37, WOOD_EDGE);
    plot(w, x + 24, e - 36, WOOD_EDGE);
}

static void draw_flag(const Wreck& w, double time) {
    const int x = w.x, e = w.keel;
    const int a = sway_offset(0.8f * sinf(time_phase(time, 2.2f, TWO_PI)));
    plot_rows(w, x - 5, e - 66, e - 59, WOOD_EDGE);
    // Groups of three columns stand a row apart and swap as the cloth ripples.
    for (int c = 0; c <= 9; ++c) {
        const int top = e - 66 + (((c / 3) & 1) ^ (a & 1));
        plot_rows(w, x - 4 + c, top, top + 5, FLAG);
    }
    plot_block(w, x - 1, x, e - 65, e - 63, SKULL);
    plot(w, x - 2, e - 62, SKULL);
    plot(w, x + 1, e - 62, SKULL);
    plot(w, x - 2, e - 64, FLAG);
    plot(w, x + 1, e - 64, FLAG);
}

static void draw_anchor(const Wreck& w) {
    const int x = w.x + 52, f = w.floor;
    plot_rows(w, x, f - 13, f - 3, IRON);
    plot_block(w, x - 2, x + 2, f - 13, f - 13, IRON);
    for (int n = -4; n <= 4; ++n) {
        const int up = (n < 0 ? -n : n) - 2;
        plot(w, x + n, f - 3 - (up > 0 ? up : 0), IRON);
    }
    plot(w, x - 4, f - 5, IRON);
    plot(w, x + 4, f - 5, IRON);
}

static void draw_treasure(const Wreck& w, uint32_t key, int breach, double time) {
    const int gx = w.x + breach, f = w.floor;
    for (int r = -9; r <= 1; ++r)
        for (int c = -9; c <= 9; ++c)
            if (ellipse_contains(c, r, 8.0f, 3.0f)) plot(w, gx - 14 + c, f - 1 + r, GOLD_DARK);
    for (int r = -6; r <= 3; ++r)
        for (int c = -6; c <= 6; ++c)
            if (ellipse_contains(c, r, 5.0f, 2.0f)) plot(w, gx - 15 + c, f - 3 + r, GOLD);
    for (int n = 0; n < 9; ++n) {
        const uint32_t q = spread_chain_hash(key, 700 + n);
        const int cx = gx - 22 + (int)(16.0f * wreck_unit(q + 0x01234567u));
        const int cy = f - 4 + (int)(4.0f * wreck_unit(q + 0x870F0FD2u));
        plot(w, cx, cy, wreck_unit(q + 0x0CFADA3Du) < 0.4f ? GOLD_PALE : GOLD);
    }
    // Each wreck glints at its own moment of the cycle.
    if (sinf(time_phase(time, 2.4f, TWO_PI) + 6.0f * wreck_unit(key + 0x9EBE397Eu)) > 0.55f) {
        plot(w, gx - 13, f - 5, 0xFFFFFF);
        plot(w, gx - 14, f - 6, 0xFFFFFF);
        plot(w, gx - 12, f - 6, 0xFFFFFF);
        plot(w, gx - 13, f - 7, 0xFFFFFF);
    }
    plot_block(w, gx - 5, gx + 1, f - 6, f - 2, CHEST);
    plot_block(w, gx - 5, gx + 1, f - 6, f - 6, CHEST_LID);
    plot_block(w, gx - 5, gx + 1, f - 4, f - 4, GOLD);
}

static void draw_wreck_seaweed(const Wreck& w, uint32_t key, int burial, double time) {
    const int root = w.floor - burial / 2 - 12;
    const float sway = time_phase(time, 1.2f, TWO_PI);
    for (int s = 0; s < 3; ++s) {
        const int length = 8 + (int)(8.0f * wreck_unit(key - (uint32_t)s * 0x7A143595u + 0x3C592D95u));
        for (int n = 0; n < length; ++n) {
            const int d = sway_offset(sinf(0.3f * (float)n + sway + (float)s) * (0.4f + 0.05f * (float)n));
            const int x = w.x - 44 + 4 * s + d;
            const uint32_t rgb = n % 5 < 2 ? 0x2FA85A : 0x1F8A48;
            plot(w, x, root - n, rgb);
            plot(w, x + 1, root - n, rgb);
        }
    }
}

void draw_shipwreck(World* world, int center_x, int floor_y, int burial, uint32_t hash, double time) {
    if (center_x < -FAR_AWAY || center_x > FAR_AWAY || floor_y < -FAR_AWAY || floor_y > FAR_AWAY ||
        burial < -FAR_AWAY || burial > FAR_AWAY)
        return;
    if (!std::isfinite(time)) time = 0.0;  // a broken clock shows the wreck at rest
    const uint32_t key = hash * HASH_KEY_MULTIPLIER;
    const int breach = (int)(12.0f * wreck_unit(key + 0x870F0FD2u));
    const Wreck w{world, center_x, floor_y + burial, floor_y};
    // The ship reaches 46 columns left of its centre (the stern) and 59 right
    // (the bowsprit); its flag tops the keel line by 66 rows, its seaweed the
    // floor by 27 rows plus half the burial; nothing lies below the floor row.
    const int64_t top = std::min({(int64_t)w.keel - 70, (int64_t)floor_y - burial / 2 - 30, (int64_t)floor_y - 20});
    const int64_t first_row = -(int64_t)world->view_offset_y;
    if ((int64_t)center_x + 64 < 0 || (int64_t)center_x - 64 >= world->width || (int64_t)floor_y < first_row ||
        top >= first_row + world->height)
        return;
    draw_hull(w, key, breach);
    draw_gun_ports(w);
    draw_masts_and_sail(w, key, time);
    draw_flag(w, time);
    draw_anchor(w);
    draw_treasure(w, key, breach, time);
    draw_wreck_seaweed(w, key, burial, time);
}
