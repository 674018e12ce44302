/*
 * Tests the per-slot panel layout, where slot s is centred near 250 s + 125 px with a jitter, and
 * carries a hashed pick, scheme, date format, panel kind and carrier. Each test builds a quiet
 * world with make_slot_world, turns on only the features it needs, then calls compute_panel_slot
 * or a choose_slot_* function. Results are checked against tables, against hashes recomputed from
 * the same salts, or against placement rules near a road, piers and a lake bed. Huge slot indices
 * and camera positions are also run to show values stay in range and drawing stays inside the
 * buffer.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "art/panel_art.h"
#include "panels/carriers.h"
#include "panels/panel.h"
#include "panels/panels.h"
#include "support/text_reader.h"
#include "world/random.h"
#include "world/terrain.h"
#include "world/world.h"
#include "support/world_ptr.h"

namespace {

// Lake, road, hills, holidays and forced carriers are all off, and weather is valid at 20 °C. That
// way a slot's kind and carrier depend only on the seed and the slot index, and each test switches
// features back on itself.
WorldPtr make_slot_world(uint32_t seed = 42) {
    WorldPtr w(world_create(320, 192, seed));
    w->lake_active = 0;
    w->road_active = 0;
    w->hills_active = 0;
    w->holiday_mode = HOLIDAY_NONE;
    w->forced_holiday = 0;
    w->forced_carrier = 0;
    w->weather_valid = 1;
    w->temperature_c = 20.0f;
    w->view_offset_y = 0;
    return w;
}

// First slot (from 0 up) whose hashed pick puts a signpost on it.
int32_t find_signpost_slot(World* w) {
    // The search is bounded at 1000 slots and gives -1 if none qualifies; callers assert a result
    // of at least 0. A pick below 0.30 is the signpost share on an ordinary day with nothing in
    // the way.
    for (int32_t s = 0; s < 1000; ++s) {
        PanelSlot slot;
        compute_panel_slot(w, s, 0, &slot);
        if (slot.pick < 0.30f) return s;
    }
    return -1;
}

}  // namespace

TEST(PanelSlots, kind_cycle_reads_clock_date_clock_weather_and_clock_without_weather) {
    WorldPtr w = make_slot_world();
    // The cycle starts where (seed >> 9) + slot is a multiple of four.
    const int32_t start = (int32_t)((4u - ((w->seed >> 9) & 3u)) & 3u);
    const int with_weather[4] = {PANEL_CLOCK, PANEL_DATE, PANEL_CLOCK, PANEL_WEATHER};
    const int without_weather[4] = {PANEL_CLOCK, PANEL_DATE, PANEL_CLOCK, PANEL_CLOCK};
    // Eight steps cover the four-kind cycle twice, so the pattern must repeat, not just appear
    // once.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(choose_slot_panel_kind(w.get(), start + i), with_weather[i & 3]) << i;
    w->weather_valid = 0;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(choose_slot_panel_kind(w.get(), start + i), without_weather[i & 3]) << i;
    w->weather_valid = 1;
    // A NaN temperature sends the weather slot back to a clock even with weather_valid set.
    w->temperature_c = __builtin_nanf("");
    EXPECT_EQ(choose_slot_panel_kind(w.get(), start + 3), PANEL_CLOCK);
}

TEST(PanelSlots, jitter_stays_in_minus_20_to_19_and_centres_follow_the_grid) {
    WorldPtr w = make_slot_world();
    // Negative slots are included so any modulo or floor on the index is exercised below zero.
    for (int32_t s = -300; s < 300; ++s) {
        PanelSlot slot;
        compute_panel_slot(w.get(), s, 1000, &slot);
        EXPECT_GE(slot.jitter, -20);
        EXPECT_LE(slot.jitter, 19);
        // Example: s = -1 with jitter 0 gives centre -125, and with camera 1000 a screen x of
        // -1125.
        EXPECT_EQ(slot.centre_x, 250 * s + 125 + slot.jitter);
        EXPECT_EQ(slot.screen_x, slot.centre_x - 1000);
        const int scheme = choose_slot_scheme(w.get(), s);
        EXPECT_GE(scheme, 0);
        EXPECT_LT(scheme, 24);
        const int format = choose_slot_date_format(w.get(), s);
        EXPECT_GE(format, 0);
        EXPECT_LT(format, DATE_FORMAT_COUNT);
    }
}

TEST(PanelSlots, carrier_choice_by_pick_holiday_and_forced_value) {
    struct Case {
        int holiday, forced;
        float pick;
        int carrier;
    };
    // The cumulative thresholds are 0.30, 0.44, 0.68, 0.85 and 1.00, and a pick equal to a
    // threshold falls to the upper carrier, as with 0.30 giving a blimp.
    const Case cases[] = {
        // An ordinary day by the shares 30, 14, 24, 17, 15.
        {HOLIDAY_NONE, 0, 0.29f, CARRIER_SIGNPOST},
        {HOLIDAY_NONE, 0, 0.30f, CARRIER_BLIMP},
        {HOLIDAY_NONE, 0, 0.44f, CARRIER_BALLOON_PAIR},
        {HOLIDAY_NONE, 0, 0.68f, CARRIER_DRONE},
        {HOLIDAY_NONE, 0, 0.85f, CARRIER_BIRD_FLOCK},
        {HOLIDAY_NONE, 0, 0.90f, CARRIER_BIRD_FLOCK},
        // Christmas: the sleigh from 0.30 on.
        {HOLIDAY_CHRISTMAS_EVE, 0, 0.29f, CARRIER_SIGNPOST},
        {HOLIDAY_CHRISTMAS, 0, 0.30f, CARRIER_SLEIGH},
        {HOLIDAY_CHRISTMAS, 0, 0.90f, CARRIER_SLEIGH},
        // Other holidays: signposts below 0.34, else balloons.
        {HOLIDAY_HALLOWEEN, 0, 0.33f, CARRIER_SIGNPOST},
        {HOLIDAY_VALENTINES_DAY, 0, 0.34f, CARRIER_BALLOON_PAIR},
        {HOLIDAY_NEW_YEARS_EVE, 0, 0.90f, CARRIER_BALLOON_PAIR},
        // Forced 1..5 override the pick on any day.
        {HOLIDAY_NONE, 1, 0.99f, CARRIER_SIGNPOST},
        {HOLIDAY_NONE, 2, 0.0f, CARRIER_BLIMP},
        {HOLIDAY_CHRISTMAS, 3, 0.5f, CARRIER_BALLOON_PAIR},
        {HOLIDAY_HALLOWEEN, 4, 0.1f, CARRIER_DRONE},
        {HOLIDAY_CHRISTMAS_EVE, 5, 0.1f, CARRIER_BIRD_FLOCK},
        // Forced sleigh: on every holiday, never on an ordinary day.
        {HOLIDAY_THANKSGIVING, 6, 0.1f, CARRIER_SLEIGH},
        {HOLIDAY_NONE, 6, 0.1f, CARRIER_SIGNPOST},
        {HOLIDAY_NONE, 6, 0.5f, CARRIER_BALLOON_PAIR},
        // Values that name no carrier force nothing and skip the holiday rules.
        {HOLIDAY_CHRISTMAS, 7, 0.5f, CARRIER_BALLOON_PAIR},
        {HOLIDAY_HALLOWEEN, -3, 0.2f, CARRIER_SIGNPOST},
        {HOLIDAY_NONE, INT32_MIN, 0.95f, CARRIER_BIRD_FLOCK},
        {HOLIDAY_NONE, INT32_MAX, 0.35f, CARRIER_BLIMP},
    };
    for (const Case& c : cases) {
        // A fresh world per case keeps the holiday and forced value of one case from leaking into
        // the next.
        WorldPtr w = make_slot_world();
        w->holiday_mode = c.holiday;
        w->forced_carrier = c.forced;
        EXPECT_EQ(choose_slot_carrier(w.get(), c.pick), c.carrier)
            << "holiday " << c.holiday << " forced " << c.forced << " pick " << c.pick;
    }
}

TEST(PanelSlots, sleigh_flies_only_on_christmas_eve_and_christmas) {
    for (int holiday = HOLIDAY_NONE; holiday < HOLIDAY_COUNT; ++holiday) {
        WorldPtr w = make_slot_world(7);
        w->holiday_mode = holiday;
        int sleighs = 0, signposts = 0;
        for (int32_t s = 0; s < 100; ++s) {
            PanelSlot slot;
            compute_panel_slot(w.get(), s, 0, &slot);
            sleighs += slot.carrier == CARRIER_SLEIGH;
            signposts += slot.carrier == CARRIER_SIGNPOST;
        }
        if (holiday == HOLIDAY_CHRISTMAS_EVE || holiday == HOLIDAY_CHRISTMAS) {
            // With signposts taking about 30 % of picks, roughly 70 sleighs are expected. The sum
            // check shows no third carrier appears on these days.
            EXPECT_GT(sleighs, 55) << holiday;
            EXPECT_EQ(sleighs + signposts, 100) << holiday;
        } else {
            EXPECT_EQ(sleighs, 0) << holiday;
        }
    }
}

TEST(PanelSlots, signpost_keeps_off_the_road_and_the_piers) {
    WorldPtr w = make_slot_world();
    const int32_t s = find_signpost_slot(w.get());
    ASSERT_GE(s, 0);
    PanelSlot slot;
    compute_panel_slot(w.get(), s, 0, &slot);
    const int32_t centre = slot.centre_x;

    struct Case {
        int holiday;
        int carrier;
    };
    // A blocked signpost has its pick replaced by 0.90, so the carrier becomes whatever 0.90 maps
    // to on that day.
    const Case by_day[] = {{HOLIDAY_NONE, CARRIER_BIRD_FLOCK},
                           {HOLIDAY_CHRISTMAS, CARRIER_SLEIGH},
                           {HOLIDAY_LUNAR_NEW_YEAR, CARRIER_BALLOON_PAIR}};
    for (const Case& c : by_day) {
        w->holiday_mode = c.holiday;
        w->road_active = 1;
        w->road_start_x = centre - 10.0;
        w->road_end_x = centre + 10.0;
        compute_panel_slot(w.get(), s, 0, &slot);
        EXPECT_FLOAT_EQ(slot.pick, 0.90f);
        EXPECT_EQ(slot.carrier, c.carrier) << c.holiday;
    }
    w->holiday_mode = HOLIDAY_NONE;
    // The road's ends themselves do not count as inside.
    w->road_start_x = centre;
    compute_panel_slot(w.get(), s, 0, &slot);
    EXPECT_EQ(slot.carrier, CARRIER_SIGNPOST);
    w->road_start_x = centre - 100.0;
    w->road_end_x = centre;
    compute_panel_slot(w.get(), s, 0, &slot);
    EXPECT_EQ(slot.carrier, CARRIER_SIGNPOST);
    w->road_active = 0;

    // A pier 7 px away is still too near; a forced signpost stands anyway.
    w->lake_active = 1;
    w->pier_length = 30;
    // As set here, the pier zone starts 12 px before lake_start_x, putting its edge 7 px from the
    // centre.
    w->lake_start_x = centre + 7.0 + 12.0;
    w->lake_end_x = centre + 2000.0;
    compute_panel_slot(w.get(), s, 0, &slot);
    EXPECT_EQ(slot.carrier, CARRIER_BIRD_FLOCK);
    // Forced value 1 is the signpost, and it wins over the pier rule.
    w->forced_carrier = 1;
    compute_panel_slot(w.get(), s, 0, &slot);
    EXPECT_EQ(slot.carrier, CARRIER_SIGNPOST);
    w->forced_carrier = 0;
    // Half a pixel further out is enough to clear the signpost.
    w->lake_start_x = centre + 7.5 + 12.0;
    compute_panel_slot(w.get(), s, 0, &slot);
    EXPECT_EQ(slot.carrier, CARRIER_SIGNPOST);
}

TEST(PanelSlots, a_slot_keeps_its_world_centre_and_screen_column_past_2_31_px) {
    // Ten years of running take the slots to index 44 million, world x 1.1e10.
    WorldPtr w = make_slot_world();
    // The slots 8589930 and 8589940 straddle 2^31 / 250 ≈ 8589934.6, where 250 s passes the int32
    // range. Slot 44000000 reaches world x 1.1e10.
    for (int64_t s : {INT64_C(40), INT64_C(8589930), INT64_C(8589940), INT64_C(44000000)}) {
        // The camera sits 40 px left of the slot's cell, so screen_x = (250 s + 125 + jitter) −
        // (250 s − 40) = 165 + jitter.
        const int64_t camera = 250 * s - 40;
        PanelSlot slot;
        compute_panel_slot(w.get(), s, camera, &slot);
        EXPECT_EQ(slot.slot, (int32_t)s);
        EXPECT_EQ(slot.centre_x, 250 * s + 125 + slot.jitter) << s;
        EXPECT_EQ(slot.screen_x, 165 + slot.jitter) << s;
    }
}

TEST(PanelSlots, every_view_draws_inside_the_buffer) {
    // Far camera positions, negative ones and a raised view, under the sanitizers.
    const double cameras[] = {0.0, -1.0e6, 4.0e5 + 0.5, 2147483000.0, -2147483000.0, 1.0e300};
    for (double camera : cameras) {
        for (int holiday : {HOLIDAY_NONE, HOLIDAY_CHRISTMAS}) {
            WorldPtr w = make_slot_world();
            w->camera_x = camera;
            w->holiday_mode = holiday;
            w->view_offset_y = holiday ? 60 : 0;
            // A negative scheme is planted so the check shows draw_info_carriers writes a scheme
            // in 0..23 for every camera.
            w->panel_scheme = -7;
            draw_info_carriers(w.get());
            EXPECT_GE(w->panel_scheme, 0);
            EXPECT_LT(w->panel_scheme, 24);
        }
    }
}

TEST(PanelSlots, slot_values_come_from_their_salted_hashes) {
    // Salts, keys and thresholds written out from the slot layout, so a wrong
    // salt or a swapped draw changes what a slot shows.
    for (uint32_t world_seed : {1u, 42u, 0xDEADBEEFu}) {
        WorldPtr w = make_slot_world(world_seed);
        const uint32_t seed = w->seed;
        const uint32_t scheme_key = (seed ^ 0xAB10u) * 0x9E3779B1u;
        const int strides[4] = {5, 7, 11, 13};
        // Each stride is coprime to 24, so stride × s alone visits all 24 schemes over 24 slots;
        // the wobble then adds 0 to 2.
        const int stride = strides[lowbias32(scheme_key ^ 0xDBB176E9u) & 3u];
        const int base = (int)(lowbias32(scheme_key ^ 0x4E623FBEu) % 24u);
        for (int32_t s = -40; s <= 40; ++s) {
            PanelSlot slot;
            compute_panel_slot(w.get(), s, 0, &slot);
            const uint32_t h = chain_hash((seed ^ 0x1AF0u) * 0x9E3779B1u, s);
            EXPECT_EQ(slot.slot_hash, h);
            EXPECT_EQ(slot.pick, hash_unit(place_hash((seed ^ 0x1AF0u) * 0x9E3779B1u, s)));
            const float j = hash_unit(lowbias32(h * 0x9E3779B1u + 0x0CFADA3Du));
            // j lies in [0, 1), and the cast truncates toward zero: j = 0.99 gives 19.6, which
            // becomes 19.
            EXPECT_EQ(slot.jitter, (int32_t)((j - 0.5f) * 40.0f));

            const int wobble = (int)(chain_hash((seed ^ 0xB1D2u) * 0x9E3779B1u, s) % 3u);
            // The double modulo keeps negative slots in range. Example: base + wobble = 0, stride
            // 13, s = -40 gives -520 % 24 = -16, then +24 = 8.
            EXPECT_EQ(choose_slot_scheme(w.get(), s), (((base + wobble + stride * s) % 24) + 24) % 24) << s;

            const uint32_t d = chain_hash((seed ^ 0x716Eu) * 0x9E3779B1u, s) % 100u;
            // The buckets give the five formats shares of 28, 18, 22, 18 and 14 out of 100.
            const int format = d < 28 ? 0 : d < 46 ? 1 : d < 68 ? 2 : d < 86 ? 3 : 4;
            EXPECT_EQ(choose_slot_date_format(w.get(), s), format) << s;
        }
    }
}

TEST(PanelSlots, signpost_keeps_out_of_a_lake_bed) {
    WorldPtr w = make_slot_world();
    const int32_t s = find_signpost_slot(w.get());
    ASSERT_GE(s, 0);
    PanelSlot slot;
    compute_panel_slot(w.get(), s, 0, &slot);
    w->lake_active = 1;
    w->pier_length = 0;
    // A 30-deep lake spanning ±150 px puts the bed under the slot centre below height 0, as
    // asserted. The signpost is then refused and the 0.90 pick yields a bird flock.
    w->lake_depth = 30.0f;
    w->lake_start_x = slot.centre_x - 150.0;
    w->lake_end_x = slot.centre_x + 150.0;
    ASSERT_LT(sample_terrain_height(w.get(), slot.centre_x), 0);
    compute_panel_slot(w.get(), s, 0, &slot);
    EXPECT_FLOAT_EQ(slot.pick, 0.90f);
    EXPECT_EQ(slot.carrier, CARRIER_BIRD_FLOCK);
}
