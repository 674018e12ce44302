// Pairs of shaped balloons holding a panel between them: 21 shapes, each an
// inside-test on the square from -1 to 1 painted pixel by pixel with its own
// decoration, shading, gloss and outline; holidays bring their own shapes.
#include <cmath>
#include <cstdint>

#include "art/balloon_art.h"
#include "holidays/holidays.h"
#include "maths/colour.h"
#include "maths/time_phase.h"
#include "paint/line.h"
#include "paint/primitives.h"
#include "panels/carriers.h"
#include "panels/panel.h"
#include "world/random.h"

static const uint32_t BALLOON_STRING = 0x4A3A2A;
static const uint32_t CLUSTER_KNOT = 0x7A5A8A;
static const uint32_t FACE_FEATURE = 0x1D1020;
static const uint32_t ROCKET_OUTLINE = 0x8A90A8;
static const uint32_t MIRROR_GROUT = 0x5A6280;

static const int STRING_MAX_POINTS = 160;

// Widest balloon box: a half-width of at most s + 14 at scale 3, plus the
// outline's neighbours on both sides.
enum { ROW_CACHE_WIDTH = 64, ROW_CACHE_REACH = 30 };

// --- Inside-tests --------------------------------------------------------------
// Each shape is written once, as a row: what depends on the row v alone is
// worked out when the row is made, and inside(u) answers for one column of it.
// The point test makes the row of its own v; the painter asks about every
// pixel of a row at once, so it makes each row once for all its columns.
// Columns whose distance from the centre already settles the answer skip the
// trigonometry.

// Hot-air envelope: round above, widest at z = 0.7, narrowing to 0.45 at the bottom.
static float envelope_half_width(float z) {
    if (z < 0.7f) {
        const float k = 1.0f - z / 0.7f;
        return sqrtf(fmaxf(0.0f, 1.0f - 0.98f * k * k));
    }
    return 1.0f - 0.55f * (z - 0.7f) / 0.3f;
}

// Egg-shaped party balloon: round above, widest at z = 0.78, half as wide at the bottom.
static float egg_half_width(float z) {
    if (z < 0.78f) {
        const float k = 1.0f - z / 0.78f;
        return sqrtf(fmaxf(0.0f, 1.0f - k * k));
    }
    return 1.0f - 0.5f * (z - 0.78f) / 0.22f;
}

// Rocket: a rounded nose, a straight body, fins flaring out, a narrow nozzle.
static float rocket_half_width(float z) {
    if (z < 0.34f) {
        const float k = 1.0f - z / 0.34f;
        return 0.52f * sqrtf(fmaxf(0.0f, 1.0f - k * k));
    }
    if (z <= 0.62f) return 0.52f;
    if (z < 0.9f) return 0.52f + (z - 0.62f) * 0.44f / 0.28f;
    return 0.28f;
}

// The farthest reach of the star's points: its bound 0.42 + 0.58 x 2 |f - 0.5|
// at |f - 0.5| = 0.5, summed in the same order, so no point reaches past it.
static const float STAR_REACH = 0.42f + 0.58f * 2.0f * 0.5f;
// The flower's petal edge 0.72 + 0.28 cos(...) at a cosine of -1 and of 1.
static const float FLOWER_INNER_REACH = 0.72f + 0.28f * -1.0f;
static const float FLOWER_OUTER_REACH = 0.72f + 0.28f * 1.0f;
// The ghost's hem 0.7 + 0.28 |sin(...)| at its highest possible row.
static const float GHOST_HEM_REACH = 0.7f + 0.28f * 1.0f;
// A time term below this keeps the sine and cosine arguments finite and well
// inside every library's range reduction, so their values lie in [-1, 1] and
// the bounds above hold.
static const float BOUNDED_TURN = 1.0e9f;

// The envelopes, the egg-shaped balloons and the rocket: a half-width per row.
struct HalfWidthRow {
    float half;
    bool inside(float u) const { return fabsf(u) <= half; }
};

struct HeartRow {
    float y, yy;
    explicit HeartRow(float v) : y(-1.18f * (v - 0.12f)), yy(y * y) {}
    bool inside(float u) const {
        const float x = 1.18f * u;
        const float a = x * x + yy - 1.0f;
        return a * a * a - x * x * y * y * y <= 0.0f;
    }
};

struct StarRow {
    float v, vv;
    explicit StarRow(float row_v) : v(row_v), vv(row_v * row_v) {}
    bool inside(float u) const {
        const float rho = sqrtf(u * u + vv);
        if (rho <= 0.42f || rho > STAR_REACH) return rho <= 0.42f;
        const float theta = atan2f(u, -v);
        const float f = fmodf(fabsf(theta) * 5.0f / 6.2831855f, 1.0f);
        return rho <= 0.42f + 0.58f * 2.0f * fabsf(f - 0.5f);
    }
};

// A round head with two round ears.
struct BearRow {
    float head_v, ear_v;
    explicit BearRow(float v) : head_v((v + 0.1f) * (v + 0.1f) / 0.9f), ear_v((v + 0.72f) * (v + 0.72f)) {}
    bool inside(float u) const {
        const float ear_x = fabsf(u) - 0.62f;
        return u * u + head_v <= 0.64f || ear_x * ear_x + ear_v <= 0.12f;
    }
};

// A round face under a crown: its band, and three points above it.
struct CrownedFaceRow {
    float fyy;
    bool band, points;
    float k;
    explicit CrownedFaceRow(float v)
        : band(v >= -0.64f && v < -0.36f), points(v >= -1.0f && v < -0.6f), k((v + 1.0f) * 0.24f / 0.4f) {
        const float fy = (v - 0.2f) / 0.8f;
        fyy = fy * fy;
    }
    bool inside(float u) const {
        return u * u + fyy <= 1.0f || (band && fabsf(u) < 0.66f) ||
               (points && (fabsf(u + 0.46f) <= k || fabsf(u) <= k || fabsf(u - 0.46f) <= k));
    }
};

// An oval face with two pointed ears.
struct CatRow {
    float face_v;
    bool ears;
    float k;
    explicit CatRow(float v)
        : face_v((v - 0.22f) * (v - 0.22f) / 0.5776f), ears(v >= -1.0f && v < -0.12f), k((v + 1.0f) * 0.3f / 0.88f) {}
    bool inside(float u) const { return u * u / 0.9025f + face_v <= 1.0f || (ears && fabsf(fabsf(u) - 0.6f) <= k); }
};

// A disc with a round bite taken out of its right side.
struct CrescentRow {
    float vv, bite_v;
    explicit CrescentRow(float v) : vv(v * v), bite_v((v + 0.16f) * (v + 0.16f)) {}
    bool inside(float u) const {
        const float bx = u - 0.46f;
        return u * u + vv <= 1.0f && bx * bx + bite_v > 0.3844f;
    }
};

// Six petals round a disc, turning with time.
struct FlowerRow {
    float v, vv, turn;
    bool bounded;
    FlowerRow(float row_v, float time)
        : v(row_v), vv(row_v * row_v), turn(0.35f * time), bounded(fabsf(turn) < BOUNDED_TURN) {}
    bool inside(float u) const {
        const float rho = sqrtf(u * u + vv);
        if (rho < 0.3f) return true;
        if (bounded && (rho <= FLOWER_INNER_REACH || rho > FLOWER_OUTER_REACH)) return rho <= FLOWER_INNER_REACH;
        return rho <= 0.72f + 0.28f * cosf(6.0f * (atan2f(v, u) + turn));
    }
};

struct LanternRow {
    float v4;
    explicit LanternRow(float v) : v4(v * v * v * v) {}
    bool inside(float u) const { return u * u * u * u + v4 <= 0.8f; }
};

// The pumpkins' stem rows above the body.
struct StemRow {
    bool stem;
    explicit StemRow(float v) : stem(v > -1.0f) {}
    bool inside(float u) const { return stem && fabsf(u) < 0.16f; }
};

struct PumpkinBodyRow {
    float body_v;
    explicit PumpkinBodyRow(float v) : body_v((v + 0.1f) * (v + 0.1f) / 0.62f) {}
    bool inside(float u) const { return u * u + body_v <= 1.0f; }
};

// The ghost's round head, down to v = 0.1.
struct GhostHeadRow {
    float kk;
    explicit GhostHeadRow(float v) {
        const float k = (v - 0.1f) / 1.1f;
        kk = k * k;
    }
    bool inside(float u) const { return u * u + kk <= 1.0f; }
};

// Below the head the hem waves. Above the hem's lowest reach every column
// under the sides is in; below its highest none is.
struct GhostHemRow {
    float v, wave;
    bool all_in, all_out;
    GhostHemRow(float row_v, float time) : v(row_v), wave(2.4f * time) {
        const bool bounded = fabsf(wave) < BOUNDED_TURN;
        all_in = bounded && v <= 0.7f;
        all_out = bounded && v > GHOST_HEM_REACH;
    }
    bool inside(float u) const {
        if (all_out || !(fabsf(u) <= 0.98f)) return false;
        return all_in || v <= 0.7f + 0.28f * fabsf(sinf(5.5f * u + wave));
    }
};

// The plain ball and every shape drawn round.
struct RoundRow {
    float vv;
    explicit RoundRow(float v) : vv(v * v) {}
    bool inside(float u) const { return u * u + vv <= 1.0f; }
};

// Makes the row v of a shape and hands it to use, returning what use returns.
template <typename Use>
static auto with_shape_row(unsigned shape, float v, float time, Use&& use) {
    const float z = (v + 1.0f) * 0.5f;
    switch (shape) {
    case BALLOON_SHAPE_STRIPED_ENVELOPE:
    case BALLOON_SHAPE_CHEVRON_ENVELOPE: return use(HalfWidthRow{envelope_half_width(z)});
    case BALLOON_SHAPE_POLKA_DOT:
    case BALLOON_SHAPE_BANDED: return use(HalfWidthRow{egg_half_width(z)});
    case BALLOON_SHAPE_ROCKET: return use(HalfWidthRow{rocket_half_width(z)});
    case BALLOON_SHAPE_HEART: return use(HeartRow(v));
    case BALLOON_SHAPE_STAR: return use(StarRow(v));
    case BALLOON_SHAPE_BEAR: return use(BearRow(v));
    case BALLOON_SHAPE_CROWNED_FACE: return use(CrownedFaceRow(v));
    case BALLOON_SHAPE_CAT: return use(CatRow(v));
    case BALLOON_SHAPE_CRESCENT: return use(CrescentRow(v));
    case BALLOON_SHAPE_FLOWER: return use(FlowerRow(v, time));
    case BALLOON_SHAPE_LANTERN: return use(LanternRow(v));
    case BALLOON_SHAPE_PUMPKIN:
    case BALLOON_SHAPE_JACK_O_LANTERN:
        if (v < -0.62f) return use(StemRow(v));
        return use(PumpkinBodyRow(v));
    case BALLOON_SHAPE_GHOST:
        if (v <= 0.1f) return use(GhostHeadRow(v));
        return use(GhostHemRow(v, time));
    default: return use(RoundRow(v));
    }
}

int is_inside_balloon_shape(unsigned shape, float u, float v, float time) {
    if (std::isnan(u) || std::isnan(v)) return 0;
    return with_shape_row(shape, v, time, [u](const auto& row) { return (int)row.inside(u); });
}

// The columns lo..hi of one row; its fields are copied in so that the writes
// through out, which may alias anything, never force them to be read again.
template <typename Row>
static void fill_inside_row(const Row row, float inv_a, int lo, int hi, uint8_t* out) {
    for (int c = lo; c <= hi; ++c) out[c - lo] = row.inside((float)c * inv_a);
}

void balloon_inside_row(unsigned shape, float v, float inv_a, float time, int lo, int hi, uint8_t* out) {
    if (hi < lo) return;
    if (!(fabsf(inv_a) <= 1.0f) || std::isnan(v)) {
        // Outside what a painter asks: every column by the plain test.
        for (int c = lo; c <= hi; ++c) out[c - lo] = (uint8_t)is_inside_balloon_shape(shape, (float)c * inv_a, v, time);
        return;
    }
    with_shape_row(shape, v, time, [=](const auto& row) { fill_inside_row(row, inv_a, lo, hi, out); });
}

// --- Choice of shapes and colours ------------------------------------------------

void choose_balloon_shapes(const World* world, uint32_t h, unsigned* left, unsigned* right) {
    // The forced field holds the shape + 1 without a bound, so the pair is
    // worked out unsigned: f + 3 cannot overflow for any stored value.
    const uint32_t f = (uint32_t)world->forced_balloon_shape;
    unsigned l, r;
    if (f != 0) {
        l = f - 1u;
        r = (f + 3u) % BALLOON_SHAPE_COUNT;
    } else {
        l = balloon_shape_picks[(h >> 3) % BALLOON_SHAPE_PICK_COUNT];
        uint32_t p = (h >> 7) % BALLOON_SHAPE_PICK_COUNT;
        r = balloon_shape_picks[p];
        if (r == l) {
            p += ((h >> 11) & 3u) + 3u;
            if (p >= BALLOON_SHAPE_PICK_COUNT) p -= BALLOON_SHAPE_PICK_COUNT;
            r = balloon_shape_picks[p];
            if (r == l) r = (l + 5u) % BALLOON_SHAPE_COUNT;
        }
    }
    const bool e = (h & 1u) != 0;
    switch (world->holiday_mode) {
    case HOLIDAY_VALENTINES_DAY:
        l = r = BALLOON_SHAPE_HEART;
        break;
    case HOLIDAY_THANKSGIVING:
        l = BALLOON_SHAPE_PUMPKIN;
        r = e ? BALLOON_SHAPE_FLOWER : BALLOON_SHAPE_PUMPKIN;
        break;
    case HOLIDAY_LUNAR_NEW_YEAR:
        l = r = BALLOON_SHAPE_LANTERN;
        break;
    case HOLIDAY_VETERANS_DAY:
        l = BALLOON_SHAPE_FLAG;
        r = e ? BALLOON_SHAPE_STAR : BALLOON_SHAPE_FLAG;
        break;
    case HOLIDAY_NEW_YEAR:
        l = e ? BALLOON_SHAPE_STAR : BALLOON_SHAPE_MIRROR_BALL;
        r = e ? BALLOON_SHAPE_MIRROR_BALL : BALLOON_SHAPE_STAR;
        break;
    case HOLIDAY_HALLOWEEN:
        l = e ? BALLOON_SHAPE_JACK_O_LANTERN : BALLOON_SHAPE_GHOST;
        r = e ? BALLOON_SHAPE_GHOST : BALLOON_SHAPE_JACK_O_LANTERN;
        break;
    case HOLIDAY_NEW_YEARS_EVE:
        l = e ? BALLOON_SHAPE_CRESCENT : BALLOON_SHAPE_MIRROR_BALL;
        r = e ? BALLOON_SHAPE_MIRROR_BALL : BALLOON_SHAPE_CRESCENT;
        break;
    default:
        break;
    }
    *left = l;
    *right = r;
}

void choose_balloon_colour_indices(uint32_t h, unsigned* left, unsigned* right) {
    const unsigned l = (h >> 13) % BALLOON_COLOUR_PAIR_COUNT;
    unsigned r = (h >> 17) % BALLOON_COLOUR_PAIR_COUNT;
    if (r == l) r = r < 7 ? r + 5 : r - 7;
    *left = l;
    *right = r;
}

// Body and trim of one balloon; side is 0 for the left and 1 for the right.
static BalloonColourPair balloon_colours(const World* world, unsigned shape, int side, unsigned c, double time) {
    const int32_t holiday = world->holiday_mode;
    c %= BALLOON_COLOUR_PAIR_COUNT;
    switch (shape) {
    case BALLOON_SHAPE_HEART:
        if (holiday == HOLIDAY_VALENTINES_DAY) return {side == 0 ? 0xE8203Fu : 0xFF5C9Au, 0xFFFFFF};
        return {heart_balloon_colours[c % HEART_BALLOON_COLOUR_COUNT], 0xFFFFFF};
    case BALLOON_SHAPE_STAR:
        if (holiday == HOLIDAY_NEW_YEAR) return {0xFFD23F, 0xFFFFFF};
        if (holiday == HOLIDAY_VETERANS_DAY) return {0x4F7AE8, 0xFFFFFF};
        return {(c & 1u) ? 0xFFD23Fu : 0xC8D0E0u, 0xFFFFFF};
    case BALLOON_SHAPE_SMILEY: return {0xFFD23F, 0xFFF3C2};
    case BALLOON_SHAPE_BEAR: return {0xB07A3A, 0xF0D8B0};
    case BALLOON_SHAPE_CROWNED_FACE: {
        // The two faces run through every hue half a cycle apart.
        const float x = time_phase(time, 0.06f, 1.0) + 0.045f + 0.5f * (float)side;
        return {hsv_colour(x - floorf(x), 0.7f, 0.98f), 0xFFD23F};
    }
    case BALLOON_SHAPE_CAT: return {0xFF8A2A, 0xFFFFFF};
    case BALLOON_SHAPE_MIRROR_BALL: return {0xC8D0E0, 0xFFFFFF};
    case BALLOON_SHAPE_CRESCENT: return {0xFFE27A, 0xFFF6C8};
    case BALLOON_SHAPE_FLOWER:
        if (holiday == HOLIDAY_THANKSGIVING) return {0xFFC21F, 0x7A4A24};
        return {flower_balloon_colours[c % FLOWER_BALLOON_COLOUR_COUNT], 0xFFD23F};
    case BALLOON_SHAPE_ROCKET: return {rocket_balloon_colours[c % ROCKET_BALLOON_COLOUR_COUNT], 0xFFFFFF};
    case BALLOON_SHAPE_LANTERN: return {0xE0202C, 0xFFC21F};
    case BALLOON_SHAPE_PUMPKIN: return {0xE8742A, 0x3F7A2A};
    case BALLOON_SHAPE_FLAG: return {0xD6283A, 0xFFFFFF};
    case BALLOON_SHAPE_GHOST: return {0xF2F4FF, 0x20203A};
    case BALLOON_SHAPE_JACK_O_LANTERN: return {0xE8742A, 0xFFD23F};
    default: return balloon_colour_pairs[c];
    }
}

// --- One balloon body -------------------------------------------------------------

// What one balloon body needs besides the pixel's own position.
struct BalloonPaint {
    unsigned shape;
    uint32_t body, trim;
    uint32_t dark, warm, rose, pale28, pale45, pale50, pale55, olive;
    int64_t shine_shift;  // 400 - trunc(10 t)
    uint32_t twinkle_key; // the mirror ball's twinkle, new five times a second
};

// The shapes that move with time, the flower turning (6 x 0.35 t) and the
// ghost's hem waving (|sin 2.4 t|), both come round every 20 pi / 3 s, so
// they are given the time within that cycle.
static const double SHAPE_TIME_CYCLE = 10.0 * TWO_PI / 3.0;

static bool near(float x, float centre, float reach) { return fabsf(x - centre) < reach; }
static bool near_either(float x, float centre, float reach) {
    return fabsf(x + centre) < reach || fabsf(x - centre) < reach;
}

// Tiles of the mirror ball, lit from the upper left, with grout between and
// a few tiles twinkling.
static uint32_t mirror_tile_colour(const BalloonPaint* p, int dx, int r, float u, float v) {
    const int k = dx + 100, q = r + 100;
    if ((r & 3) == 3 || (k & 3) == 3) return MIRROR_GROUT;
    const uint32_t col = (uint32_t)(k >> 2), row = (uint32_t)(q >> 2);
    const uint32_t tc = lowbias32(((row * 7u + col * 31u) * HASH_KEY_MULTIPLIER + 0x17156075u) ^ 0xD7F4B5CDu);
    float light = 1.08f - 0.3f * sqrtf((u + 0.35f) * (u + 0.35f) + (v + 0.35f) * (v + 0.35f));
    light = light < 0.62f ? 0.62f : (light > 1.1f ? 1.1f : light);
    const uint32_t tile = scale_rgb(mirror_ball_colours[tc % MIRROR_BALL_COLOUR_COUNT], light);
    const uint32_t tw = lowbias32((col * 31u + row) * HASH_KEY_MULTIPLIER ^ p->twinkle_key) & 15u;
    if (tw <= 1u) return 0xFFFFFF;
    if (tw == 2u) return 0xFFB8EC;
    if (tw == 3u) return 0xA8F0FF;
    return tile;
}

// Whether the pixel at column offset dx and body row r lies on the shine
// sweeping down across the balloon: two diagonals in every thirty.
static bool shines(const BalloonPaint* p, int dx, int r) { return non_negative_mod(p->shine_shift + dx + r, 30) < 2; }

// The decoration's colour of the pixel at column offset dx and body row r.
static uint32_t decoration_colour(const BalloonPaint* p, int dx, int r, float u, float v) {
    const uint32_t B = p->body, T = p->trim;
    const float au = fabsf(u);
    uint32_t q = B;
    switch (p->shape) {
    case BALLOON_SHAPE_STRIPED_ENVELOPE:
        return (((dx + 100) >> 2) % 3 == 1) ? T : B;
    case BALLOON_SHAPE_POLKA_DOT: {
        const int band = ((r + 100) / 5) & 1;
        const int m = (dx + 100 + 3 * band) % 6;
        return (m <= 1 && (r + 100) % 5 <= 1) ? T : B;
    }
    case BALLOON_SHAPE_HEART:
        return shines(p, dx, r) ? p->pale45 : B;
    case BALLOON_SHAPE_STAR:
        q = ((dx + r) & 3) == 0 ? p->pale55 : B;
        return shines(p, dx, r) ? lighten(q, 0.7f) : q;
    case BALLOON_SHAPE_SMILEY:
        if (near_either(u, 0.34f, 0.13f) && v > -0.38f && v < -0.02f) q = FACE_FEATURE;
        {
            const float m = sqrtf(u * u + (v - 0.05f) * (v - 0.05f));
            if (m > 0.46f && m < 0.64f && v > 0.18f) q = FACE_FEATURE;
        }
        if (v > 0.1f && v < 0.3f && au > 0.5f && au < 0.68f) q = 0xFF8FB8;
        return q;
    case BALLOON_SHAPE_BEAR:
        if (u * u / 0.3f + (v - 0.28f) * (v - 0.28f) / 0.16f <= 1.0f) q = T;  // muzzle
        if ((au - 0.62f) * (au - 0.62f) + (v + 0.72f) * (v + 0.72f) <= 0.04f) q = 0xE8A8A0;  // inner ears
        if (near_either(u, 0.36f, 0.1f) && near(v, -0.18f, 0.11f)) q = FACE_FEATURE;
        if (near(v, 0.12f, 0.09f) && au < 0.13f) q = FACE_FEATURE;  // nose
        return q;
    case BALLOON_SHAPE_CHEVRON_ENVELOPE:
        return (((dx < 0 ? -dx : dx) + r + 100) / 4) % 2 == 1 ? T : B;
    case BALLOON_SHAPE_BANDED:
        return ((r + 100) / 5) % 2 == 1 ? T : B;
    case BALLOON_SHAPE_CROWNED_FACE: {
        const float fy = (v - 0.2f) / 0.8f;
        if (u * u + fy * fy <= 1.0f) {
            q = shines(p, dx, r) ? p->pale50 : B;
            if (v > 0.04f && v < 0.3f && near_either(u, 0.34f, 0.12f)) q = FACE_FEATURE;
            const float m = sqrtf(u * u + (v - 0.24f) * (v - 0.24f));
            if (m > 0.27f && m < 0.45f && v > 0.42f) q = FACE_FEATURE;
            if (v > 0.3f && v < 0.48f && au > 0.5f && au < 0.7f) q = lighten(q, 0.55f);
            return q;
        }
        q = v < -0.64f ? 0xFFDE6D : 0xFFD23F;
        if (v > -0.62f && v < -0.4f && au < 0.14f) q = 0xFF4FA8;  // jewel
        return q;
    }
    case BALLOON_SHAPE_CAT:
        if (v < -0.42f && fabsf(au - 0.6f) < 0.3f * (v + 1.0f)) q = 0x7A2E18;  // inner ears
        if (v > 0.12f && au > 0.5f - 1.15f * (v - 0.12f)) q = T;                // cheeks
        if (v > 0.52f && au < 0.22f - 0.4f * (v - 0.52f)) q = T;                // chin
        if (near_either(u, 0.42f, 0.11f) && v > -0.08f && v < 0.16f) q = FACE_FEATURE;
        if (au < 0.14f && v > 0.4f && v < 0.56f) q = FACE_FEATURE;  // nose
        return q;
    case BALLOON_SHAPE_MIRROR_BALL:
        return mirror_tile_colour(p, dx, r, u, v);
    case BALLOON_SHAPE_CRESCENT:
        if (near(u, -0.62f, 0.16f) && near(v, -0.02f, 0.07f)) q = 0x6A5420;  // closed eye
        if ((u + 0.72f) * (u + 0.72f) + (v - 0.26f) * (v - 0.26f) < 0.02f) q = 0xFF9EB8;
        if ((u + 0.3f) * (u + 0.3f) + (v + 0.62f) * (v + 0.62f) < 0.012f) q = p->olive;  // crater
        return q;
    case BALLOON_SHAPE_FLOWER: {
        const float rho = sqrtf(u * u + v * v);
        if (rho < 0.52f) q = p->pale28;
        if (rho < 0.3f) q = T;
        if (rho < 0.16f) q = 0xE8902A;
        return q;
    }
    case BALLOON_SHAPE_ROCKET: {
        const float P = u * u + 0.9f * (v + 0.08f) * (v + 0.08f);
        const float z = (v + 1.0f) * 0.5f;
        q = 0xF4F4FA;
        if (z > 0.6f && !(au <= 0.56f && z >= 0.67f)) q = B;  // fins and the band above them
        if (z < 0.3f) q = B;                                  // nose
        if (z >= 0.9f) q = 0x8A90A0;                          // nozzle
        if (P < 0.085f) q = 0x8A90A0;                         // porthole rim
        if (P < 0.04f) q = 0x4FA6F5;                          // porthole glass
        if (q == 0xF4F4FAu && shines(p, dx, r)) q = 0xBFD8FF;
        return q;
    }
    case BALLOON_SHAPE_LANTERN: {
        const float n = au + fabsf(v);
        if ((dx + 100) % 5 == 0) q = p->rose;  // ribs
        if (fabsf(v) > 0.74f) q = T;           // caps
        if (n < 0.4f) q = T;                   // gold diamond
        if (n < 0.2f) q = B;
        return q;
    }
    case BALLOON_SHAPE_PUMPKIN:
        if (au < 0.2f) q = p->warm;
        if (au < 0.07f || (au > 0.3f && au < 0.37f) || (au > 0.62f && au < 0.69f)) q = p->dark;  // ribs
        if (v < -0.62f) q = T;  // stem
        return q;
    case BALLOON_SHAPE_FLAG:
        q = (r & 2) != 0 ? 0xFFFFFF : 0xD6283A;
        if (v < -0.05f && u < 0.05f) q = ((dx + r) & 3) == 0 ? 0xFFFFFF : 0x23408E;  // starred corner
        return q;
    case BALLOON_SHAPE_GHOST:
        if (near_either(u, 0.34f, 0.15f) && v > -0.42f && v < 0.02f) q = T;
        if (u * u / 0.05f + (v - 0.3f) * (v - 0.3f) / 0.04f <= 1.0f) q = T;  // mouth
        return q;
    case BALLOON_SHAPE_JACK_O_LANTERN:
        if (au < 0.07f || (au > 0.62f && au < 0.69f)) q = p->dark;  // ribs
        if (v > -0.4f && v < -0.02f && au > 0.16f && au < 0.52f && v + 0.4f > 0.9f * (au - 0.16f)) q = T;
        if (au < 0.58f && v > 0.22f && v < 0.52f) {
            // A toothy grin: every other sixth of the width, closed along its top.
            if (((int)floorf(6.0f * u + 20.0f) & 1) == 0 || v < 0.3f) q = T;
        }
        if (v < -0.62f) q = 0x3F7A2A;  // stem
        return q;
    default:
        return B;
    }
}

static bool has_gloss(unsigned shape) {
    return shape != BALLOON_SHAPE_STAR && shape != BALLOON_SHAPE_MIRROR_BALL && shape != BALLOON_SHAPE_FLOWER &&
           shape != BALLOON_SHAPE_ROCKET;
}

static uint32_t outline_base(unsigned shape, uint32_t body, uint32_t q) {
    switch (shape) {
    case BALLOON_SHAPE_ROCKET: return ROCKET_OUTLINE;
    case BALLOON_SHAPE_SMILEY:
    case BALLOON_SHAPE_BEAR:
    case BALLOON_SHAPE_CROWNED_FACE:
    case BALLOON_SHAPE_CAT:
    case BALLOON_SHAPE_CRESCENT: return body;
    default: return q;
    }
}

// Half-width and height of a balloon body for its shape and base size R.
static void balloon_size(unsigned shape, int s, int R, int* a, int* hb) {
    switch (shape) {
    case BALLOON_SHAPE_PLAIN_BALL:
    case BALLOON_SHAPE_HEART:
    case BALLOON_SHAPE_SMILEY:
    case BALLOON_SHAPE_MIRROR_BALL:
    case BALLOON_SHAPE_FLAG: *a = R; *hb = 2 * R; break;
    case BALLOON_SHAPE_POLKA_DOT:
    case BALLOON_SHAPE_BANDED: *a = 3 * R / 4 + 1; *hb = 3 * s + 31; break;
    case BALLOON_SHAPE_STAR: *a = R + 3; *hb = 2 * R + 2; break;
    case BALLOON_SHAPE_BEAR: *a = R + 2; *hb = 2 * R + 4; break;
    case BALLOON_SHAPE_CROWNED_FACE:
    case BALLOON_SHAPE_LANTERN: *a = R; *hb = 2 * R + 4; break;
    case BALLOON_SHAPE_CAT: *a = R + 3; *hb = 2 * R + 3; break;
    case BALLOON_SHAPE_CRESCENT: *a = R + 1; *hb = 2 * R + 2; break;
    case BALLOON_SHAPE_FLOWER: *a = R + 3; *hb = 2 * R + 6; break;
    case BALLOON_SHAPE_ROCKET: *a = 3 * R / 4 + 3; *hb = 3 * s + 33; break;
    case BALLOON_SHAPE_PUMPKIN:
    case BALLOON_SHAPE_JACK_O_LANTERN: *a = R + 2; *hb = 2 * R + 1; break;
    case BALLOON_SHAPE_GHOST: *a = R + 1; *hb = 2 * R + 5; break;
    default: *a = R; *hb = 3 * s + 26; break;  // the envelopes and every shape above 20
    }
}

// A colour step's last answer: neighbouring pixels mostly share their colour,
// so each step is worked out again only when its colour changes.
struct ColourMemo {
    uint32_t in, out;
};

static uint32_t scaled_once(ColourMemo* m, uint32_t q, float factor) {
    if (q != m->in) *m = {q, scale_rgb(q, factor)};
    return m->out;
}

static uint32_t lightened_once(ColourMemo* m, uint32_t q, float f) {
    if (q != m->in) *m = {q, lighten(q, f)};
    return m->out;
}

// The v of body row r: the middle of the row on the square from -1 to 1.
static float body_row_v(int r, float half_h) { return ((float)r + 0.5f) / half_h - 1.0f; }

// One balloon body above the knot at column xk, world row yk.
static void draw_balloon_body(World* world, const BalloonPaint* p, int side, int scale, int xk, int yk, double time) {
    int R = scale + 11;
    if (p->shape == BALLOON_SHAPE_HEART) {
        // The heart beats twice a period: a long beat, then a short one.
        const float beat = fmodf(time_phase(time, 1.15f, 1.0) + 0.3f * (float)side, 1.0f);
        if (beat < 0.1f || (beat > 0.2f && beat < 0.28f)) R += 1;
    }
    int a = 0, hb = 0;
    balloon_size(p->shape, scale, R, &a, &hb);
    const int reach = a + 2;
    if (reach > ROW_CACHE_REACH) return;
    // A balloon wholly off the buffer costs nothing.
    const int64_t top = (int64_t)yk - hb + world->view_offset_y;
    if ((int64_t)xk + a + 1 < 0 || (int64_t)xk - a - 1 >= world->width || top + hb <= 0 || top >= world->height)
        return;
    // Only the rows and columns on the buffer are painted; their inside flags
    // reach a row and a column further each way for the outline.
    const int r_lo = top < 0 ? (int)-top : 0;
    const int r_hi = top + hb > world->height ? (int)(world->height - top) - 1 : hb - 1;
    const int dx_lo = (int64_t)xk - a - 1 < 0 ? -xk : -a - 1;
    const int dx_hi = (int64_t)xk + a + 1 >= world->width ? world->width - 1 - xk : a + 1;
    const int lo = dx_lo - 1, hi = dx_hi + 1;

    const float inv_a = 1.0f / ((float)a + 0.5f);
    const float half_h = (float)hb / 2.0f;
    const float shape_time = time_phase(time, 1.0f, SHAPE_TIME_CYCLE);
    const bool gloss = has_gloss(p->shape);
    ColourMemo shaded = {p->body, scale_rgb(p->body, 0.82f)};
    ColourMemo lit = {p->body, lighten(p->body, 0.22f)};
    ColourMemo glossed = {p->body, lighten(p->body, 0.32f)};
    ColourMemo rim = {p->body, scale_rgb(p->body, 0.68f)};
    // Three rolling rows of inside flags: the row above, this row, the row below.
    uint8_t rows[3][ROW_CACHE_WIDTH];
    uint8_t* above = rows[0];
    uint8_t* here = rows[1];
    uint8_t* below = rows[2];
    balloon_inside_row(p->shape, body_row_v(r_lo - 1, half_h), inv_a, shape_time, lo, hi, above);
    balloon_inside_row(p->shape, body_row_v(r_lo, half_h), inv_a, shape_time, lo, hi, here);
    for (int r = r_lo; r <= r_hi; ++r) {
        balloon_inside_row(p->shape, body_row_v(r + 1, half_h), inv_a, shape_time, lo, hi, below);
        const float v = body_row_v(r, half_h);
        // The row is on the buffer and every painted column too.
        uint32_t* line = world->pixels + (size_t)(top + r) * (size_t)world->width;
        const bool gloss_row = gloss && v > -0.62f && v < -0.35f;
        for (int dx = dx_lo; dx <= dx_hi; ++dx) {
            const int i = dx - lo;
            if (!here[i]) continue;
            const float u = (float)dx * inv_a;
            uint32_t q = decoration_colour(p, dx, r, u, v);
            if (u > 0.55f) q = scaled_once(&shaded, q, 0.82f);
            else if (u < -0.62f) q = lightened_once(&lit, q, 0.22f);
            if (gloss_row && u > -0.62f && u < -0.3f) q = lightened_once(&glossed, q, 0.32f);
            // The flags are 0 or 1: a pixel is on the rim unless all four
            // neighbours are inside too.
            if (r == 0 || (here[i - 1] & here[i + 1] & above[i] & below[i]) == 0)
                q = scaled_once(&rim, outline_base(p->shape, p->body, q), 0.68f);
            line[xk + dx] = q;
        }
        uint8_t* spare = above;
        above = here;
        here = below;
        below = spare;
    }
}

// Three small round balloons tied together at the knot (xk, yk).
static void draw_balloon_cluster(World* world, uint32_t h, int side, int scale, int xk, int yk) {
    const int k0 = (55 * scale + 605) / 100;
    const float gr = (float)(k0 + 1);
    const uint32_t colours = (h >> (side == 0 ? 5 : 14));
    for (int e = 0; e < BALLOON_CLUSTER_SIZE; ++e) {
        const int ox = balloon_cluster_offsets.x[e], oy = balloon_cluster_offsets.y[e];
        const uint32_t body = balloon_colour_pairs[(colours >> (4 * e)) % BALLOON_COLOUR_PAIR_COUNT].body;
        for (int j = 0; j <= 2 * k0 + 1; ++j) {
            const float v = ((float)j + 0.5f) / gr - 1.0f;
            const int y = yk - 2 * k0 - 8 + j + oy;
            for (int i = 0; i <= 2 * k0 + 2; ++i) {
                const float u = (float)(i - k0 - 1) / gr;
                const float d = u * u + v * v;
                if (!(d <= 1.0f)) continue;
                uint32_t c = body;
                if (u > 0.5f) c = scale_rgb(c, 0.82f);
                else if (u > -0.62f && u < -0.25f && v > -0.6f && v < -0.2f) c = lighten(c, 0.4f);
                if (d > 0.7f) c = scale_rgb(c, 0.7f);
                plot_pixel(world, xk + ox - k0 - 1 + i, y, c);
            }
        }
        draw_line(world, xk + ox, yk - 6 + oy, xk, yk, BALLOON_STRING, STRING_MAX_POINTS);
    }
    fill_span(world, xk - 1, xk + 1, yk, yk, CLUSTER_KNOT);
}

// A wave value floor(amplitude x sin(x) + 0.5) that is 0 when x is not finite.
static int rounded_wave(float amplitude, float x) {
    const float s = sinf(x);
    if (!(s >= -1.0f && s <= 1.0f)) return 0;
    return (int)floorf(amplitude * s + 0.5f);
}

void draw_balloon_pair(World* world, const PanelSlot* slot, int kind, int scale, int w, int h) {
    const double time = world->total_time;
    const uint32_t hash = slot->slot_hash;
    // Each slot bobs with its own phase, reduced before the time term is added.
    const float phase = choose_slot_phase(hash, 1.0f);
    const int b = rounded_wave(2.0f, time_phase(time, 0.8f, TWO_PI) + phase);
    const int y0 = (int)(0.1f * (float)world->ground_row) + 3 * scale + 26 + b;
    const int pt = y0 + b / 2 + 12;
    const int cx = slot->screen_x;
    const int L = cx - w / 2;
    const int Rr = cx + w / 2;

    unsigned shapes[2], colour_index[2];
    choose_balloon_shapes(world, hash, &shapes[0], &shapes[1]);
    choose_balloon_colour_indices(hash, &colour_index[0], &colour_index[1]);

    const float sway_phase = time_phase(time, 0.9f, TWO_PI) + 0.37f * (float)(hash & 0xFFu);
    BalloonPaint paint;
    paint.shine_shift = 400 - truncate_wide(time_phase(time, 10.0f, 30.0));  // the shine repeats every 30 steps
    paint.twinkle_key = lowbias32((uint32_t)time_steps(time, 5.0f) + 0x7F4A7C15u);
    for (int k = 0; k < 2; ++k) {
        const int sway = rounded_wave(1.6f, 1.9f * (float)k + sway_phase);
        const int lift = (int)((hash >> (k == 0 ? 20 : 23)) & 3u);
        const int yk = k == 0 ? y0 - 1 + lift : y0 - 1 - b / 2 + lift;
        const int xk = (k == 0 ? L + 2 : Rr - 2) + sway;
        draw_line(world, k == 0 ? L + 1 : Rr - 1, pt - 1, xk, yk + 1, BALLOON_STRING, STRING_MAX_POINTS);

        const unsigned shape = shapes[k];
        if (shape == BALLOON_SHAPE_CLUSTER) {
            draw_balloon_cluster(world, hash, k, scale, xk, yk);
            continue;
        }
        const BalloonColourPair colours = balloon_colours(world, shape, k, colour_index[k], time);
        paint.shape = shape;
        paint.body = colours.body;
        paint.trim = colours.trim;
        paint.dark = scale_rgb(colours.body, 0.76f);
        paint.warm = mix_rgb(colours.body, 0xFFB060, 0.25f);
        paint.rose = mix_rgb(colours.body, 0xFF8A7A, 0.45f);
        paint.pale28 = lighten(colours.body, 0.28f);
        paint.pale45 = lighten(colours.body, 0.45f);
        paint.pale50 = lighten(colours.body, 0.5f);
        paint.pale55 = lighten(colours.body, 0.55f);
        paint.olive = mix_rgb(colours.body, 0xB89A30, 0.5f);
        draw_balloon_body(world, &paint, k, scale, xk, yk, time);
        fill_span(world, xk - 1, xk + 1, yk, yk, scale_rgb(colours.body, 0.7f));
        plot_pixel(world, xk, yk + 1, scale_rgb(colours.body, 0.6f));
    }

    // Two hangers down the panel's sides and a bar across its top.
    fill_span(world, L, L + 1, pt - 1, pt + h, BALLOON_STRING);
    fill_span(world, Rr - 2, Rr - 1, pt - 1, pt + h, BALLOON_STRING);
    fill_span(world, L - 1, L + w, pt - 2, pt - 2, BALLOON_STRING);

    draw_info_panel(world, L, pt, kind, scale);
    draw_holiday_trim(world, L, pt, w, h);
}
