#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sound.h"

// oxSound: sound effects in static buffers, and MIDI music.

inline constexpr int SoundCount = 70;
inline constexpr int SoundMixMax = 10;
inline constexpr int SoundBufferSlots = SoundCount * SoundMixMax;  // index sound * 10 + buffer
inline constexpr int SoundNameSize = 31;                            // at most 30 characters and a NUL
inline constexpr int EmptySoundBuffer = -1;  // an entry of SoundBufferTable without a buffer

extern int SoundAvailable;     // every operation does nothing while it is 0
extern int DirectSoundObject;  // 1 while the sound device is open

// The sound object table, indexed by sound number.
extern int SoundBufferTable[SoundCount][SoundMixMax];  // platform buffers, EmptySoundBuffer when none
extern int SoundUsed[SoundCount];
extern int SoundMixCount[SoundCount];       // buffers 1 .. 10
extern int SoundCurrent[SoundCount];        // the buffer the next round-robin play uses
extern int SoundPanSweepState[SoundCount];  // -1 none, 0 ready, 1 started by a play with index -2
extern int SoundBaseFrequency[SoundCount];
extern char SoundNames[SoundCount][SoundNameSize];
extern int BufferFrequency[SoundBufferSlots];
extern int BufferVolume[SoundBufferSlots];  // hundredths of a decibel, 0 = full
extern int BufferPan[SoundBufferSlots];     // 0 = centre
// What each buffer of a sound was made from, so that a stream refill can make
// buffer 0 again with new samples.
extern plat::PcmFormat SoundFormat[SoundCount];
extern std::uint32_t SoundDataSize[SoundCount];

// How a sound would be refilled from a pack file before each play. Nothing
// sets the stream flag, so no sound of the game is ever streamed.
struct StreamRecord {
  int packOffset = 0;     // where the sound's data starts in its pack file
  int spare = 0;
  int filePosition = 0;   // in the pack file, after the last refill
  int streamFlag = 0;     // 1: play looped, refilling buffer 0 before each play
  int bufferedBytes = 0;  // a refill sets these three to the data size, 0 and the data size
  int playedBytes = 0;
  int bytesLeft = 0;
  int dataSize = 0;       // how much a refill reads
  int spare2 = 0;
  int refillBlock = -1;   // a refill sets these two to -1 and 0
  int refillOffset = 0;
  std::uint8_t endReached = 0;
  std::string packPath;
};
extern StreamRecord StreamTable[SoundCount];

// The largest sound file read, about three minutes of CD-quality stereo (the
// game's own are a few kilobytes): a larger one fails as an unreadable file
// would, before any memory is taken for it.
inline constexpr std::size_t WaveMaxFileBytes = std::size_t{32} << 20;

// The largest MIDI file opened, far beyond any piece of music (the game's own
// are a few kilobytes); a larger one plays nothing, as a missing one.
inline constexpr std::size_t MidiMaxFileBytes = std::size_t{16} << 20;

extern int MidiOpen;         // 1 while a piece is open
extern int MidiLoop;         // 1: the piece starts again when it ends
extern char MidiStatus[32];  // the answer of the last status query

namespace oxSound {

int Init();
// Sets the start values of the sound tables (called by oxDraw::Screen after Init).
void ResetTables();
int LoadObject(const char* name, int mix);
// Reads a whole WAVE file: 0 on success, 1 on failure (the outputs are then empty).
int ReadWaveFile(const std::string& path, std::vector<std::uint8_t>* format, std::vector<std::uint8_t>* data);
void Play(int sound, int index);
void ResetFrequency(int sound, int index);
void ResetPan(int sound, int index);
void ResetVolume(int sound, int index);
int ResetStream(int sound);
void Release();

int InitMidi();
void PlayMidi(const char* file, int loop);
void StopMidi();
void OnMidiNotify();
// The window procedure's check of a music notice (code: plat::MusicNotice).
void HandleMidiNotice(int code);

}  // namespace oxSound
