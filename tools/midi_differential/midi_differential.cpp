// quoltvirn-midi-differential [options]
// Makes random MIDI pieces from a seed and holds the game's MIDI check
// (plat::ReadMidiPiece) against the installed FluidSynth, driven as the mixer
// drives it, piece by piece:
//   - a piece the check passes must load in FluidSynth and send it as many
//     events and note starts, over as many ticks, as the check says (and,
//     where the player's lists can be read, hold as many tracks and events);
//   - a piece the check refuses as unreadable must be one FluidSynth fails
//     to load (hangs and crashes included) or plays as silence: it starts no
//     note, whatever else it sends (a piece the check passes must start one);
//   - a piece the check refuses for the game's own limits is counted only.
// Prints each disagreement with the seed and the piece's index, the counts,
// and "N passed, N failed" (failed: the disagreements); exits 1 on any.
//
// Options:
//   --seed N            the run's seed (1)
//   --pieces N          how many pieces (20000)
//   --first N           the first piece's index (0)
//   --only N            piece N alone, both sides told in full
//   --file PATH         a file of one's own instead, told in full
//   --jobs N            pieces played at once, each in a child process (2)
//   --time-limit-ms N   after which a piece FluidSynth has not finished counts as hung (3000)
//   --cap-seconds N     the most music played of one piece (30)
//   --soundfont PATH    load a SoundFont (none: the reader and player are what matter)
//   --write-failing PATH  write the first disagreeing piece there
//   --show N            disagreements told in full (10); the rest are counted
//   --twists            a table of the twists the pieces carried and how each fared
#include <algorithm>
#include <array>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/common/midi_check.h"
#include "tools/midi_differential/piece_maker.h"
#include "tools/midi_differential/synth_run.h"
#include "tools/midi_differential/synth_workers.h"

namespace {

using midi_differential::Piece;
using midi_differential::SynthOutcome;

struct Options {
  std::uint64_t seed = 1;
  std::uint64_t pieces = 20'000;
  std::uint64_t first = 0;
  bool only = false;
  const char* file = nullptr;
  int jobs = 2;
  int timeLimitMs = 3000;
  midi_differential::SynthOptions synth;
  const char* writeFailing = nullptr;
  int show = 10;
  bool twists = false;
};

// How a piece fared: the first four agree, the last four disagree.
enum class Fate {
  PlayedAlike,       // passed; FluidSynth sent what the check says
  PlayedPastCap,     // passed; FluidSynth still playing at the cap, what it has sent and keeps alike
  RefusedAndFailed,  // refused as unreadable; FluidSynth fails to load it, hangs or crashes
  RefusedAndSilent,  // refused as unreadable; FluidSynth plays it through and starts no note
  OverLimit,         // refused for the game's own limits: not compared
  PassedButFails,
  PassedButSilent,
  FiguresDiffer,
  RefusedButPlays,
};
constexpr int FateCount = 9;

bool Disagrees(Fate fate) { return fate >= Fate::PassedButFails; }

const char* FateName(Fate fate) {
  switch (fate) {
    case Fate::PlayedAlike: return "passed, and FluidSynth plays it alike";
    case Fate::PlayedPastCap: return "passed, and FluidSynth still plays at the cap (what it keeps alike)";
    case Fate::RefusedAndFailed: return "refused as unreadable, and FluidSynth fails to load it";
    case Fate::RefusedAndSilent: return "refused as unreadable, and FluidSynth plays nothing";
    case Fate::OverLimit: return "refused over the game's limits (not compared)";
    case Fate::PassedButFails: return "passed, but FluidSynth fails to load it";
    case Fate::PassedButSilent: return "passed, but FluidSynth plays nothing";
    case Fate::FiguresDiffer: return "passed, but FluidSynth's figures differ";
    case Fate::RefusedButPlays: return "refused as unreadable, but FluidSynth plays it";
  }
  return "";
}

bool SynthFailed(const SynthOutcome& synth) { return synth.hung || synth.crashed || !synth.loaded; }
// Without a note start the synthesizer makes no sound, whatever tempos, texts,
// controllers or system exclusive messages it is sent. A piece still playing
// at the cap is silent when the player's lists hold no note start.
bool SynthSilent(const SynthOutcome& synth) {
  if (SynthFailed(synth)) return false;
  return synth.finished ? synth.noteStarts == 0 : synth.noteStartsKept == 0;
}

bool FiguresAlike(const plat::MidiPieceReading& check, const SynthOutcome& synth) {
  if (check.lastTick != synth.totalTicks) return false;
  if (synth.tracks >= 0 && (check.tracks != synth.tracks || check.events != synth.events)) return false;
  if (synth.finished) return check.sentEvents == synth.sent && check.noteStarts == synth.noteStarts;
  // Cut off at the cap: what was sent so far may fall short, never over; the
  // player's lists hold what it would send in the end.
  if (synth.sent > check.sentEvents || synth.noteStarts > check.noteStarts) return false;
  return synth.tracks < 0 || (check.sentEvents == synth.sendableKept && check.noteStarts == synth.noteStartsKept);
}

Fate Judge(const plat::MidiPieceReading& check, const SynthOutcome& synth) {
  if (check.trouble == nullptr) {
    if (SynthFailed(synth)) return Fate::PassedButFails;
    if (SynthSilent(synth)) return Fate::PassedButSilent;
    if (!FiguresAlike(check, synth)) return Fate::FiguresDiffer;
    return synth.finished ? Fate::PlayedAlike : Fate::PlayedPastCap;
  }
  if (check.overLimit) return Fate::OverLimit;
  if (SynthFailed(synth)) return Fate::RefusedAndFailed;
  if (SynthSilent(synth)) return Fate::RefusedAndSilent;
  return Fate::RefusedButPlays;
}

std::string Figures(std::int64_t sent, std::int64_t notes, std::int64_t ticks, std::int64_t tracks, std::int64_t events) {
  char text[200];
  std::snprintf(text, sizeof text, "%" PRId64 " sent, %" PRId64 " note starts, %" PRId64 " ticks", sent, notes, ticks);
  std::string told = text;
  if (tracks >= 0) {
    std::snprintf(text, sizeof text, ", %" PRId64 " tracks, %" PRId64 " events kept", tracks, events);
    told += text;
  }
  return told;
}

std::string CheckSide(const plat::MidiPieceReading& check) {
  if (check.trouble != nullptr) {
    return std::string("the check refuses it") + (check.overLimit ? " over the game's limits" : "") + " (\"" +
           check.trouble + "\")";
  }
  return "the check passes it: " + Figures(check.sentEvents, check.noteStarts, check.lastTick, check.tracks, check.events);
}

std::string SynthSide(const SynthOutcome& synth) {
  if (synth.hung) return "FluidSynth hangs on it";
  if (synth.crashed) return "FluidSynth crashes on it";
  if (!synth.loaded) {
    return synth.loadErrors > 0 ? std::string("FluidSynth fails to load it (\"") + synth.firstError + "\")"
                                : "FluidSynth fails to load it, saying nothing";
  }
  std::string told = "FluidSynth plays it: " + Figures(synth.sent, synth.noteStarts, synth.totalTicks, synth.tracks, synth.events);
  if (!synth.finished) {
    char text[80];
    std::snprintf(text, sizeof text, ", still playing after %.1f s", static_cast<double>(synth.framesMixed) / 44'100);
    told += text;
  }
  if (synth.loadErrors > 0) told += std::string(", after logging \"") + synth.firstError + "\"";
  return told;
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
  std::string hex;
  char pair[3];
  for (std::uint8_t byte : bytes) {
    std::snprintf(pair, sizeof pair, "%02x", byte);
    hex += pair;
  }
  return hex;
}

std::string TwistNames(const Piece& piece) {
  std::string names;
  for (int twist : piece.twists) names += (names.empty() ? "" : "; ") + std::string(midi_differential::TwistName(twist));
  return names.empty() ? "none" : names;
}

void TellInFull(const char* title, const std::vector<std::uint8_t>& bytes, const std::string& twists,
                const plat::MidiPieceReading& check, const SynthOutcome& synth, Fate fate) {
  std::printf("%s: %s\n", title, FateName(fate));
  std::printf("  %s\n  %s\n", CheckSide(check).c_str(), SynthSide(synth).c_str());
  if (!twists.empty()) std::printf("  twists: %s\n", twists.c_str());
  if (bytes.size() <= 512) {
    std::printf("  bytes (%zu): %s\n", bytes.size(), Hex(bytes).c_str());
  } else {
    std::printf("  bytes: %zu (--write-failing writes them)\n", bytes.size());
  }
}

bool WriteFile(const char* path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

bool ReadFile(const char* path, std::vector<std::uint8_t>* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool ParseOptions(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--twists") {
      options->twists = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    char* end = nullptr;
    const unsigned long long number = std::strtoull(value, &end, 10);
    const bool isNumber = end != value && *end == '\0';
    if (name == "--file") {
      options->file = value;
    } else if (name == "--soundfont") {
      options->synth.soundFont = value;
    } else if (name == "--write-failing") {
      options->writeFailing = value;
    } else if (!isNumber) {
      return false;
    } else if (name == "--seed") {
      options->seed = number;
    } else if (name == "--pieces") {
      options->pieces = number;
    } else if (name == "--first") {
      options->first = number;
    } else if (name == "--only") {
      options->first = number;
      options->pieces = 1;
      options->only = true;
    } else if (name == "--jobs") {
      options->jobs = static_cast<int>(std::clamp<unsigned long long>(number, 1, 64));
    } else if (name == "--time-limit-ms") {
      options->timeLimitMs = static_cast<int>(std::clamp<unsigned long long>(number, 100, 600'000));
    } else if (name == "--cap-seconds") {
      options->synth.capSeconds = static_cast<double>(number);
    } else if (name == "--show") {
      options->show = static_cast<int>(std::min<unsigned long long>(number, 1'000'000));
    } else {
      return false;
    }
  }
  return true;
}

// One file of one's own, both sides told in full.
int CompareFile(const Options& options) {
  std::vector<std::uint8_t> bytes;
  if (!ReadFile(options.file, &bytes)) {
    std::fprintf(stderr, "quoltvirn-midi-differential: cannot read %s\n", options.file);
    return 2;
  }
  midi_differential::SynthWorkers workers(1, options.synth, std::chrono::milliseconds(options.timeLimitMs));
  workers.Hand(0, bytes);
  const SynthOutcome synth = workers.Collect().front().outcome;
  const plat::MidiPieceReading check = plat::ReadMidiPiece(bytes.data(), bytes.size());
  const Fate fate = Judge(check, synth);
  TellInFull(options.file, bytes, "", check, synth, fate);
  std::printf("%d passed, %d failed\n", Disagrees(fate) ? 0 : 1, Disagrees(fate) ? 1 : 0);
  return Disagrees(fate) ? 1 : 0;
}

struct Disagreement {
  std::uint64_t index;
  Fate fate;
  plat::MidiPieceReading check;
  SynthOutcome synth;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, &options)) {
    std::fprintf(stderr,
                 "usage: %s [--seed N] [--pieces N] [--first N] [--only N] [--file PATH] [--jobs N]\n"
                 "       [--time-limit-ms N] [--cap-seconds N] [--soundfont PATH] [--write-failing PATH]\n"
                 "       [--show N] [--twists]\n",
                 argv[0]);
    return 2;
  }
  if (options.file != nullptr) return CompareFile(options);

  std::printf("seed %" PRIu64 ", pieces %" PRIu64 " to %" PRIu64 ", %d at once, %s\n", options.seed, options.first,
              options.first + options.pieces - 1, options.jobs,
              options.synth.soundFont != nullptr ? options.synth.soundFont : "no SoundFont");
  const auto started = std::chrono::steady_clock::now();

  std::int64_t fates[FateCount] = {};
  std::int64_t hangs = 0;
  std::int64_t crashes = 0;
  // Per twist (and, last, for the pieces without one): how many pieces of each fate.
  std::vector<std::array<std::int64_t, FateCount>> byTwist(static_cast<std::size_t>(midi_differential::TwistCount()) + 1);
  std::vector<Disagreement> disagreements;

  midi_differential::SynthWorkers workers(options.only ? 1 : options.jobs, options.synth,
                                          std::chrono::milliseconds(options.timeLimitMs));
  std::uint64_t next = options.first;
  const std::uint64_t end = options.first + options.pieces;
  while (next < end || workers.Busy() > 0) {
    while (next < end && workers.HasIdle()) {
      workers.Hand(next, midi_differential::MakePiece(options.seed, next).bytes);
      ++next;
    }
    for (const midi_differential::Finished& finished : workers.Collect()) {
      const Piece piece = midi_differential::MakePiece(options.seed, finished.index);
      const plat::MidiPieceReading check = plat::ReadMidiPiece(piece.bytes.data(), piece.bytes.size());
      const Fate fate = Judge(check, finished.outcome);
      ++fates[static_cast<int>(fate)];
      hangs += finished.outcome.hung ? 1 : 0;
      crashes += finished.outcome.crashed ? 1 : 0;
      if (piece.twists.empty()) ++byTwist.back()[static_cast<int>(fate)];
      for (int twist : piece.twists) ++byTwist[static_cast<std::size_t>(twist)][static_cast<int>(fate)];
      if (options.only) {
        char title[80];
        std::snprintf(title, sizeof title, "seed %" PRIu64 " piece %" PRIu64, options.seed, finished.index);
        TellInFull(title, piece.bytes, TwistNames(piece), check, finished.outcome, fate);
      }
      if (Disagrees(fate)) disagreements.push_back(Disagreement{finished.index, fate, check, finished.outcome});
    }
  }

  std::sort(disagreements.begin(), disagreements.end(),
            [](const Disagreement& a, const Disagreement& b) { return a.index < b.index; });
  if (!options.only) {
    int shown = 0;
    for (const Disagreement& disagreement : disagreements) {
      const Piece piece = midi_differential::MakePiece(options.seed, disagreement.index);
      char title[80];
      std::snprintf(title, sizeof title, "mismatch: seed %" PRIu64 " piece %" PRIu64, options.seed, disagreement.index);
      if (shown++ < options.show) {
        TellInFull(title, piece.bytes, TwistNames(piece), disagreement.check, disagreement.synth, disagreement.fate);
      } else {
        std::printf("%s: %s\n", title, FateName(disagreement.fate));
      }
    }
  }
  if (options.writeFailing != nullptr && !disagreements.empty()) {
    const Piece piece = midi_differential::MakePiece(options.seed, disagreements.front().index);
    if (WriteFile(options.writeFailing, piece.bytes)) {
      std::printf("piece %" PRIu64 " written to %s\n", disagreements.front().index, options.writeFailing);
    } else {
      std::fprintf(stderr, "quoltvirn-midi-differential: cannot write %s\n", options.writeFailing);
    }
  }

  if (options.twists) {
    std::printf("\n%-52s %7s %7s %7s %7s %7s\n", "twist", "pieces", "alike", "refused", "over", "mismatch");
    for (std::size_t row = 0; row < byTwist.size(); ++row) {
      const auto& counts = byTwist[row];
      std::int64_t total = 0;
      std::int64_t mismatched = 0;
      for (int fate = 0; fate < FateCount; ++fate) {
        total += counts[fate];
        if (Disagrees(static_cast<Fate>(fate))) mismatched += counts[fate];
      }
      const char* name = row + 1 == byTwist.size() ? "(none)" : midi_differential::TwistName(static_cast<int>(row));
      std::printf("%-52s %7" PRId64 " %7" PRId64 " %7" PRId64 " %7" PRId64 " %7" PRId64 "\n", name, total,
                  counts[static_cast<int>(Fate::PlayedAlike)] + counts[static_cast<int>(Fate::PlayedPastCap)],
                  counts[static_cast<int>(Fate::RefusedAndFailed)] + counts[static_cast<int>(Fate::RefusedAndSilent)],
                  counts[static_cast<int>(Fate::OverLimit)], mismatched);
    }
  }

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("\npieces: %" PRIu64 " in %.1f s\n", options.pieces, seconds);
  for (int fate = 0; fate < FateCount; ++fate) {
    if (fate == static_cast<int>(Fate::PassedButFails)) std::printf("mismatches: %zu\n", disagreements.size());
    std::printf("  %-68s %" PRId64 "\n", FateName(static_cast<Fate>(fate)), fates[fate]);
  }
  std::printf("  (FluidSynth hung on %" PRId64 " and crashed on %" PRId64 ")\n", hangs, crashes);
  const std::uint64_t failed = disagreements.size();
  std::printf("%" PRIu64 " passed, %" PRIu64 " failed\n", options.pieces - failed, failed);
  return failed == 0 ? 0 : 1;
}
