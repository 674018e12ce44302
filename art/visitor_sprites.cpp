/*
 * Defines the visitor art: the two-frame companions, the sky spirit faces with their glow colours,
 * the fly-bys and a heart speck. Most pieces are RowSprites over file-local row arrays, with row
 * counts written by hand beside them. The ghost and bird frames are plain row arrays sized by
 * header constants. Paired frames share their outline and differ mostly in the legs or wings, so
 * alternating them animates a walk or a flap.
 */
#include "art/visitor_sprites.h"

// --- companions --------------------------------------------------------------
// Orange fox: dark rust back and ears, white tail tip, muzzle and chest.
static const char* const fox_a_rows[] = {
    ".........D..D.",
    ".W.......DooD.",
    "WWD......oKoo.",
    ".Wo......oooWk",
    "..DoDDDDooWWW.",
    "..oooooooWW...",
    "...oooooooo...",
    "...7..7.7..7..",
    "..7....77...7.",
};
// Only the two leg rows differ from frame a, so the body stays put when the frames swap.
static const char* const fox_b_rows[] = {
    ".........D..D.",
    ".W.......DooD.",
    "WWD......oKoo.",
    ".Wo......oooWk",
    "..DoDDDDooWWW.",
    "..oooooooWW...",
    "...oooooooo...",
    "...7.7...7.7..",
    "...7.7...7.7..",
};
// The 9 must match the rows of fox_a_rows by hand, because no size is taken from the array.
const RowSprite sprite_fox_a = {9, fox_a_rows};
const RowSprite sprite_fox_b = {9, fox_b_rows};

// Green slime: stretched up on the move, squashed flat at rest.
static const char* const slime_a_rows[] = {
    ".....EE.....",
    "....EEEE....",
    "...EgEEEE...",
    "..EgEEEEEE..",
    "..EEKWEKWE..",
    "..EEKKEKKE..",
    "..FEEEEEEF..",
    "...FFFFFF...",
};
// Two empty rows on top keep this frame at 8 rows like slime_a, so the bottom rows of both frames
// share the same index.
static const char* const slime_b_rows[] = {
    "............",
    "............",
    "....EEEEE...",
    "..EgEEEEEEE.",
    ".EgEEKWEEKWE",
    ".EEEEKKEEKKE",
    "FEEEEEEEEEEF",
    ".FFFFFFFFFF.",
};
const RowSprite sprite_slime_a = {8, slime_a_rows};
const RowSprite sprite_slime_b = {8, slime_b_rows};

// Little robot: antenna with a red tip, visor eyes, chest lights, stubby legs.
static const char* const robot_a_rows[] = {
    "......R.....",
    "......Z.....",
    "..AAAAAAAA..",
    "..AZZZZZZA..",
    "..AZZlZZlA..",
    "..AAAAAAAA..",
    "...SZZZZS...",
    ".ZSSSSSSSSZ.",
    ".ZSRSYSSSSZ.",
    "..SSSSSSSS..",
    "..ZZ....ZZ..",
    ".ZZ......ZZ.",
};
// Besides the legs, the antenna tip letter changes from R to y and the two chest lights trade
// letters, so the lights blink as the frames swap.
static const char* const robot_b_rows[] = {
    "......y.....",
    "......Z.....",
    "..AAAAAAAA..",
    "..AZZZZZZA..",
    "..AZZlZZlA..",
    "..AAAAAAAA..",
    "...SZZZZS...",
    ".ZSSSSSSSSZ.",
    ".ZSYSRSSSSZ.",
    "..SSSSSSSS..",
    "...ZZ..ZZ...",
    "...ZZ..ZZ...",
};
const RowSprite sprite_robot_a = {12, robot_a_rows};
const RowSprite sprite_robot_b = {12, robot_b_rows};

// Golden dog: floppy darker ear, white chest, tail up.
static const char* const golden_dog_a_rows[] = {
    "..........qq..",
    "q........qqqJ.",
    ".q.......qKqqJ",
    "..q......qqqqk",
    "..qqqqqqqWWJ..",
    "..qqqqqqqWW...",
    "...qqqqqqq....",
    "..q..q..q..q..",
    ".q....qq....q.",
};
// At row 1 the tail end moves one column along with the legs, so the tail wags as the frames
// alternate; the spotted dog does the same.
static const char* const golden_dog_b_rows[] = {
    "..........qq..",
    ".q.......qqqJ.",
    ".q.......qKqqJ",
    "..q......qqqqk",
    "..qqqqqqqWWJ..",
    "..qqqqqqqWW...",
    "...qqqqqqq....",
    "...q.q..q.q...",
    "...q.q..q.q...",
};
const RowSprite sprite_golden_dog_a = {9, golden_dog_a_rows};
const RowSprite sprite_golden_dog_b = {9, golden_dog_b_rows};

// White dog with black spots and a black ear.
static const char* const spotted_dog_a_rows[] = {
    "..........WW..",
    "W........WWWk.",
    ".W.......WKWWk",
    "..W......WWWWk",
    "..WkkWWWWWWk..",
    "..WkWWWkkWW...",
    "...WWWWkWW....",
    "..W..W..W..W..",
    ".W....WW....W.",
};
static const char* const spotted_dog_b_rows[] = {
    "..........WW..",
    ".W.......WWWk.",
    ".W.......WKWWk",
    "..W......WWWWk",
    "..WkkWWWWWWk..",
    "..WkWWWkkWW...",
    "...WWWWkWW....",
    "...W.W..W.W...",
    "...W.W..W.W...",
};
const RowSprite sprite_spotted_dog_a = {9, spotted_dog_a_rows};
const RowSprite sprite_spotted_dog_b = {9, spotted_dog_b_rows};

// Grey-and-white husky: pointed ears, blue eyes, tail curled over its back.
static const char* const grey_dog_a_rows[] = {
    ".AA......A.A..",
    "A..A.....AAAA.",
    "A..A.....WBWA.",
    ".AA......WWWWk",
    "..AAAAAAAWWW..",
    "..AAAAAAAWW...",
    "...WWWWWWW....",
    "..A..W..A..W..",
    ".A....WA....W.",
};
// The husky's tail rows match frame a, so only its legs move.
static const char* const grey_dog_b_rows[] = {
    ".AA......A.A..",
    "A..A.....AAAA.",
    "A..A.....WBWA.",
    ".AA......WWWWk",
    "..AAAAAAAWWW..",
    "..AAAAAAAWW...",
    "...WWWWWWW....",
    "...A.W..A.W...",
    "...A.W..A.W...",
};
const RowSprite sprite_grey_dog_a = {9, grey_dog_a_rows};
const RowSprite sprite_grey_dog_b = {9, grey_dog_b_rows};

// --- sky spirit faces --------------------------------------------------------
static const char* const flame_face_rows[] = {
    "....o....",
    "...oo..o.",
    "..ooo.oo.",
    ".ooyyooo.",
    ".oyyyyyo.",
    "OoyKyKyoO",
    "OoyyyyyoO",
    "OoyyKyyoO",
    ".Ooyyyoo.",
    "..OOOOO..",
};
static const char* const drop_face_rows[] = {
    "....B....",
    "....B....",
    "...BBB...",
    "..BbBBB..",
    ".BbBBBBB.",
    ".BBKBKBB.",
    "BBBBBBBBN",
    "BBBKKKBBN",
    ".NBBBBBN.",
    "..NNNNN..",
};
static const char* const seed_face_rows[] = {
    "..EE.EE..",
    "...EFE...",
    "....F....",
    "...JJJ...",
    "..JJJJJ..",
    ".JJKJKJJ.",
    ".JJJJJJQ.",
    ".JJKKKJQ.",
    "..QJJJQ..",
    "...QQQ...",
};
static const char* const cloud_face_rows[] = {
    "...WWW...",
    ".WWWWWWW.",
    "WWWWWWWWW",
    "WWKWWWKWW",
    "WWWWWWWWW",
    "WWWKKKWWW",
    "GGGGGGGGG",
    ".SGSGSGS.",
};
// Three faces have 10 rows and the cloud face has 8, and each count must match its row array.
const RowSprite sprite_flame_face = {10, flame_face_rows};
const RowSprite sprite_drop_face = {10, drop_face_rows};
const RowSprite sprite_seed_face = {10, seed_face_rows};
const RowSprite sprite_cloud_face = {8, cloud_face_rows};

// The order matches sky_visitor_sprites, so entry i glows behind face i. The cloud face is in
// neither table and uses cloud_spirit_glow_colour instead.
const uint32_t sky_visitor_colours[SKY_SPIRIT_FACE_COUNT] = {
    0xFFA030,  // flame
    0x4FA6F5,  // drop
    0x6CCB52,  // seed
};
const uint32_t cloud_spirit_glow_colour = 0xE6F6FF;
// The table holds pointers to the face sprites above. Its order must stay flame, drop, seed to
// line up with sky_visitor_colours.
const RowSprite* const sky_visitor_sprites[SKY_SPIRIT_FACE_COUNT] = {
    &sprite_flame_face,
    &sprite_drop_face,
    &sprite_seed_face,
};

// --- fly-bys -----------------------------------------------------------------
const char* const sprite_ghost[GHOST_ROWS] = {
    "...WWWWW...",
    "..WWWWWWG..",
    ".WWWWWWWWG.",
    ".WWKKWKKWG.",
    ".WWKKWKKWG.",
    "WWWWWWWWWWG",
    "WWWWWkWWWWG",
    "WWWWWWWWWWG",
    "WWWWWWWWWGG",
    "WWWWWWWWWGG",
    "WWWWWWWWWGG",
    "W.WW.WW.WG.",
};
// The two bird frames are each other flipped top to bottom, so alternating them flaps the wings
// about the middle row.
const char* const sprite_bird_wings_up[BIRD_GLYPH_ROWS] = {
    "X...X",
    ".X.X.",
    "..X..",
};
const char* const sprite_bird_wings_down[BIRD_GLYPH_ROWS] = {
    "..X..",
    ".X.X.",
    "X...X",
};

static const char* const moon_wizard_rows[] = {
    ".........X...............",
    "........XX...............",
    ".......XVX...........y...",
    "......XXyX..........yyy..",
    ".....XXXXXX..........y...",
    "....XXXXXXXX........Q....",
    "......3333.........Q.....",
    "......33K3W.......Q......",
    ".....WWWWWWXX....Q.......",
    "Y....WWWWWXXX33.Q.......Y",
    "YY....WWWXXXXX.........YY",
    ".YYq...XXXXXX........qYY.",
    "..YYYqq...........qqYYY..",
    "....YYYYYYYYYYYYYYYYY....",
    ".......YYYYYYYYYYY.......",
};
// The 15 is the row count of moon_wizard_rows, whose widest rows are 25 cells.
const RowSprite sprite_moon_wizard = {15, moon_wizard_rows};

// Four blank rows on top put the body row at index 7 in both dragon frames. This frame's wing
// hangs below that row and the wings-up wing rises above it, so the snout and body keep their row
// when the frames swap.
static const char* const dragon_wings_down_rows[] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "FF........................I..I..",
    "FFF.....................FFEEEF..",
    ".F.....F.F.F.F.F.F.....FEEKEEEE.",
    "..E...FEEEEEEEEEEEEEEEEEEEEEEEEr",
    "..EE.EEEEEEEEEFFFFFFFEEEEEeeee..",
    "...EEEEEEEeeeF0000000FEEE.......",
    ".....EEEeeeeF000000FFeEE........",
    "........FF.F000000FFFF.F........",
    "..........F00000FF..............",
    ".........F0000FF................",
    "........F00FF...................",
    "........FF......................",
};
static const char* const dragon_wings_up_rows[] = {
    "..........F.....................",
    "..........FF0F..................",
    "...........F000FF...............",
    "...........F00000FF.............",
    "FF..........F000000FF.....I..I..",
    "FFF..........F0000000F..FFEEEF..",
    ".F.....F.F.F..FFFFFFF..FEEKEEEE.",
    "..E...FEEEEEEEEEEEEEEEEEEEEEEEEr",
    "..EE.EEEEEEEEEEEEEEEEEEEEEeeee..",
    "...EEEEEEEeeeeeeeeeeeEEE........",
    ".....EEEeeeeeeeeeeeEEE..........",
    "........FF.F......FF.F..........",
};
// The heights differ, 16 and 12, so code that reads row_count gets a taller sprite for the
// wings-down frame.
const RowSprite sprite_dragon_wings_down = {16, dragon_wings_down_rows};
const RowSprite sprite_dragon_wings_up = {12, dragon_wings_up_rows};

// The 'W' lights in row 4 recur every four columns, from column 3 to column 19.
static const char* const flying_saucer_rows[] = {
    ".........llll.........",
    ".......lllEElll.......",
    "......llEKEEKlll......",
    "..AAAAAAAAAAAAAAAAAA..",
    "AAAWAAAWAAAWAAAWAAAWAA",
    ".SSSSSSSSSSSSSSSSSSSS.",
    "....SSSSSSSSSSSSSS....",
    "....Z....Z....Z....Z..",
};
const RowSprite sprite_flying_saucer = {8, flying_saucer_rows};

// Every cell is either 'p' or transparent.
static const char* const heart_particle_rows[] = {
    ".p.p.",
    "ppppp",
    ".ppp.",
    "..p..",
};
const RowSprite sprite_heart_particle = {4, heart_particle_rows};
