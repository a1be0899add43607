#pragma once

#include <cstdint>

// oxSound: sound effects in static buffers, and MIDI music.

inline constexpr int SoundCount = 70;
inline constexpr int SoundMixMax = 10;

extern int SoundAvailable;  // every operation does nothing while it is 0

extern int MidiOpen;
extern int MidiLoop;

namespace oxSound {

int Init();
// Sets the start values of the sound tables (called by oxDraw::Screen after Init).
void ResetTables();
int LoadObject(const char* name, int mix);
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
