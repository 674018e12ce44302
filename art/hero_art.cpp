#include "art/hero_art.h"

// --- the figure --------------------------------------------------------------
// Letters name roles, not colours: the hero's shimmering look colours each role.
const char* const hero_figure_rows[HERO_FIGURE_SIZE] = {
    "...Y.YY.Y...",
    "...YYPPYY...",
    "..HHHHHHHH..",
    ".DOOOOOOOOL.",
    ".DOKOOOOKOL.",
    ".DOKOOOOKOL.",
    "DDOKOOOOKOLL",
    "DDCOOMMOOCLL",
    ".DOOOOOOOOL.",
    "..DDDDDDDD..",
    "..DD....DD..",
    "..DD....DD..",
};
const char hero_feet_step_right[HERO_FIGURE_SIZE + 1] = "..DD........";
const char hero_feet_step_left[HERO_FIGURE_SIZE + 1] = "........DD..";
const char hero_feet_stride[HERO_FIGURE_SIZE + 1] = ".DD......DD.";

// --- faces -------------------------------------------------------------------
// The eyes sit two cells in from each side, as on the figure, so the face in a
// porthole reads as the same hero looking out.
const char* const hero_face_window[HERO_FACE_WINDOW_ROWS] = {
    "..OOOO..",
    ".OKOOKO.",
    ".OKOOKO.",
    ".OOMMOO.",
    "..OOOO..",
};

const char* const hero_face_small[HERO_FACE_SMALL_ROWS] = {
    ".OOOOO.",
    "OKOOOKO",
    "OKOOOKO",
    "DDDMDDD",
};

const char* const hero_face_small_blink[HERO_FACE_SMALL_ROWS] = {
    ".OOOOO.",
    "OOOOOOO",
    "OKKOKKO",
    "DDDDDDD",
};

// --- wings -------------------------------------------------------------------
// Left wings seen from the side: white coverts, grey-blue quills along the
// trailing edge, the yellow root in column 10 against the hero's back. The
// hero pass mirrors them for the right wing.
static const char* const wing_a_rows[] = {
    "WW.........",
    "WWWW.......",
    "GWWWWW.....",
    "GGWWWWWW...",
    ".GGGWWWWWW.",
    "G.GGGWWWWWY",
    ".G.GGGWWWYY",
    "...G.GGGWWY",
    ".....G.G...",
    "...........",
};
const RowSprite sprite_wing_a = {10, wing_a_rows};

static const char* const wing_b_rows[] = {
    "...........",
    "...........",
    ".......WWWY",
    ".....WWWWYY",
    "...WWWWWWWY",
    ".WWWWWWWWG.",
    "WWWWWWGGG..",
    "GWWGGG.G...",
    "GGG.G......",
    "G.G........",
};
const RowSprite sprite_wing_b = {10, wing_b_rows};

static const char* const wing_c_rows[] = {
    "...........",
    "...........",
    "...........",
    "....WWWWW..",
    "WWWWWWWWWWY",
    "GWWWWWWWWYY",
    ".GGWWWWWWWY",
    "G.GGGWWWW..",
    "..G.GGG....",
    "...........",
};
const RowSprite sprite_wing_c = {10, wing_c_rows};

// --- flying car --------------------------------------------------------------
// A rounded roofless tub: the seated hero shows above the door line, between
// the rear deck with its tail fin and the raked windscreen on the hood. The
// wheel arches (columns 4 to 9 and 19 to 24) are where the small wheels roll
// on the ground; in the air the jets hang below them.
static const char* const flying_car_rows[] = {
    ".TT...................Ws.....",
    ".TTT..................Wss....",
    "..TTTTT..............TWsssT..",
    ".TTTTTTTTT.........TTTTTTTTT.",
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTy",
    "TUUUUUUUUUUUUUUUUUUUUUUUUUUUT",
    ".UUU......UUUUUUUUU......UUU.",
    "..WW......WWWWWWWWW......WW..",
};
const RowSprite sprite_flying_car = {8, flying_car_rows};

// --- rocket ------------------------------------------------------------------
// Nose up; the porthole (rows 10 to 17, columns 4 to 11) is where the hero's
// face is drawn, 5.5 cells up the axis from the pivot at (8, 19).
static const char* const rocket_rows[] = {
    ".......RR.......",
    "......LRRD......",
    "......LRRD......",
    ".....LRRRRD.....",
    ".....LRRRRD.....",
    "....LLRRRRDD....",
    "....LRRRRRRD....",
    "...LLRRRRRRDD...",
    "...LRRRRRRRRD...",
    "..WWWWWWWWWWGG..",
    "..WWWWNNNNWWGG..",
    "..WWWNssssNWGG..",
    "..WWNsbWbbsNGG..",
    "..WWNsbbbbsNGG..",
    "..WWNsbbbbsNGG..",
    "..WWNsbbbbsNGG..",
    "..WWWNssssNWGG..",
    "..WWWWNNNNWWGG..",
    "..WWWWWWWWWWGG..",
    "..WWWWWWWWWWGG..",
    "..RRRRRRRRRRRR..",
    "..rrrrrrrrrrrr..",
    "..WWWWWWWWWWGG..",
    ".RWWWWWWWWWWGGR.",
    ".RWWWWWWWWWWGGR.",
    "RRWWWWWWWWWWGGRR",
    "RRRWWWWWWWWWGRRR",
    "RRR.GWWWWWGG.RRR",
    ".....ZZZZZZ.....",
    "......ZZZZ......",
};
const RowSprite sprite_rocket = {30, rocket_rows};

// Flames hang from the nozzle (columns 6 to 9 of the rocket's frame).
static const char* const rocket_flame_short_rows[] = {
    "......oyyo......",
    "......oyyo......",
    ".......oo.......",
};
const RowSprite sprite_rocket_flame_short = {3, rocket_flame_short_rows};

static const char* const rocket_flame_medium_rows[] = {
    ".....ooyyoo.....",
    ".....oyyyyo.....",
    "......oyyo......",
    "......oyyo......",
    ".......oo.......",
};
const RowSprite sprite_rocket_flame_medium = {5, rocket_flame_medium_rows};

static const char* const rocket_flame_long_rows[] = {
    "....fooyyoof....",
    ".....oyyyyo.....",
    ".....oyyyyo.....",
    "...f..oyyo..f...",
    "......oyyo......",
    ".......oo.......",
    "....f..o...f....",
};
const RowSprite sprite_rocket_flame_long = {7, rocket_flame_long_rows};

// --- jetpack -----------------------------------------------------------------
static const char* const jetpack_rows[] = {
    ".SSS.",
    "SWSSS",
    "SWSSS",
    "SRRRS",
    "SRRRS",
    "SWSSS",
    ".ZZZ.",
};
const RowSprite sprite_jetpack = {7, jetpack_rows};

// --- tables ------------------------------------------------------------------
const BalloonColours hero_balloon_colours[HERO_BALLOON_COLOUR_COUNT] = {
    {0xE8442A, 0xFFF3C2},  // red and cream
    {0x4FA6F5, 0xFFFFFF},  // sky blue and white
    {0xA77BF0, 0xFFD23F},  // lilac and gold
    {0x2FC4B2, 0xFFF3C2},  // teal and cream
};

// The dot circles clockwise: top, right, bottom, left.
const WheelDot wheel_dot_cycle[4] = {{2, 1}, {4, 2}, {3, 4}, {1, 3}};
