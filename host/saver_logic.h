// The host's decisions that need no Windows: the command line, the size and
// seed of each display's world, frame pacing, the weather hand-over, the exit
// rules, the settings and the settings window's layout. The Windows code
// gathers the facts (messages, ticks, registry reads) and asks these.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- command line -----------------------------------------------------------

enum SaverMode {
    SAVER_MODE_INSTALL_PROMPT = 0,  // no argument, or an option with an unknown letter
    SAVER_MODE_FULLSCREEN = 1,      // /s
    SAVER_MODE_PREVIEW = 2,         // /p HANDLE
    SAVER_MODE_SETTINGS = 3,        // /c [HANDLE], or text that is no option
    SAVER_MODE_NOTHING = 4          // /a
};

struct SaverCommand {
    SaverMode mode;
    uint64_t window_handle;  // the decimal number after the letter, 0 when none
};

// The command line after the program's name: the name ends at the first
// character of code 32 or below outside double quotes, then codes 1 to 32 are
// skipped. Null counts as an empty line.
const wchar_t* skip_program_name(const wchar_t* command_line);
// Reads one screen-saver command line (without the program's name).
SaverCommand parse_command_line(const wchar_t* arguments);

// ---- install prompt ---------------------------------------------------------

enum { INSTALL_PATH_CAPACITY = 260, INSTALL_PARAMETERS_CAPACITY = 584 };

// 1 when a module-path read of `length` characters into a buffer of
// `capacity` is a whole path: a read that fills the buffer was cut short.
int module_path_is_complete(uint32_t length, uint32_t capacity);
// "desk.cpl,InstallScreenSaver \"PATH\""; 1, or 0 when it does not fit whole.
int build_install_parameters(const wchar_t* program_path, wchar_t* out, size_t capacity);
// The installer's full path, SYSTEM_DIRECTORY "\rundll32.exe"; 1, or 0 when
// the directory is empty or the result does not fit whole.
int build_installer_path(const wchar_t* system_directory, wchar_t* out, size_t capacity);

// ---- displays ---------------------------------------------------------------

enum { MAX_DISPLAYS = 16 };

struct DisplayGeometry {
    int scale;         // screen pixels per world pixel, at least 1
    int world_width;   // ceil(screen width / scale), before the world's own minimum
    int world_height;
};

// The whole-number scale and the world size asked for a display of this size.
DisplayGeometry choose_display_geometry(int width_px, int height_px);
// A world seed from the high-resolution counter, the display index and the tick count.
uint32_t mix_display_seed(uint64_t performance_count, int display_index, uint32_t tick);

// ---- frame pacing and the weather hand-over --------------------------------

// Seconds after the last frame from which the next one is due: 1/30 s less 1.5 ms.
extern const double FRAME_DUE_SECONDS;
// 1 when a frame is due after `elapsed` seconds.
int frame_is_due(double elapsed);
// Milliseconds to wait for the rest of the frame time: truncated, at least 1
// and at most the frame time (33), for any elapsed value, NaN included.
uint32_t frame_wait_ms(double elapsed);
// A run of buffer rows [first, end) to show again.
struct RowRun {
    int first;
    int end;
};
enum { MAX_ROW_RUNS = 8 };

// The rows of `pixels` that differ from `shown` (the picture last put on the
// screen, the same size), as at most `capacity` runs top to bottom; changed
// rows past the last run's capacity join the last run, so every changed row is
// covered. Copies the changed rows into `shown`. Returns the number of runs.
int find_changed_rows(const uint32_t* pixels, uint32_t* shown, int width, int height, RowRun* runs,
                      int capacity);
// A rectangle of buffer pixels, [left, right) x [top, bottom), to show again.
struct PixelRect {
    int left;
    int top;
    int right;
    int bottom;
};
// Changes are gathered in square tiles of this many buffer pixels: finer
// tiles copy fewer screen pixels but ask the system for more copies.
enum { PRESENT_TILE = 8, PRESENT_TILE_COLUMNS = 1024, MAX_PRESENT_RECTS = 512 };

// Brings `shown` (the picture last put on the screen, the same size) up to
// date with `pixels`, copying only the pixels that changed, and gives
// rectangles that hold every changed pixel: one for each run of changed tiles
// along a row of tiles, trimmed to the changes in it (from the first changed
// column of its first tile to the last of its last, from the first changed
// row of its tiles to the last), top to bottom, left to right. When more
// than `capacity` would be needed, one rectangle bounds all the changes.
// Returns the number given.
int find_changed_tiles(const uint32_t* pixels, uint32_t* shown, int width, int height, PixelRect* rects,
                       int capacity);
// 1 when the weather is handed to the worlds now; `last_tick` is 0 before the first.
int weather_handover_due(uint64_t now_tick, uint64_t last_tick);

// ---- exit rules -------------------------------------------------------------

// What reached a saver window, as far as the exit rules care.
enum SaverEvent {
    SAVER_EVENT_KEY_DOWN = 0,        // a key or system key went down
    SAVER_EVENT_BUTTON_DOWN = 1,     // a mouse button went down, or the vertical wheel turned
    SAVER_EVENT_MOUSE_MOVE = 2,      // the cursor position comes with it
    SAVER_EVENT_ACTIVATION_LOST = 3,
    SAVER_EVENT_DISPLAY_CHANGE = 4,
    SAVER_EVENT_CLOSE = 5
};

enum { KEY_SNAPSHOT_SIZE = 256 };

// The exit rules' memory for one run.
struct ExitState {
    int preview;              // 1 in the preview: input ends nothing
    uint32_t start_tick;      // tick count at the start of the full-screen run
    int quit_requested;       // set once by the first exit
    int mouse_origin_known;
    int32_t mouse_origin_x;   // the first cursor position seen, screen pixels
    int32_t mouse_origin_y;
    uint8_t key_snapshot[KEY_SNAPSHOT_SIZE];  // 1 where a key was last seen down
};

// Clears the state for a run that starts at `start_tick`.
void init_exit_state(ExitState* state, int preview, uint32_t start_tick);
// 1 when the event ends the run; tick is the tick count now, x and y the
// cursor for a mouse move. Does not itself mark the quit.
int saver_event_ends_run(ExitState* state, SaverEvent event, uint32_t tick, int32_t x, int32_t y);
// Marks the quit; 1 the first time only, so the windows go and the quit
// message is posted once.
int begin_quit(ExitState* state);
// 1 when the key poll runs at this tick: more than 400 ms after the start.
int key_poll_active(const ExitState* state, uint32_t tick);
// One key of the poll: 1 when it ends the run (down, and seen up since the
// start); otherwise remembers its state. Lock keys never end the run here.
int poll_key_ends_run(ExitState* state, int virtual_key, int down);
// The key poll's gate. Reading every key is dear on some systems (under Wine
// each read drains the display's event queue), and no key can have changed
// while no input arrived, so the poll reads the keys only when the input time
// moved since its last read, and at most once per frame; input that arrives
// within a frame already read is read at the next frame. The input time
// counts in ticks that may be 16 ms coarse, so a second input in the same tick
// as the last read would not move it: for KEY_POLL_SETTLE_MS after the latest
// input the keys are read every frame whether it moved or not.
enum { KEY_POLL_SETTLE_MS = 100 };

struct KeyPollGate {
    int primed;               // a reference input time is known
    uint32_t input_time;      // the input time at the last read (or at the start)
    uint64_t read_frame;      // the frame of the last read
    int read_in_frame;        // 1 once a read was made in read_frame
};

// Starts the gate at the input time seen when the key snapshot was taken;
// `input_time_known` 0 when the system could not say.
void init_key_poll_gate(KeyPollGate* gate, int input_time_known, uint32_t input_time);
// 1 when the poll reads the keys now: input_time is the latest input time
// (`input_time_known` 0 when the system could not say, which reads once per
// frame), tick the tick count now on the same clock, frame the number of the
// frame being waited for.
int key_poll_gate_reads(KeyPollGate* gate, int input_time_known, uint32_t input_time, uint32_t tick,
                        uint64_t frame);
// 1 for the system commands a running saver swallows (close and screen saver);
// the low four bits of the command belong to the system and are masked off.
int system_command_is_swallowed(uint64_t wparam);

// ---- settings ---------------------------------------------------------------

enum SettingsUnits { UNITS_AUTOMATIC = 0, UNITS_FAHRENHEIT = 1, UNITS_CELSIUS = 2 };
enum SettingsClock { CLOCK_AUTOMATIC = 0, CLOCK_12_HOUR = 1, CLOCK_24_HOUR = 2 };

struct Settings {
    int32_t weather;  // 1 = fetch and show the temperature
    int32_t units;    // SettingsUnits
    int32_t clock;    // SettingsClock
};

// The effective flags every world receives.
struct DisplayOptions {
    int32_t use_24_hour;
    int32_t use_fahrenheit;
};

// The registry type code of a 32-bit number, as the registry stores it.
enum { REGISTRY_TYPE_DWORD = 4 };

// Weather on, units and clock automatic.
Settings default_settings(void);
// What one registry read says about a value: 1 with the number when it is a
// 4-byte number of the number type; 0 when it is to be ignored.
int registry_number(int read_ok, uint32_t type, uint32_t size, uint32_t raw, uint32_t* number);
// Applies the three registry numbers (each `has_` 0 when the value is missing
// or unusable) to the defaults.
Settings settings_from_registry(int has_weather, uint32_t weather, int has_units, uint32_t units,
                                int has_clock, uint32_t clock);
// The effective flags; the locale's time format (nonzero = 24-hour) and
// measurement system (0 metric, 1 U.S.) count only when their read succeeded.
DisplayOptions resolve_display_flags(Settings settings, int time_read_ok, uint32_t locale_time,
                                     int measure_read_ok, uint32_t locale_measure);

// ---- settings window --------------------------------------------------------

enum {
    SETTINGS_CLIENT_WIDTH = 392,   // at 96 dpi
    SETTINGS_CLIENT_HEIGHT = 306,
    SETTINGS_CONTROL_COUNT = 14,
    CONTROL_ID_WEATHER = 101,
    CONTROL_ID_UNITS_FIRST = 201,  // automatic, Fahrenheit, Celsius
    CONTROL_ID_CLOCK_FIRST = 211,  // automatic, 12-hour, 24-hour
    CONTROL_ID_OK = 1,
    CONTROL_ID_CANCEL = 2
};

enum SettingsControlKind {
    CONTROL_TEXT = 0,            // left-aligned static text
    CONTROL_CHECKBOX = 1,
    CONTROL_GROUP_BOX = 2,
    CONTROL_RADIO_FIRST = 3,     // first radio button of a group (starts a tab stop)
    CONTROL_RADIO = 4,
    CONTROL_DEFAULT_BUTTON = 5,
    CONTROL_BUTTON = 6
};

// One control of the settings window; coordinates in pixels at 96 dpi.
struct SettingsControl {
    SettingsControlKind kind;
    const wchar_t* text;
    int x, y, width, height;
    int id;
};

// The controls in creation order, which is also the tab order.
extern const SettingsControl settings_controls[SETTINGS_CONTROL_COUNT];

// One control's rectangle in the settings window's client area, in pixels.
struct SettingsControlRect {
    int x, y, width, height;
};

// Where the settings window puts its controls at one dpi.
struct SettingsLayout {
    SettingsControlRect controls[SETTINGS_CONTROL_COUNT];  // in the order of settings_controls
    int client_width;
    int client_height;
};

// The table scaled to `dpi`, with each static text given the height its
// words need when the table gives it less. `text_heights` holds, for each
// control, that height in pixels at `dpi`; only static texts' entries are
// read, and 0 or less means unknown (the table's height). A text's extra
// height moves every control whose top in the table is at or below that
// text's bottom, and the client area's bottom, down by the same amount; a
// text that fits keeps the table exactly.
SettingsLayout lay_out_settings_controls(int dpi, const int text_heights[SETTINGS_CONTROL_COUNT]);
// a × b / c rounded to the nearest whole number, halves away from zero (as MulDiv).
int mul_div_rounded(int a, int b, int c);
// A length at 96 dpi scaled to `dpi`.
int scale_for_dpi(int length, int dpi);
// The screen's dpi as the settings window uses it: at least 96.
int settings_dpi(int reported_dpi);
// Left or top of a window of `size` centred on the span from `start` to
// `end`, dividing toward zero.
int centre_on_span(int start, int end, int size);
// The settings chosen in the window from the checked states of its buttons.
Settings settings_from_controls(int weather_checked, int fahrenheit_checked, int celsius_checked,
                                int clock_12_checked, int clock_24_checked);
