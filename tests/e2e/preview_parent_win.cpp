// Stands in for the preview box of the screen-saver settings in the
// whole-program tests: a plain window whose handle goes to standard output,
// destroyed after the number of seconds given on the command line.
//
//   lumbrelle_preview_parent.exe SECONDS > report.txt
//
// The first line is the handle. Halfway through its life it adds a line
// "child CLASS WIDTHxHEIGHT colours N" for its first child window, N being the
// distinct colours read back from that child's device context.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>

// Reports the first child window: its class, size and how many colours it shows.
static void report_child(HWND window) {
    HWND child = GetWindow(window, GW_CHILD);
    if (child == nullptr) {
        std::printf("child none\n");
        std::fflush(stdout);
        return;
    }
    wchar_t class_name[64] = {};
    GetClassNameW(child, class_name, 64);
    RECT r = {};
    GetClientRect(child, &r);
    const int w = r.right, h = r.bottom;
    int colours = 0;
    if (w > 0 && h > 0) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        HDC screen = GetDC(child);
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (bitmap != nullptr && bits != nullptr) {
            HGDIOBJ old = SelectObject(memory, bitmap);
            BitBlt(memory, 0, 0, w, h, screen, 0, 0, SRCCOPY);
            SelectObject(memory, old);
            // Distinct colours, counted up to 64.
            const unsigned* pixels = static_cast<const unsigned*>(bits);
            unsigned seen[64];
            for (int i = 0; i < w * h && colours < 64; ++i) {
                const unsigned c = pixels[i] & 0xFFFFFFu;
                int known = 0;
                for (int j = 0; j < colours; ++j) {
                    known |= seen[j] == c;
                }
                if (!known) {
                    seen[colours++] = c;
                }
            }
            DeleteObject(bitmap);
        }
        DeleteDC(memory);
        ReleaseDC(child, screen);
    }
    std::printf("child %ls %dx%d colours %d\n", class_name, w, h, colours);
    std::fflush(stdout);
}

static LRESULT CALLBACK handle_parent_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_TIMER && wparam == 2) {
        KillTimer(window, 2);
        report_child(window);
        return 0;
    }
    if (message == WM_TIMER) {
        KillTimer(window, 1);
        DestroyWindow(window);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int) {
    const int seconds = arguments != nullptr && arguments[0] != 0 ? _wtoi(arguments) : 5;
    WNDCLASSW window_class = {};
    window_class.lpfnWndProc = handle_parent_message;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Magenta shows wherever the preview does not draw.
    window_class.hbrBackground = CreateSolidBrush(RGB(255, 0, 255));
    window_class.lpszClassName = L"LumbrellePreviewParent";
    if (!RegisterClassW(&window_class)) {
        return 1;
    }
    HWND window = CreateWindowExW(0, L"LumbrellePreviewParent", L"Preview parent", WS_POPUP | WS_VISIBLE, 40, 40,
                                  320, 240, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 1;
    }
    std::printf("%llu\n", (unsigned long long)(uintptr_t)window);
    std::fflush(stdout);
    SetTimer(window, 1, (UINT)(seconds > 0 ? seconds : 1) * 1000u, nullptr);
    SetTimer(window, 2, (UINT)(seconds > 0 ? seconds : 1) * 500u, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
