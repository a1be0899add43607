#pragma once

#include <cstddef>

// One MIDI piece at a time, as a sequencer that is opened, rewound, played with
// a notice at its end, stopped and closed.
namespace plat {

// The codes of an EventType::MusicNotice.
enum MusicNotice : int {
  MusicNoticeSuccessful = 1,  // the piece played to its end
  MusicNoticeSuperseded = 2,  // a newer play replaced it
  MusicNoticeAborted = 4,     // it was stopped
  MusicNoticeFailure = 8,
  // It ended without having played anything: the synthesizer refused the
  // piece, which it reads only once a play starts.
  MusicNoticeNothingPlayed = 16,
};

enum class MusicMode { NotOpen, Stopped, Playing };

// Opens a MIDI file of at most maxBytes; false, and nothing open, for a file
// that is missing, unreadable or larger, or a piece the synthesizer could not
// play as it stands (one cut short, or with far more notes at once than it
// has voices).
bool OpenMusic(const char* path, std::size_t maxBytes);
// Why the piece last opened cannot be played, as a phrase: after OpenMusic
// failed, what was wrong with the file or the piece ("" for a missing file,
// which is silent); after a MusicNoticeNothingPlayed and until the piece is
// closed, the synthesizer's own reason where it gave one, else "". Valid until
// the next music call.
const char* MusicTrouble();
void SeekMusicToStart();
// Plays from the current position; a MusicNotice event reports how it ended.
void PlayMusic();
void StopMusic();
void CloseMusic();
MusicMode GetMusicMode();

}  // namespace plat
