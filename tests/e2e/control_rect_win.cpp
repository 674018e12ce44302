// Finds a control of a top-level window for the whole-program tests, which
// click it wherever the window's layout put it.
//
//   lumbrelle_control_rect.exe "WINDOW TITLE" CONTROL_ID > rect.txt
//
// Prints "LEFT TOP RIGHT BOTTOM", the control's rectangle in screen pixels,
// and ends with status 0; status 1 when the window or the control is missing.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lumbrelle_control_rect \"WINDOW TITLE\" CONTROL_ID\n");
        return 1;
    }
    // Screen pixels as the display has them, like the program under test.
    SetProcessDPIAware();
    HWND window = FindWindowW(nullptr, argv[1]);
    if (window == nullptr) {
        std::fprintf(stderr, "no window titled %ls\n", argv[1]);
        return 1;
    }
    HWND control = GetDlgItem(window, _wtoi(argv[2]));
    RECT rect = {};
    if (control == nullptr || !GetWindowRect(control, &rect)) {
        std::fprintf(stderr, "no control %ls\n", argv[2]);
        return 1;
    }
    std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right, rect.bottom);
    return 0;
}
