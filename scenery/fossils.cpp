// Fossils on their planned footprints: a standing skeleton, a ribcage, a
// horned skull, scattered bones, a nest of eggs, three skulls and three
// imprints in slabs. Bones are outlined in a dark of the surrounding soil.
#include <cmath>
#include <cstdlib>

#include "art/underground_art.h"
#include "maths/colour.h"
#include "paint/ellipse.h"
#include "paint/primitives.h"
#include "scenery/underground.h"

static const uint32_t SOCKET = 0x1B100C;
static const uint32_t TOOTH = 0xFFF8E0;

// A skull sprite with its top-left cell at (x, y), mirrored for a left-facing fossil.
static void draw_skull(World* world, int size, int x, int y, int f, const SkinColours* skin) {
    // A negative facing sets the sprite's mirror flag. Size 2 picks the large skull, 1 the medium,
    // and any other value the small; the skeleton, ribcage and scattered bones all pass 0.
    const int mirror = f < 0 ? 1 : 0;
    switch (size) {
        case 2:
            draw_skinned_sprite(world, sprite_fossil_skull_large, FOSSIL_SKULL_LARGE_ROWS, FOSSIL_SKULL_LARGE_WIDTH,
                                x, y, mirror, skin);
            break;
        case 1:
            draw_skinned_sprite(world, sprite_fossil_skull_medium, FOSSIL_SKULL_MEDIUM_ROWS,
                                FOSSIL_SKULL_MEDIUM_WIDTH, x, y, mirror, skin);
            break;
        default:
            draw_skinned_sprite(world, sprite_fossil_skull_small, FOSSIL_SKULL_SMALL_ROWS, FOSSIL_SKULL_SMALL_WIDTH,
                                x, y, mirror, skin);
            break;
    }
}

// X is the centre column, B the bottom row and f is +1 or -1, so every column offset is multiplied
// by f to mirror the whole skeleton about X. Parts are painted back to front: far legs, tail, back
// and neck, ribs, near leg, arm, skull. Each later part covers the ones before it.
static void draw_biped_skeleton(World* world, int X, int B, int f, const SkinColours* bone,
                                const SkinColours* old_bone) {
    const uint32_t O = bone->outline;
    // The far legs, dimmer, behind everything.
    draw_thick_line(world, X - 2 * f, B - 11, X + 2 * f, B - 5, 2, old_bone, 1);
    draw_thick_line(world, X + 2 * f, B - 5, X - 3 * f, B - 1, 2, old_bone, 0);
    draw_thick_line(world, X - 3 * f, B - 1, X + 4 * f, B - 1, 2, old_bone, 1);
    // The tail: all outlines first so the vertebrae touch without seams.
    static const int tail_rows[16] = {-12, -12, -11, -11, -10, -9, -9, -8, -8, -7, -6, -6, -4, -3, -3, -1};
    // Vertebrae taper along the tail: k 0–4 are 4 pixels square, 5–10 are 3, 11–13 are 2 and 14–15
    // are 1. They sit only 2 columns apart (k=0 at X-5f, k=15 at X-35f), so the larger ones
    // overlap.
    auto vertebra_size = [](int k) { return k < 5 ? 4 : (k <= 10 ? 3 : (k <= 13 ? 2 : 1)); };
    for (int k = 0; k < 16; ++k) {
        const int s = vertebra_size(k), xk = X - (2 * k + 5) * f;
        // Each outline square is one pixel larger on every side than its vertebra.
        fill_rect(world, xk - 1, B + tail_rows[k] - 1, s + 2, s + 2, O);
    }
    for (int k = 0; k < 16; ++k) {
        const int s = vertebra_size(k), xk = X - (2 * k + 5) * f;
        fill_rect(world, xk, B + tail_rows[k], s, s, (k & 1) == 0 ? bone->highlight : bone->body);
        // For k 2–11 a shade pixel goes one row below the vertebra's bottom row, which is B +
        // tail_rows[k] + s - 1.
        if (k >= 2 && k <= 11) plot_pixel(world, xk, B + tail_rows[k] + s + 1, bone->shade);
    }
    draw_thick_line(world, X - 5 * f, B - 12, X + 9 * f, B - 13, 2, bone, 0);   // back
    draw_thick_line(world, X + 9 * f, B - 13, X + 14 * f, B - 18, 2, bone, 0);  // neck
    static const int marks[5] = {-4, -1, 2, 5, 8};
    // Outline pixels every 3 columns along row B-13 split the back line into vertebrae.
    for (int m : marks) plot_pixel(world, X + m * f, B - 13, O);
    plot_pixel(world, X + 11 * f, B - 15, O);
    // Ribs, longest in the middle of the chest.
    for (int k = 0; k <= 12; k += 2) {
        // Ribs stand at k = 0, 2, ..., 12. u runs from -6/7 to 6/7, so n follows a half-ellipse:
        // k=6 gives u=0 and n=8, a span from B-11 to B-5; k=0 gives n = (int)(8.5*0.515) = 4, only
        // B-11 to B-9.
        const float u = (float)(k - 6) / 7.0f;
        const int n = (int)(8.5f * sqrtf(fmaxf(0.0f, 1.0f - u * u)));
        const int column = X + k * f;
        fill_span(world, column, column, B - 11, B - 13 + n, bone->body);
        // The shade pixel sits one row below the span, and the highlight repaints the span's top
        // pixel.
        plot_pixel(world, column, B - 12 + n, bone->shade);
        plot_pixel(world, column, B - 11, bone->highlight);
    }
    plot_pixel(world, X, B - 3, O);
    // The near leg.
    draw_thick_line(world, X - 5 * f, B - 12, X - f, B - 5, 3, bone, 1);
    draw_thick_line(world, X - f, B - 5, X - 6 * f, B - 1, 2, bone, 0);
    draw_thick_line(world, X - 6 * f, B - 1, X + 2 * f, B - 1, 2, bone, 1);
    plot_pixel(world, X + 3 * f, B, bone->body);
    plot_pixel(world, X + 3 * f, B + 1, bone->shade);
    // The arm with two claws.
    draw_thick_line(world, X + 11 * f, B - 11, X + 14 * f, B - 7, 1, bone, 0);
    plot_pixel(world, X + 15 * f, B - 7, bone->highlight);
    plot_pixel(world, X + 15 * f, B - 6, bone->highlight);
    // A right-facing skull has its top-left at X+13. A left-facing one starts at X-26, so the
    // mirrored sprite lands on the other side of X.
    draw_skull(world, 0, f > 0 ? X + 13 : X - 26, B - 24, f, bone);
}

static void draw_ribcage(World* world, int X, int B, int f, const SkinColours* bone) {
    const uint32_t O = bone->outline;
    draw_thick_line(world, X - 18 * f, B - 3, X + 20 * f, B - 3, 2, bone, 1);
    // Twelve outline ticks run every 3 columns, from X-16f to X+17f.
    for (int j = 0; j < 12; ++j) plot_pixel(world, X - 16 * f + 3 * j * f, B - 3, O);
    // Nine ribs rise from the backbone and bow forward, longest in the middle.
    for (int i = 0; i < 9; ++i) {
        // a is 0 for the middle rib (i=4) and 8 for the end ribs. So the middle rib is 15 pixels
        // long with bend 14 and lights above j=12, while the end ribs are 7 long with bend 6 and
        // light above j=4. Bases run from column -15 to 17 in steps of 4.
        const int a = 2 * std::abs(4 - i);
        const int n = 15 - a, bend = 14 - a, light_from = 12 - a, base = 4 * i - 15;
        auto rib_x = [&](int j) {
            // The sine bows each rib forward and back. For the middle rib, j=7 gives sin(1.35)*5 ≈
            // 4.88, which truncates to 4 columns.
            return X + (base + (int)(sinf((float)j / (float)bend * 2.7f) * 5.0f)) * f;
        };
        // The whole rib's outline goes down before any of its pixels, so the rib's own pixels are
        // never cut by its outline squares.
        for (int j = 0; j < n; ++j) fill_rect(world, rib_x(j) - 1, B - 4 - j - 1, 3, 3, O);
        for (int j = 0; j < n; ++j) {
            const int px = rib_x(j), py = B - 4 - j;
            plot_pixel(world, px, py, j > light_from ? bone->highlight : bone->body);
            // Every third pixel gets a shade pixel one column toward the facing.
            if (j % 3 == 1) plot_pixel(world, px + f, py, bone->shade);
        }
    }
    draw_skull(world, 0, f > 0 ? X + 22 : X - 35, B - 9, f, bone);
}

static void draw_horned_skull(World* world, int X, int B, int f, const SkinColours* bone) {
    // The tilt is 0.95 radians signed by f, so left-facing skulls lean the other way. The nested
    // ellipses shrink by about one pixel per layer, so each colour leaves a rim around the next.
    const float theta = 0.95f * (float)f;
    const float c = cosf(theta), s = sinf(theta);
    fill_rotated_ellipse_in_square(world, X - f, B - 14, 13.6f, 8.6f, 15, theta, bone->outline);
    fill_rotated_ellipse_in_square(world, X - f, B - 14, 12.6f, 7.6f, 14, theta, bone->shade);
    fill_rotated_ellipse_in_square(world, X - f, B - 14, 11.2f, 6.2f, 13, theta, bone->body);
    fill_rotated_ellipse_in_square(world, X - 2 * f, B - 15, 8.0f, 3.2f, 9, theta, bone->highlight);
    fill_rotated_ellipse_in_square(world, X - 4 * f, B - 16, 3.6f, 2.2f, 5, theta, SOCKET);  // eye
    fill_rotated_ellipse_in_square(world, X + 2 * f, B - 12, 3.0f, 2.0f, 4, theta, SOCKET);  // nostril
    // The frill: dots on an arc turned with the skull and flipped once more by the facing.
    for (int i = 0; i < 9; ++i) {
        // The angles run from 3.6 to 6.48 radians on an ellipse with radii 13 and 8. The point is
        // rotated by theta using c and s.
        const float a = 0.36f * (float)i + 3.6f;
        const float u = 13.0f * cosf(a), v = 8.0f * sinf(a);
        // The 2×2 dot grows rightward, so a left-facing dot moves one column left to keep its
        // mirror image aligned.
        const int column = X - (f < 0 ? 1 : 0) + ((int)(u * c - v * s) - 1) * f;
        fill_rect(world, column, B - 15 + (int)(u * s + v * c), 2, 2, bone->highlight);
    }
    draw_thick_line(world, X + 3 * f, B - 9, X + 19 * f, B - 7, 7, bone, 0);   // jaw
    draw_thick_line(world, X + 17 * f, B - 8, X + 23 * f, B - 3, 4, bone, 0);  // beak
    fill_ellipse(world, X + 12 * f, B - 9, 1.6f, 1.6f, SOCKET);
    // Five teeth stand on row B-3, at every second column from 8f to 16f.
    for (int k = 8; k <= 16; k += 2) plot_pixel(world, X + k * f, B - 3, TOOTH);
    draw_thick_line(world, X + 10 * f, B - 11, X + 25 * f, B - 25, 2, bone, 0);
    plot_pixel(world, X + 26 * f, B - 26, bone->highlight);
    draw_thick_line(world, X + 7 * f, B - 11, X + 19 * f, B - 23, 2, bone, 0);
    draw_thick_line(world, X + 20 * f, B - 9, X + 24 * f, B - 14, 2, bone, 0);  // nose horn
}

static void draw_scattered_bones(World* world, int X, int B, int f, const SkinColours* bone) {
    draw_thick_line(world, X - 14 * f, B - 2, X + 12 * f, B - 12, 3, bone, 1);
    draw_thick_line(world, X - 12 * f, B - 8, X + 10 * f, B - 2, 2, bone, 1);
    // Six vertebrae step 4 columns apart starting at X+8f. Odd ones sit one row higher. Each is a
    // 5×5 outline around a 3×3 fill, with an outline notch at its bottom middle.
    for (int j = 0; j < 6; ++j) {
        const int xj = X + (4 * j + 8) * f, rj = B - 1 - (j & 1);
        fill_span(world, xj - 1, xj + 3, rj - 3, rj + 1, bone->outline);
        fill_span(world, xj, xj + 2, rj - 2, rj, (j & 1) == 0 ? bone->highlight : bone->body);
        plot_pixel(world, xj + 1, rj, bone->outline);
    }
    // These skulls sit behind X, opposite the facing.
    draw_skull(world, 0, f > 0 ? X - 24 : X + 11, B - 9, f, bone);
}

static void draw_egg_nest(World* world, int X, int B, uint32_t raw) {
    const uint32_t straw = mix_rgb(world->palette.soil_dark, 0xA48A52, 0.55f);
    const uint32_t dark_straw = scale_rgb(straw, 0.7f);
    // A shallow bowl; the darker stalks fall on every third column.
    for (int d = -16; d <= 16; ++d) {
        // dip is d²/90 truncated: 0 at the centre, 1 from |d|=10 and 2 at |d|=16 (256/90 ≈ 2.84).
        const int dip = (int)((float)(d * d) / 90.0f);
        // raw & 7 shifts where the stripes fall in each nest. C++ % gives negative remainders for
        // negative d, but they are still non-zero unless the sum is a multiple of 3, so the dark
        // stalks keep every third column.
        const uint32_t rgb = (d + (int)(raw & 7u)) % 3 == 0 ? dark_straw : straw;
        fill_span(world, X + d, X + d, B - 4 + dip, B - 3 + dip, rgb);
    }
    // Each egg is drawn as an outline, a shell, a shade ellipse moved one pixel down and right,
    // two highlight pixels up-left and three speckles.
    for (int n = 0; n < FOSSIL_EGG_COUNT; ++n) {
        const int ex = X + fossil_egg_offsets_x[n], ey = B + fossil_egg_offsets_y[n];
        fill_ellipse(world, ex, ey, 4.6f, 5.8f, 0x3A2A1C);
        fill_ellipse(world, ex, ey, 4.0f, 5.0f, 0xE9DFC0);
        fill_ellipse(world, ex + 1, ey + 1, 2.6f, 3.8f, 0xCDBE98);
        plot_pixel(world, ex - 2, ey - 3, 0xFBF5DC);
        plot_pixel(world, ex - 2, ey - 2, 0xFBF5DC);
        plot_pixel(world, ex - 1, ey + 1, 0x8C7A4E);
        plot_pixel(world, ex + 1, ey - 1, 0x8C7A4E);
        plot_pixel(world, ex, ey + 2, 0x8C7A4E);
        // Only egg index 3 gets the crack. It is a zigzag across rows ey-4 and ey-3, thickened by
        // the three-pixel span.
        if (n == 3) {  // the cracked one
            static const int crack[7][2] = {{-3, -3}, {-2, -4}, {-1, -3}, {0, -4}, {1, -3}, {2, -4}, {3, -3}};
            for (const auto& px : crack) plot_pixel(world, ex + px[0], ey + px[1], SOCKET);
            fill_span(world, ex - 1, ex + 1, ey - 3, ey - 3, SOCKET);
        }
    }
}

void draw_fossil(World* world, const FossilSite* fossil, int64_t cx) {
    const BiomePalette& p = world->palette;
    const int kind = fossil->kind;
    // The range check also keeps the later lookup into fossil_widths in bounds.
    if (kind < 0 || kind >= FOSSIL_KIND_COUNT) return;
    // Horns, skulls and bones reach past the footprint, but by less than 16
    // columns or rows (the ribcage's skull, 7 columns, the most).
    const int64_t reach = 16;
    // cx is subtracted to turn the fossil's columns into buffer columns, while its rows count from
    // ground_row. The box grows by reach on all four sides, so parts drawn beyond the footprint
    // are not culled.
    if (underground_box_is_off_buffer(world, fossil->left - cx - reach, fossil->right - cx + reach,
                                      (int64_t)world->ground_row + fossil->top - reach,
                                      (int64_t)world->ground_row + fossil->bottom + reach))
        return;
    // The centre from the left edge: left + right could overflow far down the road.
    const int X = (int)(fossil->left + fossil_widths[kind] + 2 - cx);
    const int B = world->ground_row + fossil->bottom;
    // Any facing that is not negative, zero included, faces right.
    const int f = fossil->facing < 0 ? -1 : 1;
    // The outline darkens soil_dark to 55% and then mixes it 35% toward near-black.
    const uint32_t O = mix_rgb(scale_rgb(p.soil_dark, 0.55f), 0x0C0706, 0.35f);
    const SkinColours bone = {0xD9CBA4, 0xF4EACB, 0xA59672, O};
    const SkinColours old_bone = {0xB1A686, 0xC8BFA6, 0x877B5D, O};
    switch (kind) {
        case FOSSIL_BIPED_SKELETON: draw_biped_skeleton(world, X, B, f, &bone, &old_bone); break;
        // These offsets put each skull sprite's top-left up and to the left of (X, B).
        case FOSSIL_LARGE_SKULL: draw_skull(world, 2, X - 13, B - 14, f, &bone); break;
        case FOSSIL_MEDIUM_SKULL: draw_skull(world, 1, X - 10, B - 12, f, &bone); break;
        case FOSSIL_RIBCAGE: draw_ribcage(world, X, B, f, &bone); break;
        case FOSSIL_HORNED_SKULL: draw_horned_skull(world, X, B, f, &bone); break;
        case FOSSIL_SCATTERED_BONES: draw_scattered_bones(world, X, B, f, &bone); break;
        case FOSSIL_EGG_NEST: draw_egg_nest(world, X, B, fossil->raw); break;
        case FOSSIL_FISH_SLAB:
            // Each slab is centred 7 rows above B, tinted 30% toward the soil, and then gets its
            // imprint drawn on top.
            draw_fossil_slab(world, X, B - 7, 30, 16, mix_rgb(0x8A8478, p.soil, 0.3f));
            draw_fish_fossil(world, X, B - 7, f);
            break;
        case FOSSIL_TRILOBITE_SLAB:
            draw_fossil_slab(world, X, B - 7, 24, 15, mix_rgb(0x84807A, p.soil, 0.3f));
            draw_trilobite_fossil(world, X, B - 7);
            break;
        case FOSSIL_FERN_SLAB:
            draw_fossil_slab(world, X, B - 7, 26, 15, mix_rgb(0x8A8478, p.soil, 0.3f));
            draw_fern_fossil(world, X, B - 7);
            break;
    }
}
