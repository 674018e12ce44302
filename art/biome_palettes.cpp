#include "art/biome_palettes.h"

// One record per biome, in the order of Biome; the biomes follow one another
// along the hero's path in this order.

const BiomePalette biome_palettes[BIOME_COUNT] = {
    // meadow
    {
        0x62B8F5,  // sky_top
        0x8FD0FA,  // sky_middle
        0xC4ECFF,  // sky_horizon
        0xFFE45E,  // celestial
        0,  // celestial_is_moon
        0.22f,  // celestial_height
        0.0f,  // star_visibility
        0xFFFFFF,  // cloud
        0xD4EAF7,  // cloud_shade
        0x9DC9D8,  // far_hills
        0x7DBF8E,  // middle_hills
        0x4FA867,  // near_hills
        0xFFFFFF,  // snow
        0.35f,  // peak_sharpness
        0.0f,  // snow_cover
        0xB4F08E,  // grass_top
        0x7DDB5C,  // grass
        0x4FB04A,  // grass_dark
        0x4FB04A,  // grass_alt
        0x95E873,  // grass_highlight
        0x8C5A2F,  // soil
        0x744623,  // soil_dark
        0xB27A43,  // soil_light
        0x3FA34D,  // foliage
        0x2E7D3A,  // foliage_shade
        0x7A4A24,  // trunk
        0xFF6FA3,  // flower
        0xFFD23F,  // flower_centre
        0x3FA7F0,  // water
        0xA8E4FF,  // water_light
        0,  // plant_kind_a
        8,  // plant_kind_b
        0,  // ground_decor_kind
        2,  // ambient_kind
    },
    // desert
    {
        0x56B5F0,  // sky_top
        0xA9DCEF,  // sky_middle
        0xFFEFC0,  // sky_horizon
        0xFFF2A0,  // celestial
        0,  // celestial_is_moon
        0.18f,  // celestial_height
        0.0f,  // star_visibility
        0xFFF8E6,  // cloud
        0xF0DDB8,  // cloud_shade
        0xE8C58A,  // far_hills
        0xD9A863,  // middle_hills
        0xC48A45,  // near_hills
        0xFFFFFF,  // snow
        0.0f,  // peak_sharpness
        0.0f,  // snow_cover
        0xFBE9A8,  // grass_top
        0xF0CF7A,  // grass
        0xD3A94F,  // grass_dark
        0xD3A94F,  // grass_alt
        0xFFF3C2,  // grass_highlight
        0xC48F4A,  // soil
        0xA8742F,  // soil_dark
        0xDDAA66,  // soil_light
        0x3F9B4F,  // foliage
        0x2E7A3E,  // foliage_shade
        0x8A5A2B,  // trunk
        0xFF6F91,  // flower
        0xFFD23F,  // flower_centre
        0x2FB6D8,  // water
        0x9CF0F8,  // water_light
        2,  // plant_kind_a
        7,  // plant_kind_b
        2,  // ground_decor_kind
        6,  // ambient_kind
    },
    // savanna
    {
        0xF6B36B,  // sky_top
        0xFFD08A,  // sky_middle
        0xFFEBC2,  // sky_horizon
        0xFFF0B0,  // celestial
        0,  // celestial_is_moon
        0.34f,  // celestial_height
        0.0f,  // star_visibility
        0xFFF0DC,  // cloud
        0xF1C9A0,  // cloud_shade
        0xD9A878,  // far_hills
        0xC97D3F,  // middle_hills
        0xA85A2A,  // near_hills
        0xFFFFFF,  // snow
        0.2f,  // peak_sharpness
        0.0f,  // snow_cover
        0xF2E48E,  // grass_top
        0xD9B445,  // grass
        0xB8862B,  // grass_dark
        0xB8862B,  // grass_alt
        0xF6EAA8,  // grass_highlight
        0x7A4A28,  // soil
        0x5F3820,  // soil_dark
        0xA06A3C,  // soil_light
        0xE8642A,  // foliage
        0xC9401E,  // foliage_shade
        0x6B3E1F,  // trunk
        0xFFB020,  // flower
        0xE8442A,  // flower_centre
        0x3B8FD0,  // water
        0x9ACBF0,  // water_light
        0,  // plant_kind_a
        0,  // plant_kind_b
        0,  // ground_decor_kind
        1,  // ambient_kind
    },
    // dusk
    {
        0x2A2063,  // sky_top
        0xB03E7F,  // sky_middle
        0xFF9C5A,  // sky_horizon
        0xFFD38A,  // celestial
        0,  // celestial_is_moon
        0.66f,  // celestial_height
        0.2f,  // star_visibility
        0xFF8F7A,  // cloud
        0xB5457A,  // cloud_shade
        0x7A3C86,  // far_hills
        0x542A6E,  // middle_hills
        0x3A1F52,  // near_hills
        0xFFFFFF,  // snow
        0.5f,  // peak_sharpness
        0.0f,  // snow_cover
        0x9FD67A,  // grass_top
        0x5FB84F,  // grass
        0x3A8A3E,  // grass_dark
        0x3A8A3E,  // grass_alt
        0x7FD068,  // grass_highlight
        0x6B4426,  // soil
        0x54331C,  // soil_dark
        0x8A5A32,  // soil_light
        0x2F7D4A,  // foliage
        0x1F5C3A,  // foliage_shade
        0x4A2E1C,  // trunk
        0xFFD23F,  // flower
        0xFF6A3A,  // flower_centre
        0x3A5FC8,  // water
        0x8FB0F0,  // water_light
        5,  // plant_kind_a
        0,  // plant_kind_b
        0,  // ground_decor_kind
        5,  // ambient_kind
    },
    // volcanic
    {
        0x1A0606,  // sky_top
        0x4A1010,  // sky_middle
        0xA02A14,  // sky_horizon
        0xFF5A2A,  // celestial
        0,  // celestial_is_moon
        0.6f,  // celestial_height
        0.3f,  // star_visibility
        0x371F1F,  // cloud
        0x2A1414,  // cloud_shade
        0x5A1612,  // far_hills
        0x3A0E0E,  // middle_hills
        0x240808,  // near_hills
        0xFFFFFF,  // snow
        1.0f,  // peak_sharpness
        0.0f,  // snow_cover
        0xB4F08E,  // grass_top
        0x7DDB5C,  // grass
        0x4FB04A,  // grass_dark
        0x4FB04A,  // grass_alt
        0x95E873,  // grass_highlight
        0x8C5A2F,  // soil
        0x744623,  // soil_dark
        0xB27A43,  // soil_light
        0x2B1010,  // foliage
        0x3A1818,  // foliage_shade
        0x1E0C0C,  // trunk
        0xFF6A1F,  // flower
        0xFFC24A,  // flower_centre
        0xFF5A1F,  // water
        0xFFC24A,  // water_light
        3,  // plant_kind_a
        9,  // plant_kind_b
        2,  // ground_decor_kind
        3,  // ambient_kind
    },
    // night
    {
        0x050818,  // sky_top
        0x0E1840,  // sky_middle
        0x24366E,  // sky_horizon
        0xF4F1D0,  // celestial
        1,  // celestial_is_moon
        0.24f,  // celestial_height
        1.0f,  // star_visibility
        0x2A3A78,  // cloud
        0x1C2858,  // cloud_shade
        0x1C2A5E,  // far_hills
        0x131E48,  // middle_hills
        0x0C1432,  // near_hills
        0xFFFFFF,  // snow
        0.6f,  // peak_sharpness
        0.0f,  // snow_cover
        0x8FD8A6,  // grass_top
        0x4FAF72,  // grass
        0x2F8654,  // grass_dark
        0x2F8654,  // grass_alt
        0xA8F0C0,  // grass_highlight
        0x4A3322,  // soil
        0x392718,  // soil_dark
        0x664830,  // soil_light
        0x1D6B52,  // foliage
        0x134A3B,  // foliage_shade
        0x2B1B12,  // trunk
        0x7DF9FF,  // flower
        0xB58CFF,  // flower_centre
        0x1E4FB0,  // water
        0x6FA0FF,  // water_light
        1,  // plant_kind_a
        6,  // plant_kind_b
        1,  // ground_decor_kind
        5,  // ambient_kind
    },
    // violet night
    {
        0x1A0F3C,  // sky_top
        0x6A3AA0,  // sky_middle
        0xF27AB6,  // sky_horizon
        0xFFE6F6,  // celestial
        1,  // celestial_is_moon
        0.3f,  // celestial_height
        0.8f,  // star_visibility
        0xA56FD8,  // cloud
        0x7A47B0,  // cloud_shade
        0x5A2F8E,  // far_hills
        0x43226E,  // middle_hills
        0x2E1752,  // near_hills
        0xFFFFFF,  // snow
        0.8f,  // peak_sharpness
        0.0f,  // snow_cover
        0xA8F5D0,  // grass_top
        0x55D9A8,  // grass
        0x2FA882,  // grass_dark
        0x2FA882,  // grass_alt
        0xC8FFE6,  // grass_highlight
        0x4B2F5E,  // soil
        0x3A234A,  // soil_dark
        0x6E4887,  // soil_light
        0x7A4BD0,  // foliage
        0x5A32A8,  // foliage_shade
        0x2E1A44,  // trunk
        0xFF7AD9,  // flower
        0x7DF9FF,  // flower_centre
        0x8A3AE0,  // water
        0xE0A8FF,  // water_light
        4,  // plant_kind_a
        6,  // plant_kind_b
        1,  // ground_decor_kind
        7,  // ambient_kind
    },
    // snow
    {
        0x8FCFF2,  // sky_top
        0xC4E8FA,  // sky_middle
        0xF2FBFF,  // sky_horizon
        0xFFFBE0,  // celestial
        0,  // celestial_is_moon
        0.26f,  // celestial_height
        0.0f,  // star_visibility
        0xFFFFFF,  // cloud
        0xD0E6F2,  // cloud_shade
        0xCFE2F0,  // far_hills
        0xA8C8E0,  // middle_hills
        0x88AECF,  // near_hills
        0xFFFFFF,  // snow
        1.0f,  // peak_sharpness
        1.0f,  // snow_cover
        0xFFFFFF,  // grass_top
        0xE6F3FB,  // grass
        0xBFD9EA,  // grass_dark
        0xBFD9EA,  // grass_alt
        0xFFFFFF,  // grass_highlight
        0x6D5A4A,  // soil
        0x574637,  // soil_dark
        0x8B7561,  // soil_light
        0x2F6B5A,  // foliage
        0x1F4E44,  // foliage_shade
        0x4A3526,  // trunk
        0xBFEFFF,  // flower
        0xFFFFFF,  // flower_centre
        0x2F78C8,  // water
        0xA8DCFF,  // water_light
        1,  // plant_kind_a
        4,  // plant_kind_b
        2,  // ground_decor_kind
        4,  // ambient_kind
    },
    // blossom
    {
        0x3E5CB0,  // sky_top
        0xF29AC0,  // sky_middle
        0xFFE2A6,  // sky_horizon
        0xFFF3B0,  // celestial
        0,  // celestial_is_moon
        0.62f,  // celestial_height
        0.2f,  // star_visibility
        0xFFC4D8,  // cloud
        0xE08FB0,  // cloud_shade
        0xB58AC8,  // far_hills
        0x8C6BB0,  // middle_hills
        0x5D4A8C,  // near_hills
        0xFFFFFF,  // snow
        0.4f,  // peak_sharpness
        0.0f,  // snow_cover
        0xB4F08E,  // grass_top
        0x7DDB5C,  // grass
        0x4FB04A,  // grass_dark
        0x4FB04A,  // grass_alt
        0x95E873,  // grass_highlight
        0x8C5A2F,  // soil
        0x744623,  // soil_dark
        0xB27A43,  // soil_light
        0x4FB05A,  // foliage
        0x3A8A48,  // foliage_shade
        0x7A4A24,  // trunk
        0xFF8FB8,  // flower
        0xFFE066,  // flower_centre
        0x4FA8E8,  // water
        0xBFE8FF,  // water_light
        0,  // plant_kind_a
        8,  // plant_kind_b
        0,  // ground_decor_kind
        2,  // ambient_kind
    },
};

const int32_t biome_order[BIOME_COUNT] = {0, 1, 2, 3, 4, 5, 6, 7, 8};

// How strongly the seasons show in each biome: a meadow fully, a volcano not at all.
const float biome_season_strength[BIOME_COUNT] = {1.0f, 0.3f, 0.75f, 0.85f, 0.0f, 0.75f, 0.55f, 0.35f, 1.0f};
