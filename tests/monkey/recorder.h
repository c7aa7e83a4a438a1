#pragma once

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <unistd.h>

#include "support/wait.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#define BRAMBLE_MONKEY_SANITIZED 1
#include <sanitizer/common_interface_defs.h>
#endif

namespace bramble::monkey {

inline std::int64_t RealMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The monkey's flight recorder: the last actions as plain text in fixed
// buffers, and the actions still running (the ones that opened a
// conversation, a card or a message box and wait inside it). A watchdog
// thread, a sanitizer report or a crash prints them without allocating, so
// a failure always ends with the seed and what led to it.
class Recorder {
public:
    static constexpr int kLines = 60;
    static constexpr int kWidth = 400;
    static constexpr int kDepth = 32;

    std::uint64_t seed = 0;
    long total = 0;

    // A line per action, numbered by the caller.
    void note(long number, const char* text)
    {
        std::lock_guard<std::mutex> hold(mutex_);
        const long slot = written_.load() % kLines;
        std::snprintf(lines_[slot], kWidth, "%s", text);
        written_.fetch_add(1);
        lastNumber_.store(number);
    }
    void enter(long number)
    {
        const int d = depth_.load();
        if (d < kDepth)
            running_[d] = number;
        depth_.store(d + 1);
    }
    void leave() { depth_.store(depth_.load() - 1); }
    void progressed() { lastDoneMs_.store(RealMs()); }
    std::int64_t sinceProgressMs() const { return RealMs() - lastDoneMs_.load(); }

    // Prints why the run fails and what led to it; once only.
    void dump(const char* why)
    {
        if (dumped_.exchange(true))
            return;
        char buf[kWidth + 160];
        say("\n==== MONKEY FAILURE: ");
        say(why);
        std::snprintf(buf, sizeof buf, "\n==== seed %llu, at action %ld of %ld; re-run: monkey --seed %llu --actions %ld --trace\n",
                      static_cast<unsigned long long>(seed), lastNumber_.load(), total,
                      static_cast<unsigned long long>(seed), total);
        say(buf);
        const int d = depth_.load();
        if (d > 0) {
            say("==== still running, outermost first:");
            for (int i = 0; i < d && i < kDepth; ++i) {
                std::snprintf(buf, sizeof buf, " #%ld", running_[i]);
                say(buf);
            }
            say("\n");
        }
        say("==== the last actions:\n");
        // Without the lock: the main thread may be stuck holding nothing, or
        // be dead; a line torn by a last write is still worth reading.
        const long n = written_.load();
        for (long i = n > kLines ? n - kLines : 0; i < n; ++i) {
            say("  ");
            say(lines_[i % kLines]);
            say("\n");
        }
        say("==== end of the monkey's report\n");
    }

private:
    static void say(const char* text)
    {
        const std::size_t len = std::strlen(text);
        if (len)
            (void)!::write(STDERR_FILENO, text, len);
    }

    std::mutex mutex_;
    char lines_[kLines][kWidth]{};
    std::atomic<long> written_{0};
    std::atomic<long> lastNumber_{0};
    long running_[kDepth]{};
    std::atomic<int> depth_{0};
    std::atomic<std::int64_t> lastDoneMs_{RealMs()};
    std::atomic<bool> dumped_{false};
};

inline Recorder& TheRecorder()
{
    static Recorder recorder;
    return recorder;
}

// Aborts the run when no action has completed for `limitMs` of real time,
// times as much as the machine is busy (support/wait.h): a hang is a
// failure like any other, and a slow turn on a busy machine is none.
class Watchdog {
public:
    explicit Watchdog(int limitMs)
        : thread_([this, limitMs] {
              while (!stop_.load()) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
                  const int allowed = bramble::WaitMs(limitMs);
                  if (!stop_.load() && TheRecorder().sinceProgressMs() > allowed) {
                      char why[96];
                      std::snprintf(why, sizeof why, "no action completed for %d s of real time (a hang)", allowed / 1000);
                      TheRecorder().dump(why);
                      std::abort();
                  }
              }
          })
    {
    }
    ~Watchdog()
    {
        stop_.store(true);
        thread_.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A crash or a sanitizer report prints the recorder before the process goes.
inline void PrintRecorderOnDeath()
{
#ifdef BRAMBLE_MONKEY_SANITIZED
    __sanitizer_set_death_callback([] { TheRecorder().dump("a sanitizer report (above)"); });
#else
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        std::signal(sig, [](int s) {
            TheRecorder().dump(s == SIGABRT ? "aborted" : "crashed on a signal");
            std::signal(s, SIG_DFL);
            std::raise(s);
        });
    }
#endif
}

}  // namespace bramble::monkey
