// Times the real game from exec to its first presented frame, as a player
// waits for it: each run starts the program with first_present preloaded,
// which reports the moment the first frame reaches the screen and ends the
// program there. Prints every run, then the medians.
//
//   quoltvirn-start-up-timer [-n ROUNDS] [-p PAUSE_MS] PROGRAM [OTHER...]
//
// Each run starts after a pause (250 ms unless -p says otherwise), so that
// the display has settled from the run before.
//
// With other programs, each round runs every program once in turn, so that
// a machine whose load drifts weighs on them alike, and the medians end with
// each one's ratio to the last program's: its exec to frame median over the
// last one's, and the median of the rounds' own ratios.
//
// The programs need a display (run them under Xvfb; time-start-up.sh does)
// and no other copy of the game running in the same network namespace.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int ReportWaitMs = 60000;
// The X server goes on tearing down a program's window and connection after
// the program has ended; a program started straight after waits for it (about
// 20 ms under Xvfb, doubling the bare program's time). A player starts the
// game on a desktop at rest, so each run waits this long first.
constexpr int DefaultPauseMs = 250;

long long NowNs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::string ThisFolder() {
  char path[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (length <= 0) return {};
  std::string folder(path, static_cast<std::size_t>(length));
  return folder.substr(0, folder.rfind('/') + 1);
}

struct Run {
  double execToPresentMs = 0;  // wall, from just before the spawn
  double mainToPresentMs = 0;  // wall, from the program's own code
  double cpuMs = 0;            // the program's processor time at the present
  double mainToPresentCpuMs = 0;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool ReadLine(int fd, std::string* line) {
  char buffer[256];
  line->clear();
  while (line->find('\n') == std::string::npos) {
    pollfd wait{fd, POLLIN, 0};
    if (::poll(&wait, 1, ReportWaitMs) <= 0) return false;
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got <= 0) return false;
    line->append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

bool TimeOnce(const char* program, Run* run) {
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return false;
  const std::string preload = "LD_PRELOAD=" + ThisFolder() + "libquoltvirn_first_present.so";
  const std::string fd = "QUOLTVIRN_FIRST_PRESENT_FD=9";
  std::vector<char*> env;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0) env.push_back(*e);
  }
  env.push_back(const_cast<char*>(preload.c_str()));
  env.push_back(const_cast<char*>(fd.c_str()));
  env.push_back(const_cast<char*>("QUOLTVIRN_NO_MESSAGE_BOX=1"));
  env.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The game's own chatter (and the sound libraries' on a machine without a
  // sound card) would bury the figures.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, report[1], 9);
  char* argv[] = {const_cast<char*>(program), nullptr};
  pid_t child = 0;
  const long long spawnNs = NowNs();
  const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, env.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(report[1]);
  if (spawned != 0) {
    ::close(report[0]);
    std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(spawned));
    return false;
  }
  std::string line;
  const bool reported = ReadLine(report[0], &line);
  ::close(report[0]);
  if (!reported) ::kill(child, SIGKILL);
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  long long startNs = 0, presentNs = 0, startCpuUs = 0, presentCpuUs = 0;
  if (!reported || std::sscanf(line.c_str(), "%lld %lld %lld %lld", &startNs, &presentNs, &startCpuUs,
                               &presentCpuUs) != 4) {
    std::fprintf(stderr, "%s presented no frame (no display, or another copy running?)\n", program);
    return false;
  }
  run->execToPresentMs = static_cast<double>(presentNs - spawnNs) / 1e6;
  run->mainToPresentMs = static_cast<double>(presentNs - startNs) / 1e6;
  run->cpuMs = static_cast<double>(presentCpuUs) / 1e3;
  run->mainToPresentCpuMs = static_cast<double>(presentCpuUs - startCpuUs) / 1e3;
  return true;
}

struct Series {
  const char* program;
  std::vector<double> exec, main, cpu, mainCpu;
};

const char* BaseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

void PrintRow(const char* label, const char* program, double exec, double main, double cpu, double mainCpu) {
  std::printf("%-5s %-24s %9.1f ms %9.1f ms %9.1f ms %9.1f ms\n", label, program, exec, main, cpu, mainCpu);
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 11;
  int pauseMs = DefaultPauseMs;
  int first = 1;
  while (argc >= first + 2 && (std::strcmp(argv[first], "-n") == 0 || std::strcmp(argv[first], "-p") == 0)) {
    (argv[first][1] == 'n' ? rounds : pauseMs) = std::atoi(argv[first + 1]);
    first += 2;
  }
  if (argc < first + 1 || rounds <= 0 || pauseMs < 0) {
    std::fprintf(stderr, "usage: %s [-n ROUNDS] [-p PAUSE_MS] PROGRAM [OTHER...]\n", argv[0]);
    return 2;
  }
  std::vector<Series> series;
  for (int i = first; i < argc; ++i) series.push_back(Series{argv[i], {}, {}, {}, {}});
  std::printf("%-5s %-24s %12s %12s %12s %12s\n", "round", "program", "exec->frame", "main->frame", "cpu total",
              "cpu in main");
  for (int round = 1; round <= rounds; ++round) {
    for (Series& s : series) {
      ::usleep(static_cast<useconds_t>(pauseMs) * 1000);
      Run run;
      if (!TimeOnce(s.program, &run)) return 1;
      PrintRow(std::to_string(round).c_str(), BaseName(s.program), run.execToPresentMs, run.mainToPresentMs,
               run.cpuMs, run.mainToPresentCpuMs);
      s.exec.push_back(run.execToPresentMs);
      s.main.push_back(run.mainToPresentMs);
      s.cpu.push_back(run.cpuMs);
      s.mainCpu.push_back(run.mainToPresentCpuMs);
    }
  }
  for (const Series& s : series) {
    PrintRow("med", BaseName(s.program), Median(s.exec), Median(s.main), Median(s.cpu), Median(s.mainCpu));
  }
  const Series& floor = series.back();
  for (std::size_t i = 0; i + 1 < series.size(); ++i) {
    std::vector<double> roundRatios;
    for (int round = 0; round < rounds; ++round) roundRatios.push_back(series[i].exec[round] / floor.exec[round]);
    std::printf("ratio %s / %s: %.2f (medians), %.2f (median of the rounds)\n", BaseName(series[i].program),
                BaseName(floor.program), Median(series[i].exec) / Median(floor.exec), Median(roundRatios));
  }
  return 0;
}
