#include "world/environment.h"

#include <cmath>
#include <cstring>

#include "art/biome_palettes.h"
#include "maths/clamp.h"
#include "maths/colour.h"
#include "maths/smooth.h"
#include "world/random.h"

static const double BIOME_LENGTH = 1800.0;   // px per biome
static const double SEASON_ZONE = 3200.0;    // px per season zone
static const uint32_t SEASON_CHAIN_SALT = 0x5EA5;

int32_t season_zone_at(const World* world, double x) {
    return saturate_to_int32(floor((world->season_origin + x) / SEASON_ZONE));
}

// The palette as its 34 words in record order, for the table-driven shifts.
struct PaletteWords {
    uint32_t w[34];
};
static PaletteWords to_words(const BiomePalette& p) {
    PaletteWords out;
    memcpy(out.w, &p, sizeof out.w);
    return out;
}
static BiomePalette from_words(const PaletteWords& words) {
    BiomePalette out;
    memcpy(&out, words.w, sizeof out);
    return out;
}

static bool is_colour_word(int index) {
    switch (index) {
        case 4: case 5: case 6: case 13: case 14:  // is_moon and the float words
        case 30: case 31: case 32: case 33:        // the kind words
            return false;
        default:
            return true;
    }
}

// One link of the season chain: the season of a zone from the one before it.
// The link is a step of 1 to 3 around the four seasons, so it can be undone:
// the season before is the season after less the same step.
static uint32_t season_chain_step(uint32_t key, int32_t zone) { return chain_hash(key, zone) % 3u + 1u; }

uint32_t season_of_zone(World* world, int32_t zone) {
    if (zone <= world->season_anchor_zone) return world->season_anchor;
    const int32_t anchor_zone = world->season_anchor_zone;
    int32_t z = world->season_cursor_zone;
    uint32_t season = world->season_cursor;
    // Each step asks for zone z after the look-ahead left the cursor at z + 1;
    // walking back from the cursor answers it with one link, where a walk from
    // the anchor would cost every zone travelled since the start.
    const int64_t back = (int64_t)z - zone;
    const int64_t from_anchor = (int64_t)zone - anchor_zone;
    if (z < anchor_zone || back > from_anchor) {
        z = anchor_zone;
        season = world->season_anchor;
    }
    const uint32_t key = hash_key(world->seed, SEASON_CHAIN_SALT);
    while (z < zone) {
        ++z;
        season = (season + season_chain_step(key, z)) & 3u;
    }
    while (z > zone) {
        season = (season - season_chain_step(key, z)) & 3u;
        --z;
    }
    world->season_cursor_zone = z;
    world->season_cursor = season & 3u;
    return season & 3u;
}

struct SeasonShift {
    uint32_t season;
    int word;  // index into the palette record
    uint32_t target;
    float factor;
    bool by_sky;  // scaled by the sky factor t
};

enum {
    W_SKY_TOP = 0, W_SKY_MIDDLE = 1, W_SKY_HORIZON = 2, W_CLOUD = 7, W_CLOUD_SHADE = 8,
    W_FAR_HILLS = 9, W_MIDDLE_HILLS = 10, W_NEAR_HILLS = 11, W_GRASS_TOP = 15, W_GRASS = 16,
    W_GRASS_DARK = 17, W_GRASS_ALT = 18, W_GRASS_HIGHLIGHT = 19, W_FOLIAGE = 23,
    W_FOLIAGE_SHADE = 24, W_FLOWER = 26, W_FLOWER_CENTRE = 27, W_WATER = 28
};

// Applied in this order; each row reads the word as the rows before left it.
static const SeasonShift season_shifts[] = {
    {SEASON_SPRING, W_FOLIAGE, 0x62D45A, 0.5f, false},
    {SEASON_SPRING, W_FOLIAGE_SHADE, 0x35A85A, 0.45f, false},
    {SEASON_SPRING, W_GRASS, 0x92F26A, 0.35f, false},
    {SEASON_SPRING, W_GRASS_TOP, 0xCCFFA6, 0.3f, false},
    {SEASON_SPRING, W_GRASS_DARK, 0x58C050, 0.3f, false},
    {SEASON_SPRING, W_GRASS_HIGHLIGHT, 0xA8F58A, 0.3f, false},
    {SEASON_SPRING, W_SKY_TOP, 0x5DB8FF, 0.12f, true},
    {SEASON_SPRING, W_SKY_HORIZON, 0xDFF6FF, 0.14f, true},
    {SEASON_SPRING, W_FLOWER, 0xFF8FC8, 0.3f, false},
    {SEASON_SUMMER, W_FOLIAGE, 0x2F9B3A, 0.35f, false},
    {SEASON_SUMMER, W_FOLIAGE_SHADE, 0x1F7A32, 0.35f, false},
    {SEASON_SUMMER, W_GRASS, 0x6BD03F, 0.3f, false},
    {SEASON_SUMMER, W_GRASS_DARK, 0x3C9F2E, 0.3f, false},
    {SEASON_SUMMER, W_SKY_TOP, 0x2F9BF0, 0.25f, true},
    {SEASON_SUMMER, W_SKY_MIDDLE, 0x7FC8FA, 0.2f, true},
    {SEASON_SUMMER, W_SKY_HORIZON, 0xDCF3FF, 0.15f, true},
    {SEASON_SUMMER, W_FLOWER_CENTRE, 0xFFE040, 0.3f, false},
    {SEASON_AUTUMN, W_FOLIAGE, 0xE86E22, 0.88f, false},
    {SEASON_AUTUMN, W_FOLIAGE_SHADE, 0xB83A18, 0.88f, false},
    {SEASON_AUTUMN, W_GRASS_TOP, 0xE8D880, 0.65f, false},
    {SEASON_AUTUMN, W_GRASS, 0xC9A244, 0.65f, false},
    {SEASON_AUTUMN, W_GRASS_DARK, 0x9A7424, 0.65f, false},
    {SEASON_AUTUMN, W_GRASS_ALT, 0x9A7424, 0.65f, false},
    {SEASON_AUTUMN, W_GRASS_HIGHLIGHT, 0xF0E4A0, 0.65f, false},
    {SEASON_AUTUMN, W_SKY_TOP, 0xE9A86A, 0.1f, true},
    {SEASON_AUTUMN, W_SKY_MIDDLE, 0xFFD7A0, 0.18f, true},
    {SEASON_AUTUMN, W_SKY_HORIZON, 0xFFE9C6, 0.22f, true},
    {SEASON_AUTUMN, W_FLOWER, 0xFFB020, 0.4f, false},
    {SEASON_WINTER, W_FOLIAGE, 0xCFE3EC, 0.6f, false},
    {SEASON_WINTER, W_FOLIAGE_SHADE, 0x93B2C6, 0.55f, false},
    {SEASON_WINTER, W_GRASS_TOP, 0xFFFFFF, 0.95f, false},
    {SEASON_WINTER, W_GRASS, 0xE8F3FB, 0.92f, false},
    {SEASON_WINTER, W_GRASS_DARK, 0xC2DAEB, 0.9f, false},
    {SEASON_WINTER, W_GRASS_ALT, 0xC2DAEB, 0.9f, false},
    {SEASON_WINTER, W_GRASS_HIGHLIGHT, 0xFFFFFF, 0.9f, false},
    {SEASON_WINTER, W_SKY_TOP, 0xA9BED4, 0.28f, true},
    {SEASON_WINTER, W_SKY_MIDDLE, 0xCDD9E6, 0.3f, true},
    {SEASON_WINTER, W_SKY_HORIZON, 0xEEF3F8, 0.3f, true},
    {SEASON_WINTER, W_CLOUD, 0xFFFFFF, 0.4f, false},
    {SEASON_WINTER, W_CLOUD_SHADE, 0xC4D2E0, 0.4f, false},
    {SEASON_WINTER, W_FAR_HILLS, 0xDCE8F2, 0.38f, true},
    {SEASON_WINTER, W_MIDDLE_HILLS, 0xBFD2E2, 0.3f, true},
    {SEASON_WINTER, W_NEAR_HILLS, 0xA3BDD3, 0.22f, true},
    {SEASON_WINTER, W_WATER, 0x2F6FB5, 0.25f, false},
    {SEASON_WINTER, W_FLOWER, 0xBFEFFF, 0.3f, false},
};

// Holiday sky tints: a target and a fixed factor per word (factor 0 = untouched).
struct HolidayTint {
    uint32_t target[8];  // sky_top, sky_middle, sky_horizon, cloud, cloud_shade, far, middle, near
    float factor[8];
    int star_rule;       // 0 unchanged, 1 at least the value, 2 exactly the value
    float stars;
};

static const int holiday_tint_words[8] = {W_SKY_TOP, W_SKY_MIDDLE, W_SKY_HORIZON, W_CLOUD,
                                          W_CLOUD_SHADE, W_FAR_HILLS, W_MIDDLE_HILLS, W_NEAR_HILLS};

// Indexed by Holiday; entry 0 is an ordinary day.
static const HolidayTint holiday_tints[HOLIDAY_COUNT] = {
    {{0}, {0}, 0, 0.0f},
    // Christmas Eve: a deep blue night
    {{0x101C4A, 0x26397A, 0x7A8CC8, 0x8C9CD0, 0x5A6AA8, 0x34457E, 0x3E5088, 0x4B5E96},
     {0.8f, 0.72f, 0.55f, 0.55f, 0.55f, 0.42f, 0.38f, 0.34f}, 1, 0.95f},
    // Christmas: a clear winter day
    {{0x6FAEE8, 0xA8D4F4, 0xEAF4FF, 0, 0, 0, 0, 0}, {0.4f, 0.4f, 0.4f, 0, 0, 0, 0, 0}, 0, 0.0f},
    // Valentine's Day: pink sky, no stars
    {{0xEE7FAA, 0xFFA8C8, 0xFFDCE8, 0xFFEAF2, 0xF2B6CC, 0xD68CB0, 0xC57AA2, 0xB46894},
     {0.62f, 0.6f, 0.58f, 0.65f, 0.55f, 0.34f, 0.32f, 0.3f}, 2, 0.0f},
    // Thanksgiving: a warm afternoon
    {{0xD98A4C, 0xF2B67A, 0xFFE0B0, 0, 0, 0, 0, 0}, {0.3f, 0.34f, 0.34f, 0, 0, 0, 0, 0}, 0, 0.0f},
    // Lunar New Year: a red dusk
    {{0x4A0A20, 0xA81E2C, 0xFF8434, 0xFF9C84, 0xB8324A, 0x6E1A2C, 0x5A1426, 0x4A1022},
     {0.86f, 0.7f, 0.55f, 0.45f, 0.55f, 0.5f, 0.46f, 0.42f}, 1, 0.55f},
    // Veterans Day: a bright blue sky
    {{0x2E78D8, 0x6CB2F2, 0xD8ECFF, 0xFFFFFF, 0, 0, 0, 0}, {0.45f, 0.4f, 0.4f, 0.4f, 0, 0, 0, 0}, 0, 0.0f},
    // New Year: a starry night
    {{0x050824, 0x121A48, 0x2B2A6E, 0x39407A, 0x232A58, 0x151C44, 0x1B2552, 0x232E62},
     {0.96f, 0.9f, 0.8f, 0.65f, 0.65f, 0.7f, 0.66f, 0.62f}, 2, 1.0f},
    // Halloween: a purple night with an orange horizon
    {{0x120626, 0x3E1458, 0xE8742A, 0x5A3470, 0x2E1846, 0x2A1240, 0x241038, 0x1E0E30},
     {0.9f, 0.82f, 0.62f, 0.62f, 0.66f, 0.62f, 0.58f, 0.52f}, 1, 0.85f},
    // New Year's Eve: as New Year
    {{0x050824, 0x121A48, 0x2B2A6E, 0x39407A, 0x232A58, 0x151C44, 0x1B2552, 0x232E62},
     {0.96f, 0.9f, 0.8f, 0.65f, 0.65f, 0.7f, 0.66f, 0.62f}, 2, 1.0f},
};

void update_environment(World* world) {
    // 1. Biome and the blend toward the next one.
    const double z = (world->biome_offset + world->hero_x) / BIOME_LENGTH;
    const double n = floor(z);
    const int64_t n_int = (n >= -9.0e15 && n <= 9.0e15) ? (int64_t)n : 0;
    const uint32_t i = (uint32_t)non_negative_mod(n_int, BIOME_COUNT);
    const int32_t biome = biome_order[i];
    const int32_t next_biome = biome_order[(i + 1) % BIOME_COUNT];
    const float f = (float)(z - n);
    float blend = 0.0f;
    if (f > 0.65f) blend = smoothstep_unclamped((f - 0.65f) / 0.35f);
    world->biome = biome;
    world->next_biome = next_biome;
    world->biome_blend = blend;

    // 2. Palette: the nearer record, colours and floats blended.
    const BiomePalette& current = biome_palettes[biome];
    const BiomePalette& next = biome_palettes[next_biome];
    BiomePalette p = blend < 0.5f ? current : next;
    {
        PaletteWords out = to_words(p);
        const PaletteWords a = to_words(current);
        const PaletteWords b = to_words(next);
        for (int w = 0; w < 34; ++w) {
            if (is_colour_word(w)) out.w[w] = mix_rgb(a.w[w], b.w[w], blend);
        }
        p = from_words(out);
        p.celestial_height = current.celestial_height + (next.celestial_height - current.celestial_height) * blend;
        p.star_visibility = current.star_visibility + (next.star_visibility - current.star_visibility) * blend;
        p.peak_sharpness = current.peak_sharpness + (next.peak_sharpness - current.peak_sharpness) * blend;
        p.snow_cover = current.snow_cover + (next.snow_cover - current.snow_cover) * blend;
    }
    const uint32_t blended_celestial = p.celestial;
    const float blended_height = p.celestial_height;

    // 3. Season of the hero's zone and of the next one.
    const double q = (world->hero_x + world->season_origin) / SEASON_ZONE;
    const double qz = floor(q);
    const int32_t zone = saturate_to_int32(qz);
    const float sf = (float)(q - qz);
    float season_blend = 0.0f;
    if (sf > 0.78f) season_blend = smoothstep_unclamped((sf - 0.78f) / 0.22f);
    uint32_t season = season_of_zone(world, zone);
    uint32_t next_season = zone == INT32_MAX ? season : season_of_zone(world, zone + 1);

    // 4. Strength of the seasons in this biome; some holidays bring their own season.
    float strength = biome_season_strength[biome] +
                     (biome_season_strength[next_biome] - biome_season_strength[biome]) * blend;
    const int32_t holiday = world->holiday_mode;
    if (holiday == HOLIDAY_CHRISTMAS_EVE || holiday == HOLIDAY_CHRISTMAS ||
        holiday == HOLIDAY_THANKSGIVING || holiday == HOLIDAY_HALLOWEEN) {
        season = next_season = (holiday == HOLIDAY_CHRISTMAS_EVE || holiday == HOLIDAY_CHRISTMAS)
                                   ? SEASON_WINTER
                                   : SEASON_AUTUMN;
        strength = 0.88f + 0.12f * strength;
        season_blend = 0.0f;
    }
    world->season = season;
    world->next_season = next_season;
    world->season_blend = season_blend;

    // 5. Weights, summing to the strength.
    for (float& w : world->season_weights) w = 0.0f;
    world->season_weights[season] += (1.0f - season_blend) * strength;
    world->season_weights[next_season] += season_blend * strength;

    // 6. Seasonal colour shifts; night skies take weaker sky shifts.
    {
        const uint32_t m = p.sky_middle;
        const float luma = (float)(3 * ((m >> 16) & 0xFF) + 6 * ((m >> 8) & 0xFF) + (m & 0xFF));
        const float sky_factor = 0.3f + 0.7f * fminf(1.0f, 1.5f * luma / 2550.0f);
        PaletteWords words = to_words(p);
        for (const SeasonShift& s : season_shifts) {
            float k = s.factor * world->season_weights[s.season];
            if (s.by_sky) k *= sky_factor;
            if (k > 0.002f) words.w[s.word] = mix_rgb(words.w[s.word], s.target, fminf(k, 1.0f));
        }
        p = from_words(words);
    }

    // 7. Snow on the ground in a strong winter.
    const float winter = world->season_weights[SEASON_WINTER];
    if (winter > 0.5f && winter > p.snow_cover) {
        p.snow_cover = winter;
        p.snow = 0xFFFFFF;
    }

    // 8. Holiday sky tints.
    if (holiday >= 1 && holiday < HOLIDAY_COUNT) {
        const HolidayTint& tint = holiday_tints[holiday];
        PaletteWords words = to_words(p);
        for (int k = 0; k < 8; ++k) {
            if (tint.factor[k] > 0.0f) {
                const int w = holiday_tint_words[k];
                words.w[w] = mix_rgb(words.w[w], tint.target[k], tint.factor[k]);
            }
        }
        p = from_words(words);
        if (tint.star_rule == 1) p.star_visibility = fmaxf(p.star_visibility, tint.stars);
        if (tint.star_rule == 2) p.star_visibility = tint.stars;
    }
    world->palette = p;

    // 9. Sun or moon from the two records; a swap happens below the horizon.
    if (current.celestial_is_moon == next.celestial_is_moon) {
        world->celestial_is_moon = (uint32_t)current.celestial_is_moon;
        world->celestial_height = blended_height;
        world->celestial_colour = blended_celestial;
    } else if (blend < 0.5f) {
        world->celestial_is_moon = (uint32_t)current.celestial_is_moon;
        world->celestial_colour = current.celestial;
        const float h = current.celestial_height;
        world->celestial_height = h + (1.2f - h) * 2.0f * blend;
    } else {
        world->celestial_is_moon = (uint32_t)next.celestial_is_moon;
        world->celestial_colour = next.celestial;
        const float h = next.celestial_height;
        world->celestial_height = 1.2f + (h - 1.2f) * 2.0f * (blend - 0.5f);
    }

    // 10. Holiday moons.
    switch (holiday) {
        case HOLIDAY_CHRISTMAS_EVE:
        case HOLIDAY_LUNAR_NEW_YEAR:
        case HOLIDAY_NEW_YEAR:
        case HOLIDAY_HALLOWEEN:
        case HOLIDAY_NEW_YEARS_EVE:
            world->celestial_is_moon = CELESTIAL_MOON;
            world->celestial_height = 0.22f;
            world->celestial_colour = holiday == HOLIDAY_LUNAR_NEW_YEAR ? 0xFFE0A0u
                                      : holiday == HOLIDAY_HALLOWEEN    ? 0xFFA23Au
                                                                        : 0xF4F1D0u;
            break;
        case HOLIDAY_VALENTINES_DAY:
            world->celestial_colour = 0xFFF0F4;
            break;
        default:
            break;
    }
}
