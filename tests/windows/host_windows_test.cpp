// The host against the real Windows API (under Wine in CI): the registry
// settings, the settings window and the preview run.
#include <gtest/gtest.h>

#include "host/host_win.h"

namespace {

// The fixture deletes this key under HKEY_CURRENT_USER before and after each test, so no test sees
// another's values.
const wchar_t TEST_KEY[] = L"Software\\Lumbrelle";

void delete_settings_key() {
    // The result is ignored, so an absent key simply leaves nothing to delete.
    RegDeleteKeyW(HKEY_CURRENT_USER, TEST_KEY);
}

// Creates the key if needed and writes a REG_DWORD. A failed ASSERT_EQ in a void helper leaves
// only this helper, not the calling test.
void put_number(const wchar_t* name, DWORD value) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, TEST_KEY, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    RegCloseKey(key);
}

// Writes any type and size, so tests can store a string, a QWORD or a short DWORD under a
// setting's name.
void put_raw(const wchar_t* name, DWORD type, const void* data, DWORD size) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, TEST_KEY, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
}

// 1 with the number when the value exists as a REG_DWORD.
int get_number(const wchar_t* name, DWORD* value) {
    HKEY key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, TEST_KEY, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return 0;
    }
    // size caps the read at four bytes, so a longer value such as a REG_QWORD makes the query
    // fail.
    DWORD type = 0, size = sizeof(DWORD);
    const LONG status = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    // A value of another type that fits in four bytes still reports failure through the type
    // check.
    return status == ERROR_SUCCESS && type == REG_DWORD;
}

// Tests through the host need module_instance set to this process's module before any of its
// windows are made.
struct HostRegistry : ::testing::Test {
    void SetUp() override {
        module_instance = GetModuleHandleW(nullptr);
        delete_settings_key();
    }
    void TearDown() override { delete_settings_key(); }
};

}  // namespace

TEST_F(HostRegistry, without_a_key_the_defaults_hold) {
    load_settings();
    EXPECT_EQ(settings.weather, 1);
    EXPECT_EQ(settings.units, 0);
    EXPECT_EQ(settings.clock, 0);
}

// Weather 5 and Units 3 are out of range and fall back to their defaults, while Clock 2 is
// accepted.
TEST_F(HostRegistry, only_four_byte_numbers_in_range_are_taken) {
    put_number(L"Weather", 5);
    put_number(L"Units", 3);
    put_number(L"Clock", 2);
    load_settings();
    EXPECT_EQ(settings.weather, 1);
    EXPECT_EQ(settings.units, 0);
    EXPECT_EQ(settings.clock, 2);

    put_number(L"Weather", 0);
    // The string, and after it the QWORD, are refused by type, so Units and Clock return to their
    // defaults.
    put_raw(L"Units", REG_SZ, L"2", 4);
    const unsigned long long wide = 1;
    put_raw(L"Clock", REG_QWORD, &wide, sizeof(wide));
    load_settings();
    EXPECT_EQ(settings.weather, 0);
    EXPECT_EQ(settings.units, 0);
    EXPECT_EQ(settings.clock, 0);

    const unsigned char two_bytes[2] = {1, 0};
    // A two-byte REG_DWORD is refused by size.
    put_raw(L"Units", REG_DWORD, two_bytes, 2);
    load_settings();
    EXPECT_EQ(settings.units, 0);
}

TEST_F(HostRegistry, explicit_choices_decide_the_flags_without_the_locale) {
    // Value 2 picks the third radio in each group, Celsius and 24-hour, so the locale never
    // decides the flags.
    put_number(L"Units", 2);
    put_number(L"Clock", 2);
    load_settings();
    resolve_display_options();
    EXPECT_EQ(display_options.use_24_hour, 1);
    EXPECT_EQ(display_options.use_fahrenheit, 0);
}

// ---- settings window --------------------------------------------------------

namespace {

// Shared between the timer callbacks and the tests, because a timer callback cannot return values.
int timer_calls = 0;
WPARAM button_to_press = IDOK;
RECT seen_client = {};
// The layout worked out for the open window's own font and the screen's dpi.
SettingsLayout seen_layout = {};

int screen_dpi() {
    HDC screen = GetDC(nullptr);
    // settings_dpi converts the screen's horizontal pixels-per-inch into the dpi the layout uses.
    const int dpi = settings_dpi(GetDeviceCaps(screen, LOGPIXELSX));
    ReleaseDC(nullptr, screen);
    return dpi;
}

// Reads the layout for the font the settings window's controls really use.
void read_settings_layout() {
    HFONT font = (HFONT)SendMessageW(GetDlgItem(settings_window, CONTROL_ID_OK), WM_GETFONT, 0, 0);
    seen_layout = measure_settings_layout(font, screen_dpi());
}

// Runs from the dialog's message loop. If the window does not exist yet, it returns and leaves the
// timer armed to fire again. Otherwise it kills the timer so it acts only once.
void CALLBACK press_settings_button(HWND, UINT, UINT_PTR timer, DWORD) {
    if (settings_window == nullptr) {
        return;
    }
    KillTimer(nullptr, timer);
    ++timer_calls;
    GetClientRect(settings_window, &seen_client);
    read_settings_layout();
    // Sends the button's id as WM_COMMAND, as a click on that button would.
    SendMessageW(settings_window, WM_COMMAND, button_to_press, 0);
}

void run_dialog_pressing(WPARAM button) {
    button_to_press = button;
    // A thread timer with no window only fires if the loop inside run_settings_dialog dispatches
    // it, so timer_calls also shows that the loop ran.
    SetTimer(nullptr, 0, 50, press_settings_button);
    run_settings_dialog(nullptr);
}

}  // namespace

TEST_F(HostRegistry, ok_writes_all_three_values_and_cancel_writes_nothing) {
    timer_calls = 0;
    run_dialog_pressing(IDCANCEL);
    EXPECT_EQ(timer_calls, 1);
    DWORD value = 99;
    // SetUp deleted the key, so after Cancel there is still no Weather value.
    EXPECT_FALSE(get_number(L"Weather", &value));

    // A second window in the same process opens and waits again.
    run_dialog_pressing(IDOK);
    EXPECT_EQ(timer_calls, 2);
    ASSERT_TRUE(get_number(L"Weather", &value));
    // OK writes the window's initial choices, which are the defaults when nothing was stored.
    EXPECT_EQ(value, 1u);
    ASSERT_TRUE(get_number(L"Units", &value));
    EXPECT_EQ(value, 0u);
    ASSERT_TRUE(get_number(L"Clock", &value));
    EXPECT_EQ(value, 0u);
}

TEST_F(HostRegistry, the_window_shows_the_stored_choices_and_keeps_them_on_ok) {
    put_number(L"Weather", 0);
    put_number(L"Units", 1);
    put_number(L"Clock", 2);
    timer_calls = 0;
    run_dialog_pressing(IDOK);
    ASSERT_EQ(timer_calls, 1);
    DWORD value = 99;
    ASSERT_TRUE(get_number(L"Weather", &value));
    EXPECT_EQ(value, 0u);
    ASSERT_TRUE(get_number(L"Units", &value));
    EXPECT_EQ(value, 1u);
    ASSERT_TRUE(get_number(L"Clock", &value));
    EXPECT_EQ(value, 2u);
}

TEST_F(HostRegistry, the_client_area_is_the_layout_scaled_to_the_screen_dpi) {
    const int dpi = screen_dpi();
    timer_calls = 0;
    run_dialog_pressing(IDCANCEL);
    ASSERT_EQ(timer_calls, 1);
    // The width is the table width scaled from 96 dpi. The height comes from the measured layout.
    EXPECT_EQ(seen_client.right - seen_client.left, scale_for_dpi(SETTINGS_CLIENT_WIDTH, dpi));
    // Taller than the table only by what its texts need in the window's font.
    EXPECT_EQ(seen_client.bottom - seen_client.top, seen_layout.client_height);
    EXPECT_GE(seen_client.bottom - seen_client.top, scale_for_dpi(SETTINGS_CLIENT_HEIGHT, dpi));
}

namespace {

// One control as the settings window really made it.
struct SeenControl {
    wchar_t class_name[16];
    wchar_t text[200];
    DWORD style;
    RECT rect;  // in the settings window's client coordinates
    int id;
    // Used to check that a static text's rectangle is tall enough for its wrapped text.
    int text_height;  // what its text needs in its own font, word-wrapped at its width
};

// The height `text` needs in `font`, word-wrapped at `width` pixels, as a
// static text draws it.
int wrapped_text_height(HFONT font, const wchar_t* text, int width) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ old_font = SelectObject(screen, font);
    RECT rect = {0, 0, width, 0};
    // DT_CALCRECT measures without drawing and extends rect.bottom to the height the wrapped text
    // needs.
    DrawTextW(screen, text, -1, &rect, DT_CALCRECT | DT_WORDBREAK);
    SelectObject(screen, old_font);
    ReleaseDC(nullptr, screen);
    return rect.bottom - rect.top;
}

// Room for 20 controls; the loop stops reading children at that count.
SeenControl seen_controls[20];
int seen_control_count = 0;

void CALLBACK read_settings_controls(HWND, UINT, UINT_PTR timer, DWORD) {
    if (settings_window == nullptr) {
        return;
    }
    KillTimer(nullptr, timer);
    seen_control_count = 0;
    // The first child is the first made; siblings follow in creation (tab) order.
    for (HWND child = GetWindow(settings_window, GW_CHILD); child != nullptr && seen_control_count < 20;
         child = GetWindow(child, GW_HWNDNEXT)) {
        SeenControl& seen = seen_controls[seen_control_count++];
        GetClassNameW(child, seen.class_name, 16);
        GetWindowTextW(child, seen.text, 200);
        seen.style = (DWORD)GetWindowLongPtrW(child, GWL_STYLE);
        GetWindowRect(child, &seen.rect);
        // Converts the rectangle's two corner points from screen coordinates to the settings
        // window's client coordinates.
        MapWindowPoints(nullptr, settings_window, reinterpret_cast<POINT*>(&seen.rect), 2);
        seen.id = GetDlgCtrlID(child);
        seen.text_height = wrapped_text_height((HFONT)SendMessageW(child, WM_GETFONT, 0, 0), seen.text,
                                               seen.rect.right - seen.rect.left);
    }
    read_settings_layout();
    // Cancel closes the window, so run_settings_dialog returns without writing.
    SendMessageW(settings_window, WM_COMMAND, IDCANCEL, 0);
}

}  // namespace

TEST_F(HostRegistry, the_window_makes_its_fourteen_controls_in_order_at_their_places) {
    struct Expected {
        const wchar_t* class_name;
        const wchar_t* text;
        DWORD style;  // besides WS_CHILD | WS_VISIBLE
        int x, y, width, height, id;
    };
    const Expected expected[] = {
        {L"static", L"Pellix wanders an endless pixel world while the time, date and temperature drift by.", 0,
         14, 12, 364, 32, 0},
        {L"button", L"Show the temperature", BS_AUTOCHECKBOX | WS_TABSTOP, 14, 52, 364, 20, 101},
        {L"static",
         L"Looks up your approximate location from your IP address and fetches the weather from Open-Meteo "
         L"about every 20 minutes. Nothing is saved. Turn this off for a fully offline saver.",
         0, 32, 74, 346, 48, 0},
        {L"button", L"Temperature units", BS_GROUPBOX, 14, 130, 178, 90, 0},
        {L"button", L"Automatic", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 26, 150, 156, 20, 201},
        {L"button", L"Fahrenheit (\u00B0F)", BS_AUTORADIOBUTTON, 26, 172, 156, 20, 202},
        {L"button", L"Celsius (\u00B0C)", BS_AUTORADIOBUTTON, 26, 194, 156, 20, 203},
        {L"button", L"Clock", BS_GROUPBOX, 200, 130, 178, 90, 0},
        {L"button", L"Automatic", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 212, 150, 156, 20, 211},
        {L"button", L"12-hour", BS_AUTORADIOBUTTON, 212, 172, 156, 20, 212},
        {L"button", L"24-hour", BS_AUTORADIOBUTTON, 212, 194, 156, 20, 213},
        {L"static", L"Automatic follows your Windows regional settings.", 0, 14, 230, 364, 18, 0},
        {L"button", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 218, 262, 76, 26, IDOK},
        {L"button", L"Cancel", BS_PUSHBUTTON | WS_TABSTOP, 302, 262, 76, 26, IDCANCEL},
    };
    const int dpi = screen_dpi();
    seen_control_count = 0;
    SetTimer(nullptr, 0, 50, read_settings_controls);
    run_settings_dialog(nullptr);
    ASSERT_EQ(seen_control_count, 14);
    // Only the bits this window sets: the button type, the group and tab stops.
    const DWORD compared = 0xF | WS_GROUP | WS_TABSTOP | WS_CHILD | WS_VISIBLE;
    for (int i = 0; i < 14; ++i) {
        const Expected& e = expected[i];
        const SeenControl& seen = seen_controls[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(_wcsicmp(seen.class_name, e.class_name), 0);
        EXPECT_STREQ(seen.text, e.text);
        EXPECT_EQ(seen.style & compared, e.style | WS_CHILD | WS_VISIBLE);
        // Positions are given at 96 dpi. At 144 dpi, for example, x = 14 becomes MulDiv(14, 144,
        // 96) = 21.
        EXPECT_EQ(seen.rect.left, MulDiv(e.x, dpi, 96));
        EXPECT_EQ(seen.rect.right - seen.rect.left, MulDiv(e.width, dpi, 96));
        // Down from the table's place only as far as the texts above need,
        // and taller only where a static text needs it.
        EXPECT_EQ(seen.rect.top, seen_layout.controls[i].y);
        EXPECT_GE(seen.rect.top, MulDiv(e.y, dpi, 96));
        EXPECT_EQ(seen.rect.bottom - seen.rect.top, seen_layout.controls[i].height);
        // Static texts may grow past the table height when their font needs it; other controls
        // keep the exact scaled height.
        if (_wcsicmp(e.class_name, L"static") == 0) {
            EXPECT_GE(seen.rect.bottom - seen.rect.top, MulDiv(e.height, dpi, 96));
            EXPECT_LE(seen.text_height, seen.rect.bottom - seen.rect.top) << "a static text is cut off";
        } else {
            EXPECT_EQ(seen.rect.bottom - seen.rect.top, MulDiv(e.height, dpi, 96));
        }
        EXPECT_EQ(seen.id, e.id);
    }
}

namespace {

// The system's message font, as the settings window takes it, with its
// height multiplied by `height_factor`.
HFONT create_message_font(int height_factor) {
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = 504;  // the record without the padded-border field
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, 504, &metrics, 0)) {
        return nullptr;
    }
    // Multiplying keeps lfHeight's sign, so a factor of 2 doubles the font size whether the height
    // is stored as a cell or a character height.
    metrics.lfMessageFont.lfHeight *= height_factor;
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

// Half-open test, so rectangles that only touch do not overlap: a.x = 0 with width 10 and b.x = 10
// gives 10 < 10, which is false.
bool rects_overlap(const SettingsControlRect& a, const SettingsControlRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool rect_contains(const SettingsControlRect& outer, const SettingsControlRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool is_radio(SettingsControlKind kind) {
    return kind == CONTROL_RADIO_FIRST || kind == CONTROL_RADIO;
}

// A radio button may lie inside a group box; every other pair is apart.
bool may_overlap(int a, int b) {
    const SettingsControl& first = settings_controls[a];
    const SettingsControl& second = settings_controls[b];
    return (first.kind == CONTROL_GROUP_BOX && is_radio(second.kind)) ||
           (second.kind == CONTROL_GROUP_BOX && is_radio(first.kind));
}

}  // namespace

TEST(HostSettingsLayout, every_static_text_fits_and_no_controls_overlap_in_the_message_font_and_one_twice_as_tall) {
    const int dpi = screen_dpi();
    for (const int height_factor : {1, 2}) {
        SCOPED_TRACE(height_factor == 1 ? "the message font" : "the message font twice as tall");
        HFONT font = create_message_font(height_factor);
        ASSERT_NE(font, nullptr);
        const SettingsLayout layout = measure_settings_layout(font, dpi);
        // Every control must lie inside the client area in both font sizes, and static texts must
        // fit their wrapped height.
        for (int i = 0; i < SETTINGS_CONTROL_COUNT; ++i) {
            SCOPED_TRACE(i);
            const SettingsControlRect& rect = layout.controls[i];
            EXPECT_GE(rect.x, 0);
            EXPECT_GE(rect.y, 0);
            EXPECT_LE(rect.x + rect.width, layout.client_width);
            EXPECT_LE(rect.y + rect.height, layout.client_height);
            if (settings_controls[i].kind == CONTROL_TEXT) {
                EXPECT_LE(wrapped_text_height(font, settings_controls[i].text, rect.width), rect.height);
            }
            for (int j = i + 1; j < SETTINGS_CONTROL_COUNT; ++j) {
                const SettingsControlRect& other = layout.controls[j];
                if (rects_overlap(rect, other)) {
                    // An overlap is allowed only for a group box and a radio button, and only when
                    // one rectangle wholly contains the other.
                    EXPECT_TRUE(may_overlap(i, j) && (rect_contains(rect, other) || rect_contains(other, rect)))
                        << "control " << j << " overlaps it";
                }
            }
        }
        DeleteObject(font);
    }
}

// ---- preview ----------------------------------------------------------------

namespace {

HWND preview_parent = nullptr;
int preview_frames_seen = 0;
int preview_colours = 0;
RECT preview_child_rect = {};

// Distinct colours (up to 64) that a window's device context shows.
int count_window_colours(HWND window, int width, int height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, so row 0 is the window's top row.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC source = GetDC(window);
    HDC memory = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    int colours = 0;
    if (bitmap != nullptr && bits != nullptr) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        const unsigned* pixels = static_cast<const unsigned*>(bits);
        unsigned seen[64];
        // Counting stops at 64 colours; a linear search over the ones already seen is enough at
        // that size.
        for (int i = 0; i < width * height && colours < 64; ++i) {
            // The top byte is masked off so only the RGB value counts.
            const unsigned c = pixels[i] & 0xFFFFFFu;
            bool known = false;
            for (int j = 0; j < colours; ++j) known = known || seen[j] == c;
            if (!known) seen[colours++] = c;
        }
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(window, source);
    return colours;
}

void CALLBACK destroy_preview_parent(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    // Samples the preview only when exactly one surface exists and it has a world.
    if (display_surface_count == 1 && display_surfaces[0].world != nullptr) {
        preview_frames_seen = 1;
        HWND child = display_surfaces[0].window;
        GetClientRect(child, &preview_child_rect);
        preview_colours = count_window_colours(child, preview_child_rect.right, preview_child_rect.bottom);
    }
    // Destroying the parent is what should end run_preview.
    DestroyWindow(preview_parent);
}

HWND make_parent(int width, int height) {
    return CreateWindowExW(0, L"STATIC", L"preview box", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

TEST(HostPreview, the_preview_runs_inside_its_parent_until_the_parent_goes) {
    module_instance = GetModuleHandleW(nullptr);
    preview_parent = make_parent(152, 112);
    ASSERT_NE(preview_parent, nullptr);
    preview_frames_seen = 0;
    SetTimer(nullptr, 0, 300, destroy_preview_parent);
    // The 300 ms timer fires inside run_preview's loop and destroys the parent while the preview
    // runs.
    EXPECT_EQ(run_preview(preview_parent), 0);
    EXPECT_EQ(preview_frames_seen, 1);
    // The child fills the parent's client area and shows a picture, not a blank.
    EXPECT_EQ(preview_child_rect.right, 152);
    EXPECT_EQ(preview_child_rect.bottom, 112);
    // More than 8 distinct colours shows a drawn picture rather than a blank or a flat fill.
    EXPECT_GT(preview_colours, 8);
    EXPECT_FALSE(IsWindow(preview_parent));
    // No display surface remains once the preview has ended.
    EXPECT_EQ(display_surface_count, 0);
}

TEST(HostPreview, a_parent_narrower_than_8_pixels_gets_no_preview) {
    module_instance = GetModuleHandleW(nullptr);
    HWND parent = make_parent(7, 100);
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(run_preview(parent), 0);
    // A parent narrower than 8 pixels gets no child window.
    EXPECT_EQ(GetWindow(parent, GW_CHILD), nullptr);
    DestroyWindow(parent);
}

TEST(HostPreview, a_handle_that_names_no_window_starts_nothing) {
    // A zero handle and a value that names no window both end at once with no surface. The same
    // holds for /a.
    EXPECT_EQ(saver_main(GetModuleHandleW(nullptr), L"/p 0"), 0);
    EXPECT_EQ(saver_main(GetModuleHandleW(nullptr), L"/p 123456789"), 0);
    EXPECT_EQ(saver_main(GetModuleHandleW(nullptr), L"/a"), 0);
    EXPECT_EQ(display_surface_count, 0);
}

// ---- full-screen run and its exit rules ----------------------------------------

namespace {

int fullscreen_surfaces_seen = 0;
int still_running_after_swallowed = 0;
UINT exit_message = WM_KEYDOWN;
WPARAM exit_wparam = 0;

// Sends the system commands a saver swallows, then the message that must end it.
void CALLBACK poke_saver(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    fullscreen_surfaces_seen = display_surface_count;
    if (display_surface_count < 1) {
        return;
    }
    HWND window = display_surfaces[0].window;
    // The system keeps the low four bits of a WM_SYSCOMMAND wParam for itself, so SC_CLOSE | 2
    // still means close.
    SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE | 2, 0);
    SendMessageW(window, WM_SYSCOMMAND, SC_SCREENSAVE, 0);
    // Records whether the window survived both swallowed commands before the ending message is
    // sent.
    still_running_after_swallowed = IsWindow(window) && !exit_state.quit_requested;
    SendMessageW(window, exit_message, exit_wparam, 0);
}

struct HostFullscreen : HostRegistry {
    void SetUp() override {
        HostRegistry::SetUp();
        // Weather is turned off so the saver makes no network requests during the test.
        put_number(L"Weather", 0);  // no network from a test
        fullscreen_surfaces_seen = 0;
        still_running_after_swallowed = 0;
    }
};

}  // namespace

TEST_F(HostFullscreen, each_ending_message_ends_the_run_and_frees_every_display) {
    const UINT endings[] = {WM_KEYDOWN, WM_SYSKEYDOWN, WM_LBUTTONDOWN, WM_MOUSEWHEEL, WM_DISPLAYCHANGE, WM_CLOSE};
    for (UINT message : endings) {
        exit_message = message;
        // Re-armed on each pass because the callback kills its own timer.
        SetTimer(nullptr, 0, 200, poke_saver);
        EXPECT_EQ(run_fullscreen(), 0) << message;
        EXPECT_GE(fullscreen_surfaces_seen, 1) << message;
        // Each ending message must come after the swallowed commands have left the saver running.
        EXPECT_EQ(still_running_after_swallowed, 1) << message;
        EXPECT_EQ(display_surface_count, 0) << message;
        EXPECT_TRUE(exit_state.quit_requested) << message;
    }
}

TEST_F(HostFullscreen, a_second_run_while_one_is_active_ends_at_once) {
    // Holding the saver's named mutex makes run_fullscreen see another run and return without any
    // surface.
    HANDLE other = CreateMutexW(nullptr, TRUE, L"Local\\LumbrelleScreenSaver");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(run_fullscreen(), 0);
    EXPECT_EQ(display_surface_count, 0);
    CloseHandle(other);
    // With the other run gone, a run starts (and ends on a key).
    exit_message = WM_KEYDOWN;
    SetTimer(nullptr, 0, 200, poke_saver);
    EXPECT_EQ(run_fullscreen(), 0);
    EXPECT_GE(fullscreen_surfaces_seen, 1);
}

// ---- the key poll: a key that reaches another window ---------------------------

namespace {

HWND key_sink = nullptr;
// Written from the typing thread and read on the test thread, so both are volatile and set with
// InterlockedExchange.
volatile LONG sink_saw_key = 0;
volatile LONG fallback_close_sent = 0;

LRESULT CALLBACK key_sink_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_KEYDOWN) {
        InterlockedExchange(&sink_saw_key, 1);
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

// On a thread of its own: a window that takes the foreground and the
// keyboard, then a key typed into it. Should the saver still run after
// three seconds, it is closed so the test ends either way.
DWORD WINAPI type_into_another_window(LPVOID saver_window) {
    WNDCLASSW window_class = {};
    window_class.lpfnWndProc = key_sink_procedure;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"LumbrelleTestKeySink";
    // Registration and the window belong to this thread, so this thread's loop below receives the
    // sink's messages.
    RegisterClassW(&window_class);
    key_sink = CreateWindowExW(WS_EX_TOPMOST, L"LumbrelleTestKeySink", L"sink", WS_POPUP | WS_VISIBLE, 0, 0, 64,
                               64, nullptr, nullptr, window_class.hInstance, nullptr);
    SetForegroundWindow(key_sink);
    SetFocus(key_sink);
    INPUT keys[2] = {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = 'Q';
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    const DWORD start = GetTickCount();
    int typed = 0;
    // Unsigned subtraction keeps the elapsed time correct even if GetTickCount wraps.
    while (GetTickCount() - start < 3000 && IsWindow(static_cast<HWND>(saver_window))) {
        // Waits 150 ms so the sink has the foreground before the key goes down.
        if (!typed && GetTickCount() - start > 150) {
            SendInput(1, &keys[0], sizeof(INPUT));
            typed = 1;
        }
        MSG message;
        // Pumps this thread's queue so a key that reaches the sink is dispatched to
        // key_sink_procedure.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
        }
        Sleep(5);
    }
    // The key-up is always sent, so the test leaves no key held down.
    SendInput(1, &keys[1], sizeof(INPUT));
    // The saver window still existing at this point means the key poll did not end the run.
    if (IsWindow(static_cast<HWND>(saver_window))) {
        InterlockedExchange(&fallback_close_sent, 1);
        PostMessageW(static_cast<HWND>(saver_window), WM_CLOSE, 0, 0);
    }
    DestroyWindow(key_sink);
    UnregisterClassW(L"LumbrelleTestKeySink", window_class.hInstance);
    return 0;
}

HANDLE typing_thread = nullptr;

// Past the poll's delay but before activation changes count, so handing the
// foreground to the other window ends nothing by itself.
void CALLBACK start_typing(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    fullscreen_surfaces_seen = display_surface_count;
    if (display_surface_count >= 1) {
        // Passes the saver's window so the thread can tell when the run has ended.
        typing_thread = CreateThread(nullptr, 0, type_into_another_window, display_surfaces[0].window, 0, nullptr);
    }
}

}  // namespace

TEST_F(HostFullscreen, a_key_typed_into_another_window_ends_the_run_through_the_key_poll) {
    sink_saw_key = 0;
    fallback_close_sent = 0;
    // 600 ms is after the poll's delay but before activation changes count, as the comment on
    // start_typing says.
    SetTimer(nullptr, 0, 600, start_typing);
    EXPECT_EQ(run_fullscreen(), 0);
    ASSERT_NE(typing_thread, nullptr);
    // Waits up to ten seconds so the thread finishes and destroys its window before the handle is
    // closed.
    WaitForSingleObject(typing_thread, 10000);
    CloseHandle(typing_thread);
    typing_thread = nullptr;
    EXPECT_GE(fullscreen_surfaces_seen, 1);
    EXPECT_EQ(sink_saw_key, 1) << "the key reached the saver's window, not the other one";
    // The fallback close is sent only when the run outlived the three seconds, so zero means the
    // key poll ended it.
    EXPECT_EQ(fallback_close_sent, 0) << "the key poll missed the key";
}
