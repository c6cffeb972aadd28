// Makes every fsync and fdatasync of a program slower, as on a spinning disk
// or an SD card, to measure what waits for the disk:
//   LD_PRELOAD=build/tools/slowsync/libslowsync.so SLOWSYNC_MS=10 program
// SLOWSYNC_MS is the time added to each call, 10 ms when it is not set.
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

void wait()
{
    static const long ms = [] {
        const char* set = std::getenv("SLOWSYNC_MS");
        return set ? std::strtol(set, nullptr, 10) : 10L;
    }();
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

template <typename Fn>
Fn real(const char* name)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd)
{
    static const auto next = real<int (*)(int)>("fsync");
    wait();
    return next(fd);
}

extern "C" int fdatasync(int fd)
{
    static const auto next = real<int (*)(int)>("fdatasync");
    wait();
    return next(fd);
}
