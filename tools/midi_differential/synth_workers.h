#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "tools/midi_differential/synth_run.h"

// Plays pieces on FluidSynth in child processes, a few at once, each under a
// time limit: the reader loops forever on some files (a chunk of another name
// whose length is -4 sends it back over the same four bytes), and a piece it
// hangs on or crashes on must not end the run. A child that is stopped, or
// dies, is replaced by a new one.
namespace midi_differential {

struct Finished {
  std::uint64_t index = 0;
  SynthOutcome outcome;
};

class SynthWorkers {
 public:
  SynthWorkers(int count, const SynthOptions& options, std::chrono::milliseconds timeLimit);
  ~SynthWorkers();
  SynthWorkers(const SynthWorkers&) = delete;
  SynthWorkers& operator=(const SynthWorkers&) = delete;

  bool HasIdle() const;
  int Busy() const;
  // Hands a piece to an idle child.
  void Hand(std::uint64_t index, const std::vector<std::uint8_t>& bytes);
  // Waits until at least one busy child has answered, hung or died.
  std::vector<Finished> Collect();

 private:
  struct Worker {
    pid_t pid = -1;
    int toChild = -1;
    int fromChild = -1;
    bool busy = false;
    std::uint64_t index = 0;
    std::chrono::steady_clock::time_point deadline;
    SynthOutcome answer;
    std::size_t received = 0;  // bytes of the answer read so far
  };

  void Start(Worker* worker);
  void Stop(Worker* worker, bool kill);

  std::vector<Worker> workers_;
  SynthOptions options_;
  std::chrono::milliseconds timeLimit_;
};

}  // namespace midi_differential
