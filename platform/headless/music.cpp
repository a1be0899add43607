#include <cstdint>
#include <string>

#include "platform/headless/headless.h"
#include "platform/headless/headless_internal.h"
#include "platform/music.h"

// A sequencer without sound: every piece lasts musicLengthMs of the fake clock,
// and it tells how a play ended the way a desktop sequencer does, with one
// notice per play. A file that does not start as a MIDI file ("MThd") opens,
// as the mixer takes any file it is given for MIDI, but holds nothing the
// synthesizer can play: like a piece of no length, each of its plays ends on
// the next tick of the clock, without having played.
namespace {

constinit plat::MusicMode mode = plat::MusicMode::NotOpen;
std::string openPath;
constinit bool openPieceIsMidi = false;
constinit std::int64_t positionUs = 0;   // where the piece stands while stopped
constinit std::int64_t playStartUs = 0;  // the clock when the running play began
constinit std::int64_t playEndUs = 0;    // the clock when the running play reaches the end

std::int64_t LengthUs() {
  return openPieceIsMidi ? static_cast<std::int64_t>(headless::CurrentConfig().musicLengthMs) * 1000 : 0;
}

void Notify(int code) { headless::internal::QueueEvent({plat::EventType::MusicNotice, code, 0}); }

// Ends the running play where it stands, with the given notice.
void Interrupt(int notice) {
  if (mode != plat::MusicMode::Playing) return;
  positionUs += headless::NowMicroseconds() - playStartUs;
  mode = plat::MusicMode::Stopped;
  Notify(notice);
}

}  // namespace

namespace headless {

namespace internal {

void CheckMusicEnd() {
  if (mode != plat::MusicMode::Playing || NowMicroseconds() < playEndUs) return;
  positionUs = LengthUs();
  mode = plat::MusicMode::Stopped;
  Notify(LengthUs() > 0 ? plat::MusicNoticeSuccessful : plat::MusicNoticeNothingPlayed);
}

void ResetMusic() {
  mode = plat::MusicMode::NotOpen;
  openPath.clear();
  openPieceIsMidi = false;
  positionUs = 0;
  playStartUs = 0;
  playEndUs = 0;
}

}  // namespace internal

void FinishMusic() {
  if (mode != plat::MusicMode::Playing) return;
  playEndUs = NowMicroseconds();
  internal::CheckMusicEnd();
}

std::string OpenMusicPath() { return openPath; }

}  // namespace headless

namespace plat {

// Fails for a missing or oversized file and, as the sequencer's one alias is
// taken, while another piece is open.
bool OpenMusic(const char* path, std::size_t maxBytes) {
  const std::string file = path != nullptr ? path : "";
  const bool opened =
      mode == MusicMode::NotOpen && !file.empty() && headless::internal::FileFits(file, maxBytes);
  headless::internal::AddLog(headless::LogKind::MusicOpen, opened ? 1 : 0, 0, file);
  if (!opened) return false;
  mode = MusicMode::Stopped;
  openPath = file;
  openPieceIsMidi = headless::internal::FileStartsWith(file, "MThd");
  positionUs = 0;
  return true;
}

// A seek stops a running play first, so its notice says aborted.
void SeekMusicToStart() {
  headless::internal::AddLog(headless::LogKind::MusicSeek);
  if (mode == MusicMode::NotOpen) return;
  Interrupt(MusicNoticeAborted);
  positionUs = 0;
}

void PlayMusic() {
  headless::internal::AddLog(headless::LogKind::MusicPlay);
  if (mode == MusicMode::NotOpen) return;
  Interrupt(MusicNoticeSuperseded);
  const std::int64_t now = headless::NowMicroseconds();
  // Every play lasts at least a microsecond, so that a piece of no length
  // ends on the next tick of the clock instead of restarting endlessly within
  // one moment.
  const std::int64_t remainingUs = positionUs + 1 < LengthUs() ? LengthUs() - positionUs : 1;
  mode = MusicMode::Playing;
  playStartUs = now;
  playEndUs = now + remainingUs;
}

void StopMusic() {
  headless::internal::AddLog(headless::LogKind::MusicStop);
  Interrupt(MusicNoticeAborted);
}

void CloseMusic() {
  headless::internal::AddLog(headless::LogKind::MusicClose);
  Interrupt(MusicNoticeAborted);
  mode = MusicMode::NotOpen;
  openPath.clear();
  openPieceIsMidi = false;
  positionUs = 0;
}

MusicMode GetMusicMode() {
  headless::internal::CheckMusicEnd();
  headless::internal::AddLog(headless::LogKind::MusicStatus, static_cast<int>(mode));
  return mode;
}

}  // namespace plat
