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
// that is missing, unreadable or larger.
bool OpenMusic(const char* path, std::size_t maxBytes);
void SeekMusicToStart();
// Plays from the current position; a MusicNotice event reports how it ended.
void PlayMusic();
void StopMusic();
void CloseMusic();
MusicMode GetMusicMode();

}  // namespace plat
