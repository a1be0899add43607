#include <cstdint>
#include <string>
#include <vector>

#include "platform/common/music_piece.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_internal.h"
#include "platform/music.h"

// A sequencer without sound: every piece lasts musicLengthMs of the fake clock,
// and it tells how a play ended the way a desktop sequencer does, with one
// notice per play. A piece is read and checked as the real backend checks it
// before the synthesizer sees it, and one that fails does not open. With a
// length of 0, or for a piece the test has the synthesizer refuse, a play
// ends on the next tick of the clock, without having played.
namespace {

constinit plat::MusicMode mode = plat::MusicMode::NotOpen;
std::string openPath;
constinit const char* trouble = "";  // why the last piece did not open
// Pieces the synthesizer refuses, by file key, with its reasons.
struct Refusal {
  std::string key;
  std::string reason;
};
std::vector<Refusal> refusals;
// What MusicTrouble says while the open piece is one of them; "" otherwise.
std::string refusedTrouble;
constinit std::int64_t positionUs = 0;   // where the piece stands while stopped
constinit std::int64_t playStartUs = 0;  // the clock when the running play began
constinit std::int64_t playEndUs = 0;    // the clock when the running play reaches the end

std::int64_t LengthUs() {
  return !refusedTrouble.empty() ? 0 : static_cast<std::int64_t>(headless::CurrentConfig().musicLengthMs) * 1000;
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
  trouble = "";
  refusals.clear();
  refusedTrouble.clear();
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

void RefuseMusic(const std::string& path, const std::string& reason) {
  refusals.push_back({internal::FileKey(path), reason});
}

}  // namespace headless

namespace plat {

// Fails for a file or piece that will not do and, as the sequencer's one
// alias is taken, while another piece is open. Nothing listens to the piece,
// so its bytes go once checked.
bool OpenMusic(const char* path, std::size_t maxBytes) {
  const std::string file = path != nullptr ? path : "";
  bool opened = false;
  trouble = "";
  refusedTrouble.clear();
  if (mode == MusicMode::NotOpen) {
    std::vector<std::uint8_t> bytes;
    opened = ReadMusicPiece(path, maxBytes, &bytes, &trouble);
  }
  headless::internal::AddLog(headless::LogKind::MusicOpen, opened ? 1 : 0, 0, file);
  if (!opened) return false;
  mode = MusicMode::Stopped;
  openPath = file;
  positionUs = 0;
  const std::string key = headless::internal::FileKey(file);
  for (const Refusal& refusal : refusals) {
    if (refusal.key == key) refusedTrouble = "the synthesizer refused it: " + refusal.reason;
  }
  return true;
}

const char* MusicTrouble() { return refusedTrouble.empty() ? trouble : refusedTrouble.c_str(); }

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

// The synthesizer's reason goes with the piece it was given for: with no piece
// open, only why the last one did not open counts.
void CloseMusic() {
  headless::internal::AddLog(headless::LogKind::MusicClose);
  Interrupt(MusicNoticeAborted);
  mode = MusicMode::NotOpen;
  openPath.clear();
  refusedTrouble.clear();
  positionUs = 0;
}

MusicMode GetMusicMode() {
  headless::internal::CheckMusicEnd();
  headless::internal::AddLog(headless::LogKind::MusicStatus, static_cast<int>(mode));
  return mode;
}

}  // namespace plat
