// Halloween's still scenery: jack-o'-lanterns, sheet ghosts, the spooky
// tree with its owl and bats, and gravestones.
#include <cmath>

#include "holidays/holiday_paint.h"
#include "holidays/holidays.h"
#include "maths/colour.h"
#include "paint/ellipse.h"
#include "paint/font.h"
#include "paint/line.h"
#include "paint/primitives.h"
#include "world/random.h"

static const uint32_t GHOST_WHITE = 0xF2F4FF;
static const uint32_t GHOST_SHADE = 0xC4C8E4;
// Also the colour that blend_dark_rect fills with.
static const uint32_t GHOST_FACE = 0x20203A;

// The rule of blend_or_write_pixel, inline for the loops of this file.
static inline void blend_or_write(World* world, int x, int y, uint32_t rgb, int alpha) {
    if (alpha >= 255) plot_pixel(world, x, y, rgb);
    else blend_pixel(world, x, y, rgb, alpha);
}

// Out-of-line form for other files; the loops in this file call the inline one.
void blend_or_write_pixel(World* world, int x, int y, uint32_t rgb, int alpha) { blend_or_write(world, x, y, rgb, alpha); }

// Fills width by height cells row by row from (x, y); a zero or negative width or height draws
// nothing.
void blend_dark_rect(World* world, int x, int y, int width, int height, int alpha) {
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) blend_or_write(world, x + c, y + r, GHOST_FACE, alpha);
}

// The guard keeps r within 0..256. The body ellipse is centred on m = b - r with vertical radius
// r, so its top row is b - 2r.
void draw_jack_o_lantern(World* world, int x, int b, int r, int phase) {
    if (r < 0 || r > 256) return;
    const double time = holiday_time(world);
    const int m = b - r;
    // Two sines at rates 11.3 and 7, the second with its phase scaled by 1.7; when their sum
    // exceeds 0.7 the face turns paler and the glow stronger.
    const bool bright = sinf(time_phase(time, 11.3f, TWO_PI) + (float)phase) +
                            sinf(time_phase(time, 7.0f, TWO_PI) + 1.7f * (float)phase) >
                        0.7f;
    const uint32_t face = bright ? 0xFFF0A0 : 0xFFC21F;
    if (r > 3) {
        const int strength = bright ? 20 : 12;
        // Radius test: i*i + j*j < (r+5)^2 + 6. For r = 4 the limit is 87, so on row i = 0 the
        // glow reaches j = 9 (81) but not 10 (100).
        const int limit = (r + 5) * (r + 5) + 6;
        // The glow dots the squares where i + j is even; only its rows and
        // columns on the buffer, under blend_pixel's rule, are visited.
        const int64_t first_j = -(int64_t)x > -(r + 7) ? -(int64_t)x : -(r + 7);
        const int64_t last_j = (int64_t)world->width - 1 - x < r + 7 ? (int64_t)world->width - 1 - x : r + 7;
        if (first_j <= last_j)
            for (int i = -(r + 5); i <= r + 5; ++i) {
                // Adding the view offset as unsigned makes a negative row wrap to a huge value, so
                // the single height test rejects rows off either edge.
                const uint32_t row = (uint32_t)(m + i) + (uint32_t)world->view_offset_y;
                if (row >= (uint32_t)world->height) continue;
                uint32_t* line = world->pixels + (size_t)row * (size_t)world->width;
                // j starts at first_j and moves on by one when first_j + i is odd, so i + j stays
                // even; for example, first_j = -9 on row i = 0 starts at -8.
                for (int j = (int)first_j + (((int)first_j + i) & 1); j <= last_j; j += 2)
                    if (i * i + j * j < limit) line[x + j] = blend_rgb(line[x + j], 0xFF9A20, strength);
            }
    }
    fill_ellipse(world, x, m, (float)(r + 2), (float)r, 0xE8742A);
    const int h = r / 2;
    // Three darker rib lines with h = r/2: one at x-1, one h+1 columns right and one h+2 columns
    // left.
    fill_span(world, x - 1, x - 1, b - 2 * r + 1, b - 2, 0xC4561A);
    fill_span(world, x + h + 1, x + h + 1, b - 2 * r + 2, b - 3, 0xC4561A);
    fill_span(world, x - h - 2, x - h - 2, b - 2 * r + 2, b - 3, 0xC4561A);
    plot_pixel(world, x - r + 1, m - 2, 0xFFA060);
    // The stem is two columns wide on rows b-2r-1 and b-2r.
    fill_span(world, x - 1, x, b - 2 * r - 1, b - 2 * r, 0x3F7A2A);
    // Below radius 4 the face is just two eye pixels and a three-pixel mouth, and the function
    // ends.
    if (r < 4) {
        plot_pixel(world, x - 1, m - 1, face);
        plot_pixel(world, x + 1, m - 1, face);
        fill_span(world, x - 1, x + 1, m + 1, m + 1, face);
        return;
    }
    fill_span(world, x - h - 1, x - h, m - 2, m - 1, face);
    fill_span(world, x + h, x + h + 1, m - 2, m - 1, face);
    plot_pixel(world, x - h - 1, m - 3, face);
    plot_pixel(world, x + h + 1, m - 3, face);
    fill_span(world, x - r + 2, x + r - 2, m + 1, m + 1, face);
    // Tooth count is 3 for radius 4, 4 for 5, 5 for 6, 6 for 7, and 5 for any larger radius. Teeth
    // sit at x - r + 2, 4, 6 and so on, on the row below the mouth, so radius 6 puts them at x-4
    // to x+4.
    const int teeth = r == 4 ? 3 : (r == 5 ? 4 : (r == 6 ? 5 : (r == 7 ? 6 : 5)));
    static const int tooth_offsets[6] = {2, 4, 6, 8, 10, 12};
    for (int k = 0; k < teeth; ++k) plot_pixel(world, x - r + tooth_offsets[k], m + 2, face);
}

// size picks one of two builds: z = 0 gives R = 5, n = 11 body rows and h = 2; z = 1 gives R = 6,
// n = 14 and h = 3. The body fills rows y-n to y-1, the wavy hem hangs from row y, and the arms
// and face are drawn over them.
void draw_ghost(World* world, int x, int y, int phase, int alpha, int size) {
    const int z = size ? 1 : 0;
    const int R = z + 5, n = 3 * z + 11, h = R / 2;
    const double time = holiday_time(world);
    // The body's two colours lit, and its rows cut to the buffer's rows and
    // columns under the plot rule.
    const uint32_t lit_white = lighten(GHOST_WHITE, 0.5f), lit_shade = lighten(GHOST_SHADE, 0.5f);
    // The range of offsets from x that land on the buffer, widened to 64 bits.
    const int64_t first_k = -(int64_t)x, last_k = (int64_t)world->width - 1 - x;
    for (int j = 0; j < n; ++j) {
        const uint32_t row = (uint32_t)(y - n + j) + (uint32_t)world->view_offset_y;
        if (row >= (uint32_t)world->height) continue;
        uint32_t* line = world->pixels + (size_t)row * (size_t)world->width;
        // The half-width e rounds the top rows into a dome. For R = 5, rows j = 0..4 give 0, 3, 4,
        // 5 and 5, and every row from j = R on is R wide.
        const int e = j < R ? (int)(sqrtf((float)(j * (2 * R - j))) + 0.5f) : R;
        // lower holds from 30% of the way down; for n = 11 that is row 4 on (4/11 is about 0.36).
        const bool lower = (float)j / (float)n > 0.3f;
        const int64_t k0 = first_k > -e ? first_k : -e, k1 = last_k < e ? last_k : e;
        for (int k = (int)k0; k <= k1; ++k) {
            uint32_t c = GHOST_WHITE;
            // The two rightmost columns are always shaded, and in the lower rows every column
            // right of h is too.
            if (k >= e - 1) c = GHOST_SHADE;
            else if (k > h && lower) c = GHOST_SHADE;
            // The top row and the leftmost column take the lightened form of whichever colour they
            // already had.
            if (j == 0 || k == -e) c = c == GHOST_SHADE ? lit_shade : lit_white;
            // blend_or_write_pixel's rule, in place.
            uint32_t* p = &line[x + k];
            *p = alpha >= 255 ? c : blend_rgb(*p, c, alpha);
        }
    }
    // Hem: each column k from -R to R hangs l + 2 rows from y, with l = floor(sin*1.5 + 1.5) in
    // 0..3 and the wave advancing 1.15 per column.
    const float hem = time_phase(time, 4.0f, TWO_PI);
    for (int k = -R; k <= R; ++k) {
        const int l = floor_to_int(sinf((float)k * 1.15f + hem + (float)phase) * 1.5f + 1.5f);
        const uint32_t c = k > h ? GHOST_SHADE : GHOST_WHITE;
        for (int r = y; r <= y + l + 1; ++r) blend_or_write(world, x + k, r, c, alpha);
    }
    // Arm offset: sin*1.2 + 0.5 lies in [-0.7, 1.7], so a is -1..1. The left arm moves by +a and
    // the right by -a, so they see-saw.
    const int a = floor_to_int(sinf(time_phase(time, 3.4f, TWO_PI) + (float)phase) * 1.2f + 0.5f);
    const int mid = y - n / 2;
    // Each arm pixel is painted twice, so a see-through arm is blended twice.
    for (int pass = 0; pass < 2; ++pass) {
        blend_or_write(world, x - R - 2, mid + a, GHOST_WHITE, alpha);
        blend_or_write(world, x + R + 2, mid - a, GHOST_SHADE, alpha);
    }
    for (int pass = 0; pass < 2; ++pass) {
        blend_or_write(world, x - R - 1, mid - 1 + a, GHOST_WHITE, alpha);
        blend_or_write(world, x + R + 1, mid - 1 - a, GHOST_SHADE, alpha);
    }
    // A see-through ghost's face is blended 70 steps stronger than its body so it stays darker; a
    // solid ghost's face is written outright.
    const int d = alpha >= 255 ? alpha : alpha + 70;
    // The eyes are two columns wide and z + 3 rows tall from row y - 2z - 7; the mouth is three
    // wide and z | 2 rows tall, 2 or 3.
    blend_dark_rect(world, x - h - 1, y - 2 * z - 7, 2, z + 3, d);
    blend_dark_rect(world, x + h - 1, y - 2 * z - 7, 2, z + 3, d);
    blend_dark_rect(world, x - 1, y - z - 3, 3, z | 2, d);
    // The eye highlights are plotted only on a solid ghost.
    if (alpha >= 255) {
        plot_pixel(world, x - h - 1, y - 2 * z - 7, 0x6A6AAA);
        plot_pixel(world, x + h - 1, y - 2 * z - 7, 0x6A6AAA);
    }
}

// The tree's shape is fixed; seed only decides whether the figure on the right branch appears, and
// shifts its blink.
void draw_spooky_tree(World* world, int x, int g, uint32_t seed) {
    const uint32_t bark = 0x2A1C30;
    fill_span(world, x - 2, x + 2, g - 30, g - 1, bark);
    fill_span(world, x - 2, x - 2, g - 30, g - 1, 0x4A3A5A);
    fill_span(world, x - 4, x + 4, g - 2, g - 1, bark);
    // Each branch is {dx0, dy0, dx1, dy1} from (x, g), drawn as a line at alpha 160; several start
    // where an earlier one ends.
    static const int branches[7][4] = {{0, -24, -12, -36}, {-12, -36, -17, -34}, {-8, -31, -8, -41},
                                       {1, -20, 13, -31},  {13, -31, 18, -38},   {9, -27, 16, -25},
                                       {0, -30, 3, -41}};
    for (const auto& l : branches) draw_line(world, x + l[0], g + l[1], x + l[2], g + l[3], bark, 160);

    // This choice depends on the seed alone, not on time, so a column keeps or lacks the figure
    // from frame to frame.
    if (hash_unit(lowbias32(seed * HASH_KEY_MULTIPLIER + 0xAA95CE54u)) < 0.6f) {
        fill_ellipse(world, x + 12, g - 35, 3.5f, 4.5f, 0x7A5A3A);
        fill_span(world, x + 9, x + 10, g - 40, g - 39, 0x7A5A3A);
        fill_span(world, x + 14, x + 15, g - 40, g - 39, 0x7A5A3A);
        // The blink clock is offset by seed & 7 (0..7); the eyes close while v is below 0.15 in
        // each span of 3.
        const float v = fmodf(time_phase(holiday_time(world), 0.4f, 3.0) + (float)(seed & 7u), 3.0f);
        if (v < 0.15f) {
            fill_span(world, x + 10, x + 11, g - 37, g - 37, 0x101010);
            fill_span(world, x + 13, x + 14, g - 37, g - 37, 0x101010);
        } else {
            fill_span(world, x + 10, x + 11, g - 38, g - 37, 0xFFD23F);
            fill_span(world, x + 13, x + 14, g - 38, g - 37, 0xFFD23F);
            plot_pixel(world, x + 11, g - 38, 0x101010);
            plot_pixel(world, x + 14, g - 38, 0x101010);
        }
        plot_pixel(world, x + 12, g - 36, 0xE8A030);
    }

    // Two still shapes at fixed offsets left and right of the trunk, each with one red pixel.
    static const int bats[2][2] = {{-8, -35}, {9, -24}};
    for (const auto& b : bats) {
        const int bx = x + b[0], by = g + b[1];
        fill_span(world, bx - 1, bx + 1, by, by + 3, 0x16101E);
        plot_pixel(world, bx - 1, by + 4, 0x16101E);
        plot_pixel(world, bx + 1, by + 4, 0x16101E);
        plot_pixel(world, bx - 1, by - 1, 0x2A2030);
        plot_pixel(world, bx - 1, by + 3, 0xFF3030);
    }
}

void draw_gravestone(World* world, int x, int g, int kind) {
    const uint32_t stone = 0x8A8CA0, lit = 0xB4B6CC, dark = 0x5E6078;
    if (kind == GRAVESTONE_CROSS) {
        fill_span(world, x - 1, x + 1, g - 18, g - 1, stone);
        fill_span(world, x - 5, x + 5, g - 14, g - 12, stone);
        fill_span(world, x - 1, x - 1, g - 18, g - 1, lit);
        fill_span(world, x - 5, x + 5, g - 14, g - 14, lit);
        fill_span(world, x + 1, x + 1, g - 17, g - 1, dark);
        fill_span(world, x - 4, x + 4, g - 1, g, dark);
    } else if (kind == GRAVESTONE_LARGE) {
        fill_span(world, x - 6, x + 6, g - 15, g - 1, stone);
        fill_ellipse(world, x, g - 15, 6.5f, 4.5f, stone);
        fill_span(world, x - 6, x - 6, g - 15, g - 1, lit);
        fill_span(world, x + 6, x + 6, g - 14, g - 1, dark);
        fill_span(world, x - 7, x + 7, g - 1, g, dark);
        // The text starts five columns left of centre, inside the slab.
        draw_small_text(world, x - 5, g - 12, "RIP", 1, 0x3A3C50);
        plot_pixel(world, x - 2, g - 19, lit);
        plot_pixel(world, x - 3, g - 18, lit);
    } else {
        fill_span(world, x - 4, x + 4, g - 10, g - 1, stone);
        fill_ellipse(world, x, g - 10, 4.5f, 3.0f, stone);
        fill_span(world, x - 4, x - 4, g - 10, g - 1, lit);
        fill_span(world, x + 4, x + 4, g - 9, g - 1, dark);
        // Four dark pixels stepping down and right from (x, g-7) to (x+2, g-4).
        plot_pixel(world, x, g - 7, dark);
        plot_pixel(world, x + 1, g - 6, dark);
        plot_pixel(world, x + 1, g - 5, dark);
        plot_pixel(world, x + 2, g - 4, dark);
        fill_span(world, x - 5, x + 5, g - 1, g, dark);
    }
}
