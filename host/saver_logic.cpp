// The host's pure decisions; see saver_logic.h.
#include "host/saver_logic.h"

#include <cstring>
#include <cwctype>

#include "world/world.h"

// ---- command line -----------------------------------------------------------

const wchar_t* skip_program_name(const wchar_t* command_line) {
    // A null command line yields an empty string rather than null, so callers can always scan the
    // result.
    if (command_line == nullptr) {
        return L"";
    }
    const wchar_t* p = command_line;
    int inside_quotes = 0;
    // The name may hold blanks inside quotes; a quote toggles, it does not end the name.
    while (*p != 0) {
        if (*p == L'"') {
            inside_quotes = !inside_quotes;
        } else if ((uint32_t)*p <= 32u && !inside_quotes) {
            break;
        }
        ++p;
    }
    // Skips the blanks after the name. For `"C:\My Saver.scr" /s` the result points at "/s", and
    // with no arguments it points at the terminating zero.
    while (*p != 0 && (uint32_t)*p <= 32u) {
        ++p;
    }
    return p;
}

SaverCommand parse_command_line(const wchar_t* arguments) {
    // Starts from the install prompt with no window handle, which is also the result for an empty
    // argument string.
    SaverCommand command = {SAVER_MODE_INSTALL_PROMPT, 0};
    const wchar_t* p = arguments != nullptr ? arguments : L"";
    while (*p == L' ' || *p == L'\t') {
        ++p;
    }
    if (*p == 0) {
        return command;
    }
    // Text that does not begin with a dash or a slash, such as a bare path, opens the settings.
    if (*p != L'-' && *p != L'/') {
        command.mode = SAVER_MODE_SETTINGS;
        return command;
    }
    ++p;
    // The letter is lowered, so "/S" and "/s" agree. A lone "-" gives letter 0, which falls to the
    // default case.
    const wchar_t letter = (wchar_t)towlower((wint_t)*p);
    if (*p != 0) {
        ++p;
        // Skipping blanks and colons lets "/p 1234", "/p:1234" and "/c:5678" all yield their
        // handle.
        while (*p == L' ' || *p == L'\t' || *p == L':') {
            ++p;
        }
        // Unsigned arithmetic: a handle too long for 64 bits wraps instead of overflowing.
        uint64_t handle = 0;
        // Digits stop at the first non-digit, and any text after them is ignored.
        while (*p >= L'0' && *p <= L'9') {
            handle = handle * 10u + (uint64_t)(*p - L'0');
            ++p;
        }
        command.window_handle = handle;
    }
    switch (letter) {
    case L's': command.mode = SAVER_MODE_FULLSCREEN; break;
    case L'p': command.mode = SAVER_MODE_PREVIEW; break;
    case L'c': command.mode = SAVER_MODE_SETTINGS; break;
    case L'a': command.mode = SAVER_MODE_NOTHING; break;
    // An unknown letter drops any handle it parsed and falls back to the install prompt.
    default: command.mode = SAVER_MODE_INSTALL_PROMPT; command.window_handle = 0; break;
    }
    return command;
}

// ---- install prompt ---------------------------------------------------------

int module_path_is_complete(uint32_t length, uint32_t capacity) {
    // A length of zero means the call failed. A length equal to the capacity means the path was
    // cut short.
    return length > 0 && length < capacity;
}

// Appends text at *used; 0 when it (with the terminating zero) does not fit.
static int append_text(wchar_t* out, size_t capacity, size_t* used, const wchar_t* text) {
    for (const wchar_t* p = text; *p != 0; ++p) {
        // Keeps room for the terminating zero. With capacity 4, "abc" from an empty buffer fits
        // exactly, and out[3] gets the zero.
        if (*used + 1 >= capacity) {
            return 0;
        }
        out[(*used)++] = *p;
    }
    out[*used] = 0;
    return 1;
}

int build_install_parameters(const wchar_t* program_path, wchar_t* out, size_t capacity) {
    if (out == nullptr || capacity == 0 || program_path == nullptr) {
        return 0;
    }
    size_t used = 0;
    out[0] = 0;
    // Produces desk.cpl,InstallScreenSaver "<path>". The quotes keep a path with spaces as one
    // argument.
    if (append_text(out, capacity, &used, L"desk.cpl,InstallScreenSaver \"") &&
        append_text(out, capacity, &used, program_path) &&
        append_text(out, capacity, &used, L"\"")) {
        return 1;
    }
    // On failure the buffer is emptied, so no half-built parameter string can be used.
    out[0] = 0;
    return 0;
}

int build_installer_path(const wchar_t* system_directory, wchar_t* out, size_t capacity) {
    // An empty directory is refused, so the result is never a bare relative file name.
    if (out == nullptr || capacity == 0 || system_directory == nullptr || system_directory[0] == 0) {
        return 0;
    }
    size_t used = 0;
    out[0] = 0;
    if (append_text(out, capacity, &used, system_directory) &&
        append_text(out, capacity, &used, L"\\rundll32.exe")) {
        return 1;
    }
    out[0] = 0;
    return 0;
}

// ---- displays ---------------------------------------------------------------

DisplayGeometry choose_display_geometry(int width_px, int height_px) {
    DisplayGeometry geometry;
    geometry.scale = choose_pixel_scale(width_px, height_px);
    // Clamped to at least 1, so the divisions below can never divide by zero.
    if (geometry.scale < 1) {
        geometry.scale = 1;
    }
    // Negative sizes count as zero, which gives a zero-sized world.
    const int w = width_px > 0 ? width_px : 0;
    const int h = height_px > 0 ? height_px : 0;
    // Rounds up, so the world covers the whole screen. For example, 1921 pixels at scale 2 gives
    // 961 world pixels, and the last one is only half shown.
    geometry.world_width = (int)(((int64_t)w + geometry.scale - 1) / geometry.scale);
    geometry.world_height = (int)(((int64_t)h + geometry.scale - 1) / geometry.scale);
    return geometry;
}

uint32_t mix_display_seed(uint64_t performance_count, int display_index, uint32_t tick) {
    const uint32_t high = (uint32_t)(performance_count >> 32);
    const uint32_t low = (uint32_t)performance_count;
    // Each part is mixed in with XOR. The display index term gives displays seeded in the same
    // instant different seeds.
    return (high * 0x9E3779B1u) ^ ((uint32_t)display_index * 7919u) ^ low ^ (tick * 40503u);
}

// ---- frame pacing and the weather hand-over --------------------------------

const double FRAME_DUE_SECONDS = 1.0 / 30.0 - 0.0015;

int frame_is_due(double elapsed) {
    // The frame counts as due 1.5 ms before a full thirtieth of a second, about 31.8 ms. A loop
    // that wakes slightly early still runs the frame.
    return elapsed >= FRAME_DUE_SECONDS;
}

uint32_t frame_wait_ms(double elapsed) {
    const double frame_ms = 1000.0 / 30.0;
    // For example, 0.020 s elapsed leaves 13.33 ms, which is returned as 13.
    const double ms = (1.0 / 30.0 - elapsed) * 1000.0;
    if (!(ms >= 1.0)) {
        return 1;  // due, overdue, or no sensible reading (NaN)
    }
    // A clock that went back (a negative elapsed) waits one frame, never longer.
    if (ms > frame_ms) {
        // For example, an elapsed of -0.1 s gives 133 ms, which is capped to 33.
        return (uint32_t)frame_ms;
    }
    return (uint32_t)ms;
}

int find_changed_rows(const uint32_t* pixels, uint32_t* shown, int width, int height, RowRun* runs,
                      int capacity) {
    // Missing buffers or empty sizes report no runs and leave `shown` untouched.
    if (pixels == nullptr || shown == nullptr || runs == nullptr || width <= 0 || height <= 0 || capacity <= 0) {
        return 0;
    }
    const size_t row_bytes = (size_t)width * sizeof(uint32_t);
    int count = 0;
    for (int y = 0; y < height; ++y) {
        const uint32_t* source = pixels + (size_t)y * (size_t)width;
        uint32_t* copy = shown + (size_t)y * (size_t)width;
        // Only changed rows are copied into `shown`, so the next call compares against this frame.
        if (memcmp(source, copy, row_bytes) == 0) {
            continue;
        }
        memcpy(copy, source, row_bytes);
        // Changed rows 2, 3 and 7 give runs [2,4) and [7,8). With a capacity of 1 they give [2,8),
        // which also covers the unchanged rows in between. The count never exceeds the capacity.
        if (count > 0 && (runs[count - 1].end == y || count == capacity)) {
            runs[count - 1].end = y + 1;  // extends the run, or the last one takes in the rest
        } else {
            runs[count].first = y;
            runs[count].end = y + 1;
            ++count;
        }
    }
    return count;
}

// The tile column of buffer column x; columns past the last tile column all
// fall in it, so a buffer of any width is covered.
static int tile_column(int x) {
    const int column = x / PRESENT_TILE;
    return column < PRESENT_TILE_COLUMNS ? column : PRESENT_TILE_COLUMNS - 1;
}

// The changes found so far in each tile column of one row of tiles.
struct TileChanges {
    // Per tile column: a flag, the inclusive pixel columns of the first and last change, and the
    // inclusive first and last changed rows.
    unsigned char changed[PRESENT_TILE_COLUMNS];
    int low_x[PRESENT_TILE_COLUMNS];
    int high_x[PRESENT_TILE_COLUMNS];
    int low_y[PRESENT_TILE_COLUMNS];
    int high_y[PRESENT_TILE_COLUMNS];
};

// Records a change in row y of a tile column between columns low and high.
static void mark_changed_tile(TileChanges* tiles, int column, int low, int high, int y) {
    // The first change in a column sets every bound. Later changes only widen x, because rows
    // arrive in ascending order and low_y is already the smallest.
    if (!tiles->changed[column]) {
        tiles->changed[column] = 1;
        tiles->low_x[column] = low;
        tiles->high_x[column] = high;
        tiles->low_y[column] = y;
    } else {
        tiles->low_x[column] = low < tiles->low_x[column] ? low : tiles->low_x[column];
        tiles->high_x[column] = high > tiles->high_x[column] ? high : tiles->high_x[column];
    }
    tiles->high_y[column] = y;  // rows are visited top to bottom
}

// One bit for each of the `count` pixels (at most 32) that differ.
static uint32_t changed_bits(const uint32_t* source, const uint32_t* copy, int count) {
    uint32_t bits = 0;
    for (int i = 0; i < count; ++i) {
        // Bit i is set when pixel i differs. Callers pass at most 32 pixels, so the shift stays in
        // range.
        bits |= (uint32_t)(source[i] != copy[i]) << i;
    }
    return bits;
}

// 1 when any of a tile's width of pixels differs; a straight run of
// operations the compiler can do several pixels at a time.
static int any_difference(const uint32_t* source, const uint32_t* copy) {
    uint32_t difference = 0;
    for (int i = 0; i < PRESENT_TILE; ++i) {
        // The OR of the XORs is zero only when every pixel is equal.
        difference |= source[i] ^ copy[i];
    }
    return difference != 0;
}

// The lowest and highest set bit of a non-zero mask.
static int lowest_bit(uint32_t bits) {
    return __builtin_ctz(bits);
}

static int highest_bit(uint32_t bits) {
    return 31 - __builtin_clz(bits);
}

// Compares the picture with `shown` a band of tile rows at a time and copies changed pixels into
// `shown`. Neighbouring changed tile columns in a band are merged into one rectangle trimmed to
// the changed pixels. Right and bottom edges are exclusive.
int find_changed_tiles(const uint32_t* pixels, uint32_t* shown, int width, int height, PixelRect* rects,
                       int capacity) {
    if (pixels == nullptr || shown == nullptr || rects == nullptr || width <= 0 || height <= 0 || capacity <= 0) {
        return 0;
    }
    const int last_column = tile_column(width - 1);
    TileChanges tiles;
    int count = 0;
    int overflow = 0;
    // Starts inverted, so the first rectangle replaces every edge.
    PixelRect bounds = {width, height, 0, 0};
    for (int tile_top = 0; tile_top < height; tile_top += PRESENT_TILE) {
        const int tile_bottom = tile_top + PRESENT_TILE < height ? tile_top + PRESENT_TILE : height;
        // Only columns up to the last one are ever marked or read, so only those need clearing.
        memset(tiles.changed, 0, (size_t)last_column + 1);
        int any = 0;
        for (int y = tile_top; y < tile_bottom; ++y) {
            const uint32_t* source = pixels + (size_t)y * (size_t)width;
            uint32_t* copy = shown + (size_t)y * (size_t)width;
            // Eight pixels at a time, one tile's width: most of a frame is as it was.
            for (int x = 0; x < width; x += PRESENT_TILE) {
                // The last piece of a row may be narrower than a tile. Such pieces skip the quick
                // test and go straight to changed_bits.
                const int count = width - x < PRESENT_TILE ? width - x : PRESENT_TILE;
                if (count == PRESENT_TILE && !any_difference(source + x, copy + x)) {
                    continue;
                }
                const uint32_t bits = changed_bits(source + x, copy + x, count);
                // Only a narrow piece can get here with no difference, and it is skipped.
                if (bits == 0) {
                    continue;
                }
                for (int i = 0; i < count; ++i) {
                    copy[x + i] = source[x + i];
                }
                // Records the first and last differing pixels, not the tile's edges. At x 16, bits
                // 0b00100100 give 18 and 21.
                mark_changed_tile(&tiles, tile_column(x), x + lowest_bit(bits), x + highest_bit(bits), y);
                any = 1;
            }
        }
        if (!any) {
            continue;
        }
        // If columns 3 and 4 both changed, with column 3's low_x 27 and column 4's high_x 33, the
        // rectangle spans 27 to 34. Its top and bottom are the extremes of both columns.
        for (int column = 0; column <= last_column; ++column) {
            if (!tiles.changed[column]) {
                continue;
            }
            // A run of changed tiles, trimmed to the changes they hold.
            PixelRect rect;
            rect.left = tiles.low_x[column];
            rect.top = tiles.low_y[column];
            rect.bottom = tiles.high_y[column] + 1;
            int end = column;
            while (end <= last_column && tiles.changed[end]) {
                rect.top = tiles.low_y[end] < rect.top ? tiles.low_y[end] : rect.top;
                rect.bottom = tiles.high_y[end] + 1 > rect.bottom ? tiles.high_y[end] + 1 : rect.bottom;
                ++end;
            }
            rect.right = tiles.high_x[end - 1] + 1;
            if (rect.left < bounds.left) {
                bounds.left = rect.left;
            }
            if (rect.top < bounds.top) {
                bounds.top = rect.top;
            }
            if (rect.right > bounds.right) {
                bounds.right = rect.right;
            }
            if (rect.bottom > bounds.bottom) {
                bounds.bottom = rect.bottom;
            }
            // Rectangles past the capacity are counted but not stored.
            if (count < capacity) {
                rects[count] = rect;
            } else {
                overflow = 1;
            }
            ++count;
            // `end` is either past the last column or an unchanged one, so the loop's increment
            // can safely skip it.
            column = end;
        }
    }
    if (overflow) {
        // On overflow one rectangle bounding every change replaces the list. `shown` has still
        // been brought fully up to date.
        rects[0] = bounds;
        return 1;
    }
    return count;
}

int weather_handover_due(uint64_t now_tick, uint64_t last_tick) {
    // A last tick of 0 means nothing has been handed over yet, so the first call is due. After
    // that a hand-over is due every 500 ticks.
    return last_tick == 0 || now_tick - last_tick >= 500u;
}

// ---- exit rules -------------------------------------------------------------

void init_exit_state(ExitState* state, int preview, uint32_t start_tick) {
    *state = ExitState{};
    state->preview = preview != 0;
    state->start_tick = start_tick;
}

int saver_event_ends_run(ExitState* state, SaverEvent event, uint32_t tick, int32_t x, int32_t y) {
    // A preview is never ended by input events.
    if (state->preview) {
        return 0;
    }
    switch (event) {
    case SAVER_EVENT_KEY_DOWN:
    case SAVER_EVENT_BUTTON_DOWN:
    case SAVER_EVENT_DISPLAY_CHANGE:
    case SAVER_EVENT_CLOSE:
        return 1;
    case SAVER_EVENT_MOUSE_MOVE: {
        if (!state->mouse_origin_known) {
            // Windows sends a move when a window appears under a still cursor,
            // so the first position seen is the origin, not a move.
            state->mouse_origin_known = 1;
            state->mouse_origin_x = x;
            state->mouse_origin_y = y;
            return 0;
        }
        const int64_t dx = (int64_t)x - state->mouse_origin_x;
        const int64_t dy = (int64_t)y - state->mouse_origin_y;
        // The run ends on a move of more than 6 pixels from the origin on either axis. With an
        // origin of (100,100), moving to (106,93) gives dy = -7, which ends it.
        return dx > 6 || dx < -6 || dy > 6 || dy < -6;
    }
    case SAVER_EVENT_ACTIVATION_LOST:
        // The start itself moves activation about; losing it early means nothing.
        return (uint32_t)(tick - state->start_tick) > 1200u;
    }
    return 0;
}

int begin_quit(ExitState* state) {
    // Only the first call returns 1, so the work of quitting runs once however many exits arrive.
    if (state->quit_requested) {
        return 0;
    }
    state->quit_requested = 1;
    return 1;
}

int key_poll_active(const ExitState* state, uint32_t tick) {
    // Previews never poll keys. A full-screen run starts polling only after 400 ticks.
    return !state->preview && (uint32_t)(tick - state->start_tick) > 400u;
}

int poll_key_ends_run(ExitState* state, int virtual_key, int down) {
    enum { KEY_CAPS_LOCK = 20, KEY_NUM_LOCK = 144, KEY_SCROLL_LOCK = 145 };
    // Out-of-range codes and the lock keys never end the run.
    if (virtual_key < 1 || virtual_key > 254 || virtual_key == KEY_CAPS_LOCK ||
        virtual_key == KEY_NUM_LOCK || virtual_key == KEY_SCROLL_LOCK) {
        return 0;
    }
    // A key ends the run when it is read as down while its snapshot says up. Otherwise the
    // snapshot takes the key's current state.
    if (down && state->key_snapshot[virtual_key] == 0) {
        return 1;
    }
    state->key_snapshot[virtual_key] = down ? 1 : 0;
    return 0;
}

void init_key_poll_gate(KeyPollGate* gate, int input_time_known, uint32_t input_time) {
    *gate = KeyPollGate{};
    // The gate is primed only when the input time was actually read.
    gate->primed = input_time_known != 0;
    gate->input_time = input_time;
}

int key_poll_gate_reads(KeyPollGate* gate, int input_time_known, uint32_t input_time, uint32_t tick,
                        uint64_t frame) {
    // Reads keys at most once per frame.
    if (gate->read_in_frame && gate->read_frame == frame) {
        return 0;
    }
    // Skips the read when no input has arrived since the last read and more than
    // KEY_POLL_SETTLE_MS has passed since that input. Reads continue during the settle window.
    if (input_time_known && gate->primed && input_time == gate->input_time &&
        (uint32_t)(tick - input_time) > KEY_POLL_SETTLE_MS) {
        return 0;
    }
    // The input time is taken before the keys are read, so input that lands
    // during the read moves it again and is read next time.
    gate->primed = input_time_known != 0;
    gate->input_time = input_time;
    gate->read_frame = frame;
    gate->read_in_frame = 1;
    return 1;
}

int system_command_is_swallowed(uint64_t wparam) {
    enum : uint64_t { COMMAND_CLOSE = 0xF060, COMMAND_SCREEN_SAVE = 0xF140 };
    // The low four bits of a system command are used by the system, so they are masked off before
    // comparing.
    const uint64_t command = wparam & 0xFFF0u;
    return command == COMMAND_CLOSE || command == COMMAND_SCREEN_SAVE;
}

// ---- settings ---------------------------------------------------------------

Settings default_settings(void) {
    // Weather is on, and both units and clock are automatic.
    return Settings{1, UNITS_AUTOMATIC, CLOCK_AUTOMATIC};
}

int registry_number(int read_ok, uint32_t type, uint32_t size, uint32_t raw, uint32_t* number) {
    // Only a successful read of a 4-byte DWORD-typed value is accepted. On any other result
    // `number` is left untouched.
    if (!read_ok || type != REGISTRY_TYPE_DWORD || size != 4u) {
        return 0;
    }
    *number = raw;
    return 1;
}

Settings settings_from_registry(int has_weather, uint32_t weather, int has_units, uint32_t units,
                                int has_clock, uint32_t clock) {
    Settings settings = default_settings();
    if (has_weather) {
        // Any non-zero stored value turns the weather on.
        settings.weather = weather != 0 ? 1 : 0;
    }
    // Values above 2 are ignored, which keeps the default.
    if (has_units && units <= 2u) {
        settings.units = (int32_t)units;
    }
    if (has_clock && clock <= 2u) {
        settings.clock = (int32_t)clock;
    }
    return settings;
}

DisplayOptions resolve_display_flags(Settings settings, int time_read_ok, uint32_t locale_time,
                                     int measure_read_ok, uint32_t locale_measure) {
    DisplayOptions options;
    if (settings.clock == CLOCK_12_HOUR) {
        options.use_24_hour = 0;
    } else if (settings.clock == CLOCK_24_HOUR) {
        options.use_24_hour = 1;
    } else {
        // Automatic follows the locale's flag. A failed read gives the 12-hour clock.
        options.use_24_hour = time_read_ok && locale_time != 0 ? 1 : 0;
    }
    if (settings.units == UNITS_FAHRENHEIT) {
        options.use_fahrenheit = 1;
    } else if (settings.units == UNITS_CELSIUS) {
        options.use_fahrenheit = 0;
    } else {
        // Only a locale that says metric turns Fahrenheit off.
        options.use_fahrenheit = (!measure_read_ok || locale_measure == 1) ? 1 : 0;
    }
    return options;
}

// ---- settings window --------------------------------------------------------

const SettingsControl settings_controls[SETTINGS_CONTROL_COUNT] = {
    {CONTROL_TEXT, L"Pellix wanders an endless pixel world while the time, date and temperature drift by.",
     14, 12, 364, 32, 0},
    {CONTROL_CHECKBOX, L"Show the temperature", 14, 52, 364, 20, CONTROL_ID_WEATHER},
    {CONTROL_TEXT,
     L"Looks up your approximate location from your IP address and fetches the weather from "
     L"Open-Meteo about every 20 minutes. Nothing is saved. Turn this off for a fully offline saver.",
     32, 74, 346, 48, 0},
    {CONTROL_GROUP_BOX, L"Temperature units", 14, 130, 178, 90, 0},
    {CONTROL_RADIO_FIRST, L"Automatic", 26, 150, 156, 20, CONTROL_ID_UNITS_FIRST},
    {CONTROL_RADIO, L"Fahrenheit (\u00B0F)", 26, 172, 156, 20, CONTROL_ID_UNITS_FIRST + 1},
    {CONTROL_RADIO, L"Celsius (\u00B0C)", 26, 194, 156, 20, CONTROL_ID_UNITS_FIRST + 2},
    {CONTROL_GROUP_BOX, L"Clock", 200, 130, 178, 90, 0},
    {CONTROL_RADIO_FIRST, L"Automatic", 212, 150, 156, 20, CONTROL_ID_CLOCK_FIRST},
    {CONTROL_RADIO, L"12-hour", 212, 172, 156, 20, CONTROL_ID_CLOCK_FIRST + 1},
    {CONTROL_RADIO, L"24-hour", 212, 194, 156, 20, CONTROL_ID_CLOCK_FIRST + 2},
    {CONTROL_TEXT, L"Automatic follows your Windows regional settings.", 14, 230, 364, 18, 0},
    {CONTROL_DEFAULT_BUTTON, L"OK", 218, 262, 76, 26, CONTROL_ID_OK},
    {CONTROL_BUTTON, L"Cancel", 302, 262, 76, 26, CONTROL_ID_CANCEL},
};

SettingsLayout lay_out_settings_controls(int dpi, const int text_heights[SETTINGS_CONTROL_COUNT]) {
    SettingsLayout layout;
    for (int i = 0; i < SETTINGS_CONTROL_COUNT; ++i) {
        const SettingsControl& control = settings_controls[i];
        // Table values are in 96-dpi units. For example, a width of 364 at 144 dpi becomes 546.
        layout.controls[i] = SettingsControlRect{scale_for_dpi(control.x, dpi), scale_for_dpi(control.y, dpi),
                                                 scale_for_dpi(control.width, dpi), scale_for_dpi(control.height, dpi)};
    }
    layout.client_width = scale_for_dpi(SETTINGS_CLIENT_WIDTH, dpi);
    layout.client_height = scale_for_dpi(SETTINGS_CLIENT_HEIGHT, dpi);
    for (int i = 0; i < SETTINGS_CONTROL_COUNT; ++i) {
        const SettingsControl& text = settings_controls[i];
        if (text.kind != CONTROL_TEXT) {
            continue;
        }
        // When a text measures taller than its scaled box, that box and everything below it grow
        // by the difference.
        const int extra = text_heights[i] - layout.controls[i].height;
        if (extra <= 0) {
            continue;
        }
        layout.controls[i].height += extra;
        // "Below" is decided in the table, so a group box and the buttons
        // inside it move together, and a control beside the text stays.
        const int text_bottom = text.y + text.height;
        for (int j = 0; j < SETTINGS_CONTROL_COUNT; ++j) {
            // Compares table positions. Text at y 74 with height 48 ends at 122, so the group
            // boxes at 130 move down, while the checkbox at 52 stays.
            if (settings_controls[j].y >= text_bottom) {
                layout.controls[j].y += extra;
            }
        }
        layout.client_height += extra;
    }
    return layout;
}

int mul_div_rounded(int a, int b, int c) {
    if (c == 0) {
        return -1;  // as MulDiv reports a division by zero
    }
    // The product is taken in 64 bits so it cannot overflow before the division.
    const int64_t product = (int64_t)a * b;
    const int negative = (product < 0) != (c < 0);
    const int64_t magnitude_p = product < 0 ? -product : product;
    const int64_t magnitude_c = c < 0 ? -(int64_t)c : (int64_t)c;
    // Rounds half away from zero on the magnitudes, then restores the sign: 5*3/2 gives 8, and
    // -5*3/2 gives -8.
    const int64_t rounded = (magnitude_p + magnitude_c / 2) / magnitude_c;
    return (int)(negative ? -rounded : rounded);
}

int scale_for_dpi(int length, int dpi) {
    return mul_div_rounded(length, dpi, 96);
}

int settings_dpi(int reported_dpi) {
    // Any value below 96, zero included, counts as 96, so controls are never drawn smaller than
    // the table.
    return reported_dpi < 96 ? 96 : reported_dpi;
}

int centre_on_span(int start, int end, int size) {
    // For a span of 0 to 100 and a size of 30 this gives 35. A size larger than the span puts the
    // result before `start`: a span of 10 and a size of 13 gives start - 1.
    return (int)((int64_t)start + ((int64_t)end - start - size) / 2);
}

Settings settings_from_controls(int weather_checked, int fahrenheit_checked, int celsius_checked,
                                int clock_12_checked, int clock_24_checked) {
    Settings settings;
    settings.weather = weather_checked ? 1 : 0;
    // Fahrenheit wins if both unit boxes are checked. With neither checked the setting is
    // automatic, and the clock works the same way.
    settings.units = fahrenheit_checked ? UNITS_FAHRENHEIT : celsius_checked ? UNITS_CELSIUS : UNITS_AUTOMATIC;
    settings.clock = clock_12_checked ? CLOCK_12_HOUR : clock_24_checked ? CLOCK_24_HOUR : CLOCK_AUTOMATIC;
    return settings;
}
