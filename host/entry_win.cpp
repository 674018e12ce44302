// The program's entry: the command line picks a run; without one, the
// install prompt offers to install the saver or to preview it.
#include "host/host_win.h"

#include <shellapi.h>

HINSTANCE module_instance = nullptr;

int saver_main(HINSTANCE instance, const wchar_t* command_line) {
    module_instance = instance;
    const SaverCommand command = parse_command_line(command_line);
    const HWND window = (HWND)(uintptr_t)command.window_handle;
    switch (command.mode) {
    case SAVER_MODE_FULLSCREEN:
        return run_fullscreen();
    case SAVER_MODE_PREVIEW:
        if (command.window_handle == 0 || !IsWindow(window)) {
            return 0;
        }
        return run_preview(window);
    case SAVER_MODE_SETTINGS:
        run_settings_dialog(command.window_handle != 0 && IsWindow(window) ? window : nullptr);
        return 0;
    case SAVER_MODE_NOTHING:
        return 0;
    case SAVER_MODE_INSTALL_PROMPT:
        break;
    }
    show_install_prompt();
    return 0;
}

// Starts the system's installer for this file. The installer is named by its
// full path in the system directory, so no file planted beside the saver or
// in the working directory can stand in for it.
static void start_installer(const wchar_t* program_path) {
    wchar_t parameters[INSTALL_PARAMETERS_CAPACITY];
    if (!build_install_parameters(program_path, parameters, INSTALL_PARAMETERS_CAPACITY)) {
        return;
    }
    wchar_t system_directory[MAX_PATH];
    const UINT length = GetSystemDirectoryW(system_directory, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return;
    }
    wchar_t installer[MAX_PATH + 16];
    if (!build_installer_path(system_directory, installer, MAX_PATH + 16)) {
        return;
    }
    // Elevation may be refused; the saver does not wait and does not look.
    ShellExecuteW(nullptr, L"runas", installer, parameters, nullptr, SW_SHOWNORMAL);
}

int show_install_prompt(void) {
    wchar_t path[INSTALL_PATH_CAPACITY];
    const DWORD length = GetModuleFileNameW(nullptr, path, INSTALL_PATH_CAPACITY);
    // A path that fills the buffer was cut short: never install a wrong file.
    if (!module_path_is_complete(length, INSTALL_PATH_CAPACITY)) {
        return 0;
    }
    const int answer = MessageBoxW(
        nullptr,
        L"Lumbrelle - an endless, ever-changing pixel world. Time, date and the temperature drift by as "
        L"Pellix travels (the temperature looks up your approximate location online; you can switch that "
        L"off in Settings).\n\n"
        L"Yes  = Install it as a screen saver (Windows will ask for permission, then open Screen Saver "
        L"Settings)\n"
        L"No   = Just preview it full screen now\n"
        L"Cancel = Close",
        L"Lumbrelle", MB_ICONQUESTION | MB_YESNOCANCEL);
    if (answer == IDNO) {
        run_fullscreen();
    } else if (answer == IDYES) {
        start_installer(path);
    }
    return 0;
}
