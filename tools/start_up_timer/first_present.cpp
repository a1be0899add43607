// Preloaded into the real game by quoltvirn-start-up-timer: notes when the
// program's own code starts (libc hands over to main's start-up) and when
// the first frame reaches the screen, writes both with the processor time
// spent so far to the descriptor the timer names, and ends the program. The
// game itself is not changed and knows nothing of it.
#include <dlfcn.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

long long NowNs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

long long CpuUs(const rusage& usage) {
  return (static_cast<long long>(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000000LL +
         usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
}

long long startNs = 0;
long long startCpuUs = 0;

using MainFn = int (*)(int, char**, char**);
using StartMainFn = int (*)(MainFn, int, char**, void (*)(), void (*)(), void (*)(), void*);
using PresentFn = void (*)(void*);

}  // namespace

extern "C" int __libc_start_main(MainFn main, int argc, char** argv, void (*init)(), void (*fini)(),
                                 void (*rtldFini)(), void* stackEnd) {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  startNs = NowNs();
  startCpuUs = CpuUs(usage);
  const auto real = reinterpret_cast<StartMainFn>(::dlsym(RTLD_NEXT, "__libc_start_main"));
  return real(main, argc, argv, init, fini, rtldFini, stackEnd);
}

extern "C" void SDL_RenderPresent(void* renderer) {
  const auto real = reinterpret_cast<PresentFn>(::dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  real(renderer);
  const long long presentedNs = NowNs();
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  const char* fdText = std::getenv("QUOLTVIRN_FIRST_PRESENT_FD");
  const int fd = fdText != nullptr ? std::atoi(fdText) : -1;
  if (fd > 2) {
    // monotonic ns at the start of the program's code and at the present,
    // then processor microseconds at both.
    char line[128];
    const int length = std::snprintf(line, sizeof line, "%lld %lld %lld %lld\n", startNs, presentedNs, startCpuUs,
                                     CpuUs(usage));
    if (length > 0) (void)!::write(fd, line, static_cast<std::size_t>(length));
  }
  ::_exit(0);
}
