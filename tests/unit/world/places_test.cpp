/*
 * Tests the place predicates over world x: pier zones at each end of a lake, a near-pier band 7 px
 * wider, road columns against the exact road span, the signpost refusal and the landmark site
 * check. Each test builds a fresh world with the fixtures, writes the lake, road or pier fields
 * directly, and probes positions just inside and just outside each boundary.
 */
#include <gtest/gtest.h>

#include "support/world_fixtures.h"
#include "world/places.h"

namespace {

// A lake from world x 1000 to 1300 with piers of 40 px at both ends.
WorldPtr make_pier_lake_world() {
    WorldPtr w = make_fresh_world(64, 64, 1);
    set_lake(w.get(), 1000.0, 1300.0, 30.0f, 0x1234u);
    // Piers exist only while pier_length is nonzero and the lake is active, as the third test
    // shows by clearing each one in turn.
    w->pier_length = 40;
    return w;
}

}  // namespace

TEST(Places, a_pier_reaches_its_length_into_the_lake_and_12_px_onto_the_shore) {
    WorldPtr w = make_pier_lake_world();
    struct Case {
        double x;
        bool on;
    } cases[] = {{1000.0 - 12.0, true}, {1000.0 - 12.5, false}, {1000.0 + 40.0, true}, {1000.0 + 40.5, false},
                 {1150.0, false},       {1300.0 + 12.0, true},  {1300.0 + 12.5, false}, {1300.0 - 40.0, true}};
    // The bounds are inclusive. Each pier reaches 12 px out onto the shore, so 988 is on and 987.5
    // is off. It reaches pier_length (40) into the lake, so 1040 is on and 1040.5 is off. The
    // right end mirrors this, and the lake's middle at 1150 is off.
    for (const Case& c : cases) EXPECT_EQ(is_on_pier(w.get(), c.x), c.on) << c.x;
}

TEST(Places, near_a_pier_widens_the_pier_zones_by_7_px) {
    WorldPtr w = make_pier_lake_world();
    struct Case {
        double x;
        bool near;
    } cases[] = {{1000.0 - 19.0, true}, {1000.0 - 19.5, false}, {1000.0 + 40.0 + 7.0, true}, {1000.0 + 47.5, false},
                 {1150.0, false},       {1300.0 + 19.0, true},  {1300.0 + 19.5, false},      {1300.0 - 47.0, true}};
    // The near zone is the pier zone widened by 7 on each side. It reaches 12 + 7 = 19 px outward,
    // so 981 is near and 980.5 is not. It reaches 40 + 7 = 47 px inward, so 1047 is near and
    // 1047.5 is not.
    for (const Case& c : cases) EXPECT_EQ(is_near_pier(w.get(), c.x), c.near) << c.x;
}

TEST(Places, no_piers_without_a_lake_with_piers) {
    WorldPtr w = make_pier_lake_world();
    // Zeroing pier_length alone turns off both predicates even though the lake stays active.
    w->pier_length = 0;
    EXPECT_FALSE(is_on_pier(w.get(), 1000.0));
    EXPECT_FALSE(is_near_pier(w.get(), 1000.0));
    w->pier_length = 40;
    // Clearing lake_active alone also turns off both predicates, with the piers still 40 px long.
    w->lake_active = 0;
    EXPECT_FALSE(is_on_pier(w.get(), 1000.0));
    EXPECT_FALSE(is_near_pier(w.get(), 1000.0));
}

TEST(Places, a_road_column_takes_the_span_as_the_terrain_does_and_the_road_span_compares_exactly) {
    WorldPtr w = make_fresh_world(64, 64, 1);
    w->road_active = 1;
    // With fractional edges 1000.5 and 2000.25, column 1000 falls before the start and 2001 after
    // the end. Columns 1001 and 2000 lie inside, so for these values the float column test and the
    // double span test agree.
    w->road_start_x = 1000.5;
    w->road_end_x = 2000.25;
    struct Case {
        int64_t x;
        bool inside;
    } cases[] = {{1000, false}, {1001, true}, {2000, true}, {2001, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(is_road_column(w.get(), c.x), c.inside) << c.x;
        EXPECT_EQ(is_inside_road_span(w.get(), (double)c.x), c.inside) << c.x;
    }
    // In single precision 1000000.99 rounds up to 1000001: the terrain does
    // not level that column yet, while the exact span already holds it.
    w->road_start_x = 1000000.99;
    w->road_end_x = 1002000.0;
    EXPECT_FALSE(is_road_column(w.get(), 1000001));
    EXPECT_TRUE(is_inside_road_span(w.get(), 1000001.0));
    w->road_active = 0;
    // Clearing road_active turns off both checks, even for a column well inside the span.
    EXPECT_FALSE(is_road_column(w.get(), 1000500));
    EXPECT_FALSE(is_inside_road_span(w.get(), 1000500.0));
}

TEST(Places, a_lake_bed_the_road_or_a_pier_is_no_place_for_a_signpost) {
    WorldPtr w = make_pier_lake_world();
    w->road_active = 1;
    w->road_start_x = 2000.0;
    w->road_end_x = 2600.0;
    struct Case {
        const char* what;
        int64_t x;
        bool refused;
    } cases[] = {{"the lake bed", 1150, true},       {"a pier's shore end", 1305, true},
                 {"dry ground", 1700, false},         {"the road", 2300, true},
                 {"just past the road's end", 2600, false}};
    // The refusal covers the lake bed, the pier's 12 px shore end (1305 is 5 px past 1300) and the
    // road. A column exactly at road_end_x is not refused, so the road part excludes its end
    // value.
    for (const Case& c : cases) EXPECT_EQ(is_lake_road_or_pier(w.get(), c.x), c.refused) << c.what;
}

TEST(Places, a_landmark_needs_low_ground_clear_of_the_road) {
    WorldPtr w = make_fresh_world(64, 64, 3);
    // A place the plain ground allows: low at the centre and 28 px either side.
    int64_t site = -1;
    // The scan takes the first accepted column in 5000..8999 for this seed. The ASSERT below stops
    // the test if no such site exists.
    for (int64_t x = 5000; x < 9000 && site < 0; ++x)
        if (is_landmark_site(w.get(), x)) site = x;
    ASSERT_GE(site, 0);
    // A road whose span reaches 40 px to the right of the centre refuses it.
    w->road_active = 1;
    // A start of 39.5 px past the site puts column site + 40, where the right-hand probe lands,
    // inside the road. This matches the earlier case where a start of 1000.5 made 1001 the first
    // road column.
    w->road_start_x = (double)site + 39.5;
    w->road_end_x = (double)site + 600.0;
    EXPECT_FALSE(is_landmark_site(w.get(), site));
    w->road_start_x = (double)site + 40.0;  // only touches the probe
    EXPECT_TRUE(is_landmark_site(w.get(), site));
}
