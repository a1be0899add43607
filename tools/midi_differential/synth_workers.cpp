/*
 * Plays pieces in forked children, each a fresh process with two pipes: the parent writes a 32-bit
 * size and the piece's bytes down one, and the child writes the SynthOutcome back up the other as
 * raw bytes. Collect polls the busy children's answer pipes and gathers each answer in pieces in
 * the worker's answer and received. It reports a child as crashed when its pipe ends, or as hung
 * when it passes its deadline, and then kills and restarts that child. Callers check HasIdle
 * before each Hand and call Collect while Busy is above 0.
 */
#include "tools/midi_differential/synth_workers.h"

#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace midi_differential {
namespace {

// The outcome crosses the pipe as its raw bytes, which is only sound for a trivially copyable
// type.
static_assert(std::is_trivially_copyable_v<SynthOutcome>);

// Retries after signals and keeps reading after short reads; end of file or an error gives false.
bool ReadAll(int fd, void* data, std::size_t size) {
  auto* at = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t got = read(fd, at, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    at += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

bool WriteAll(int fd, const void* data, std::size_t size) {
  const auto* at = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t put = write(fd, at, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    at += put;
    size -= static_cast<std::size_t>(put);
  }
  return true;
}

// A child's whole life: a piece in (its size, then its bytes), an outcome
// out, until the parent closes the pipe. It leaves by _exit, so the parent's
// buffered output is not written a second time.
[[noreturn]] void ServePieces(int in, int out, const SynthOptions& options) {
  std::vector<std::uint8_t> piece;
  while (true) {
    std::uint32_t size = 0;
    // The parent closing its end of the pipe arrives here as end of file, which ends the child.
    if (!ReadAll(in, &size, sizeof size)) _exit(0);
    piece.resize(size);
    if (size > 0 && !ReadAll(in, piece.data(), size)) _exit(0);
    const SynthOutcome outcome = PlayOnSynth(piece.data(), piece.size(), options);
    if (!WriteAll(out, &outcome, sizeof outcome)) _exit(0);
  }
}

}  // namespace

// A count below 1 still gives one worker.
SynthWorkers::SynthWorkers(int count, const SynthOptions& options, std::chrono::milliseconds timeLimit)
    : workers_(static_cast<std::size_t>(std::max(1, count))), options_(options), timeLimit_(timeLimit) {
  // A child that died leaves its pipe without a reader; the write fails instead.
  signal(SIGPIPE, SIG_IGN);
  for (Worker& worker : workers_) Start(&worker);
}

SynthWorkers::~SynthWorkers() {
  // Busy children are killed; idle ones see their input pipe close, exit by themselves, and are
  // reaped.
  for (Worker& worker : workers_) Stop(&worker, worker.busy);
}

void SynthWorkers::Start(Worker* worker) {
  int down[2];
  int up[2];
  if (pipe(down) != 0 || pipe(up) != 0) {
    std::perror("pipe");
    std::exit(2);
  }
  std::fflush(stdout);
  std::fflush(stderr);
  // Taken before fork, so the child can tell if the parent died before prctl took effect.
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("fork");
    std::exit(2);
  }
  if (pid == 0) {
    // A child hung in the reader would outlive a parent that ends early.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(0);
    close(down[1]);
    close(up[0]);
    // Only the parent may hold the other children's pipes, or a child's
    // death would go unseen.
    for (const Worker& other : workers_) {
      if (other.toChild >= 0) close(other.toChild);
      if (other.fromChild >= 0) close(other.fromChild);
    }
    ServePieces(down[0], up[1], options_);
  }
  close(down[0]);
  close(up[1]);
  worker->pid = pid;
  worker->toChild = down[1];
  worker->fromChild = up[0];
  worker->busy = false;
  worker->received = 0;
}

// Closing toChild first lets an idle child reach end of file and exit, so waitpid does not block.
void SynthWorkers::Stop(Worker* worker, bool kill) {
  if (worker->toChild >= 0) close(worker->toChild);
  if (worker->fromChild >= 0) close(worker->fromChild);
  worker->toChild = worker->fromChild = -1;
  if (worker->pid > 0) {
    if (kill) ::kill(worker->pid, SIGKILL);
    waitpid(worker->pid, nullptr, 0);
  }
  worker->pid = -1;
  worker->busy = false;
}

bool SynthWorkers::HasIdle() const {
  return std::any_of(workers_.begin(), workers_.end(), [](const Worker& worker) { return !worker.busy; });
}

int SynthWorkers::Busy() const {
  return static_cast<int>(std::count_if(workers_.begin(), workers_.end(), [](const Worker& worker) { return worker.busy; }));
}

void SynthWorkers::Hand(std::uint64_t index, const std::vector<std::uint8_t>& bytes) {
  // Expects an idle worker, as HasIdle reports.
  Worker& worker = *std::find_if(workers_.begin(), workers_.end(), [](const Worker& w) { return !w.busy; });
  worker.busy = true;
  worker.index = index;
  worker.received = 0;
  worker.deadline = std::chrono::steady_clock::now() + timeLimit_;
  const std::uint32_t size = static_cast<std::uint32_t>(bytes.size());
  // A failed write shows as the child's end of file in Collect.
  if (WriteAll(worker.toChild, &size, sizeof size)) WriteAll(worker.toChild, bytes.data(), bytes.size());
}

std::vector<Finished> SynthWorkers::Collect() {
  std::vector<Finished> done;
  // Loops until at least one result is ready, or nothing is busy.
  while (done.empty() && Busy() > 0) {
    std::vector<pollfd> watched;
    std::vector<Worker*> owners;
    auto now = std::chrono::steady_clock::now();
    auto wait = timeLimit_;
    for (Worker& worker : workers_) {
      if (!worker.busy) continue;
      watched.push_back(pollfd{worker.fromChild, POLLIN, 0});
      owners.push_back(&worker);
      // The wait is the nearest deadline, rounded up so poll does not wake just short of it: 2.3
      // ms left waits 3 ms.
      wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(worker.deadline - now));
    }
    // A deadline already past gives a wait of 0, so poll only checks and returns.
    const int ready = poll(watched.data(), watched.size(), static_cast<int>(std::max<std::int64_t>(0, wait.count())));
    if (ready < 0 && errno != EINTR) {
      std::perror("poll");
      std::exit(2);
    }
    for (std::size_t i = 0; ready > 0 && i < watched.size(); ++i) {
      if (watched[i].revents == 0) continue;
      Worker& worker = *owners[i];
      // An answer may arrive over several reads; received marks where the next bytes go.
      char* into = reinterpret_cast<char*>(&worker.answer) + worker.received;
      const ssize_t got = read(worker.fromChild, into, sizeof worker.answer - worker.received);
      // The worker stays busy and is polled again on the next pass.
      if (got < 0 && errno == EINTR) continue;
      // End of file or an error before the whole answer arrives means the child died.
      if (got <= 0) {
        Finished lost;
        lost.index = worker.index;
        lost.outcome.crashed = true;
        done.push_back(lost);
        Stop(&worker, true);
        Start(&worker);
        continue;
      }
      worker.received += static_cast<std::size_t>(got);
      if (worker.received == sizeof worker.answer) {
        done.push_back(Finished{worker.index, worker.answer});
        worker.busy = false;
      }
    }
    // Deadlines are checked after reading, so an answer that arrived on this pass counts even if
    // its deadline has since passed.
    now = std::chrono::steady_clock::now();
    for (Worker& worker : workers_) {
      if (!worker.busy || now < worker.deadline) continue;
      Finished stuck;
      stuck.index = worker.index;
      stuck.outcome.hung = true;
      done.push_back(stuck);
      Stop(&worker, true);
      Start(&worker);
    }
  }
  return done;
}

}  // namespace midi_differential
