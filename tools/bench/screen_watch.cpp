// screen_watch: what a player pays, seen from another client of the X
// server: the pixels as they reach the screen (DAMAGE), the input as the
// server gets it (XTest), and the processor time of the game and the server
// (the kernel's count of every thread's time, in nanoseconds). Run it on a
// display without a window manager, so that top-level windows are children
// of the root window.
//
//   screen_watch start PROGRAM [ARGS...]
//       Starts PROGRAM and prints "<ms to its first big window mapped> <ms
//       to the first pixels painted in it> <peak kB so far>", then ends it.
//   screen_watch frames SECONDS PID SERVER_PID [pixels]
//       Watches every window on the screen for SECONDS and prints "<frames>
//       <µs of PID's processor time> <µs of SERVER_PID's>"; a frame is a
//       burst of pixels with a quiet gap before the next. With "pixels", it
//       adds how many pixels and rectangles were drawn, which has the server
//       report every rectangle and so costs it more than the frames alone.
//   screen_watch rooms ROUNDS SERVER_PID PROGRAM [ARGS...]
//       Starts PROGRAM, which prints "window <id>" and two "exit <x> <y>"
//       lines, the screen places of two exits that lead to each other's
//       rooms. Clicks them in turn, ROUNDS times, and prints for each click
//       "<ms from the click to the last pixels of the new room> <µs of the
//       program's and the server's processor time from the click until the
//       screen is quiet>". Every window on the screen is watched: a click
//       may answer in more than one (the settings over the game).
//   screen_watch escape ROUNDS DELAY_MS PROGRAM [ARGS...]
//       Starts PROGRAM ROUNDS times; each time, DELAY_MS after the first
//       pixels of its first big window (the splash), presses Esc there and
//       prints "<ms from the key to the first pixels of the next big window
//       mapped> <ms to the end of that window's first frame>".
//   screen_watch keys ROUNDS SERVER_PID PROGRAM [ARGS...]
//       Starts PROGRAM, which prints "window <id>", "watch <x> <y> <w> <h>"
//       (where in that window a key's answer is drawn) and "key <keysym>",
//       and later "done" once what it measures is over. Presses the key
//       every 50 ms, up to ROUNDS times or until "done", and prints for each
//       press "<ms from the key to the first pixels drawn in the watched
//       place> <ms to the end of that frame> <µs of the program's and the
//       server's processor time meanwhile>".

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <dirent.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

long peakKb(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kb = std::atol(line + 6);
    std::fclose(f);
    return kb;
}

// Every thread's time on a processor so far, in nanoseconds: the kernel
// keeps it exactly, where /proc/PID/stat rounds to its ticks of 10 ms.
long long cpuNs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return 0;
    long long sum = 0;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        FILE* f = std::fopen((tasks + "/" + entry->d_name + "/schedstat").c_str(), "r");
        long long ns = 0;
        if (f && std::fscanf(f, "%lld", &ns) == 1)
            sum += ns;
        if (f)
            std::fclose(f);
    }
    closedir(dir);
    return sum;
}

struct Screen {
    xcb_connection_t* x = nullptr;
    xcb_window_t root = 0;
    uint8_t damageEvent = 0;  // the DAMAGE extension's first event code

    bool open()
    {
        int number = 0;
        x = xcb_connect(nullptr, &number);
        if (xcb_connection_has_error(x)) {
            std::fprintf(stderr, "screen_watch: no X display\n");
            return false;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(x));
        for (int i = 0; i < number; ++i)
            xcb_screen_next(&it);
        root = it.data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
        if (!damage || !damage->present) {
            std::fprintf(stderr, "screen_watch: the X server has no DAMAGE\n");
            return false;
        }
        damageEvent = damage->first_event;
        // The extension answers nothing before its version is asked.
        std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
        return true;
    }

    // Reports every rectangle drawn into `window` as an event of its own;
    // or, `each` false, once when the window is first drawn into after
    // rearm().
    void watch(xcb_window_t window, bool each = true)
    {
        xcb_damage_create(x, xcb_generate_id(x), window,
                          each ? XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES : XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    }
    void rearm(const xcb_generic_event_t* e)
    {
        xcb_damage_subtract(x, reinterpret_cast<const xcb_damage_notify_event_t*>(e)->damage, XCB_NONE, XCB_NONE);
        xcb_flush(x);
    }

    bool isDamage(const xcb_generic_event_t* e) const
    {
        return (e->response_type & 0x7f) == damageEvent + XCB_DAMAGE_NOTIFY;
    }

    // The next event, or null when none comes within `ms`.
    xcb_generic_event_t* next(double ms)
    {
        const double until = nowMs() + ms;
        for (;;) {
            if (xcb_generic_event_t* e = xcb_poll_for_event(x))
                return e;
            const double left = until - nowMs();
            if (left <= 0 || xcb_connection_has_error(x))
                return nullptr;
            pollfd p{xcb_get_file_descriptor(x), POLLIN, 0};
            poll(&p, 1, static_cast<int>(left) + 1);
        }
    }

    void fake(uint8_t type, uint8_t detail, int16_t rootX = 0, int16_t rootY = 0)
    {
        xcb_test_fake_input(x, type, detail, XCB_CURRENT_TIME, root, rootX, rootY, 0);
    }

    // The key that types `keysym` on this server's keyboard; 0 if none.
    uint8_t keycode(uint32_t keysym)
    {
        const xcb_setup_t* setup = xcb_get_setup(x);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
            x, xcb_get_keyboard_mapping(x, setup->min_keycode, static_cast<uint8_t>(count)), nullptr);
        if (!map)
            return 0;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        uint8_t found = 0;
        for (int k = 0; k < count && !found; ++k)
            for (int i = 0; i < map->keysyms_per_keycode; ++i)
                if (syms[k * map->keysyms_per_keycode + i] == keysym)
                    found = static_cast<uint8_t>(setup->min_keycode + k);
        std::free(map);
        return found;
    }

    void press(uint8_t key, xcb_window_t focus)
    {
        // The keys go where a player's click would have sent them.
        xcb_set_input_focus(x, XCB_INPUT_FOCUS_POINTER_ROOT, focus, XCB_CURRENT_TIME);
        fake(XCB_KEY_PRESS, key);
        fake(XCB_KEY_RELEASE, key);
        xcb_flush(x);
    }

    // Every window on the screen, its pixels reported rectangle by rectangle.
    void watchAll()
    {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr);
        if (!tree)
            return;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
            watch(children[i]);
        std::free(tree);
        xcb_flush(x);
    }
};

pid_t launch(char** argv, int* out = nullptr)
{
    int pipeFds[2] = {-1, -1};
    if (out && pipe(pipeFds) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        if (out) {
            dup2(pipeFds[1], STDOUT_FILENO);
            close(pipeFds[0]);
            close(pipeFds[1]);
        }
        execvp(argv[0], argv);
        _exit(127);
    }
    if (out) {
        close(pipeFds[1]);
        *out = pipeFds[0];
    }
    return child;
}

void end(pid_t child)
{
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

// A window created on the root at least 100 x 100 is watched from its
// birth: its first pixels may come before this tool hears that it was
// mapped.
void watchIfBig(Screen& s, const xcb_generic_event_t* e, std::vector<xcb_window_t>& big)
{
    const auto* c = reinterpret_cast<const xcb_create_notify_event_t*>(e);
    if (c->parent == s.root && c->width >= 100 && c->height >= 100) {
        big.push_back(c->window);
        s.watch(c->window);
        xcb_flush(s.x);
    }
}

int start(Screen& s, char** argv)
{
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(s.x, s.root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(s.x);
    const double began = nowMs();
    const pid_t child = launch(argv);
    std::vector<xcb_window_t> big;  // created at least 100 x 100
    auto isBig = [&big](xcb_window_t w) {
        for (xcb_window_t b : big)
            if (b == w)
                return true;
        return false;
    };
    double mapped = -1, painted = -1;
    while (mapped < 0 || painted < 0) {
        xcb_generic_event_t* e = s.next(30000);
        if (!e)
            break;
        const double at = nowMs() - began;
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            watchIfBig(s, e, big);
        } else if (type == XCB_MAP_NOTIFY) {
            if (mapped < 0 && isBig(reinterpret_cast<xcb_map_notify_event_t*>(e)->window))
                mapped = at;
        } else if (s.isDamage(e)) {
            if (painted < 0 && isBig(reinterpret_cast<xcb_damage_notify_event_t*>(e)->drawable))
                painted = at;
        }
        std::free(e);
    }
    const long kb = peakKb(child);
    end(child);
    if (mapped < 0 || painted < 0)
        return 1;
    std::printf("%.1f %.1f %ld\n", mapped, painted, kb);
    return 0;
}

// Bursts of pixels closer than this belong to one frame: the moving screens
// paint every 32 ms or more.
constexpr double kFrameGapMs = 6;

int frames(Screen& s, double seconds, pid_t game, pid_t server, bool countPixels)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(s.x, xcb_query_tree(s.x, s.root), nullptr);
    if (!tree)
        return 1;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
        s.watch(children[i], countPixels);
    std::free(tree);
    std::free(xcb_get_input_focus_reply(s.x, xcb_get_input_focus(s.x), nullptr));
    const long long game0 = cpuNs(game), server0 = cpuNs(server);
    const double until = nowMs() + seconds * 1000;
    long count = 0;
    double last = -1e9, pixels = 0, rects = 0;
    for (double left = seconds * 1000; left > 0; left = until - nowMs()) {
        xcb_generic_event_t* e = s.next(left);
        if (!e)
            continue;
        if (s.isDamage(e)) {
            const double at = nowMs();
            if (at - last > kFrameGapMs)
                ++count;
            last = at;
            const xcb_rectangle_t r = reinterpret_cast<xcb_damage_notify_event_t*>(e)->area;
            pixels += double(r.width) * r.height;
            ++rects;
            if (!countPixels)
                s.rearm(e);
        }
        std::free(e);
    }
    const long long game1 = cpuNs(game), server1 = cpuNs(server);
    std::printf("%ld %lld %lld", count, (game1 - game0) / 1000, (server1 - server0) / 1000);
    if (countPixels)
        std::printf(" %.0f %.0f", pixels, rects);
    std::printf("\n");
    return 0;
}

// The screen is quiet again once nothing is drawn for this long.
constexpr double kQuietMs = 300;

// Waits until nothing is drawn for kQuietMs; returns when the last pixels
// came and the share of the window they covered, as the sum of the
// rectangles' areas.
double settle(Screen& s, double windowArea, double* covered)
{
    double last = -1;
    double area = 0;
    while (xcb_generic_event_t* e = s.next(kQuietMs)) {
        if (s.isDamage(e)) {
            last = nowMs();
            const xcb_rectangle_t r = reinterpret_cast<xcb_damage_notify_event_t*>(e)->area;
            area += double(r.width) * r.height;
        }
        std::free(e);
    }
    if (covered)
        *covered = area / windowArea;
    return last;
}

int rooms(Screen& s, int rounds, pid_t server, char** argv)
{
    int out = -1;
    const pid_t child = launch(argv, &out);
    FILE* lines = fdopen(out, "r");
    xcb_window_t window = 0;
    std::vector<std::pair<int, int>> exits;
    char line[256];
    while (exits.size() < 2 && lines && std::fgets(line, sizeof line, lines)) {
        unsigned long id = 0;
        int x = 0, y = 0;
        if (std::sscanf(line, "window %lu", &id) == 1)
            window = static_cast<xcb_window_t>(id);
        else if (std::sscanf(line, "exit %d %d", &x, &y) == 2)
            exits.emplace_back(x, y);
    }
    if (!window || exits.size() < 2) {
        std::fprintf(stderr, "screen_watch: %s told no window and exits\n", argv[0]);
        end(child);
        return 1;
    }
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(s.x, xcb_get_geometry(s.x, window), nullptr);
    const double windowArea = g ? double(g->width) * g->height : 1;
    std::free(g);
    s.watchAll();
    settle(s, windowArea, nullptr);
    int failed = 0;
    for (int i = 0; i < rounds; ++i) {
        const auto [x, y] = exits[static_cast<std::size_t>(i % 2)];
        // The exit arrows see where the pointer is before they are pressed.
        s.fake(XCB_MOTION_NOTIFY, 0, static_cast<int16_t>(x - 2), static_cast<int16_t>(y));
        s.fake(XCB_MOTION_NOTIFY, 0, static_cast<int16_t>(x), static_cast<int16_t>(y));
        xcb_flush(s.x);
        settle(s, windowArea, nullptr);
        const long long cpu0 = cpuNs(child) + cpuNs(server);
        const double clicked = nowMs();
        s.fake(XCB_BUTTON_PRESS, 1);
        s.fake(XCB_BUTTON_RELEASE, 1);
        xcb_flush(s.x);
        double covered = 0;
        const double last = settle(s, windowArea, &covered);
        const long long cpu1 = cpuNs(child) + cpuNs(server);
        // A room change repaints most of the window; anything less missed
        // the exit.
        if (last < 0 || covered < 0.25) {
            ++failed;
            continue;
        }
        std::printf("%.2f %lld\n", last - clicked, (cpu1 - cpu0) / 1000);
        std::fflush(stdout);
    }
    end(child);
    if (lines)
        std::fclose(lines);
    if (failed)
        std::fprintf(stderr, "screen_watch: %d of %d clicks changed no room\n", failed, rounds);
    return failed == rounds ? 1 : 0;
}

// A frame ends when its window has had no pixels for this long.
constexpr double kFrameEndMs = 6;

int escape(Screen& s, int rounds, double delayMs, char** argv)
{
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(s.x, s.root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(s.x);
    const uint8_t esc = s.keycode(0xff1b);
    int failed = 0;
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = launch(argv);
        std::vector<xcb_window_t> big;
        xcb_window_t splash = 0, next = 0;
        double painted = -1, pressed = -1, first = -1, last = -1;
        for (;;) {
            const double now = nowMs();
            double wait = 10000;
            if (pressed < 0 && painted >= 0)
                wait = painted + delayMs - now;
            else if (first >= 0)
                wait = last + kFrameEndMs - now;
            xcb_generic_event_t* e = wait > 0 ? s.next(wait) : nullptr;
            if (!e) {
                if (pressed < 0 && painted >= 0) {
                    s.press(esc, splash);
                    pressed = nowMs();
                    continue;
                }
                break;  // the frame has ended, or nothing came at all
            }
            const uint8_t type = e->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                watchIfBig(s, e, big);
            } else if (s.isDamage(e)) {
                const xcb_window_t w = reinterpret_cast<xcb_damage_notify_event_t*>(e)->drawable;
                const double at = nowMs();
                const bool isBig = std::find(big.begin(), big.end(), w) != big.end();
                if (isBig && !splash) {
                    splash = w;
                    painted = at;
                } else if (isBig && pressed >= 0 && w != splash && (!next || w == next)) {
                    next = w;
                    if (first < 0)
                        first = at;
                    last = at;
                }
            }
            std::free(e);
        }
        end(child);
        if (first < 0) {
            ++failed;
            continue;
        }
        std::printf("%.2f %.2f\n", first - pressed, last - pressed);
        std::fflush(stdout);
    }
    if (failed)
        std::fprintf(stderr, "screen_watch: %d of %d Esc showed no next window\n", failed, rounds);
    return failed == rounds ? 1 : 0;
}

int keys(Screen& s, int rounds, pid_t server, char** argv)
{
    int out = -1;
    const pid_t child = launch(argv, &out);
    FILE* lines = fdopen(out, "r");
    xcb_window_t window = 0;
    int wx = 0, wy = 0, ww = 0, wh = 0;
    unsigned keysym = 0;
    char line[256];
    while ((!window || !ww || !keysym) && lines && std::fgets(line, sizeof line, lines)) {
        unsigned long id = 0;
        if (std::sscanf(line, "window %lu", &id) == 1)
            window = static_cast<xcb_window_t>(id);
        std::sscanf(line, "watch %d %d %d %d", &wx, &wy, &ww, &wh);
        std::sscanf(line, "key %x", &keysym);
    }
    const uint8_t key = keysym ? s.keycode(keysym) : 0;
    if (!window || !ww || !key) {
        std::fprintf(stderr, "screen_watch: %s told no window, place and key\n", argv[0]);
        end(child);
        return 1;
    }
    s.watch(window);
    xcb_flush(s.x);
    const int programFd = fileno(lines);
    auto over = [&] {
        // "done" from the program ends the rounds.
        pollfd p{programFd, POLLIN, 0};
        return poll(&p, 1, 0) > 0 && (!std::fgets(line, sizeof line, lines) || std::strncmp(line, "done", 4) == 0);
    };
    auto inside = [&](const xcb_generic_event_t* e) {
        const xcb_rectangle_t r = reinterpret_cast<const xcb_damage_notify_event_t*>(e)->area;
        return r.x < wx + ww && wx < r.x + r.width && r.y < wy + wh && wy < r.y + r.height;
    };
    int made = 0, failed = 0;
    for (; made < rounds && !over(); ++made) {
        // Whatever the last key left is drawn by now; the next comes on a
        // player's pace.
        const double pause = nowMs() + 50;
        while (xcb_generic_event_t* e = s.next(pause - nowMs()))
            std::free(e);
        const long long cpu0 = cpuNs(child) + cpuNs(server);
        s.press(key, window);
        const double pressed = nowMs();
        double first = -1, last = -1;
        for (;;) {
            const double wait = first < 0 ? pressed + 2000 - nowMs() : last + kFrameEndMs - nowMs();
            xcb_generic_event_t* e = wait > 0 ? s.next(wait) : nullptr;
            if (!e)
                break;
            if (s.isDamage(e) && inside(e)) {
                last = nowMs();
                if (first < 0)
                    first = last;
            }
            std::free(e);
        }
        const long long cpu1 = cpuNs(child) + cpuNs(server);
        if (first < 0) {
            ++failed;
            continue;
        }
        std::printf("%.2f %.2f %lld\n", first - pressed, last - pressed, (cpu1 - cpu0) / 1000);
        std::fflush(stdout);
    }
    end(child);
    std::fclose(lines);
    if (failed)
        std::fprintf(stderr, "screen_watch: %d of %d keys drew nothing where watched\n", failed, made);
    return made == failed ? 1 : 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string what = argc > 1 ? argv[1] : "";
    Screen s;
    if (what == "start" && argc > 2)
        return s.open() ? start(s, argv + 2) : 2;
    if (what == "frames" && (argc == 5 || (argc == 6 && std::string(argv[5]) == "pixels")))
        return s.open() ? frames(s, std::atof(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), argc == 6) : 2;
    if (what == "rooms" && argc > 4)
        return s.open() ? rooms(s, std::atoi(argv[2]), std::atoi(argv[3]), argv + 4) : 2;
    if (what == "escape" && argc > 4)
        return s.open() ? escape(s, std::atoi(argv[2]), std::atof(argv[3]), argv + 4) : 2;
    if (what == "keys" && argc > 4)
        return s.open() ? keys(s, std::atoi(argv[2]), std::atoi(argv[3]), argv + 4) : 2;
    std::fprintf(stderr,
                 "usage: screen_watch start PROGRAM [ARGS...]\n"
                 "       screen_watch frames SECONDS PID SERVER_PID [pixels]\n"
                 "       screen_watch rooms ROUNDS SERVER_PID PROGRAM [ARGS...]\n"
                 "       screen_watch escape ROUNDS DELAY_MS PROGRAM [ARGS...]\n"
                 "       screen_watch keys ROUNDS SERVER_PID PROGRAM [ARGS...]\n");
    return 2;
}
