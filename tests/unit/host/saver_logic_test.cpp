/*
 * Tests for the host's decision functions, each fed plain numbers and buffers. The functions
 * covered are: command-line parsing into a mode and window handle; building the install-prompt
 * strings; choosing the display scale, world size and seeds; frame pacing and the weather
 * hand-over; finding the changed rows and tiles to present; the exit rules; and the settings taken
 * from stored values, the locale and the settings window. ExitState must pass through
 * init_exit_state and KeyPollGate through init_key_poll_gate before any other call on them.
 * find_changed_rows and find_changed_tiles copy the new picture into the shown buffer, so an
 * immediate second call finds nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <limits>
#include <utility>
#include <vector>

#include "host/saver_logic.h"
#include "world/world.h"

// ---- command line -----------------------------------------------------------

TEST(HostCommandLine, every_form_windows_and_users_give_picks_its_run) {
    struct Case {
        const wchar_t* text;
        SaverMode mode;
        uint64_t handle;
    };
    // The option letter may follow a slash or dash in either case, after leading blanks or tabs.
    // Blanks, tabs or colons may separate it from the handle digits, and any text after the number
    // is ignored. Empty or blank-only text and an unknown letter give the install prompt, while
    // text that starts with no option mark gives the settings.
    const Case cases[] = {
        {L"/s", SAVER_MODE_FULLSCREEN, 0},
        {L"-S", SAVER_MODE_FULLSCREEN, 0},
        {L"/S", SAVER_MODE_FULLSCREEN, 0},
        {L"/s 12", SAVER_MODE_FULLSCREEN, 12},
        {L"  \t/s", SAVER_MODE_FULLSCREEN, 0},
        {L"/p", SAVER_MODE_PREVIEW, 0},
        {L"/p 0", SAVER_MODE_PREVIEW, 0},
        {L"/p 1234", SAVER_MODE_PREVIEW, 1234},
        {L"/p:1234", SAVER_MODE_PREVIEW, 1234},
        {L"/p1234", SAVER_MODE_PREVIEW, 1234},
        {L"/P \t::\t 987 trailing words", SAVER_MODE_PREVIEW, 987},
        {L"/c:77", SAVER_MODE_SETTINGS, 77},
        {L"/c", SAVER_MODE_SETTINGS, 0},
        {L"/A", SAVER_MODE_NOTHING, 0},
        {L"/x", SAVER_MODE_INSTALL_PROMPT, 0},
        {L"/b", SAVER_MODE_INSTALL_PROMPT, 0},
        {L"/?", SAVER_MODE_INSTALL_PROMPT, 0},
        {L"/", SAVER_MODE_INSTALL_PROMPT, 0},
        {L"  -", SAVER_MODE_INSTALL_PROMPT, 0},
        {L"", SAVER_MODE_INSTALL_PROMPT, 0},
        {L"  \t  ", SAVER_MODE_INSTALL_PROMPT, 0},
        {L"7", SAVER_MODE_SETTINGS, 0},
        {L"settings", SAVER_MODE_SETTINGS, 0},
        {L"\"/s\"", SAVER_MODE_SETTINGS, 0},
        // Only blanks and tabs are skipped: any other control character is no option.
        {L"\r/s", SAVER_MODE_SETTINGS, 0},
        {L"\x01/s", SAVER_MODE_SETTINGS, 0},
        {L"\n", SAVER_MODE_SETTINGS, 0},
        // A colon before the letter is no letter of ours.
        {L"/:s", SAVER_MODE_INSTALL_PROMPT, 0},
    };
    for (const Case& c : cases) {
        const SaverCommand command = parse_command_line(c.text);
        // The case's position in the array, taken by pointer difference, identifies a failing row.
        EXPECT_EQ(command.mode, c.mode) << "case index " << (&c - cases);
        EXPECT_EQ(command.window_handle, c.handle) << "case index " << (&c - cases);
    }
    // Null text is handled like an empty command line.
    EXPECT_EQ(parse_command_line(nullptr).mode, SAVER_MODE_INSTALL_PROMPT);
}

TEST(HostCommandLine, a_handle_longer_than_64_bits_wraps_instead_of_overflowing) {
    // 2^64 + 5 wraps to 5.
    EXPECT_EQ(parse_command_line(L"/p 18446744073709551621").window_handle, 5u);
}

TEST(HostCommandLine, the_program_name_ends_at_a_blank_outside_quotes) {
    // The returned pointer skips the name and the blanks and tabs after it. A quote opened
    // anywhere in the name keeps blanks inside the name until it closes, which is why "C:\a"
    // b"c.scr" is one name. An unclosed quote or a null line gives the empty string.
    EXPECT_STREQ(skip_program_name(L"Lumbrelle.scr /s"), L"/s");
    EXPECT_STREQ(skip_program_name(L"\"C:\\My Savers\\Lumbrelle.scr\"  \t/p 12"), L"/p 12");
    EXPECT_STREQ(skip_program_name(L"C:\\a\" b\"c.scr /c"), L"/c");
    EXPECT_STREQ(skip_program_name(L"Lumbrelle.scr"), L"");
    EXPECT_STREQ(skip_program_name(L"\"unterminated name /s"), L"");
    EXPECT_STREQ(skip_program_name(nullptr), L"");
}

// ---- install prompt ---------------------------------------------------------

TEST(HostInstall, a_module_path_that_fills_the_buffer_is_a_failure) {
    // Arguments are the length read and the buffer capacity. A read counts as complete only when 0
    // < length < capacity: a length equal to the capacity means the buffer was filled, and 0 is a
    // failed read.
    EXPECT_TRUE(module_path_is_complete(40, 260));
    EXPECT_TRUE(module_path_is_complete(259, 260));
    EXPECT_FALSE(module_path_is_complete(260, 260));
    EXPECT_FALSE(module_path_is_complete(0, 260));
}

TEST(HostInstall, installer_parameters_quote_the_path_and_refuse_to_truncate) {
    wchar_t out[INSTALL_PARAMETERS_CAPACITY];
    // The parameters are the control-panel installer entry followed by the path in double quotes.
    ASSERT_TRUE(build_install_parameters(L"C:\\Savers\\Lumbrelle.scr", out, INSTALL_PARAMETERS_CAPACITY));
    EXPECT_STREQ(out, L"desk.cpl,InstallScreenSaver \"C:\\Savers\\Lumbrelle.scr\"");
    // The longest path the module-path read can give always fits.
    wchar_t long_path[INSTALL_PATH_CAPACITY];
    // capacity - 1 characters plus the terminator is the longest path a full-but-not-truncated
    // module-path read can give.
    wmemset(long_path, L'x', INSTALL_PATH_CAPACITY - 1);
    long_path[INSTALL_PATH_CAPACITY - 1] = 0;
    EXPECT_TRUE(build_install_parameters(long_path, out, INSTALL_PARAMETERS_CAPACITY));
    wchar_t tiny[20];
    // The 20-character buffer cannot hold the prefix and quoted path. The call fails and leaves an
    // empty string rather than a cut-off command.
    EXPECT_FALSE(build_install_parameters(L"C:\\Savers\\Lumbrelle.scr", tiny, 20));
    EXPECT_STREQ(tiny, L"");
}

TEST(HostInstall, the_installer_is_named_by_its_full_system_path) {
    wchar_t out[INSTALL_PATH_CAPACITY];
    // The system directory, a backslash and the installer's file name are joined. An empty
    // directory is refused, and 16 characters are too few for the whole path.
    ASSERT_TRUE(build_installer_path(L"C:\\Windows\\system32", out, INSTALL_PATH_CAPACITY));
    EXPECT_STREQ(out, L"C:\\Windows\\system32\\rundll32.exe");
    EXPECT_FALSE(build_installer_path(L"", out, INSTALL_PATH_CAPACITY));
    wchar_t tiny[16];
    EXPECT_FALSE(build_installer_path(L"C:\\Windows\\system32", tiny, 16));
}

// ---- displays ---------------------------------------------------------------

TEST(HostDisplays, each_monitor_size_gets_its_scale_and_world_size) {
    struct Case {
        int width, height, scale, world_width, world_height;
    };
    // Each world size is the screen size divided by the scale and rounded up. For example, 1366 /
    // 4 = 341.5 gives 342, and 3840 / 11 ≈ 349.1 gives 350 while 2160 / 11 ≈ 196.4 gives 197.
    const Case cases[] = {
        {1920, 1080, 6, 320, 180},  {2560, 1440, 8, 320, 180}, {1366, 768, 4, 342, 192},
        {3840, 2160, 11, 350, 197}, {152, 112, 1, 152, 112},   {50, 40, 1, 50, 40},
        {1280, 720, 4, 320, 180},   {1024, 768, 4, 256, 192},
    };
    for (const Case& c : cases) {
        const DisplayGeometry g = choose_display_geometry(c.width, c.height);
        EXPECT_EQ(g.scale, c.scale) << c.width << "x" << c.height;
        EXPECT_EQ(g.world_width, c.world_width) << c.width << "x" << c.height;
        EXPECT_EQ(g.world_height, c.world_height) << c.width << "x" << c.height;
    }
}

TEST(HostDisplays, a_tiny_screen_gets_the_worlds_minimum_of_64_by_64) {
    const DisplayGeometry g = choose_display_geometry(50, 40);
    // The geometry asks for a 50 x 40 world, and world_create raises both sides to 64.
    World* world = world_create(g.world_width, g.world_height, 12345u);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world_width(world), 64);
    EXPECT_EQ(world_height(world), 64);
    world_destroy(world);
}

TEST(HostDisplays, displays_started_in_one_millisecond_get_different_seeds) {
    const uint64_t count = 0x0000001234ABCDEFull;
    const uint32_t tick = 987654u;
    uint32_t seeds[MAX_DISPLAYS];
    for (int i = 0; i < MAX_DISPLAYS; ++i) {
        // Displays started together share the performance count and tick, so only the index keeps
        // their seeds apart. Every pair of the MAX_DISPLAYS seeds must differ.
        seeds[i] = mix_display_seed(count, i, tick);
        for (int j = 0; j < i; ++j) {
            EXPECT_NE(seeds[i], seeds[j]) << i << " and " << j;
        }
    }
    // The formula itself: high word times the golden ratio, index, low word, tick.
    EXPECT_EQ(mix_display_seed(0x0000000100000000ull, 0, 0), 0x9E3779B1u);
    EXPECT_EQ(mix_display_seed(0, 1, 0), 7919u);
    EXPECT_EQ(mix_display_seed(5, 0, 0), 5u);
    EXPECT_EQ(mix_display_seed(0, 0, 2), 81006u);
}

// ---- frame pacing and the weather hand-over --------------------------------

TEST(HostFramePacing, a_frame_is_due_at_a_thirtieth_of_a_second_less_one_and_a_half_ms) {
    // The threshold is 1/30 - 0.0015 ≈ 0.031833 s, so 0.0318 s is just short of it and 0.0319 s
    // just past it.
    EXPECT_FALSE(frame_is_due(0.0));
    EXPECT_FALSE(frame_is_due(0.0318));
    EXPECT_TRUE(frame_is_due(1.0 / 30.0 - 0.0015));
    EXPECT_TRUE(frame_is_due(0.0319));
    EXPECT_TRUE(frame_is_due(5.0));
}

TEST(HostFramePacing, the_wait_is_the_rest_of_the_frame_truncated_and_at_least_1_ms) {
    // The wait is the rest of 1/30 s in whole milliseconds, truncated. 33.33 ms gives 33, and at
    // 10 ms elapsed 23.33 gives 23. Once less than a millisecond remains or the frame is overdue,
    // it is held at 1.
    EXPECT_EQ(frame_wait_ms(0.0), 33u);
    EXPECT_EQ(frame_wait_ms(0.010), 23u);
    EXPECT_EQ(frame_wait_ms(0.0318), 1u);
    EXPECT_EQ(frame_wait_ms(0.0330), 1u);
    EXPECT_EQ(frame_wait_ms(1.0), 1u);
}

TEST(HostFramePacing, the_wait_stays_between_1_ms_and_one_frame_for_any_elapsed_time) {
    const double inf = std::numeric_limits<double>::infinity();
    // Any negative elapsed time, however large, gets the full 33 ms. NaN, infinity and huge values
    // get the 1 ms floor, so the wait never drops to 0 or runs past a frame.
    const struct {
        double elapsed;
        uint32_t wait;
    } cases[] = {
        {-1e300, 33u}, {-inf, 33u}, {-4.4e6, 33u}, {-1.0, 33u}, {-1e-9, 33u},
        {std::nan(""), 1u}, {inf, 1u}, {1e300, 1u}, {1.0 / 30.0, 1u}, {0.0, 33u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(frame_wait_ms(c.elapsed), c.wait) << c.elapsed;
    }
}

TEST(HostFramePacing, a_wait_never_ends_before_the_frame_is_due) {
    // One wake-up per frame: the wait covers the whole time to the next frame.
    for (int us = 0; us < 40000; us += 7) {
        // Stepping by 7 µs across 40 ms checks every undue moment. Truncating the wait loses under
        // 1 ms while a frame is due 1.5 ms early, so elapsed + wait always reaches the due point.
        const double elapsed = us * 1e-6;
        if (frame_is_due(elapsed)) continue;
        const uint32_t wait = frame_wait_ms(elapsed);
        EXPECT_TRUE(frame_is_due(elapsed + wait / 1000.0)) << elapsed;
    }
}

// A 5-wide picture of `height` rows, each row filled with its own value.
static std::vector<uint32_t> picture(std::initializer_list<uint32_t> rows) {
    std::vector<uint32_t> out;
    // Row r repeats its value five times, so one changed value changes the whole row.
    for (uint32_t r : rows) out.insert(out.end(), 5, r);
    return out;
}

TEST(HostPresentation, only_the_rows_that_changed_are_shown_again_and_then_remembered) {
    // Each case gives the shown and new pictures, the run capacity, and the expected runs as
    // half-open [first, end) row ranges.
    const struct {
        std::vector<uint32_t> shown, now;
        int capacity;
        std::vector<std::pair<int, int>> runs;
    } cases[] = {
        {picture({1, 2, 3, 4}), picture({1, 2, 3, 4}), 8, {}},
        {picture({1, 2, 3, 4}), picture({9, 2, 3, 4}), 8, {{0, 1}}},
        {picture({1, 2, 3, 4}), picture({1, 9, 9, 4}), 8, {{1, 3}}},
        {picture({1, 2, 3, 4}), picture({9, 2, 9, 9}), 8, {{0, 1}, {2, 4}}},
        {picture({1, 2, 3, 4, 5, 6}), picture({9, 2, 9, 4, 9, 6}), 2, {{0, 1}, {2, 5}}},  // the last run takes the rest
        {picture({1, 2, 3, 4, 5}), picture({9, 2, 9, 4, 9}), 1, {{0, 5}}},
        {picture({0, 0, 0}), picture({0, 0, 0x00FFFFFF}), 8, {{2, 3}}},
    };
    for (const auto& c : cases) {
        // The copy is needed because the call overwrites the rows it reports with the new picture.
        std::vector<uint32_t> shown = c.shown;
        const int height = (int)c.now.size() / 5;
        RowRun runs[MAX_ROW_RUNS] = {};
        // With capacity 2, changed rows 0, 2 and 4 give {0,1} and then {2,5}: the last slot
        // stretches to the last changed row and takes in unchanged row 3. Capacity 1 puts every
        // change in one run. A change only in the low 24 bits, as in 0x00FFFFFF against 0, still
        // counts.
        const int count = find_changed_rows(c.now.data(), shown.data(), 5, height, runs, c.capacity);
        std::vector<std::pair<int, int>> got;
        for (int i = 0; i < count; ++i) got.emplace_back(runs[i].first, runs[i].end);
        EXPECT_EQ(got, c.runs);
        EXPECT_EQ(shown, c.now);  // what is shown now is remembered
        // After the copy, the same call reports no runs.
        EXPECT_EQ(find_changed_rows(c.now.data(), shown.data(), 5, height, runs, c.capacity), 0);
    }
}

TEST(HostPresentation, a_change_within_a_row_counts_and_bad_arguments_find_nothing) {
    std::vector<uint32_t> shown = picture({1, 2, 3});
    std::vector<uint32_t> now = shown;
    // Index 9 in a 5-wide picture is column 4 of row 1.
    now[9] = 77;  // the last pixel of the second row
    RowRun runs[MAX_ROW_RUNS];
    ASSERT_EQ(find_changed_rows(now.data(), shown.data(), 5, 3, runs, MAX_ROW_RUNS), 1);
    EXPECT_EQ(runs[0].first, 1);
    EXPECT_EQ(runs[0].end, 2);
    // The new picture differs again here, so each refusal below returns 0 because of its argument,
    // not for lack of a change.
    now[0] = 5;
    EXPECT_EQ(find_changed_rows(nullptr, shown.data(), 5, 3, runs, MAX_ROW_RUNS), 0);
    EXPECT_EQ(find_changed_rows(now.data(), nullptr, 5, 3, runs, MAX_ROW_RUNS), 0);
    EXPECT_EQ(find_changed_rows(now.data(), shown.data(), 0, 3, runs, MAX_ROW_RUNS), 0);
    EXPECT_EQ(find_changed_rows(now.data(), shown.data(), 5, 3, runs, 0), 0);
    // shown[0] still holds the old value, proving that no refused call copied anything.
    EXPECT_EQ(shown[0], 1u);  // nothing copied by a refused call
}

// 1 when some pixel of [left, right) x [top, bottom) differs between the two pictures.
static bool any_change(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width, int left,
                       int top, int right, int bottom) {
    // Rows top..bottom-1 and columns left..right-1 are scanned in row-major order, returning at
    // the first difference.
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (a[(size_t)y * width + x] != b[(size_t)y * width + x]) return true;
    return false;
}

TEST(HostPresentation, the_tile_rectangles_cover_every_change_and_are_trimmed_to_them) {
    // Buffers wider and taller than whole tiles, so the last tiles are cut
    // short, with changes scattered at random, sparse and dense.
    const struct {
        int width, height, changes;
    } cases[] = {
        {3 * PRESENT_TILE + 3, 2 * PRESENT_TILE + 5, 1},
        {3 * PRESENT_TILE + 3, 2 * PRESENT_TILE + 5, 12},
        {7 * PRESENT_TILE + 1, 4 * PRESENT_TILE + 7, 200},
        {5, 3, 4},
    };
    uint32_t state = 12345u;
    // A linear congruential generator with the usual 1664525 and 1013904223 constants. Its top 24
    // bits make the random pixels and positions, so every run is repeatable.
    auto next = [&state]() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (const auto& c : cases) {
        std::vector<uint32_t> shown((size_t)c.width * c.height);
        for (uint32_t& p : shown) p = next();
        for (int frame = 0; frame < 20; ++frame) {
            std::vector<uint32_t> now = shown;
            // The XOR mask 1 + next() % 0xFFFFFF lies between 1 and 0xFFFFFF, so each flip alters
            // the pixel.
            for (int i = 0; i < c.changes; ++i) now[next() % now.size()] ^= 1u + next() % 0xFFFFFFu;
            // The old picture is kept because the call overwrites shown, yet the trimming checks
            // need the real changes.
            const std::vector<uint32_t> before = shown;
            PixelRect rects[MAX_PRESENT_RECTS];
            const int count = find_changed_tiles(now.data(), shown.data(), c.width, c.height, rects, MAX_PRESENT_RECTS);
            EXPECT_EQ(shown, now);
            std::vector<unsigned char> covered(now.size(), 0);
            for (int i = 0; i < count; ++i) {
                const PixelRect r = rects[i];
                // Rectangles are half-open and must be non-empty and inside the buffer.
                ASSERT_TRUE(r.left >= 0 && r.left < r.right && r.right <= c.width);
                ASSERT_TRUE(r.top >= 0 && r.top < r.bottom && r.bottom <= c.height);
                // Within one row of tiles, and after the rectangle before it.
                EXPECT_EQ(r.top / PRESENT_TILE, (r.bottom - 1) / PRESENT_TILE);
                // The rectangles come in tile-row order, left to right within a tile row, never
                // overlapping their predecessor.
                if (i > 0) {
                    const PixelRect p = rects[i - 1];
                    EXPECT_TRUE(p.top / PRESENT_TILE < r.top / PRESENT_TILE ||
                                (p.top / PRESENT_TILE == r.top / PRESENT_TILE && p.right <= r.left));
                }
                // Trimmed: each edge row and column holds a change.
                EXPECT_TRUE(any_change(before, now, c.width, r.left, r.top, r.left + 1, r.bottom));
                EXPECT_TRUE(any_change(before, now, c.width, r.right - 1, r.top, r.right, r.bottom));
                EXPECT_TRUE(any_change(before, now, c.width, r.left, r.top, r.right, r.top + 1));
                EXPECT_TRUE(any_change(before, now, c.width, r.left, r.bottom - 1, r.right, r.bottom));
                for (int y = r.top; y < r.bottom; ++y)
                    for (int x = r.left; x < r.right; ++x) covered[(size_t)y * c.width + x] = 1;
            }
            // Every changed pixel must lie in some rectangle; together with the trimming checks,
            // this makes the rectangles exact bounds.
            for (size_t i = 0; i < now.size(); ++i) {
                if (now[i] != before[i]) {
                    EXPECT_TRUE(covered[i]) << "pixel " << i % c.width << "," << i / c.width;
                }
            }
            // Nothing changed since: nothing to show.
            EXPECT_EQ(find_changed_tiles(now.data(), shown.data(), c.width, c.height, rects, MAX_PRESENT_RECTS), 0);
        }
    }
}

TEST(HostPresentation, a_run_of_tiles_spans_the_rows_of_its_own_changes) {
    const int width = 3 * PRESENT_TILE + 3, height = 2 * PRESENT_TILE + 5;
    std::vector<uint32_t> shown((size_t)width * height, 7u), now = shown;
    // One row of tiles: tiles 0 and 1 joined, then the last tile alone, each
    // trimmed to its changes, columns and rows.
    now[(size_t)1 * width + 1] ^= 1u;
    // Tiles 0 and 1 of the first tile row both change and merge into one run. Tile 2 is untouched,
    // so the change in the short last tile makes a second rectangle.
    now[(size_t)2 * width + PRESENT_TILE] ^= 1u;
    now[(size_t)3 * width + PRESENT_TILE + 2] ^= 1u;
    now[(size_t)3 * width + width - 1] ^= 1u;
    now[(size_t)5 * width + width - 2] ^= 1u;
    // The same column in the next row of tiles, and a run of changed pixels
    // across a tile border.
    now[(size_t)(PRESENT_TILE + 4) * width + 5] ^= 1u;
    // The pixel at column 5 and the five-pixel run across the border between tiles 0 and 1 fall in
    // one run of the second tile row, giving a single rectangle.
    for (int x = PRESENT_TILE - 2; x < PRESENT_TILE + 3; ++x) now[(size_t)(PRESENT_TILE + 6) * width + x] ^= 1u;
    PixelRect rects[MAX_PRESENT_RECTS];
    ASSERT_EQ(find_changed_tiles(now.data(), shown.data(), width, height, rects, MAX_PRESENT_RECTS), 3);
    // Each row gives left, top, right and bottom.
    const int expected[3][4] = {
        {1, 1, PRESENT_TILE + 3, 4},
        {width - 2, 3, width, 6},
        {5, PRESENT_TILE + 4, PRESENT_TILE + 3, PRESENT_TILE + 7},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rects[i].left, expected[i][0]) << i;
        EXPECT_EQ(rects[i].top, expected[i][1]) << i;
        EXPECT_EQ(rects[i].right, expected[i][2]) << i;
        EXPECT_EQ(rects[i].bottom, expected[i][3]) << i;
    }
}

TEST(HostPresentation, too_many_changed_tiles_give_one_rectangle_around_them_all) {
    // Rows 0 and 2 change tiles 1, 3 and 5 and row 1 changes tiles 0, 2 and 4, so no two are
    // adjacent and nine separate runs result.
    const int width = 6 * PRESENT_TILE, height = 3 * PRESENT_TILE;
    std::vector<uint32_t> shown((size_t)width * height, 1u), now = shown;
    // A checkerboard of changed tiles: nine runs, capacity four.
    for (int ty = 0; ty < 3; ++ty)
        for (int tx = (ty + 1) % 2; tx < 6; tx += 2) now[(size_t)(ty * PRESENT_TILE + 2) * width + tx * PRESENT_TILE + 3] = 9u;
    PixelRect rects[4];
    // Nine runs exceed the capacity of four, so one bounding box is returned. Its left is 3 (tile
    // 0 plus 3), its top 2, its right 5 x TILE + 4 and its bottom 2 x TILE + 3.
    ASSERT_EQ(find_changed_tiles(now.data(), shown.data(), width, height, rects, 4), 1);
    EXPECT_EQ(rects[0].left, 3);
    EXPECT_EQ(rects[0].top, 2);
    EXPECT_EQ(rects[0].right, 5 * PRESENT_TILE + 4);
    EXPECT_EQ(rects[0].bottom, 2 * PRESENT_TILE + 3);
    EXPECT_EQ(shown, now);
}

TEST(HostPresentation, a_buffer_wider_than_the_tile_columns_is_still_covered) {
    const int width = PRESENT_TILE * PRESENT_TILE_COLUMNS + 20, height = 2;
    std::vector<uint32_t> shown((size_t)width * height, 0u), now = shown;
    // Both changes lie in the 20 columns past PRESENT_TILE_COLUMNS whole tiles, yet one rectangle
    // still covers exactly columns width - 19 to width.
    now[(size_t)width + width - 1] = 5u;  // past the last whole tile column
    now[(size_t)width + width - 19] = 5u;
    PixelRect rects[MAX_PRESENT_RECTS];
    ASSERT_EQ(find_changed_tiles(now.data(), shown.data(), width, height, rects, MAX_PRESENT_RECTS), 1);
    EXPECT_EQ(rects[0].left, width - 19);
    EXPECT_EQ(rects[0].right, width);
    EXPECT_EQ(shown, now);
}

TEST(HostPresentation, bad_arguments_change_nothing) {
    std::vector<uint32_t> shown(16, 1u), now(16, 2u);
    PixelRect rects[MAX_PRESENT_RECTS];
    // Each refusal returns 0, including a null rectangle array or a zero capacity.
    EXPECT_EQ(find_changed_tiles(nullptr, shown.data(), 4, 4, rects, MAX_PRESENT_RECTS), 0);
    EXPECT_EQ(find_changed_tiles(now.data(), nullptr, 4, 4, rects, MAX_PRESENT_RECTS), 0);
    EXPECT_EQ(find_changed_tiles(now.data(), shown.data(), 4, 4, nullptr, MAX_PRESENT_RECTS), 0);
    EXPECT_EQ(find_changed_tiles(now.data(), shown.data(), 0, 4, rects, MAX_PRESENT_RECTS), 0);
    EXPECT_EQ(find_changed_tiles(now.data(), shown.data(), 4, 0, rects, MAX_PRESENT_RECTS), 0);
    EXPECT_EQ(find_changed_tiles(now.data(), shown.data(), 4, 4, rects, 0), 0);
    EXPECT_EQ(shown[0], 1u);
}

TEST(HostFramePacing, weather_is_handed_over_at_the_first_frame_then_every_500_ms) {
    // The hand-over is due once now - last reaches 500 ms: 1500 - 1000 is due, 1499 - 1000 is not.
    EXPECT_TRUE(weather_handover_due(123456, 0));
    EXPECT_FALSE(weather_handover_due(1499, 1000));
    EXPECT_TRUE(weather_handover_due(1500, 1000));
    EXPECT_TRUE(weather_handover_due(9000, 1000));
}

// ---- exit rules -------------------------------------------------------------

TEST(HostExitRules, the_cursor_may_drift_6_pixels_but_not_7_from_the_first_position) {
    struct Case {
        int dx, dy, ends;
    };
    // Each axis is judged on its own: 6 on both axes, about 8.5 pixels diagonally, still does not
    // end the run, while 7 on one axis does.
    const Case cases[] = {
        {6, 0, 0}, {0, 6, 0}, {6, 6, 0}, {-6, -6, 0}, {7, 0, 1}, {0, 7, 1}, {-7, 0, 1}, {0, -7, 1}, {7, 7, 1},
    };
    for (const Case& c : cases) {
        ExitState state;
        // The second argument selects the preview run (1) or a full-screen run (0), and the third
        // is the start tick.
        init_exit_state(&state, 0, 1000);
        // The first move only sets the origin, however far the cursor is.
        EXPECT_FALSE(saver_event_ends_run(&state, SAVER_EVENT_MOUSE_MOVE, 1100, 500, 400));
        EXPECT_EQ(saver_event_ends_run(&state, SAVER_EVENT_MOUSE_MOVE, 1200, 500 + c.dx, 400 + c.dy), c.ends)
            << c.dx << "," << c.dy;
    }
}

TEST(HostExitRules, the_origin_stays_put_so_small_steps_add_up) {
    ExitState state;
    init_exit_state(&state, 0, 0);
    // The first move fixes the origin at (100, 100). Later moves are measured from it, not from
    // the previous move, so 104 and 106 pass but 107 ends the run.
    saver_event_ends_run(&state, SAVER_EVENT_MOUSE_MOVE, 10, 100, 100);
    EXPECT_FALSE(saver_event_ends_run(&state, SAVER_EVENT_MOUSE_MOVE, 20, 104, 100));
    EXPECT_FALSE(saver_event_ends_run(&state, SAVER_EVENT_MOUSE_MOVE, 30, 106, 100));
    EXPECT_TRUE(saver_event_ends_run(&state, SAVER_EVENT_MOUSE_MOVE, 40, 107, 100));
}

TEST(HostExitRules, losing_activation_ends_the_run_only_after_1200_ms) {
    ExitState state;
    init_exit_state(&state, 0, 5000);
    // Ticks are measured from the start tick: 6200 - 5000 = 1200 does not end the run, and 6201
    // does, since the limit is more than 1200 ms.
    EXPECT_FALSE(saver_event_ends_run(&state, SAVER_EVENT_ACTIVATION_LOST, 6000, 0, 0));
    EXPECT_FALSE(saver_event_ends_run(&state, SAVER_EVENT_ACTIVATION_LOST, 6200, 0, 0));
    EXPECT_TRUE(saver_event_ends_run(&state, SAVER_EVENT_ACTIVATION_LOST, 6201, 0, 0));
    EXPECT_TRUE(saver_event_ends_run(&state, SAVER_EVENT_ACTIVATION_LOST, 6500, 0, 0));
    // The tick count wraps after 49.7 days; the difference is taken unsigned.
    init_exit_state(&state, 0, 0xFFFFFF00u);
    // 0x100 - 0xFFFFFF00 in unsigned arithmetic is 0x200, 512 ms. 0x500 gives 0x600, 1536 ms,
    // which passes 1200.
    EXPECT_FALSE(saver_event_ends_run(&state, SAVER_EVENT_ACTIVATION_LOST, 0x00000100u, 0, 0));
    EXPECT_TRUE(saver_event_ends_run(&state, SAVER_EVENT_ACTIVATION_LOST, 0x00000500u, 0, 0));
}

TEST(HostExitRules, keys_buttons_display_changes_and_close_end_the_run_but_not_the_preview) {
    const SaverEvent ending[] = {SAVER_EVENT_KEY_DOWN, SAVER_EVENT_BUTTON_DOWN, SAVER_EVENT_DISPLAY_CHANGE,
                                 SAVER_EVENT_CLOSE};
    for (SaverEvent event : ending) {
        ExitState fullscreen;
        init_exit_state(&fullscreen, 0, 0);
        EXPECT_TRUE(saver_event_ends_run(&fullscreen, event, 10, 0, 0)) << event;
        ExitState preview;
        init_exit_state(&preview, 1, 0);
        // A preview run ignores every one of these events.
        EXPECT_FALSE(saver_event_ends_run(&preview, event, 10, 0, 0)) << event;
    }
    ExitState preview;
    init_exit_state(&preview, 1, 0);
    // In preview mode even a 500-pixel jump from the origin and a late activation loss leave the
    // run going.
    saver_event_ends_run(&preview, SAVER_EVENT_MOUSE_MOVE, 10, 0, 0);
    EXPECT_FALSE(saver_event_ends_run(&preview, SAVER_EVENT_MOUSE_MOVE, 20, 500, 500));
    EXPECT_FALSE(saver_event_ends_run(&preview, SAVER_EVENT_ACTIVATION_LOST, 99999, 0, 0));
}

TEST(HostExitRules, the_quit_is_begun_once_however_many_rules_fire) {
    ExitState state;
    init_exit_state(&state, 0, 0);
    // begin_quit returns true only for the call that sets quit_requested. Later calls return
    // false, so the quit is started once however many exit rules fire.
    EXPECT_TRUE(begin_quit(&state));
    EXPECT_FALSE(begin_quit(&state));
    EXPECT_FALSE(begin_quit(&state));
    EXPECT_TRUE(state.quit_requested);
}

TEST(HostExitRules, keys_are_polled_only_after_400_ms) {
    ExitState state;
    init_exit_state(&state, 0, 1000);
    // The poll opens only when now - start exceeds 400 ms: 1400 is too early and 1401 is not. A
    // preview run never polls.
    EXPECT_FALSE(key_poll_active(&state, 1000));
    EXPECT_FALSE(key_poll_active(&state, 1400));
    EXPECT_TRUE(key_poll_active(&state, 1401));
    ExitState preview;
    init_exit_state(&preview, 1, 1000);
    EXPECT_FALSE(key_poll_active(&preview, 5000));
}

TEST(HostExitRules, a_key_held_at_the_start_counts_only_after_it_was_seen_released) {
    enum { KEY_SPACE = 32, KEY_A = 65 };
    ExitState state;
    init_exit_state(&state, 0, 0);
    // key_snapshot records the keys down when the run started. Such a key must be seen up (0) once
    // before a later down reading ends the run.
    state.key_snapshot[KEY_SPACE] = 1;  // down when the run started
    EXPECT_FALSE(poll_key_ends_run(&state, KEY_SPACE, 1));
    EXPECT_FALSE(poll_key_ends_run(&state, KEY_SPACE, 0));
    EXPECT_TRUE(poll_key_ends_run(&state, KEY_SPACE, 1));
    // A key not down at the start ends the run the first time it is seen down.
    EXPECT_TRUE(poll_key_ends_run(&state, KEY_A, 1));
}

TEST(HostKeyPollGate, reads_only_after_new_input_and_at_most_once_per_frame) {
    KeyPollGate gate;
    // The arguments are whether the system gave an input time, and that time. The gate starts from
    // input time 5000.
    init_key_poll_gate(&gate, 1, 5000);
    // Input time, tick now, frame, read? Several passes of the loop fall in one frame.
    const struct {
        uint32_t input_time;
        uint32_t tick;
        uint64_t frame;
        int reads;
    } passes[] = {
        {5000, 6000, 1, 0}, {5000, 6010, 1, 0}, {5000, 6040, 2, 0},  // nothing pressed: never a read
        {5900, 6050, 2, 1}, {5900, 6060, 2, 0}, {5900, 6080, 3, 0},  // input: one read, then quiet
        {6100, 6101, 3, 1}, {6110, 6111, 3, 0}, {6110, 6130, 3, 0},  // more input in a frame already read...
        {6110, 6250, 4, 1}, {6110, 6260, 4, 0}, {6110, 6290, 5, 0},  // ...is read at the next frame
        {5000, 9000, 6, 1},                                          // any change counts, even a wrap-around
    };
    for (const auto& p : passes) {
        // A read happens only when the input time differs from the last one seen and the frame has
        // not been read yet. Input that arrives within an already-read frame waits for the next
        // frame.
        EXPECT_EQ(key_poll_gate_reads(&gate, 1, p.input_time, p.tick, p.frame), p.reads)
            << "input " << p.input_time << " tick " << p.tick << " frame " << p.frame;
    }
}

TEST(HostKeyPollGate, right_after_input_the_keys_are_read_every_frame_for_a_coarse_input_clock) {
    // Two inputs in one tick of a coarse clock carry the same time: the second
    // would never move it, so the keys are read each frame while input is recent.
    KeyPollGate gate;
    init_key_poll_gate(&gate, 1, 1000);
    // Input at 1016 is read once in frame 1 and then again each new frame while tick - input time
    // stays within KEY_POLL_SETTLE_MS. One millisecond past that window the reads stop until the
    // input time moves.
    EXPECT_TRUE(key_poll_gate_reads(&gate, 1, 1016, 1020, 1));
    EXPECT_FALSE(key_poll_gate_reads(&gate, 1, 1016, 1030, 1));
    EXPECT_TRUE(key_poll_gate_reads(&gate, 1, 1016, 1050, 2));
    EXPECT_TRUE(key_poll_gate_reads(&gate, 1, 1016, 1016 + KEY_POLL_SETTLE_MS, 3));
    EXPECT_FALSE(key_poll_gate_reads(&gate, 1, 1016, 1016 + KEY_POLL_SETTLE_MS + 1, 4));
    EXPECT_FALSE(key_poll_gate_reads(&gate, 1, 1016, 60000, 5));
}

TEST(HostKeyPollGate, without_an_input_time_the_keys_are_read_once_per_frame) {
    KeyPollGate gate;
    init_key_poll_gate(&gate, 0, 0);
    // With no input time (flag 0) the keys are read once per frame number. A repeated frame number
    // gives no read.
    EXPECT_TRUE(key_poll_gate_reads(&gate, 0, 0, 5000, 1));
    EXPECT_FALSE(key_poll_gate_reads(&gate, 0, 0, 5010, 1));
    EXPECT_TRUE(key_poll_gate_reads(&gate, 0, 0, 5040, 2));
    // Once the system tells the time again, the first answer is a change.
    EXPECT_TRUE(key_poll_gate_reads(&gate, 1, 777, 5080, 3));
    EXPECT_FALSE(key_poll_gate_reads(&gate, 1, 777, 5120, 4));
}

TEST(HostKeyPollGate, a_gated_poll_still_ends_the_run_on_a_key_pressed_after_the_start) {
    // A keyboard whose keys change only with input, read through the gate as
    // the frame loop does: four passes a frame, 33 ms a frame.
    uint8_t keys[256] = {};
    uint32_t input_time = 100;
    // Key 16 is held at the start and is copied into key_snapshot below, so holding it alone
    // cannot end the run.
    keys[16] = 1;  // shift held when the run began
    ExitState state;
    init_exit_state(&state, 0, 0);
    // Keys 1 to 254 are copied, the same range that is polled.
    for (int key = 1; key <= 254; ++key) state.key_snapshot[key] = keys[key];
    KeyPollGate gate;
    init_key_poll_gate(&gate, 1, input_time);
    int reads = 0;
    uint64_t frame = 1;
    auto poll = [&]() {
        // Each frame advances the tick by 33 ms. A pass returns 1 only when the gate allows a read
        // and some key ends the run.
        const uint32_t tick = 1000 + (uint32_t)frame * 33;
        if (!key_poll_gate_reads(&gate, 1, input_time, tick, frame)) return 0;
        ++reads;
        for (int key = 1; key <= 254; ++key) {
            if (poll_key_ends_run(&state, key, keys[key])) return 1;
        }
        return 0;
    };
    for (; frame < 50; ++frame) {
        for (int pass = 0; pass < 4; ++pass) ASSERT_FALSE(poll());
        if (frame == 10 || frame == 20) {
            // At frame 10 key 16 is released, so it is seen up. At frame 20 key 20 goes down, and
            // it never ends the run through the poll. The input time is set 5 ms past the frame's
            // tick so that the gate sees new input.
            keys[frame == 10 ? 16 : 20] = frame == 10 ? 0 : 1;  // shift let go; then caps lock
            input_time = 1000 + (uint32_t)frame * 33 + 5;
        }
    }
    EXPECT_GE(reads, 2);
    // Each of the two inputs may be read in its own frame and in the frames of the settle window
    // after it, and never more often.
    EXPECT_LE(reads, 2 * (1 + KEY_POLL_SETTLE_MS / 33 + 1));  // a few frames after each input, no more
    keys[16] = 1;  // shift again, now seen up since the start
    input_time = 1000 + (uint32_t)frame * 33 + 5;
    // Key 16 is down again after being seen up, so the next gated read ends the run.
    EXPECT_TRUE(poll());
}

TEST(HostExitRules, the_lock_keys_never_end_the_run_through_the_poll) {
    ExitState state;
    init_exit_state(&state, 0, 0);
    for (int key : {20, 144, 145}) {
        // Keys 20, 144 and 145 are skipped by the poll. Codes 0 and 255 lie outside the polled
        // range 1 to 254.
        EXPECT_FALSE(poll_key_ends_run(&state, key, 1)) << key;
    }
    EXPECT_FALSE(poll_key_ends_run(&state, 0, 1));
    EXPECT_FALSE(poll_key_ends_run(&state, 255, 1));
}

TEST(HostExitRules, close_and_screen_save_commands_are_swallowed_whatever_their_low_bits) {
    // Only the upper twelve bits are compared: 0xF062 matches 0xF060 and 0xF14F matches 0xF140,
    // while 0xF120 and 0xF020 are other commands and pass through.
    EXPECT_TRUE(system_command_is_swallowed(0xF060));
    EXPECT_TRUE(system_command_is_swallowed(0xF140));
    EXPECT_TRUE(system_command_is_swallowed(0xF062));  // the low bits are the system's own
    EXPECT_TRUE(system_command_is_swallowed(0xF14F));
    EXPECT_FALSE(system_command_is_swallowed(0xF120));  // restore
    EXPECT_FALSE(system_command_is_swallowed(0xF020));  // minimize
}

// ---- settings ---------------------------------------------------------------

TEST(HostSettings, defaults_are_weather_on_and_automatic_units_and_clock) {
    // Arguments come in pairs of a flag and a value for weather, units and clock. With every flag
    // 0 the values are ignored and the defaults hold, which is why weather value 0 here still
    // gives weather on.
    const Settings s = settings_from_registry(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(s.weather, 1);
    EXPECT_EQ(s.units, UNITS_AUTOMATIC);
    EXPECT_EQ(s.clock, CLOCK_AUTOMATIC);
    const Settings d = default_settings();
    EXPECT_EQ(d.weather, 1);
    EXPECT_EQ(d.units, 0);
    EXPECT_EQ(d.clock, 0);
}

TEST(HostSettings, out_of_range_numbers_keep_the_default_and_any_nonzero_weather_is_on) {
    // In the first call units 3 and clock 0xFFFFFFFF are outside their ranges and stay automatic,
    // while weather 5 counts as on. In the second call weather 0 turns it off, units 2 is Celsius
    // and clock 1 is 12-hour.
    Settings s = settings_from_registry(1, 5, 1, 3, 1, 0xFFFFFFFFu);
    EXPECT_EQ(s.weather, 1);
    EXPECT_EQ(s.units, UNITS_AUTOMATIC);
    EXPECT_EQ(s.clock, CLOCK_AUTOMATIC);
    s = settings_from_registry(1, 0, 1, 2, 1, 1);
    EXPECT_EQ(s.weather, 0);
    EXPECT_EQ(s.units, UNITS_CELSIUS);
    EXPECT_EQ(s.clock, CLOCK_12_HOUR);
}

TEST(HostSettings, only_a_four_byte_number_value_is_used) {
    const uint32_t REG_SZ_TYPE = 1, REG_BINARY_TYPE = 3, REG_QWORD_TYPE = 11;
    uint32_t n = 77;
    // The arguments are the read's success, the value type, the byte count, the value and the
    // output. Only a successful read of a 4-byte number writes the output. Every refused form
    // leaves n at 77.
    EXPECT_TRUE(registry_number(1, REGISTRY_TYPE_DWORD, 4, 2, &n));
    EXPECT_EQ(n, 2u);
    n = 77;
    EXPECT_FALSE(registry_number(0, REGISTRY_TYPE_DWORD, 4, 2, &n));
    EXPECT_FALSE(registry_number(1, REG_SZ_TYPE, 4, 2, &n));
    EXPECT_FALSE(registry_number(1, REG_BINARY_TYPE, 4, 2, &n));
    EXPECT_FALSE(registry_number(1, REG_QWORD_TYPE, 8, 2, &n));
    EXPECT_FALSE(registry_number(1, REGISTRY_TYPE_DWORD, 2, 2, &n));
    EXPECT_EQ(n, 77u);
}

TEST(HostSettings, automatic_clock_and_units_follow_the_locale_and_its_failure) {
    struct Case {
        int clock, units, time_ok;
        uint32_t itime;
        int measure_ok;
        uint32_t imeasure;
        int use_24, use_f;
    };
    // The fields are the clock and units settings (0 automatic), the locale time answer and its
    // success flag, the locale measure answer and its success flag, and the expected outputs. An
    // automatic clock is 24-hour only when the time answer is 1. Automatic units are Fahrenheit
    // only when the measure answer is 1. A failed read gives 12-hour and Fahrenheit.
    const Case cases[] = {
        {0, 0, 1, 1, 1, 0, 1, 0},  // a 24-hour metric locale
        {0, 0, 1, 0, 1, 1, 0, 1},  // a 12-hour U.S. locale
        {0, 0, 0, 1, 0, 0, 0, 1},  // the locale cannot be read: 12-hour and Fahrenheit
        {1, 2, 1, 1, 1, 1, 0, 0},  // explicit choices override the locale
        {2, 1, 1, 0, 1, 0, 1, 1},
        {0, 0, 1, 0, 1, 2, 0, 0},  // an unknown measurement system is not the U.S. one
    };
    for (const Case& c : cases) {
        Settings s = default_settings();
        s.clock = c.clock;
        s.units = c.units;
        const DisplayOptions o = resolve_display_flags(s, c.time_ok, c.itime, c.measure_ok, c.imeasure);
        EXPECT_EQ(o.use_24_hour, c.use_24) << "case " << (&c - cases);
        EXPECT_EQ(o.use_fahrenheit, c.use_f) << "case " << (&c - cases);
    }
}

// ---- settings window --------------------------------------------------------

TEST(HostSettingsWindow, the_window_scales_with_the_screen_dpi_rounding_to_nearest) {
    struct Case {
        int dpi, width, height;
    };
    const Case cases[] = {{96, 392, 306}, {120, 490, 383}, {144, 588, 459}, {72, 392, 306}};
    for (const Case& c : cases) {
        // settings_dpi raises 72 to 96, so low-dpi screens keep the base size. Scaling rounds to
        // nearest: 306 x 120 / 96 = 382.5 gives 383.
        const int dpi = settings_dpi(c.dpi);
        EXPECT_EQ(scale_for_dpi(SETTINGS_CLIENT_WIDTH, dpi), c.width) << c.dpi;
        EXPECT_EQ(scale_for_dpi(SETTINGS_CLIENT_HEIGHT, dpi), c.height) << c.dpi;
    }
    // At 144 dpi every control is one and a half times its size.
    for (const SettingsControl& control : settings_controls) {
        EXPECT_EQ(scale_for_dpi(control.width, 144) * 2, control.width * 3);
        EXPECT_EQ(scale_for_dpi(control.y, 144) * 2, control.y * 3);
    }
    // -5 x 3 / 2 = -7.5 rounds away from zero to -8. A zero divisor gives -1.
    EXPECT_EQ(mul_div_rounded(-5, 3, 2), -8);  // halves away from zero, as MulDiv
    EXPECT_EQ(mul_div_rounded(1, 1, 0), -1);
}

TEST(HostSettingsWindow, the_controls_stay_inside_the_client_area_with_ok_before_cancel) {
    int ok_index = -1, cancel_index = -1;
    for (int i = 0; i < SETTINGS_CONTROL_COUNT; ++i) {
        const SettingsControl& c = settings_controls[i];
        EXPECT_LE(c.x + c.width, SETTINGS_CLIENT_WIDTH) << i;
        EXPECT_LE(c.y + c.height, SETTINGS_CLIENT_HEIGHT) << i;
        if (c.id == CONTROL_ID_OK) ok_index = i;
        if (c.id == CONTROL_ID_CANCEL) cancel_index = i;
    }
    // OK and Cancel are the last two controls in the table, and OK is the default button.
    EXPECT_EQ(ok_index, 12);
    EXPECT_EQ(cancel_index, 13);
    EXPECT_EQ(settings_controls[ok_index].kind, CONTROL_DEFAULT_BUTTON);
}

TEST(HostSettingsWindow, a_text_taller_than_its_control_pushes_what_lies_below_it_and_the_client_area) {
    // The static texts are controls 0 (the introduction, 32 high at 96 dpi),
    // 2 (the note under the check box, 48) and 11 (the line under the group
    // boxes, 18); `shift` is how far each control moves down.
    struct Case {
        const char* name;
        int dpi;
        int needed[3];  // what the three texts' words need, pixels at dpi
        // The shift equals the sum of the extra heights of the texts above the control: a note
        // needing 52 instead of 48 moves controls 3 onward by 4 and the client height to 310, and
        // an introduction needing 40 (8 more) plus a note needing 64 (16 more) gives 24 and 330.
        int shift[SETTINGS_CONTROL_COUNT];
        int text_height[3];
        int client_height;
    };
    const Case cases[] = {
        {"texts that fit keep the table", 96, {26, 39, 13}, {0}, {32, 48, 18}, 306},
        {"texts that fit exactly keep the table", 96, {32, 48, 18}, {0}, {32, 48, 18}, 306},
        {"unknown heights keep the table", 96, {0, 0, 0}, {0}, {32, 48, 18}, 306},
        {"the note pushes the group boxes with their buttons, the last text and OK and Cancel", 96, {26, 52, 13},
         {0, 0, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, {32, 52, 18}, 310},
        {"the introduction pushes everything below it", 96, {40, 39, 13},
         {0, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}, {40, 48, 18}, 314},
        {"two tall texts add up below the second", 96, {40, 64, 13},
         {0, 8, 8, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24}, {40, 64, 18}, 330},
        {"the last text pushes only OK and Cancel", 96, {26, 39, 36},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 18, 18}, {32, 48, 36}, 324},
        {"texts that fit at 144 dpi keep the table one and a half times", 144, {39, 58, 20}, {0}, {48, 72, 27}, 459},
        {"a tall note at 144 dpi pushes by its own pixels", 144, {39, 78, 20},
         {0, 0, 0, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}, {48, 78, 27}, 465},
    };
    const int text_index[3] = {0, 2, 11};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the three text slots get a need. A zero means unknown, and a need at or below the
        // table height keeps the table height.
        int needed[SETTINGS_CONTROL_COUNT] = {};
        for (int t = 0; t < 3; ++t) {
            needed[text_index[t]] = c.needed[t];
        }
        const SettingsLayout layout = lay_out_settings_controls(c.dpi, needed);
        EXPECT_EQ(layout.client_width, scale_for_dpi(SETTINGS_CLIENT_WIDTH, c.dpi));
        EXPECT_EQ(layout.client_height, c.client_height);
        for (int i = 0; i < SETTINGS_CONTROL_COUNT; ++i) {
            SCOPED_TRACE(i);
            const SettingsControl& table = settings_controls[i];
            const SettingsControlRect& rect = layout.controls[i];
            EXPECT_EQ(rect.x, scale_for_dpi(table.x, c.dpi));
            EXPECT_EQ(rect.width, scale_for_dpi(table.width, c.dpi));
            EXPECT_EQ(rect.y, scale_for_dpi(table.y, c.dpi) + c.shift[i]);
            // Text heights are checked separately below, since they may grow.
            if (table.kind != CONTROL_TEXT) {
                EXPECT_EQ(rect.height, scale_for_dpi(table.height, c.dpi));
            }
        }
        for (int t = 0; t < 3; ++t) {
            ASSERT_EQ(settings_controls[text_index[t]].kind, CONTROL_TEXT);
            EXPECT_EQ(layout.controls[text_index[t]].height, c.text_height[t]) << "text " << text_index[t];
        }
    }
}

TEST(HostSettingsWindow, only_static_texts_grow_for_the_height_they_need) {
    // A height given for a check box, a radio button or a button is no text's need.
    int needed[SETTINGS_CONTROL_COUNT];
    for (int i = 0; i < SETTINGS_CONTROL_COUNT; ++i) {
        // Non-text controls are given a need of 200. The layout ignores them, so every control
        // keeps its table position and the client height is unchanged.
        needed[i] = settings_controls[i].kind == CONTROL_TEXT ? 0 : 200;
    }
    const SettingsLayout layout = lay_out_settings_controls(96, needed);
    EXPECT_EQ(layout.client_height, SETTINGS_CLIENT_HEIGHT);
    for (int i = 0; i < SETTINGS_CONTROL_COUNT; ++i) {
        EXPECT_EQ(layout.controls[i].y, settings_controls[i].y) << i;
        EXPECT_EQ(layout.controls[i].height, settings_controls[i].height) << i;
    }
}

TEST(HostSettingsWindow, the_window_is_centred_dividing_toward_zero) {
    // The result is start + (span - size) / 2 with C truncation: (1280 - 401) / 2 = 439.5 gives
    // 439, and (300 - 401) / 2 = -50.5 gives -50. For the negative span, -1000 + 200 / 2 = -900.
    EXPECT_EQ(centre_on_span(0, 1280, 400), 440);
    EXPECT_EQ(centre_on_span(0, 1280, 401), 439);
    // Larger than the span: a negative offset that rounds toward zero.
    EXPECT_EQ(centre_on_span(0, 300, 401), -50);
    EXPECT_EQ(centre_on_span(-1000, -600, 200), -900);
}

TEST(HostSettingsWindow, the_checked_buttons_become_the_stored_settings) {
    // The arguments are the weather box, then the Fahrenheit, Celsius, 12-hour and 24-hour
    // buttons. When neither button of a pair is checked, that setting is automatic.
    Settings s = settings_from_controls(1, 0, 0, 0, 0);
    EXPECT_EQ(s.weather, 1);
    EXPECT_EQ(s.units, UNITS_AUTOMATIC);
    EXPECT_EQ(s.clock, CLOCK_AUTOMATIC);
    s = settings_from_controls(0, 1, 0, 0, 1);
    EXPECT_EQ(s.weather, 0);
    EXPECT_EQ(s.units, UNITS_FAHRENHEIT);
    EXPECT_EQ(s.clock, CLOCK_24_HOUR);
    s = settings_from_controls(0, 0, 1, 1, 0);
    EXPECT_EQ(s.units, UNITS_CELSIUS);
    EXPECT_EQ(s.clock, CLOCK_12_HOUR);
}
