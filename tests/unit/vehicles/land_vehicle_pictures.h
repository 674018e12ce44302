// The land vehicles as they should look: one character per pixel with a
// legend per picture. The road vehicles are drawn for trip hash 0x3962A703 at
// 100 s, speed 7 px/s and hero_x 50000 by day over a 0x808080 background,
// their first column the one left of the rear end, their last row the ground.
#pragma once

#include <cstdint>
#include <vector>

// One legend entry: the letter as it appears in rows and its colour as a 0xRRGGBB value. A letter
// means something only inside its own legend: 'n' is 0x1D1020 in bicycle and moped but 0x5D5D5D in
// skateboard, and it differs even between the two buggy layers. Case counts, so convertible's 'g'
// and 'G' are different colours.
struct PictureInk {
    char letter;
    uint32_t rgb;
};

// rows run from top to bottom, one character per pixel from left to right, and each character is
// looked up in legend. '.' appears in no legend. Heights range from 8 rows for skateboard to 29
// for semi_truck, and every picture that has a ground row gives that row's letter the colour
// 0x5D5D5D.
struct VehiclePicture {
    const char* name;
    std::vector<const char*> rows;
    std::vector<PictureInk> legend;
};

// inline, a C++17 inline variable, gives every translation unit that includes this header one
// shared object rather than a copy each. wheels has 11 rows and no ground row. It holds five
// shapes separated by '.' columns, 11, 8, 8, 7 and 11 rows tall; the first is outlined in 't' and
// 'u', and the other four in 'v' (0x1D1020).
inline const VehiclePicture wheels_picture = {
    "wheels",
    {
        ".....ttuuu...........................................vvvvv......",
        "....uttwuut.........................................vvxxxvv.....",
        "...uuwyyywtt.......................................vvxxxxxvv....",
        "..ttwyygyywuu.....vvvv........vvvv................vvxxxxxxxvv...",
        "..ttyyhhhyyuu....vi..iv......vvyyvv.......vvv.....vxxxhhhxxxv...",
        "..twyghhhgywt...vv.ii.vv....vvyyyyvv.....vvyvv....vxjxhhhxjxv...",
        "..uuyyhhhyytt...v..k...v....vyyhhyyv....vvyhyvv...vxxxhhhxxxv...",
        "..uuwyygyywtt...vii..iiv....vjyhhyjv....vjhhhjv...vvxxxxxxxvv...",
        "...ttwyyywuu....vv.ii.vv....vvyyyyvv....vvyhyvv....vvxxxxxvv....",
        "....tuuwttu......vi..iv......vvyyvv......vvyvv......vvxxxvv.....",
        ".....uuutt........vvvv........vvvv........vvv........vvvvv......",
    },
    {{'t', 0x15101A}, {'u', 0x4A4F5C}, {'v', 0x1D1020}, {'w', 0x23232E}, {'x', 0xB8BCC8}, {'y', 0xC8CCD8}, {'g', 0x3A3F4C}, {'h', 0x6A7084}, {'i', 0xD8D8E6}, {'j', 0xFFFFFF}, {'k', 0x8A90A0}},
};

// 15 rows ending in a ground row of 'r', set in by three '.' columns at each end, as in every
// picture here that has a ground row. Its single 'p' pixel is 0xFF3030, a colour that recurs under
// other letters within the first three columns of unicycle ('o'), convertible ('o'), pickup ('q')
// and semi_truck ('G').
inline const VehiclePicture bicycle_picture = {
    "bicycle",
    {
        "...............gggg......",
        ".........h......i........",
        ".....jjjjhh.....i........",
        "........khhkkkkkl........",
        ".......kkhhh...ml........",
        ".......k.h.hh..m.l.......",
        "...nnnk.hh..hhm..lnnn....",
        "..nn.oknh.k..h..nl.onn...",
        ".no..k.oh.k.mhhnol.o.on..",
        ".p.olko.h..km.hq.ol.o.n..",
        ".n.okkkkhkkm...n.ol.o.n..",
        ".no.o..ohq.....no.o..on..",
        "..nno.nn........nno.nn...",
        "...nnnn..........nnnn....",
        "...rrrrrrrrrrrrrrrrrrr...",
    },
    {{'g', 0x2A2A38}, {'h', 0x3A2A52}, {'i', 0x4A4F5C}, {'j', 0x2A2040}, {'k', 0x2FC4B2}, {'l', 0x8A90A0}, {'m', 0x27A697}, {'n', 0x1D1020}, {'o', 0xD8D8E6}, {'p', 0xFF3030}, {'q', 0xFFFFFF}, {'r', 0x5D5D5D}},
};

// 14 rows ending in an 'x' ground row, with 16 legend entries. 'j' (0xFFF2A0) fills a 3 x 3 block
// at columns 21 to 23 of rows 1 to 3. The same colour appears in several other pictures under
// other letters: 's' in convertible, 'x' in car and school_bus, 'v' in pickup.
inline const VehiclePicture moped_picture = {
    "moped",
    {
        "..................gggg.......",
        ".........h..........ijjj.....",
        ".........hkkkkkkkk..ijjj.....",
        "..lllmmmmhhlllllll..ijjj.....",
        "..lllmmmmmhlllllll..llllll...",
        "..lllnn.oohhoooo.....ipnn....",
        "..nnqqnnorohoror....nipqnn...",
        ".nnqqqqnorohhror...nnipqqnn..",
        ".nqqiiqsororhsor...nqipiqsn..",
        ".uuuuuuuorororor...nsipiqqn..",
        ".uuuuuuuvvvvvvvv...nnqqqqnn..",
        "..nnqqnn............nnqqnn...",
        "...nnnn..............nnnn....",
        "...xxxxxxxxxxxxxxxxxxxxxxx...",
    },
    {{'g', 0x2A2A38}, {'h', 0x3A2A52}, {'i', 0x6A7084}, {'j', 0xFFF2A0}, {'k', 0x6DD6C9}, {'l', 0x2FC4B2}, {'m', 0x2A2040}, {'n', 0x1D1020}, {'o', 0x6B7080}, {'p', 0x8A90A0}, {'q', 0xB8BCC8}, {'r', 0x8E94A6}, {'s', 0xFFFFFF}, {'u', 0xB8C0CC}, {'v', 0x3A3F4C}, {'x', 0x5D5D5D}},
};

// 8 rows, the shortest picture, ending in an 'n' ground row. Rows 0 and 1 put 'g' pairs at both
// ends around a run of 'h', and two matching four-wide blocks of 'k', 'l' and 'm' sit in rows 4 to
// 6.
inline const VehiclePicture skateboard_picture = {
    "skateboard",
    {
        ".gg..................gg..",
        ".gghhhhhhhhhhhhhhhhhhgg..",
        "...ggggggiiiggigggggg....",
        "...jjjjjjiiijjijjjjjj....",
        ".....kkkk.......kkkk.....",
        ".....lmmk.......lmmk.....",
        ".....kkkk.......kkkk.....",
        "...nnnnnnnnnnnnnnnnnnn...",
    },
    {{'g', 0x2FC4B2}, {'h', 0x23232E}, {'i', 0xE8442A}, {'j', 0x1E7F73}, {'k', 0xF4F4F8}, {'l', 0x8A90A0}, {'m', 0xC8CCD8}, {'n', 0x5D5D5D}},
};

// 25 rows with a 'u' ground row. A two-column 'k'/'j' stroke runs from row 3 down to row 15, where
// it meets the run of 'p', and an 'n'-outlined block fills rows 17 to 23 just above the ground.
inline const VehiclePicture unicycle_picture = {
    "unicycle",
    {
        "..................ggg......",
        "................hihhh......",
        "................iij........",
        "................ikjl.......",
        "...............iikjl.......",
        "...............i.kj........",
        "..............ii.kj........",
        "..............i.kj.........",
        ".............ii.kj.........",
        ".............i..kj.........",
        "................kj.........",
        "................kj.........",
        "....mmmmm.......kj.........",
        "....ggggg.nnnnn.kj.........",
        "....hhhhhhhhhhhhkj.........",
        "..opppppppppppppkj.........",
        "...qqqqqqqqqqqqqqq.........",
        ".......nrrrjjjrrrn.........",
        ".......nrrrjjjrrrn.........",
        ".......nrrrjjjrrrn.........",
        ".......nnrsrrrrrnn.........",
        "........nnrrrrrnn..........",
        ".........nnrrrnn...........",
        "..........nnnnn............",
        "...uuuuuuuuuuuuuuuuuuuuu...",
    },
    {{'g', 0x2FC4B2}, {'h', 0x23232E}, {'i', 0x3A2A52}, {'j', 0x6A7084}, {'k', 0x4A4F5C}, {'l', 0xFFF2A0}, {'m', 0x239385}, {'n', 0x1D1020}, {'o', 0xFF3030}, {'p', 0x6DD6C9}, {'q', 0x1C756A}, {'r', 0xB8BCC8}, {'s', 0xFFFFFF}, {'u', 0x5D5D5D}},
};

// 14 rows with an 'H' ground row. Once the legend has used lowercase up to 'z' it goes on with 'G'
// and 'H'. 'l' (0x000000) marks both ends of row 5, at columns 2 and 33, and 'h' (0xBFE8FF) forms
// a two-column block over rows 0 to 4.
inline const VehiclePicture convertible_picture = {
    "convertible",
    {
        ".....................gh..............",
        ".....................hh..............",
        "..........iii........hh..............",
        "..........iii.....jjjhh..............",
        "..kkkkkkkkkii........hhkkkkkkkkkkk...",
        "..lmmmmmmmmnnnnnnnnnnnnmmmmmmmmmml...",
        ".ommpppqqqpppmmmrmmmmmmmpppqqqpppss..",
        ".ommppqquqqppmmmrmvmmmmmppqquqqppss..",
        ".ommpqqgxuqqpmmmrmmmmmmmpqqgxuqqpss..",
        "..yypquxxxuqpyyyryyyyyyypquxxxuqpy...",
        "..zzzqquxgqqzzzzzzzzzzzzzqquxgqqGGG..",
        "......qquqq...............qquqq......",
        ".......qqq.................qqq.......",
        "...HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH...",
    },
    {{'g', 0xFFFFFF}, {'h', 0xBFE8FF}, {'i', 0x3A2A3A}, {'j', 0x2A2A38}, {'k', 0x59D0C1}, {'l', 0x000000}, {'m', 0x2FC4B2}, {'n', 0x78D9CD}, {'o', 0xFF3030}, {'p', 0x15101A}, {'q', 0x1D1020}, {'r', 0x20897C}, {'s', 0xFFF2A0}, {'u', 0xC8CCD8}, {'v', 0xE6E6F0}, {'x', 0x6A7084}, {'y', 0x26A091}, {'z', 0x196B61}, {'G', 0xB8C0CC}, {'H', 0x5D5D5D}},
};

// 13 rows with a 'G' ground row. Column 1 of rows 5 to 7 is 'l', 0xFF2A2A, a different value from
// the 0xFF3030 that bicycle, convertible and pickup place in the same edge column. 'm' is 0x000000
// here, the same colour that convertible gives to 'l'.
inline const VehiclePicture car_picture = {
    "car",
    {
        ".................ghhhhhhg................",
        "..............g.giiiiiiiij...............",
        "..............giiiiiiiijjiig.............",
        "............gigiiiiiiijiiiiiig...........",
        "..........giiigiiiiiiiiiiiiiiiigkkkk.....",
        ".lmkknnnooonnnpkkkkkqkkkkkknnnooonnnkm...",
        ".lkkknnooroonnpkkkkkqskkkkknnooroonnuu...",
        ".lkkknoouvroonkkkkkkqkkkkkknoouvroonkx...",
        "..yyynorvvvronyyyyyyqyyyyyynorvvvronyy...",
        "..zzzzoorvuoozzzzzzzzzzzzzzzoorvuoozzm...",
        ".......ooroo.................ooroo.......",
        "........ooo...................ooo........",
        "...GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG...",
    },
    {{'g', 0xB73131}, {'h', 0xE26B6B}, {'i', 0x8AA6C6}, {'j', 0xC5D3E3}, {'k', 0xD83A3A}, {'l', 0xFF2A2A}, {'m', 0x000000}, {'n', 0x15101A}, {'o', 0x1D1020}, {'p', 0x7FF0FF}, {'q', 0x8C2525}, {'r', 0xE4E8F0}, {'s', 0xE6E6F0}, {'u', 0xFFFFFF}, {'v', 0x6A7084}, {'x', 0xFFF2A0}, {'y', 0xAC2E2E}, {'z', 0x6C1D1D}, {'G', 0x5D5D5D}},
};

// 20 rows with a 'J' ground row and 22 legend entries. Columns 4 to 18 of rows 5 to 9 hold a
// 'g'/'h' block, split by a '.' column at 11, with a seven-wide stack over columns 8 to 14 in rows
// 0 to 4. A section framed in 'j' begins at column 22.
inline const VehiclePicture pickup_picture = {
    "pickup",
    {
        "........ggggggg............................",
        "........ggggggg............................",
        "........hhhhhhh............................",
        "........ggggggg............................",
        "........ggggggg........iiiiiiiii...........",
        "....gghgggg.gghgggg...jjjjjjjjjjj..........",
        "....gghgggg.gghgggg...jkkkkkkkllj..........",
        "....hhhhhhh.hhhhhhh...jkkkkkkkllj..........",
        "....gghgggg.gghgggg...jkkkkkkkllj..........",
        "....gghgggg.gghgggg...jkkkkkkkllj..........",
        "..jjjjjjjjjjjjjjjjjjjjjkkkkkkkllj..........",
        "..mmnnnoooonnnmmmmmmmmjjjjjjnnnoooonnnpp...",
        ".qjrnnoossoonnrrrrrrrjjjjjujnnoossoonnvv...",
        ".qjjnoossssoonjjjjjjjjjjjjjjnoossssoonvx...",
        ".qjjnossyyszonjjjjjjjjjjjjjjnossyyszonjx...",
        "..GGnozsyyssonGGGGGGGGGGGGGGnozsyyssonGx...",
        "..HHHoossssooHHHHHHHHHHHHHHHHoossssooIIII..",
        "......oossoo..................oossoo.......",
        ".......oooo....................oooo........",
        "...JJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJJ...",
    },
    {{'g', 0xE0B850}, {'h', 0xB88A30}, {'i', 0x6DD6C9}, {'j', 0x2FC4B2}, {'k', 0x2A3A50}, {'l', 0xBFE8FF}, {'m', 0x63D3C5}, {'n', 0x15101A}, {'o', 0x1D1020}, {'p', 0x59D0C1}, {'q', 0xFF3030}, {'r', 0x2A2430}, {'s', 0xC8CCD8}, {'u', 0xE6E6F0}, {'v', 0xFFF2A0}, {'x', 0x30343E}, {'y', 0x6A7084}, {'z', 0xFFFFFF}, {'G', 0x259C8E}, {'H', 0x176259}, {'I', 0xB8C0CC}, {'J', 0x5D5D5D}},
};

// 24 rows with a 'z' ground row. Single 'g' lines run down columns 3 and 18 from row 1 to row 11
// under the row-0 bar, and an 'i' (0x7A8090) band, mostly two columns wide at 20 and 21, reaches
// from row 0 to row 19.
inline const VehiclePicture forklift_picture = {
    "forklift",
    {
        "..ggghhgghhgghhgghhgii...........",
        "...g..............g.ii.h.........",
        "...g..............g.ii.h.........",
        "...g..............g.ii.h.........",
        "...g..............g.ii.h.........",
        "...g..............g.ii.h.........",
        "...g..............g.ii.h.........",
        "...g..............g.ii.h.........",
        "...g..............g.ii.hjjjjjj...",
        "...g..............g.ii.hkklkkk...",
        "...g..............g.ii.hkklkkk...",
        ".hhghhhh..........g.ii.hkklkkk...",
        ".mmmmmmm.gggggg.....ii.hkklkkk...",
        ".mnmnmnmngggggg.....ii.hkklkkk...",
        ".mnmnmnmnoooooooooooihhppqppqpp..",
        ".mnmnmnmnnnnnrrrrnnnihhppqppqpp..",
        ".mnmnmnmnnnnrrssrrnnihuuuuuuuuu..",
        ".mmmrrmmnnnrrssssrrnihvvvvvvvvv..",
        ".nnrssrnnnnrssxxsyrnihhh.........",
        ".gryxxsrgggrysxxssrgii.h.........",
        "..rsxxyr...rrssssrr..............",
        "...rssr.....rrssrr...............",
        "....rr.......rrrr................",
        "...zzzzzzzzzzzzzzzzzzzzzzzzzzz...",
    },
    {{'g', 0x2A2430}, {'h', 0x555B6B}, {'i', 0x7A8090}, {'j', 0xDDB878}, {'k', 0xC8A060}, {'l', 0xE8DCC0}, {'m', 0x3A3F4C}, {'n', 0xFFC21F}, {'o', 0xFFD462}, {'p', 0xB07A3A}, {'q', 0x8A5A2A}, {'r', 0x1D1020}, {'s', 0xA0A8B8}, {'u', 0x8E94A6}, {'v', 0xC8CED8}, {'x', 0x6A7084}, {'y', 0xFFFFFF}, {'z', 0x5D5D5D}},
};

// 29 rows, the tallest picture, with the largest legend: 26 entries, running up to 'N' for the
// ground. The left body of 'h' and 'j' and the right section of 'n' and 'p' are kept apart by '.'
// down to row 22 and touch only in row 23.
inline const VehiclePicture semi_truck_picture = {
    "semi_truck",
    {
        ".............................................................g...................",
        ".............................................................g.g.................",
        ".............................................................g.g.................",
        ".............................................................g.g.................",
        ".hiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii.........g.g.................",
        ".hjjjjjjjjjjkjjjjjjjjjkjjjjjjjjjkjjjjjjjjjkjjjjjjjjj.........g.g.................",
        ".hjjjjjjjjjjkjjjjjjjjjkjjjjjjjjjkjjjjjjjjjkjjjjjjjjj.........g.g.................",
        ".hjjjjjjjjjjkjjjjjjjjjkjjjjjjjjjkjjjjjjjjjkjjjjjjjjj.........g.g.................",
        ".hjjjjjjjjjjkjjjjjjjjjjjjjjjjjjjkjjjjjjjjjkjjjjjjjjj.llllllllllll................",
        ".hjjjjjjjjjjkjjjjjjjjjjmjjjmjjjjkjjjjjjjjjkjjjjjjjjj.nnnnnnnnnnnn................",
        ".hjjjjjjjjjjkjjjjjjjjjjjjjjjjjjjkjjjjjjjjjkjjjjjjjjj.nnnnnnnnnnnn.............o..",
        ".hjjjjjjjjjjkjjjjjjjjjjmjjjmjjjjkjjjjjjjjjkjjjjjjjjj.nnnnnnnnnnnnlllllllllllllo..",
        ".hjjjjjjjjjjkjjjjjjjjjjjmmmjjjjjkjjjjjjjjjkjjjjjjjjj.nnnnnnnnnnnnnnnnnppppppppo..",
        ".hjjjjjjjjjjkjjjjjjjjjkjjjjjjjjjkjjjjjjjjjkjjjjjjjjj.ppppppnnnnnnnnnnnpppppppqq..",
        ".hjjjjjjjjjjkjjjjjjjjjkjjjjjjjjjkjjjjjjjjjkjjjjjjjjj.ppppppnnnnnnnnnnnpppppppqq..",
        ".hrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr.ppppssssssnnnnnnnpppppppuu..",
        ".hjjjjjjjjjjkjjjjjjjjjkjjjjjjjjjkjjjjjjjjjkjjjjjjjjj.ppppppnnnnnnvxxxnpppppppuu..",
        ".hyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy.nnnnnnnnnnnnvxxxnnnnnnnnqq..",
        ".hyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy.nnnnnnnnnnnnvxxxnnnnnnnnqq..",
        ".hjjjjjjjjjjkjjjjjjjjjkjjjjjjjjjkjjjjjjjjjkjjjjjjjjj.nzzzzzzzzzzzzzzzzznnnnnnqq..",
        ".hGjjzzzzzzzzzzzzzzzzzzjjjjjjjjjkjjjjjjjjjkjjjjjjjjj.nzzzzzzzzzzzzzzzzznnnnnnqq..",
        ".hGjjzzzmmmzzzzzmmmzzzzjjjjjjjjjkjjjjjjjjjkjjjjjjjjj.nzzzmmmzzzzzmmmzzznmmmnnqq..",
        "..HHHzzmmImmzzzmmImmzzzHHHHHHHHHHHHHHHHHHHHHHHHHHHHH.JzzmmImmzzzmmImmzzmmImmJqq..",
        ".KKKozmmrLImmzmmrLImmzzooooooooooooooooooooooooooooooJzmmrLImmzmmrLImmmmrLImmqq..",
        ".KKKozmILLLImzmILLLImzzoooooooooooooooooooooooooooo...zmILLLImzmILLLImmILLLImMM..",
        "......mmILrmm.mmILrmm..................................mmILrmm.mmILrmmmmILrmmMM..",
        ".......mmImm...mmImm....................................mmImm...mmImm..mmImm.....",
        "........mmm.....mmm......................................mmm.....mmm....mmm......",
        "...NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN...",
    },
    {{'g', 0xDCE2EA}, {'h', 0x9A9AA6}, {'i', 0xFFE48C}, {'j', 0xFFD23F}, {'k', 0xDBB436}, {'l', 0x759AE4}, {'m', 0x1D1020}, {'n', 0x3A6FD8}, {'o', 0x2A2A34}, {'p', 0x2A3A50}, {'q', 0xC8CED8}, {'r', 0xFFFFFF}, {'s', 0x555B6B}, {'u', 0xFFF2A0}, {'v', 0x284D97}, {'x', 0xBFE8FF}, {'y', 0xF4F6FA}, {'z', 0x15101A}, {'G', 0xFF3030}, {'H', 0x997E25}, {'I', 0xC8CCD8}, {'J', 0x224281}, {'K', 0xB8C0CC}, {'L', 0x6A7084}, {'M', 0x4A4F5C}, {'N', 0x5D5D5D}},
};

// 22 rows with an 'H' ground row. Rows 5 to 9 hold cells of 'n' (0xBFE8FF) split by 'i' columns,
// and some of those cells carry 'q', 'r', 's' or 'o' pixels. Row 0 has two 'ggg' groups in
// 0xFF4A3A.
inline const VehiclePicture school_bus_picture = {
    "school_bus",
    {
        ".............ggg.....................ggg...............",
        "..hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh...",
        "..iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii...",
        ".jkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...",
        ".jiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiilllllll...",
        ".jiiimnnnniimnnnniimnnnniimnnnniimnnnniimnnnnlllllll...",
        ".jiiinnnnniinnnnniinnnnniinnnnniinoooniinpppnlllllll...",
        ".jiiinnnnniinnnnniinqqqniinrrrniinsosniinpnpnlllllll...",
        ".jiiinnnnniinnnnniinsqsniinsrsniinoooniinpnpnlllllll...",
        ".jiiinnnnniinnnnniinqqqniinrrrniinnnnniinpnpnlllllll...",
        ".jiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiipnpiiiiiiii...",
        ".jkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkpnpkkkkkkkk...",
        ".jiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiipnpiiiiiiii...",
        ".jiiiiuuussssuuuiiiiiiiiiiiiiiiiiiiiuuussssuuuiiiiii...",
        ".jiiiiuussvvssuuiiiiiiiiiiiiiiiiiiiiuussvvssuuiiiiixx..",
        ".jiiiiussvvvvssuiiiiiiiiiiiiiiiiiiiiussvvvvssuiiiiixx..",
        ".jyyyyusvvzzvmsuyyyyyyyyyyyyyyyyyyyyusvvzzvmsuyyyyykk..",
        "..GGGGusmvzzvvsuGGGGGGGGGGGGGGGGGGGGusmvzzvvsuGGGGGkk..",
        ".......ssvvvvss......................ssvvvvss..........",
        "........ssvvss........................ssvvss...........",
        ".........ssss..........................ssss............",
        "...HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH...",
    },
    {{'g', 0xFF4A3A}, {'h', 0xFFD76D}, {'i', 0xFFC21F}, {'j', 0xB8861A}, {'k', 0x2A2430}, {'l', 0x2A3A50}, {'m', 0xFFFFFF}, {'n', 0xBFE8FF}, {'o', 0x9AA4B8}, {'p', 0x3A4A66}, {'q', 0xFF8A2A}, {'r', 0x6CCB52}, {'s', 0x1D1020}, {'u', 0x15101A}, {'v', 0xC8CCD8}, {'x', 0xFFF2A0}, {'y', 0xCC9B18}, {'z', 0x6A7084}, {'G', 0x7F610F}, {'H', 0x5D5D5D}},
};

// 23 rows, the same height as the front layer, with a blank first and last row and no ground row.
// 'z' is 0x15101A in both layers, while 'n' is 0x8A90A0 here and 0x6A7084 in the front layer. 'F'
// (0xFF8A2A) has the same colour as the front layer's 'P'.
inline const VehiclePicture buggy_back_layer_picture = {
    "buggy_back_layer",
    {
        "....................................................",
        "........n...........................................",
        "....GGFFn........LL.LL.LL.LL........................",
        ".....FFFn........LL.LL.LL.LL........................",
        "........n...qqqqqqqqqqqqqqqqqqqq....................",
        "........n...rrrrrrrrrrrrrrrrrrrr....................",
        "........n...qr................r.....................",
        "........n...qr................r.....................",
        "........n...qr...............r......................",
        "........n...qr...............r......................",
        "........n...qr...............r......................",
        ".........n..qr......................................",
        ".........n..qr......................................",
        ".........n..qrsss...................................",
        ".........n..qrttt...................................",
        ".........n..qrsss...................................",
        ".........n..qrsss...................................",
        ".........n..qrsss...................................",
        ".........n..qrsss...................................",
        ".........n..qrsss...................................",
        ".........n..qrsss...................................",
        // The rear arch reaches rows 26 and 27: its rim darkens row 26 and its
        // inside clears row 27 of the seat and the rear post.
        ".........n..zzzzz...................................",
        "....................................................",
    },
    {{'s', 0x3A2A3A}, {'t', 0x56405A}, {'r', 0x3A3F4C}, {'q', 0x555B6B}, {'n', 0x8A90A0}, {'F', 0xFF8A2A}, {'G', 0xFFB060}, {'L', 0xE8E8F0}, {'z', 0x15101A}},
};

// 23 rows with no ground row, and a 23-entry legend listing the uppercase shades 'P' to 'V' first.
// An 'o' stroke starts at columns 31 to 32 in row 0 and drifts left to columns 28 to 29 by row 12,
// one row above the run of 'Q'. Rows 20 to 22 end in the 'mmm' and 'moom' blocks over a final
// 'nnnn'.
inline const VehiclePicture buggy_front_layer_picture = {
    "buggy_front_layer",
    {
        "...............................oo...................",
        "...............................oo...................",
        "..............................oo....................",
        "..............................oo....................",
        "..............................ox....................",
        "..............................ox....................",
        ".............................ow.....................",
        "..........k..................ox.....................",
        ".......lllll.................ox.....................",
        "..gzzz.jjjjj.................oo.....................",
        "..gzzz.jjjjj................oo...TTUUUUUTTTTywyk....",
        "..gzzz.jpppj................oo...PPUPPPPPPPPyyyk....",
        "..giiz.jjjjj................oo...PPzzzzzPPPPkmmk....",
        "..giiz.QQQzz.....zzQQQQQQQQQQQQQQzz.....zzQQkkkk....",
        "..giiz.PPz.........zVPPPPPPPVPPPz.........zPkmmk....",
        "..gzzz.rz...........zPhPPPPPVPPz...........zkkkk....",
        "..gzzz.zz...........zzPPPPPPVPzz...........zzmmk....",
        "..gzzz.z.............zPPPPPPVPz.............zkkk....",
        ".......z.............zSSuSSSVSz.............zmmk....",
        ".......z.............zRRRRRRRRz.............zkkk....",
        "....mmm......................................moom...",
        "....mmm......................................moom...",
        "....mmm......................................nnnn...",
    },
    {{'P', 0xFF8A2A}, {'Q', 0xFFAD6A}, {'R', 0x8C4B17}, {'S', 0xCC6E21}, {'T', 0xFFB375}, {'U', 0xB2601D}, {'V', 0xA5591B},
     {'h', 0xE6E6F0}, {'k', 0x23232E}, {'m', 0xB8C0CC}, {'y', 0xFFF2A0}, {'w', 0xFFFFFF}, {'n', 0x6A7084}, {'o', 0x2A2F3E}, {'r', 0xFF3030}, {'z', 0x15101A}, {'g', 0x4A4F5C}, {'i', 0x8A90A0}, {'j', 0x4F8A3A}, {'l', 0x7DDB5C}, {'p', 0x3A6A2A}, {'x', 0xBFE8FF}, {'u', 0x6A4A2C}},
};

