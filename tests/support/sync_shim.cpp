// A disk that fails only at the sync, for tests run with this library in
// LD_PRELOAD (CTest sets it): fsync() and fdatasync() stand in for libc's.
//   SYNC_SHIM_FAIL=ENOSPC        the sync of a plain file fails with ENOSPC
//                                (also EIO, EDQUOT, EINVAL), as a thin-
//                                provisioned or network disk, a quota or a
//                                failing stick may do only there
//   SYNC_SHIM_FAIL=folder:EIO    the sync of a folder fails instead
//   SYNC_SHIM_HOLD=/path         the first sync of a plain file makes the
//                                file /path and waits until it is gone: a
//                                save held in the middle for as long as a
//                                test needs, as a slow disk holds it
//   SYNC_SHIM_LOG=/path          each sync adds a line to the file:
//                                "fdatasync file 0", "fsync folder 0", or
//                                the error number it failed with
// Read at every call, so a test can change them as it goes. Anything else
// goes on to libc.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

extern "C" {
// The test looks for this to know that it runs with the shim.
__attribute__((visibility("default"))) int bramble_sync_shim_loaded = 1;
}

namespace {

using SyncCall = int (*)(int);

int errorNamed(const char* name)
{
    if (std::strcmp(name, "ENOSPC") == 0)
        return ENOSPC;
    if (std::strcmp(name, "EIO") == 0)
        return EIO;
    if (std::strcmp(name, "EDQUOT") == 0)
        return EDQUOT;
    if (std::strcmp(name, "EINVAL") == 0)
        return EINVAL;
    return 0;
}

void note(const char* call, bool folder, int error)
{
    const char* log = std::getenv("SYNC_SHIM_LOG");
    if (!log)
        return;
    char line[64];
    const int n = std::snprintf(line, sizeof line, "%s %s %d\n", call, folder ? "folder" : "file", error);
    const int fd = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    if (::write(fd, line, static_cast<size_t>(n)) != n) {
        // The log is the test's to check; nothing to do here.
    }
    ::close(fd);
}

int pretendSync(const char* call, int fd)
{
    struct stat info {};
    const bool folder = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
    static bool held = false;
    const char* hold = std::getenv("SYNC_SHIM_HOLD");
    if (hold && !folder && !held) {
        held = true;
        const int marker = ::open(hold, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (marker >= 0)
            ::close(marker);
        struct stat gone {};
        const timespec pause{0, 10 * 1000 * 1000};
        while (marker >= 0 && ::stat(hold, &gone) == 0)
            ::nanosleep(&pause, nullptr);
    }
    int error = 0;
    if (const char* fail = std::getenv("SYNC_SHIM_FAIL")) {
        const bool forFolders = std::strncmp(fail, "folder:", 7) == 0;
        if (forFolders == folder)
            error = errorNamed(forFolders ? fail + 7 : fail);
    }
    if (error == 0) {
        const auto real = reinterpret_cast<SyncCall>(::dlsym(RTLD_NEXT, call));
        error = real && real(fd) == 0 ? 0 : (real ? errno : ENOSYS);
    }
    note(call, folder, error);
    if (error == 0)
        return 0;
    errno = error;
    return -1;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int fsync(int fd) { return pretendSync("fsync", fd); }
extern "C" __attribute__((visibility("default"))) int fdatasync(int fd) { return pretendSync("fdatasync", fd); }
