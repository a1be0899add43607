// Start-up on the headless backend up to the first presented title frame:
// in process (WinMain's start-up: the window, the screen, every picture and
// sound read and converted, then the main loop's first frame), and as a new
// process (the same through exec of the headless replay driver, which also
// loads the program and writes one line of state).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>

#include "bench/unhashed_backend.h"
#include "platform/headless/headless.h"
#include "tools/harness/program_harness.h"

extern char** environ;

namespace {

void BM_StartUpToFirstTitleFrame(benchmark::State& state) {
  for (auto _ : state) {
    harness::ResetPlatform(UnhashedBackend());
    if (!harness::StartProgram() || !harness::RunFrame()) {
      state.SkipWithError("the program did not start");
      break;
    }
    if (headless::LogCount(headless::LogKind::Present) != 1) {
      state.SkipWithError("the first frame presented nothing");
      break;
    }
  }
}
BENCHMARK(BM_StartUpToFirstTitleFrame)->Unit(benchmark::kMillisecond);

std::string ThisFolder() {
  char path[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (length <= 0) return {};
  std::string folder(path, static_cast<std::size_t>(length));
  return folder.substr(0, folder.rfind('/') + 1);
}

void BM_ExecStartUpToFirstTitleFrame(benchmark::State& state) {
  const std::string driver = ThisFolder() + "quoltvirn-replay-360x480";
  char script[] = "/tmp/quoltvirn_bench_empty_XXXXXX";
  const int fd = ::mkstemp(script);
  if (fd < 0 || ::access(driver.c_str(), X_OK) != 0) {
    if (fd >= 0) ::close(fd);
    state.SkipWithError("no replay driver beside the benchmarks");
    return;
  }
  ::close(fd);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  std::string frames = "1";
  char* argv[] = {const_cast<char*>(driver.c_str()), script, frames.data(), nullptr};
  // The child's own processor time, which the benchmark's clock does not see.
  double childCpuMs = 0.0;
  std::int64_t runs = 0;
  for (auto _ : state) {
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    if (posix_spawn(&child, driver.c_str(), &quiet, nullptr, argv, environ) != 0 ||
        ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the replay driver failed");
      break;
    }
    childCpuMs += (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                  (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    ++runs;
  }
  state.counters["child_cpu_ms"] = runs > 0 ? childCpuMs / static_cast<double>(runs) : 0.0;
  posix_spawn_file_actions_destroy(&quiet);
  ::unlink(script);
}
BENCHMARK(BM_ExecStartUpToFirstTitleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
