// The Windows entry point: hands the command line, without the program's
// name, to saver_main. The show-window value is not used.
#include "host/host_win.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return saver_main(instance, skip_program_name(GetCommandLineW()));
}
