// The three user settings in the registry, their resolution against the
// user's locale, and the small modal window that edits them.
#include "host/host_win.h"

// Process-wide settings: load_settings overwrites them, the OK button replaces them and writes
// them back, and resolve_display_options reads them.
Settings settings = {1, UNITS_AUTOMATIC, CLOCK_AUTOMATIC};
DisplayOptions display_options = {0, 1};
// Non-null only while run_settings_dialog's window exists; it is set after creation and cleared
// after DestroyWindow.
HWND settings_window = nullptr;

static const wchar_t SETTINGS_KEY[] = L"Software\\Lumbrelle";
static const wchar_t SETTINGS_CLASS_NAME[] = L"LumbrelleCfg";

// Set again on each run; 96 stays when no screen device context can be had.
static int dialog_dpi = 96;
static HFONT dialog_font = nullptr;
static int dialog_font_created = 0;  // a stock font is never deleted
// Ends the message loop in run_settings_dialog; only closing the window, Cancel and OK set it.
static bool dialog_done = false;

// ---- registry ---------------------------------------------------------------

// One value of the open key: 1 with its number when it is a 4-byte REG_DWORD.
static int read_registry_number(HKEY key, const wchar_t* name, uint32_t* number) {
    DWORD type = 0;
    DWORD raw = 0;
    DWORD size = sizeof(raw);
    // The buffer holds 4 bytes; status, type and the byte count actually stored all go to
    // registry_number, so it can decide whether the value counts.
    const LONG status = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&raw), &size);
    return registry_number(status == ERROR_SUCCESS, type, size, raw, number);
}

void load_settings(void) {
    // Defaults first, so a missing or unreadable key leaves the defaults in place.
    settings = default_settings();
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, SETTINGS_KEY, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return;
    }
    uint32_t weather = 0, units = 0, clock = 0;
    const int has_weather = read_registry_number(key, L"Weather", &weather);
    const int has_units = read_registry_number(key, L"Units", &units);
    const int has_clock = read_registry_number(key, L"Clock", &clock);
    RegCloseKey(key);
    // Each value carries its own presence flag, so a missing value does not hide the ones that
    // were read.
    settings = settings_from_registry(has_weather, weather, has_units, units, has_clock, clock);
}

// One number of the user's locale; 1 when it could be read.
static int read_locale_number(LCTYPE type, uint32_t* number) {
    DWORD value = 0;
    // With LOCALE_RETURN_NUMBER the buffer is a 4-byte number, two characters long.
    const int read = GetLocaleInfoEx(nullptr, type | LOCALE_RETURN_NUMBER, reinterpret_cast<LPWSTR>(&value),
                                     sizeof(value) / sizeof(wchar_t));
    *number = value;
    // GetLocaleInfoEx returns 0 on failure and a length on success.
    return read > 0;
}

void resolve_display_options(void) {
    uint32_t time_format = 0, measure = 0;
    const int time_ok = read_locale_number(LOCALE_ITIME, &time_format);
    const int measure_ok = read_locale_number(LOCALE_IMEASURE, &measure);
    // Reads the global settings, so it must run after load_settings or after the dialog changes
    // them.
    display_options = resolve_display_flags(settings, time_ok, time_format, measure_ok, measure);
}

static void store_settings(void) {
    HKEY key = nullptr;
    // Opens the key, or creates it when absent; on failure nothing is saved and no error is
    // reported.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, SETTINGS_KEY, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return;
    }
    // Same order as names below: Weather, Units, Clock.
    const DWORD values[3] = {(DWORD)settings.weather, (DWORD)settings.units, (DWORD)settings.clock};
    const wchar_t* const names[3] = {L"Weather", L"Units", L"Clock"};
    for (int i = 0; i < 3; ++i) {
        // Each write's result is ignored, so one failed value does not stop the others.
        RegSetValueExW(key, names[i], 0, REG_DWORD, reinterpret_cast<const BYTE*>(&values[i]), sizeof(DWORD));
    }
    RegCloseKey(key);
}

// ---- the window ---------------------------------------------------------------

HWND create_dialog_control(HWND parent, const wchar_t* class_name, const wchar_t* text, DWORD style, int x,
                           int y, int width, int height, int id) {
    HWND control = CreateWindowExW(0, class_name, text, style | WS_CHILD | WS_VISIBLE, x, y, width, height, parent,
                                   (HMENU)(intptr_t)id, module_instance, nullptr);
    // The font goes only to controls made after choose_dialog_font; TRUE redraws the control in
    // it.
    if (control != nullptr && dialog_font != nullptr) {
        SendMessageW(control, WM_SETFONT, (WPARAM)dialog_font, TRUE);
    }
    return control;
}

SettingsLayout measure_settings_layout(HFONT font, int dpi) {
    // 0 where a text could not be measured: it keeps the table's height.
    int text_heights[SETTINGS_CONTROL_COUNT] = {};
    // Text is measured on the screen with the dialog's font selected, so heights match what the
    // controls will draw.
    HDC screen = GetDC(nullptr);
    if (screen != nullptr) {
        HGDIOBJ old_font = font != nullptr ? SelectObject(screen, font) : nullptr;
        for (int i = 0; i < SETTINGS_CONTROL_COUNT; ++i) {
            const SettingsControl& control = settings_controls[i];
            if (control.kind != CONTROL_TEXT) {
                continue;
            }
            // Wrapped as the static control wraps it, at its width on the screen.
            RECT rect = {0, 0, scale_for_dpi(control.width, dpi), 0};
            // With DT_CALCRECT nothing is drawn; the width stays fixed and the bottom grows to fit
            // the wrapped lines.
            if (DrawTextW(screen, control.text, -1, &rect, DT_CALCRECT | DT_WORDBREAK) != 0) {
                text_heights[i] = rect.bottom - rect.top;
            }
        }
        // The previous font goes back before the device context is released.
        if (old_font != nullptr) {
            SelectObject(screen, old_font);
        }
        ReleaseDC(nullptr, screen);
    }
    return lay_out_settings_controls(dpi, text_heights);
}

static void create_settings_controls(HWND window, const SettingsLayout* layout) {
    for (int i = 0; i < SETTINGS_CONTROL_COUNT; ++i) {
        const SettingsControl& control = settings_controls[i];
        // Every kind but text is a BUTTON-class control with a different style.
        const wchar_t* class_name = L"BUTTON";
        DWORD style = 0;
        switch (control.kind) {
        case CONTROL_TEXT: class_name = L"STATIC"; style = SS_LEFT; break;
        case CONTROL_CHECKBOX: style = BS_AUTOCHECKBOX | WS_TABSTOP; break;
        case CONTROL_GROUP_BOX: style = BS_GROUPBOX; break;
        // WS_GROUP on the first radio starts a group, so arrow keys move within units or clock and
        // the auto-radio check stays inside it.
        case CONTROL_RADIO_FIRST: style = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP; break;
        case CONTROL_RADIO: style = BS_AUTORADIOBUTTON; break;
        case CONTROL_DEFAULT_BUTTON: style = BS_DEFPUSHBUTTON | WS_TABSTOP; break;
        case CONTROL_BUTTON: style = BS_PUSHBUTTON | WS_TABSTOP; break;
        }
        // Layout entries are indexed like settings_controls.
        const SettingsControlRect& rect = layout->controls[i];
        create_dialog_control(window, class_name, control.text, style, rect.x, rect.y, rect.width, rect.height,
                              control.id);
    }
}

// Closing never destroys the window here; it only sets dialog_done, and run_settings_dialog
// destroys it after its loop ends.
LRESULT CALLBACK handle_settings_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_CLOSE) {
        dialog_done = true;
        return 0;
    }
    // IsDialogMessageW also turns Escape into IDCANCEL.
    if (message == WM_COMMAND && LOWORD(wparam) == IDCANCEL) {
        dialog_done = true;
        return 0;
    }
    if (message == WM_COMMAND && LOWORD(wparam) == IDOK) {
        // Only offsets 1 and 2 of each radio group are read; with auto radios, neither checked
        // means the first button of the group.
        settings = settings_from_controls(
            IsDlgButtonChecked(window, CONTROL_ID_WEATHER) == BST_CHECKED,
            IsDlgButtonChecked(window, CONTROL_ID_UNITS_FIRST + 1) == BST_CHECKED,
            IsDlgButtonChecked(window, CONTROL_ID_UNITS_FIRST + 2) == BST_CHECKED,
            IsDlgButtonChecked(window, CONTROL_ID_CLOCK_FIRST + 1) == BST_CHECKED,
            IsDlgButtonChecked(window, CONTROL_ID_CLOCK_FIRST + 2) == BST_CHECKED);
        // Saved before the loop ends, so the registry holds the new values once
        // run_settings_dialog returns.
        store_settings();
        dialog_done = true;
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

static void choose_dialog_font(void) {
    // Reset first so a font from an earlier run is neither reused nor deleted twice.
    dialog_font = nullptr;
    dialog_font_created = 0;
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = 504;  // the record without the padded-border field, accepted by every Windows
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, 504, &metrics, 0)) {
        dialog_font = CreateFontIndirectW(&metrics.lfMessageFont);
        // Marks only a font this code created, the only kind release_dialog_font deletes.
        dialog_font_created = dialog_font != nullptr;
    }
    if (dialog_font == nullptr) {
        dialog_font = (HFONT)GetStockObject(DEFAULT_GUI_FONT);
    }
}

static void release_dialog_font(void) {
    if (dialog_font != nullptr && dialog_font_created) {
        DeleteObject(dialog_font);
    }
    dialog_font = nullptr;
    dialog_font_created = 0;
}

int run_settings_dialog(HWND owner) {
    // A window opened earlier in this process must not leave this one closed at once.
    dialog_done = false;
    // Done before the screen is read, so the DPI below and the layout share one scale.
    enable_dpi_awareness();
    HDC screen = GetDC(nullptr);
    dialog_dpi = 96;
    if (screen != nullptr) {
        dialog_dpi = settings_dpi(GetDeviceCaps(screen, LOGPIXELSX));
        ReleaseDC(nullptr, screen);
    }
    choose_dialog_font();
    // Reloaded on each run, so the controls show the stored values.
    load_settings();

    WNDCLASSW window_class = {};
    window_class.lpfnWndProc = handle_settings_message;
    window_class.hInstance = module_instance;
    window_class.hIcon = LoadIconW(module_instance, MAKEINTRESOURCEW(1));
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = (HBRUSH)(intptr_t)(COLOR_BTNFACE + 1);
    window_class.lpszClassName = SETTINGS_CLASS_NAME;
    RegisterClassW(&window_class);  // already registered by an earlier window is fine

    // Needs the font chosen above, since text heights depend on it.
    const SettingsLayout layout = measure_settings_layout(dialog_font, dialog_dpi);
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    RECT frame = {0, 0, layout.client_width, layout.client_height};
    // Grows the client size to the outer size, adding caption and borders.
    AdjustWindowRect(&frame, style, FALSE);
    const int w = frame.right - frame.left;
    const int h = frame.bottom - frame.top;
    // Centred on the screen unless an owner's rectangle can be read, which then takes over.
    int x = centre_on_span(0, GetSystemMetrics(SM_CXSCREEN), w);
    int y = centre_on_span(0, GetSystemMetrics(SM_CYSCREEN), h);
    RECT owner_rect;
    if (owner != nullptr && GetWindowRect(owner, &owner_rect)) {
        x = centre_on_span(owner_rect.left, owner_rect.right, w);
        y = centre_on_span(owner_rect.top, owner_rect.bottom, h);
    }
    HWND window = CreateWindowExW(WS_EX_DLGMODALFRAME, SETTINGS_CLASS_NAME, L"Lumbrelle - Settings", style, x, y,
                                  w, h, owner, nullptr, module_instance, nullptr);
    // On failure the font is released and 0 is returned, the same value as a normal close.
    if (window == nullptr) {
        release_dialog_font();
        return 0;
    }
    settings_window = window;
    // Controls must exist before the check calls below can set their state.
    create_settings_controls(window, &layout);
    CheckDlgButton(window, CONTROL_ID_WEATHER, settings.weather != 0 ? BST_CHECKED : BST_UNCHECKED);
    // The checked radio sits settings.units past the first id; units 2 checks
    // CONTROL_ID_UNITS_FIRST + 2.
    CheckRadioButton(window, CONTROL_ID_UNITS_FIRST, CONTROL_ID_UNITS_FIRST + 2, CONTROL_ID_UNITS_FIRST + settings.units);
    CheckRadioButton(window, CONTROL_ID_CLOCK_FIRST, CONTROL_ID_CLOCK_FIRST + 2, CONTROL_ID_CLOCK_FIRST + settings.clock);
    if (owner != nullptr) {
        // Disabling the owner makes the window modal to it.
        EnableWindow(owner, FALSE);
    }
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    SetForegroundWindow(window);

    MSG message;
    // Also stops on WM_QUIT (0) or an error (-1) from GetMessageW.
    while (!dialog_done && GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Gives Tab, arrow keys, Enter and Escape their dialog meaning.
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    if (owner != nullptr) {
        // The owner is re-enabled before the window is destroyed, so activation can return to it.
        EnableWindow(owner, TRUE);
        SetForegroundWindow(owner);
    }
    DestroyWindow(window);
    settings_window = nullptr;
    // Released only after the controls using the font are destroyed with the window.
    release_dialog_font();
    return 0;
}
