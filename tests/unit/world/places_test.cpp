#include <gtest/gtest.h>

#include "support/world_fixtures.h"
#include "world/places.h"

namespace {

// A lake from world x 1000 to 1300 with piers of 40 px at both ends.
WorldPtr make_pier_lake_world() {
    WorldPtr w = make_fresh_world(64, 64, 1);
    set_lake(w.get(), 1000.0, 1300.0, 30.0f, 0x1234u);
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
    for (const Case& c : cases) EXPECT_EQ(is_on_pier(w.get(), c.x), c.on) << c.x;
}

TEST(Places, near_a_pier_widens_the_pier_zones_by_7_px) {
    WorldPtr w = make_pier_lake_world();
    struct Case {
        double x;
        bool near;
    } cases[] = {{1000.0 - 19.0, true}, {1000.0 - 19.5, false}, {1000.0 + 40.0 + 7.0, true}, {1000.0 + 47.5, false},
                 {1150.0, false},       {1300.0 + 19.0, true},  {1300.0 + 19.5, false},      {1300.0 - 47.0, true}};
    for (const Case& c : cases) EXPECT_EQ(is_near_pier(w.get(), c.x), c.near) << c.x;
}

TEST(Places, no_piers_without_a_lake_with_piers) {
    WorldPtr w = make_pier_lake_world();
    w->pier_length = 0;
    EXPECT_FALSE(is_on_pier(w.get(), 1000.0));
    EXPECT_FALSE(is_near_pier(w.get(), 1000.0));
    w->pier_length = 40;
    w->lake_active = 0;
    EXPECT_FALSE(is_on_pier(w.get(), 1000.0));
    EXPECT_FALSE(is_near_pier(w.get(), 1000.0));
}
