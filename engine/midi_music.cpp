#include <cstdio>
#include <cstring>
#include <string>

#include "engine/ox_sound.h"
#include "engine/ox_system.h"
#include "platform/faults.h"
#include "platform/music.h"
#include "platform/report_line.h"

int MidiOpen = 0;
int MidiLoop = 1;
char MidiStatus[32] = "";

namespace {

// The sequencer's own words for its modes; the loop check looks only at the
// first two letters of the answer.
const char* ModeAnswer(plat::MusicMode mode) {
  switch (mode) {
    case plat::MusicMode::Stopped:
      return "stopped";
    case plat::MusicMode::Playing:
      return "playing";
    case plat::MusicMode::NotOpen:
      break;
  }
  return "";
}

// The piece last handed to the sequencer, for the line about one it refuses.
std::string piecePath;

void PlayFromStart() {
  plat::SeekMusicToStart();
  plat::PlayMusic();
}

// One line for each piece that cannot be played, with the reason.
void ReportUnplayable(const std::string& reason) {
  const std::string line =
      "the music " + piecePath + " cannot be played (" + reason + "); no music until the next piece";
  plat::ReportLine(line.c_str());
}

// The synthesizer reads a piece only once a play starts, and a play of one it
// refuses ends at once: started again at each end, it would be refused again
// and again for as long as the scene lasts. It is closed instead, which frees
// it, and reported once. The alias still counts as open, as after a piece
// that cannot be opened, so nothing plays until the game next plays a piece.
// The synthesizer's reason goes with the piece, so it is taken first.
void GiveUpRefusedPiece() {
  const std::string reason = plat::MusicTrouble();
  plat::StopMusic();
  plat::CloseMusic();
  ReportUnplayable(reason.empty() ? "the synthesizer refused it" : reason);
}

}  // namespace

namespace oxSound {

int InitMidi() {
  MidiOpen = 0;
  MidiLoop = 1;
  return 1;
}

// A piece that cannot be opened plays nothing; a missing one says nothing,
// one that is there but will not do says why in one line. The alias still
// counts as open, so the next stop goes to a sequencer with nothing in it,
// which is harmless.
void PlayMidi(const char* file, int loop) {
  piecePath = oxSystem::GetExeDir(0) + (file != nullptr ? file : "");
  if (MidiOpen != 0) StopMidi();
  if (!plat::ShouldFail(plat::Fault::MusicOpen) && !plat::OpenMusic(piecePath.c_str(), MidiMaxFileBytes)) {
    const char* reason = plat::MusicTrouble();
    if (reason[0] != '\0') ReportUnplayable(reason);
  }
  PlayFromStart();
  MidiOpen = 1;
  MidiLoop = loop;
}

void StopMidi() {
  if (MidiOpen == 0) return;
  plat::StopMusic();
  plat::CloseMusic();
  MidiOpen = 0;
}

void OnMidiNotify() {
  if (MidiLoop != 0) {
    PlayFromStart();
  } else {
    StopMidi();
  }
}

// Only a piece that reached its end and left the sequencer stopped starts
// again, and only one that ended so without having played is given up; the
// notices of our own stop and of a replaced piece are ignored.
void HandleMidiNotice(int code) {
  if ((code != plat::MusicNoticeSuccessful && code != plat::MusicNoticeNothingPlayed) || MidiOpen == 0) return;
  std::snprintf(MidiStatus, sizeof MidiStatus, "%s", ModeAnswer(plat::GetMusicMode()));
  if (std::strncmp(MidiStatus, "st", 2) != 0) return;
  if (code == plat::MusicNoticeNothingPlayed) {
    GiveUpRefusedPiece();
  } else {
    OnMidiNotify();
  }
}

}  // namespace oxSound
