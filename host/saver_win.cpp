// The full-screen run and the preview: one window, surface and world per
// display, one frame loop on the UI thread, presentation at a whole-number
// scale and the exit rules of the saver windows.
#include "host/host_win.h"

#include <mmsystem.h>

#include <cstdlib>
#include <cstring>

#include "frame/render.h"
#include "weather/weather.h"
#include "world/world.h"

static_assert(SC_CLOSE == 0xF060 && SC_SCREENSAVE == 0xF140, "system command codes");
static_assert(REG_DWORD == REGISTRY_TYPE_DWORD, "registry number type");

DisplaySurface display_surfaces[MAX_DISPLAYS];
int display_surface_count = 0;
ExitState exit_state;

static const wchar_t SAVER_CLASS_NAME[] = L"LumbrelleSaverWnd";
static uint64_t last_weather_poll_tick = 0;
// Frames drawn in this run; the key poll reads the keys at most once per frame.
static uint64_t frames_drawn = 0;
static KeyPollGate key_poll_gate;

// ---- DPI --------------------------------------------------------------------

typedef BOOL(WINAPI* SetProcessDpiAwarenessContextFunction)(HANDLE);
typedef BOOL(WINAPI* SetProcessDpiAwareFunction)(void);
typedef HANDLE(WINAPI* GetWindowDpiAwarenessContextFunction)(HWND);
typedef HANDLE(WINAPI* SetThreadDpiAwarenessContextFunction)(HANDLE);

// A function of user32 looked up by name; null where this Windows lacks it.
template <typename Function>
static Function find_user32_function(const char* name) {
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

void enable_dpi_awareness(void) {
    if (GetModuleHandleW(L"user32.dll") == nullptr) {
        return;
    }
    const auto set_context =
        find_user32_function<SetProcessDpiAwarenessContextFunction>("SetProcessDpiAwarenessContext");
    // Per-monitor v2 is the pseudo handle -4.
    if (set_context != nullptr && set_context((HANDLE)(intptr_t)-4)) {
        return;
    }
    const auto set_aware = find_user32_function<SetProcessDpiAwareFunction>("SetProcessDPIAware");
    if (set_aware != nullptr) {
        set_aware();
    }
}

// ---- window class and surfaces ---------------------------------------------

static int register_saver_class(void) {
    WNDCLASSW window_class = {};
    window_class.style = CS_OWNDC;
    window_class.lpfnWndProc = handle_saver_message;
    window_class.hInstance = module_instance;
    window_class.hIcon = LoadIconW(module_instance, MAKEINTRESOURCEW(1));
    window_class.lpszClassName = SAVER_CLASS_NAME;
    if (RegisterClassW(&window_class) != 0) {
        return 1;
    }
    // A second run in the same process finds its class already there.
    return GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

BOOL CALLBACK collect_monitor_rect(HMONITOR, HDC, LPRECT rect, LPARAM list_address) {
    MonitorList* list = reinterpret_cast<MonitorList*>(list_address);
    if (list->count < MAX_DISPLAYS && rect != nullptr) {
        list->rects[list->count++] = *rect;
    }
    return TRUE;
}

// The shown picture's bitmap and memory DC. Frames stretch only the changed
// tiles from it into the window: under Wine each one is scaled through a
// small scratch bitmap that stays in the cache, so a frame costs about what
// it shows and nothing is kept at the screen's size. Without it (too little
// memory, say) frames stretch the world's changed rows instead.
static void create_picture_bitmap(DisplaySurface* surface) {
    if (surface->dc == nullptr || surface->width <= 0 || surface->height <= 0) {
        return;
    }
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(surface->dc, reinterpret_cast<const BITMAPINFO*>(&surface->bitmap_header),
                                      DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr || bits == nullptr) {
        if (bitmap != nullptr) {
            DeleteObject(bitmap);
        }
        return;
    }
    HDC memory_dc = CreateCompatibleDC(surface->dc);
    HGDIOBJ default_bitmap = memory_dc != nullptr ? SelectObject(memory_dc, bitmap) : nullptr;
    if (default_bitmap == nullptr || default_bitmap == HGDI_ERROR) {
        if (memory_dc != nullptr) {
            DeleteDC(memory_dc);
        }
        DeleteObject(bitmap);
        return;
    }
    surface->picture_dc = memory_dc;
    surface->picture_bitmap = bitmap;
    surface->picture_dc_default_bitmap = default_bitmap;
    surface->shown = static_cast<uint32_t*>(bits);
    surface->shown_owned = 0;
}

static void release_picture_bitmap(DisplaySurface* surface) {
    if (surface->picture_dc != nullptr) {
        SelectObject(surface->picture_dc, surface->picture_dc_default_bitmap);
        DeleteDC(surface->picture_dc);
    }
    if (surface->picture_bitmap != nullptr) {
        DeleteObject(surface->picture_bitmap);
    }
    if (surface->shown_owned) {
        free(surface->shown);
    }
    surface->picture_dc = nullptr;
    surface->picture_bitmap = nullptr;
    surface->picture_dc_default_bitmap = nullptr;
    surface->shown = nullptr;
    surface->shown_owned = 0;
    surface->shown_valid = 0;
}

int init_display_surface(DisplaySurface* surface, HWND window, int width_px, int height_px,
                         int display_index) {
    surface->window = window;
    surface->dc = GetDC(window);
    if (surface->dc != nullptr) {
        SetStretchBltMode(surface->dc, COLORONCOLOR);
    }
    const DisplayGeometry geometry = choose_display_geometry(width_px, height_px);
    surface->scale = geometry.scale;
    LARGE_INTEGER count;
    QueryPerformanceCounter(&count);
    const uint32_t seed = mix_display_seed((uint64_t)count.QuadPart, display_index, GetTickCount());
    surface->world = world_create(geometry.world_width, geometry.world_height, seed);
    if (surface->world == nullptr) {
        return 0;
    }
    surface->width = world_width(surface->world);
    surface->height = world_height(surface->world);
    world_set_display_options(surface->world, display_options.use_24_hour, display_options.use_fahrenheit);
    surface->bitmap_header = BITMAPINFOHEADER{};
    surface->bitmap_header.biSize = sizeof(BITMAPINFOHEADER);
    surface->bitmap_header.biWidth = surface->width;
    surface->bitmap_header.biHeight = -surface->height;  // top-down: row 0 is the top row
    surface->bitmap_header.biPlanes = 1;
    surface->bitmap_header.biBitCount = 32;
    surface->bitmap_header.biCompression = BI_RGB;
    surface->shown_valid = 0;
    create_picture_bitmap(surface);
    if (surface->shown == nullptr) {
        // Without the copy every frame is shown whole, which costs time, not pixels.
        surface->shown =
            static_cast<uint32_t*>(malloc((size_t)surface->width * (size_t)surface->height * sizeof(uint32_t)));
        surface->shown_owned = surface->shown != nullptr;
    }
    return 1;
}

void present_display_surface(const DisplaySurface* surface, HDC dc) {
    if (surface->picture_dc != nullptr && surface->shown_valid) {
        // What the frames last showed; the window clips the edge.
        StretchBlt(dc, 0, 0, surface->scale * surface->width, surface->scale * surface->height, surface->picture_dc,
                   0, 0, surface->width, surface->height, SRCCOPY);
        return;
    }
    // The blit may run past the window by up to scale - 1 pixels; the window clips it.
    StretchDIBits(dc, 0, 0, surface->scale * surface->width, surface->scale * surface->height, 0, 0,
                  surface->width, surface->height, world_pixels(surface->world),
                  reinterpret_cast<const BITMAPINFO*>(&surface->bitmap_header), DIB_RGB_COLORS, SRCCOPY);
}

// Ends a run's displays in the safe order: device contexts back, windows
// gone, and only then the worlds, so no paint can reach a freed world.
static void release_display_surfaces(void) {
    for (int i = 0; i < display_surface_count; ++i) {
        DisplaySurface* surface = &display_surfaces[i];
        if (surface->window != nullptr && surface->dc != nullptr) {
            ReleaseDC(surface->window, surface->dc);
        }
        surface->dc = nullptr;
        if (surface->window != nullptr && IsWindow(surface->window)) {
            DestroyWindow(surface->window);
        }
        surface->window = nullptr;
    }
    for (int i = 0; i < display_surface_count; ++i) {
        release_picture_bitmap(&display_surfaces[i]);
        world_destroy(display_surfaces[i].world);
        display_surfaces[i].world = nullptr;
    }
    display_surface_count = 0;
}

// ---- frame loop -------------------------------------------------------------

// Hands the latest weather to every world (an empty snapshot with weather off).
static void hand_over_weather(void) {
    WeatherSnapshot snapshot = {};
    const int valid = settings.weather ? get_weather_snapshot(&snapshot) : 0;
    for (int i = 0; i < display_surface_count; ++i) {
        if (display_surfaces[i].world != nullptr) {
            world_set_weather(display_surfaces[i].world, valid, valid ? snapshot.temperature_c : 0.0f,
                              valid ? snapshot.weather_code : 0, valid ? snapshot.is_day : 1);
        }
    }
}

// The time of the latest input anywhere on the desktop; 0 when the system cannot say.
static int read_last_input_time(uint32_t* time) {
    LASTINPUTINFO info = {};
    info.cbSize = sizeof info;
    if (!GetLastInputInfo(&info)) {
        *time = 0;
        return 0;
    }
    *time = info.dwTime;
    return 1;
}

// The key poll: 1 when a key that was seen up since the start is down now.
// The keys are read only when input arrived since the last read, at most
// once a frame: with nothing pressed the poll costs one question.
static int poll_keys_end_run(void) {
    const uint32_t tick = GetTickCount();
    if (!key_poll_active(&exit_state, tick)) {
        return 0;
    }
    uint32_t input_time = 0;
    const int input_time_known = read_last_input_time(&input_time);
    if (!key_poll_gate_reads(&key_poll_gate, input_time_known, input_time, tick, frames_drawn)) {
        return 0;
    }
    for (int key = 1; key <= 254; ++key) {
        const int down = (GetAsyncKeyState(key) & 0x8000) != 0;
        if (poll_key_ends_run(&exit_state, key, down)) {
            return 1;
        }
    }
    return 0;
}

// Shows a frame through the picture bitmap: the whole picture the first
// time, then only the tiles that changed since the frame before.
static void present_tiles(DisplaySurface* surface, const uint32_t* pixels) {
    const int scale = surface->scale;
    if (!surface->shown_valid) {
        memcpy(surface->shown, pixels, (size_t)surface->width * (size_t)surface->height * sizeof(uint32_t));
        GdiFlush();  // the bitmap was written directly
        surface->shown_valid = 1;
        if (!StretchBlt(surface->dc, 0, 0, scale * surface->width, scale * surface->height, surface->picture_dc, 0,
                        0, surface->width, surface->height, SRCCOPY)) {
            surface->shown_valid = 0;
        }
        return;
    }
    static PixelRect rects[MAX_PRESENT_RECTS];
    const int count =
        find_changed_tiles(pixels, surface->shown, surface->width, surface->height, rects, MAX_PRESENT_RECTS);
    if (count > 0) {
        GdiFlush();
    }
    for (int i = 0; i < count; ++i) {
        const PixelRect r = rects[i];
        const int width = r.right - r.left;
        const int height = r.bottom - r.top;
        if (!StretchBlt(surface->dc, r.left * scale, r.top * scale, width * scale, height * scale,
                        surface->picture_dc, r.left, r.top, width, height, SRCCOPY)) {
            surface->shown_valid = 0;  // not known what reached the screen: the next frame goes whole
        }
    }
}

// Shows a frame: the whole picture the first time, then only the rows that
// changed since the frame before. Under Wine every pixel shown is stretched
// and copied through the window's surface, which at 4K costs far more than
// making the frame; the rows that did not change are already on the screen.
// Damage from outside is repaired by WM_PAINT, which shows the whole picture.
static void present_frame(DisplaySurface* surface) {
    const uint32_t* pixels = world_pixels(surface->world);
    const size_t width = (size_t)surface->width;
    if (surface->picture_dc != nullptr) {
        present_tiles(surface, pixels);
        return;
    }
    if (surface->shown == nullptr || !surface->shown_valid) {
        present_display_surface(surface, surface->dc);
        if (surface->shown != nullptr) {
            memcpy(surface->shown, pixels, width * (size_t)surface->height * sizeof(uint32_t));
            surface->shown_valid = 1;
        }
        return;
    }
    RowRun runs[MAX_ROW_RUNS];
    const int count =
        find_changed_rows(pixels, surface->shown, surface->width, surface->height, runs, MAX_ROW_RUNS);
    for (int i = 0; i < count; ++i) {
        const int rows = runs[i].end - runs[i].first;
        BITMAPINFOHEADER header = surface->bitmap_header;
        header.biHeight = -rows;  // top-down, starting at the run's first row
        if (StretchDIBits(surface->dc, 0, runs[i].first * surface->scale, surface->scale * surface->width,
                          surface->scale * rows, 0, 0, surface->width, rows, pixels + (size_t)runs[i].first * width,
                          reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS, SRCCOPY) == 0) {
            surface->shown_valid = 0;  // not known what reached the screen: the next frame goes whole
        }
    }
}

static void run_frame(double elapsed) {
    const uint64_t tick = GetTickCount64();
    if (weather_handover_due(tick, last_weather_poll_tick)) {
        last_weather_poll_tick = tick;
        hand_over_weather();
    }
    for (int i = 0; i < display_surface_count; ++i) {
        DisplaySurface* surface = &display_surfaces[i];
        if (surface->world == nullptr) {
            continue;
        }
        world_step(surface->world, elapsed);
        world_render(surface->world);
        if (surface->dc != nullptr) {
            present_frame(surface);
        }
    }
}

void run_frame_loop(HWND parent) {
    LARGE_INTEGER frequency, last_frame, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&last_frame);
    timeBeginPeriod(1);
    last_weather_poll_tick = 0;
    while (!exit_state.quit_requested) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                exit_state.quit_requested = 1;
                break;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (exit_state.quit_requested || (parent != nullptr && !IsWindow(parent))) {
            break;
        }
        if (!exit_state.preview && poll_keys_end_run()) {
            request_quit();
            break;
        }
        QueryPerformanceCounter(&now);
        double elapsed = (double)(now.QuadPart - last_frame.QuadPart) / (double)frequency.QuadPart;
        if (frame_is_due(elapsed)) {
            last_frame = now;
            run_frame(elapsed);
            ++frames_drawn;
            // Straight on to the wait for the next frame: under Wine every
            // pass of the loop asks the wine server a few questions.
            QueryPerformanceCounter(&now);
            elapsed = (double)(now.QuadPart - last_frame.QuadPart) / (double)frequency.QuadPart;
        }
        // Any input or message ends the wait at once.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, frame_wait_ms(elapsed), QS_ALLINPUT);
    }
    timeEndPeriod(1);
    // A quit posted by the exit rules and not yet read would end the next loop
    // of this thread at once.
    MSG stale;
    PeekMessageW(&stale, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

// ---- runs -------------------------------------------------------------------

int run_fullscreen(void) {
    HANDLE mutex = CreateMutexW(nullptr, TRUE, L"Local\\LumbrelleScreenSaver");
    if (mutex != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return 0;
    }
    int result = 1;
    int weather_started = 0;
    enable_dpi_awareness();
    if (register_saver_class()) {
        init_exit_state(&exit_state, 0, GetTickCount());
        display_surface_count = 0;
        load_settings();
        resolve_display_options();
        if (settings.weather) {
            start_weather_service();
            weather_started = 1;
        }
        MonitorList list = {};
        EnumDisplayMonitors(nullptr, nullptr, collect_monitor_rect, reinterpret_cast<LPARAM>(&list));
        if (list.count == 0) {
            list.rects[0] = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
            list.count = 1;
        }
        for (int i = 0; i < list.count; ++i) {
            const RECT r = list.rects[i];
            HWND window = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, SAVER_CLASS_NAME, L"Lumbrelle",
                                          WS_POPUP | WS_VISIBLE, r.left, r.top, r.right - r.left,
                                          r.bottom - r.top, nullptr, nullptr, module_instance, nullptr);
            if (window == nullptr) {
                continue;
            }
            DisplaySurface* surface = &display_surfaces[display_surface_count];
            *surface = DisplaySurface{};
            if (init_display_surface(surface, window, r.right - r.left, r.bottom - r.top, i)) {
                ++display_surface_count;
            } else {
                if (surface->dc != nullptr) {
                    ReleaseDC(window, surface->dc);
                }
                DestroyWindow(window);
                *surface = DisplaySurface{};
            }
        }
        if (display_surface_count > 0) {
            SetForegroundWindow(display_surfaces[0].window);
            SetFocus(display_surfaces[0].window);
            uint32_t input_time = 0;
            const int input_time_known = read_last_input_time(&input_time);
            init_key_poll_gate(&key_poll_gate, input_time_known, input_time);
            for (int key = 1; key <= 254; ++key) {
                exit_state.key_snapshot[key] = (GetAsyncKeyState(key) & 0x8000) != 0 ? 1 : 0;
            }
            ShowCursor(FALSE);
            run_frame_loop(nullptr);
            ShowCursor(TRUE);
            result = 0;
        }
    }
    // Every way out gives back what the run took.
    if (weather_started) {
        stop_weather_service();
    }
    release_display_surfaces();
    if (mutex != nullptr) {
        ReleaseMutex(mutex);
        CloseHandle(mutex);
    }
    return result;
}

int run_preview(HWND parent) {
    const auto get_window_context =
        find_user32_function<GetWindowDpiAwarenessContextFunction>("GetWindowDpiAwarenessContext");
    const auto set_thread_context =
        find_user32_function<SetThreadDpiAwarenessContextFunction>("SetThreadDpiAwarenessContext");
    if (get_window_context != nullptr && set_thread_context != nullptr) {
        HANDLE context = get_window_context(parent);
        if (context != nullptr) {
            set_thread_context(context);
        }
    }
    if (!register_saver_class()) {
        return 1;
    }
    init_exit_state(&exit_state, 1, GetTickCount());
    display_surface_count = 0;
    load_settings();
    settings.weather = 0;  // the preview never goes online; nothing is written
    resolve_display_options();
    RECT client = {};
    GetClientRect(parent, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (width < 8 || height < 8) {
        return 0;
    }
    HWND child = CreateWindowExW(0, SAVER_CLASS_NAME, L"Lumbrelle", WS_CHILD | WS_VISIBLE | WS_DISABLED, 0, 0,
                                 width, height, parent, nullptr, module_instance, nullptr);
    if (child == nullptr) {
        return 1;
    }
    DisplaySurface* surface = &display_surfaces[0];
    *surface = DisplaySurface{};
    display_surface_count = 1;
    if (!init_display_surface(surface, child, width, height, 0)) {
        release_display_surfaces();
        return 1;
    }
    run_frame_loop(parent);
    // The child normally went with its parent; if the loop ended otherwise it
    // goes now, before its world, so that it can never paint a freed world.
    release_display_surfaces();
    MSG stale;
    PeekMessageW(&stale, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    return 0;
}

// ---- saver windows and exit rules ------------------------------------------

void request_quit(void) {
    if (!begin_quit(&exit_state)) {
        return;
    }
    for (int i = 0; i < display_surface_count; ++i) {
        HWND window = display_surfaces[i].window;
        if (window != nullptr && IsWindow(window)) {
            DestroyWindow(window);
        }
    }
    PostQuitMessage(0);
}

// Runs an exit rule: ends the run when the event calls for it.
static void apply_exit_rule(SaverEvent event, int32_t x, int32_t y) {
    if (saver_event_ends_run(&exit_state, event, GetTickCount(), x, y)) {
        request_quit();
    }
}

static void paint_saver_window(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    for (int i = 0; i < display_surface_count; ++i) {
        const DisplaySurface* surface = &display_surfaces[i];
        if (surface->window == window && surface->world != nullptr && dc != nullptr) {
            SetStretchBltMode(dc, COLORONCOLOR);
            present_display_surface(surface, dc);
            break;
        }
    }
    EndPaint(window, &paint);
}

LRESULT CALLBACK handle_saver_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    const int preview = exit_state.preview;
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        apply_exit_rule(SAVER_EVENT_KEY_DOWN, 0, 0);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
    case WM_MOUSEWHEEL:
        apply_exit_rule(SAVER_EVENT_BUTTON_DOWN, 0, 0);
        return 0;
    case WM_MOUSEMOVE:
        if (!preview) {
            POINT cursor;
            if (GetCursorPos(&cursor)) {
                apply_exit_rule(SAVER_EVENT_MOUSE_MOVE, cursor.x, cursor.y);
            }
        }
        return 0;
    case WM_ACTIVATEAPP:
        if (wparam == FALSE) {
            apply_exit_rule(SAVER_EVENT_ACTIVATION_LOST, 0, 0);
        }
        return DefWindowProcW(window, message, wparam, lparam);
    case WM_DISPLAYCHANGE:
        apply_exit_rule(SAVER_EVENT_DISPLAY_CHANGE, 0, 0);
        return 0;
    case WM_CLOSE:
        if (preview) {
            return DefWindowProcW(window, message, wparam, lparam);
        }
        apply_exit_rule(SAVER_EVENT_CLOSE, 0, 0);
        return 0;
    case WM_DESTROY:
        if (preview) {
            exit_state.quit_requested = 1;
            PostQuitMessage(0);
        }
        return 0;
    case WM_SYSCOMMAND:
        if (!preview && system_command_is_swallowed((uint64_t)wparam)) {
            return 0;
        }
        return DefWindowProcW(window, message, wparam, lparam);
    case WM_SETCURSOR:
        if (preview) {
            return DefWindowProcW(window, message, wparam, lparam);
        }
        SetCursor(nullptr);
        return 1;
    case WM_ERASEBKGND:
        return 1;  // every pixel is drawn by the frame
    case WM_PAINT:
        paint_saver_window(window);
        return 0;
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}
