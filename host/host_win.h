// The Windows program: entry and install prompt, the full-screen run and the
// preview with their frame loop and saver windows, the settings and their
// window. The decisions these make live in host/saver_logic.h.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "host/saver_logic.h"

struct World;

// One display of a run: its window, device context and world.
struct DisplaySurface {
    HWND window;
    HDC dc;                             // taken once; the window class owns its DC
    World* world;                       // owned, destroyed at the end of the run
    int scale;                          // screen pixels per world pixel
    int width;                          // the world's size as the world reports it
    int height;
    BITMAPINFOHEADER bitmap_header;     // top-down 32-bit, the world's size
    // The picture the frame loop last showed, world-sized and top-down: the
    // pixels of `picture_bitmap` when there is one, else its own memory.
    // Null: every frame is shown whole.
    uint32_t* shown;
    int shown_owned;                    // 1 when `shown` was allocated apart (freed at the end)
    int shown_valid;                    // 1 once `shown` holds what is on the screen
    // `shown` as a bitmap in a memory DC: frames stretch its changed tiles
    // into the window. Null: frames stretch the world's changed rows instead.
    HDC picture_dc;
    HBITMAP picture_bitmap;
    HGDIOBJ picture_dc_default_bitmap;  // selected back before the DC goes
};

// The monitors' rectangles in enumeration order.
struct MonitorList {
    RECT rects[MAX_DISPLAYS];
    int count;
};

// ---- host state -------------------------------------------------------------

extern HINSTANCE module_instance;
extern DisplaySurface display_surfaces[MAX_DISPLAYS];
extern int display_surface_count;
// The exit rules' state: preview flag, start tick, key snapshot, quit flag, mouse origin.
extern ExitState exit_state;
extern Settings settings;
// The effective clock and units flags every world receives.
extern DisplayOptions display_options;

// ---- entry ------------------------------------------------------------------

// Runs the program for one command line (without the program's name).
int saver_main(HINSTANCE instance, const wchar_t* command_line);
// Offers to install the program or preview it; returns 0.
int show_install_prompt(void);

// ---- runs, displays and the frame loop -------------------------------------

// The full-screen run on every monitor; 0 after a normal end or when another runs.
int run_fullscreen(void);
// The preview inside `parent`; 0 after a normal end or a too small parent, 1 on failure.
int run_preview(HWND parent);
// Makes the process per-monitor DPI aware with whatever this Windows offers.
void enable_dpi_awareness(void);
// EnumDisplayMonitors callback: collects up to 16 rectangles into the MonitorList.
BOOL CALLBACK collect_monitor_rect(HMONITOR monitor, HDC dc, LPRECT rect, LPARAM list);
// Readies a surface and its world; 1, or 0 when the world could not be created.
int init_display_surface(DisplaySurface* surface, HWND window, int width_px, int height_px,
                         int display_index);
// Pumps messages and runs frames until an exit, a quit message or the parent's end.
void run_frame_loop(HWND parent);
// Shows one surface's current frame on a device context at its whole-number scale.
void present_display_surface(const DisplaySurface* surface, HDC dc);
// The window procedure of the saver windows (class "LumbrelleSaverWnd").
LRESULT CALLBACK handle_saver_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Ends the run once: destroys the saver windows and posts the quit message.
void request_quit(void);

// ---- settings ---------------------------------------------------------------

// Sets the defaults, then reads the registry's usable values over them.
void load_settings(void);
// Sets display_options from the settings and the user's locale.
void resolve_display_options(void);
// Shows the modal settings window; returns when it closes.
int run_settings_dialog(HWND owner);
// The window procedure of the settings window (class "LumbrelleCfg").
LRESULT CALLBACK handle_settings_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// The settings window's layout at `dpi` with each static text measured in
// `font`, word-wrapped at its control's width on the screen.
SettingsLayout measure_settings_layout(HFONT font, int dpi);
// Creates one control at a rectangle in client pixels, in the settings window's font.
HWND create_dialog_control(HWND parent, const wchar_t* class_name, const wchar_t* text, DWORD style,
                           int x, int y, int width, int height, int id);
// The settings window while it is open (NULL otherwise); tests drive it through this.
extern HWND settings_window;
