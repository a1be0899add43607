// Stand-ins for sound, music and the pack reader until they are written; each
// goes away as the real function arrives.
#include "engine/ox_draw.h"
#include "engine/ox_sound.h"

int SoundAvailable = 0;
int MidiOpen = 0;
int MidiLoop = 1;

namespace oxSound {
int Init() { return 0; }
void ResetTables() {}
int LoadObject(const char*, int) { return -1; }
void Play(int, int) {}
void ResetFrequency(int, int) {}
void ResetPan(int, int) {}
void ResetVolume(int, int) {}
int ResetStream(int) { return 0; }
void Release() {}
int InitMidi() { return 1; }
void PlayMidi(const char*, int) {}
void StopMidi() {}
void OnMidiNotify() {}
void HandleMidiNotice(int) {}
}  // namespace oxSound

namespace oxDraw {
int SwapPack(const char*, int, int) { return 0; }
}  // namespace oxDraw
