#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "art/hero_art.h"
#include "art/vehicle_specs.h"
#include "land_vehicle_pictures.h"
#include "paint/hero_figure.h"
#include "support/primitive_canvas.h"
#include "support/world_ptr.h"
#include "vehicles/land_vehicles.h"
#include "vehicles/vehicles.h"
#include "world/terrain.h"

using primitive_canvas::Canvas;
using primitive_canvas::SENTINEL;

namespace {

constexpr uint32_t BACKGROUND = 0x808080;
constexpr uint32_t PICTURE_TRIP_HASH = 0x3962A703;

// The colour a picture letter stands for; '.' is the untouched background.
uint32_t ink_of(const VehiclePicture& picture, char letter, uint32_t untouched) {
    if (letter == '.') return untouched;
    for (const PictureInk& ink : picture.legend)
        if (ink.letter == letter) return ink.rgb;
    ADD_FAILURE() << picture.name << ": no ink for '" << letter << "'";
    return 0;
}

// The buffer region read back as picture letters ('?' for a colour the
// legend lacks, '*' for a masked pixel), for readable failures.
std::vector<std::string> read_picture(const Canvas& canvas, const VehiclePicture& picture, int column0, int row0,
                                      uint32_t untouched, const std::vector<bool>* mask) {
    std::vector<std::string> rows;
    for (size_t r = 0; r < picture.rows.size(); ++r) {
        std::string row;
        const int width = (int)std::string(picture.rows[r]).size();
        for (int c = 0; c < width; ++c) {
            const int x = column0 + c, y = row0 + (int)r;
            if (mask && (*mask)[(size_t)y * (size_t)canvas.world->width + (size_t)x]) {
                row += '*';
                continue;
            }
            const uint32_t p = canvas.at(x, y);
            char letter = p == untouched ? '.' : '?';
            for (const PictureInk& ink : picture.legend)
                if (letter == '?' && ink.rgb == p) letter = ink.letter;
            row += letter;
        }
        rows.push_back(row);
    }
    return rows;
}

// Every pixel of the region against the picture, masked pixels skipped.
void expect_picture(const Canvas& canvas, const VehiclePicture& picture, int column0, int row0, uint32_t untouched,
                    const std::vector<bool>* mask = nullptr) {
    int wrong = 0;
    for (size_t r = 0; r < picture.rows.size(); ++r) {
        const std::string row = picture.rows[r];
        for (size_t c = 0; c < row.size(); ++c) {
            const int x = column0 + (int)c, y = row0 + (int)r;
            if (mask && (*mask)[(size_t)y * (size_t)canvas.world->width + (size_t)x]) continue;
            wrong += canvas.at(x, y) != ink_of(picture, row[c], untouched);
        }
    }
    if (wrong == 0) return;
    std::string shown;
    const std::vector<std::string> got = read_picture(canvas, picture, column0, row0, untouched, mask);
    for (size_t r = 0; r < got.size(); ++r) shown += std::string(picture.rows[r]) + "   " + got[r] + "\n";
    ADD_FAILURE() << picture.name << ": " << wrong << " pixels differ (expected   drawn)\n" << shown;
}

void set_daylight(World* w) {
    w->palette.sky_middle = 0xFFFFFF;  // luma far above 150: no darkness
    w->altitude_factor = 0.0f;
}

enum HeroLook { SEATED, STANDING, FACE };

// The pixels the hero alone touches at a place: drawn over two different
// backgrounds so that every blended halo pixel shows too.
std::vector<bool> hero_mask(int width, int height, int total_time, HeroLook look, int x, int y) {
    std::vector<bool> mask((size_t)width * (size_t)height, false);
    for (uint32_t fill : {0x000000u, 0xFFFFFFu}) {
        Canvas canvas(width, height, 0, fill);
        canvas.get()->total_time = total_time;
        if (look == FACE)
            draw_iridescent_sprite(canvas.get(), hero_face_small, HERO_FACE_SMALL_ROWS, HERO_FACE_SMALL_WIDTH, x, y, 0);
        else
            draw_hero_figure(canvas.get(), x, y, look == SEATED ? HERO_POSE_SEATED : HERO_POSE_STAND, 0, 0);
        for (size_t i = 0; i < mask.size(); ++i) mask[i] = mask[i] || canvas.pixels[i] != fill;
    }
    return mask;
}

// A road vehicle drawn as the pictures show it: rear end at column 1, ground on the last row.
struct RoadVehicleScene {
    Canvas canvas;
    int x;
    int ground_y;
    RoadVehicleScene(uint32_t kind, int width, int height) : canvas(width, height, 0, BACKGROUND) {
        World* w = canvas.get();
        set_daylight(w);
        w->vehicle_kind = kind;
        w->total_time = 100.0;
        w->hero_speed = 7.0f;
        w->hero_x = 50000.0;
        x = 1 + vehicle_spec_of(kind)->length / 2;
        ground_y = height - 1;
    }
    LandVehicleFrame frame() const {
        LandVehicleFrame f = land_vehicle_frame(canvas.world.get(), x, ground_y, 0);
        f.trip_hash = PICTURE_TRIP_HASH;
        return f;
    }
    void draw(const LandVehicleFrame& f) { draw_land_vehicle(canvas.get(), x, &f); }
};

int picture_width(const VehiclePicture& picture) {
    size_t width = 0;
    for (const char* row : picture.rows) width = std::max(width, std::string(row).size());
    return (int)width;
}

}  // namespace

TEST(VehicleWheels, match_their_pictures_at_rest) {
    Canvas canvas(64, 11);
    World* w = canvas.get();
    w->hero_x = 0.0;
    draw_car_wheel(w, 2, 11);
    draw_bicycle_wheel(w, 16, 11);
    draw_wheel(w, 28, 11, 8, 0xC8CCD8);
    draw_wheel(w, 40, 11, 7, 0xC8CCD8);
    draw_wheel(w, 50, 11, 11, 0xB8BCC8);
    expect_picture(canvas, wheels_picture, 0, 0, SENTINEL);
}

TEST(VehicleWheels, turn_by_exactly_the_distance_rolled) {
    // One radian of turn: 5.5 px for the car wheel's bolts, 4 px for the dots
    // of the 8 px wheel and for the bicycle's spokes. Wheels stand on row 11.
    struct Case {
        const char* name;
        double hero_x;
        int x, y;
        uint32_t rgb;
        void (*draw)(World*);
    } cases[] = {
        {"car wheel at rest", 0.0, 7, 5, 0x3A3F4C, [](World* w) { draw_car_wheel(w, 0, 11); }},
        {"car wheel", 5.5, 6, 7, 0x3A3F4C, [](World* w) { draw_car_wheel(w, 0, 11); }},
        {"bicycle wheel", 4.0, 5, 6, 0xD8D8E6, [](World* w) { draw_bicycle_wheel(w, 0, 11); }},
        {"wheel", 4.0, 5, 8, 0xFFFFFF, [](World* w) { draw_wheel(w, 0, 11, 8, 0xC8CCD8); }},
        {"wheel, other dot", 4.0, 2, 5, 0xFFFFFF, [](World* w) { draw_wheel(w, 0, 11, 8, 0xC8CCD8); }},
    };
    for (const Case& c : cases) {
        Canvas rest(11, 11), rolled(11, 11);
        c.draw(rest.get());
        rolled.get()->hero_x = c.hero_x;
        c.draw(rolled.get());
        EXPECT_EQ(rolled.at(c.x, c.y), c.rgb) << c.name;
        if (c.hero_x != 0.0) {
            EXPECT_NE(rest.at(c.x, c.y), c.rgb) << c.name;
        }
    }
}

TEST(VehicleWheels, turn_after_years_of_running_as_they_turn_near_the_start) {
    // A wheel that has rolled X px shows the picture of one that has rolled X
    // less a whole number of turns; ten years take X to 1.1e10 px, where a
    // float angle would keep no fraction of a turn.
    struct Case {
        const char* name;
        double radius;
        void (*draw)(World*);
    } cases[] = {
        {"car wheel", 5.5, [](World* w) { draw_car_wheel(w, 0, 11); }},
        {"bicycle wheel", 4.0, [](World* w) { draw_bicycle_wheel(w, 0, 11); }},
        {"wheel", 4.0, [](World* w) { draw_wheel(w, 0, 11, 8, 0xC8CCD8); }},
    };
    for (const Case& c : cases) {
        const double turn = 6.283185307179586 * c.radius;
        for (double far : {2200000000.3, 11000000002.7, 11000000004.1}) {
            Canvas there(11, 11), here(11, 11);
            there.get()->hero_x = far;
            here.get()->hero_x = far - floor(far / turn) * turn;
            c.draw(there.get());
            c.draw(here.get());
            EXPECT_EQ(there.pixels, here.pixels) << c.name << " at " << far;
        }
    }
}

TEST(VehicleWheels, a_wheel_without_a_diameter_draws_nothing_and_edges_clip) {
    Canvas canvas(20, 20);
    for (int diameter : {0, -1, -7, INT_MIN}) draw_wheel(canvas.get(), 5, 15, diameter, 0xC8CCD8);
    EXPECT_EQ(canvas.count_changed(), 0);
    // Half off the left and bottom edges: only the pixels inside are written.
    Canvas whole(24, 24), clipped(8, 8);
    draw_car_wheel(whole.get(), 3, 11);
    draw_car_wheel(clipped.get(), -5, 3);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_EQ(clipped.at(c, r), whole.at(c + 8, r + 8)) << c << "," << r;
}

TEST(HeadlightBeam, strength_falls_along_a_widening_dithered_cone) {
    // Lit rows of a few columns at darkness 1 (strength 46 - 2 i), beam anchored at row 20.
    struct Column {
        int i;
        std::vector<int> rows;
    } columns[] = {
        {0, {20}}, {1, {19, 21}}, {4, {18, 20, 22}}, {7, {20, 22}}, {21, {18, 20, 22, 24, 26, 28}},
    };
    Canvas canvas(40, 40, 0, 0x000000);
    draw_headlight_beam(canvas.get(), 5, 20, 1.0f);
    for (const Column& column : columns) {
        const int x = 5 + 2 + column.i;
        const uint32_t lit = blend_rgb(0x000000, 0xFFF2B0, 46 - 2 * column.i);
        for (int y = 0; y < 40; ++y) {
            const bool expected = std::find(column.rows.begin(), column.rows.end(), y) != column.rows.end();
            EXPECT_EQ(canvas.at(x, y), expected ? lit : 0x000000u) << "i " << column.i << " row " << y;
        }
    }
    // Nothing left of the cone's first column or past its 22nd.
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 7; ++x) EXPECT_EQ(canvas.at(x, y), 0x000000u);
        for (int x = 29; x < 40; ++x) EXPECT_EQ(canvas.at(x, y), 0x000000u);
    }
}

TEST(HeadlightBeam, switches_on_at_a_quarter_darkness_with_an_unclamped_strength) {
    struct Case {
        float darkness;
        int first_strength;  // at the cone's first column; -1 for no beam
    } cases[] = {
        {1.0f, 46},
        {0.25f, 11},
        {std::nextafter(0.25f, 0.0f), -1},
        {std::numeric_limits<float>::quiet_NaN(), -1},
        {0.0f, -1},
    };
    for (const Case& c : cases) {
        Canvas canvas(40, 40, 0, BACKGROUND);
        draw_headlight_beam(canvas.get(), 0, 20, c.darkness);
        if (c.first_strength < 0) {
            for (uint32_t p : canvas.pixels) ASSERT_EQ(p, BACKGROUND) << c.darkness;
            continue;
        }
        EXPECT_EQ(canvas.at(2, 20), blend_rgb(BACKGROUND, 0xFFF2B0, c.first_strength)) << c.darkness;
    }
    // At 0.25 the seventh column has strength -1: its lit pixels turn slightly darker.
    Canvas canvas(40, 40, 0, BACKGROUND);
    draw_headlight_beam(canvas.get(), 0, 20, 0.25f);
    EXPECT_EQ(canvas.at(2 + 6, 20), 0x7F7F7Fu);
}

TEST(RoadVehicles, match_their_pictures) {
    struct Case {
        uint32_t kind;
        const VehiclePicture* picture;
        HeroLook look;
        int hero_dx;  // from the rear end
        int hero_dy;  // top row above the ground
    } cases[] = {
        {VEHICLE_BICYCLE, &bicycle_picture, SEATED, 1, -21},
        {VEHICLE_MOPED, &moped_picture, SEATED, 1, -20},
        {VEHICLE_CONVERTIBLE, &convertible_picture, SEATED, 8, -16},
        {VEHICLE_CAR, &car_picture, FACE, 16, -11},
        {VEHICLE_PICKUP, &pickup_picture, FACE, 23, -13},
        {VEHICLE_FORKLIFT, &forklift_picture, SEATED, 5, -21},
        {VEHICLE_SEMI_TRUCK, &semi_truck_picture, FACE, 70, -16},
        {VEHICLE_SCHOOL_BUS, &school_bus_picture, FACE, 44, -16},
        {VEHICLE_SKATEBOARD, &skateboard_picture, STANDING, 5, -17},
        {VEHICLE_UNICYCLE, &unicycle_picture, STANDING, 4, -22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture->name);
        const int width = picture_width(*c.picture);
        const int height = (int)c.picture->rows.size();
        RoadVehicleScene scene(c.kind, width, height);
        scene.draw(scene.frame());
        const std::vector<bool> mask = hero_mask(width, height, 100, c.look, 1 + c.hero_dx, scene.ground_y + c.hero_dy);
        expect_picture(scene.canvas, *c.picture, 0, 0, BACKGROUND, &mask);
    }
}

TEST(RoadVehicles, the_hero_covers_the_parts_drawn_before_it_and_hides_behind_the_later_ones) {
    // A part given as x a0..a1, y c0..c1 from the rear end and the body row.
    struct Part {
        int a0, a1, c0, c1;
    };
    struct Case {
        uint32_t kind;
        const VehiclePicture* picture;
        HeroLook look;
        int hero_dx, hero_dy;
        std::vector<Part> later;   // parts drawn after the hero where it sits
        const char* later_letters; // picture letters drawn after it (the unicycle's arms)
    } cases[] = {
        {VEHICLE_BICYCLE, &bicycle_picture, SEATED, 1, -21, {}, ""},  // over the legs
        {VEHICLE_MOPED, &moped_picture, SEATED, 1, -20, {}, ""},
        {VEHICLE_CONVERTIBLE, &convertible_picture, SEATED, 8, -16,
         {{1, 32, -8, -3}, {1, 9, -9, -9}, {22, 32, -9, -9}, {17, 19, -10, -10}, {20, 21, -13, -9}}, ""},
        {VEHICLE_CAR, &car_picture, FACE, 16, -11, {}, ""},
        {VEHICLE_PICKUP, &pickup_picture, FACE, 23, -13, {{29, 30, -13, -9}}, ""},  // windscreen
        // The counterweight, its last slot, the body and the overhead guard.
        {VEHICLE_FORKLIFT, &forklift_picture, SEATED, 5, -21,
         {{0, 6, -12, -6}, {7, 7, -10, -7}, {0, 18, -9, -4}, {2, 2, -23, -12}, {17, 17, -23, -12}, {1, 18, -23, -23}},
         ""},
        {VEHICLE_SEMI_TRUCK, &semi_truck_picture, FACE, 70, -16, {{76, 77, -15, -4}}, ""},  // grille
        {VEHICLE_SCHOOL_BUS, &school_bus_picture, FACE, 44, -16, {}, ""},
        {VEHICLE_SKATEBOARD, &skateboard_picture, STANDING, 5, -17, {}, ""},
        {VEHICLE_UNICYCLE, &unicycle_picture, STANDING, 4, -22, {}, "i"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture->name);
        const int width = picture_width(*c.picture);
        const int height = (int)c.picture->rows.size();
        RoadVehicleScene scene(c.kind, width, height);
        scene.draw(scene.frame());
        // The picture with the hero drawn over it, then the later parts laid
        // back over the hero: every pixel of the vehicle must match that.
        Canvas expected(width, height, 0, BACKGROUND);
        World* e = expected.get();
        for (int y = 0; y < height; ++y) {
            const std::string row = c.picture->rows[(size_t)y];
            for (int x = 0; x < (int)row.size(); ++x)
                expected.pixels[(size_t)y * (size_t)width + (size_t)x] = ink_of(*c.picture, row[(size_t)x], BACKGROUND);
        }
        const std::vector<uint32_t> bare = expected.pixels;
        e->total_time = 100.0;
        const int hero_x = 1 + c.hero_dx, hero_y = scene.ground_y + c.hero_dy;
        if (c.look == FACE)
            draw_iridescent_sprite(e, hero_face_small, HERO_FACE_SMALL_ROWS, HERO_FACE_SMALL_WIDTH, hero_x, hero_y, 0);
        else
            draw_hero_figure(e, hero_x, hero_y, c.look == SEATED ? HERO_POSE_SEATED : HERO_POSE_STAND, 0, 0);
        int covered = 0;
        for (int y = 0; y < height; ++y) {
            const std::string row = c.picture->rows[(size_t)y];
            for (int x = 0; x < (int)row.size(); ++x) {
                const int a = x - 1, part_row = y - scene.ground_y;
                bool later = std::string(c.later_letters).find(row[(size_t)x]) != std::string::npos;
                for (const Part& p : c.later)
                    later = later || (a >= p.a0 && a <= p.a1 && part_row >= p.c0 && part_row <= p.c1);
                const size_t i = (size_t)y * (size_t)width + (size_t)x;
                if (!later) continue;
                covered += expected.pixels[i] != bare[i];
                expected.pixels[i] = bare[i];
            }
        }
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(scene.canvas.at(x, y), expected.at(x, y)) << "column " << x << " row " << y;
        EXPECT_EQ(covered > 0, !c.later.empty() || *c.later_letters) << "a later part must overlap the hero";
    }
}

TEST(RoadVehicles, a_kind_past_the_table_draws_the_convertible) {
    RoadVehicleScene convertible(VEHICLE_CONVERTIBLE, 60, 30), unknown(VEHICLE_KIND_COUNT, 60, 30),
        huge(0xFFFFFFFFu, 60, 30);
    convertible.draw(convertible.frame());
    unknown.draw(unknown.frame());
    huge.draw(huge.frame());
    EXPECT_EQ(unknown.canvas.pixels, convertible.canvas.pixels);
    EXPECT_EQ(huge.canvas.pixels, convertible.canvas.pixels);
}

TEST(RoadVehicles, the_beam_shows_from_a_quarter_darkness_except_on_forklift_and_skateboard) {
    for (uint32_t kind = 0; kind < VEHICLE_BUGGY; ++kind) {
        RoadVehicleScene day(kind, 120, 40), dusk(kind, 120, 40);
        day.draw(day.frame());
        LandVehicleFrame f = dusk.frame();
        f.darkness = 0.25f;
        dusk.draw(f);
        const VehicleSpec* spec = vehicle_spec_of(kind);
        const bool has_beam = kind != VEHICLE_FORKLIFT && kind != VEHICLE_SKATEBOARD;
        EXPECT_EQ(day.canvas.pixels != dusk.canvas.pixels, has_beam) << kind;
        if (!has_beam) continue;
        // The cone's far end, past every body, at the lamp's height.
        const int tip = 1 + spec->headlight_x + 2 + 21;
        const int lamp_row = dusk.ground_y - spec->headlight_height - 1;
        bool changed = false;
        for (int y = lamp_row - 8; y <= lamp_row + 8; ++y) changed = changed || dusk.canvas.at(tip, y) != BACKGROUND;
        EXPECT_TRUE(changed) << kind;
    }
}

TEST(LandVehicleFrame, darkness_bounce_and_trip_colours_come_from_the_world) {
    WorldPtr world(world_create(320, 180, 1));
    ASSERT_TRUE(world);
    World* w = world.get();
    w->vehicle_kind = VEHICLE_CAR;
    w->seed = 1;
    w->road_start_x = 1000.7;
    w->palette.sky_middle = 0xFFFFFF;
    w->altitude_factor = 0.0f;
    w->hero_speed = 8.0f;
    w->total_time = 0.2;  // sinf(1.6) > 0.7: a jolt, once the speed is above 8
    LandVehicleFrame f = land_vehicle_frame(w, 100, 150, 1);
    EXPECT_EQ(f.left, 100 - 19);
    EXPECT_EQ(f.trip_hash, 0x75152249u);  // keyed by trunc(road_start_x) 1000 and the seed
    EXPECT_EQ(f.darkness, 0.0f);
    EXPECT_EQ(f.body_y, 150);  // 8 px/s is not moving fast enough to jolt
    EXPECT_EQ(f.blink, 1);

    w->hero_speed = 8.5f;
    w->hero_x += 12345.0;
    w->altitude_factor = 0.6f;
    f = land_vehicle_frame(w, 100, 150, 0);
    EXPECT_EQ(f.body_y, 149);
    EXPECT_EQ(f.darkness, 0.6f);
    EXPECT_EQ(f.trip_hash, 0x75152249u);  // the same all through the trip

    // A night sky outweighs a lower altitude; a NaN altitude is ignored.
    w->palette.sky_middle = 0x000000;
    w->altitude_factor = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(land_vehicle_frame(w, 100, 150, 0).darkness, 1.0f);
    w->palette.sky_middle = 0xFFFFFF;
    EXPECT_EQ(land_vehicle_frame(w, 100, 150, 0).darkness, 0.0f);

    w->road_start_x = 2000.0;
    EXPECT_NE(land_vehicle_frame(w, 100, 150, 0).trip_hash, 0x75152249u);
}

TEST(RoadVehicles, the_bicycle_and_skateboard_ignore_the_jolt_and_the_rest_ride_it) {
    for (uint32_t kind = 0; kind < VEHICLE_BUGGY; ++kind) {
        RoadVehicleScene level(kind, 90, 40), jolted(kind, 90, 40);
        level.draw(level.frame());
        LandVehicleFrame f = jolted.frame();
        f.body_y = f.ground_y - 1;
        jolted.draw(f);
        const bool rides_the_jolt = kind != VEHICLE_BICYCLE && kind != VEHICLE_SKATEBOARD;
        EXPECT_EQ(level.canvas.pixels != jolted.canvas.pixels, rides_the_jolt) << kind;
        // The ground shadow and the lowest row of the wheels stay on the ground.
        for (int x = 0; x < 90; ++x)
            EXPECT_EQ(jolted.canvas.at(x, level.ground_y), level.canvas.at(x, level.ground_y)) << kind << " " << x;
    }
}

TEST(Skateboard, hops_every_few_seconds_and_dips_while_pushing) {
    // Grip tape row (6 above the board's base row) and the kicks' rows tell
    // the hop and the board's tilt; the rider stands 17 rows above the base.
    struct Case {
        float speed;
        double time;
        int hop;
        int tail_top;  // top row of the tail kick, above the ground
        int nose_top;
        bool dip;
    } cases[] = {
        {9.9f, 2.5, 0, -7, -7, false},    // below 10 px/s: never a hop
        {10.0f, 2.5, 6, -13, -14, false}, // p = 0.2: the nose lifts first
        {10.0f, 2.7, 6, -12, -13, false}, // p = 0.4: then the tail drops
        {10.0f, 4.1, 0, -7, -7, false},   // at exactly 10 the rider does not dip between hops
        {11.0f, 4.1, 0, -7, -7, true},    // faster: a dip in the first half second of two
        {11.0f, 4.6, 0, -7, -7, false},
    };
    for (const Case& c : cases) {
        RoadVehicleScene scene(VEHICLE_SKATEBOARD, 40, 40);
        World* w = scene.canvas.get();
        w->hero_speed = c.speed;
        w->total_time = c.time;
        scene.draw(scene.frame());
        const int g = scene.ground_y;
        const uint32_t paint = 0x2FC4B2;
        EXPECT_EQ(scene.canvas.at(1 + 2, g - c.hop - 6), 0x23232Eu) << c.time;  // grip tape
        EXPECT_EQ(scene.canvas.at(1 + 0, g + c.tail_top), paint) << c.time;
        EXPECT_NE(scene.canvas.at(1 + 0, g + c.tail_top - 1), paint) << c.time;
        EXPECT_EQ(scene.canvas.at(1 + 21, g + c.nose_top), paint) << c.time;
        EXPECT_NE(scene.canvas.at(1 + 21, g + c.nose_top - 1), paint) << c.time;
        // The rider: exactly the figure alone at its place, above the kicks.
        const int rider_top = g - c.hop - 17 + (c.dip ? 1 : 0);
        Canvas alone(40, 40, 0, BACKGROUND);
        alone.get()->total_time = c.time;
        draw_hero_figure(alone.get(), 1 + 5, rider_top, HERO_POSE_STAND, 0, 0);
        int differing = 0;
        for (int y = 0; y < rider_top + 10; ++y)
            for (int x = 3; x < 20; ++x) differing += alone.at(x, y) != scene.canvas.at(x, y);
        EXPECT_EQ(differing, 0) << c.time;
    }
}

namespace {

// A 60 x 44 world standing in for the buggy's scratch buffer.
struct BuggyLayerCanvas {
    Canvas canvas{BUGGY_SCRATCH_WIDTH, BUGGY_SCRATCH_HEIGHT, 0, BUGGY_TRANSPARENT};
};

// The buggy's picture region: buffer columns 4.., first row given; nothing
// may be drawn anywhere else.
void expect_layer(const Canvas& canvas, const VehiclePicture& picture, int first_row) {
    expect_picture(canvas, picture, 4, first_row, BUGGY_TRANSPARENT);
    const int last_row = first_row + (int)picture.rows.size() - 1;
    const int last_column = 4 + picture_width(picture) - 1;
    for (int y = 0; y < BUGGY_SCRATCH_HEIGHT; ++y)
        for (int x = 0; x < BUGGY_SCRATCH_WIDTH; ++x)
            if (y < first_row || y > last_row || x < 4 || x > last_column) {
                EXPECT_EQ(canvas.at(x, y), BUGGY_TRANSPARENT) << picture.name << " " << x << "," << y;
            }
}

// A real world with the hero's buggy at screen column 100 where the ground
// under the front wheel stands `rise` rows above the ground under the rear one.
struct BuggyScene {
    WorldPtr world{world_create(320, 180, 7)};
    int x = 100;
    int back = 0;
    bool found = false;
    explicit BuggyScene(int rise) {
        World* w = world.get();
        w->vehicle_kind = VEHICLE_BUGGY;
        w->palette.sky_middle = 0xFFFFFF;
        w->altitude_factor = 0.0f;
        w->total_time = 0.0;
        for (int c = 0; c < 200000 && !found; c += 7) {
            const int rear = sample_terrain_height(w, x + c - 12);
            const int front = sample_terrain_height(w, x + c + 11);
            if (front - rear != rise) continue;
            w->camera_x = c;
            back = w->ground_row - rear;
            found = true;
        }
    }
};

// Where the opaque pixels of a layer, drawn upright, appear in the world when
// buffer column k is shifted by shift(k) rows below the buffer's ground line.
template <typename Shift>
int count_misplaced_pixels(const World* w, const Canvas& layer, int x, Shift shift,
                           std::initializer_list<int> columns) {
    int misplaced = 0, opaque = 0;
    for (int k : columns)
        for (int r = 0; r < BUGGY_SCRATCH_HEIGHT; ++r) {
            const uint32_t p = layer.at(k, r);
            if (p == BUGGY_TRANSPARENT) continue;
            ++opaque;
            const int row = r - 40 + shift(k) + w->view_offset_y;
            misplaced += w->pixels[(size_t)row * (size_t)w->width + (size_t)(x - 30 + k)] != p;
        }
    EXPECT_GE(opaque, 2 * (int)columns.size() - 4);  // the columns checked must hold the layer
    return misplaced;
}

}  // namespace

TEST(BuggyLayers, match_their_pictures_after_the_arches_are_cut) {
    BuggyLayerCanvas back;
    draw_buggy_back_layer(back.canvas.get(), 0.0f, 0.0f);  // by day, the pennant over the antenna's left
    cut_buggy_arches(back.canvas.get());
    expect_layer(back.canvas, buggy_back_layer_picture, 5);

    BuggyLayerCanvas front;
    draw_buggy_front_layer(front.canvas.get(), 1);  // orange
    cut_buggy_arches(front.canvas.get());
    expect_layer(front.canvas, buggy_front_layer_picture, 14);
}

TEST(BuggyLayers, lamps_pennant_and_paint_follow_darkness_time_and_trip) {
    struct Case {
        float darkness;
        float time;
        uint32_t lamp;
        int pennant_left;  // first orange column of the pennant's lower row
    } cases[] = {
        {0.3f, 0.0f, 0xE8E8F0, 9},
        {std::nextafter(0.3f, 1.0f), 0.0f, 0xFFF59A, 9},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0xE8E8F0, 9},
        {1.0f, 0.5f, 0xFFF59A, 10},  // sinf(4.5) < -0.5: one column right, over the antenna
    };
    for (const Case& c : cases) {
        BuggyLayerCanvas layer;
        draw_buggy_back_layer(layer.canvas.get(), c.darkness, c.time);
        EXPECT_EQ(layer.canvas.at(21, 7), c.lamp) << c.darkness;
        EXPECT_EQ(layer.canvas.at(c.pennant_left, 8), 0xFF8A2Au) << c.time;
        EXPECT_NE(layer.canvas.at(c.pennant_left - 1, 8), 0xFF8A2Au) << c.time;
    }
    // Lilac: body, its top, bottom and second-lowest rows.
    BuggyLayerCanvas lilac;
    draw_buggy_front_layer(lilac.canvas.get(), 5);
    EXPECT_EQ(lilac.canvas.at(30, 29), 0xA77BF0u);
    EXPECT_EQ(lilac.canvas.at(30, 27), 0xC1A3F5u);
    EXPECT_EQ(lilac.canvas.at(30, 33), 0x5B4384u);
    EXPECT_EQ(lilac.canvas.at(30, 32), 0x8562C0u);
}

TEST(Buggy, is_sheared_onto_the_ground_between_its_wheels_and_leaves_the_world_as_it_was) {
    // Level: every column lands as drawn, its row 40 on the ground row.
    {
        BuggyScene scene(0);
        ASSERT_TRUE(scene.found);
        World* w = scene.world.get();
        const World before = *w;
        draw_hero_land_vehicle(w, scene.x, 0, 0);
        EXPECT_EQ(w->width, before.width);
        EXPECT_EQ(w->height, before.height);
        EXPECT_EQ(w->pixels, before.pixels);
        EXPECT_EQ(w->view_offset_y, before.view_offset_y);
        BuggyLayerCanvas front;
        draw_buggy_front_layer(front.canvas.get(), land_vehicle_frame(w, scene.x, 0, 0).trip_hash);
        cut_buggy_arches(front.canvas.get());
        const int back = scene.back;
        std::initializer_list<int> every_column = {0,  4,  8,  10, 11, 12, 14, 18, 20, 24, 26, 28, 30,
                                                   32, 34, 36, 38, 40, 44, 46, 48, 49, 50, 51, 52, 59};
        EXPECT_EQ(count_misplaced_pixels(w, front.canvas, scene.x, [back](int) { return back; }, every_column), 0);
    }
    // The front wheel's ground 4 rows higher: relative to the rear wheel's
    // column, column 41 rises 4 rows and column 52 (the bumper) 6.
    {
        BuggyScene scene(4);
        ASSERT_TRUE(scene.found);
        World* w = scene.world.get();
        draw_hero_land_vehicle(w, scene.x, 0, 0);
        BuggyLayerCanvas front;
        draw_buggy_front_layer(front.canvas.get(), land_vehicle_frame(w, scene.x, 0, 0).trip_hash);
        cut_buggy_arches(front.canvas.get());
        const int back = scene.back;
        const auto shift = [back](int k) { return back + (k == 18 ? 0 : (k == 41 ? -4 : -6)); };
        EXPECT_EQ(count_misplaced_pixels(w, front.canvas, scene.x, shift, {18, 41, 52}), 0);
    }
}

TEST(Buggy, seats_the_hero_between_its_layers_under_a_scrolled_view) {
    // On level ground with the view scrolled: the wheels, the back layer, the
    // seated hero and the front layer, each over the one before, every layer
    // row 40 on the ground row, all shifted by the view offset alone.
    BuggyScene scene(0);
    ASSERT_TRUE(scene.found);
    World* w = scene.world.get();
    w->view_offset_y = 6;
    const size_t size = (size_t)w->width * (size_t)w->height;
    std::fill(w->pixels, w->pixels + size, BACKGROUND);
    World expected_world = *w;
    std::vector<uint32_t> expected(size, BACKGROUND);
    expected_world.pixels = expected.data();

    draw_hero_land_vehicle(w, scene.x, 0, 0);

    BuggyLayerCanvas back_layer, front_layer;
    draw_buggy_back_layer(back_layer.canvas.get(), 0.0f, 0.0f);
    cut_buggy_arches(back_layer.canvas.get());
    draw_buggy_front_layer(front_layer.canvas.get(), land_vehicle_frame(w, scene.x, 0, 0).trip_hash);
    cut_buggy_arches(front_layer.canvas.get());
    const auto lay = [&](const Canvas& layer) {
        for (int r = 0; r < BUGGY_SCRATCH_HEIGHT; ++r)
            for (int k = 0; k < BUGGY_SCRATCH_WIDTH; ++k)
                if (layer.at(k, r) != BUGGY_TRANSPARENT)
                    plot_pixel(&expected_world, scene.x - 30 + k, scene.back + r - 40, layer.at(k, r));
    };
    draw_car_wheel(&expected_world, scene.x - 17, scene.back);
    draw_car_wheel(&expected_world, scene.x + 6, scene.back);
    lay(back_layer.canvas);
    draw_hero_figure(&expected_world, scene.x - 11, scene.back - 21, HERO_POSE_SEATED, 0, 0);
    lay(front_layer.canvas);

    int wrong = 0;
    for (size_t i = 0; i < size; ++i) wrong += w->pixels[i] != expected[i];
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(w->view_offset_y, 6);
}

TEST(Buggy, its_beam_needs_more_than_a_quarter_darkness) {
    BuggyScene scene(0);
    ASSERT_TRUE(scene.found);
    World* w = scene.world.get();
    std::vector<uint32_t> pictures[3];
    const float darkness[3] = {0.0f, 0.25f, std::nextafter(0.25f, 1.0f)};
    for (int i = 0; i < 3; ++i) {
        std::fill(w->pixels, w->pixels + (size_t)w->width * (size_t)w->height, BACKGROUND);
        LandVehicleFrame f = land_vehicle_frame(w, scene.x, 0, 0);
        f.darkness = darkness[i];
        draw_land_vehicle(w, scene.x, &f);
        pictures[i].assign(w->pixels, w->pixels + (size_t)w->width * (size_t)w->height);
    }
    EXPECT_EQ(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
    // The light sits ahead of the nose, 12 rows up from the line through the wheels.
    const int beam_row = scene.back - 12;
    const size_t first_beam_pixel = (size_t)(beam_row + w->view_offset_y) * (size_t)w->width + (size_t)(scene.x + 23);
    EXPECT_NE(pictures[2][first_beam_pixel], BACKGROUND);
}

TEST(LandVehicles, survive_wild_fields_and_far_off_anchors) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double wild[] = {nan, 1e300, -1e300, 3e9, -3e9, 4.5e15};
    Canvas canvas(160, 90, 0, BACKGROUND);
    World* w = canvas.get();
    for (uint32_t kind = 0; kind < VEHICLE_KIND_COUNT + 1; ++kind) {
        for (double v : wild) {
            w->vehicle_kind = kind;
            w->hero_x = v;
            w->road_start_x = v;
            w->camera_x = v;
            // The clock only ever sums clamped steps: long-running, never wild.
            w->total_time = std::isnan(v) ? 0.0 : 1e9;
            w->hero_speed = (float)v;
            w->altitude_factor = (float)v;
            draw_hero_land_vehicle(w, 80, 70, 1);
            for (int x : {INT_MIN, INT_MIN + 40, -100000, INT_MAX - 40, INT_MAX})
                for (int y : {INT_MIN, 70, INT_MAX}) draw_hero_land_vehicle(w, x, y, 0);
        }
    }
    EXPECT_EQ(w->width, 160);
    EXPECT_EQ(w->pixels, canvas.pixels.data());
    for (float darkness : {1e30f, std::numeric_limits<float>::infinity()}) draw_headlight_beam(w, 0, 40, darkness);
    draw_wheel(w, INT_MAX, INT_MIN, 8, 0xC8CCD8);
    draw_car_wheel(w, INT_MIN, INT_MAX);
    draw_bicycle_wheel(w, INT_MAX, INT_MAX);
}

TEST(RoadVehicles, the_trip_hash_picks_paints_and_loads_independently) {
    struct Case {
        const char* name;
        uint32_t kind;
        uint32_t trip_hash;
        int a, c;  // part column from the rear end, row above the ground
        uint32_t rgb;
    } cases[] = {
        {"white car's glass", VEHICLE_CAR, 0, 10, -8, 0x8DBCDC},
        {"white car's roof", VEHICLE_CAR, 0, 18, -12, 0xF7F8FB},
        {"dark grey car's glass", VEHICLE_CAR, 3, 10, -8, 0x77A6C7},
        {"bale", VEHICLE_PICKUP, 0, 3, -15, 0xC8A060},
        {"bale tie", VEHICLE_PICKUP, 0, 13, -11, 0xE8DCC0},
        {"small bale on top", VEHICLE_PICKUP, 0, 8, -18, 0xC8A060},
        {"red pickup", VEHICLE_PICKUP, 0, 15, -6, 0xE8442A},
        {"blue drum", VEHICLE_PICKUP, 2 << 4, 3, -11, 0x4FA6F5},
        {"red drum", VEHICLE_PICKUP, 2 << 4, 13, -11, 0xE8442A},
        {"drum band", VEHICLE_PICKUP, 2 << 4, 15, -13, 0x3774AB},
        {"drum lid", VEHICLE_PICKUP, 2 << 4, 18, -16, 0x95CAF9},
        {"lid edge", VEHICLE_PICKUP, 2 << 4, 19, -16, 0x4FA6F5},
    };
    for (const Case& c : cases) {
        RoadVehicleScene scene(c.kind, 50, 30);
        LandVehicleFrame f = scene.frame();
        f.trip_hash = c.trip_hash;
        scene.draw(f);
        EXPECT_EQ(scene.canvas.at(1 + c.a, scene.ground_y + c.c), c.rgb) << c.name;
    }
}

TEST(RoadVehicles, forklift_lifts_its_load_and_blinks_and_the_unicycle_leans_at_speed) {
    // Forks (0xC8CED8) at 4 + lift rows up; the beacon lit while trunc(3 t) is odd.
    struct ForkliftCase {
        double time;
        int fork_row;
        bool beacon;
    } forklift_cases[] = {
        {5.5437, -4, false},  // sinf(0.85 t) = -1: lowest (trunc(16.6) even)
        {4.054, -6, false},   // sinf = -0.3: lift 2 (trunc(12.2) even)
        {1.3174, -10, true},  // sinf = 0.9: lift 6 (trunc(3.95) odd)
    };
    for (const ForkliftCase& c : forklift_cases) {
        RoadVehicleScene scene(VEHICLE_FORKLIFT, 40, 40);
        scene.canvas.get()->total_time = c.time;
        scene.draw(scene.frame());
        const int g = scene.ground_y;
        for (int a = 23; a <= 29; ++a) EXPECT_EQ(scene.canvas.at(1 + a, g + c.fork_row), 0xC8CED8u) << c.time;
        EXPECT_EQ(scene.canvas.at(1 + 9, g - 24) == 0xFF8A1Fu, c.beacon) << c.time;
    }
    // The handle top (trip paint) moves a column forward above 12 px/s.
    for (float speed : {12.0f, std::nextafter(12.0f, 13.0f)}) {
        RoadVehicleScene scene(VEHICLE_UNICYCLE, 40, 40);
        scene.canvas.get()->hero_speed = speed;
        scene.canvas.get()->total_time = 0.0;  // sinf(0) = 0: no jolt
        scene.draw(scene.frame());
        const int lean = speed > 12.0f ? 1 : 0;
        const int top = scene.ground_y - 24;
        EXPECT_NE(scene.canvas.at(1 + 16 + lean, top), 0x2FC4B2u) << speed;
        for (int a = 17; a <= 19; ++a) EXPECT_EQ(scene.canvas.at(1 + a + lean, top), 0x2FC4B2u) << speed;
        EXPECT_NE(scene.canvas.at(1 + 20 + lean, top), 0x2FC4B2u) << speed;
    }
}
