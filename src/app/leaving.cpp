// However the game ends, a save that has begun is written whole first.
//
// Qt's Wayland platform ends the program the moment the compositor goes: it
// finds the connection broken on the thread that reads it and calls _exit()
// there, while the main thread may be in the middle of a save, its
// temporary file written but not yet synced and renamed over the last save.
// The program's own _exit(), the one every library's call finds, waits for
// that save to end (WaitForSaveInProgress). Under X11 the main thread
// itself ends the program, never inside a save.

#include <sys/syscall.h>
#include <unistd.h>

#include "interaction/saving.h"

extern "C" [[noreturn]] void _exit(int status)
{
    bramble::WaitForSaveInProgress();
    for (;;)
        ::syscall(SYS_exit_group, status);
}
